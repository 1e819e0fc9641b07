#pragma once

// frmScannerRunSheet, "Scanner Runsheet Entry": a delivery run sheet built
// by scanning. New R.Sheet starts it (taking up this PC's unsaved lines of
// the day or dropping them), the header names area, staff, remarks, weight
// and vehicle, and each scanned consignment is checked and stored at once as
// a pending line of this PC. F6 asks for the trip's contact and saves the run
// sheet under the server's next number, then offers the laser print.

#include "platform/ui/ui.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_header.h"
#include "runsheet/entry/pending_lines.h"
#include "runsheet/entry/scan_checks.h"

#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmScannerRunSheet : public ui::Form {
public:
    explicit frmScannerRunSheet(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;
    ui::Label& lblRunSheetDateValue;
    ui::DatePicker& dtpRunSheetDate;
    ui::Label& lblRunSheetNoValue;
    ui::TextBox& txtRSNo;
    ui::TextBox& txtAreaCode;
    ui::Label& lblAreaNameValue;
    ui::TextBox& txtStaffCode;
    ui::TextBox& txtRemarks;
    ui::TextBox& txtWeight;
    ui::TextBox& txtPieces;
    ui::ComboBox& cboVehicleType;
    ui::ComboBox& cboDeliveryType;
    ui::TextBox& txtCustName;
    ui::TextBox& txtMobileNo;
    ui::TextBox& txtCODAmount;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblNoOfDocumentsValue;
    ui::Label& lblMessage;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdReturn;
    ui::Label& lblSave;
    ui::Label& lblKeyValueStatus;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraIndicator;
    ui::Label& lblSelectGrid;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblEscape;
    // Made last, so they are drawn over the fields and the grid they pop
    // up on.
    ui::ListBox& lstAreaCode;
    ui::Frame& fraContact;
    ui::TextBox& txtContact;
    ui::TextBox& txtMobile;

    // Public procedures other screens may call.
    void EnableControls(bool on);
    void RunSheetControlsClear();
    void EachDocumentControlClear();
    void Grid_Format();

    int DocumentCount() const { return documentCount_; }
    bool InEditMode() const { return editMode_; }

private:
    void AddCaptions();
    void LayOut();
    void WireEvents();
    void WireHeaderKeys();
    void WireContactKeys();
    void Opening();

    // The header (screen.cpp).
    void AbandonEntry();
    void DeliveryTypeEntered();

    // New R.Sheet and the grid (grid.cpp).
    void NewRunsheet();
    void ShowWorkingDate(const db::DateTime& date);
    void ResumeLines(const std::vector<PendingLine>& lines);
    void ShowLine(int row, const PendingLine& line);
    void SelectGrid();
    void GridKeyDown(int& keyCode);
    void EditSelectedRow();
    void DeleteSelectedRow();
    void ShowEntryLegend();
    void ShowGridLegend();

    // Scans (scan.cpp).
    void ConsignmentKeyDown(int& keyCode);
    void ConsignmentEntered();
    bool HeaderReady();
    void StorePendingLine(const CheckedCode& code, const std::optional<Booking>& booking,
                          const std::optional<ManifestLine>& manifest, const db::DateTime& now);
    void AfterStoredLine();
    void Refuse(const std::string& status);

    // Saving (save.cpp).
    void SaveAndPrintRunsheet();
    void PrintSaved(std::int64_t number, const db::DateTime& date, const std::string& created);

    PendingOwner Owner() const;
    std::string DeliveryTypeCode() const;
    void Say(const std::string& prompt, const std::string& title = {});
    void Focus(ui::Control& control);

    std::filesystem::path programFolder_;
    // The run sheet's date, taken from the server at New: its lines, look-ups
    // and save all go under it, also after midnight.
    db::DateTime workingDate_;
    int documentCount_ = 0;
    bool editMode_ = false;
    int editRow_ = 0;
    bool focusNewOnShow_ = false;
    AreaBoxes area_;
    ContactFrame contact_;
    HeaderArea headerArea_;
};

} // namespace despatchly::runsheet
