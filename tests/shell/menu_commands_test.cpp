/*
 * Holds the main window's menu to one table that says, per item, which screen opens, which shared
 * mode values are written and which gate is tested. The main test runs the whole table once per
 * login: it puts the mode values in a known state, chooses the item, then compares the values, the
 * recorded openings and the messages with the row. Fake screens built from the table's own screen
 * names stand in for the real windows there. A second fixture does without them and goes through
 * the shell's own registration. The last test walks the menu tree, so that an item without a row,
 * or a row without an item, fails.
 */
#include "common/shared_state.h"
#include "fake_screens.h"
#include "platform/ui/ui.h"
#include "shell/change_month.h"
#include "shell/main_window.h"
#include "shell/screen_registry.h"
#include "shell_windows_station.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace despatchly::shell {
namespace {

using namespace common;

// None lets the command through for every login. The other three need a main-office installation:
// MainOfficeNotOperator also turns away the category "Operator", and MainOfficeWithMessage
// explains its refusal in a message box where the other two refuse silently. Opens() turns a gate
// into yes or no, so a new value needs a case there.
enum class Gate { None, MainOffice, MainOfficeNotOperator, MainOfficeWithMessage };

// Each menu item's command as the user meets it: the screen, modal or not,
// the mode values written ("name=value;..." in the order written) and the
// gate tested when clicked.
struct Expected {
    // Looked up in the main window exactly as spelled here, odd spellings included. It is also the
    // key into kRefusals and must be unique in the table.
    const char* item;
    // Serves three times: to build the fake screens, to attach the modal handler, and to find a
    // screen that is still loaded after the command.
    const char* screen;
    // A modal screen needs a handler that closes it before the item is chosen; one that is not
    // modal can still be loaded afterwards and is then unloaded by the test.
    bool modal;
    // Lists just what the command writes. Mode values not named here must keep what they held
    // before, and an empty string means that the command writes none.
    const char* modes;
    // Tested inside the command, apart from the item's visible and enabled flags, so it is checked
    // even for items this login cannot reach.
    Gate gate;
};

// Many items share a screen and differ just in the modes: mnuScannerRunsheetEntry and
// mnuScannerRunEnt both open frmScannerRunSheet, with gLoadNo 1 and 2. The values are compared as
// exact text, so their spelling and case count: gCumRptKind is "Runsheet" for
// mnuRunsheetCumulative but "RunSheet" for mnuRunsheetCumulativeArea.
const Expected kExpected[] = {
    {"mnuAreaMaster", "frmAreaMaster", true, "", Gate::None},
    {"mnuStaffMastter", "frmStaffMaster", true, "", Gate::None},
    {"mnuPartyMaster", "frmPartyMaster", true, "", Gate::None},
    {"mnuReasonMaster", "frmReasonMaster", true, "", Gate::None},
    {"mnuPostCardReasonMaster", "frmPostCardReasonMaster", true, "", Gate::None},
    {"mnuDelyAreaMaster", "frmDlyAreaMaster", true, "", Gate::None},
    {"mnuStatusMaster", "frmStatusMaster", false, "gStatusMasterKind=Status", Gate::None},
    {"mnuremarksmaster", "frmStatusMaster", false, "gStatusMasterKind=Remarks", Gate::None},
    {"mnu_OTC_Master", "frmOTCMaster", true, "", Gate::None},
    {"mnu_IMF_weight_Update", "frmImfWeight", true, "", Gate::None},
    {"mnu_Drs_mapping", "frmDRSUpdateMapping", true, "", Gate::None},
    {"mnu_emp_master", "frmEmpMaster", true, "", Gate::None},
    {"mnu_local_manifest", "frmLocalManifest", true, "gDocKind=LOCAL", Gate::None},
    {"mnu_LocalMisroute_Entry", "frmLocalMisrouteEntry", true, "", Gate::None},
    {"mnuScannerRunsheetEntry", "frmScannerRunSheet", true, "gLoadNo=1;gRunsheetMode=Scanner;gPickupCenter=False", Gate::None},
    {"mnuScannerParty", "frmScannerParty", true, "gLoadNo=1;gRunsheetMode=ScannerParty;gPartyType=Normal", Gate::None},
    {"mnu_Cod_runsheet", "frmCOD_RS", true, "gLoadNo=1;gRunsheetMode=COD;gPartyType=COD", Gate::None},
    {"mnu_cod_RS", "frmScannerParty", true, "gLoadNo=1;gRunsheetMode=ScannerParty;gPartyType=COD", Gate::None},
    {"MNU_RUNSHEET_ENTRY", "frmComputerRunSheet", true, "gLoadNo=1;gRunsheetMode=ScannerParty", Gate::None},
    {"mnu_RunsheetPickupCenter", "frmScannerRunSheet", true, "gLoadNo=1;gRunsheetMode=Scanner;gPickupCenter=True", Gate::None},
    {"mnuScannerRunEnt", "frmScannerRunSheet", true, "gLoadNo=2;gRunsheetMode=Scanner;gPickupCenter=False", Gate::None},
    {"mnuScannerPartyRunEntry", "frmScannerParty", true, "gLoadNo=2;gRunsheetMode=ScannerParty;gPartyType=Normal", Gate::None},
    {"mnu_Cod_runsheet_02", "frmCOD_RS", true, "gLoadNo=2;gRunsheetMode=COD;gPartyType=COD", Gate::None},
    {"mnuRunsheetEnt", "frmComputerRunSheet", true, "gLoadNo=2;gRunsheetMode=ScannerParty", Gate::None},
    {"mnuLoadEntPickCenter", "frmScannerRunSheet", true, "gLoadNo=2;gRunsheetMode=Scanner;gPickupCenter=True", Gate::None},
    {"mnuRunsheetClosure", "frmRunClose", true, "", Gate::MainOffice},
    {"mnu_comp_runClose", "frmCompRunClose", true, "", Gate::MainOffice},
    {"mnuScannerManualRunsheet", "frmScannerManualRunSheet", true, "gLoadNo=1;gRunsheetMode=Manual", Gate::None},
    {"mnuManualRunsheet", "frmManualRunSheet", true, "gLoadNo=1;gRunsheetMode=Manual", Gate::None},
    {"mnuScannerManualRunsheet2nd", "frmScannerManualRunSheet", true, "gLoadNo=2;gRunsheetMode=Manual", Gate::None},
    {"mnuManualRunsheet2nd", "frmManualRunSheet", true, "gLoadNo=2;gRunsheetMode=Manual", Gate::None},
    {"mnu_consignNo_move", "frmConsignmentMove", true, "", Gate::None},
    {"mnu_runsheet_add", "frmRunsheetNoSelect", true, "gRunsheetMode=Add", Gate::MainOffice},
    {"mnuRunsheetEdit", "frmRunsheetNoSelect", true, "gRunsheetMode=Edit", Gate::MainOffice},
    {"mnu_Runsheet_Cancel", "frmRunsheetCancel", true, "gNDAction=Cancel", Gate::MainOfficeNotOperator},
    {"mnu_CompRunsheet_AreaChange", "frmRunsheetCancel", true, "gNDAction=Change", Gate::MainOfficeNotOperator},
    {"mnu_PendingDocuments_Entry", "frmPendingDocEntry", true, "gDocKind=Pending", Gate::None},
    {"mnuMiscellaneousEntry", "frmPendingDocEntry", true, "gDocKind=Misscellaneous", Gate::MainOfficeWithMessage},
    {"mnuReturnPODCheckEntry", "frmRetPODCheckEntry", false, "", Gate::None},
    {"mnu_drs_time_entry", "frmDRS_TimeEntry", true, "", Gate::None},
    {"mnu_DRS_Enttry", "frmDRSEntry", true, "", Gate::None},
    {"mnu_runsheet_barcode_scanning", "frmRunsheetBarCode", false, "", Gate::None},
    {"mnu_barcode_scan_added_conno", "frmBarCode_Scan", false, "", Gate::None},
    {"mnu_missing_entry", "frmMissingNoEntry", true, "", Gate::None},
    {"mnu_PickupEntry", "frmPickupRunsheet", true, "", Gate::None},
    {"mnuDelivery", "frmRunsheetClose", false, "", Gate::None},
    {"mnu_RunsheetDoc_Delete", "frmRunsheetDelete", true, "", Gate::None},
    {"mnuConsignNoWiseEdit", "frmEditRunsheet", true, "", Gate::None},
    {"mnuPostCardEntry", "frmPostCardEntry", true, "", Gate::None},
    {"mnu_LocalPOD", "frmPODUpdate", false, "", Gate::MainOffice},
    {"mun_misroute_close", "frmMisrouteClose", true, "", Gate::MainOfficeWithMessage},
    {"mnu_Drs_print", "frmManualRSPrint", true, "", Gate::None},
    {"mnu_DRS_Reason_change", "frmND_Reason_Update", true, "", Gate::None},
    {"mnu_Mobileno_entry", "frmMobileNoUpdate", true, "", Gate::MainOffice},
    {"mnu_Drs_INOUT_Entry", "frmDRS_TimeEntry", true, "", Gate::None},
    {"mnu_Drs_Close", "frmDRSEntry", true, "", Gate::None},
    {"mnu_IMF_New", "frmIncMFScanner", true, "", Gate::None},
    {"mnuIncomingManifest", "frmIncManifestScanner", true, "", Gate::None},
    {"mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest", true, "", Gate::None},
    {"mnu_MisrouteEntry", "frmIMF_Misroute_Entry", true, "", Gate::None},
    {"mnu_IncMF_WeightEdit", "frmIncMFWeightEdit", true, "", Gate::None},
    {"mnu_InMFNo_Change", "frmInMFNoChange", true, "", Gate::None},
    {"mnu_ImF_change", "frmIMFWeightEdit", true, "", Gate::None},
    {"mnu_IMF_Entry", "frmMF_ReceiverEntry", true, "", Gate::None},
    {"mnu_otc_upload", "frmOTCUpload", true, "", Gate::None},
    {"mnuConsignWiseQuery", "frmConsignWiseQuery", true, "", Gate::None},
    {"mnu_ConsignmentWiseGridQuery", "frmConsignWiseGridQuery", true, "", Gate::None},
    {"mnuRunsheetQuery", "frmRunQuery", true, "", Gate::None},
    {"mnuManifestQuery", "frmManifestQuery", true, "gMFQueryMode=QueryMode", Gate::None},
    {"mnupod", "frmPodCreate", true, "gDummyPodMode=True", Gate::None},
    {"mnu_Empty_POd", "frmEmptyPODPrint", true, "", Gate::None},
    {"mnu_NonDelvy_RecEntry", "frmBranchNonDelvyEntry", true, "", Gate::None},
    {"mnu_NonDelivery_Entry", "frmNormalNonDel", true, "gNDAction=Normal", Gate::None},
    {"MNU_REMAINDER_ENTRY", "frmNormalNonDel", true, "gNDAction=Remainder", Gate::None},
    {"mnuNonDelRem", "frmNonDelRemainder", true, "gNDAction=Remainder", Gate::None},
    {"MNU_RETURN_ENTRY", "frmNonDel", true, "gNDAction=Return", Gate::None},
    {"mnu_Misroute_P", "frmNonDelPrint", true, "gNDAction=Misroute", Gate::None},
    {"mnu_Misroute", "frmNonDel", true, "gNDAction=Misroute", Gate::None},
    {"mnu_NonDeliveryRemRetPrint", "frmNonDeliveryReprint", true, "gNDReprintKind=Normal", Gate::None},
    {"mnu_NonDelivery_ConsignPrint", "frmNonDeliveryReprint", true, "gNDReprintKind=Consign", Gate::None},
    {"mnu_NonDelivery_DestPrint", "frmNonDeliveryReprint", true, "gNDReprintKind=Destination", Gate::None},
    {"mnu_NonDelivery_RefNoPrint", "frmNonDeliveryReprint", true, "gNDReprintKind=Refno", Gate::None},
    {"mnuExcludingDesrtnWise", "frmNonDeliveryDestnWise", false, "", Gate::None},
    {"mnuMisReprint", "frmNormalNonDelReprint", true, "", Gate::None},
    {"mnuMisDestnWise", "frmNonDelDestnWise", true, "", Gate::None},
    {"MNU_NONDELIVERY_DAILY_REPORT", "frmNDDailyReport", true, "", Gate::None},
    {"MNU_REMAINDER_DAILY_REPORT", "frmDailyReport", true, "gNDAction=Remainder", Gate::None},
    {"MNU_RETURN_DAILY_REPORT", "frmDailyReport", true, "gNDAction=Return", Gate::None},
    {"MNU_MISROUTE_DAILY_REPORT", "frmDailyReport", true, "gNDAction=Misroute", Gate::None},
    {"MNU_ND_TOTAL_REPORT", "frmNDReport", true, "", Gate::None},
    {"mnu_NDBranchwiseReport", "frmNDBranchReport", true, "", Gate::None},
    {"mnu_NonDel_ReasonWise_Report", "frmNonDelReasonWiseRpt", true, "", Gate::None},
    {"mnu_ND_Retrun_Report", "frmNDReturnReport", true, "gNDReturnKind=Return", Gate::None},
    {"mnu_NonDel_Misroute_Report", "frmNDReturnReport", true, "gNDReturnKind=Misroute", Gate::None},
    {"mnuNDCumRpt", "frmNonDelCumRpt", true, "", Gate::None},
    {"MNU_NONDELIVERY_QUERY", "frmNDSearch", true, "", Gate::None},
    {"mnuNonDeliveryReportReasonwise", "frmNonDelReport", true, "gNDReportKind=Reasonwise", Gate::None},
    {"mnuNonDeliveryReportBranchwise", "frmNonDelReport", true, "gNDReportKind=Branchwise", Gate::None},
    {"mnuNonDeliveryReportConsignmentwise", "frmNonDelReport", true, "gNDReportKind=ConsignmentNo", Gate::None},
    {"mnuChangeMonth", "frmChangeMonth", true, "", Gate::None},
    {"mnu_RS_Preprint", "frmRSPrint", true, "", Gate::None},
    {"mnu_preprint_scanner", "frmRunsheetNoPreprint", true, "gRunsheetMode=Scanner;gPickupCenterReprint=False", Gate::None},
    {"mnu_Party_Preprint", "frmRunsheetNoPreprint", true, "gRunsheetMode=ScannerParty", Gate::None},
    {"mnu_RunsheetPrintLaser", "frmRunsheetNewPrint", true, "", Gate::None},
    {"mnu_COD_Statement", "frmCODDailyStatement", true, "", Gate::None},
    {"mnuScannerReprint", "frmRunsheetNoSelect", true, "gRunsheetMode=Scanner;gPickupCenterReprint=False", Gate::None},
    {"mnuReprint", "frmRunsheetNoSelect", true, "gRunsheetMode=ScannerParty", Gate::None},
    {"mnu_RunsheetPickupCenterReprint", "frmRunsheetNoSelect", true, "gRunsheetMode=Scanner;gPickupCenterReprint=True", Gate::None},
    {"mnu_Localmanifest_report", "frmLocalManifestReport", true, "", Gate::None},
    {"mnuRunsheetReport", "frmScannerManualRunsheetReport", true, "gRunsheetMode=Manual", Gate::None},
    {"mnu_delvy_Inv_generate", "frmDelvyExpInvoice", true, "", Gate::None},
    {"mnu_Delivery_Expenses_Rpt", "frmDeliveryExpensesRpt", true, "", Gate::None},
    {"mnu_delivery_cum_rpt", "frmDeliveryExpensesCumRpt", true, "", Gate::None},
    {"mnu_cod_rpt03", "frmCOD_CumRpt", true, "", Gate::None},
    {"mnu_cod_rpt02", "frmCOD_Report", true, "", Gate::None},
    {"mnuIncMFRpt", "frmManifestQuery", true, "gMFQueryMode=PrintMode", Gate::None},
    {"mnu_IncMF_Hotc_Report", "frmManifestHOTCPrint", true, "", Gate::None},
    {"mnuIncMFDestinationWiseRpt", "frmIncManifestDestinationWise", false, "", Gate::None},
    {"mnuInMFPrint", "frmManifestPrint", true, "", Gate::None},
    {"mnuIncMFDestnWise", "frmInMFOriginWiseRpt", true, "", Gate::None},
    {"mnu_IMF_Action", "frmIncMFLetterRpt", true, "", Gate::None},
    {"mnu_IMF_Rpt", "frmIHOTCRpt", true, "", Gate::None},
    {"mnu_IMF_Report", "frmIMFReport", true, "gMFQueryMode=PrintMode", Gate::None},
    {"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", true, "", Gate::None},
    {"mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", true, "", Gate::None},
    {"mnu_OTC_Mismatch_Report", "frmOTCMismatch_Rpt", true, "", Gate::None},
    {"mnu_branch_nondelivery_Report", "frmBranchNonDelvyReport", true, "", Gate::None},
    {"mnu_ManifestVsND_Report", "frmMisrouteReport", true, "gMismatchKind=Manifest", Gate::None},
    {"mnu_NDVsManifest_Report", "frmMisrouteReport", true, "gMismatchKind=NonDel", Gate::None},
    {"mnuDelvReport", "frmDeliveryRunsheet", true, "", Gate::None},
    {"mnuNonclosed", "frmNonClosedRunDetails", true, "", Gate::None},
    {"mnuNonDelDocsReport", "frmNonDelDocsRpt", true, "", Gate::None},
    {"mnuBranchWiseDelRpt", "frmBranchWiseNDRpt", true, "", Gate::None},
    {"mnu_Branch_Delivery_Report", "frmBranchWiseLocalNDRpt", true, "", Gate::None},
    {"mnu_Delivery_Time_Report", "frmDRSTimeDetails", true, "", Gate::None},
    {"mnuAreaWiseDeliveryReport", "frmAreaWiseNDRpt", true, "", Gate::None},
    {"mnu_reason_wise_rpt", "frmReasonWiseReport", true, "", Gate::None},
    {"mnu_NonPrinted_DRS", "frmNonPrintedRS", true, "", Gate::None},
    {"mnu_PendingDocs_Report", "frmPendingDocReport", true, "gDocKind=Pending", Gate::None},
    {"mnuMisscellaneousDocumentsRpt", "frmPendingDocReport", true, "gDocKind=Misscellaneous", Gate::None},
    {"mnu_PendingMisMatch_Report", "frmPendingMismatch", true, "", Gate::None},
    {"mnu_NonDelPendingMisMatch_Report", "frmNonDelPendingMismatchReport", true, "", Gate::None},
    {"mnu_PendingNonDelMisMatch_Report", "frmPendNDMismatchReport", true, "", Gate::None},
    {"mnuManifestMatch", "frmMisMatchReports", true, "gMismatchKind=Manifest", Gate::None},
    {"mnu_rs_imf_mismatch", "frmWeightMismatch", true, "", Gate::None},
    {"mnuRunsheetMismatch", "frmMisMatchReports", true, "gMismatchKind=Runsheet", Gate::None},
    {"mnuStatus", "frmIncMFStatusWiseRpt", true, "", Gate::None},
    {"mnuRuns_MFDAte", "frmRunvsIMF", true, "", Gate::None},
    {"muIncMFRetPOD", "frmMisMatchIncMFRetPod", true, "gMismatchKind=Manifest", Gate::None},
    {"mnuRetPodvsIncMF", "frmMisMatchIncMFRetPod", true, "gMismatchKind=Runsheet", Gate::None},
    {"mnuRetOMFRpt", "frmRetDocsOMFRpt", true, "", Gate::None},
    {"mnu_mis_run_omf", "frmMisrouteMismatch", true, "", Gate::None},
    {"mnu_LocalMismatch", "frmLocalMismatch", true, "", Gate::None},
    {"mnu_Ho_localMismatch", "frmHOLocalMismatch", true, "", Gate::None},
    {"mnu_HOVsBranch", "frmBranchLocalMismatch", true, "", Gate::None},
    {"mnu_Local_Mismatch_Rpt", "frmLocalMismatchRpt", true, "", Gate::None},
    {"mnu_local_booking_rpt", "frmLocalBookingRpt", true, "", Gate::None},
    {"mnuDummyPodReport", "frmDummyPodReport", true, "", Gate::None},
    {"mnu_Return_Pod_Rpt", "frmReturnPODRpt", true, "", Gate::None},
    {"mnuRetPODReport", "frmReturnPODRpt", true, "", Gate::None},
    {"mnuNDDocumentsRpt", "frmNDDocumentsRpt", true, "", Gate::None},
    {"mnu_NonDel_OriginWise", "frmNDDocumentsOrigin", true, "", Gate::None},
    {"mnuRetAreaWise", "frmReturnPODCumulativeRpt", true, "gRetPodCumKind=Area", Gate::None},
    {"mnuBranchWiseRpt", "frmReturnPODCumulativeRpt", true, "gRetPodCumKind=Branch", Gate::None},
    {"mnu_Delvy_Report", "frmDelvyPointReport", true, "", Gate::None},
    {"mnuReturnPODCumulativeReport", "frmRetunPODReport", true, "", Gate::None},
    {"mnuManifestCumulativeRpt", "frmRunAreaCumRpt", true, "gCumRptKind=Manifest", Gate::None},
    {"mnuManifestCumulative", "frmCumulativeReport", true, "gCumRptKind=Manifest", Gate::None},
    {"mnu_IncMF_EntryTime_Rpt", "frmUserMFRpt", true, "gCumRptKind=Manifest", Gate::None},
    {"mnu_IncMFUserReport", "frmUserMFRpt", true, "gCumRptKind=ManifestUser", Gate::None},
    {"mnuManifestDocsOriginReport", "frmManifestDocsReport", true, "", Gate::None},
    {"mnu_EntryTimeRpt", "frmRunShtTimeRpt", true, "", Gate::None},
    {"mnu_UserMFTime_Report", "frmUserMFRpt", true, "gCumRptKind=RunSheet", Gate::None},
    {"mnu_RS_log", "frmRSLog_Rpt", true, "", Gate::None},
    {"mnuUserWise", "frmUserWiseReport", true, "gUserWiseKind=UserWise", Gate::None},
    {"mnuMachineWise", "frmUserWiseReport", true, "gUserWiseKind=MachineWise", Gate::None},
    {"mnuRunsheetCumulative", "frmCumulativeReport", true, "gCumRptKind=Runsheet", Gate::None},
    {"mnuRunsheetCumulativeArea", "frmRunAreaCumRpt", true, "gCumRptKind=RunSheet", Gate::None},
    {"mnuRunsheetAreaWiseReport", "frmRunSheetAreaRpt", true, "", Gate::None},
    {"mnuSepRunAreaStatusWiseRpt", "frmRunSheetAreaStatusRpt", true, "", Gate::None},
    {"mnu_Report_RS_Weight", "frmRunReport", true, "", Gate::None},
    {"mnu_misroute_Reprot", "frmMisrouteDet_Rpt", true, "", Gate::None},
    {"mnu_RunsheetDailyReport", "frmRunSheetDailyReport", true, "", Gate::None},
    {"mnu_RunsheetMonthlyReport", "frmRunMonthlyRpt", true, "", Gate::None},
    {"mnuDelDetailsRpt", "frmDeletedRpt", true, "", Gate::None},
    {"mnuMisRouteLetter", "frmMisrouteLetter", true, "", Gate::None},
    {"mnuCargoReport", "frmCargoRpt", true, "", Gate::None},
    {"mnuPostCardEntryReport", "frmPostCardEntryReport", true, "", Gate::None},
    {"mnu_Time_sheet", "frmTimeSheet", true, "", Gate::None},
};

// Needs an entry for each row gated by MainOfficeWithMessage. The test reads it with at(), which
// throws for a missing key and so fails the test when such a row is refused.
const std::map<std::string, std::string> kRefusals = {
    {"mnuMiscellaneousEntry", "Enter Is Not Possible. Please Contact Main Office"},
    {"mun_misroute_close", "Runsheet Bulk Close option is Not Available for Branch"},
};

// Gives the mode values expected after a command: those from before it, overlaid with the row's
// writes. For "gLoadNo=2;gRunsheetMode=COD" the result has gLoadNo "2" and gRunsheetMode "COD",
// and the other entries as they were. The map comes in by value, so the caller's own copy stays
// usable for comparison.
std::map<std::string, std::string> Written(std::map<std::string, std::string> values, const std::string& modes) {
    std::istringstream list(modes);
    // On an empty string getline fails at once, so a row without modes gives the values back
    // unchanged and no empty key slips in.
    for (std::string write; std::getline(list, write, ';');) {
        // For "gLoadNo=1" the sign is at 7, so the name is the first 7 characters and the value
        // starts at 8. Every piece needs its "=": without one, find gives npos, npos + 1 wraps to
        // 0, and the whole piece would become both name and value.
        const auto equals = write.find('=');
        // A name that ModeValues() does not report becomes an extra key here, so a misspelt name
        // in the table makes the comparison fail instead of passing unnoticed.
        values[write.substr(0, equals)] = write.substr(equals + 1);
    }
    return values;
}

// The set drops repeats, since a screen such as frmNonDel stands in two rows, and leaves one
// sorted entry per screen.
std::vector<std::string> ScreenNames() {
    std::set<std::string> names;
    for (const Expected& row : kExpected) names.insert(row.screen);
    return {names.begin(), names.end()};
}

// Who logs in, and on what kind of installation.
struct Login {
    // Becomes the last part of the test's name, so it must be unique among the logins and hold
    // only characters GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    // Matched as exact text by Opens(), where "Operator" is the one value that makes a difference.
    const char* category;
    // Given to the user but not read by Opens(): the commands are expected to behave the same
    // whatever rights the user has. The login with an empty set puts that to the test.
    std::set<std::string> rights;
    // Written to the configuration file as MAIN_OFFICE and expected back in gMainOffice after the
    // login.
    bool mainOffice;
};

// GoogleTest finds this through argument-dependent lookup and shows the login's name in failure
// reports instead of the bytes of the struct. It has to stay in the namespace of Login to be
// found.
void PrintTo(const Login& login, std::ostream* out) { *out << login.name; }

// Must stay above kLogins, which copies it while being initialized. Objects with dynamic
// initialization in one source file are set up in the order of their definitions, so the other way
// round would copy a set that does not exist yet.
const std::set<std::string> kAllRights = {
    "RunMaster",     "RunsheetEntry",  "RunsheetQuery",   "RunsheetEdit",  "RunAreaChange", "PenDocEntry",
    "RetPodCheck",   "RetPodEntry",    "IncomingMF",      "IncMFHotc",     "IncMFWeightEdit", "IncMFNoChange",
    "IncMFRpt",      "MismatchReport", "IncMFCumRpt",     "RunsheetReports", "NonDelivery"};

// Chosen so that each gate is seen both open and shut: the branch login is refused by the three
// main-office gates, the operator just by MainOfficeNotOperator, and the supervisor passes them
// all though it has no rights.
const Login kLogins[] = {
    {"BranchAdministrator", "Administrator", kAllRights, false},
    {"MainOfficeOperator", "Operator", kAllRights, true},
    {"MainOfficeSupervisorWithoutRights", "Supervisior", {}, true},
};

// The test's own statement of the gate rules, worked out from the login and not from the shell's
// state. For mnu_Runsheet_Cancel it gives false for BranchAdministrator, which is not at the main
// office, false for MainOfficeOperator because of the category, and true for the supervisor.
bool Opens(const Expected& row, const Login& login) {
    switch (row.gate) {
    case Gate::None: return true;
    case Gate::MainOffice:
    case Gate::MainOfficeWithMessage: return login.mainOffice;
    // The category is a const char*, so it is wrapped in a std::string to compare the text; a bare
    // != would compare addresses.
    case Gate::MainOfficeNotOperator: return login.mainOffice && std::string(login.category) != "Operator";
    }
    // Reached only by a gate value without a case. The switch has no default, which lets a
    // compiler that checks enum switches warn about a newly added value.
    return false;
}

// Joins the login parameter from GoogleTest with the shell station, whose driver, windows and
// station members the test bodies then use directly.
struct MenuCommands : ::testing::TestWithParam<Login>, testing::ShellWindowsStation {
    // Brings the program from nothing to a visible main window for the current parameter. The
    // ASSERTs here leave just this function, so the caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void logIn() {
        const Login& login = GetParam();
        // The setting and the user are both in place before start(), so that the program meets
        // them when it starts and logs in.
        station.writeConfig("VKM_ZNP_CONFIG.ini",
                            std::string("[RUNSHEET]\r\nMAIN_OFFICE=") + (login.mainOffice ? "True" : "False") + "\r\n");
        addUser("tester", "PW", login.category, "ZNP", login.rights);
        start();
        // The local variable login hides the station's function of that name, hence this->. The
        // user was added with "PW" and types "pw", so the checks below also rely on the login
        // accepting the other case.
        this->login("tester", "pw");
        // Opens() works from login.mainOffice and the commands from the running program. If the
        // two disagreed, the gated rows would fail for a reason that has nothing to do with the
        // menu.
        ASSERT_EQ(gMainOffice, login.mainOffice);
        ASSERT_TRUE(windows.mainWindow().visible());
    }

