// The COD run sheet screen's header: the branch (typed, or picked from the
// branch list), one of the branch's COD areas, and the staff name.

#include "cod/frm_cod_rs.h"

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_lists.h"

namespace despatchly::cod {

using namespace runsheet;
using common::gCompanyName;
using common::gMainConnection;

namespace {

constexpr std::string_view kBranches =
    "SELECT BranchName, BranchCode FROM VERURORAZIRIRE..BranchMaster ORDER BY MainBranch DESC, BranchCode";
constexpr std::string_view kBranch = "SELECT BranchCode FROM VERURORAZIRIRE..BranchMaster WHERE BranchCode = ?";
constexpr std::string_view kCodAreas =
    "SELECT AreaName, AreaCode FROM Run_AreaMaster WHERE BranchCode = ? AND Area_TypeID = 6 AND ActiveStatus = 1 "
    "ORDER BY AreaName, AreaCode";

} // namespace

bool frmCOD_RS::LoadCodBranches() {
    lstBranch.clear();
    for (db::Recordset rows = gMainConnection->query(kBranches); !rows.eof(); rows.moveNext())
        lstBranch.addItem(PickItem(rows.field(0).asText(), rows.field(1).asText()));
    if (lstBranch.listCount() == 0) {
        app().msgBox("There is No BRANCH Code Exists!", ui::MsgIcon::Information, "BRANCH Master");
        lstBranch.setVisible(false);
        cmdNew.setEnabled(true);
        Focus(cmdNew);
        return false;
    }
    lstBranch.setListIndex(0);
    return true;
}

bool frmCOD_RS::LoadCodAreas() {
    lstAreaCode.clear();
    for (db::Recordset rows = gMainConnection->query(kCodAreas, {TrimBlanks(txtBranch.text())}); !rows.eof();
         rows.moveNext())
        lstAreaCode.addItem(PickItem(rows.field(0).asText(), rows.field(1).asText()));
    if (lstAreaCode.listCount() == 0) {
        app().msgBox("There is No Area Code Exists!", ui::MsgIcon::Information, "Area Master");
        lstAreaCode.setVisible(false);
        cmdNew.setEnabled(true);
        Focus(cmdNew);
        return false;
    }
    lstAreaCode.setListIndex(0);
    return true;
}

// Without a branch to choose from the screen closes.
void frmCOD_RS::ShowBranchList() {
    lstBranch.setVisible(true);
    lstBranch.setEnabled(true);
    if (LoadCodBranches())
        Focus(lstBranch);
    else
        unload();
}

void frmCOD_RS::BranchEntered() {
    const std::string typed = TrimBlanks(txtBranch.text());
    if (typed.empty()) {
        ShowBranchList();
        return;
    }
    db::Recordset found = gMainConnection->query(kBranch, {typed});
    if (found.eof()) {
        Say("Branch Code does not exists , For verification press F3 to View Codes", gCompanyName);
        txtBranch.setText("");
        return;
    }
    txtBranch.setText(found.field(0).asText());
    Focus(txtAreaCode);
}

void frmCOD_RS::BranchPicked() {
    lstBranch.setVisible(false);
    txtBranch.setText(PickedCode(lstBranch.text()));
    Focus(txtAreaCode);
}

// Without a COD area of the branch the screen closes.
void frmCOD_RS::ShowAreaList() {
    lstAreaCode.setVisible(true);
    lstAreaCode.setEnabled(true);
    if (LoadCodAreas())
        Focus(lstAreaCode);
    else
        unload();
}

// A typed area is one of the user's branch of any type but 2; that it is a
// COD area of the header's branch is tested at the scan.
void frmCOD_RS::AreaEntered() {
    const std::string typed = TrimBlanks(txtAreaCode.text());
    if (typed.empty()) {
        ShowAreaList();
        return;
    }
    const std::optional<EntryArea> area = FindEntryArea(typed, common::gUserBranchCode);
    if (!area) {
        Say("Area Code does not exists , For verification press F3 to View Codes", gCompanyName);
        txtAreaCode.setText("");
        lblAreaNameValue.setCaption("");
        return;
    }
    txtAreaCode.setText(area->code);
    lblAreaNameValue.setCaption(area->name);
    Focus(txtStaffCode);
}

// A picked area's staff is "COD".
void frmCOD_RS::AreaPicked() {
    const std::string item = lstAreaCode.text();
    lstAreaCode.setVisible(false);
    lblAreaNameValue.setCaption(PickedName(item));
    txtAreaCode.setText(PickedCode(item));
    txtStaffCode.setText("COD");
    StaffEntered();
}

void frmCOD_RS::StaffEntered() {
    if (TrimBlanks(txtStaffCode.text()).empty()) {
        Say("Enter Staff Name");
        Focus(txtStaffCode);
        return;
    }
    if (common::gPartyType == "COD")
        Focus(cboVehicleType);
}

// F1: the header is chosen again from the branch on; the list is filled but
// not shown.
void frmCOD_RS::ChangeBranch() {
    for (ui::TextBox* box : {&txtAreaCode, &txtBranch, &txtStaffCode})
        box->setText("");
    lblAreaNameValue.setCaption("");
    LoadCodBranches();
}

} // namespace despatchly::cod
