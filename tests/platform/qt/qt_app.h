#pragma once

#include <QApplication>

namespace despatchly::qtui::testing {

// The QApplication every test of the Qt front end runs in, made once.
inline QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace despatchly::qtui::testing
