/*
 * Provides the period, type and region filters shared by expense screens that offer both kinds of
 * statement. placeTypeFilters lays the controls out and fills the type list, and
 * wireTypeFilterKeys leads Enter from the dates to the type and on to the caller's region step.
 */
#include "invoices/expense_type_screen.h"

#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::invoices {

ExpenseTypeScreen::ExpenseTypeScreen(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder, std::string formName)
    : ExpenseReportScreen(app, printers, std::move(programFolder), std::move(formName)),
      lblTitle(add<ui::Label>("lblTitle")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblType(add<ui::Label>("lblType")),
      cboType(add<ui::ComboBox>("cboType")),
      lblRegion(add<ui::Label>("lblRegion")),
      cboRegion(add<ui::ComboBox>("cboRegion")) {}

void ExpenseTypeScreen::placeTypeFilters() {
    placeTitle(lblTitle, "Delivery Expenses Report", 6120, 4200);
    placePeriod(lblFromDate, dtpFromDate, lblToDate, dtpToDate);
    placeCaptioned(lblType, "Type", cboType, 3720, 1320);
    placeCaptioned(lblRegion, "Region", cboRegion, 5100, 2220);
    cboType.setStyle(ui::ComboStyle::DropDownList);
    cboType.addItem(kIncoming);
    cboType.addItem(kOutgoing);
    // No regions are added here, so the list stays empty until a later step fills it.
    cboRegion.setStyle(ui::ComboStyle::DropDownList);
}

// The key handlers keep a reference to `exit` and the screen's own pointer, so both must live as
// long as the controls can receive keys.
void ExpenseTypeScreen::wireTypeFilterKeys(ui::CommandButton& exit, std::function<void()> listRegions) {
    wirePeriodKeys(dtpFromDate, dtpToDate, exit, [this] { cboType.setFocus(); });
    reports::OnKeyDown(cboType, {{ui::key::Return,
                                  [this, listRegions = std::move(listRegions)] {
                                      // Without a type the region step is not run, and the focus
                                      // stays on the type for another try.
                                      if (common::Trim(cboType.text()).empty()) {
                                          app().msgBox("Select Delivery Type", ui::MsgIcon::Information);
                                          cboType.setFocus();
                                          return;
                                      }
                                      guarded(listRegions);
                                  }},
                                 {ui::key::Escape, [&exit] { exit.setFocus(); }}});
}

} // namespace despatchly::invoices