    // As the user would when the item can be reached; else the item's
    // command itself, which behaves the same.
    void choose(const char* item) {
        // Both ways are needed because a login with few rights, or one at a branch, cannot reach
        // every item, and the gate inside such a command would otherwise go untested.
        ui::MenuItem& menuItem = windows.mainWindow().menuItem(item);
        if (menuItem.isReachable())
            driver.clickMenu(item);
        else
            menuItem.click();
    }
};

// Each row runs from two opposite starting states. A command that writes gPickupCenter=False
// changes nothing when the flag is already clear, so a forgotten write shows only in the pass that
// sets the flags first; for a write of True it is the other pass.
TEST_P(MenuCommands, EveryItemWritesItsModeValuesAndOpensItsScreenOrIsRefused) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    testing::FakeScreens screens(ScreenNames());
    const Login& login = GetParam();
    for (const Expected& row : kExpected) {
        for (const bool flags : {false, true}) {
            SCOPED_TRACE(std::string(row.item) + (flags ? " (flags set before)" : " (flags clear before)"));
            testing::SetModeValuesApart(flags);
            // Taken after the reset, so it is the exact state the command starts from. A refused
            // command must leave it as it is, and an accepted one is measured against it through
            // Written().
            const auto before = testing::ModeValues();
            // Openings and messages pile up across passes, so both are emptied here; the checks on
            // size 1 and index 0 below count on that.
            screens.openings.clear();
            driver.clearMessages();
            const bool opens = Opens(row, login);
            const bool refusedWithMessage = !opens && row.gate == Gate::MainOfficeWithMessage;
            // Has to be attached before the item is chosen, because a modal command does not
            // return until its screen is closed. It is attached just for an opening the row
            // expects.
            if (opens && row.modal) driver.onModal(row.screen, [](ui::Form& screen) { screen.unload(); });
            // Queued ahead for the same reason: the box is modal and holds up the command until it
            // is answered.
            if (refusedWithMessage) driver.answer(ui::MsgResult::Ok);

            choose(row.item);

            if (!opens) {
                // The gate has to come before the writes: a refused mnu_Runsheet_Cancel may not
                // leave "Cancel" behind in gNDAction, where another screen using that value would
                // pick it up.
                EXPECT_EQ(testing::ModeValues(), before);
                EXPECT_TRUE(screens.openings.empty());
                if (refusedWithMessage) {
                    // Fatal on purpose, since the next line takes the first message and an empty
                    // list has none.
                    ASSERT_EQ(driver.messages().size(), 1u);
                    const ui::MessageBox& box = driver.messages()[0].box;
                    EXPECT_EQ(box.prompt, kRefusals.at(row.item));
                    EXPECT_EQ(box.icon, ui::MsgIcon::Information);
                    EXPECT_EQ(box.buttons, ui::MsgButtons::Ok);
                    EXPECT_EQ(box.title, "Despatchly");
                } else {
                    // The gates without a message must refuse in silence, so a box shown here is a
                    // failure too.
                    EXPECT_TRUE(driver.messages().empty());
                }
                // What follows expects an opened screen and does not apply to a refusal.
                continue;
            }
            const auto written = Written(before, row.modes);
            EXPECT_EQ(testing::ModeValues(), written);
            EXPECT_TRUE(driver.messages().empty());
            // Fatal as well, because the lines below index the first opening. A command that
            // opened a second screen would also be stopped here.
            ASSERT_EQ(screens.openings.size(), 1u);
            EXPECT_EQ(screens.openings[0].screen, row.screen);
            EXPECT_EQ(screens.openings[0].modal, row.modal);
            // Checks the order within the command. One that opened its screen first and wrote the
            // values afterwards could still pass the comparison above, which sees just the final
            // state, but it would fail here.
            EXPECT_EQ(screens.openings[0].modesAtLoad, written) << "the screen reads them at its Load";
            // A modal screen was unloaded by its handler, so nothing should be found for it. One
            // that is not modal is checked and then unloaded, so that the next pass, or another
            // row with the same screen such as the two for frmStatusMaster, starts with it closed.
            if (ui::Form* open = Screens::Of(app).loaded(row.screen)) {
                EXPECT_FALSE(row.modal) << "a modal screen is closed when the command returns";
                EXPECT_TRUE(open->visible());
                open->unload();
            }
        }
    }
    // Collects what the driver noted over the whole loop. It stands outside the SCOPED_TRACE, so a
    // failure here does not name the row.
    EXPECT_TRUE(driver.failures().empty());
}

