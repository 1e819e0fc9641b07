#pragma once

// The branch name box of the document entry screens and its pick list:
// letters and blanks only, in upper case; F3, or Enter on a blank box,
// lists the branches; Enter on a name takes the branch of that name, its
// code into the code label.

#include "platform/ui/ui.h"

#include <functional>

namespace despatchly::local {

struct BranchNameBox {
    ui::TextBox& name;
    ui::ListBox& list;
    ui::Label& code;
    // Focused once a branch is taken by its name.
    ui::Control& next;
};

struct BranchNameBoxActions {
    // Esc, after the box is emptied: the screen's entry ends.
    std::function<void()> leave;
    // Fills the list; false when nothing could be listed, and the screen closes.
    std::function<bool()> listBranches;
};

void WireBranchNameBox(ui::Form& form, const BranchNameBox& box, BranchNameBoxActions actions);

// The branch whose name is typed: its name and code shown and `next`
// focused; an unknown name is told and the box emptied for another.
void TakeBranchByName(ui::Application& app, const BranchNameBox& box);

} // namespace despatchly::local
