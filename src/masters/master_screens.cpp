#include "masters/master_screens.h"

#include "masters/frm_area_master.h"
#include "masters/frm_dly_area_master.h"
#include "masters/frm_drs_update_mapping.h"
#include "masters/frm_emp_master.h"
#include "masters/frm_otc_master.h"
#include "masters/frm_party_master.h"
#include "masters/frm_post_card_reason_master.h"
#include "masters/frm_reason_master.h"
#include "masters/frm_staff_master.h"
#include "masters/frm_status_master.h"
#include "shell/screen_registry.h"

#include <memory>

namespace despatchly::masters {

namespace {

template <class Screen>
void registerMaster(const char* formName) {
    shell::ScreenRegistry::Register(formName, [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<Screen>(context.app, context.printers, context.programFolder);
    });
}

} // namespace

void RegisterMasterScreens() {
    registerMaster<frmAreaMaster>("frmAreaMaster");
    registerMaster<frmStaffMaster>("frmStaffMaster");
    registerMaster<frmReasonMaster>("frmReasonMaster");
    registerMaster<frmPartyMaster>("frmPartyMaster");
    registerMaster<frmPostCardReasonMaster>("frmPostCardReasonMaster");
    registerMaster<frmStatusMaster>("frmStatusMaster");
    registerMaster<frmOTCMaster>("frmOTCMaster");
    registerMaster<frmDlyAreaMaster>("frmDlyAreaMaster");
    shell::ScreenRegistry::Register("frmDRSUpdateMapping", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmDRSUpdateMapping>(context.app);
    });
    shell::ScreenRegistry::Register("frmEmpMaster", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmEmpMaster>(context.app);
    });
}

} // namespace despatchly::masters
