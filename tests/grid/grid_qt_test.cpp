// The grid in a real (offscreen) Qt window: the widget shows the grid's face.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "grid/cell_grid.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/ui.h"

namespace despatchly::grid {
namespace {

QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "grid_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QTest::qWait(5);
    return done();
}

// A COD statement as its screen fills it.
struct frmGridShow : ui::Form {
    explicit frmGridShow(ui::Application& app) : Form(app, "frmGridShow") {
        setCaption("COD Statement");
        move(0, 0, 6600, 4200);
        CellGrid1.move(120, 120, 6000, 3300);
        CellGrid1.Caption("Cash on delivery");
        CellGrid1.ShowRowNumbers(true);
        CellGrid1.ClearAll();
        CellGrid1.AddColumn("Consign.No", 1800);
        CellGrid1.AddColumn("Consignee", 2200);
        CellGrid1.AddColumn("Amount", 1300, 6, data_type::Number, "0.00");
        const char* rows[] = {"N1001\tRavi Traders\t1250.5", "N1002\tAsha Stores\t300", "N1003\tK. Menon\t75.25"};
        for (const char* row : rows) CellGrid1.AddItem(row);
        CellGrid1.TotalsLineCaption(2, "Total");
        CellGrid1.TotalsLineShow(true);
        CellGrid1.Redraw(true);
    }
    CellGrid& CellGrid1 = add<CellGrid>("CellGrid1");
};

TEST(GridOnScreen, TheWidgetShowsTheGridsFace) {
    QApplication& qt = qtApplication();
    (void)qt;
    ui::Application app{"Despatchly"};
    qtui::QtFrontEnd frontEnd{app};
    frmGridShow form(app);
    form.show();
    qtui::FormWindow* window = frontEnd.windowOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->window()->isVisible(); }));
    auto* widget = window->window()->findChild<QWidget*>("CellGrid1");
    ASSERT_NE(widget, nullptr);
    QTest::qWait(50);

    const QImage shot = widget->grab().toImage();
    std::filesystem::create_directories("grid_qt");
    EXPECT_TRUE(shot.save("grid_qt/cod_statement.png"));
    EXPECT_TRUE(window->window()->grab().toImage().save("grid_qt/cod_statement_window.png"));

    const gfx::Picture face = form.CellGrid1.Surface.picture();
    ASSERT_EQ(shot.width(), face.width());
    ASSERT_EQ(shot.height(), face.height());
    int differing = 0;
    for (int y = 0; y < face.height(); y += 3)
        for (int x = 0; x < face.width(); x += 3) {
            const QRgb p = shot.pixel(x, y);
            const unsigned rgb = qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
            if (rgb != face.pixel(x, y)) ++differing;
        }
    EXPECT_EQ(differing, 0);

    form.CellGrid1.SetHandPointer(true);
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    form.CellGrid1.SetHandPointer(false);
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    form.unload();
}

} // namespace
} // namespace despatchly::grid
