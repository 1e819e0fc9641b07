#pragma once

// The laser print of a run sheet just saved on a run sheet entry screen.
// The laser run sheet print window installs it; a build without that window
// has none, and the save tells the user so.

#include "platform/db/value.h"

#include <cstdint>
#include <functional>
#include <string>

namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

// The layout of the run sheet's type.
enum class LaserLayout { Scanner, Party, Cod };

struct SavedRunsheetPrint {
    LaserLayout layout = LaserLayout::Scanner;
    db::DateTime runsheetDate;
    std::int64_t runsheetNo = 0;
    std::string areaName;
    std::string staff;
    std::string createdText;  // printed after the entering user
    std::string vehicleType;
};

// Prints the run sheet's lines straight away with the current printer
// settings (no set-up window first). The save has already given the lines
// print status 1, so this is their first print all the same. Errors are
// thrown to the caller.
using SavedRunsheetPrinter = std::function<void(ui::Application& app, const SavedRunsheetPrint& print)>;

// Installs the print (an empty function removes it).
void SetSavedRunsheetPrinter(SavedRunsheetPrinter printer);
const SavedRunsheetPrinter& InstalledSavedRunsheetPrinter();

// Prints a run sheet just saved. The run sheet stays saved whatever happens
// here: a build without the print, or a print that fails, is told in a
// message box titled `title`, and the run sheet can be printed again from the
// laser run sheet print screen.
void PrintSavedRunsheet(ui::Application& app, const SavedRunsheetPrint& print, const std::string& title);

} // namespace despatchly::runsheet
