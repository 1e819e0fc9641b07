#pragma once

// What every report screen shares: a modal window with date pickers, filter
// lists, a result grid and a text-mode print on a named paper form.

#include <chrono>
#include <filesystem>
#include <functional>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/grid_export.h"
#include "common/wait_pointer.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/spread_grid.h"
#include "printing/report_pages.h"
#include "printing/text_print_job.h"

namespace despatchly::db {
class Connection;
}

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::reports {

// The day a picker takes when Enter finds it outside the working month: its
// own day, or today's; either is brought down to the month's last day where
// the month lacks it.
enum class WorkingDay { Picked, Today };

// One column of a report grid: its caption in the heading row and its width.
struct GridColumn {
    std::string caption;
    int width = 0;  // twips
};

// Clears the grid and lays it out: the columns, a fixed heading row with the
// captions and one empty data row.
void LayoutGrid(ui::FlexGrid& grid, std::span<const GridColumn> columns);

// A grid column with the alignment of its cells.
struct AlignedColumn {
    std::string caption;
    int width = 0;  // twips
    ui::CellAlign align = ui::CellAlign::General;
};
// As above, each column aligned as it says.
void LayoutGrid(ui::FlexGrid& grid, std::span<const AlignedColumn> columns);

// One entry of an order list and the fixed ordering it selects: the entry's
// text is only shown, never put into a statement.
struct ListOrdering {
    const char* entry;
    const char* orderBy;
};
// The list's entries in the orderings' order, none chosen.
void FillOrderings(ui::ComboBox& list, std::span<const ListOrdering> orderings);
// The ordering the chosen entry selects; the first when none is chosen.
std::string OrderingOf(const ui::ComboBox& list, std::span<const ListOrdering> orderings);

// A filter control with its caption above it.
struct FilterPlace {
    ui::Label& label;
    const char* caption;
    ui::Control& box;
    int left;
    int width;
};
// Each caption at `top` (twips) and its control under it, as wide as it.
void PlaceFilters(std::span<const FilterPlace> filters, int top);
// A filter of a row: its caption, and the control under or beside it.
struct RowFilter {
    ui::Label& label;
    const char* caption;
    ui::Control& box;
};
// Where a row of filters stands (twips): the first caption at `left`, each
// next one `step` further right; every caption at `captionTop`, its control
// `boxShift` right of it at `boxTop`, as wide as the caption unless
// `boxWidth` says otherwise.
struct FilterRow {
    int left = 0;
    int step = 0;
    int captionTop = 0;
    int captionWidth = 0;
    int captionHeight = 300;
    int boxShift = 0;
    int boxTop = 0;
    int boxWidth = 0;
    int boxHeight = 360;
};
// Each caption set and each filter placed as the row says.
void PlaceFilterRow(std::span<const RowFilter> filters, const FilterRow& row);
// The buttons side by side from `left`, each `width` wide with `gap` between.
void PlaceButtons(std::initializer_list<ui::CommandButton*> buttons, int left, int top, int width, int gap);

// Fills a laid-out grid from row 1: each row written adds a row below it, so
// one empty row stays at the bottom. The texts of a row are moved into its
// cells.
class GridRows {
public:
    explicit GridRows(ui::FlexGrid& grid) : grid_(grid) {}
    // Writes the cells of the current row from column 0 and adds a row.
    template <std::size_t N>
    void add(std::string (&&cells)[N]) {
        set(std::move(cells));
        skip(1);
    }
    // The same with as many texts as the row has cells to write.
    void add(std::span<std::string> cells) {
        grid_.setRowTexts(row_, cells);
        skip(1);
    }
    // The same from views of texts held elsewhere.
    void add(std::span<const std::string_view> cells) {
        grid_.setRowTexts(row_, cells);
        skip(1);
    }
    // Writes the cells of the current row from column 0; no row is added.
    template <std::size_t N>
    void set(std::string (&&cells)[N]) {
        grid_.setRowTexts(row_, cells);
    }
    // Leaves `count` more rows empty.
    void skip(int count);
    int row() const { return row_; }

private:
    ui::FlexGrid& grid_;
    int row_ = 1;
};

// Fills a laid-out grid in one step from a result: one row per record below
// the heading row, whose texts stay, and as many columns as the result has
// fields; every field's text (a missing value as empty text) goes into its
// own cell, and the data block is left selected. No record leaves the
// heading row alone.
void FillGridAtOnce(ui::FlexGrid& grid, const db::Recordset& rows);
// The same from the rows of a statement as they are read, so no record set
// holds them; the grid is left as it was when the statement gives no row.
// Returns how many rows it gave.
long long FillGridAsRead(ui::FlexGrid& grid, db::Connection& connection, std::string_view sql,
                         const db::Params& params);

// Takes a cut fill's rows out of a laid-out grid: it holds its heading and
// one empty row.
void EmptyGridRows(ui::FlexGrid& grid);
// Reads a statement's rows into a laid-out grid as they come, each through
// `reader`. A read cut short by a failure takes every row it put in back
// out: the grid holds its heading and one empty row, as laid out, and the
// failure goes on. Returns how many rows came.
using GridReader = std::function<void(const db::Row&)>;
long long ReadIntoGrid(ui::FlexGrid& grid, db::Connection& connection, std::string_view sql,
                       const db::Params& params, const GridReader& reader);
// The same into a sheet, which then holds one empty row.
long long ReadIntoGrid(ui::SpreadGrid& grid, db::Connection& connection, std::string_view sql,
                       const db::Params& params, const GridReader& reader);

using common::WaitPointer;

// Keys a control answers with a step each: the key is used up by its step;
// other keys go on as usual. By KeyDown the key is a key code (Enter,
// Esc, Page Up, Up), by KeyPress a character ("!").
struct KeyStep {
    int key;
    std::function<void()> step;
};
void OnKeyDown(ui::Control& control, std::vector<KeyStep> steps);
void OnKeyPress(ui::Control& control, std::vector<KeyStep> steps);

// Every picker shows its date as "dd-MMM-yyyy".
void ShowDayMonthYear(std::initializer_list<ui::DatePicker*> pickers);

// A database date in `format` ("dd-MMM-yy").
std::string DateText(const db::DateTime& date, const char* format);

// The footer's time: the PC's date and time, "dd-MM-yyyy HH:mm:ss".
std::string PrintOutTime(const ui::Application& app);

// The same of a stored value; a missing value gives empty text.
std::string DateText(const db::Value& value, const char* format);
// The texts of one column's stored dates in one form, for the rows of one
// fill: the rows mostly repeat the date of the row before, so the last text
// made is kept. A text read stays as it is until the next is read.
class DayTexts {
public:
    explicit DayTexts(const char* format) : format_(format) {}
    // As DateText of the value.
    std::string_view of(const db::Value& value);

private:
    const char* format_;
    std::optional<std::chrono::year_month_day> day_;
    std::string text_;
};
// A stored weight with its three decimals; a missing value gives empty text.
std::string WeightText(const db::Value& weight);
// A stored date and time as the footer writes one ("dd-MM-yyyy HH:mm:ss"),
// a date alone without its time; a missing value gives empty text.
std::string GeneralDateText(const db::Value& value);
// A stored value's text on a grid: a date and time in that text form, any
// other value as asText() gives it.
std::string RegionalText(const db::Value& value);

class ReportScreen : public ui::Form {
public:
    // What a failed print does after its message: the screen stays, with
    // the focus on a control when one is named, or closes.
    struct AfterPrintFailure {
        bool unload = false;
        std::string focus;
    };

protected:
    ReportScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                 std::string formName);

    // "BackScreen.jpg" of the program folder (its name in any case) as the
    // window's picture; none when there is no such file or it does not read.
    void loadBackground();
    // Every picker at today's date by the PC clock.
    void setToday(std::initializer_list<ui::DatePicker*> pickers);
    // The window at a fixed size, in the middle of the main window when that
    // is open.
    void fixSizeCentred(int width, int height);
    // The picker takes its default date each time it receives the focus.
    void defaultOnFocus(ui::DatePicker& picker);
    // Enter in a picker at the main office: a date outside the working month
    // moves into it on the day `day` says, `message` (if any) is told, the
    // focus goes to `holdOn` (the picker when null) and false is answered;
    // true when the date may be used. The message's title is gCompanyName
    // unless another is given.
    bool inWorkingMonth(ui::DatePicker& picker, WorkingDay day, std::optional<std::string> message = std::nullopt,
                        ui::Control* holdOn = nullptr, std::optional<std::string> title = std::nullopt);
    // Enter in a period's to-date: true when the from-date is not after it;
    // otherwise `message` is told (information icon, the application's
    // title unless another is given), the focus goes to `holdOn` (stays
    // where it is when null) and false is answered.
    bool periodInOrder(const ui::DatePicker& from, const ui::DatePicker& to, const std::string& message,
                       ui::Control* holdOn, std::optional<std::string> title = std::nullopt);
    // As above, the focus held on the to-date.
    bool periodInOrder(const ui::DatePicker& from, ui::DatePicker& to, const std::string& message) {
        return periodInOrder(from, to, message, &to);
    }
    // The step of `key` on a list: `next` when an entry is chosen; otherwise
    // `message` is told (under the application's title) and the focus stays.
    KeyStep choiceNeeded(int key, const ui::ComboBox& list, std::string message, std::function<void()> next,
                         ui::MsgIcon icon = ui::MsgIcon::Information);
    // The focus to the first of the targets that is shown and enabled.
    void focusFirst(std::initializer_list<ui::Control*> targets);
    // The controls of a report of one day by branch.
    struct DayBranchControls {
        ui::DatePicker& date;
        ui::ComboBox& branch;
        ui::FlexGrid& grid;
        ui::CommandButton& show;
        ui::CommandButton& print;
        ui::CommandButton& exit;
    };
    // Their keys: the date takes its default on focus and Enter in it (in
    // the working month, else today's) runs `listBranches`; Enter in the
    // branch list opens Show, Enter in the shown grid opens Print. Esc goes
    // from the date and the branch list to Exit, from the grid back to the
    // date with the grid hidden.
    void wireDayBranchKeys(const DayBranchControls& controls, std::function<void()> listBranches);
    // Fills `list` with an empty first entry (selected) and the first field
    // of every row; the list stays empty when there is no row.
    static void fillDistinct(ui::ComboBox& list, db::Recordset rows);
    // Fills `list` with the first field of every row and no blank entry;
    // nothing is chosen, which means all. False when there is no row.
    static bool fillChoices(ui::ComboBox& list, db::Recordset rows);
    // The message an empty result gives (information icon, gCompanyName as
    // title unless another is given).
    void tellNoRows(const std::string& text, std::optional<std::string> title = std::nullopt);
    // Runs a Show or a list fill, with the hourglass unless the step waits
    // for the user (a look-up window); a database failure is told as on
    // every screen (common::TellDatabaseFailure) and the screen stays.
    // False after a failure.
    bool guarded(const std::function<void()>& step, bool hourglass = true);
    // The screen's text print on the current printer: the paper form (the
    // printer's own paper when empty, whatever an earlier print chose) and,
    // on a laser printer, its font size, then `body`, every page fitted to
    // its sheet;
    // failures told as `errors` say, then `after` applies. False when
    // nothing was printed.
    bool runPrint(std::string_view paperForm, const printing::TextPrintErrors& errors, const AfterPrintFailure& after,
                  const std::function<bool(printing::TextPrint&)>& body);
    // The grid into the workbook `stem` with its two heading lines; a file
    // that cannot be written is told under gCompanyName, and so is where one went.
    void exportGrid(const std::string& stem, ui::FlexGrid& grid, const std::string& heading1,
                    const std::string& heading2,
                    common::HeadingBlock block = common::HeadingBlock::TitlesAndBlankRow);
    // A spreadsheet grid's cells into the workbook `stem`: the firm's title
    // and the two heading lines each merged over the sheet's width, the
    // column headings in row 4 and the grid's rows below them. "Export
    // complete." or "Export did not succeed." is told under "Result".
    void exportSpreadGrid(const std::string& stem, const ui::SpreadGrid& grid,
                          const std::vector<std::string>& headings, const std::string& heading1,
                          const std::string& heading2);
    // A picker's date as a database value.
    static db::DateTime dateOf(const ui::DatePicker& picker);

    // The commands that work on the rows a Show put into its grid (an
    // export of the grid, an update from it).
    void rowCommands(std::initializer_list<ui::CommandButton*> commands) { rowCommands_ = commands; }
    // A Show's rows read into its grid as ReadIntoGrid does, on
    // gMainConnection: the row commands are disabled while the rows come and
    // given back the states they had before once the rows have all come, so
    // a read cut short leaves them disabled over an empty grid until a read
    // comes whole.
    long long readShow(ui::FlexGrid& grid, std::string_view sql, const db::Params& params,
                       const GridReader& reader);
    long long readShow(ui::SpreadGrid& grid, std::string_view sql, const db::Params& params,
                       const GridReader& reader);
    // The same as FillGridAsRead fills a grid.
    long long readShow(ui::FlexGrid& grid, std::string_view sql, const db::Params& params);
    // A Show its own checks stop before it reads (nothing ticked or picked):
    // the row commands are left disabled as a read cut short leaves them,
    // since the rows of an earlier Show are no longer the ones asked for,
    // until a read comes whole.
    void showRefused() { holdRowCommands(); }

    // The parameters of the last Show, for prints and exports from the grid.
    void keepShown(db::Params params) { shown_ = std::move(params); }
    const db::Params& shown() const { return shown_; }
    // The date kept at `index` by the last Show; the picker's before any.
    db::DateTime shownDate(std::size_t index, const ui::DatePicker& picker) const {
        return index < shown_.size() ? shown_[index].asDateTime() : dateOf(picker);
    }

    gfx::Printers& printers() { return printers_; }
    const std::filesystem::path& programFolder() const { return programFolder_; }

private:
    gfx::Printers& printers_;
    std::filesystem::path programFolder_;
    db::Params shown_;
    std::vector<ui::CommandButton*> rowCommands_;
    std::vector<bool> rowCommandStates_;  // while a read runs, since one was cut or a Show refused

    // The row commands disabled, the states they had kept unless a read
    // cut short or a refused Show kept them already.
    void holdRowCommands();
    // Runs `read` with the row commands disabled, as readShow says.
    long long whileRowsCome(const std::function<long long()>& read);
};

} // namespace despatchly::reports
