#include "cod/cod_screens.h"

#include "cod/frm_cod_rs.h"
#include "shell/screen_registry.h"

namespace despatchly::cod {

void RegisterCodScreens() {
    shell::ScreenRegistry::Register("frmCOD_RS", [](shell::ScreenContext& context) {
        return std::make_unique<frmCOD_RS>(context.app, context.programFolder);
    });
}

} // namespace despatchly::cod