// The lambda ends each test's name with the login, as in ".../BranchAdministrator", where
// GoogleTest would otherwise put an index.
INSTANTIATE_TEST_SUITE_P(Logins, MenuCommands, ::testing::ValuesIn(kLogins),
                         [](const ::testing::TestParamInfo<Login>& info) { return std::string(info.param.name); });

// Has no parameter and sets up no fake screens, so a chosen item meets the screens the program
// itself registers.
struct MenuCommandWiring : ::testing::Test, testing::ShellWindowsStation {};

// The real month change window, opened by its item through the shell's own
// registration, and a screen this build lacks named by its caption.
TEST_F(MenuCommandWiring, TheMainWindowsItemsOpenTheRegisteredScreens) {
    addUser("tester", "PW", "Administrator", "ZNP", {"RunsheetReports"});
    start();
    login("tester", "pw");
    // Stays false both when no window comes up and when one of another class does, so the single
    // check after the click covers the two cases.
    bool shown = false;
    driver.onModal("frmChangeMonth", [&](ui::Form& window) {
        // A dynamic_cast on a pointer gives null for another type. It proves that the real class
        // was created and not just some form of the same name.
        shown = dynamic_cast<frmChangeMonth*>(&window) != nullptr;
        driver.click("cmdExit");
    });
    driver.clickMenu("mnuChangeMonth");
    EXPECT_TRUE(shown);
    // The click on cmdExit must unload the window and not merely hide it, or it would still be
    // found here.
    EXPECT_EQ(Screens::Of(app).loaded("frmChangeMonth"), nullptr);

    // The rest of the test depends on a screen that is not registered. Once frmRunShtTimeRpt is,
    // this stops the test, and an item whose screen is still unregistered has to take its place.
    ASSERT_FALSE(ScreenRegistry::IsRegistered("frmRunShtTimeRpt"));
    driver.answer(ui::MsgResult::Ok);
    driver.clickMenu("mnu_EntryTimeRpt");
    // Fatal, since back() on an empty list is undefined.
    ASSERT_FALSE(driver.messages().empty());
    EXPECT_EQ(driver.messages().back().box.prompt,
              "Runsheet Entry Time Report-Cumulative is not available in this build.");
}

