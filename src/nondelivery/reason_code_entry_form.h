#pragma once

// What the non-delivery entry and the bulk reminder entry have beyond the
// shared entry: the consignment box, the reason typed as a code with its
// pick list, reminder numbers in the edit grid, and the find frame with its
// branch combo, opened by Edit or by F2 from the entry.

#include "nondelivery/non_del_entry_form.h"

#include <filesystem>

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

    // Edit lists the mode's actions of every date from today's date; F2 from
    // the entry those of its ND date, from that date.
    void OpenFindFrame(bool fromEntry);
    // The find fields stay as they are; each opening clears them.
    void CloseFindFrame() override;
    void ClearFindFields() override;
    std::optional<std::pair<const char*, int>> SixteenthColumn() const override;

private:
    std::filesystem::path programFolder_;
};

} // namespace despatchly::nondelivery
