#pragma once

// frmRunsheetEdit, "RUNSHEET EDIT": a saved run sheet (gSelectedRunsheetNo
// of gSelectedRunsheetDate) with its header and lines in a grid; F5 deletes
// a consignment, F1 adds one with its consignee, F2 adds scanned ones with
// a weight, and a changed cell is checked and written at once. Every add and
// delete keeps the header's count right.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/delete_frame.h"
#include "runsheet/maintenance/hand_add_frame.h"
#include "runsheet/maintenance/saved_runsheet_screen.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmRunsheetEdit : public SavedRunsheetScreen {
public:
    explicit frmRunsheetEdit(ui::Application& app, std::filesystem::path programFolder = {});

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
    void ReloadGrid() override;

    void ScanEntered();
};

} // namespace despatchly::runsheet
