#pragma once

// The dated consignment query: for one consignment number on one run sheet
// date and one origin, its run sheet line, its delivery outcome with the
// non-delivery action of that date, and its incoming manifest line of that
// date; the delivery status flashes while the window is open. It only reads.

#include <random>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class frmConsignWiseQuery : public reports::ReportScreen {
public:
    frmConsignWiseQuery(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Every result field blank, the number box and the origin list empty.
    void ControlClear();
    // The sixteen result fields blank.
    void ResultControlClear();

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblConNo;
    ui::TextBox& txtConsignMentNo;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Timer& tmrStatus;
    ui::Frame& fraRunsheet;
    ui::Frame& fraManifest;
    ui::Frame& fraDelivery;
    ui::Label& lblRunsheetNoVal;
    ui::Label& lblSlnoVal;
    ui::Label& lblAreaVal;
    ui::Label& lblStaffVal;
    ui::Label& lblModeVal;
    ui::Label& lblBranchVal;
    ui::Label& lblMfNoVal;
    ui::Label& lblMfSlnoVal;
    ui::Label& lblRemarksVal;
    ui::Label& lblDeliveryStatus;
    ui::Label& lblReasonVal;
    ui::Label& lblConsignorName;
    ui::Label& lblConsignorAddress1;
    ui::Label& lblConsignorAddress2;
    ui::Label& lblStatus;
    ui::Label& lblRemNoFDesti;

private:
    void build();
    void dateEntered();
    void numberEntered();
    void originEntered();
    // Back to the date after Esc in the number box or the origin list.
    void backToDate();
    void showRunsheetLine(const db::DateTime& date, long long number, const std::string& origin);
    void showManifestLine(const db::DateTime& date, long long number, const std::string& origin);
    void flash();

    std::vector<ui::Label*> results_;
    std::mt19937 random_;
};

} // namespace despatchly::queries
