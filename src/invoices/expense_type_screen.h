#pragma once

// The frame of the delivery expense screens that list stations by delivery
// type: the title, the period, the type and the region, laid out alike, with
// Enter leading from the period to the type and from the type to its regions.

#include "invoices/expense_report_screen.h"

#include <functional>

namespace despatchly::invoices {

class ExpenseTypeScreen : public ExpenseReportScreen {
public:
    ui::Label& lblTitle;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblType;
    ui::ComboBox& cboType;
    ui::Label& lblRegion;
    ui::ComboBox& cboRegion;

    // The delivery types the type list offers.
    static constexpr const char* kIncoming = "Incoming";
    static constexpr const char* kOutgoing = "Outgoing";

protected:
    // The filters are the screen's first controls.
    ExpenseTypeScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                      std::string formName);

    // "Delivery Expenses Report" over the period, "Type" (Incoming,
    // Outgoing) and "Region", both drop-down lists.
    void placeTypeFilters();
    // Enter in To goes on to the type; Enter in the type runs `listRegions`,
    // or tells that no type is chosen, the type list keeping the focus. Esc
    // goes to Exit.
    void wireTypeFilterKeys(ui::CommandButton& exit, std::function<void()> listRegions);
};

} // namespace despatchly::invoices
