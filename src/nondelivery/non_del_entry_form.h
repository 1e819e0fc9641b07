#pragma once

// What the two non-delivery entry screens have in common: the controls both
// lay out alike (the ND date, branch, origin, booking date, addresses,
// remarks, the clock, the buttons and hints), the consignment state the save
// uses, and the find frame over the edit grid of recorded actions with its
// cell rules, deletion and date change. Each screen adds its own
// consignment and reason fields and says how it opens and closes the find
// frame.

#include "nondelivery/recorded_actions.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/ui.h"
#include "runsheet/entry/consignment_code.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::nondelivery {

// How one screen's find frame differs from the other's.
struct FindFrameRules {
    const char* dateCaption;
    const char* originCaption;
    const char* firstColumnCaption;
    // The searches list every status but "Misroute" rather than the mode's.
    bool everyStatusButMisroute;
    // The 16th grid column is RemainderNo rather than FDestination.
    bool reminderNumbers;
    // The date change records the PC's time rather than the server's.
    bool modifiedAtPcTime;
    // A reference number retyped into its own row counts as taken.
    bool ownReferenceClashes;
    // The reason F5 leaves on the consignment's run sheet lines.
    ClearedReason clearedReason;
};

// A box holding nothing but spaces.
bool Blank(const ui::TextBox& box);

class NonDelEntryForm : public ui::Form {
public:
    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblBranch;
    ui::TextBox& txtBranchCode;
    ui::TextBox& txtBranchName;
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

private:
    // The screen's own entry fields, made here so that the frames made
    // after them are drawn over them.
    bool ownFieldsMade_;

public:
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
    std::int32_t RunsheetNo() const { return mRunsheetNo; }
    std::int32_t RunsheetSerialNo() const { return mRunsheetSerialNo; }
    // What the remarks step handed to the save.
    std::int16_t RemainderNo() const { return mRemainderNo; }
    const std::string& FDestination() const { return mFDestination; }

protected:
    // `makeOwnFields` adds the screen's consignment and reason controls.
    NonDelEntryForm(ui::Application& app, const char* formName, FindFrameRules rules,
                    void (*makeOwnFields)(ui::Form&));

    // The shared rows of the entry; the consignment and reason rows are the
    // screen's own. `saveWidth` is the width of Save, which Exit follows.
    void LayOutEntry(int saveWidth);
    void Say(const std::string& prompt, const std::string& title = "Kimbrelo");
    // The next reference number for a Save; a failure is told and none
    // answered, so nothing is stored and the entry stays for another Save.
    std::optional<std::string> TakeReferenceNo();
    static void UpperCaseKey(int& keyAscii);
    // A key of a branch or reason code: upper case, letters and digits only;
    // Enter is taken off and answers true.
    static bool PickCodeKey(int& keyAscii);
    // Upper case, then the code fields' filter.
    static void CodeKey(int& keyAscii);

    // The find frame (non_del_find.cpp). `branchBox`: the frame's branch
    // combo, on the screen that has one, searched between origin and From
    // address.
    void LayOutFindFrame(ui::Label* branchLabel = nullptr, ui::ComboBox* branchBox = nullptr);
    void WireFindFrame();
    // The actions of the mode; of the entry's ND date when opened from it.
    void LoadByStatus();
    virtual void ClearFindFields();
    // Esc in the frame's date.
    virtual void CloseFindFrame() = 0;
    // The caption and width of the 16th grid column; none leaves it as bound.
    virtual std::optional<std::pair<const char*, int>> SixteenthColumn() const = 0;
    // The grid's cell rules, F5 and F2 with the date change.
    void WireGrid();

    // The origin boxes (non_del_origin.cpp): lit while focused, keys as
    // codes. Enter in the code puts its city's name beside it and moves to
    // `afterCode`; a blank code moves to the name, an unknown one is told
    // ("There is No Such Code.") and emptied.
    void WireOriginCode(ui::Control& afterCode);
    // Enter in the origin's name puts its city's code into txtDestCode and
    // moves to `afterName`; a name of no city is emptied.
    void WireOriginName(ui::Control& afterName);
    // The name of the city of `code` into txtDestination, when there is one.
    void ShowOriginCity(const std::string& code);

    // From a consignment's earlier records (previous_action_fields.cpp):
    // its run sheet line of the ND date into mRunsheetNo and
    // mRunsheetSerialNo, false when it has none; a previous action's
    // booking date, when it has one, and its address lines.
    bool GetRunsheetSerial(const db::DateTime& ndDate, std::int64_t consignNo, const std::string& origin);
    void ShowBookingDateOf(const db::Recordset& action);
    void ShowAddressLinesOf(const db::Recordset& action);
    // An action of consignment `number` from the origin shown, recorded on
    // the ND date already, is told ("... Already Exist."), the code
    // forgotten and `box` emptied; true then.
    bool RefusedAsRecorded(ui::TextBox& box, const std::string& number);

    // A refused code leaves nothing for the save to store or mark.
    void ForgetConsignment();
    // The code in `box` split and checked, its origin a city whose name goes
    // into txtDestination. A refused code empties the box, an unknown origin
    // ("There is No Such Code.") empties txtDestCode; either forgets the
    // consignment and answers nothing.
    std::optional<runsheet::CheckedCode> AcceptConsignmentCode(ui::TextBox& box);

    // Set by a save, read by the New it runs.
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

private:
    // The statement whose rows the grid shows.
    ActionSelect mRecordSource;
    std::shared_ptr<RecordedActionRows> gridRows_;
    db::DateTime mOldNDDate;
    // The cell's value before the change being taken.
    std::optional<std::string> previousValue_;

    void ApplyEditGridLayout();
    void LoadFindDestinations();
    // Shows the rows of the statement; false when it returns none.
    bool LoadGrid(ActionSelect select);

    // Editing the recorded actions in the grid (non_del_grid.cpp).
    void KeepPreviousValue(int col, bool& cancel);
    void CheckChangedCell(int col);
    void GridKeyPress(int& keyAscii);
    void GridKeyDown(int keyCode);
    void PutBack(int col);
    void SetCell(int col, std::string text);
    void MoveDown(bool wrap);
    void WriteRow(int row);
    void DeleteCurrentAction();

    // The date change (non_del_date_change.cpp).
    void WireDateChange();
    void OpenDateChange();
    void CloseDateChange();
    void ModifyDate();

    ActionFilter FindFilter() const;
    std::optional<long long> FindConsignment() const;
    std::optional<std::string> FindOrigin() const;
    std::optional<std::string> FindBranch() const;
    // The origin when given, else the consignment number; the branch too.
    ActionFilter NarrowedFilter() const;
    void DateSearch();
    void ConsignmentSearch();
    void OriginSearch();
    void BranchSearch();
    void FromAddressSearch();
    void FindFieldEscape();
    void LoadFindBranchCodes();
    db::DateTime ModificationTime() const;

    const FindFrameRules rules_;
    ui::ComboBox* branchBox_ = nullptr;
};

// The day a picker shows, as the database takes a date.
db::DateTime PickerDayOf(const ui::DatePicker& picker);

} // namespace despatchly::nondelivery
