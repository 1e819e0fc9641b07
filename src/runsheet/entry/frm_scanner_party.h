#pragma once

// frmScannerParty, "Delivery RunSheet Entry": a delivery run sheet for
// parties (bulk consignees), ordinary or cash on delivery, first load or
// re-delivery. New R.Sheet starts it (taking up this PC's unsaved lines of
// the day or dropping them); the header names area and staff, the party's
// boxes the consignee; each scanned consignment is checked and stored at once
// as a pending line of this PC, grouped by consignee. F2 opens the lines for
// correction, F6 asks for the trip's contact, saves the run sheet under the
// server's next number and prints it on laser paper.

#include "platform/ui/ui.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_header.h"
#include "runsheet/entry/pending_line_editor.h"
#include "runsheet/entry/pending_lines.h"
#include "runsheet/entry/scan_checks.h"

#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmScannerParty : public ui::Form {
public:
    explicit frmScannerParty(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;
    ui::ComboBox& cboDeliveryType;
    ui::DatePicker& dtpRunSheetDate;
    ui::Label& lblRunSheetDateValue;
    ui::Label& lblRunSheetNoValue;
    ui::TextBox& txtRSNo;
    ui::TextBox& txtAreaCode;
    ui::Label& lblAreaNameValue;
    ui::ListBox& lstAreaCode;
    ui::TextBox& txtStaffCode;
    ui::TextBox& txtPartyCode;
    ui::ListBox& lstPartyCode;
    ui::TextBox& txtMobileNo;
    ui::TextBox& txtConsigneeName;
    ui::TextBox& txtAddress2;
    ui::TextBox& txtAddress3;
    ui::TextBox& txtPieces;
    ui::TextBox& txtWeight;
    ui::ComboBox& cboVehicleType;
    ui::TextBox& txtCODAmount;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblKeyValueStatus;
    ui::Label& lblF1;
    ui::Label& lblNoOfDocumentsValue;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdReturn;
    ui::Label& lblMessage;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraContact;
    ui::TextBox& txtContact;
    ui::TextBox& txtMobile;
    ui::ListBox& lstStaffCode;

    // Public procedures of the window.
    void RunSheetControlsClear();
    void EachDocumentControlClear();
    void EnableControls(bool blnFlag);
    void Grid_Format();

    PendingLineEditor& editor() { return editor_; }
    int DocumentCount() const { return intDocumentCount; }
    int GroupNo() const { return intGroupNo; }

private:
    void LayOut();
    void WireEvents();
    void WireHeaderKeys();
    void WireLineKeys();
    void WireContactKeys();
    void Opening();

    // The header and the party (screen.cpp).
    void BarcodeDrsEntered();
    void StaffEntered();
    void PartyEntered();
    void ShowPartyList();
    void PartyPicked();
    void MobileEntered();
    void ConsigneeEntered();
    void LeaveEntry();
    void DeliveryTypeEntered();

    // New R.Sheet and the line list (lines.cpp).
    void NewRunsheet();
    void ResumeLines(const std::vector<PendingLine>& lines);
    void ShowLines(const std::vector<PendingLine>& lines);
    void EditorClosed();

    // Scans (scan.cpp).
    void ConsignmentKeyDown(int& keyCode);
    void ConsignmentEntered();
    bool HeaderReady();
    bool FillFromMasters(const CheckedCode& code, const std::string& scanned);
    // `now` is the server's clock when the line is to be stored (the
    // ScannerParty mode), none when the scan only fills the boxes.
    void AddPartyConsignment(const CheckedCode& code, const std::optional<ManifestLine>& manifest,
                             const std::optional<db::DateTime>& now);
    void Refuse(const std::string& text, bool inMessageBox = false);
    void Refuse(const ScanRefusal& refusal);

    // Saving (save.cpp).
    void SavePartyRunsheet();
    void PrintSaved(std::int64_t number);

    PendingOwner Owner() const;
    void ShowRunsheetDate(const db::DateTime& date);
    void Say(const std::string& prompt, const std::string& title = {});
    void Focus(ui::Control& control);

    std::filesystem::path programFolder_;
    AreaBoxes area_;
    HeaderArea headerArea_;
    ContactFrame contact_;
    PendingLineEditor editor_;
    int intDocumentCount = 0;
    int intGroupNo = 1;
    int intPrintStatus = 0;
    std::string strLastConsignee;
    std::string strResumedConsignee;
    bool blnCreateParty = false;
    bool blnGridRebuilt = false;
    bool focusNewOnShow_ = false;
    // The run sheet's date: the server's day when the window opened, then
    // the day New R.Sheet started the run sheet on. Every line of the run
    // sheet is stored, found and saved under it.
    db::DateTime runsheetDate_;
};

} // namespace despatchly::runsheet
