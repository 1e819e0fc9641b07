// The scanner party screen's save: the PC's pending lines numbered as one
// run sheet with the trip's contact and vehicle, and the laser print when
// the operator asks for it.

#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_save.h"
#include "runsheet/entry/frm_scanner_party.h"
#include "runsheet/entry/laser_print_hook.h"

namespace despatchly::runsheet {

using namespace common;

void frmScannerParty::SavePartyRunsheet() {
    const std::optional<SavedRunsheet> saved = SaveEntryRunsheet(app(), Owner(), intDocumentCount, contact_.contactName(),
                                                                 contact_.contactNo(), TrimBlanks(cboVehicleType.text()));
    if (!saved) {
        Focus(txtConsignmentNo);
        return;
    }
    lblRunSheetNoValue.setCaption(std::to_string(saved->runsheetNo));
    if (app().msgBox("Are You Sure to Print", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes)
        PrintSaved(saved->runsheetNo);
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
