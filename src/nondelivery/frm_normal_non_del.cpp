// The non-delivery entry screen: its controls, its loading, the buttons New
// and Exit, the clock and the two date pickers.

#include "nondelivery/frm_normal_non_del.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"

namespace despatchly::nondelivery {

using namespace common;
using ui::key::Escape;
using ui::key::Return;

frmNormalNonDel::frmNormalNonDel(ui::Application& app, std::filesystem::path programFolder)
    : ReasonCodeEntryForm(app, "frmNormalNonDel", "Date", "Destination",
                          [](ui::Form& form) {
                              form.add<ui::Label>("lblConsign");
                              form.add<ui::TextBox>("txtConsign");
                              form.add<ui::TextBox>("txtReasonCode");
                              form.add<ui::TextBox>("txtReasonName");
                          },
                          std::move(programFolder)) {
    LayOut();
    LayOutFindFrame(&lblfraBCode, &cboBCode);
    WireScreen();
    WireFindFrame();
    WireGrid();
    WireConsignment();
    WirePickLists();
    WireBranch();
    WireOrigin();
    WireReason();
    WireAddresses();
    onLoad = [this] { Loading(); };
    onActivate = [this] { cmdNew.setFocus(); };
}

// The consignment and reason rows in the shared entry layout, with the
// reason's pick list under it and the reminder number beside it.
void frmNormalNonDel::LayOut() {
    LayOutEntry(1215);
    constexpr int kLabel = 480, kField = 2400, kBox = 330, kRow = 420;
    const int consignTop = txtBranchCode.top() + kRow;
    lblConsign.setCaption("Consignment No");
    lblConsign.move(kLabel, consignTop + 30, 1860, kBox);
    txtConsign.move(kField, consignTop, 2790, kBox);
    txtConsign.setMaxLength(20);
    const int reasonTop = lblReason.top() - 30;
    txtReasonCode.move(kField, reasonTop, 1200, kBox);
    txtReasonName.move(kField + 1290, reasonTop, 3500, kBox);
    lstReasonCode.move(kField, reasonTop + kBox, 6600, 1800);
    lblRemainderNo.move(kField + 4920, reasonTop + 30, 1500, kBox);
    txtRNo.move(kField + 6480, reasonTop, 600, kBox);
    txtReasonCode.setMaxLength(10);
    txtReasonName.setMaxLength(40);
}

void frmNormalNonDel::WireScreen() {
    cmdNew.onClick = [this] { NewEntry(); };
    cmdSave.onClick = [this] { SaveAction(); };
    cmdEdit.onClick = [this] { OpenFindFrame(false); };
    dtpDate.onKeyDown = [this](int& keyCode, int) { NDDateKeyDown(keyCode); };
    dtpBookingDate.onKeyDown = [this](int& keyCode, int) { BookingDateKeyDown(keyCode); };
}

void frmNormalNonDel::Loading() {
    StartLoading();
    mContinueEntry = false;
    EnableEntryFields(false);
    cmdSave.setEnabled(false);
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&lblStatus, &lstBranchName, &lstReasonCode,
                                                                   &fraEdit, &lblStat, &lblEsc, &lblDelete})
        hidden->setVisible(false);
    if (gNDAction == "Remainder") lblDate.setCaption("Reminder Date");
}

void frmNormalNonDel::ClearEntryFields() {
    for (ui::TextBox* box : {&txtBranchCode, &txtBranchName, &txtDestCode, &txtDestination, &txtFromAddr1,
                             &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &txtToAddr1, &txtToAddr2, &txtToAddr3,
                             &txtToAddr4, &txtReasonCode, &txtReasonName, &txtFDestCode, &txtFDestination,
                             &txtMessage1, &txtMessage2, &txtConsign, &txtRNo})
        box->setText({});
}

void frmNormalNonDel::EnableEntryFields(bool on) {
    for (ui::Control* field : std::initializer_list<ui::Control*>{
             &dtpDate, &txtBranchCode, &txtBranchName, &txtConsign, &txtDestCode, &txtDestination,
             &dtpBookingDate, &txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &txtToAddr1,
             &txtToAddr2, &txtToAddr3, &txtToAddr4, &txtReasonCode, &txtReasonName, &txtFDestCode,
             &txtFDestination, &txtRNo, &txtMessage1, &txtMessage2})
        field->setEnabled(on);
}

// The entry ended and emptied.
void frmNormalNonDel::CancelEntry() {
    ClearEntryFields();
    EnableEntryFields(false);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdSave.setEnabled(false);
    cmdExit.setFocus();
    ResetTypeAhead();
}

// After a save the next consignment of the kept branch is scanned at once.
void frmNormalNonDel::NewEntry() {
    EnableEntryFields(true);
    ClearEntryFields();
    ForgetConsignment();
    mReason.pattern.clear();
    mReason.reentry = false;
    if (mContinueEntry) {
        RestoreBranch();
        txtConsign.setFocus();
        mContinueEntry = false;
        return;
    }
    cmdNew.setEnabled(false);
    cmdEdit.setEnabled(false);
    dtpDate.setFocus();
}

void frmNormalNonDel::NDDateKeyDown(int keyCode) {
    if (keyCode == Escape) {
        ResetTypeAhead();
        CancelEntry();
        return;
    }
    if (keyCode != Return) return;
    // A date outside the working month moves into it; the next Enter goes on.
    if (MoveIntoWorkingMonth(dtpDate)) return;
    EnterBranchCode();
}

void frmNormalNonDel::BookingDateKeyDown(int keyCode) {
    if (keyCode == ui::key::PageUp) {
        txtConsign.setFocus();
    } else if (keyCode == Return) {
        txtFromAddr1.setFocus();
    } else if (keyCode == Escape) {
        ResetTypeAhead();
        EnableEntryFields(false);
        cmdNew.setEnabled(true);
        cmdEdit.setEnabled(true);
        cmdNew.setFocus();
    }
}

} // namespace despatchly::nondelivery
