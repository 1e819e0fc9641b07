#pragma once

// frmScannerManualRunSheet, "Scanner Manual RunSheet": a delivery run sheet
// written on pre-numbered paper. The operator picks the branch and date,
// types the sheet's number (new, a saved run sheet reopened, or stored lines
// resumed or dropped), gives area, staff, remarks, weight and the reason of
// the lines, and scans the consignments; each is checked and stored at once
// under the typed number. A consignment delivered on another run sheet, or
// with its status not updated there, can have that earlier line corrected
// in "Delivery Status Update". F6 asks for the trip's contact and saves the
// run sheet, registering its number; nothing is printed.

#include "runsheet/entry/grid_legend.h"
#include "runsheet/entry/manual_lines.h"
#include "runsheet/entry/runsheet_entry_frame.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::runsheet {

// The reason list's items: the name in 30 characters, "|", the code in 5.
inline constexpr std::size_t kReasonNameWidth = 30;
inline constexpr std::size_t kReasonCodeWidth = 5;

// A run sheet number as typed: its digits from the start, blanks skipped, up
// to the first other character; 0 without any.
std::int64_t LeadingNumber(std::string_view text);

class frmScannerManualRunSheet : public RunsheetEntryFrame {
public:
    explicit frmScannerManualRunSheet(ui::Application& app, std::filesystem::path programFolder = {});

    ui::ComboBox& cboBranchCode;
    ui::DatePicker& dtpRunSheetDateValue;
    ui::TextBox& txtRunSheetNoValue;
    ui::TextBox& txtRemarks;
    ui::ComboBox& cboReason;
    ui::Label& lblSelection;
    ui::Label& lblSave;
    ui::ListBox& lstStaffCode;
    ui::Frame& fraIndicator;
    ui::Label& lblSelectGrid;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblEscape;
    // "Delivery Status Update".
    ui::Frame& Frame1;
    ui::TextBox& txtDelvyRunsheetNo;
    ui::TextBox& txtDBranch;
    ui::TextBox& txtDAreaName;
    ui::TextBox& txtDStaffName;
    ui::DatePicker& dtpDDate;
    ui::ComboBox& cboFraReason;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdDCancel;

    void RunSheetControlsClear() override;
    void EachDocumentControlClear() override;
    void Grid_Format() override;

    bool InEditMode() const { return editSerial_ != 0; }

private:
    void AddCaptions();
    void LayOut();
    void WireEvents();
    void WireHeaderKeys();
    void WireStatusFrame();
    void Opening() override;

    void LoadBranchCodes();
    void LoadReasonCodes();
    void LoadStatusReasons();

    // New and Exit (frm_scanner_manual_runsheet.cpp).
    void NewRunsheet() override;
    void ExitScreen();
    // False, with the contact frame opened, while the typed number has no
    // saved run sheet.
    bool TypedNumberSaved();
    void AreaEntered();
    void EndEntry(bool pickerOff, bool gridOff);

    // The number (manual_runsheet_number.cpp).
    void RunsheetNoEntered();
    void RefuseNumber(const NumberCheck& check);
    void ReopenRunsheet(const NumberCheck& check);
    void ResumeRunsheetLines();

    // Scans and saving (manual_runsheet_scan.cpp).
    void ConsignmentKeyDown(int& keyCode) override;
    void ConsignmentEntered() override;
    bool HeaderReady();
    void Weigh(const ManualScan& scan);
    // The stored line shown: added, or in the edited row.
    void StorePendingLine(const ManualScan& scan, bool edited);
    void LoadRunsheetLines(const std::vector<ManualLine>& lines);
    // The lines under the typed number.
    void ShowStoredLines() override;
    void ContactAccepted() override { SaveManualRunsheet(); }
    void SaveManualRunsheet();

    // The grid's keys (manual_runsheet_grid.cpp).
    void SelectGrid();
    void EditSelectedRow();
    void DeleteSelectedRow();

    // Delivery status update (manual_status_update.cpp).
    void OpenStatusUpdate(const EarlierLine& line);
    void UpdateStatus();
    void CloseStatusUpdate();

    // A focus move of the entry lands also on a box disabled at the moment.
    void Aim(ui::Control& control);
    ManualRunsheet Sheet() const;
    std::int64_t TypedNumber() const;
    std::string ReasonCode() const;
    std::string Branch() const;

    // The run sheet the typed number was checked as: lines are stored and
    // saved under its date only.
    std::optional<ManualRunsheet> checked_;
    // The consignment last split, and the earlier line the status update
    // corrects.
    CheckedCode scanned_;
    EarlierLine earlier_;
    GridLegend legend_;
    // The serial number of the line taken with F2, 0 when none is.
    int editSerial_ = 0;
    int editRow_ = 0;
};

} // namespace despatchly::runsheet
