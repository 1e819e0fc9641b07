#pragma once

// frmNormalNonDelReprint, "Non Delivery - Misroute Reprint.": the misroute
// letter of one consignment of a non-delivery date printed again; nothing
// is written.

#include "platform/ui/ui.h"
#include "reports/frame/report_screen.h"

#include <string>

namespace despatchly::nondelivery {

class frmNormalNonDelReprint : public reports::ReportScreen {
public:
    frmNormalNonDelReprint(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    ui::DatePicker& dtpDate;
    ui::ComboBox& cboNonDeliveryType;
    ui::TextBox& txtCNo;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void Wire();
    void ClearEntry();
    void SetEntryEnabled(bool enabled);
    void CancelEntry();
    void TakeDate();
    void TakeType();
    void TakeConsignment();
    void Print();
    std::string GetDestinationName(const std::string& originCode);
    std::string DayText() const;

    // The last code split, its number with A to F turned to "S"; the
    // destination of the last code that passed the format test.
    std::string originText_;
    std::string numberText_;
    std::string destination_;
};

} // namespace despatchly::nondelivery
