/*
 * Calls the register function of every screen module in turn, so that a program needs one call to
 * have all its screens. main and DemoProgram both make that call before shell::Main runs the
 * start-up.
 */
#include "app/station_screens.h"

#include "cargo/cargo_screens.h"
#include "cod/cod_screens.h"
#include "invoices/invoice_screens.h"
#include "local/local_screens.h"
#include "manifests/corrections/correction_screens.h"
#include "manifests/manifest_screens.h"
#include "masters/master_screens.h"
#include "nondelivery/non_delivery_screens.h"
#include "nondelivery/reprint_receiving_screens.h"
#include "pending/pending_screens.h"
#include "pod/pod_screens.h"
#include "queries/query_screens.h"
#include "reports/delivery/delivery_report_screens.h"
#include "reports/mismatch/mismatch_report_screens.h"
#include "reports/manifest/manifest_report_screens.h"
#include "reports/nondelivery/nondelivery_report_screens.h"
#include "reports/pod/pod_report_screens.h"
#include "reports/runsheet/runsheet_report_screens.h"
#include "runsheet/closing/closing_screens.h"
#include "runsheet/entry/scanner_runsheet_screens.h"
#include "runsheet/maintenance/maintenance_screens.h"
#include "runsheet/preprint/preprint_screens.h"
#include "runsheet/print/laser_print_screens.h"
#include "runsheet/print/text_print_screens.h"

namespace despatchly::app {

// A new screen module needs its header above and its call here; without the call its screens are
// not registered by this function, and nothing fails at build time. DemoProgram's constructor
// calls this for each demo it builds, so a register function must bear being run again in the same
// process. An exception from one call passes to the caller and leaves the modules after it
// unregistered.
void RegisterStationScreens() {
    masters::RegisterMasterScreens();
    manifests::RegisterManifestScreens();
    manifests::RegisterManifestCorrectionScreens();
    runsheet::RegisterRunsheetEntryScreens();
    runsheet::RegisterLaserPrintScreens();
    runsheet::RegisterMaintenanceScreens();
    runsheet::RegisterClosingScreens();
    reports::RegisterRunsheetReportScreens();
    reports::RegisterDeliveryReportScreens();
    reports::RegisterPodReportScreens();
    reports::RegisterNonDeliveryReportScreens();
    reports::RegisterMismatchReportScreens();
    reports::RegisterManifestReportScreens();
    queries::RegisterQueryScreens();
    runsheet::RegisterTextPrintScreens();
    runsheet::RegisterPreprintScreens();
    nondelivery::RegisterNonDeliveryScreens();
    nondelivery::RegisterReprintAndReceivingScreens();
    pod::RegisterPodScreens();
    local::RegisterLocalScreens();
    pending::RegisterPendingScreens();
    cod::RegisterCodScreens();
    cargo::RegisterCargoScreens();
    invoices::RegisterInvoiceScreens();
}

} // namespace despatchly::app
