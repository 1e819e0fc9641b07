/*
 * Creates a Qt application if none exists, offscreen unless the environment names a platform.
 */
#include "platform/gfx/qt_app.h"

#include <QGuiApplication>

namespace despatchly::gfx {

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication refers to these for its whole life, so they are static.
    static int argc = 1;
    static char name[] = "despatchly";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

} // namespace despatchly::gfx
