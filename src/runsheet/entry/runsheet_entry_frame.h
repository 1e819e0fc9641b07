#pragma once

// What every run sheet entry screen has: the area and staff of the header,
// the weight, the scan box with its key handling and the code split by the
// screen's rules, the line grid with the screen's columns, the document
// count, the contact frame that leads into the save, and the wiring of the
// header boxes. Each screen (or the scanner frame under it) adds its own
// boxes and keys and says, in its Settings, what differs.

#include "platform/ui/ui.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_header.h"
#include "runsheet/entry/pending_lines.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// What a column of the line grid shows.
enum class LineColumn { Serial, Origin, ConsignmentNo, Weight, Mobile, Consignee, Cod, Pieces, Reason };
struct GridColumn {
    LineColumn shows;
    const char* caption;
    int width;  // twips
};

class RunsheetEntryFrame : public ui::Form {
public:
    ui::Label& lblTitle;
    ui::TextBox& txtAreaCode;
    ui::Label& lblAreaNameValue;
    ui::ListBox& lstAreaCode;
    ui::TextBox& txtStaffCode;
    ui::TextBox& txtWeight;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblNoOfDocumentsValue;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdReturn;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraContact;
    ui::TextBox& txtContact;
    ui::TextBox& txtMobile;

    // Public procedures other screens may call.
    // Every text box of the screen, in every frame, enabled or disabled.
    virtual void EnableControls(bool on);
    // Area, staff and the document count emptied.
    virtual void RunSheetControlsClear();
    virtual void EachDocumentControlClear() = 0;
    // The empty grid under the screen's headings.
    virtual void Grid_Format();

    int DocumentCount() const { return documentCount_; }

protected:
    struct Settings {
        std::string formName;
        std::string title;
        AreaOrder areaOrder = AreaOrder::ByCode;
        AreaRules areaRules{};
        CodeRules codeRules;
        // From column 1; column 0 stays blank and narrow.
        std::vector<GridColumn> columns;
        // The rows Grid_Format leaves under the headings.
        int gridRows = 3;
        // Each key typed in the contact boxes.
        std::function<void(int&)> contactNameFilter;
        std::function<void(int&)> contactNumberFilter;
    };

    RunsheetEntryFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings);

    virtual void Opening() = 0;
    virtual void NewRunsheet() = 0;
    virtual void ConsignmentKeyDown(int& keyCode) = 0;
    virtual void ConsignmentEntered() = 0;
    // The contact frame took a valid number: the run sheet is saved.
    virtual void ContactAccepted() = 0;

    // Box wiring: Enter runs `enter`, Up goes to `up`, Esc leaves the entry
    // as `esc` says; every other key goes through `filter`.
    enum class OnEsc { Nothing, Leave, EmptyAndLeave };
    void WireHeaderBox(ui::TextBox& box, std::function<void(int&)> filter, std::function<void()> enter, OnEsc esc,
                       ui::Control* up = nullptr);
    // Keys down in the consignment box go to ConsignmentKeyDown, through
    // TakeLineOnKey.
    void WireConsignmentKeyDown();
    // A key down: a function or page key acts on the run sheet and runs
    // `handler` through TakeLine; any other key (one typed into the box,
    // an arrow) runs it as it is, the server not asked.
    void TakeLineOnKey(int key, const std::function<void()>& handler);
    // Up in `box` goes to `target`, after `also`.
    void WireUp(ui::TextBox& box, ui::Control& target, std::function<void()> also = {});
    // A number box of the line: Enter runs `enter` only for a value other
    // than 0; Esc empties `emptiedOnEsc` and leaves the entry.
    void WireNumberBox(ui::TextBox& box, int decimals, std::function<void()> enter, ui::TextBox& emptiedOnEsc,
                       ui::Control* up = nullptr);
    // Enter in a pick list runs `picked`; Esc hides it and goes back to
    // `back`.
    void WirePickList(ui::ListBox& list, ui::TextBox& back, std::function<void()> picked);

    // Below a screen's column of field rows (`bottom` its foot): New and
    // Exit, each pick list under its box, and the hints of F2, F3 and F6 to
    // the right from the area code's row.
    struct ListUnder {
        ui::ListBox* list;
        ui::Control* box;
    };
    void PlaceTypedEntryControls(int labelLeft, int fieldLeft, int boxHeight, int bottom,
                                 std::initializer_list<ListUnder> lists);

    // The background picture, the pop-ups and the grid hidden (with
    // `alsoHidden`), and New to take the focus once the screen is shown.
    void OpenBlank(std::initializer_list<ui::Control*> alsoHidden);
    // The entry boxes disabled, New waiting with the focus. What is stored
    // stays.
    void LeaveEntry();
    // New R.Sheet's work runs through this: when it fails on the database
    // (a read before the entry starts, the drop of the unsaved lines) the
    // screen is put back as before New (NewRefused) and the failure goes on
    // to be told, once.
    void StartRunsheet(const std::function<void()>& work);
    // The screen waiting for New again: LeaveEntry, and what else New turned
    // on turned off.
    virtual void NewRefused() { LeaveEntry(); }

    // The scanned code split by the screen's rules; none after a refusal
    // ("Enter Correct Origin" or none), with the box emptied.
    std::optional<CheckedCode> SplitScan(const std::string& scanned);

    // The grid column of `shows`, and a line put in a grid row.
    int ColumnOf(LineColumn shows) const;
    void ShowLine(int row, const PendingLine& line);
    // The list laid out afresh with each line in the row of its serial
    // number; the list grows by a row for each.
    void ShowPendingLines(const std::vector<PendingLine>& lines);
    // A line just stored, in the row after the last (its serial number), its
    // number as scanned; the document count goes up by one and the row
    // scrolls to the top. After a refill (`gridRefilled`, then cleared) a
    // spare row comes first.
    void ShowStoredLine(PendingLine line, const std::string& numberText, bool& gridRefilled);

    // The trip's contact asked for, the staff offered.
    void StartContact();

    // A handler that may store a line runs through this, inside the guard.
    // Lines left in doubt by an earlier store are first read back from the
    // server (ShowStoredLines; a DbError while it is still out of reach, the
    // doubt kept); a store whose commit's answer was lost leaves them in
    // doubt. After any DbError the focus goes to LineStartBox, the line's
    // other boxes as they were, and the error goes on to be told.
    void TakeLine(const std::function<void()>& handler);
    // The box a line's scan begins in.
    virtual ui::TextBox& LineStartBox() { return txtConsignmentNo; }
    // The run sheet's lines as stored shown afresh: the grid, the count and
    // with it the serial number of the next line.
    virtual void ShowStoredLines() = 0;
    // ShowStoredLines of the owner's pending lines; the grid laid out where
    // the screen has one.
    void ShowPendingLinesOf(const PendingOwner& owner);

    void Say(const std::string& prompt, const std::string& title = {});
    void Focus(ui::Control& control);

    int documentCount_ = 0;
    AreaBoxes area_;
    ContactFrame contact_;

private:
    void WireFrame();

    std::filesystem::path programFolder_;
    Settings settings_;
    bool focusNewOnShow_ = false;
    bool linesInDoubt_ = false;
};

} // namespace despatchly::runsheet
