#pragma once

// frmRunsheetAdd: a saved run sheet (gSelectedRunsheetNo of
// gSelectedRunsheetDate) shown read-only with its header and lines; F2
// opens the scanner frame, which adds scanned consignments to it one at a
// time, each on one of its printed pages when it has them; F1 opens the
// frame that adds one typed by hand. Its delete frame logs each deleted line.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/delete_frame.h"
#include "runsheet/maintenance/hand_add_frame.h"
#include "runsheet/maintenance/saved_runsheet_screen.h"
#include "runsheet/maintenance/scanned_lines.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmRunsheetAdd : public SavedRunsheetScreen {
public:
    explicit frmRunsheetAdd(ui::Application& app, std::filesystem::path programFolder = {});

private:
    HandAddFrame hand_;
    DeleteFrame delete_;

public:
    ui::Frame& fraDetails;
    ui::Frame& fraDelete;
    ui::Frame& fraConsignmentScanner;
    ui::TextBox& txtfraDrsNo;
    ui::TextBox& txtPageNo;
    ui::CommandButton& cmdFindRSNo;
    ui::TextBox& txtBarRSNo;
    ui::TextBox& txtWeight;
    ui::TextBox& txtfraConsignmentNo;
    ui::CommandButton& cmdfraCancelScanner;
    ui::Label& lblfraNoofDocsValue;

    ui::Frame& Frame1;
    ui::TextBox& txtDBranch;
    ui::TextBox& txtDelvyRunsheetNo;
    ui::TextBox& txtDAreaName;
    ui::TextBox& txtDStaffName;
    ui::DatePicker& dtpDDate;
    ui::ComboBox& cboReason;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdDCancel;

    // Fills the header and the printed flag from the run sheet of that
    // number and the selected date.
    void LoadHeader(long runsheetNo);
    void GridFormat();
    // Splits the code in the box into the kept origin and number; false
    // when it is no consignment code.
    bool SeparateFunction(const ui::TextBox& box);
    // Stores the scanned consignment as a new line and counts it.
    void SaveRunsheetMasterAndDetails();

    bool printed() const { return printed_; }
    // The delete frame and cell changes: no key of the screen offers them.
    void OpenDelete();
    void AllowCellEdits();

private:
    void LayOut();
    void Wire();
    void FormLoad();
    void OpenScanner();
    void OpenHandAdd();
    void FindPage();
    void ScanEntered();
    bool Refused(const ScanOutcome& outcome);
    void ResetScanner();
    void LayOutScanner();
    void LayOutStatusUpdate();
    void WireStatusUpdate();
    void OpenStatusUpdate(const FoundLine& line);
    void CloseStatusUpdate();
    void UpdateStatus();
    void ShowCount();
    void ReloadGrid() override;
    ScannedAddition Scan() const;

    bool printed_ = false;
    bool cellEdits_ = false;
};

} // namespace despatchly::runsheet
