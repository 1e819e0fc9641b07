#include "runsheet/entry/laser_print_hook.h"

#include "platform/ui/application.h"

#include <exception>

namespace despatchly::runsheet {

namespace {

SavedRunsheetPrinter& installed() {
    static SavedRunsheetPrinter printer;
    return printer;
}

} // namespace

void SetSavedRunsheetPrinter(SavedRunsheetPrinter printer) { installed() = std::move(printer); }

const SavedRunsheetPrinter& InstalledSavedRunsheetPrinter() { return installed(); }

void PrintSavedRunsheet(ui::Application& app, const SavedRunsheetPrint& print, const std::string& title) {
    const SavedRunsheetPrinter& printer = installed();
    if (!printer) {
        app.msgBox("The laser run sheet print is not available in this build.", ui::MsgIcon::Information);
        return;
    }
    try {
        printer(app, print);
    } catch (const std::exception& error) {
        app.msgBox("Run sheet No. " + std::to_string(print.runsheetNo) + " was saved, but it could not be printed: " +
                       error.what() + "\nPrint it from the laser run sheet print screen.",
                   ui::MsgIcon::Exclamation, title);
    }
}

} // namespace despatchly::runsheet
