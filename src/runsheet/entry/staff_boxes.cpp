/*
 * Fills a staff code box and its name label together, from a typed code or from a picked list
 * item, then moves the focus on to the control given at construction. It works on the screen's own
 * controls by reference, so they must outlive it.
 */
#include "runsheet/entry/staff_boxes.h"

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/computer_lines.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_header.h"
#include "runsheet/entry/entry_lists.h"

namespace despatchly::runsheet {

using common::gCompanyName;
using common::gMainConnection;

StaffBoxes::StaffBoxes(ui::TextBox& code, ui::Label& name, ui::ListBox& list, ui::Control& next,
                       std::function<void()> noStaff)
    : code_(code), name_(name), list_(list), next_(next), noStaff_(std::move(noStaff)) {}

void StaffBoxes::Entered() {
    const std::string typed = TrimBlanks(code_.text());
    if (typed.empty()) {
        ShowList();
        return;
    }
    const std::optional<std::string> name = StaffNameOf(*gMainConnection, typed);
    if (!name) {
        code_.form().app().msgBox("Staff Code does not exists , For verification press F3 to View Codes",
                                  ui::MsgIcon::Information, gCompanyName);
        code_.setText("");
        name_.setCaption("");
        return;
    }
    // The trimmed code goes back into the box, so " 12 " becomes "12", the text that was looked
    // up.
    code_.setText(typed);
    name_.setCaption(*name);
    FocusIfPossible(next_);
}

void StaffBoxes::ShowList() {
    // The optional callback runs only when the pick list reports failure; an empty one is skipped.
    if (!ShowPickList(list_, "There is No Staff Code Exists!", "Staff Master",
                      [this] { return FillStaffList(*gMainConnection, list_); }) &&
        noStaff_)
        noStaff_();
}

void StaffBoxes::Picked() {
    const std::string item = list_.text();
    list_.setVisible(false);
    name_.setCaption(PickedName(item));
    code_.setText(PickedCode(item));
    FocusIfPossible(next_);
}

} // namespace despatchly::runsheet
