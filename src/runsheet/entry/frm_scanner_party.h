#pragma once

// frmScannerParty, "Delivery RunSheet Entry": a delivery run sheet for
// parties (bulk consignees), ordinary or cash on delivery, first load or
// re-delivery. New R.Sheet starts it (taking up this PC's unsaved lines of
// the day or dropping them); the header names area and staff, the party's
// boxes the consignee; each scanned consignment is checked and stored at once
// as a pending line of this PC, grouped by consignee. F2 opens the lines for
// correction, F6 asks for the trip's contact, saves the run sheet under the
// server's next number and prints it on laser paper.

#include "runsheet/entry/party_boxes.h"
#include "runsheet/entry/pending_line_editor.h"
#include "runsheet/entry/scanner_entry_frame.h"

#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmScannerParty : public ScannerEntryFrame {
public:
    explicit frmScannerParty(ui::Application& app, std::filesystem::path programFolder = {});

    ui::TextBox& txtPartyCode;
    ui::ListBox& lstPartyCode;
    ui::TextBox& txtConsigneeName;
    ui::TextBox& txtAddress2;
    ui::TextBox& txtAddress3;
    ui::Label& lblF1;
    ui::ListBox& lstStaffCode;

    void EachDocumentControlClear() override;
    void Grid_Format() override;

    PendingLineEditor& editor() { return editor_; }
    int GroupNo() const { return intGroupNo; }

private:
    void LayOut();
    void WireEvents();
    void WireHeaderKeys();
    void WireLineKeys();
    void Opening() override;

    // The header and the party (screen.cpp).
    void BarcodeDrsEntered();
    void StaffEntered();
    void MobileEntered();
    void ConsigneeEntered();

    // New R.Sheet and the line list (lines.cpp).
    void NewRunsheet() override;
    void ResumeLines(const std::vector<PendingLine>& lines);
    // Also once the edit grid is closed.
    void ShowStoredLines() override;

    // Scans (scan.cpp).
    void ConsignmentKeyDown(int& keyCode) override;
    void ConsignmentEntered() override;
    void CreatePartyWhenAsked();
    bool FillFromMasters(const CheckedCode& code, const std::string& scanned);
    // `now` is the server's clock when the line is to be stored (the
    // ScannerParty mode), none when the scan only fills the boxes.
    void AddPartyConsignment(const CheckedCode& code, const std::optional<ManifestLine>& manifest,
                             const std::optional<db::DateTime>& now);

    PendingLineEditor editor_;
    PartyBoxes party_;
    int intGroupNo = 1;
    int intPrintStatus = 0;
    std::string strLastConsignee;
    std::string strResumedConsignee;
    bool blnGridRebuilt = false;
};

} // namespace despatchly::runsheet
