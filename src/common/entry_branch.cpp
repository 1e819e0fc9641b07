/*
 * Steps a document entry screen from its date to its branch. Each function reports its outcome by
 * which control it leaves focused or by a bool, so the calling screen knows whether to go on.
 */
#include "common/entry_branch.h"

#include "common/shared_state.h"

namespace despatchly::common {

void ListBranchesOfDate(ui::Application& app, const DateBranches& step) {
    // The date is locked before listing, so it cannot change under a list made for it; this
    // function does not unlock it again.
    step.date.setEnabled(false);
    if (step.listBranches()) {
        step.branchName.setEnabled(true);
        step.branchName.setFocus();
        return;
    }
    app.msgBox("Branch Name Does Not Exist", ui::MsgIcon::Information, gCompanyName);
    // The focus moves to Exit only after cancel has run, so it has the last word over any focus
    // cancel sets.
    step.cancel();
    step.exit.setFocus();
}

bool ContinueWithEntered(ui::Application& app, ui::ListBox& branches, const std::string& entered) {
    // The trailing 2 makes the second button, No, the default.
    const ui::MsgResult answer = app.msgBox("Already Entered " + entered + " Documents. Do U want to Continue",
                                            ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 2);
    if (answer == ui::MsgResult::Yes)
        return true;
    branches.setVisible(true);
    branches.setFocus();
    return false;
}

bool ShowBranchName(ui::TextBox& box, const std::string& branchCode) {
    db::Recordset rows = gAdminConnection->query("SELECT BranchName FROM BranchMaster WHERE BranchCode = ?", {branchCode});
    if (rows.eof())
        return false;
    // The box is written only when a row came back; on false it keeps its earlier text.
    box.setText(rows.field(0).asText());
    return true;
}

} // namespace despatchly::common
