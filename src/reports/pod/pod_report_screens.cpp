/*
 * Ties form names to factories, so that a screen can be built from its name without the caller
 * knowing its class. RegisterPodReportScreens hands the registry one name and one lambda per
 * screen. No screen is built at that point: a lambda makes its screen when it is called with a
 * ScreenContext, from which it takes the application, the printers and the program folder. The new
 * screen goes back as a ui::Form that the receiver owns.
 */
#include "reports/pod/pod_report_screens.h"

#include <memory>

#include "reports/pod/frm_area_wise_nd_rpt.h"
#include "reports/pod/frm_branch_wise_local_nd_rpt.h"
#include "reports/pod/frm_branch_wise_nd_rpt.h"
#include "reports/pod/frm_deleted_rpt.h"
#include "reports/pod/frm_drs_time_details.h"
#include "reports/pod/frm_mobile_no_rpt.h"
#include "reports/pod/frm_nd_documents_origin.h"
#include "reports/pod/frm_nd_documents_rpt.h"
#include "reports/pod/frm_non_del_docs_rpt.h"
#include "reports/pod/frm_return_pod_cumulative_rpt.h"
#include "reports/pod/frm_retun_pod_report.h"
#include "reports/pod/frm_return_pod_rpt.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

// A further screen needs its header included above and an entry of the same shape here. The
// compiler checks that the class derives from ui::Form and can be built from the three arguments,
// but not that the name string is spelled as intended.
void RegisterPodReportScreens() {
    // The name is plain text and here equals the class name letter for letter, as in the entries
    // below; a class renamed on its own would leave the old name registered.
    shell::ScreenRegistry::Register("frmReturnPODRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        // The lambda names its return type because make_unique
                                        // gives a pointer to the concrete class, which is
                                        // converted to one to ui::Form. Each call builds a new
                                        // screen, and nothing here keeps a reference to an earlier
                                        // one.
                                        return std::make_unique<frmReturnPODRpt>(context.app, context.printers,
                                                                                 context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmBranchWiseNDRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmBranchWiseNDRpt>(context.app, context.printers,
                                                                                    context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmBranchWiseLocalNDRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        // Differs from the entry before it only by "Local" in name
                                        // and class, so both have to be changed together.
                                        return std::make_unique<frmBranchWiseLocalNDRpt>(
                                            context.app, context.printers, context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmAreaWiseNDRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmAreaWiseNDRpt>(context.app, context.printers,
                                                                                  context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmDRSTimeDetails",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        // The lambda captures nothing; whatever the screen needs
                                        // from outside comes through `context` at the time of the
                                        // call.
                                        return std::make_unique<frmDRSTimeDetails>(context.app, context.printers,
                                                                                   context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmNonDelDocsRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmNonDelDocsRpt>(context.app, context.printers,
                                                                                  context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmReturnPODCumulativeRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmReturnPODCumulativeRpt>(
                                            context.app, context.printers, context.programFolder);
                                    });
    // "Retun" is the spelling of both the registered name and the class, so a lookup must use it
    // as well. Correcting the string alone would make the old name unknown to the registry.
    shell::ScreenRegistry::Register("frmRetunPODReport",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmRetunPODReport>(context.app, context.printers,
                                                                                   context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmNDDocumentsRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmNDDocumentsRpt>(context.app, context.printers,
                                                                     context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmNDDocumentsOrigin",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        // The order of the arguments is that of the other entries:
                                        // application, printers, program folder.
                                        return std::make_unique<frmNDDocumentsOrigin>(context.app, context.printers,
                                                                     context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmDeletedRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmDeletedRpt>(context.app, context.printers,
                                                                     context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmMobileNoRpt",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmMobileNoRpt>(context.app, context.printers,
                                                                     context.programFolder);
                                    });
}

} // namespace despatchly::reports
