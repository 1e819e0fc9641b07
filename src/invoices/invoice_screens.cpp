/*
 * Ties three form names to factories that build the matching delivery-expense form. Each factory
 * takes the application, the printers and the program folder from the context it is called with
 * and hands back the new form as a ui::Form.
 */
#include "invoices/invoice_screens.h"

#include "invoices/frm_delivery_expenses_cum_rpt.h"
#include "invoices/frm_delivery_expenses_rpt.h"
#include "invoices/frm_delvy_exp_invoice.h"
#include "shell/screen_registry.h"

#include <memory>

namespace despatchly::invoices {

void RegisterInvoiceScreens() {
    // The lambda captures nothing, so it depends on no object alive at registration, and the
    // unique_ptr passes ownership of the form to the caller. The name is a plain string that does
    // not follow a renaming of the class.
    shell::ScreenRegistry::Register("frmDeliveryExpensesRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmDeliveryExpensesRpt>(context.app, context.printers,
                                                                                        context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmDeliveryExpensesCumRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmDeliveryExpensesCumRpt>(
                                            context.app, context.printers, context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmDelvyExpInvoice",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmDelvyExpInvoice>(context.app, context.printers,
                                                                                    context.programFolder);
                                    });
}

} // namespace despatchly::invoices
