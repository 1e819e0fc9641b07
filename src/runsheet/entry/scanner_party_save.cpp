// The scanner party screen's save: the PC's pending lines numbered as one
// run sheet with the trip's contact and vehicle, and the laser print when
// the operator asks for it.

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/frm_scanner_party.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/entry/scanner_save.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

void frmScannerParty::SavePartyRunsheet() {
    ScannerSaveRequest request;
    request.owner = Owner();
    request.documentCount = intDocumentCount;
    request.contactName = strContactName;
    request.contactNo = strContactNo;
    request.vehicleType = TrimBlanks(cboVehicleType.text());
    request.user = gUserName;
    request.created = shell::GetServerDate();
    request.branchWithoutArea = gUserBranchCode;

    ScannerSaveResult result;
    try {
        result = SaveScannerRunsheet(*gMainConnection, *gAdminConnection, request);
    } catch (const db::DbError& error) {
        app().msgBox("The run sheet could not be saved: " + std::string(error.what()) +
                         "\nNothing was numbered; its lines are kept as they were on this PC.",
                     ui::MsgIcon::Critical, gCompanyName);
        Focus(txtConsignmentNo);
        return;
    }
    switch (result.outcome) {
    case ScannerSaveResult::Outcome::NoPendingLines:
        Say("No Records Found", gCompanyName);
        Focus(txtConsignmentNo);
        return;
    case ScannerSaveResult::Outcome::NotNumbered:
        app().msgBox("No run sheet number is left in the station's run sheet number range, so the run sheet "
                     "was not saved. Its lines are kept as they were on this PC.",
                     ui::MsgIcon::Exclamation, gCompanyName);
        Focus(txtConsignmentNo);
        return;
    case ScannerSaveResult::Outcome::Saved:
        break;
    }
    lblRunSheetNoValue.setCaption(std::to_string(result.runsheetNo));
    if (app().msgBox("Are You Sure to Print", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes)
        PrintSaved(result.runsheetNo);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

void frmScannerParty::PrintSaved(std::int64_t number) {
    SavedRunsheetPrint print;
    print.layout = LaserLayout::Party;
    print.runsheetDate = runsheetDate_;
    print.runsheetNo = number;
    print.areaName = TrimBlanks(lblAreaNameValue.caption());
    print.staff = TrimBlanks(txtStaffCode.text());
    print.createdText = ui::formatDateTime(ToLocal(runsheetDate_), "MM/dd/yyyy");
    print.vehicleType = TrimBlanks(cboVehicleType.text());
    PrintSavedRunsheet(app(), print, gCompanyName);
}

} // namespace despatchly::runsheet
