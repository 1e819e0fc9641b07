#pragma once

// frmMobileNoUpdate, "Non Delivery Consignment Mobile No Update": records
// the consignee's mobile number for a consignment not delivered, in the
// mobile number log and on the consignment's undelivered run sheet line.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmMobileNoUpdate : public ui::Form {
public:
    explicit frmMobileNoUpdate(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& Label1;
    ui::TextBox& txtConsignmentNo;
    ui::DatePicker& dtpDate;
    ui::TextBox& txtRunsheetNo;
    ui::TextBox& txtArea;
    ui::TextBox& txtStaff;
    ui::TextBox& txtReason;
    ui::TextBox& txtMobileNo;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdExit;

private:
    // The undelivered line the look-up found, with the code as typed then.
    struct FoundLine {
        std::int64_t lineId = 0;
        std::int64_t runsheetNo = 0;
        db::DateTime date;
        std::string typed;
    };

    void LayOut();
    void Wire();
    void ConsignmentEntered();
    void MobileEntered();
    void Update();
    void ClearFound();

    std::optional<FoundLine> found_;
};

} // namespace despatchly::runsheet
