#pragma once

// frmRunsheetCancel: a saved run sheet of the user's branch, chosen by date
// and number (typed or from the day's list), is cancelled whole with one
// deletion-log row, or, in change mode (gNDAction "Change"), moved to
// another date, delivery area and staff member.

#include "platform/ui/ui.h"

#include <filesystem>

namespace despatchly::runsheet {

class frmRunsheetCancel : public ui::Form {
public:
    explicit frmRunsheetCancel(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;
    ui::DatePicker& dtpRunsheetDate;
    ui::TextBox& txtRunsheetNo;
    ui::CommandButton& cmdEnter;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdChange;
    ui::CommandButton& cmdExit;
    ui::Frame& fraRunsheetNo;
    ui::ListBox& lstRunsheetClose;
    ui::Frame& fraChange;
    ui::Label& lblFrameTitle;
    ui::DatePicker& dtpRsdate;
    ui::ComboBox& cboAreaName;
    ui::TextBox& txtStaffName;
    ui::CommandButton& cmdOk;
    ui::CommandButton& cmdCancel;

    // The Enabled state of the date and the number.
    void ControlEnable(bool flag);
    // "&Enter" as given, "&Delete" the opposite, "E&xit" enabled.
    void DefaultControlStatus(bool flag);
    // Fills the list with the chosen date's run sheets of the user's branch.
    void LoadRunsheetNo(ui::ListBox& list);

private:
    void LayOut();
    void Wire();
    void FormLoad();
    bool LoadActiveAreas();
    bool ChangeMode() const { return changeMode_; }
    void Compact();
    void ListSize();
    void NumberKey(int& key);
    void NumberEntered();
    void ListKey(int& key);
    void Cancel();
    void OpenChange();
    void CloseChange();
    void Change();

    bool changeMode_ = false;
    std::filesystem::path programFolder_;
};

} // namespace despatchly::runsheet
