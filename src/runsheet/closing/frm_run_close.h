#pragma once

// The main office's reason updation of one consignment line of a run sheet:
// frmRunClose, "Non-Delivery Reason Updation", on lines not delivered, sets
// the reason and the delivery status that follows from it; frmCompRunClose,
// "Non-Delivery Entry Computerized Branch", gives a delivered line a reason.
// Both are one design.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class ReasonUpdationScreen : public ui::Form {
public:
    // What tells the two screens apart.
    struct Variant {
        const char* formName;
        const char* caption;
        const char* heading;
        const char* deliveryStatus;  // of the lines it works on
        const char* notFoundSuffix;  // after the number, at the consignment step
        bool computerized;           // reason only, on the found line alone
    };

    ReasonUpdationScreen(ui::Application& app, const Variant& variant, const std::filesystem::path& programFolder);

    ui::Label& lblTitle;
    ui::DatePicker& dtpDate;
    ui::TextBox& txtConNo;
    ui::ComboBox& cboLoad;
    ui::ComboBox& cboReason;
    ui::Label& lblArea;
    ui::Label& lblStaff;
    ui::Label& lblRNo;
    ui::Label& lblSlNo;
    ui::Label& lblReasonCo;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    // The line the load step found; Save writes only while one is shown,
    // on the date it was found with.
    struct FoundLine {
        db::DateTime date;
        std::string origin;
        std::string number;
        std::int64_t consignmentNo = 0;
        int load = 0;
        std::int64_t runsheetNo = 0;
        std::int64_t serialNo = 0;
    };
    // The consignment the consignment step took.
    struct Consignment {
        std::string origin;
        std::string number;
        std::int64_t consignmentNo = 0;
    };

    void LayOut();
    void Wire();
    bool LoadReasonNames();
    void SetEntryEnabled(bool on);
    void ClearEntry();
    void ConsignmentEntered();
    void LoadEntered();
    void Save();
    std::string NotFound(const std::string& number, bool atConsignment) const;

    const Variant& variant_;
    std::optional<Consignment> consignment_;
    std::optional<FoundLine> found_;
};

class frmRunClose final : public ReasonUpdationScreen {
public:
    explicit frmRunClose(ui::Application& app, std::filesystem::path programFolder = {});
};

class frmCompRunClose final : public ReasonUpdationScreen {
public:
    explicit frmCompRunClose(ui::Application& app, std::filesystem::path programFolder = {});
};

} // namespace despatchly::runsheet
