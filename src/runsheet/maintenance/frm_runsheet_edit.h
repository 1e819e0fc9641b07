#pragma once

// frmRunsheetEdit, "RUNSHEET EDIT": a saved run sheet (gSelectedRunsheetNo
// of gSelectedRunsheetDate) with its header and lines in a grid; F5 deletes
// a consignment, F1 adds one with its consignee, F2 adds scanned ones with
// a weight, and a changed cell is checked and written at once. Every add and
// delete keeps the header's count right.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/saved_runsheet.h"
#include "runsheet/maintenance/delete_frame.h"
#include "runsheet/maintenance/hand_add_frame.h"
#include "runsheet/maintenance/saved_runsheet_frame.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmRunsheetEdit : public ui::Form {
public:
    explicit frmRunsheetEdit(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;

private:
    SavedRunsheetFrame sheet_;

public:
    ui::Frame& fraRunsheet;
    ui::Label& lblRunsheetNoVal;
    ui::Label& lblfraRunsheetDateValue;
    ui::Label& lblfraAreaCodeValue;
    ui::Label& lblStaffCodevalue;
    ui::Label& lblRunsheetModeVal;
    ui::Label& lblLoad;
    ui::DataGrid& dgdRunsheet;

private:
    HandAddFrame hand_;

public:
    ui::Frame& fraDetails;
    ui::TextBox& txtfraOrigin;
    ui::TextBox& txtfraConNo;
    ui::TextBox& txtfraConsigneeName;
    ui::TextBox& txtfraAddress1;
    ui::TextBox& txtfraAddress2;
    ui::Label& lblNoofDocValue;
    ui::CommandButton& cmdfraOk;
    ui::CommandButton& cmdfraCancel;

    ui::Frame& fraConsignmentScanner;
    ui::TextBox& txtWeight;
    ui::TextBox& txtfraConsignmentNo;
    ui::Label& lblfraNoofDocsValue;
    ui::CommandButton& cmdfraCancelScanner;

private:
    DeleteFrame delete_;

public:
    ui::Frame& fraDelete;
    ui::TextBox& txtFrameConsignmentNo;
    ui::ComboBox& cboFrameOrigin;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdCancel;

    // Fills the header from the run sheet of that number and the selected date.
    void LoadHeader(long glngRunsheetNumber);
    // The grid's columns and whether its cells may be changed.
    void GridFormat();
    // Writes a scanned consignment and raises the count.
    void SaveRunsheetMasterAndDetails();
    void ClearAddFields();

private:
    void LayOut();
    void LayOutScanner();
    void Wire();
    void WireScanner();
    void FormLoad();
    void GridKeyDown(int& key);
    void ShowFrame(ui::Frame& frame);
    void BackToGrid(ui::Frame& frame);
    void ReloadGrid();
    void LineDeleted();

    void ScanEntered();

    // The run sheet the screen shows: its number and the selected date.
    SavedRunsheetKey Key() const;
    std::optional<SavedRunsheet> header_;
    // The consignment of the last scan.
    std::string mstrOrigin, mstrConsignmentNo;
};

} // namespace despatchly::runsheet
