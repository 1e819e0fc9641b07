// The entry fields of the return and misroute screen between the
// consignment and Save: branch with its pick list, origin code and name,
// reason list, forward destination, the address lines and the remarks.

#include "nondelivery/frm_non_del.h"

#include "common/focus_colors.h"
#include "common/lookup_statement.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/pick_lines.h"

namespace despatchly::nondelivery {

using namespace common;
using ui::key::Escape;
using ui::key::Up;

namespace {

constexpr const char* kBranchesLike =
    "SELECT BranchCode, BranchName, MainBranch FROM BranchMaster WHERE BranchCode LIKE ? ESCAPE '!'";
constexpr const char* kCityByName = "SELECT CityCode FROM CityMaster WHERE CityName = ?";

} // namespace

void frmNonDel::WireBranch() {
    txtBranchCode.onGotFocus = [this] {
        HighlightText(txtBranchCode);
        if (Blank(txtBranchCode) && Blank(txtBranchName) && lstBranchName.listCount() > 0) {
            const std::string first = lstBranchName.list(0);
            txtBranchCode.setText(CodeOfLine(first));
            txtBranchName.setText(NameOfLine(first));
            lstBranchName.setVisible(false);
            txtConsignNo.setEnabled(true);
            txtConsignNo.setFocus();
        }
    };
    txtBranchCode.onLostFocus = [this] { UnhighlightText(txtBranchCode); };
    txtBranchCode.onChange = [this] { LoadBranchList(Trim(txtBranchCode.text())); };
    txtBranchCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Home || keyCode == ui::key::Left) {
            keyCode = ui::key::Right;
        } else if (keyCode == Up) {
            lstBranchName.setVisible(false);
            dtpDate.setFocus();
        } else if (keyCode == Escape) {
            CancelByKey();
            lstBranchName.setVisible(false);
        }
    };
    txtBranchCode.onKeyPress = [this](int& keyAscii) {
        if (!PickCodeKey(keyAscii)) return;
        if (chkBranchName()) {
            lstBranchName.setVisible(false);
            txtConsignNo.setFocus();
        } else if (lstBranchName.listCount() > 0) {
            lstBranchName.setVisible(true);
            lstBranchName.setFocus();
        }
    };
    lstBranchName.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) {
            if (lstBranchName.listIndex() < 0) return;
            const std::string line = lstBranchName.text();
            txtBranchCode.setText(CodeOfLine(line));
            txtBranchName.setText(NameOfLine(line));
            lstBranchName.setVisible(false);
            txtConsignNo.setFocus();
        } else if (keyCode == Escape) {
            txtBranchCode.setFocus();
        }
    };
}

void frmNonDel::LoadBranchList(const std::string& prefix) {
    db::Recordset rows = gAdminConnection->query(kBranchesLike, {PrefixPattern(prefix)});
    if (rows.eof()) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        if (ReturnMode() && txtBranchCode.enabled()) txtBranchCode.setFocus();
        return;
    }
    lstBranchName.clear();
    for (; !rows.eof(); rows.moveNext()) {
        const std::string line = PickLine(Trim(rows["BranchCode"].asText()), Trim(rows["BranchName"].asText()));
        const bool main = !rows["MainBranch"].isNull() && rows["MainBranch"].asBool();
        lstBranchName.addItem(line, main ? 0 : -1);
    }
    lstBranchName.setVisible(true);
    lstBranchName.setListIndex(0);
}

void frmNonDel::WireOrigin() {
    WireOriginCode(txtConsignNo);
    txtDestCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Up) dtpDate.setFocus();
        if (keyCode == Escape) CancelByKey();
        if (keyCode == ui::key::F2) OpenFindFrame(true);
    };
    txtDestination.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Up) txtDestCode.setFocus();
        if (keyCode == Escape) CancelByKey();
    };
    txtDestination.onKeyPress = [this](int& keyAscii) {
        CodeKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        const std::string name = Trim(txtDestination.text());
        if (name.empty()) return;
        if (gMainConnection->query(kCityByName, {txtDestination.text()}).eof())
            txtDestination.setText({});
        else
            txtConsignNo.setFocus();
    };
}

void frmNonDel::WireReasonAndForward() {
    cmbReason.onGotFocus = [this] { lblStatus.setVisible(true); };
    cmbReason.onLostFocus = [this] { lblStatus.setVisible(false); };
    cmbReason.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::PageUp) LastFilledToLine();
        if (keyCode == Escape) txtFromAddr1.setFocus();
    };
    cmbReason.onKeyPress = [this](int& keyAscii) {
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        if (!ReasonChangeConfirmed()) return;
        const std::string name = Trim(cmbReason.text());
        if (!name.empty()) {
            if (auto reason = gMaster().GetRecordInfo("Run_ReasonMaster", "", "ReasonName", name);
                reason && !reason->eof())
                gNDReasonCode = Trim(reason->field("ReasonCode").asText());
        }
        txtMessage1.setFocus();
    };

    txtFDestCode.onGotFocus = [this] { HighlightTextGreen(txtFDestCode); };
    txtFDestCode.onLostFocus = [this] { UnhighlightTextWhite(txtFDestCode); };
    txtFDestCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Up) LastFilledToLine();
        if (keyCode == Escape) txtFromAddr1.setFocus();
    };
    txtFDestCode.onKeyPress = [this](int& keyAscii) {
        CodeKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        const std::string code = Trim(txtFDestCode.text());
        if (code.empty()) {
            txtFDestination.setFocus();
            return;
        }
        if (gMaster().IsDataExists("CityMaster", "CityCode", code)) {
            if (auto city = gMaster().GetRecordInfo("CityMaster", "", "CityCode", code); city && !city->eof())
                txtFDestination.setText(Trim((*city)["CityName"].asText()));
            txtMessage1.setFocus();
        } else {
            Say("There is No Such Code.");
            txtFDestCode.setText({});
        }
        gNDReasonCode = "FD";
    };
    txtFDestination.onGotFocus = [this] { HighlightTextGreen(txtFDestination); };
    txtFDestination.onLostFocus = [this] { UnhighlightTextWhite(txtFDestination); };
    txtFDestination.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Up) txtFDestCode.setFocus();
        if (keyCode == Escape) CancelByKey();
    };
    txtFDestination.onKeyPress = [this](int& keyAscii) {
        CodeKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        const std::string name = Trim(txtFDestination.text());
        if (name.empty() || !Blank(txtFDestCode)) return;
        if (auto city = gMaster().GetRecordInfo("CityMaster", "", "CityName", name); city && !city->eof()) {
            txtFDestCode.setText(Trim((*city)["CityCode"].asText()));
            txtMessage1.setFocus();
        }
    };
}

