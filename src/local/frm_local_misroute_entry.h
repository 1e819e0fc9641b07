#pragma once

// frmLocalMisrouteEntry, "Local Misroute Entry": documents misrouted between
// the station's branches are scanned into their own register with their
// misroute type; an incoming document gathers its lines of the date into the
// receiving branch.

#include "local/local_entry_form.h"

namespace despatchly::local {

class frmLocalMisrouteEntry : public LocalEntryForm {
public:
    frmLocalMisrouteEntry(ui::Application& app, gfx::Printers& printers);

    ui::Frame& fraType;
    ui::OptionButton& optOutgoing;
    ui::OptionButton& optIncoming;
    ui::CommandButton& cmdReturn;

private:
    void LayOut();
    void StartEntry() override;
    db::Recordset BranchRows() override;
    void LookUpWeight(const runsheet::CheckedCode& code) override;
    void RemarksUp() override;
    std::string LineType() const override;
    void TakeUpExtras(int row) override;
};

} // namespace despatchly::local
