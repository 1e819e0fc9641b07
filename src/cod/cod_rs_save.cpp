// The COD run sheet screen's save: this PC's COD lines of the day numbered
// as one run sheet, its header completed with the branch and the user's
// branch's mobile number, and the laser print offered.

#include "cod/cod_scan_checks.h"
#include "cod/frm_cod_rs.h"

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_save.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/entry/scanner_save.h"

namespace despatchly::cod {

using namespace runsheet;
using common::gCompanyName;
using common::gMainConnection;

// The run sheet's area, staff and load are those of the lowest serial number.
void frmCOD_RS::SaveAndPrintCodRunsheet(const db::DateTime& day) {
    if (!SaveSettled())
        return;
    const PendingOwner owner = OwnerOn(day);
    const std::vector<PendingLine> lines = ReadPendingLines(*gMainConnection, owner);
    if (lines.empty()) {
        Say("No Records Found", gCompanyName);
        Focus(txtConsignmentNo);
        return;
    }
    if (!CodAreaBranch(*gMainConnection, lines.front().area)) {
        Say("Area Code Not Found. Select Correct Branch Code");
        Focus(txtConsignmentNo);
        return;
    }
    const std::optional<NumberedRunsheet> saved =
        SaveEntryRunsheet(app(), owner, TrimBlanks(txtBranch.text()), common::gUserBranchMobile,
                          TrimBlanks(cboVehicleType.text()), saveInDoubt_);
    if (!saved) {
        Focus(txtConsignmentNo);
        return;
    }
    ShowSaved(*saved);
}

bool frmCOD_RS::ShowSaved(const NumberedRunsheet& saved) {
    lblRunSheetNoValue.setCaption(std::to_string(saved.runsheetNo));
    if (app().msgBox("Are You Sure to Print", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes) {
        SavedRunsheetPrint print;
        print.layout = LaserLayout::Cod;
        print.runsheetDate = saved.day;
        print.runsheetNo = saved.runsheetNo;
        print.areaName = TrimBlanks(lblAreaNameValue.caption());
        print.staff = TrimBlanks(txtStaffCode.text());
        print.createdText = CreationText(saved.created);
        print.vehicleType = TrimBlanks(cboVehicleType.text());
        PrintSavedRunsheet(app(), print, gCompanyName);
    }
    Grid_Format();
    documentCount_ = 0;
    lblNoOfDocumentsValue.setCaption("0");
    intGroupNo = 1;
    lblRunSheetNoValue.setCaption("");
    return true;
}

} // namespace despatchly::cod
