#pragma once

// The save of a run sheet entry screen, as the operator meets it: the PC's
// pending lines numbered as one run sheet with the trip's contact and
// vehicle, or a message saying what stopped it.

#include "runsheet/entry/pending_lines.h"
#include "runsheet/entry/scanner_save.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

struct NumberedRunsheet {
    std::int64_t runsheetNo = 0;
    db::DateTime created;  // the server's clock when the save started
    db::DateTime day;      // the run sheet's date
};

// Saves the owner's pending lines on the station's connections. A database
// failure, no line to save ("No Records Found") or a used-up number range
// is told in a message box, with nothing written; none is returned then.
// A save in doubt is told so, and its run sheet kept in `inDoubt` for the
// screen to look for (RunsheetSavedUnder) before it takes another scan or
// save.
std::optional<NumberedRunsheet> SaveEntryRunsheet(ui::Application& app, const PendingOwner& owner,
                                               const std::string& contactName, const std::string& contactNo,
                                               const std::string& vehicleType,
                                               std::optional<NumberedRunsheet>& inDoubt);
// The same for a request the screen has filled in whole; a screen that
// reads its pending lines afresh at New R.Sheet keeps no save in doubt.
std::optional<NumberedRunsheet> SaveEntryRunsheet(ui::Application& app, const ScannerSaveRequest& request,
                                               std::optional<NumberedRunsheet>* inDoubt = nullptr);

} // namespace despatchly::runsheet
