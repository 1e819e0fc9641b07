// The preview window in a real (offscreen) Qt window: the page shows.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/qt_view.h"

#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "printing/frm_page_preview.h"
#include "printing/page_preview.h"
#include "printing/print_preview_module.h"
#include "printing_fixture.h"

namespace despatchly::printing {
namespace {

// QApplication keeps references to argc and argv for as long as it lives, so all three are static.
// The object is made on the first call and reused afterwards, since Qt allows one application
// object at a time.
QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "printing_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs the event loop in 5 ms steps until the condition holds or 5 seconds pass. The last call to
// done() decides the result, so a condition that turns true during the final wait still counts.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QTest::qWait(5);
    return done();
}

TEST(PreviewWindowOnScreen, ShowsThePage) {
    QApplication& qt = qtApplication();
    (void)qt;
    testing::PrinterFixture fixture;
    ui::Application app{"Despatchly"};
    qtui::QtFrontEnd frontEnd{app};
    InstallPrintPreviewServices(fixture.printers, frmPagePreview::factory(app, fixture.printers));

    clsPagePreview& engine = NewPrintPreview();
    engine.SendToPrinter(false);
    engine.pStartDoc();
    engine.Fontsize(36);
    engine.FontBold(true);
    engine.pPrint("Run Sheet ZNP", 1);
    engine.pLine(0.5, 7.5, 8);
    engine.pEndDoc(0); // shown without a modal loop, so the test can look at it

    ui::Form* form = app.findForm("frmPagePreview");
    ASSERT_NE(form, nullptr);
    qtui::FormWindow* window = frontEnd.windowOf(*form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->window()->isVisible(); }));
    // Visible does not yet mean painted, so the event loop gets a little more time before the
    // picture is taken.
    QTest::qWait(50);
    const QImage shot = window->window()->grab().toImage();
    const std::filesystem::path file = std::filesystem::current_path() / "preview_window_screenshot.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(file.string())));

    // The page is white with dark print on it.
    auto& page = static_cast<frmPagePreview&>(*form).get<PageView>("Picture1");
    const int left = ui::toPixels(page.left()), top = ui::toPixels(page.top());
    const int width = ui::toPixels(page.width()), height = std::min(ui::toPixels(page.height()), shot.height());
    // Every second pixel is read in both directions, so 10000 white samples stand for about 40000
    // pixels. Grays from 80 to 250, such as smoothed letter edges, count as neither.
    int white = 0, dark = 0;
    for (int y = top; y < top + height && y < shot.height(); y += 2)
        for (int x = left; x < left + width && x < shot.width(); x += 2) {
            const int gray = qGray(shot.pixel(x, y));
            if (gray > 250) ++white;
            if (gray < 80) ++dark;
        }
    EXPECT_GT(white, 10000);
    EXPECT_GT(dark, 100);
    EXPECT_EQ(despatchly::testing::CaptionFaults(*form, despatchly::testing::ScreenMetrics()), std::vector<std::string>{});

    form->unload();
    // The engine is held in a global, so it is dropped while the local printers and application
    // still exist.
    gPrintPreview().reset();
}

} // namespace
} // namespace despatchly::printing
