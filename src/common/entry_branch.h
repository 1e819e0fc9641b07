#pragma once

// The branch of a document entry screen's header: once the date is taken
// the branches are listed, a branch already worked on is offered to go on
// with, and a grid row's branch code is shown by its name.

#include "platform/ui/ui.h"

#include <functional>
#include <string>

namespace despatchly::common {

struct DateBranches {
    ui::DatePicker& date;
    ui::TextBox& branchName;
    // Focused when there is no branch to list.
    ui::Control& exit;
    // Fills and shows the branch list; false when there is none.
    std::function<bool()> listBranches;
    // Ends the entry.
    std::function<void()> cancel;
};

// The date is held and the branches listed, the name box ready beside them;
// with none "Branch Name Does Not Exist" is told and the entry ends.
void ListBranchesOfDate(ui::Application& app, const DateBranches& step);

// "Already Entered <entered> Documents. Do U want to Continue": true on Yes;
// on No the branch list is offered again and false answered.
bool ContinueWithEntered(ui::Application& app, ui::ListBox& branches, const std::string& entered);

// The BranchName of `branchCode` into `box`; false when no branch has it.
bool ShowBranchName(ui::TextBox& box, const std::string& branchCode);

} // namespace despatchly::common
