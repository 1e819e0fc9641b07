#pragma once

// Consignments added to a printed run sheet after printing get the page,
// and with it the barcode DRS number, of one of its printed pages: the
// lines without a page are listed in a spreadsheet grid with the run
// sheet's pages and numbers to choose from, and each row's Save button
// writes its pair.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <filesystem>
#include <optional>

namespace despatchly::runsheet {

class frmBarCode_Scan : public ui::Form {
public:
    frmBarCode_Scan(ui::Application& app, const std::filesystem::path& programFolder);

    // The grid's columns, from 1.
    enum Column { kRunsheetNo = 1, kAreaCode, kOrigin, kConsignmentNo, kPageNo, kBarRSNo, kFunction };

    ui::Label& lblTitle;
    ui::DatePicker& dtpRSDate;
    ui::CommandButton& cmdFind;
    ui::TextBox& txtRSNo;
    ui::SpreadGrid& sp1;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void Wire();
    void New();
    void Find();
    void LoadGrid(std::int64_t runsheetNo);
    void SaveRow(int row);
    void CellLeft(int col, int row);
    // Selects the row's cells up to `col` and puts the focus on the grid.
    void Point(int row, int col, const char* message);

    // The date the grid was loaded for.
    std::optional<db::DateTime> loadedDate_;
};

} // namespace despatchly::runsheet
