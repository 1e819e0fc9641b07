#pragma once

// frmRunsheetCancel: a saved run sheet of the user's branch, chosen by date
// and number (typed or from the day's list), is cancelled whole with one
// deletion-log row, or, in change mode (gNDAction "Change"), moved to
// another date, delivery area and staff member.

#include "platform/ui/ui.h"
#include "runsheet/print/runsheet_no_frame.h"

#include <filesystem>
#include <vector>

namespace despatchly::runsheet {

class frmRunsheetCancel : public RunsheetNoFrame {
public:
    explicit frmRunsheetCancel(ui::Application& app, std::filesystem::path programFolder = {});

    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdChange;
    ui::Frame& fraChange;
    ui::Label& lblFrameTitle;
    ui::DatePicker& dtpRsdate;
    ui::ComboBox& cboAreaName;
    ui::TextBox& txtStaffName;
    ui::CommandButton& cmdOk;
    ui::CommandButton& cmdCancel;

private:
    void LayOut();
    void Wire();
    void FormLoad();
    bool LoadActiveAreas();
    bool ChangeMode() const { return changeMode_; }
    // The date's run sheets of the user's branch.
    std::vector<ListedRunsheet> ListedRunsheets() override;
    bool HoldDate() override;
    // A typed number must be a run sheet of the user's branch, as the list
    // offers.
    void NumberEntered(double typed) override;
    void RunsheetPicked() override;
    void Cancel();
    void OpenChange();
    void CloseChange();
    void Change();

    bool changeMode_ = false;
};

} // namespace despatchly::runsheet
