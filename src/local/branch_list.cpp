/*
 * Fills a pick list with fixed-width branch lines and reads the chosen branch back out of the
 * line's text. FillBranchList and TakeSelectedBranch must agree on the widths, because the line is
 * the one place they share the name and code. BranchNamed skips the list and asks the database.
 */
#include "local/branch_list.h"

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

namespace despatchly::local {

namespace {

// A line is 40 + 1 + 10 = 51 characters.
constexpr int kNameWidth = 40;
constexpr int kCodeWidth = 10;

} // namespace

bool FillBranchList(ui::Application& app, ui::ListBox& list, ui::TextBox& nameBox, db::Recordset rows) {
    // Tested before the list is cleared, so an empty result leaves the list as it was.
    if (rows.eof()) {
        app.msgBox("No Record Found", ui::MsgIcon::Information);
        nameBox.setFocus();
        return false;
    }
    list.clear();
    for (; !rows.eof(); rows.moveNext()) {
        const std::string item = printing::LeftField(rows.field(1).asText(), kNameWidth) + " " +
                                 printing::LeftField(rows.field(0).asText(), kCodeWidth);
        const bool main = !rows.field(2).isNull() && rows.field(2).asInteger() != 0;
        // Index 0 pushes the earlier lines down, so of several main branches the last one read
        // ends on top.
        list.addItem(item, main ? 0 : -1);
    }
    list.setVisible(true);
    list.setListIndex(0);
    return true;
}

std::optional<ListedBranch> TakeSelectedBranch(ui::ListBox& list, ui::TextBox& nameBox, ui::Label& codeLabel) {
    const int index = list.listIndex();
    if (index < 0)
        return std::nullopt;
    // Restores the full 51 characters, so the last 10 are the code column even if trailing blanks
    // were lost.
    const std::string item = printing::LeftField(list.list(index), kNameWidth + 1 + kCodeWidth);
    ListedBranch branch{runsheet::TrimBlanks(sys::utf8Last(item, kCodeWidth)),
                        runsheet::TrimBlanks(sys::utf8Substr(item, 0, kNameWidth))};
    codeLabel.setCaption(branch.code);
    nameBox.setText(branch.name);
    list.setVisible(false);
    return branch;
}

std::optional<ListedBranch> BranchNamed(const std::string& name) {
    // gAdminConnection must be set before the call. If several branches share the name, the first
    // row returned is taken.
    db::Recordset rows = common::gAdminConnection->query(
        "SELECT BranchCode, BranchName FROM BranchMaster WHERE BranchName = ?", {runsheet::TrimBlanks(name)});
    if (rows.eof())
        return std::nullopt;
    return ListedBranch{rows.field(0).asText(), rows.field(1).asText()};
}

} // namespace despatchly::local
