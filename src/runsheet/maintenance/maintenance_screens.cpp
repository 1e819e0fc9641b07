#include "runsheet/maintenance/maintenance_screens.h"

#include "runsheet/maintenance/frm_consignment_move.h"
#include "runsheet/maintenance/frm_edit_runsheet.h"
#include "runsheet/maintenance/frm_runsheet_add.h"
#include "runsheet/maintenance/frm_runsheet_cancel.h"
#include "runsheet/maintenance/frm_runsheet_delete.h"
#include "runsheet/maintenance/frm_runsheet_edit.h"
#include "shell/screen_registry.h"

namespace despatchly::runsheet {

void RegisterMaintenanceScreens() {
    shell::ScreenRegistry::Register("frmRunsheetDelete", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetDelete>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmEditRunsheet", [](shell::ScreenContext& context) {
        return std::make_unique<frmEditRunsheet>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunsheetEdit", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetEdit>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunsheetAdd", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetAdd>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmConsignmentMove", [](shell::ScreenContext& context) {
        return std::make_unique<frmConsignmentMove>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunsheetCancel", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetCancel>(context.app, context.programFolder);
    });
}

} // namespace despatchly::runsheet
