#include "reports/delivery/delivery_report_screens.h"

#include <memory>

#include "reports/delivery/frm_delivery_runsheet.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

void RegisterDeliveryReportScreens() {
    shell::ScreenRegistry::Register("frmDeliveryRunsheet",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmDeliveryRunsheet>(context.app, context.printers,
                                                                                     context.programFolder);
                                    });
}

} // namespace despatchly::reports
