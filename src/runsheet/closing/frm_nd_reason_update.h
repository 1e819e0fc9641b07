#pragma once

// frmND_Reason_Update, "Consignment Reason Update": logs a new reason code
// for one consignment line of a run sheet beside the code it carries now.
// The run sheet line itself is not changed.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmND_Reason_Update : public ui::Form {
public:
    explicit frmND_Reason_Update(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& Label1;
    ui::DatePicker& dtpDate;
    ui::TextBox& txtRunsheetNo;
    ui::CommandButton& cmdFindRS;
    ui::TextBox& txtArea;
    ui::TextBox& txtStaff;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtReason;
    ui::TextBox& txtNewReason;
    ui::CommandButton& cmdFindReason;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdExit;

private:
    struct PickedRunsheet {
        std::int64_t runsheetNo = 0;
        db::DateTime date;
    };

    void LayOut();
    void Wire();
    void FindRunsheet();
    void ConsignmentEntered();
    void FindReason();
    void Update();

    std::optional<PickedRunsheet> runsheet_;
    // The code typed when its line was found on the picked run sheet.
    std::optional<std::string> foundCode_;
};

} // namespace despatchly::runsheet
