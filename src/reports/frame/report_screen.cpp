#include "reports/frame/report_screen.h"

#include <chrono>
#include <exception>
#include <utility>

#include "common/database_failure.h"
#include "common/flex_grid_export.h"
#include "common/form_inputs.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/error.h"
#include "platform/ui/keys.h"
#include "printing/paper_form_operations.h"
#include "server/database_names.h"

namespace despatchly::reports {

using namespace std::chrono;
using common::gCompanyName;

namespace {

constexpr std::string_view kBackgroundPicture = "backscreen.jpg";
constexpr std::string_view kMainWindow = "mdiRunSheet";

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

void LayoutGrid(ui::FlexGrid& grid, std::span<const GridColumn> columns) {
    grid.clear();
    grid.setCols(static_cast<int>(columns.size()));
    grid.setRows(2);
    grid.setFixedRows(1);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        grid.setColWidth(static_cast<int>(c), columns[c].width);
        grid.setTextMatrix(0, static_cast<int>(c), columns[c].caption);
    }
}

void LayoutGrid(ui::FlexGrid& grid, std::span<const AlignedColumn> columns) {
    std::vector<GridColumn> plain;
    for (const AlignedColumn& column : columns) plain.push_back({column.caption, column.width});
    LayoutGrid(grid, plain);
    for (std::size_t c = 0; c < columns.size(); ++c) grid.setColAlignment(static_cast<int>(c), columns[c].align);
}

void FillOrderings(ui::ComboBox& list, std::span<const ListOrdering> orderings) {
    for (const ListOrdering& ordering : orderings) list.addItem(ordering.entry);
}

std::string OrderingOf(const ui::ComboBox& list, std::span<const ListOrdering> orderings) {
    const int chosen = list.listIndex();
    return orderings[chosen < 0 || static_cast<std::size_t>(chosen) >= orderings.size() ? 0
                                                                                        : static_cast<std::size_t>(chosen)]
        .orderBy;
}

void PlaceFilters(std::span<const FilterPlace> filters, int top) {
    constexpr int kLabelHeight = 255, kBoxTop = 270, kBoxHeight = 330;
    for (const FilterPlace& f : filters) {
        f.label.setCaption(f.caption);
        f.label.move(f.left, top, f.width, kLabelHeight);
        f.box.move(f.left, top + kBoxTop, f.width, kBoxHeight);
    }
}

void PlaceFilterRow(std::span<const RowFilter> filters, const FilterRow& row) {
    int left = row.left;
    for (const RowFilter& f : filters) {
        f.label.setCaption(f.caption);
        f.label.move(left, row.captionTop, row.captionWidth, row.captionHeight);
        f.box.move(left + row.boxShift, row.boxTop, row.boxWidth == 0 ? row.captionWidth : row.boxWidth, row.boxHeight);
        left += row.step;
    }
}

void PlaceButtons(std::initializer_list<ui::CommandButton*> buttons, int left, int top, int width, int gap) {
    constexpr int kHeight = 390;
    for (ui::CommandButton* button : buttons) {
        button->move(left, top, width, kHeight);
        left += width + gap;
    }
}

void GridRows::skip(int count) {
    row_ += count;
    grid_.setRows(row_ + 1);
}

namespace {

// A record's texts as asText() gives them, a stored date in its text form
// (GeneralDateText), each read in place where its value holds a text: one
// view per field, valid until the next record.
class RecordTexts {
public:
    explicit RecordTexts(std::size_t fields) : views_(fields), made_(fields) {}
    std::size_t fields() const { return views_.size(); }
    template <class Field>
    std::span<const std::string_view> of(const Field& field) {
        for (std::size_t f = 0; f < views_.size(); ++f) {
            const db::Value& value = field(f);
            if (value.kind() == db::Value::Kind::DateTime) {
                made_[f] = GeneralDateText(value);
                views_[f] = made_[f];
            } else {
                views_[f] = value.textView(made_[f]);
            }
        }
        return views_;
    }

private:
    std::vector<std::string_view> views_;
    std::vector<std::string> made_;
};

// The data block selected, the first row current, as a fill leaves it.
void SelectFilledRows(ui::FlexGrid& grid, int records) {
    grid.setRow(1);
    grid.setCol(0);
    grid.setRowSel(records);
    grid.setColSel(grid.cols() - 1);
}

} // namespace

void FillGridAtOnce(ui::FlexGrid& grid, const db::Recordset& rows) {
    const int records = static_cast<int>(rows.recordCount());
    grid.setRows(records + 1);
    grid.setCols(static_cast<int>(rows.fieldCount()));
    if (records == 0 || rows.fieldCount() == 0) return;
    RecordTexts texts(rows.fieldCount());
    int row = 1;
    for (const std::vector<db::Value>& record : rows.rows())
        grid.setRowTexts(row++, texts.of([&](std::size_t f) -> const db::Value& { return record[f]; }));
    SelectFilledRows(grid, records);
}

long long FillGridAsRead(ui::FlexGrid& grid, db::Connection& connection, std::string_view sql,
                         const db::Params& params) {
    RecordTexts texts(0);
    int row = 0;
    ReadIntoGrid(grid, connection, sql, params, [&](const db::Row& record) {
        if (row == 0) {
            grid.setRows(1);
            grid.setCols(static_cast<int>(record.fieldCount()));
            texts = RecordTexts(record.fieldCount());
        }
        grid.setRows(++row + 1);
        grid.setRowTexts(row, texts.of([&](std::size_t f) -> const db::Value& { return record.field(f); }));
    });
    if (row > 0 && texts.fields() > 0) SelectFilledRows(grid, row);
    return row;
}

void EmptyGridRows(ui::FlexGrid& grid) {
    grid.setRows(grid.fixedRows());
    grid.setRows(grid.fixedRows() + 1);
}

namespace {

using reports::EmptyGridRows;

void EmptyGridRows(ui::SpreadGrid& grid) {
    grid.setMaxRows(1);
    grid.clearCells();
}

template <class Grid>
long long ReadRows(Grid& grid, db::Connection& connection, std::string_view sql, const db::Params& params,
                   const GridReader& reader) {
    try {
        return connection.queryRows(sql, params, reader).rows;
    } catch (...) {
        EmptyGridRows(grid);
        throw;
    }
}

} // namespace

long long ReadIntoGrid(ui::FlexGrid& grid, db::Connection& connection, std::string_view sql,
                       const db::Params& params, const GridReader& reader) {
    return ReadRows(grid, connection, sql, params, reader);
}

long long ReadIntoGrid(ui::SpreadGrid& grid, db::Connection& connection, std::string_view sql,
                       const db::Params& params, const GridReader& reader) {
    return ReadRows(grid, connection, sql, params, reader);
}

namespace {

// Runs the step of `key` and uses the key up; false when none answers it.
bool runStep(const std::vector<KeyStep>& steps, int& key) {
    for (const KeyStep& entry : steps) {
        if (entry.key != key) continue;
        key = 0;
        entry.step();
        return true;
    }
    return false;
}

} // namespace

void OnKeyDown(ui::Control& control, std::vector<KeyStep> steps) {
    control.onKeyDown = [steps = std::move(steps)](int& keyCode, int) { runStep(steps, keyCode); };
}

void OnKeyPress(ui::Control& control, std::vector<KeyStep> steps) {
    control.onKeyPress = [steps = std::move(steps)](int& keyAscii) { runStep(steps, keyAscii); };
}

void ShowDayMonthYear(std::initializer_list<ui::DatePicker*> pickers) {
    for (ui::DatePicker* picker : pickers) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
}

namespace {

year_month_day calendarDate(const db::DateTime& date) {
    return year{date.year} / month{static_cast<unsigned>(date.month)} / std::chrono::day{static_cast<unsigned>(date.day)};
}

} // namespace

std::string DateText(const db::DateTime& date, const char* format) {
    // A report's rows mostly repeat the date of the row before, so the last
    // text made is kept with its date and form.
    thread_local struct {
        year_month_day date;
        std::string format, text;
    } last;
    const year_month_day day = calendarDate(date);
    if (day != last.date || last.format != format) {
        last.text = ui::formatDateTime(day, seconds{0}, format);
        last.date = day;
        last.format = format;
    }
    return last.text;
}

std::string PrintOutTime(const ui::Application& app) {
    return ui::formatDateTime(floor<seconds>(app.clock().now()), "dd-MM-yyyy HH:mm:ss");
}

std::string DateText(const db::Value& value, const char* format) {
    return value.isNull() ? std::string{} : DateText(value.asDateTime(), format);
}

std::string_view DayTexts::of(const db::Value& value) {
    if (value.isNull()) return {};
    const db::DateTime date = value.asDateTime();
    const year_month_day day = calendarDate(date);
    if (day != day_) {
        text_ = DateText(date, format_);
        day_ = day;
    }
    return text_;
}

std::string WeightText(const db::Value& weight) {
    return weight.isNull() ? std::string{} : weight.asDecimal(3).toString();
}

std::string GeneralDateText(const db::Value& value) {
    if (value.isNull()) return {};
    const db::DateTime d = value.asDateTime();
    if (!d.hasTime) return DateText(d, "dd-MM-yyyy");
    return ui::formatDateTime(calendarDate(d), hours{d.hour} + minutes{d.minute} + seconds{d.second},
                              "dd-MM-yyyy HH:mm:ss");
}

std::string RegionalText(const db::Value& value) {
    return value.kind() == db::Value::Kind::DateTime ? GeneralDateText(value) : value.asText();
}

ReportScreen::ReportScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                           std::string formName)
    : ui::Form(app, std::move(formName)), printers_(printers), programFolder_(std::move(programFolder)) {}

