#pragma once

// The edit grid over a run sheet entry screen: F2 in the screen's scan box
// shows the PC's pending lines of the day in fraRunsheet, where every cell
// the operator changes is tested and written back to its line at once; F5
// in the grid opens fraDelete, which deletes one line (logged, serial
// numbers closed up); Esc closes the grid and hands back to the screen.

#include "platform/ui/ui.h"
#include "runsheet/entry/pending_line_edits.h"
#include "runsheet/entry/pending_lines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// What the screen's header holds when F2 opens the grid.
struct PendingLineEditorContext {
    PendingOwner owner;      // whose lines, and the grid's date
    std::string dateText;    // the run sheet date as the header shows it, "dd-MMM-yyyy"
    std::string areaName;
    std::string staff;       // trimmed
    std::string entryType;   // the screen's title, written to the deletion log
};

// What differs from screen to screen.
struct PendingLineEditorSettings {
    // The widths (twips) of the grid's columns, from the first on: as many
    // columns as widths are given.
    std::vector<int> columnWidths{1000, 1800, 3900, 2900, 2900, 1100, 1500};
    // With no line of this PC to show, "No Entries Available" when other PCs
    // have unprinted lines of the mode and day; otherwise always "There is
    // no Entries Available".
    bool namesOtherPcs = true;
    // The deletion log's remarks name the run sheet number of the line;
    // otherwise they stay empty.
    bool remarksWithRunsheetNo = true;
    // An edited origin or number must be on the day's local manifest when
    // the station's check is on.
    bool localManifestTest = true;
    // The scan box is emptied when the grid does not open or is closed.
    bool emptiesScanBox = true;
    // The delete frame's number box takes digits only.
    bool digitsOnlyDeleteBox = false;
    // The caption beside the grid's date in the edit frame.
    std::string dateCaption = "Date :";
};

class PendingLineEditor {
public:
    // Adds both frames with their controls to `screen`, hidden. `scanBox`
    // gets the focus back when the grid is not opened or closed; `closed`
    // runs when Esc has closed the grid (the screen recounts its lines), and
    // `deleted` after a line was deleted.
    PendingLineEditor(ui::Form& screen, ui::TextBox& scanBox, std::function<void()> closed,
                      PendingLineEditorSettings settings = {}, std::function<void()> deleted = {});

    // F2: shows the grid, or says why there is nothing to show.
    void Open(const PendingLineEditorContext& context);
    // Shows the frame and lays the grid out.
    void GridFormat();

    ui::Frame& fraRunsheet;
    ui::DataGrid& DGDRUNSHEET;
    ui::Label& lblRunsheetEdit;
    ui::Label& lblPressF5;
    ui::Label& lblEscCancel;
    ui::Label& lblfraRunsheetDateValue;
    ui::Label& lblfraAreaCodeValue;
    ui::Label& lblStaffCodevalue;

    ui::Frame& fraDelete;
    ui::Label& lblDeleteTitle;
    ui::TextBox& txtFrameConsignmentNo;
    ui::ComboBox& cboFrameOrigin;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdCancel;

private:
    void AddLabels();
    void WireGrid();
    void WireDeleteFrame();

    // The grid.
    void Requery();
    void GridKeyDown(int& keyCode);
    void GridKeyPress(int& keyAscii);
    void BeforeColUpdate(int col, const std::string& oldValue);
    void AfterColUpdate(int col);
    // The edit test of a column; false when the cell was put back and the
    // line must not be stored.
    bool TestEdit(int row, int col);
    bool TestConsignment(int row, int col, const std::string& origin, std::int64_t number);
    void SayNotOnLocalManifest(std::int64_t number);
    bool LocalManifestChecked() const;
    void Restore(int row, int col);
    void StoreLine(int row);
    void CloseGrid();

    // The delete frame.
    void OpenDeleteFrame();
    void LookUpOrigins();
    void DeleteChosenLine();
    void CloseDeleteFrame();

    void Say(const std::string& prompt, const std::string& title);

    ui::Form& screen_;
    ui::TextBox& scanBox_;
    std::function<void()> closed_;
    PendingLineEditorSettings settings_;
    std::function<void()> deleted_;
    PendingLineEditorContext context_;
    std::shared_ptr<PendingLineRows> rows_;

    // The cell being committed: its value before the edit and, for the
    // address and mobile columns, the line's consignee name.
    std::string previousText_;
    std::int64_t previousNumber_ = 0;
    std::string editedConsignee_;
};

} // namespace despatchly::runsheet
