#pragma once

// The header parts the run sheet entry screens share: the area boxes (a
// typed code checked against the branch's areas, or one picked from the
// list) and the contact frame that leads into the save.

#include "platform/ui/ui.h"
#include "runsheet/entry/entry_lists.h"

#include <functional>
#include <string>

namespace despatchly::runsheet {

// Shows a pick list filled by `fill` (which gives how many items it added)
// and gives it the focus; with nothing to offer, `emptyPrompt` (titled
// `title`) and the list hidden again: false.
bool ShowPickList(ui::ListBox& list, const char* emptyPrompt, const char* title, const std::function<int()>& fill);

// Where a screen's areas differ from the user's branch's.
struct AreaRules {
    // The branch whose areas are offered and accepted; the user's branch
    // when none is given.
    std::function<std::string()> branch;
    // A typed area must be of type 1 or 3 too, as the list offers them.
    bool typedAsListed = false;
    // The list offers the areas of every branch.
    bool listsEveryBranch = false;
    // A branch without areas to offer: this runs instead of the screen
    // closing.
    std::function<void()> noAreas;
};

class AreaBoxes {
public:
    // `next` takes the focus once an area is accepted; `newButton` is where
    // the screen waits when it has to close for want of areas.
    AreaBoxes(ui::TextBox& code, ui::Label& name, ui::ListBox& list, ui::Control& next, ui::CommandButton& newButton,
              AreaOrder order, AreaRules rules = {});

    // Enter in the code box: the list for a blank code, otherwise the code
    // checked ("Area Code does not exists , ...", both emptied).
    void Entered();
    // F3 in the code box: the branch's areas of types 1 and 3; a branch
    // without any closes the screen after "There is No Area Code Exists!".
    void ShowList();
    // Enter in the list: its name and code taken, not checked again.
    void Picked();

private:
    ui::TextBox& code_;
    ui::Label& name_;
    ui::ListBox& list_;
    ui::Control& next_;
    ui::CommandButton& newButton_;
    AreaOrder order_;
    AreaRules rules_;

    std::string Branch() const;
};

class ContactFrame {
public:
    // `accepted` runs, with the frame hidden, once a contact number passes.
    ContactFrame(ui::Frame& frame, ui::TextBox& name, ui::TextBox& number, std::function<void()> accepted);

    // Shows the frame with both boxes and values emptied and the staff
    // member offered as the contact.
    void Start(const std::string& staff);
    // Enter in the name box, and in the number box.
    void NameEntered();
    void NumberEntered();
    void Clear();

    const std::string& contactName() const { return contactName_; }
    // The number as plain digits.
    const std::string& contactNo() const { return contactNo_; }

private:
    ui::Frame& frame_;
    ui::TextBox& name_;
    ui::TextBox& number_;
    std::function<void()> accepted_;
    std::string contactName_;
    std::string contactNo_;
};

} // namespace despatchly::runsheet