void ReportScreen::loadBackground() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(programFolder_, error)) {
        if (lower(entry.path().filename().string()) != kBackgroundPicture) continue;
        try {
            loadPicture(entry.path().string());
        } catch (const ui::UiError&) {
            // The window works as well without its picture.
        }
        return;
    }
}

void ReportScreen::setToday(std::initializer_list<ui::DatePicker*> pickers) {
    const local_days today = floor<days>(app().clock().now());
    for (ui::DatePicker* picker : pickers) picker->setValue(local_seconds{today});
}

void ReportScreen::fixSizeCentred(int width, int height) {
    setWidth(width);
    setHeight(height);
    if (const ui::Form* main = app().findForm(kMainWindow)) common::CenterInMdi(*this, *main);
}

void ReportScreen::defaultOnFocus(ui::DatePicker& picker) {
    picker.onGotFocus = [&picker] { common::DefaultPickerDate(picker); };
}

void ReportScreen::wireDayBranchKeys(const DayBranchControls& controls, std::function<void()> listBranches) {
    const DayBranchControls c = controls;
    defaultOnFocus(c.date);
    OnKeyDown(c.date, {{ui::key::Return,
                        [this, c, listBranches = std::move(listBranches)] {
                            if (inWorkingMonth(c.date, WorkingDay::Today)) guarded(listBranches);
                        }},
                       {ui::key::Escape, [c] { c.exit.setFocus(); }}});
    OnKeyDown(c.branch, {{ui::key::Return,
                          [c] {
                              c.show.setEnabled(true);
                              c.show.setFocus();
                          }},
                         {ui::key::Escape, [c] { c.exit.setFocus(); }}});
    OnKeyDown(c.grid, {{ui::key::Return,
                        [c] {
                            c.print.setEnabled(true);
                            c.print.setVisible(true);
                            c.print.setFocus();
                        }},
                       {ui::key::Escape,
                        [c] {
                            c.grid.setVisible(false);
                            c.date.setFocus();
                        }}});
}

