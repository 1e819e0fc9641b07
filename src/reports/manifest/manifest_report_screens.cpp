/*
 * Ties each incoming manifest screen's form name to a factory that builds the screen on request.
 * Registering constructs no form; a factory does so when it is called with a ScreenContext, from
 * which it takes the application, the printers and the program folder. The new form is handed to
 * the caller, who owns it.
 */
#include "reports/manifest/manifest_report_screens.h"

#include <memory>

#include "reports/manifest/frm_ihotc_rpt.h"
#include "reports/manifest/frm_imf_entry_rpt.h"
#include "reports/manifest/frm_imf_report.h"
#include "reports/manifest/frm_in_mf_origin_wise_rpt.h"
#include "reports/manifest/frm_inc_mf_letter_rpt.h"
#include "reports/manifest/frm_manifest_docs_report.h"
#include "reports/manifest/frm_inc_manifest_destination_wise.h"
#include "reports/manifest/frm_manifest_hotc_print.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

// The names are plain strings that the compiler can't check against the classes, so a name changed
// here must also change wherever a screen is asked for by it. A new screen needs its header
// included above and its own entry here.
void RegisterManifestReportScreens() {
    shell::ScreenRegistry::Register("frmIMFReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmIMFReport>(context.app, context.printers, context.programFolder);
    });
    // The lambda captures nothing and takes what it needs from the context of the call. This
    // form's constructor takes the application and printers by reference, so both must outlive the
    // form, while the program folder is passed by value.
    shell::ScreenRegistry::Register("frmManifestHOTCPrint",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmManifestHOTCPrint>(context.app, context.printers,
                                                                                      context.programFolder);
                                    });
    // The stated return type turns the pointer to the concrete class into one to ui::Form, so
    // factories of different classes share one signature.
    shell::ScreenRegistry::Register(
        "frmIncManifestDestinationWise", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
            return std::make_unique<frmIncManifestDestinationWise>(context.app, context.printers, context.programFolder);
        });
    shell::ScreenRegistry::Register("frmInMFOriginWiseRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmInMFOriginWiseRpt>(context.app, context.printers,
                                                                                      context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmManifestDocsReport",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmManifestDocsReport>(context.app, context.printers,
                                                                                       context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmIncMFLetterRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmIncMFLetterRpt>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmIMFEntryRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmIMFEntryRpt>(context.app, context.printers, context.programFolder);
    });
    // Each call makes a fresh form, so no state of an earlier one is carried over by the factory.
    shell::ScreenRegistry::Register("frmIHOTCRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmIHOTCRpt>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::reports
