/*
 * Wires the keys of a branch name box to its list, code label and next control. Key presses are
 * filtered as they are typed, while key-down handles Esc, F3 and Enter, either opening the list or
 * passing the typed name to TakeBranchByName.
 */
#include "local/branch_name_box.h"

#include "common/shared_state.h"
#include "local/branch_list.h"
#include "runsheet/entry/box_values.h"

#include <optional>

namespace despatchly::local {

namespace {

// 'a' is 97 and becomes 65, 'A'; other keys come back unchanged.
int UpperKey(int key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }

} // namespace

void WireBranchNameBox(ui::Form& form, const BranchNameBox& box, BranchNameBoxActions actions) {
    box.name.onKeyPress = [](int& key) {
        key = UpperKey(key);
        const bool passes = (key >= 65 && key <= 122) || key == ' ' || key == ui::ascii::Back ||
                            key == ui::ascii::Return || key == ui::ascii::Escape;
        // Zero drops the key: '5' is 53, below 65, and never reaches the box.
        if (!passes)
            key = 0;
    };
    // Copying box copies its references, not the controls, so the form and the controls must
    // outlive this handler.
    box.name.onKeyDown = [&form, box, actions = std::move(actions)](int& key, int) {
        if (key == ui::key::Escape) {
            key = 0;
            box.name.setText("");
            actions.leave();
        } else if (key == ui::key::F3 || (key == ui::key::Return && runsheet::TrimBlanks(box.name.text()).empty())) {
            // F3 comes here whatever the box holds, but Enter only when it is blank, so the Enter
            // branch below always has a name to look up.
            key = 0;
            // The list must be visible and enabled before it can take the focus.
            box.list.setVisible(true);
            box.list.setEnabled(true);
            if (actions.listBranches())
                box.list.setFocus();
            else
                form.unload();
        } else if (key == ui::key::Return) {
            key = 0;
            TakeBranchByName(form.app(), box);
        }
    };
}

void TakeBranchByName(ui::Application& app, const BranchNameBox& box) {
    const std::optional<ListedBranch> branch = BranchNamed(box.name.text());
    if (!branch) {
        app.msgBox("Branch Name does not exist .....", ui::MsgIcon::Information, common::gCompanyName);
        box.name.setText("");
        box.code.setCaption("");
        box.name.setFocus();
        return;
    }
    // The stored spelling replaces what was typed.
    box.name.setText(branch->name);
    box.code.setCaption(branch->code);
    box.next.setFocus();
}

} // namespace despatchly::local
