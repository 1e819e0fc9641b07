#include "shell/menu_commands.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/sys/child_process.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "shell/main_menu.h"
#include "shell/screen_registry.h"

namespace despatchly::shell {

using namespace common;

namespace {

using Op = ScreenAdjustment::Op;
constexpr auto Modal = ui::ShowMode::Modal;
constexpr auto Modeless = ui::ShowMode::Modeless;

// "Non Delivery Entry" and "Reminder Action Entry" on frmNormalNonDel: the
// forward destination goes, the remarks move up into its place.
constexpr ScreenAdjustment kNonDeliveryNormal[] = {
    {Op::Caption, "lbltitle", "Non Delivery - Normal"},
    {Op::Show, "lblReason"},
    {Op::Hide, "lblFDestination"},
    {Op::Hide, "txtFDestCode"},
    {Op::Hide, "txtFDestination"},
    {Op::TopOf, "lblRemarks", "lblFDestination"},
    {Op::TopOf, "txtMessage1", "txtFDestCode"},
    {Op::TopOf, "txtMessage2", "txtFDestCode", 390},
    {Op::Hide, "txtRNo"},
    {Op::Hide, "lblRemainderNo"},
};
constexpr ScreenAdjustment kNonDeliveryReminder[] = {
    {Op::Caption, "lbltitle", "Non Delivery - Reminder"},
    {Op::Show, "lblReason"},
    {Op::Hide, "lblFDestination"},
    {Op::Hide, "txtFDestCode"},
    {Op::Hide, "txtFDestination"},
    {Op::TopOf, "lblRemarks", "lblFDestination"},
    {Op::TopOf, "txtMessage1", "txtFDestCode"},
    {Op::TopOf, "txtMessage2", "txtFDestCode", 390},
    {Op::Show, "txtRNo"},
    {Op::Show, "lblRemainderNo"},
};
// "Return Action Entry" on frmNonDel: reason and branch shown, the
// reminder number and forward destination hidden.
constexpr ScreenAdjustment kNonDeliveryReturn[] = {
    {Op::Caption, "lbltitle", "Non Delivery - Return"},
    {Op::Show, "lblReason"},
    {Op::Show, "cmbReason"},
    {Op::Show, "lblBranch"},
    {Op::Show, "txtBranchCode"},
    {Op::Show, "txtBranchName"},
    {Op::Hide, "lblRemainderNo"},
    {Op::Hide, "txtRNo"},
    {Op::Hide, "lblFDestination"},
    {Op::Hide, "txtFDestCode"},
    {Op::Hide, "txtFDestination"},
    {Op::TopOf, "lblRemarks", "lblFDestination"},
    {Op::TopOf, "txtMessage1", "txtFDestCode"},
    {Op::TopOf, "txtMessage2", "txtFDestCode", 390},
};
// The misroute entries on frmNonDel and frmNonDelPrint: the forward
// destination takes the place of the reason, the remarks follow below it.
constexpr ScreenAdjustment kNonDeliveryMisroute[] = {
    {Op::Caption, "lbltitle", "Non Delivery - Misroute"},
    {Op::Hide, "lblRemainderNo"},
    {Op::Hide, "txtRNo"},
    {Op::Hide, "lblReason"},
    {Op::Hide, "cmbReason"},
    {Op::Hide, "lblBranch"},
    {Op::Hide, "txtBranchCode"},
    {Op::Hide, "txtBranchName"},
    {Op::Show, "lblFDestination"},
    {Op::Show, "txtFDestCode"},
    {Op::Show, "txtFDestination"},
    {Op::TopOf, "lblFDestination", "lblReason"},
    {Op::TopOf, "txtFDestCode", "cmbReason"},
    {Op::TopOf, "txtFDestination", "cmbReason"},
    {Op::LeftOf, "txtFDestination", "cmbReason", 1515},
    {Op::TopOf, "lblRemarks", "lblFDestination", 510},
    {Op::TopOf, "txtMessage1", "txtFDestCode", 495},
    {Op::TopOf, "txtMessage2", "txtFDestCode", 885},
};
constexpr ScreenAdjustment kRemainderDaily[] = {{Op::Caption, "lblTitle", "Remainder Daily Report"}};
constexpr ScreenAdjustment kReturnDaily[] = {{Op::Caption, "lblTitle", "Return Daily Report"}};
constexpr ScreenAdjustment kMisrouteDaily[] = {{Op::Caption, "lblTitle", "Misroute Daily Report"}};
constexpr ScreenAdjustment kUserWise[] = {{Op::FormCaption, nullptr, "Runsheet User Wise Report"}};
constexpr ScreenAdjustment kMachineWise[] = {{Op::FormCaption, nullptr, "Runsheet User Machine Report"}};
constexpr ScreenAdjustment kCumulativeRunsheet[] = {{Op::AppendFormCaption, nullptr, "  -  Runsheet"}};
constexpr ScreenAdjustment kCumulativeManifest[] = {{Op::AppendFormCaption, nullptr, "  -  Incoming Manifest"}};

constexpr const char* kMiscellaneousRefusal = "Enter Is Not Possible. Please Contact Main Office";
constexpr const char* kBulkCloseRefusal = "Runsheet Bulk Close option is Not Available for Branch";

const MenuCommand kCommands[] = {
    // Master
    {"mnuAreaMaster", "frmAreaMaster", Modal},
    {"mnuStaffMastter", "frmStaffMaster", Modal},
    {"mnuPartyMaster", "frmPartyMaster", Modal},
    {"mnuReasonMaster", "frmReasonMaster", Modal},
    {"mnuPostCardReasonMaster", "frmPostCardReasonMaster", Modal},
    {"mnuDelyAreaMaster", "frmDlyAreaMaster", Modal},
    {"mnuStatusMaster", "frmStatusMaster", Modeless, [] { gStatusMasterKind = "Status"; }},
    {"mnuremarksmaster", "frmStatusMaster", Modeless, [] { gStatusMasterKind = "Remarks"; }},
    {"mnu_OTC_Master", "frmOTCMaster", Modal},
    {"mnu_IMF_weight_Update", "frmImfWeight", Modal},
    {"mnu_Drs_mapping", "frmDRSUpdateMapping", Modal},
    {"mnu_emp_master", "frmEmpMaster", Modal},

    // Run Sheet
    {"mnu_local_manifest", "frmLocalManifest", Modal, [] { gDocKind = "LOCAL"; }},
    {"mnu_LocalMisroute_Entry", "frmLocalMisrouteEntry", Modal},
    {"mnuScannerRunsheetEntry", "frmScannerRunSheet", Modal,
     [] { gLoadNo = 1; gRunsheetMode = "Scanner"; gPickupCenter = false; }},
    {"mnuScannerParty", "frmScannerParty", Modal,
     [] { gLoadNo = 1; gRunsheetMode = "ScannerParty"; gPartyType = "Normal"; }},
    {"mnu_Cod_runsheet", "frmCOD_RS", Modal, [] { gLoadNo = 1; gRunsheetMode = "COD"; gPartyType = "COD"; }},
    {"mnu_cod_RS", "frmScannerParty", Modal, [] { gLoadNo = 1; gRunsheetMode = "ScannerParty"; gPartyType = "COD"; }},
    {"MNU_RUNSHEET_ENTRY", "frmComputerRunSheet", Modal, [] { gLoadNo = 1; gRunsheetMode = "ScannerParty"; }},
    {"mnu_RunsheetPickupCenter", "frmScannerRunSheet", Modal,
     [] { gLoadNo = 1; gRunsheetMode = "Scanner"; gPickupCenter = true; }},
    {"mnuScannerRunEnt", "frmScannerRunSheet", Modal,
     [] { gLoadNo = 2; gRunsheetMode = "Scanner"; gPickupCenter = false; }},
    {"mnuScannerPartyRunEntry", "frmScannerParty", Modal,
     [] { gLoadNo = 2; gRunsheetMode = "ScannerParty"; gPartyType = "Normal"; }},
    {"mnu_Cod_runsheet_02", "frmCOD_RS", Modal, [] { gLoadNo = 2; gRunsheetMode = "COD"; gPartyType = "COD"; }},
    {"mnuRunsheetEnt", "frmComputerRunSheet", Modal, [] { gLoadNo = 2; gRunsheetMode = "ScannerParty"; }},
    {"mnuLoadEntPickCenter", "frmScannerRunSheet", Modal,
     [] { gLoadNo = 2; gRunsheetMode = "Scanner"; gPickupCenter = true; }},
    {"mnuRunsheetClosure", "frmRunClose", Modal, nullptr, CommandGate::MainOffice},
    {"mnu_comp_runClose", "frmCompRunClose", Modal, nullptr, CommandGate::MainOffice},
    {"mnuScannerManualRunsheet", "frmScannerManualRunSheet", Modal, [] { gLoadNo = 1; gRunsheetMode = "Manual"; }},
    {"mnuManualRunsheet", "frmManualRunSheet", Modal, [] { gLoadNo = 1; gRunsheetMode = "Manual"; }},
    {"mnuScannerManualRunsheet2nd", "frmScannerManualRunSheet", Modal, [] { gLoadNo = 2; gRunsheetMode = "Manual"; }},
    {"mnuManualRunsheet2nd", "frmManualRunSheet", Modal, [] { gLoadNo = 2; gRunsheetMode = "Manual"; }},
    {"mnu_consignNo_move", "frmConsignmentMove", Modal},
    {"mnu_runsheet_add", "frmRunsheetNoSelect", Modal, [] { gRunsheetMode = "Add"; }, CommandGate::MainOffice},
    {"mnuRunsheetEdit", "frmRunsheetNoSelect", Modal, [] { gRunsheetMode = "Edit"; }, CommandGate::MainOffice},
    {"mnu_Runsheet_Cancel", "frmRunsheetCancel", Modal, [] { gNDAction = "Cancel"; },
     CommandGate::MainOfficeNotOperator},
    {"mnu_CompRunsheet_AreaChange", "frmRunsheetCancel", Modal, [] { gNDAction = "Change"; },
     CommandGate::MainOfficeNotOperator},
    {"mnu_PendingDocuments_Entry", "frmPendingDocEntry", Modal, [] { gDocKind = "Pending"; }},
    {"mnuMiscellaneousEntry", "frmPendingDocEntry", Modal, [] { gDocKind = "Misscellaneous"; },
     CommandGate::MainOffice, kMiscellaneousRefusal},
    {"mnuReturnPODCheckEntry", "frmRetPODCheckEntry", Modeless},
    {"mnu_drs_time_entry", "frmDRS_TimeEntry", Modal},
    {"mnu_DRS_Enttry", "frmDRSEntry", Modal},
    {"mnu_runsheet_barcode_scanning", "frmRunsheetBarCode", Modeless},
    {"mnu_barcode_scan_added_conno", "frmBarCode_Scan", Modeless},
    {"mnu_missing_entry", "frmMissingNoEntry", Modal},
    {"mnu_PickupEntry", "frmPickupRunsheet", Modal},
    {"mnuDelivery", "frmRunsheetClose", Modeless},
    {"mnu_RunsheetDoc_Delete", "frmRunsheetDelete", Modal},
    {"mnuConsignNoWiseEdit", "frmEditRunsheet", Modal},
    {"mnuPostCardEntry", "frmPostCardEntry", Modal},
    {"mnu_LocalPOD", "frmPODUpdate", Modeless, nullptr, CommandGate::MainOffice},
    {"mun_misroute_close", "frmMisrouteClose", Modal, nullptr, CommandGate::MainOffice, kBulkCloseRefusal},
    {"mnu_Drs_print", "frmManualRSPrint", Modal},
    {"mnu_DRS_Reason_change", "frmND_Reason_Update", Modal},
    {"mnu_Mobileno_entry", "frmMobileNoUpdate", Modal, nullptr, CommandGate::MainOffice},

    // Runsheet Close
    {"mnu_Drs_INOUT_Entry", "frmDRS_TimeEntry", Modal},
    {"mnu_Drs_Close", "frmDRSEntry", Modal},

    // Incoming Manifest
    {"mnu_IMF_New", "frmIncMFScanner", Modal},
    {"mnuIncomingManifest", "frmIncManifestScanner", Modal},
    {"mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest", Modal},
    {"mnu_MisrouteEntry", "frmIMF_Misroute_Entry", Modal},
    {"mnu_IncMF_WeightEdit", "frmIncMFWeightEdit", Modal},
    {"mnu_InMFNo_Change", "frmInMFNoChange", Modal},
    {"mnu_ImF_change", "frmIMFWeightEdit", Modal},
    {"mnu_IMF_Entry", "frmMF_ReceiverEntry", Modal},
    {"mnu_otc_upload", "frmOTCUpload", Modal},

    // Query
    {"mnuConsignWiseQuery", "frmConsignWiseQuery", Modal},
    {"mnu_ConsignmentWiseGridQuery", "frmConsignWiseGridQuery", Modal},
    {"mnuRunsheetQuery", "frmRunQuery", Modal},
    {"mnuManifestQuery", "frmManifestQuery", Modal, [] { gMFQueryMode = "QueryMode"; }},

    // Dummy POD
    {"mnupod", "frmPodCreate", Modal, [] { gDummyPodMode = true; }},
    {"mnu_Empty_POd", "frmEmptyPODPrint", Modal},

    // Non Delivery
    {"mnu_NonDelvy_RecEntry", "frmBranchNonDelvyEntry", Modal},
    {"mnu_NonDelivery_Entry", "frmNormalNonDel", Modal, [] { gNDAction = "Normal"; }, CommandGate::None, nullptr,
     kNonDeliveryNormal},
    {"MNU_REMAINDER_ENTRY", "frmNormalNonDel", Modal, [] { gNDAction = "Remainder"; }, CommandGate::None, nullptr,
     kNonDeliveryReminder},
    {"mnuNonDelRem", "frmNonDelRemainder", Modal, [] { gNDAction = "Remainder"; }},
    {"MNU_RETURN_ENTRY", "frmNonDel", Modal, [] { gNDAction = "Return"; }, CommandGate::None, nullptr,
     kNonDeliveryReturn},
    {"mnu_Misroute_P", "frmNonDelPrint", Modal, [] { gNDAction = "Misroute"; }, CommandGate::None, nullptr,
     kNonDeliveryMisroute},
    {"mnu_Misroute", "frmNonDel", Modal, [] { gNDAction = "Misroute"; }, CommandGate::None, nullptr,
     kNonDeliveryMisroute},
    {"mnu_NonDeliveryRemRetPrint", "frmNonDeliveryReprint", Modal, [] { gNDReprintKind = "Normal"; }},
    {"mnu_NonDelivery_ConsignPrint", "frmNonDeliveryReprint", Modal, [] { gNDReprintKind = "Consign"; }},
    {"mnu_NonDelivery_DestPrint", "frmNonDeliveryReprint", Modal, [] { gNDReprintKind = "Destination"; }},
    {"mnu_NonDelivery_RefNoPrint", "frmNonDeliveryReprint", Modal, [] { gNDReprintKind = "Refno"; }},
    {"mnuExcludingDesrtnWise", "frmNonDeliveryDestnWise", Modeless},
    {"mnuMisReprint", "frmNormalNonDelReprint", Modal},
    {"mnuMisDestnWise", "frmNonDelDestnWise", Modal},
    {"MNU_NONDELIVERY_DAILY_REPORT", "frmNDDailyReport", Modal},
    {"MNU_REMAINDER_DAILY_REPORT", "frmDailyReport", Modal, [] { gNDAction = "Remainder"; }, CommandGate::None,
     nullptr, kRemainderDaily},
    {"MNU_RETURN_DAILY_REPORT", "frmDailyReport", Modal, [] { gNDAction = "Return"; }, CommandGate::None, nullptr,
     kReturnDaily},
    {"MNU_MISROUTE_DAILY_REPORT", "frmDailyReport", Modal, [] { gNDAction = "Misroute"; }, CommandGate::None,
     nullptr, kMisrouteDaily},
    {"MNU_ND_TOTAL_REPORT", "frmNDReport", Modal},
    {"mnu_NDBranchwiseReport", "frmNDBranchReport", Modal},
    {"mnu_NonDel_ReasonWise_Report", "frmNonDelReasonWiseRpt", Modal},
    {"mnu_ND_Retrun_Report", "frmNDReturnReport", Modal, [] { gNDReturnKind = "Return"; }},
    {"mnu_NonDel_Misroute_Report", "frmNDReturnReport", Modal, [] { gNDReturnKind = "Misroute"; }},
    {"mnuNDCumRpt", "frmNonDelCumRpt", Modal},
    {"MNU_NONDELIVERY_QUERY", "frmNDSearch", Modal},
    {"mnuNonDeliveryReportReasonwise", "frmNonDelReport", Modal, [] { gNDReportKind = "Reasonwise"; }},
    {"mnuNonDeliveryReportBranchwise", "frmNonDelReport", Modal, [] { gNDReportKind = "Branchwise"; }},
    {"mnuNonDeliveryReportConsignmentwise", "frmNonDelReport", Modal, [] { gNDReportKind = "ConsignmentNo"; }},

    // Reports
    {"mnu_RS_Preprint", "frmRSPrint", Modal},
    {"mnu_preprint_scanner", "frmRunsheetNoPreprint", Modal,
     [] { gRunsheetMode = "Scanner"; gPickupCenterReprint = false; }},
    {"mnu_Party_Preprint", "frmRunsheetNoPreprint", Modal, [] { gRunsheetMode = "ScannerParty"; }},
    {"mnu_RunsheetPrintLaser", "frmRunsheetNewPrint", Modal},
    {"mnu_COD_Statement", "frmCODDailyStatement", Modal},
    {"mnuScannerReprint", "frmRunsheetNoSelect", Modal, [] { gRunsheetMode = "Scanner"; gPickupCenterReprint = false; }},
    {"mnuReprint", "frmRunsheetNoSelect", Modal, [] { gRunsheetMode = "ScannerParty"; }},
    {"mnu_RunsheetPickupCenterReprint", "frmRunsheetNoSelect", Modal,
     [] { gRunsheetMode = "Scanner"; gPickupCenterReprint = true; }},
    {"mnu_Localmanifest_report", "frmLocalManifestReport", Modal},
    {"mnuRunsheetReport", "frmScannerManualRunsheetReport", Modal, [] { gRunsheetMode = "Manual"; }},
    {"mnu_delvy_Inv_generate", "frmDelvyExpInvoice", Modal},
    {"mnu_Delivery_Expenses_Rpt", "frmDeliveryExpensesRpt", Modal},
    {"mnu_delivery_cum_rpt", "frmDeliveryExpensesCumRpt", Modal},
    {"mnu_cod_rpt03", "frmCOD_CumRpt", Modal},
    {"mnu_cod_rpt02", "frmCOD_Report", Modal},
    {"mnuIncMFRpt", "frmManifestQuery", Modal, [] { gMFQueryMode = "PrintMode"; }},
    {"mnu_IncMF_Hotc_Report", "frmManifestHOTCPrint", Modal},
    {"mnuIncMFDestinationWiseRpt", "frmIncManifestDestinationWise", Modeless},
    {"mnuInMFPrint", "frmManifestPrint", Modal},
    {"mnuIncMFDestnWise", "frmInMFOriginWiseRpt", Modal},
    {"mnu_IMF_Action", "frmIncMFLetterRpt", Modal},
    {"mnu_IMF_Rpt", "frmIHOTCRpt", Modal},
    {"mnu_IMF_Report", "frmIMFReport", Modal, [] { gMFQueryMode = "PrintMode"; }},
    {"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", Modal},
    {"mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", Modal},
    {"mnu_OTC_Mismatch_Report", "frmOTCMismatch_Rpt", Modal},
    {"mnu_branch_nondelivery_Report", "frmBranchNonDelvyReport", Modal},
    {"mnu_ManifestVsND_Report", "frmMisrouteReport", Modal, [] { gMismatchKind = "Manifest"; }},
    {"mnu_NDVsManifest_Report", "frmMisrouteReport", Modal, [] { gMismatchKind = "NonDel"; }},
    {"mnuDelvReport", "frmDeliveryRunsheet", Modal},
    {"mnuNonclosed", "frmNonClosedRunDetails", Modal},
    {"mnuNonDelDocsReport", "frmNonDelDocsRpt", Modal},
    {"mnuBranchWiseDelRpt", "frmBranchWiseNDRpt", Modal},
    {"mnu_Branch_Delivery_Report", "frmBranchWiseLocalNDRpt", Modal},
    {"mnu_Delivery_Time_Report", "frmDRSTimeDetails", Modal},
    {"mnuAreaWiseDeliveryReport", "frmAreaWiseNDRpt", Modal},
    {"mnu_reason_wise_rpt", "frmReasonWiseReport", Modal},
    {"mnu_NonPrinted_DRS", "frmNonPrintedRS", Modal},
    {"mnu_PendingDocs_Report", "frmPendingDocReport", Modal, [] { gDocKind = "Pending"; }},
    {"mnuMisscellaneousDocumentsRpt", "frmPendingDocReport", Modal, [] { gDocKind = "Misscellaneous"; }},
    {"mnu_PendingMisMatch_Report", "frmPendingMismatch", Modal},
    {"mnu_NonDelPendingMisMatch_Report", "frmNonDelPendingMismatchReport", Modal},
    {"mnu_PendingNonDelMisMatch_Report", "frmPendNDMismatchReport", Modal},
    {"mnuManifestMatch", "frmMisMatchReports", Modal, [] { gMismatchKind = "Manifest"; }},
    {"mnu_rs_imf_mismatch", "frmWeightMismatch", Modal},
    {"mnuRunsheetMismatch", "frmMisMatchReports", Modal, [] { gMismatchKind = "Runsheet"; }},
    {"mnuStatus", "frmIncMFStatusWiseRpt", Modal},
    {"mnuRuns_MFDAte", "frmRunvsIMF", Modal},
    {"muIncMFRetPOD", "frmMisMatchIncMFRetPod", Modal, [] { gMismatchKind = "Manifest"; }},
    {"mnuRetPodvsIncMF", "frmMisMatchIncMFRetPod", Modal, [] { gMismatchKind = "Runsheet"; }},
    {"mnuRetOMFRpt", "frmRetDocsOMFRpt", Modal},
    {"mnu_mis_run_omf", "frmMisrouteMismatch", Modal},
    {"mnu_LocalMismatch", "frmLocalMismatch", Modal},
    {"mnu_Ho_localMismatch", "frmHOLocalMismatch", Modal},
    {"mnu_HOVsBranch", "frmBranchLocalMismatch", Modal},
    {"mnu_Local_Mismatch_Rpt", "frmLocalMismatchRpt", Modal},
    {"mnu_local_booking_rpt", "frmLocalBookingRpt", Modal},
    {"mnuDummyPodReport", "frmDummyPodReport", Modal},
    {"mnu_Return_Pod_Rpt", "frmReturnPODRpt", Modal},
    {"mnuRetPODReport", "frmReturnPODRpt", Modal},
    {"mnuNDDocumentsRpt", "frmNDDocumentsRpt", Modal},
    {"mnu_NonDel_OriginWise", "frmNDDocumentsOrigin", Modal},
    {"mnuRetAreaWise", "frmReturnPODCumulativeRpt", Modal, [] { gRetPodCumKind = "Area"; }},
    {"mnuBranchWiseRpt", "frmReturnPODCumulativeRpt", Modal, [] { gRetPodCumKind = "Branch"; }},
    {"mnu_Delvy_Report", "frmDelvyPointReport", Modal},
    {"mnuReturnPODCumulativeReport", "frmRetunPODReport", Modal},
    {"mnuManifestCumulativeRpt", "frmRunAreaCumRpt", Modal, [] { gCumRptKind = "Manifest"; }},
    {"mnuManifestCumulative", "frmCumulativeReport", Modal, [] { gCumRptKind = "Manifest"; }, CommandGate::None,
     nullptr, kCumulativeManifest},
    {"mnu_IncMF_EntryTime_Rpt", "frmUserMFRpt", Modal, [] { gCumRptKind = "Manifest"; }},
    {"mnu_IncMFUserReport", "frmUserMFRpt", Modal, [] { gCumRptKind = "ManifestUser"; }},
    {"mnuManifestDocsOriginReport", "frmManifestDocsReport", Modal},
    {"mnu_EntryTimeRpt", "frmRunShtTimeRpt", Modal},
    {"mnu_UserMFTime_Report", "frmUserMFRpt", Modal, [] { gCumRptKind = "RunSheet"; }},
    {"mnu_RS_log", "frmRSLog_Rpt", Modal},
    {"mnuUserWise", "frmUserWiseReport", Modal, [] { gUserWiseKind = "UserWise"; }, CommandGate::None, nullptr,
     kUserWise},
    {"mnuMachineWise", "frmUserWiseReport", Modal, [] { gUserWiseKind = "MachineWise"; }, CommandGate::None, nullptr,
     kMachineWise},
    // "Runsheet" here, "RunSheet" for the area-wise and entry-time reports:
    // each screen compares with its own spelling.
    {"mnuRunsheetCumulative", "frmCumulativeReport", Modal, [] { gCumRptKind = "Runsheet"; }, CommandGate::None,
     nullptr, kCumulativeRunsheet},
    {"mnuRunsheetCumulativeArea", "frmRunAreaCumRpt", Modal, [] { gCumRptKind = "RunSheet"; }},
    {"mnuRunsheetAreaWiseReport", "frmRunSheetAreaRpt", Modal},
    {"mnuSepRunAreaStatusWiseRpt", "frmRunSheetAreaStatusRpt", Modal},
    {"mnu_Report_RS_Weight", "frmRunReport", Modal},
    {"mnu_misroute_Reprot", "frmMisrouteDet_Rpt", Modal},
    {"mnu_RunsheetDailyReport", "frmRunSheetDailyReport", Modal},
    {"mnu_RunsheetMonthlyReport", "frmRunMonthlyRpt", Modal},
    {"mnuDelDetailsRpt", "frmDeletedRpt", Modal},
    {"mnuMisRouteLetter", "frmMisrouteLetter", Modal},
    {"mnuCargoReport", "frmCargoRpt", Modal},
    {"mnuPostCardEntryReport", "frmPostCardEntryReport", Modal},
    {"mnu_Time_sheet", "frmTimeSheet", Modal},

    // The month change
    {"mnuChangeMonth", "frmChangeMonth", Modal},

    // Commands without a menu item
    {"ShowCargoDestination", "frmCargoDestination", Modal},
    {"ShowCargoCalculate", "frmCargoCalculate", Modal},
    {"ShowCargoMaster", "frmCargoMas", Modal},
    {"ShowOthersDestination", "frmOthersDestn", Modal},
    {"ShowCargoMapping", "frmCargoMapping", Modal},
    {"ShowCargoUpdate", "frmCargoUpdate", Modal},
    {"ShowCargoInvoice", "frmGargoInvoice", Modeless},
    {"ShowCargoInvoiceCumulative", "frmCargoInvoiceCumulativeReport", Modeless},
    {"ShowCargoReportModeless", "frmCargoRpt", Modeless},
    {"ShowPeriodicReport", "frmPeriodicReport", Modeless},
    {"ShowReturnPODCheck", "frmReturnPODCheck", Modal},
    {"ShowBranchwiseConvertText", "frmBranchwiseConvertText", Modal},
    {"ShowConversion", "frmConversion", Modal},
    {"ShowViewFile", "frmViewFile", Modal},
    {"ShowMobileNoReport", "frmMobileNoRpt", Modal},
};

bool gatePasses(CommandGate gate) {
    switch (gate) {
    case CommandGate::None: return true;
    case CommandGate::MainOffice: return gMainOffice;
    case CommandGate::MainOfficeNotOperator: return gMainOffice && gUserCategory != "Operator";
    }
    return false;
}

// What the user knows the command by: the item's caption without its
// access-key marks and spreading blanks; the screen's name for a command
// that no item invokes.
std::string commandTitle(const MenuCommand& command) {
    for (const MenuItemDesign& design : MainMenuDesign()) {
        if (std::string_view(design.name) != command.item) continue;
        std::string plain;
        for (const char* c = design.caption; *c; ++c) {
            if (*c == '&') {
                if (c[1] != '&') continue;
                ++c;
            }
            plain += *c;
        }
        return Trim(plain);
    }
    return command.screen;
}

ui::Control& controlOf(ui::Form& screen, const char* name) {
    ui::Control* control = screen.find(name);
    if (!control) throw std::logic_error("no control " + std::string(name) + " on " + screen.name());
    return *control;
}

void adjust(ui::Form& screen, const ScreenAdjustment& step) {
    switch (step.op) {
    case Op::Caption: {
        auto* captioned = dynamic_cast<ui::CaptionControl*>(&controlOf(screen, step.control));
        if (!captioned) throw std::logic_error(std::string(step.control) + " on " + screen.name() + " has no caption");
        captioned->setCaption(step.text);
        break;
    }
    case Op::Show: controlOf(screen, step.control).setVisible(true); break;
    case Op::Hide: controlOf(screen, step.control).setVisible(false); break;
    case Op::TopOf: controlOf(screen, step.control).setTop(controlOf(screen, step.text).top() + step.offset); break;
    case Op::LeftOf: controlOf(screen, step.control).setLeft(controlOf(screen, step.text).left() + step.offset); break;
    case Op::FormCaption: screen.setCaption(step.text); break;
    case Op::AppendFormCaption: screen.setCaption(screen.caption() + step.text); break;
    }
}

void runNamed(ui::Application& app, std::string_view command) { RunMenuCommand(Screens::Of(app), command); }

} // namespace

const MenuCommand* FindMenuCommand(std::string_view item) {
    const auto it = std::ranges::find_if(kCommands, [item](const MenuCommand& c) { return c.item == item; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

void AdjustScreen(ui::Form& screen, std::span<const ScreenAdjustment> adjustments) {
    for (const ScreenAdjustment& step : adjustments) adjust(screen, step);
}

void RunMenuCommand(Screens& screens, std::string_view item) {
    const MenuCommand* command = FindMenuCommand(item);
    if (!command) return;
    if (!gatePasses(command->gate)) {
        if (command->refusal) screens.app().msgBox(command->refusal, ui::MsgIcon::Information);
        return;
    }
    if (command->writeModes) command->writeModes();
    const auto adjustments = command->adjustments;
    screens.open(command->screen, command->show, [adjustments](ui::Form& screen) { AdjustScreen(screen, adjustments); },
                 commandTitle(*command));
}

void ShowCargoDestination(ui::Application& app) { runNamed(app, "ShowCargoDestination"); }
void ShowCargoCalculate(ui::Application& app) { runNamed(app, "ShowCargoCalculate"); }
void ShowCargoMaster(ui::Application& app) { runNamed(app, "ShowCargoMaster"); }
void ShowOthersDestination(ui::Application& app) { runNamed(app, "ShowOthersDestination"); }
void ShowCargoMapping(ui::Application& app) { runNamed(app, "ShowCargoMapping"); }
void ShowCargoUpdate(ui::Application& app) { runNamed(app, "ShowCargoUpdate"); }
void ShowCargoInvoice(ui::Application& app) { runNamed(app, "ShowCargoInvoice"); }
void ShowCargoInvoiceCumulative(ui::Application& app) { runNamed(app, "ShowCargoInvoiceCumulative"); }
void ShowCargoReportModeless(ui::Application& app) { runNamed(app, "ShowCargoReportModeless"); }
void ShowPeriodicReport(ui::Application& app) { runNamed(app, "ShowPeriodicReport"); }
void ShowReturnPODCheck(ui::Application& app) { runNamed(app, "ShowReturnPODCheck"); }
void ShowBranchwiseConvertText(ui::Application& app) { runNamed(app, "ShowBranchwiseConvertText"); }
void ShowConversion(ui::Application& app) { runNamed(app, "ShowConversion"); }
void ShowViewFile(ui::Application& app) { runNamed(app, "ShowViewFile"); }
void ShowMobileNoReport(ui::Application& app) { runNamed(app, "ShowMobileNoReport"); }

bool RunAboutProgram(ui::Application& app) {
    const std::filesystem::path program = Screens::Of(app).context().programFolder / "Aboutus.exe";
    std::error_code error;
    if (!std::filesystem::is_regular_file(program, error)) return false;
    // The fixed path alone: no shell, no arguments, and the program's
    // environment without the database credentials.
    const std::string path = program.string();
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    std::vector<char*> environment = sys::ChildEnvironment();
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environment.data()) != 0) return false;
    // Not waited for; a thread of its own collects it when it ends.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace despatchly::shell
