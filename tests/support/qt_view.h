#pragma once

// Screens driven by the headless driver, shown at the same time in real Qt
// windows (the offscreen platform unless the test runs on a display): for
// screenshots, and to measure their captions at the screen's fonts.

#include "form_layout.h"
#include "platform/qt/conversions.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QMainWindow>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>

namespace despatchly::testing {

// The test program's QApplication. It must be made before anything else
// starts Qt, so test programs call it from a namespace-scope initialiser.
inline QApplication& QtTestApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "despatchly_qt_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Lets Qt run until `done` holds or five seconds pass.
inline bool WaitForQt(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QTest::qWait(5);
    return done();
}

// Texts as the Qt front end draws them.
inline TextMetrics ScreenMetrics() {
    return {[](const gfx::Font& font, const std::string& text) {
                return QFontMetricsF(qtui::toQFont(font)).horizontalAdvance(QString::fromStdString(text)) *
                       ui::kTwipsPerPixel;
            },
            [](const gfx::Font& font) { return QFontMetricsF(qtui::toQFont(font)).height() * ui::kTwipsPerPixel; }};
}

// Windows for the forms shown so far; the driver stays the front end, so
// message boxes and modal forms are still answered by the test. Made after
// the screens are shown and gone before they are destroyed.
class QtView {
public:
    QtView(ui::Application& app, ui::FrontEnd& driver) : app_(app), driver_(driver), qt_(app) {
        app_.setFrontEnd(&driver_);
    }
    ~QtView() = default;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    QMainWindow* window(const ui::Form& form) {
        qtui::FormWindow* shown = qt_.windowOf(form);
        return shown ? shown->window() : nullptr;
    }

    // The form's window once Qt has shown it, saved as PNG in `folder` and,
    // for a developer to look at, in the test's working folder.
    QImage screenshot(const ui::Form& form, const std::filesystem::path& folder, const std::string& name) {
        QMainWindow* shown = window(form);
        if (!shown || !WaitForQt([&] { return shown->isVisible(); })) return {};
        QTest::qWait(20);
        const QImage shot = shown->grab().toImage();
        shot.save(QString::fromStdString((folder / name).string()), "PNG");
        shot.save(QDir::current().filePath(QString::fromStdString(name)), "PNG");
        return shot;
    }

private:
    // Puts the driver back as the front end once the Qt front end has left.
    struct Restore {
        ui::Application& app;
        ui::FrontEnd& driver;
        ~Restore() { app.setFrontEnd(&driver); }
    };

    ui::Application& app_;
    ui::FrontEnd& driver_;
    Restore restore_{app_, driver_};
    qtui::QtFrontEnd qt_;
};

} // namespace despatchly::testing
