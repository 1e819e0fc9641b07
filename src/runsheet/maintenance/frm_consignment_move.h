#pragma once

// frmConsignmentMove: a consignment's saved line of a day moved to another
// run sheet of that day with unprinted lines; the line takes that run
// sheet's number, area, staff and next serial and group.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/consignment_move.h"

#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmConsignmentMove : public ui::Form {
public:
    explicit frmConsignmentMove(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;
    ui::DatePicker& dtpRSDate;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtRSNo;
    ui::TextBox& txtAName;
    ui::TextBox& txtCName;
    ui::TextBox& txtMNo;
    ui::Label& lblChange;
    ui::CommandButton& cmdFind;
    ui::TextBox& txtRunsheetNo;
    ui::TextBox& txtAreaName;
    ui::TextBox& txtContactName;
    ui::TextBox& txtMobileNo;
    ui::CommandButton& cmdMove;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdExit;

    // Splits the code in the box into the kept origin and number; false
    // when it is no consignment code.
    bool SeparateFunction(const ui::TextBox& box);

private:
    void LayOut();
    void Wire();
    void EnableAll(bool enable);
    void New();
    void ConsignmentEntered();
    void FindTarget();
    void Move();
    db::DateTime Day() const;

    std::string origin_;
    std::int64_t number_ = 0;
    std::optional<TargetHeader> target_;
};

} // namespace despatchly::runsheet
