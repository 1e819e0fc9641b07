#pragma once

// frmDRS_TimeEntry, "Runsheet Delivery Out-IN Time Entry": DRS-OUT records
// when a run sheet leaves, confirmed by its last page number; DRS-IN records
// its return with the delivery points, the count of undelivered documents
// and a scan of each of them. The day's times show in one grid, the run
// sheet's undelivered scans in another.

#include "grid/cell_grid.h"
#include "platform/ui/ui.h"

#include <filesystem>

namespace despatchly::runsheet {

class frmDRS_TimeEntry : public ui::Form {
public:
    explicit frmDRS_TimeEntry(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblHeading;
    ui::Frame& fraEntryType;
    ui::OptionButton& optOutTime;
    ui::OptionButton& optInTime;
    ui::DatePicker& dtpRunsheetDate;
    ui::TextBox& txtRunsheetNo;
    ui::CommandButton& cmdFind;
    ui::TextBox& txtTotDocs;
    ui::TextBox& txtPages;
    ui::TextBox& txtDelvyPoints;
    ui::TextBox& txtTotNDocs;
    ui::TextBox& txtConsignmentNo;
    ui::CheckBox& chkDelete;
    grid::CellGrid& CellGrid1;
    grid::CellGrid& CellGrid2;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdExit;

    // The rows the scan grid showed at its last load.
    int ScanCount() const { return scanCount_; }

private:
    void LayOut();
    void Wire();
    void SetGridsEnabled(bool on);
    void New();
    void Find();
    void RunsheetEntered();
    void PagesEntered();
    void DeliveryPointsEntered();
    void NonDeliveredCountEntered();
    void ConsignmentScanned();
    void SaveDrsTime();
    void InsertDrsScanTime(const char* entryType, std::int32_t runsheetNo, std::int32_t documents);
    void SetupTimeGridColumns();
    void LoadTimeGrid();
    void SetupScanGridColumns();
    void LoadNonDeliveredScans();

    int scanCount_ = 0;
};

} // namespace despatchly::runsheet
