#pragma once

// The party boxes of the run sheet screens that take a consignee per line:
// a party code looked up (its name and address lines filling the consignee
// boxes), a new code kept for creating the party when the operator asks for
// it, or a party picked from the list.

#include "platform/ui/ui.h"

#include <functional>
#include <string>

namespace despatchly::runsheet {

struct PartyRules {
    // Only the parties of the user's branch are looked up and listed.
    bool ofUserBranch = false;
    // A box that takes the party's mobile number, where the screen has one.
    ui::TextBox* mobile = nullptr;
    // Runs after "There is No Party Code Exists!".
    std::function<void()> noParties;
};

class PartyBoxes {
public:
    // `afterCode` takes the focus once the code box is done with.
    PartyBoxes(ui::TextBox& code, ui::ListBox& list, ui::TextBox& name, ui::TextBox& address1, ui::TextBox& address2,
               ui::Control& afterCode, PartyRules rules);

    // Enter in the code box: a blank code moves on; a known one fills the
    // boxes; an unknown one asks "Do You want to Create Party".
    void Entered();
    // F3 in the code box.
    void ShowList();
    // Enter in the list: the party's code, name and address lines taken.
    void Picked();
    // F3 in the code box opens the list; Up goes to `up`.
    void WireCodeKeys(ui::Control& up);

    // Whether the operator asked for the typed code's party to be created.
    bool CreateWanted() const { return createWanted_; }
    void ForgetCreate() { createWanted_ = false; }
    // The party the operator asked for created from the code, name and
    // address boxes as they stand ("New Party Created"), unless another PC
    // has created it meanwhile; the wish is forgotten either way.
    void CreateWhenAsked(const std::string& user);

private:
    ui::TextBox& code_;
    ui::ListBox& list_;
    ui::TextBox& name_;
    ui::TextBox& address1_;
    ui::TextBox& address2_;
    ui::Control& afterCode_;
    PartyRules rules_;
    bool createWanted_ = false;
};

} // namespace despatchly::runsheet
