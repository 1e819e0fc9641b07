/*
 * Connects cargo screen names to factories in the shell's registry. Registering creates no form:
 * each factory builds a new one from the context it receives when it is called. The factories
 * differ only in the form they make and in what they pass on from the context: the application,
 * and for some the printers and the program folder too.
 */
#include "cargo/cargo_screens.h"

#include <memory>

#include "cargo/frm_cargo_calculate.h"
#include "cargo/frm_cargo_destination.h"
#include "cargo/frm_cargo_invoice_cumulative_report.h"
#include "cargo/frm_cargo_mapping.h"
#include "cargo/frm_cargo_mas.h"
#include "cargo/frm_cargo_rpt.h"
#include "cargo/frm_cargo_update.h"
#include "cargo/frm_gargo_invoice.h"
#include "cargo/frm_others_destn.h"
#include "cargo/frm_periodic_report.h"
#include "shell/screen_registry.h"

namespace despatchly::cargo {

// The lambdas capture nothing, so nothing local to this call has to outlive it.
void RegisterCargoScreens() {
    // The written return type turns the pointer to the concrete form into one to ui::Form, which
    // gives the factories one common signature.
    shell::ScreenRegistry::Register("frmCargoMas", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmCargoMas>(context.app, context.printers);
    });
    // The form takes the application by reference and uses it later for its messages, so the
    // application behind the context has to outlive the form.
    shell::ScreenRegistry::Register("frmCargoCalculate", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmCargoCalculate>(context.app);
    });
    shell::ScreenRegistry::Register("frmOthersDestn", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmOthersDestn>(context.app);
    });
    shell::ScreenRegistry::Register("frmCargoDestination",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmCargoDestination>(context.app);
                                    });
    shell::ScreenRegistry::Register("frmCargoMapping", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmCargoMapping>(context.app);
    });
    // The string and the class share this spelling. The compiler does not check the string, so
    // code that asks for the screen by name depends on it staying unchanged.
    shell::ScreenRegistry::Register("frmGargoInvoice", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmGargoInvoice>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmCargoUpdate", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmCargoUpdate>(context.app);
    });
    shell::ScreenRegistry::Register("frmCargoRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmCargoRpt>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register(
        "frmCargoInvoiceCumulativeReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
            return std::make_unique<frmCargoInvoiceCumulativeReport>(context.app, context.printers,
                                                                     context.programFolder);
        });
    shell::ScreenRegistry::Register("frmPeriodicReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmPeriodicReport>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::cargo
