/*
 * Takes the operator through the area and contact steps of a header. Enter in the code box leads
 * to a lookup, or to the list when the box is blank; both ways fill code and name together before
 * the focus moves on. The contact step runs from Start through NameEntered to NumberEntered, which
 * hides the frame and calls the owner's callback. Accepted contact values are kept apart from the
 * boxes, so later typing does not change them until Enter is pressed again.
 */
#include "runsheet/entry/entry_header.h"

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"

namespace despatchly::runsheet {

using common::gCompanyName;
using common::gUserBranchCode;

namespace {

void say(ui::Control& control, const std::string& prompt, const std::string& title = {}) {
    control.form().app().msgBox(prompt, ui::MsgIcon::Information, title);
}

} // namespace

bool ShowPickList(ui::ListBox& list, const char* emptyPrompt, const char* title, const std::function<int()>& fill) {
    list.setVisible(true);
    list.setEnabled(true);
    // The count returned by `fill` decides, not the list's own content, so `fill` must return 0
    // when it adds nothing.
    if (fill() == 0) {
        list.form().app().msgBox(emptyPrompt, ui::MsgIcon::Information, title);
        list.setVisible(false);
        return false;
    }
    FocusIfPossible(list);
    return true;
}

AreaBoxes::AreaBoxes(ui::TextBox& code, ui::Label& name, ui::ListBox& list, ui::Control& next,
                     ui::CommandButton& newButton, AreaOrder order, AreaRules rules)
    : code_(code), name_(name), list_(list), next_(next), newButton_(newButton), order_(order),
      rules_(std::move(rules)) {}

// The rule's function is asked at each call, so a branch changed on the screen counts at once. A
// blank answer stays blank; the user's branch does not replace it.
std::string AreaBoxes::Branch() const { return rules_.branch ? TrimBlanks(rules_.branch()) : gUserBranchCode; }

void AreaBoxes::Entered() {
    const std::string typed = TrimBlanks(code_.text());
    if (typed.empty()) {
        ShowList();
        return;
    }
    const std::optional<EntryArea> area = FindEntryArea(typed, Branch(), rules_.typedAsListed);
    if (!area) {
        say(code_, "Area Code does not exists , For verification press F3 to View Codes", gCompanyName);
        code_.setText("");
        name_.setCaption("");
        return;
    }
    // The master's spelling of the code replaces the typed one.
    code_.setText(area->code);
    name_.setCaption(area->name);
    FocusIfPossible(next_);
}

void AreaBoxes::ShowList() {
    if (!ShowPickList(list_, "There is No Area Code Exists!", "Area Master",
                      [this] {
                          // listsEveryBranch widens the list only; a typed code is still looked up
                          // under Branch().
                          return rules_.listsEveryBranch ? FillEveryBranchAreaList(list_)
                                                         : FillAreaList(list_, Branch(), order_);
                      })) {
        newButton_.setEnabled(true);
        FocusIfPossible(newButton_);
        // Any function set here, even one that does nothing, keeps the screen open.
        if (rules_.noAreas)
            rules_.noAreas();
        else
            code_.form().unload();
    }
}

void AreaBoxes::Picked() {
    const std::string item = list_.text();
    list_.setVisible(false);
    name_.setCaption(PickedName(item));
    code_.setText(PickedCode(item));
    FocusIfPossible(next_);
}

ContactFrame::ContactFrame(ui::Frame& frame, ui::TextBox& name, ui::TextBox& number, std::function<void()> accepted)
    : frame_(frame), name_(name), number_(number), accepted_(std::move(accepted)) {}

void ContactFrame::Start(const std::string& staff) {
    Clear();
    frame_.setEnabled(true);
    frame_.setVisible(true);
    // Set after Clear, which would wipe it. The staff name is just an offer: contactName_ stays
    // empty until NameEntered takes it.
    name_.setText(staff);
    FocusIfPossible(name_);
}

void ContactFrame::Clear() {
    name_.setText("");
    number_.setText("");
    contactName_.clear();
    contactNo_.clear();
}

void ContactFrame::NameEntered() {
    const std::string name = TrimBlanks(name_.text());
    if (name.empty()) {
        say(name_, "Enter Contact Name");
        name_.setText("");
        return;
    }
    contactName_ = name;
    FocusIfPossible(number_);
}

void ContactFrame::NumberEntered() {
    const ContactNumber number = CheckContactNumber(number_.text());
    if (!number.message.empty()) {
        say(number_, number.message);
        if (number.emptyBox)
            number_.setText("");
        return;
    }
    // Stored before the callback runs, so contactNo() already gives the new number there.
    contactNo_ = number.digits;
    frame_.setVisible(false);
    accepted_();
}

} // namespace despatchly::runsheet