// The last of To lines 2 to 4 that is not blank, else To line 1.
void frmNonDel::LastFilledToLine() {
    for (ui::TextBox* line : {&txtToAddr4, &txtToAddr3, &txtToAddr2})
        if (!Blank(*line)) {
            line->setFocus();
            return;
        }
    txtToAddr1.setFocus();
}

void frmNonDel::OnwardFromToAddress() {
    if (!ReturnMode()) {
        txtFDestCode.setFocus();
    } else if (cmbReason.listCount() > 0) {
        cmbReason.setFocus();
    } else {
        Say("There is No Reasons. Please Make Entry in Reason Master.");
        CancelByKey();
    }
}

void frmNonDel::WireAddresses() {
    struct Step {
        ui::TextBox* line;
        std::function<void()> enter;
        std::function<void()> up;
    };
    auto go = [](ui::Control& box) { return [&box] { box.setFocus(); }; };
    auto lastFromLine = [this] {
        for (ui::TextBox* line : {&txtFromAddr4, &txtFromAddr3, &txtFromAddr2})
            if (!Blank(*line)) {
                line->setFocus();
                return;
            }
        txtFromAddr1.setFocus();
    };
    const Step steps[] = {
        {&txtFromAddr1, [this] { if (!Blank(txtFromAddr1)) txtFromAddr2.setFocus(); }, go(dtpBookingDate)},
        {&txtFromAddr2, [this] { (Blank(txtFromAddr2) ? txtToAddr1 : txtFromAddr3).setFocus(); }, go(txtFromAddr1)},
        {&txtFromAddr3, [this] { (Blank(txtFromAddr3) ? txtToAddr1 : txtFromAddr4).setFocus(); }, go(txtFromAddr2)},
        {&txtFromAddr4, go(txtToAddr1), go(txtFromAddr3)},
        {&txtToAddr1, [this] { if (!Blank(txtToAddr1)) txtToAddr2.setFocus(); }, lastFromLine},
        {&txtToAddr2, [this] { Blank(txtToAddr2) ? OnwardFromToAddress() : txtToAddr3.setFocus(); }, go(txtToAddr1)},
        {&txtToAddr3, [this] { Blank(txtToAddr3) ? OnwardFromToAddress() : txtToAddr4.setFocus(); }, go(txtToAddr2)},
        {&txtToAddr4, [this] { OnwardFromToAddress(); }, go(txtToAddr3)},
    };
    for (const Step& step : steps) {
        ui::TextBox& box = *step.line;
        box.onGotFocus = [&box] { HighlightTextGreen(box); };
        box.onLostFocus = [&box] { UnhighlightTextWhite(box); };
        box.onKeyDown = [this, up = step.up](int& keyCode, int) {
            if (keyCode == Up) up();
            if (keyCode == Escape) CancelByKey();
        };
        box.onKeyPress = [enter = step.enter](int& keyAscii) {
            UpperCaseKey(keyAscii);
            if (keyAscii != ui::ascii::Return) return;
            keyAscii = 0;
            enter();
        };
    }
}

void frmNonDel::WireRemarks() {
    for (ui::TextBox* box : {&txtMessage1, &txtMessage2}) {
        box->onGotFocus = [box] { HighlightTextGreen(*box); };
        box->onLostFocus = [box] { UnhighlightTextWhite(*box); };
    }
    txtMessage1.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Up) (ReturnMode() ? static_cast<ui::Control&>(cmbReason) : txtFDestination).setFocus();
        if (keyCode == Escape) CancelByKey();
    };
    txtMessage2.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Up) txtMessage1.setFocus();
        if (keyCode == Escape) CancelByKey();
    };
    txtMessage1.onKeyPress = [this](int& keyAscii) {
        UpperCaseKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        if (!Blank(txtMessage1))
            txtMessage2.setFocus();
        else
            EndOfEntry(ReturnMode() ? 4 : 0);
    };
    txtMessage2.onKeyPress = [this](int& keyAscii) {
        UpperCaseKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        EndOfEntry(0);
    };
}

// The end of the keyboard chain: Save takes over, for a consignment this
// entry accepted.
void frmNonDel::EndOfEntry(std::int16_t remainderNo) {
    mRemainderNo = remainderNo;
    mFDestination = ReturnMode() ? std::string{} : Trim(txtFDestination.text());
    if (!consignmentAccepted_) {
        txtConsignNo.setFocus();
        return;
    }
    cmdSave.setEnabled(true);
    cmdSave.setFocus();
}

} // namespace despatchly::nondelivery
