/*
 * Ties four screen names to factories that build the screens when the registry calls them. A
 * factory takes from the context just what its constructor needs: the application, and for some
 * screens the printers or the program folder.
 */
#include "cod/cod_screens.h"

#include "cod/frm_cod_daily_statement.h"
#include "cod/frm_cod_cum_rpt.h"
#include "cod/frm_cod_report.h"
#include "cod/frm_cod_rs.h"
#include "shell/screen_registry.h"

namespace despatchly::cod {

// The names are the keys a caller must use, spelled exactly as here.
void RegisterCodScreens() {
    shell::ScreenRegistry::Register("frmCOD_RS", [](shell::ScreenContext& context) {
        return std::make_unique<frmCOD_RS>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmCODDailyStatement", [](shell::ScreenContext& context) {
        return std::make_unique<frmCODDailyStatement>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmCOD_Report", [](shell::ScreenContext& context) {
        return std::make_unique<frmCOD_Report>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmCOD_CumRpt", [](shell::ScreenContext& context) {
        return std::make_unique<frmCOD_CumRpt>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::cod
