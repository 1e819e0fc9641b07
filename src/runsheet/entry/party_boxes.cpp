/*
 * Looks up a typed or picked party code in the party master and fills the name, address and
 * optional mobile boxes from its row. When a code is unknown, Entered can record the wish to
 * create the party in createWanted_, and CreateWhenAsked uses that wish up. The screen therefore
 * calls CreateWhenAsked after the name and address boxes have been filled in, since it reads them
 * as they stand.
 */
#include "runsheet/entry/party_boxes.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_header.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/party_lines.h"

namespace despatchly::runsheet {

using common::gCompanyName;
using common::gMainConnection;
using common::gUserBranchCode;

PartyBoxes::PartyBoxes(ui::TextBox& code, ui::ListBox& list, ui::TextBox& name, ui::TextBox& address1,
                       ui::TextBox& address2, ui::Control& afterCode, PartyRules rules)
    : code_(code), list_(list), name_(name), address1_(address1), address2_(address2), afterCode_(afterCode),
      rules_(std::move(rules)) {}

void PartyBoxes::Entered() {
    const std::string typed = TrimBlanks(code_.text());
    if (typed.empty()) {
        FocusIfPossible(afterCode_);
        return;
    }
    // With ofUserBranch set, a code that exists only under another branch counts as unknown here.
    const std::optional<Party> party = rules_.ofUserBranch ? FindBranchParty(*gMainConnection, typed, gUserBranchCode)
                                                           : FindParty(*gMainConnection, typed);
    if (party) {
        // The box holds the code as the master keeps it.
        code_.setText(party->code);
        name_.setText(party->name);
        address1_.setText(party->address1);
        address2_.setText(party->address2);
        if (rules_.mobile)
            rules_.mobile->setText(party->mobile);
        FocusIfPossible(afterCode_);
        return;
    }
    ui::Application& app = code_.form().app();
    createWanted_ = app.msgBox("Do You want to Create Party", ui::MsgIcon::Question, gCompanyName,
                               ui::MsgButtons::YesNo, 2) == ui::MsgResult::Yes;
    if (!createWanted_) {
        code_.setText("");
        return;
    }
    // CreateParty passes the code through CodeText too, so the box shows it in the form that will
    // be stored.
    code_.setText(common::CodeText(typed));
    FocusIfPossible(afterCode_);
}

void PartyBoxes::ShowList() {
    const bool shown = ShowPickList(list_, "There is No Party Code Exists!", "Party Master", [this] {
        return rules_.ofUserBranch ? FillPartyList(*gMainConnection, list_, gUserBranchCode)
                                   : FillPartyList(*gMainConnection, list_);
    });
    if (!shown && rules_.noParties)
        rules_.noParties();
}

void PartyBoxes::Picked() {
    const std::string item = list_.text();
    list_.setVisible(false);
    code_.setText(PickedCode(item));
    name_.setText(PickedName(item));
    // The list item holds only name and code, so the rest needs this look-up. A party gone since
    // the list was filled leaves the address and mobile boxes empty.
    const std::optional<Party> party = FindParty(*gMainConnection, PickedCode(item));
    address1_.setText(party ? party->address1 : "");
    address2_.setText(party ? party->address2 : "");
    if (rules_.mobile)
        rules_.mobile->setText(party ? party->mobile : "");
    FocusIfPossible(name_);
}

void PartyBoxes::CreateWhenAsked(const std::string& user) {
    if (!createWanted_)
        return;
    // Cleared before any database work, so that neither an existing party nor a failed insert
    // carries the wish over to the next line.
    createWanted_ = false;
    const std::string code = TrimBlanks(code_.text());
    // This look-up ignores the branch, so the code being held by any branch stops the creation.
    if (FindParty(*gMainConnection, code))
        return;
    CreateParty(*gMainConnection,
                {code, TrimBlanks(name_.text()), TrimBlanks(address1_.text()), TrimBlanks(address2_.text()), {}}, user);
    code_.form().app().msgBox("New Party Created", ui::MsgIcon::Information, gCompanyName);
}

void PartyBoxes::WireCodeKeys(ui::Control& up) {
    // `up` is captured by reference and must live as long as this handler.
    code_.onKeyDown = [this, &up](int& key, int) {
        if (key == ui::key::F3)
            ShowList();
        else if (key == ui::key::Up)
            FocusIfPossible(up);
    };
}

} // namespace despatchly::runsheet
