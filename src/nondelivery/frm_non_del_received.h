#pragma once

// frmBranchNonDelvyEntry, "Branch Non Delvy Docs Received Entry": the main
// office scans the paper documents of undelivered consignments a branch
// sends back, under their run sheet date and branch, each with a document
// status and the next serial of that date and branch. Complete prints what
// is missing, in excess and returned; the cumulative frame counts a date's
// documents per branch.

#include "common/entry_grid_rows.h"
#include "platform/ui/ui.h"
#include "reports/frame/report_screen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::nondelivery {

class frmBranchNonDelvyEntry : public reports::ReportScreen {
public:
    frmBranchNonDelvyEntry(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdComplete;
    ui::CommandButton& cmdCumulative;
    ui::CommandButton& cmdReturn;
    ui::DatePicker& dtpManifestDate;
    ui::TextBox& txtBranchName;
    ui::ListBox& lstBranchName;
    ui::Label& lblBranchCode;
    ui::TextBox& txtReceivedBy;
    ui::TextBox& txtRemarks;
    ui::TextBox& txtReasonCode;
    ui::TextBox& txtReasonName;
    ui::ListBox& lstReasonCode;
    ui::CheckBox& chkReasonLock;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtMobileNo;
    ui::Label& lblSerialNoValue;
    ui::Label& lblDocs;
    ui::Label& lblStatus;
    ui::Label& lblNoOfDays;
    ui::Label& lblSmsStatus;
    ui::FlexGrid& msgGrid;
    ui::FlexGrid& msgNonDelvy;
    ui::CheckBox& chkNonDel;
    ui::Frame& fraIndicator;
    ui::Label& lblEscape;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblSelectGrid;
    ui::Label& Label7;
    // The cumulative report frame.
    ui::Frame& fraCumulative;
    ui::DatePicker& dtpPrintDate;
    ui::ComboBox& cboBranch;
    ui::FlexGrid& msgCum;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdCancel;

private:
    void LayOut();
    void LayOutCumulative();
    void Wire();
    void WireEntryKeys();
    void WireGridKeys();
    void WireCumulative();

    // Receiving (frm_non_del_received.cpp).
    void ClearReceivingScreen();
    void EnableReceivingInputs(bool enabled);
    void FormatReceivedGrid();
    void FormatNdDetailsGrid();
    void CancelReceivingEntry();
    void StartReceiving();
    void TakeDate();
    bool LoadRunsheetBranches();
    void BranchListFromNameBox();
    void TakeListedBranch();
    void TakeBranchByName();
    bool getBranchName(const std::string& branchCode);
    void LoadPendingNonDeliveryDocs();
    void LoadReceivedDocs();
    void LoadNextSerialNo();
    void LoadReasonList();
    void TakeReason();
    void ShowKeyHelp(bool gridState);
    void OpenLocalManifestEntry();
    db::DateTime ReceivingDate() const;
    std::string BranchCode() const;

    // Scans, corrections and deletions (frm_non_del_received_scan.cpp).
    void Scan();
    void GetDocStatus();
    void GetRunsheetReasonAndMobile();
    void ShowSmsStatus(const std::string& origin, std::int64_t consignmentNo);
    void SelectGrid();
    void EditGridRow();
    void DeleteGridRow();
    void EndScan();

    // Completion lists (frm_non_del_received_complete.cpp).
    void Complete();
    void PrintHeader(printing::TextPrint& out, const std::int16_t& pageNo);

    // The cumulative frame (frm_non_del_received_cumulative.cpp).
    void OpenCumulative();
    void CloseCumulative();
    void RunCumulative();
    void LoadCumulativeBranches();
    void FormatCumulativeGrid();
    void ShowCumulative();
    void PrintCumulative();
    void PrintHeader_Cum(printing::TextPrint& out, const std::int16_t& pageNo);
    void ExportCumulative();

    // The received row taken up with F2, until the next scan ends the edit.
    using EditedRow = common::TakenUpRow;
    std::optional<EditedRow> edited_;
    int lastSerialSaved_ = 0;
    int awaitedDocs_ = 0;
    // The scan being handled.
    std::string scanOrigin_;
    std::int64_t scanConsignmentNo_ = 0;
    std::string scanStatus_;
    int scanDays_ = 0;
};

} // namespace despatchly::nondelivery
