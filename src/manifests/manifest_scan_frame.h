#pragma once

// What the incoming-manifest scanning screens (documents and parcels) share:
// the header fields and hints both have, the blank and the new entry, the
// grid of lines with its correction (F2) and deletion (F5), the scanned
// code cut into origin and number, and the checks both make before a line
// is stored. Each screen adds its own fields, keys and save.

#include "manifests/entry_helpers.h"
#include "common/field_rows.h"
#include "manifests/manifest_lines.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace despatchly::manifests {

class ManifestScanFrame : public ui::Form {
public:
    ui::Label& lblHeading;
    ui::DatePicker& dtpManifestDate;
    ui::ComboBox& cboBranch;
    ui::TextBox& txtOrigin;
    ui::TextBox& txtManifestNo;
    ui::TextBox& txtManifestBy;
    ui::ComboBox& cboRemarks;
    ui::CheckBox& chkLock;
    ui::ComboBox& cboStatus;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtNoOfPcs;
    ui::TextBox& txtWeight;
    ui::Label& lblSerialNoValue;
    ui::Label& lblMessage;
    ui::CheckBox& chkLoadLate;
    ui::CheckBox& chkGrid;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdReturn;
    ui::Label& lblNew;
    ui::Frame& fraIndicator;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblSelectGrid;
    ui::Label& lblEscape;

    // The number of lines the grid lists.
    int ListedLineCount() const { return listedLineCount_; }

protected:
    // The grid's first columns, the same on both screens; each screen's own
    // follow from 7.
    enum GridCol { SNo = 1, Origin = 2, ConNo = 3, Weight = 4, Status = 5, Remarks = 6 };

    struct Settings {
        std::string formName;
        std::string caption;
        std::string heading;
        ManifestKind kind;
        // The screen's title as the deletion log records it.
        std::string entryType;
        // The manifests as the message on a series without a range names
        // them.
        std::string seriesTitle;
        // Grid headings from column 0 (later columns stay without one) and
        // the width of every column.
        std::vector<std::string> headings;
        std::vector<int> widths;
        // A row taken with F2 whose remark cell is blank leaves the remark
        // list as it was, instead of unselecting it.
        bool blankRemarkKeepsList = false;
    };

    ManifestScanFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings);

    // One field of the header column: its label, the field with its width,
    // and the check box that stands right of it, if any.
    // The width of a check box beside a field.
    static constexpr int kCheckWidth = 1800;
    struct Hint {
        ui::Label* label;
        int width;
    };
    // The heading at the top left, the header fields under it in one column
    // in the order the operator fills them, then the key hints in one row,
    // the buttons and the status line; the grid, as wide as its columns,
    // fills the right side under its check boxes, the hint frame at its top
    // right.
    void LayOut(std::initializer_list<common::FieldRow> rows, std::initializer_list<Hint> hints,
                std::initializer_list<ui::CheckBox*> gridOptions);

    // A header field's keys: Esc as `esc` says, Up to `up` (from a list
    // only on its first entry, the key going no further then), Enter runs
    // `enter`.
    enum class EscGoes { Cancel, ToNew, ToExit };
    struct FieldKeys {
        EscGoes esc = EscGoes::Cancel;
        ui::Control* up = nullptr;
        std::function<void()> enter;
    };
    void WireFieldKeys(ui::Control& field, FieldKeys keys);

    // The screen's own fields of the entry: cleared on a blank entry and
    // enabled with it.
    void AlsoInEntry(std::initializer_list<ui::TextBox*> boxes, std::initializer_list<ui::ComboBox*> lists = {});
    // The texts of the boxes selected while they have the focus.
    static void HighlightWhileFocused(std::initializer_list<ui::TextBox*> boxes);

    virtual void Opening() = 0;
    virtual void StartWithNew() = 0;
    virtual void ConsignmentKeyDown(int& keyCode) = 0;
    // Where the focus goes once the manifest date is taken.
    virtual ui::Control& AfterManifestDate() = 0;
    // The grid's lines, with the values of the shared columns first.
    virtual db::Recordset GridLines() = 0;
    virtual void ShowOwnColumns(int row, const std::vector<db::Value>& line) = 0;
    // What GridLines() selects as the header stands now (the date, the
    // branch and so on), as one text.
    virtual std::string GridSelection() const = 0;
    // The manifest a grid row's line belongs to (its serial filled in later).
    virtual LineKey RowManifest(int row) const = 0;
    // The fields a row taken for editing fills besides the shared ones.
    virtual void TakeOwnColumns(int row) = 0;
    // The empty grid under its headings.
    virtual void FormatManifestGrid();
    // The entry's fields emptied, the date today, the grid empty.
    virtual void ClearManifestEntry();
    // After a deletion: the line being edited is given up.
    virtual void EndEditAfterDelete(const LineRef& deleted);
    // The confirmed deletion of a listed line, with its log and the serials
    // closed up; false when the line was no longer there.
    virtual bool DeleteListedLine(const LineRef& line);
    // The grid and the serial shown after a deletion.
    virtual void ShowAfterDelete();

    // The background picture, a blank entry, disabled.
    void OpenBlank();
    // The status and remarks lists from their masters; an empty master is
    // reported with `emptyMessage`.
    void FillStatusAndRemarks(const std::string& emptyMessage, bool blankFirst);
    // A station of CityMaster; the look-up as a statement to send with
    // others.
    static bool IsCityCode(const std::string& code);
    static db::Connection::Statement CityCodeLookup(const std::string& code);
    void EnableManifestEntry(bool on);
    void CancelManifestEntry();
    void LoadManifestEntryGrid();
    // True while the grid lists what GridLines() would select now, loaded
    // by LoadManifestEntryGrid and kept up to date since by ListNewLine.
    bool GridListsSelection() const;
    // A line this screen just stored, put in at `row` (one past the last
    // listed row: after them) in the shape of a GridLines() row, the rows
    // from there moving one down; the grid then lists at most `mostListed`
    // lines, the last ones dropped.
    void ListNewLine(int row, const std::vector<db::Value>& line, int mostListed);
    void ClearEditState() { edited_.reset(); }
    // A new entry from the first field; false when the date first had to
    // move into the working month.
    bool BeginNewEntry();
    void StartWithF1();

    // A typed manifest number that has lines already: its highest serial is
    // shown and the header closed once the operator chooses to continue it
    // (`next` then takes the focus), else the number is cleared. False when
    // the manifest has no line yet.
    bool ContinueExistingManifest(std::int64_t number, ui::Control& next);
    // The manifest number the box holds: 0 for none, or for one past what
    // the manifest column keeps, which ManifestNoFits refuses.
    std::int64_t ManifestNo() const;

    void Say(const std::string& text);
    void SayLineChanged();
    // No range is set up for the series of new manifests: the operator is
    // told to call the administrator, the focus goes to "E&xit".
    void SaySeriesNotSetUp();
    // A blank status taken: the operator is told, and the list takes the
    // focus back on its first entry.
    void BackToStatus(const std::string& message);
    // The manifest date is the server's day; otherwise the operator is told,
    // the date set to it, the focus back on the code. False then. The
    // server's clock, read on the connection the lines are written on, stays
    // in serverNow_ for the line it lets on.
    bool ManifestDateIsServerDay();
    // The same test on the server's clock read with other statements.
    bool ManifestDateIsServerDay(const db::DateTime& server);
    // A branch is chosen; otherwise the operator is told and the focus goes
    // to the list. False then.
    bool BranchChosen();
    // The scanned code cut into origin and number, as the line stores them.
    void CutScan(const std::string& code);
    // The shared part of a line as the screen shows it.
    template <class Line>
    Line LineFromEntry() const;

    // False when the grid lists no line.
    bool SelectGrid();
    void ShowGridHints(bool gridHasFocus);

    std::string scanOrigin_;
    std::string scanNumber_;
    // The line taken with F2 while it is being edited.
    std::optional<LineRef> edited_;
    int listedLineCount_ = 0;
    // What the grid lists, while it lists what GridSelection() names.
    std::optional<std::string> listedSelection_;
    // The lock's turn of the new line this screen stored last; 0 after
    // any other save. Only a store on the next turn may list its line
    // locally: any turn between was another store the grid does not show.
    std::int64_t listedTurn_ = 0;
    db::DateTime serverNow_;

private:
    void ShowLine(int row, const std::vector<db::Value>& line);
    void AddCaptions();
    void WireEvents();
    void GridKeyDown(int& keyCode);
    std::optional<LineRef> RowLine(int row) const;
    void TakeRowForEdit(int row);
    void DeleteRow(int row);

    const std::filesystem::path programFolder_;
    Settings settings_;
    std::unique_ptr<LateArrivalBox> lateArrival_;
    std::vector<ui::TextBox*> entryBoxes_;
    std::vector<ui::ComboBox*> entryLists_;
};

} // namespace despatchly::manifests
