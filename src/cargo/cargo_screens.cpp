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
#include "shell/screen_guard.h"
#include "shell/screen_registry.h"

namespace despatchly::cargo {

void RegisterCargoScreens() {
    shell::ScreenRegistry::Register("frmCargoMas", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return shell::GuardedScreen<frmCargoMas>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmCargoCalculate", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return shell::GuardedScreen<frmCargoCalculate>(context.app);
    });
    shell::ScreenRegistry::Register("frmOthersDestn", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return shell::GuardedScreen<frmOthersDestn>(context.app);
    });
    shell::ScreenRegistry::Register("frmCargoDestination",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return shell::GuardedScreen<frmCargoDestination>(context.app);
                                    });
    shell::ScreenRegistry::Register("frmCargoMapping", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return shell::GuardedScreen<frmCargoMapping>(context.app);
    });
    shell::ScreenRegistry::Register("frmGargoInvoice", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return shell::GuardedScreen<frmGargoInvoice>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmCargoUpdate", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return shell::GuardedScreen<frmCargoUpdate>(context.app);
    });
    shell::ScreenRegistry::Register("frmCargoRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return shell::GuardedScreen<frmCargoRpt>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register(
        "frmCargoInvoiceCumulativeReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
            return shell::GuardedScreen<frmCargoInvoiceCumulativeReport>(context.app, context.printers,
                                                                     context.programFolder);
        });
    shell::ScreenRegistry::Register("frmPeriodicReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return shell::GuardedScreen<frmPeriodicReport>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::cargo