// Every item of the menu that is a command has a row above, and no other.
TEST(MenuCommandItems, EveryCommandItemIsCovered) {
    // Needs neither login nor station: the main window is built directly, and just the names in
    // its menu tree are read.
    ui::Application app;
    ui::headless::Driver driver{app};
    mdiRunSheet main{app, {}};
    std::set<std::string> expected;
    // insert() reports false in second when the name is already there, so a row entered twice is
    // reported with its item name.
    for (const Expected& row : kExpected) EXPECT_TRUE(expected.insert(row.item).second) << row.item;
    std::set<std::string> commands;
    // A std::function and not auto, because the lambda calls itself and captures its own variable
    // by reference.
    std::function<void(const ui::MenuItem&)> walk = [&](const ui::MenuItem& item) {
        for (const auto& child : item.items()) {
            // A command is taken to be an item with no items of its own that is not a separator. A
            // submenu is not counted, but the walk goes on into it.
            if (child->items().empty() && !child->isSeparator()) commands.insert(child->name());
            walk(*child);
        }
    };
    walk(main.menu());
    // These two are in the menu but not in the table. Giving either a row means removing its erase
    // as well, or the sets will differ.
    commands.erase("mnuQuit");                 // the main window's own
    commands.erase("mnuPartyRateDetailsRpt");  // no command
    // Comparing whole sets catches both directions at once: an item added to the menu without a
    // row, and a row whose item has gone or been renamed.
    EXPECT_EQ(commands, expected);
}

} // namespace
} // namespace despatchly::shell
