#pragma once

// frmScannerRunSheet, "Scanner Runsheet Entry": a delivery run sheet built
// by scanning. New R.Sheet starts it (taking up this PC's unsaved lines of
// the day or dropping them), the header names area, staff, remarks, weight
// and vehicle, and each scanned consignment is checked and stored at once as
// a pending line of this PC. F6 asks for the trip's contact and saves the run
// sheet under the server's next number, then offers the laser print.

#include "runsheet/entry/grid_legend.h"
#include "runsheet/entry/scanner_entry_frame.h"

#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmScannerRunSheet : public ScannerEntryFrame {
public:
    explicit frmScannerRunSheet(ui::Application& app, std::filesystem::path programFolder = {});

    ui::TextBox& txtRemarks;
    ui::TextBox& txtCustName;
    ui::Label& lblSave;
    ui::Frame& fraIndicator;
    ui::Label& lblSelectGrid;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblEscape;

    void EachDocumentControlClear() override;
    void Grid_Format() override;

    bool InEditMode() const { return editMode_; }

private:
    void AddCaptions();
    void LayOut();
    void WireEvents();
    void WireHeaderKeys();
    void Opening() override;

    // New R.Sheet and the grid (grid.cpp).
    void NewRunsheet() override;
    void ResumeLines(const std::vector<PendingLine>& lines);
    void SelectGrid();
    void EditSelectedRow();
    void DeleteSelectedRow();

    // Scans (scan.cpp).
    void ConsignmentKeyDown(int& keyCode) override;
    void ConsignmentEntered() override;
    void StorePendingLine(const CheckedCode& code, const std::optional<Booking>& booking,
                          const std::optional<ManifestLine>& manifest, const db::DateTime& now);
    void AfterStoredLine();

    GridLegend legend_;
    bool editMode_ = false;
    int editRow_ = 0;
};

} // namespace despatchly::runsheet
