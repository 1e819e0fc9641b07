#pragma once

// frmNonDel, the return and misroute action screen: each consignment a run
// sheet brought back undelivered is scanned here to go back to its origin
// ("Return") or on to a forward destination ("Misroute"). A save stores a
// numbered register row, marks the run sheet line of the day not delivered
// and prints a label. The mode is gNDAction, set by the opening menu command.

#include "platform/db/value.h"
#include "nondelivery/recorded_actions.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::nondelivery {

class frmNonDel : public ui::Form {
public:
    frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblBranch;
    ui::TextBox& txtBranchCode;
    ui::TextBox& txtBranchName;
    ui::Label& lblCosignNo;
    ui::TextBox& txtConsignNo;
    ui::Label& lblDestination;
    ui::TextBox& txtDestCode;
    ui::TextBox& txtDestination;
    ui::Label& lblBookingDate;
    ui::DatePicker& dtpBookingDate;
    ui::Label& lblFromAddr;
    ui::TextBox& txtFromAddr1;
    ui::TextBox& txtFromAddr2;
    ui::TextBox& txtFromAddr3;
    ui::TextBox& txtFromAddr4;
    ui::Label& lblToAddr;
    ui::TextBox& txtToAddr1;
    ui::TextBox& txtToAddr2;
    ui::TextBox& txtToAddr3;
    ui::TextBox& txtToAddr4;
    ui::Label& lblReason;
    ui::ComboBox& cmbReason;
    ui::Label& lblRemainderNo;
    ui::TextBox& txtRNo;
    ui::Label& lblFDestination;
    ui::TextBox& txtFDestCode;
    ui::TextBox& txtFDestination;
    ui::Label& lblRemarks;
    ui::TextBox& txtMessage1;
    ui::TextBox& txtMessage2;
    ui::Label& lblReference;
    ui::Label& lblReferenceValue;
    ui::Label& lblCTime;
    ui::Label& lblTime;
    ui::Timer& Timer1;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;
    ui::Label& lblStat;
    ui::Label& lblEsc;
    ui::Label& lblStatus;
    ui::Label& lblDelete;
    ui::Label& lblDateChange;
    // The find frame over the edit grid of recorded actions.
    ui::Frame& fraEdit;
    ui::Label& lblfraDate;
    ui::DatePicker& dtpfraDate;
    ui::Label& lblfraCNo;
    ui::TextBox& txtfraCNo;
    ui::Label& lblfraDest;
    ui::ComboBox& cboDest;
    ui::Label& lblfraFAdd;
    ui::TextBox& txtfraFAdd;
    ui::DataGrid& Dbg1;
    // The date change of the grid's current action.
    ui::Frame& fraDateChange;
    ui::DatePicker& dtpChangeDate;
    ui::CommandButton& cmdDateOk;
    ui::CommandButton& cmdDateExit;
    // Made last, so it is drawn over the fields it pops up on.
    ui::ListBox& lstBranchName;

    // The next reference number; needs nothing of the screen.
    std::string GetReferenceNo() const;
    // Splits the box's code into mOrigin and mConsignmentNo and puts the
    // origin into txtDestCode.
    void SeparateFunction(const ui::TextBox& box);
    // Whether the branch code and name shown are an entry of the list.
    bool chkBranchName() const;

    // What the consignment field left for the save.
    const std::string& ConsignmentNo() const { return mConsignmentNo; }
    bool RunsheetLineFound() const { return mRunsheetLineFound; }

protected:
    // The twin that prints the misroute letter instead of the label.
    struct WithLetter {};
    frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder, WithLetter);

