/*
 * Runs the save of the pending lines and turns its result into a run sheet or a message. The
 * longer overload builds the request from the signed-in user and the server's clock, then hands it
 * to the other, which does the saving. Failures arrive in two ways, as exceptions from the
 * database and as outcomes in the result, and both end in an empty return after a message box.
 */
#include "runsheet/entry/entry_save.h"

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/application.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

std::optional<NumberedRunsheet> SaveEntryRunsheet(ui::Application& app, const PendingOwner& owner,
                                               const std::string& contactName, const std::string& contactNo,
                                               const std::string& vehicleType,
                                               std::optional<NumberedRunsheet>& inDoubt) {
    ScannerSaveRequest request;
    request.owner = owner;
    request.contactName = contactName;
    request.contactNo = contactNo;
    request.vehicleType = vehicleType;
    request.user = gUserName;
    // Read once, so the request and the returned run sheet carry the same time.
    request.created = shell::GetServerDate();
    request.branchWithoutArea = gUserBranchCode;
    return SaveEntryRunsheet(app, request, &inDoubt);
}

std::optional<NumberedRunsheet> SaveEntryRunsheet(ui::Application& app, const ScannerSaveRequest& request,
                                               std::optional<NumberedRunsheet>* inDoubt) {
    ScannerSaveResult result;
    try {
        // The inner handler only notes the doubtful run sheet, then rethrows so that the outer one
        // tells the operator.
        try {
            result = SaveScannerRunsheet(*gMainConnection, *gAdminConnection, request);
        } catch (const SaveInDoubt& doubt) {
            // The number comes from the exception, as `result` was never assigned. With any other
            // ending `inDoubt` is left as the caller passed it.
            if (inDoubt)
                *inDoubt = NumberedRunsheet{doubt.runsheetNo, request.created, request.owner.day.dateOnly()};
            throw;
        }
    } catch (const db::DbError& error) {
        app.msgBox(db::FailedSaveText("The run sheet could not be saved: ", error,
                                      "\nIts lines are kept on this PC; saving again saves them."),
                   ui::MsgIcon::Critical);
        return std::nullopt;
    }
    switch (result.outcome) {
    case ScannerSaveResult::Outcome::NoPendingLines:
        app.msgBox("No Records Found", ui::MsgIcon::Information, gCompanyName);
        return std::nullopt;
    case ScannerSaveResult::Outcome::NotNumbered:
        app.msgBox("No run sheet number is left in the station's run sheet number range, so the run sheet was not "
                   "saved. Its lines are kept as they were on this PC.",
                   ui::MsgIcon::Exclamation, gCompanyName);
        return std::nullopt;
    case ScannerSaveResult::Outcome::Saved:
        break;
    }
    // Reached only for Saved, the one case that leaves the switch without returning.
    return NumberedRunsheet{result.runsheetNo, request.created, request.owner.day.dateOnly()};
}

} // namespace despatchly::runsheet
