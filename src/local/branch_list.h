#pragma once

// The branch pick list of the entry screens: each branch a line of its
// name in 40 characters, a blank and its code in 10, in the fixed-pitch
// list; the main branch on top.

#include "platform/db/recordset.h"
#include "platform/ui/ui.h"

#include <optional>
#include <string>

namespace despatchly::local {

struct ListedBranch {
    std::string code;
    std::string name;
};

// Fills, shows and selects the list from rows of BranchCode, BranchName and
// MainBranch; with no row "No Record Found" is told, the name box gets the
// focus and false is answered.
bool FillBranchList(ui::Application& app, ui::ListBox& list, ui::TextBox& nameBox, db::Recordset rows);

// The branch of the list's selected line, its name into the name box and
// its code into the code label, the list hidden; none without a selection.
std::optional<ListedBranch> TakeSelectedBranch(ui::ListBox& list, ui::TextBox& nameBox, ui::Label& codeLabel);

// The branch whose BranchName is `name` (trimmed); none when no branch has it.
std::optional<ListedBranch> BranchNamed(const std::string& name);

} // namespace despatchly::local
