#pragma once

// frmEditRunsheet, "ConsignmentNo wise Edit": an administrator picks a run
// sheet date, a consignment and one of its loads, and corrects the line's
// origin, number, consignee name and address lines in a grid; every changed
// cell is checked and written at once.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/consignment_lines.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmEditRunsheet : public ui::Form {
public:
    explicit frmEditRunsheet(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblHeading;
    ui::DatePicker& dtpRunsheetDate;
    ui::TextBox& txtConsignmentNo;
    ui::ComboBox& cboLoad;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdExit;
    ui::Frame& fraConNo;
    ui::Label& lblRSDate;
    ui::Label& lblRSNo;
    ui::Label& lblAreaCode;
    ui::Label& lblStaffCode;
    ui::Label& lblRunsheetMode;
    ui::Label& lblLoadDetails;
    ui::DataGrid& dgdRunsheet;
    ui::Label& lblEscCancel;

    // Sets whether the date picker may be used.
    void ControlEnable(bool enable);
    // Enables "E&xit".
    void DefaultControlStatus(bool flag);
    // Shows the line frame and lays the grid out.
    void GridFormat();
    // Fills the header labels from the first line of the chosen load.
    void ShowLineHeader();

private:
    void LayOut();
    void Wire();
    void Edit();
    void ToIdle(ui::Control& focus);
    void DateEntered();
    void ConsignmentEntered();
    void LoadEntered();
    void LoadGrid(const ConsignmentLines& lines);
    void GridKeyPress(int& key);
    void AfterColUpdate(int col);
    ConsignmentLines Selected() const;

    // The origin and number split from the consignment field.
    std::string origin_;
    std::int64_t number_ = 0;
    // The run sheet date the header shows: every check and write uses it.
    std::optional<db::DateTime> headerDay_;
    std::shared_ptr<ConsignmentLineRows> rows_;
    // The value each column's cell had before its change.
    std::array<std::string, kLineColumns> previous_;
};

} // namespace despatchly::runsheet