bool ReportScreen::inWorkingMonth(ui::DatePicker& picker, WorkingDay day, std::optional<std::string> message,
                                  ui::Control* holdOn, std::optional<std::string> title) {
    if (!common::HoldInWorkingMonth(picker, day == WorkingDay::Today)) return true;
    if (message) app().msgBox(*message, ui::MsgIcon::Information, title ? *title : gCompanyName);
    ui::Control& target = holdOn ? *holdOn : picker;
    if (target.canFocusNow()) target.setFocus();
    return false;
}

bool ReportScreen::periodInOrder(const ui::DatePicker& from, const ui::DatePicker& to, const std::string& message,
                                 ui::Control* holdOn, std::optional<std::string> title) {
    if (from.date() <= to.date()) return true;
    app().msgBox(message, ui::MsgIcon::Information, title.value_or(std::string{}));
    if (holdOn) holdOn->setFocus();
    return false;
}

KeyStep ReportScreen::choiceNeeded(int key, const ui::ComboBox& list, std::string message,
                                   std::function<void()> next, ui::MsgIcon icon) {
    return {key, [this, &list, message = std::move(message), next = std::move(next), icon] {
                if (list.listIndex() < 0) {
                    app().msgBox(message, icon);
                    return;
                }
                next();
            }};
}

void ReportScreen::focusFirst(std::initializer_list<ui::Control*> targets) {
    for (ui::Control* target : targets) {
        if (target->canFocusNow()) {
            target->setFocus();
            return;
        }
    }
}

void ReportScreen::fillDistinct(ui::ComboBox& list, db::Recordset rows) {
    if (!fillChoices(list, std::move(rows))) return;
    list.addItem("", 0);
    list.setListIndex(0);
}

