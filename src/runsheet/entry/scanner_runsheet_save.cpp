// The scanner run sheet screen's save: F6's contact data, then the PC's
// pending lines numbered as one run sheet, and the laser print when the
// operator asks for it.

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/frm_scanner_runsheet.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/entry/scanner_save.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

void frmScannerRunSheet::SaveAndPrintRunsheet() {
    const db::DateTime date = shell::GetServerDate().dateOnly();
    ScannerSaveRequest request;
    request.owner = {gMachineId, gRunsheetMode, date};
    request.documentCount = documentCount_;
    request.contactName = contactName_;
    request.contactNo = contactNo_;
    request.vehicleType = TrimBlanks(cboVehicleType.text());
    request.user = gUserName;
    request.created = shell::GetServerDate();
    request.branchWithoutArea = gBranchCode;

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
    if (result.outcome == ScannerSaveResult::Outcome::NoPendingLines) {
        Say("No Records Found", gCompanyName);
        Focus(txtConsignmentNo);
        return;
    }
    lblRunSheetNoValue.setCaption(std::to_string(result.runsheetNo));
    if (result.outcome == ScannerSaveResult::Outcome::NotNumbered)
        return;
    if (app().msgBox("Are You Sure to Print", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes)
        PrintSaved(result.runsheetNo, date, CreationText(request.created));
    EnableControls(false);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

void frmScannerRunSheet::PrintSaved(std::int64_t number, const db::DateTime& date, const std::string& created) {
    SavedRunsheetPrint print;
    print.runsheetDate = date;
    print.runsheetNo = number;
    print.areaName = TrimBlanks(lblAreaNameValue.caption());
    print.staff = TrimBlanks(txtStaffCode.text());
    print.createdText = created;
    print.vehicleType = TrimBlanks(cboVehicleType.text());
    PrintSavedRunsheet(app(), print, gCompanyName);
}

} // namespace despatchly::runsheet
