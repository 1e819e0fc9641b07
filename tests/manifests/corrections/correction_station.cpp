#include "correction_station.h"

#include "manifests/corrections/correction_screens.h"
#include "platform/gfx/printers.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"

namespace despatchly::testing {

CorrectionStation::CorrectionStation() { manifests::RegisterManifestCorrectionScreens(); }

bool CorrectionStation::fromMenu(const std::string& item, const std::string& form,
                                 const std::function<void(ui::Form&)>& script) {
    gfx::Printers::Options options;
    options.systemPrinters = false;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    gfx::Printers printers(options);
    shell::Screens screens(app, printers, {});
    bool shown = false;
    driver.onModal(form, [&](ui::Form& window) {
        shown = true;
        script(window);
        if (window.isLoaded())
            driver.click("cmdExit");
    });
    shell::RunMenuCommand(screens, item);
    return shown;
}

} // namespace despatchly::testing