private:
    frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
              const char* formName, bool withLetter);

    // Set-up, buttons and dates (frm_non_del.cpp).
    void LayOut();
    void WireScreen();
    void Loading();
    void NewEntry();
    void ClearEntryFields();
    void EnableEntryFields(bool on);
    void CancelEntry();
    void NDDateKeyDown(int& keyCode);
    void BookingDateKeyDown(int& keyCode);
    void SetBookingDate();
    bool ReturnMode() const;

    // The consignment field (non_del_consignment.cpp).
    void WireConsignment();
    void ConsignmentEntered();
    void ForgetConsignment();
    void SelectReasonOfCode(const std::string& reasonCode, int otherwise);
    bool GetRunsheetSerial(const std::string& origin, std::int64_t consignNo);

    // Branch, origin, forward destination, reason, addresses and remarks
    // (non_del_fields.cpp).
    void WireBranch();
    void WireOrigin();
    void WireReasonAndForward();
    void WireAddresses();
    void WireRemarks();
    void LoadBranchList(const std::string& prefix);
    void LastFilledToLine();
    void OnwardFromToAddress();
    void EndOfEntry(std::int16_t remainderNo);
    void CancelByKey();
    static void UpperCaseKey(int& keyAscii);
    // Upper case, then the code fields' filter.
    static void CodeKey(int& keyAscii);

    // The save and its label (non_del_save.cpp).
    void SaveAction();
    void MarkRunsheetLine(const std::string& reasonCode, const std::string& reference);
    std::string ReasonCodeToSave() const;
    void PrintNonDeliveryLabel(const std::string& consignment, const std::string& reasonCode);
    void PrintMisrouteLetter();

    // The find frame and its grid (non_del_find.cpp).
    void LayOutFindFrame();
    void WireFindFrame();
    void OpenFindFrame(bool fromEntry);
    void ApplyEditGridLayout();
    void LoadByStatus();
    void LoadFindDestinations();
    void ClearFindFields();
    // Shows the rows of the statement; false when it returns none.
    bool LoadGrid(ActionSelect select);
    // The statement of the frame's date and mode with the further conditions.
    ActionFilter FindFilter() const;
    std::optional<long long> FindConsignment() const;
    std::optional<std::string> FindOrigin() const;
    void DateSearch();
    void ConsignmentSearch();
    void OriginSearch();
    void FromAddressSearch();
    void CloseFindFrame();
    void FindFieldEscape();

    // Editing the recorded actions in the grid (non_del_grid.cpp).
    void WireGrid();
    void KeepPreviousValue(int col, bool& cancel);
    void CheckChangedCell(int col);
    void GridKeyPress(int& keyAscii);
    void GridKeyDown(int keyCode);
    void PutBack(int col);
    void SetCell(int col, std::string text);
    void MoveDown(bool wrap);
    void WriteRow(int row);
    void DeleteCurrentAction();
    void OpenDateChange();
    void ModifyDate();
    void CloseDateChange();
    db::DateTime ModificationTime() const;

    void Say(const std::string& prompt, const std::string& title = "Kimbrelo");

    gfx::Printers& printers_;
    std::filesystem::path programFolder_;
    const bool withLetter_;
    // Whether the save took the names and addresses onto the run sheet line;
    // the letter prints its address block only then.
    std::int16_t mAddressUpdated = 0;

    bool mContinueEntry = false;
    std::int16_t mRemainderNo = 0;
    std::string mFDestination;
    std::string mOrigin;
    std::string mConsignmentNo;
    bool mRunsheetLineFound = false;
    std::int32_t mRunsheetNo = 0;
    std::int32_t mRunsheetSerialNo = 0;
    // The consignment accepted by this entry's Enter; the remarks step
    // enables Save only for it.
    bool consignmentAccepted_ = false;
    bool mEditFromEntry = false;
    // The statement whose rows the grid shows.
    ActionSelect mRecordSource;
    std::shared_ptr<RecordedActionRows> gridRows_;
    // The cell's value before the change being taken.
    std::optional<std::string> previousValue_;
    db::DateTime mOldNDDate;
};

// frmNonDelPrint, the misroute entry screen that prints the misroute letter
// to the origin branch with each save; otherwise the return and misroute
// screen in mode "Misroute".
class frmNonDelPrint final : public frmNonDel {
public:
    frmNonDelPrint(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {})
        : frmNonDel(app, printers, std::move(programFolder), WithLetter{}) {}
};

// The day a picker shows, as the database takes a date.
db::DateTime PickerDayOf(const ui::DatePicker& picker);

} // namespace despatchly::nondelivery
