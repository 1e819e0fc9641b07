#pragma once

// Working on another month and branch without starting again: the main
// connection moves to the chosen month's database, or the month is refused
// and the previous one stays in force.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"

namespace despatchly::shell {

class mdiRunSheet;

// A branch list entry: the name in characters 1 to 40, the code in 41 to
// 50, the phone in 51 to 80, each padded with blanks or cut.
std::string BranchEntry(std::string_view name, std::string_view code, std::string_view phone);
struct BranchFields {
    std::string name, code, phone;  // without their filling blanks
};
BranchFields SplitBranchEntry(std::string_view entry);

class frmChangeMonth : public ui::Form {
public:
    frmChangeMonth(ui::Application& app, mdiRunSheet& mainWindow, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranchName;
    ui::Label& lblDB;
    ui::DatePicker& dtpDate;
    ui::CommandButton& cmdChange;
    ui::CommandButton& cmdExit;

private:
    void loadWindow();
    void LoadBranchNames();
    void change();
    void refuse(const std::string& shownMonth);
    void setMenusForMonth(bool currentMonth);

    mdiRunSheet& mainWindow_;
    std::filesystem::path programFolder_;
};

} // namespace despatchly::shell
