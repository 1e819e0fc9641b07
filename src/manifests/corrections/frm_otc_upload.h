#pragma once

// frmOTCUpload, "OTC Details Upload": OTC consignments with their pieces and
// weights read from a workbook's active sheet into a grid, then stored once
// each, every row showing whether it was saved or was there already.

#include "platform/ui/ui.h"

#include <string>

namespace despatchly::manifests {

// The grid's columns.
inline constexpr int kOtcSerialCol = 0, kOtcOriginCol = 1, kOtcNumberCol = 2, kOtcPiecesCol = 3,
                     kOtcWeightCol = 4, kOtcStatusCol = 5;

class frmOTCUpload : public ui::Form {
public:
    explicit frmOTCUpload(ui::Application& app);

    ui::Label& lblTitle;
    ui::TextBox& txtFileName;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdBrowse;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void WireEvents();
    // The heading row alone.
    void ResetGrid(int cols);
    void Browse();
    void Show();
    void Save();
};

// Stores the grid's rows in one transaction and puts each stored row's
// outcome in its status column; a row without an origin or a consignment
// number is left as it is.
void SaveOtcRows(ui::FlexGrid& grid);

} // namespace despatchly::manifests
