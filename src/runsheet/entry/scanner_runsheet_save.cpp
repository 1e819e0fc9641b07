// The scanner run sheet screen's save: F6's contact data, then the PC's
// pending lines numbered as one run sheet, and the laser print when the
// operator asks for it.

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_save.h"
#include "runsheet/entry/frm_scanner_runsheet.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/entry/scanner_save.h"

namespace despatchly::runsheet {

using namespace common;

void frmScannerRunSheet::SaveAndPrintRunsheet() {
    const PendingOwner owner = Owner();
    const db::DateTime& date = owner.day;
    const std::optional<SavedRunsheet> saved =
        SaveEntryRunsheet(app(), owner, documentCount_, contact_.contactName(), contact_.contactNo(),
                          TrimBlanks(cboVehicleType.text()));
    if (!saved) {
        Focus(txtConsignmentNo);
        return;
    }
    lblRunSheetNoValue.setCaption(std::to_string(saved->runsheetNo));
    if (app().msgBox("Are You Sure to Print", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes)
        PrintSaved(saved->runsheetNo, date, CreationText(saved->created));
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