bool ReportScreen::fillChoices(ui::ComboBox& list, db::Recordset rows) {
    list.clear();
    for (; !rows.eof(); rows.moveNext()) list.addItem(common::Trim(rows.field(std::size_t{0}).asText()));
    return list.listCount() > 0;
}

void ReportScreen::tellNoRows(const std::string& text, std::optional<std::string> title) {
    app().msgBox(text, ui::MsgIcon::Information, title ? *title : gCompanyName);
}

bool ReportScreen::guarded(const std::function<void()>& step, bool hourglass) {
    try {
        std::optional<WaitPointer> wait;
        if (hourglass) wait.emplace(app());
        step();
        return true;
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
    }
    return false;
}

bool ReportScreen::runPrint(std::string_view paperForm, const printing::TextPrintErrors& errors,
                            const AfterPrintFailure& after, const std::function<bool(printing::TextPrint&)>& body) {
    WaitPointer wait(app());
    gfx::Printer& printer = printers_.current();
    if (!paperForm.empty()) printing::SelectPaperForm(printers_, printer.deviceName(), paperForm);
    bool failed = false;
    const bool printed = printing::RunTextPrint(app(), printer, printing::StationTextPrintStyle(), errors,
                                                [&](printing::TextPrint& out) {
                                                    failed = true;
                                                    out.useLaserSize();
                                                    const bool done = body(out);
                                                    failed = false;
                                                    return done;
                                                });
    if (failed) {
        if (after.unload)
            unload();
        else if (!after.focus.empty())
            focusFirst({&get<ui::Control>(after.focus)});
    }
    return printed;
}

void ReportScreen::exportGrid(const std::string& stem, ui::FlexGrid& grid, const std::string& heading1,
                              const std::string& heading2, common::HeadingBlock block) {
    WaitPointer wait(app());
    const common::ExportResult result = common::ExportGridToExcel(stem, grid, heading1, heading2, block);
    app().msgBox(result.message, result.ok ? ui::MsgIcon::Information : ui::MsgIcon::Critical, gCompanyName);
}

void ReportScreen::exportSpreadGrid(const std::string& stem, const ui::SpreadGrid& grid,
                                    const std::vector<std::string>& headings, const std::string& heading1,
                                    const std::string& heading2) {
    WaitPointer wait(app());
    common::GridTexts texts{headings};
    for (int row = 1; row <= grid.maxRows(); ++row) {
        texts.emplace_back();
        for (int col = 1; col <= grid.maxCols(); ++col) texts.back().push_back(grid.cellText(col, row));
    }
    const common::ExportResult result =
        common::ExportGridToExcel(stem, texts, heading1, heading2, common::HeadingBlock::TitlesOnly);
    app().msgBox(result.ok ? "Export complete." : "Export did not succeed.", ui::MsgIcon::Information, "Result");
}

void ReportScreen::holdRowCommands() {
    // A read cut short keeps the states of the read before it, so a whole
    // read after it gives the commands back as the screen had left them.
    if (rowCommandStates_.empty())
        for (const ui::CommandButton* command : rowCommands_) rowCommandStates_.push_back(command->enabled());
    for (ui::CommandButton* command : rowCommands_) command->setEnabled(false);
}

long long ReportScreen::whileRowsCome(const std::function<long long()>& read) {
    holdRowCommands();
    const long long rows = read();
    for (std::size_t i = 0; i < rowCommands_.size(); ++i) rowCommands_[i]->setEnabled(rowCommandStates_[i]);
    rowCommandStates_.clear();
    return rows;
}

long long ReportScreen::readShow(ui::FlexGrid& grid, std::string_view sql, const db::Params& params,
                                 const GridReader& reader) {
    return whileRowsCome([&] { return ReadIntoGrid(grid, *common::gMainConnection, sql, params, reader); });
}

long long ReportScreen::readShow(ui::SpreadGrid& grid, std::string_view sql, const db::Params& params,
                                 const GridReader& reader) {
    return whileRowsCome([&] { return ReadIntoGrid(grid, *common::gMainConnection, sql, params, reader); });
}

long long ReportScreen::readShow(ui::FlexGrid& grid, std::string_view sql, const db::Params& params) {
    return whileRowsCome([&] { return FillGridAsRead(grid, *common::gMainConnection, sql, params); });
}

db::DateTime ReportScreen::dateOf(const ui::DatePicker& picker) {
    const year_month_day day{picker.date()};
    return db::DateTime::date(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                              static_cast<int>(static_cast<unsigned>(day.day())));
}

} // namespace despatchly::reports
