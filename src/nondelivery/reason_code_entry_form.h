#pragma once

// What the non-delivery entry and the bulk reminder entry have beyond the
// shared entry: the consignment box, the reason typed as a code with its
// pick list, reminder numbers in the edit grid, and the find frame with its
// branch combo, opened by Edit or by F2 from the entry.

#include "nondelivery/non_del_entry_form.h"

#include <filesystem>
#include <string>

namespace despatchly::nondelivery {

class ReasonCodeEntryForm : public NonDelEntryForm {
public:
    ui::Label& lblConsign;
    ui::TextBox& txtConsign;
    ui::TextBox& txtReasonCode;
    ui::TextBox& txtReasonName;
    ui::ListBox& lstReasonCode;
    // The find frame's branch combo, between origin and From address.
    ui::Label& lblfraBCode;
    ui::ComboBox& cboBCode;

    // The type-ahead state of the branch and reason codes.
    const std::string& BranchPattern() const { return mBranch.pattern; }
    const std::string& ReasonPattern() const { return mReason.pattern; }

protected:
    // `makeOwnFields` adds lblConsign, txtConsign, txtReasonCode and
    // txtReasonName, and whatever else the screen places among them.
    ReasonCodeEntryForm(ui::Application& app, const char* formName, const char* dateCaption,
                        const char* originCaption, void (*makeOwnFields)(ui::Form&),
                        std::filesystem::path programFolder);

    // The start of the screen's loading: the back screen, today's date in
    // the pickers, the date change hidden and no reason kept.
    void StartLoading();
    virtual void EnableEntryFields(bool on) = 0;
    // The consignment box lit while focused, with the F2 hint, and the
    // branch list closed.
    void WireConsignmentFocus();
    // The origin code and name: Up from the code back to the branch list,
    // F2 the find frame of the entry's date, Esc out of the entry.
    void WireOrigin();

    // Edit lists the mode's actions of every date from today's date; F2 from
    // the entry those of its ND date, from that date.
    void OpenFindFrame(bool fromEntry);
    // The find fields stay as they are; each opening clears them.
    void CloseFindFrame() override;
    void ClearFindFields() override;
    std::optional<std::pair<const char*, int>> SixteenthColumn() const override;

    // The branch and reason codes with their pick lists (code_pick_lists.cpp).
    // Each keeps the code and name its list gave and its type-ahead pattern,
    // begun afresh once the operator comes back into the field.
    struct PickedCode {
        std::string code;
        std::string name;
        std::string pattern;
        bool reentry = false;
    };
    PickedCode mBranch;
    PickedCode mReason;

    // What both code fields and their lists do alike: the highlight, the
    // branch list following the code typed, the keys a code takes, Up and
    // Esc of the reason code, Enter and Esc in the branch list. The screen wires the
    // code fields' other keys and the reason list.
    void WirePickLists();
    // Esc in a code field, before its list closes.
    virtual void LeaveFromCodeField() = 0;
    // Enter on a branch code and name that match a line of the list.
    virtual void BranchMatched() = 0;
    // Where the entry goes on once a branch is taken from the list.
    virtual ui::Control& AfterBranch() = 0;
    // Where Up from the reason code goes.
    virtual ui::Control& BeforeReason() = 0;
    // Enter in a blank reason code: every reason listed.
    virtual void ListEveryReason() = 0;

    void ResetTypeAhead();
    // With both branch fields blank, the list's first line taken: true.
    bool TakeFirstBranch();
    // Up (back to the ND date) and Esc of the branch code; false for any
    // other key.
    bool BranchCodeMoveKey(int keyCode);
    // The reason list's line taken into the fields, its pattern rebuilt, the
    // name locked and the list closed.
    void TakeReasonLine();
    // The kept branch filled in again, its pattern rebuilt.
    void RestoreBranch();
    // Into the branch code from the ND date: a new list unless the operator
    // came back up out of it, and the booking date proposed.
    void EnterBranchCode();
    // No branch begins so: told, and the list keeps its lines.
    void ListBranchesLike(const std::string& start);
    void ListBranchesByPattern();
    void ListReasonsByPattern();

private:
    void TakeBranchLine(const std::string& line);

    std::filesystem::path programFolder_;
};

} // namespace despatchly::nondelivery
