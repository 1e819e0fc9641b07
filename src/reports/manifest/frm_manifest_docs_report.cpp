/*
 * Counts the manifest lines of one day by status into a grid and prints that grid as a control
 * sheet. Enter on the date fills the Manifest By list and notes which column it came from; show()
 * then reads the status master, lays out one column per status and has fillRows() count the lines.
 * The members statuses_ and totals_ run in parallel, and their index i is also the place of a
 * status column in the grid. print() works only after a completed show(): printSheet() reads the
 * rows back from the grid's text and takes the totals from totals_.
 */
#include "reports/manifest/frm_manifest_docs_report.h"

#include <array>
#include <cctype>
#include <optional>
#include <tuple>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::RightField;
using printing::TextPrint;

namespace {

constexpr const char* kPaperForm = "VKM3";
constexpr const char* kSheetFont = "Roman 17cpi";
constexpr int kFirstPageRows = 60;
constexpr int kPageRows = 61;
constexpr int kRuleLength = 150;
constexpr double kRowGap = 50;
// The columns before the status columns. Status i stands in column 5 + i and the grand total right
// after the last status: with 3 statuses these are columns 5 to 7 and column 8, 9 in all.
constexpr int kFixedColumns = 5;
constexpr const char* kNoStatus = "There is No Status in Status Master";
constexpr const char* kShowFirst = "Show the Control Sheet before Printing";

// "MIS ROUTE" as "Mis Route".
std::string properCase(std::string_view text) {
    std::string out(text);
    bool start = true;
    for (char& c : out) {
        // asciiUpper takes a string, hence the string of one character. The cast to unsigned char
        // is needed because tolower is undefined for a negative char.
        c = start ? ui::asciiUpper(std::string(1, c))[0] : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Only a blank starts a new word, so "MIS-ROUTE" becomes "Mis-route".
        start = c == ' ';
    }
    return out;
}

// An empty cell and a zero both print as a dash, so the counts that matter stand out on paper.
std::string countText(const std::string& count) { return count == "0" || count.empty() ? "-" : count; }

} // namespace

frmManifestDocsReport::frmManifestDocsReport(ui::Application& app, gfx::Printers& printers,
                                             std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmManifestDocsReport"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblManifestBy(add<ui::Label>("lblManifestBy")),
      cboManifestBy(add<ui::ComboBox>("cboManifestBy")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      proBar(add<ui::ProgressBar>("proBar")) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpDate});
        proBar.setVisible(false);
        proBar.setMin(0);
        // Just a starting range: fillRows() sets the number of records and printSheet() the number
        // of grid rows before either shows the bar.
        proBar.setMax(1000);
    };
    onActivate = [this] { focusFirst({&dtpDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpDate, {{ui::key::Return,
                         [this] {
                             // The list is read only for a date that passes the working month
                             // check, and cboManifestBy gets the focus from loadManifestBy()
                             // itself, not from here.
                             if (inWorkingMonth(dtpDate, WorkingDay::Picked)) guarded([this] { loadManifestBy(); });
                         }},
                        toExit});
    OnKeyDown(cboManifestBy, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    OnKeyDown(msgManifest, {{ui::key::Return, [this] { cmdPrint.setFocus(); }}, toExit});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmManifestDocsReport::build() {
    setCaption("Manifest Docs Status Wise Report");
    fixSizeCentred(14400, 8400);
    lblTitle.setCaption("Incoming Manifest Control Sheet");
    lblTitle.move(240, 120, 6000, 360);
    lblDate.setCaption("Inc MF Date");
    lblDate.move(240, 600, 1500, 300);
    dtpDate.move(240, 900, 1800, 360);
    ShowDayMonthYear({&dtpDate});
    lblManifestBy.setCaption("Manifest By");
    lblManifestBy.move(2280, 600, 2400, 300);
    cboManifestBy.move(2280, 900, 2400, 360);
    const std::array<std::pair<ui::CommandButton*, const char*>, 3> buttons = {
        {{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}};
    // Each button starts 1335 after the one before, 4920, 6255 and 7590, which leaves 120 between
    // buttons 1215 wide.
    int left = 4920;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 900, 1215, 405);
        left += 1335;
    }
    proBar.move(240, 1440, 13920, 240);
    msgManifest.move(240, 1800, 13920, 6360);
    ui::SetTabOrder({&dtpDate, &cboManifestBy, &cmdShow, &cmdPrint, &cmdExit, &msgManifest});
}

void frmManifestDocsReport::loadManifestBy() {
    const db::Params day{dateOf(dtpDate)};
    // CreateUser is tried only when ManifestBy holds no filled value on that day. A column name
    // cannot be a bound parameter, so it is joined into the text from these two literals, while
    // the date is bound.
    for (const char* column : {"ManifestBy", "CreateUser"}) {
        const std::string name(column);
        db::Recordset rows = gMainConnection->query("SELECT DISTINCT " + name + " FROM Run_Manifest WHERE ManifestDate = ? "
                                                    "AND " + name + " IS NOT NULL AND " + name + " <> '' ORDER BY " + name,
                                                    day);
        if (rows.eof()) continue;
        // Must change together with the list's content: fillRows() compares the chosen text with
        // this column, and a name taken from CreateUser would be looked up in the wrong column
        // otherwise.
        manifestByColumn_ = name;
        fillChoices(cboManifestBy, std::move(rows));
        cboManifestBy.setFocus();
        return;
    }
    app().msgBox("Record Not Found", ui::MsgIcon::Information);
    dtpDate.setFocus();
}

// Reads the headings from statuses_, so `statuses` must not exceed its size; show() fills the
// vector first and passes exactly that size. The grid is left with the heading and one empty row,
// which fillRows() takes as its first.
void frmManifestDocsReport::FormatStatusGrid(int statuses) {
    ui::FlexGrid& grid = msgManifest;
    grid.clear();
    grid.setCols(statuses + kFixedColumns + 1);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    const std::array<std::tuple<const char*, int, ui::CellAlign>, kFixedColumns> fixed = {{
        {"SNo", 600, ui::CellAlign::RightCenter},
        {"Destn.", 800, ui::CellAlign::LeftCenter},
        {"Manifest No", 2100, ui::CellAlign::LeftCenter},
        {"Manifest By", 2100, ui::CellAlign::LeftCenter},
        {"Total Docs.", 1500, ui::CellAlign::RightCenter},
    }};
    for (int c = 0; c < kFixedColumns; ++c) {
        const auto& [caption, width, align] = fixed[static_cast<std::size_t>(c)];
        grid.setTextMatrix(0, c, caption);
        grid.setColWidth(c, width);
        grid.setColAlignment(c, align);
    }
    for (int i = 0; i < statuses; ++i) {
        grid.setTextMatrix(0, kFixedColumns + i, statuses_[static_cast<std::size_t>(i)]);
        grid.setColWidth(kFixedColumns + i, 1500);
        grid.setColAlignment(kFixedColumns + i, ui::CellAlign::RightCenter);
    }
    grid.setTextMatrix(0, kFixedColumns + statuses, "Grand Tot.");
    grid.setColAlignment(kFixedColumns + statuses, ui::CellAlign::RightCenter);
}

void frmManifestDocsReport::show() {
    guarded([this] {
        statuses_.clear();
        for (db::Recordset rows = gMainConnection->query("SELECT StatusName FROM StatusMaster ORDER BY StatusName");
             !rows.eof(); rows.moveNext())
            statuses_.push_back(properCase(Trim(rows["StatusName"].asText())));
        // Sized with statuses_ and set back to zero, since fillRows() adds to these sums and a
        // second Show would otherwise count on from the first.
        totals_.assign(statuses_.size(), 0);
        // Cleared before the grid is touched and set again only after fillRows() has returned, so
        // a Show that breaks off half way leaves printing barred.
        shown_ = false;
        FormatStatusGrid(static_cast<int>(statuses_.size()));
        // The return leaves just the lambda; the grid still gets the focus and the bar is still
        // hidden below. As shown_ stays false here, a sheet that can be printed has at least one
        // status.
        if (statuses_.empty()) {
            app().msgBox(kNoStatus, ui::MsgIcon::Information, gCompanyName);
            return;
        }
        fillRows();
        shown_ = true;
    });
    msgManifest.setFocus();
    proBar.setVisible(false);
}

// One statement gives every manifest and origin of the day with its lines
// counted by master status, a line's status matched to the master's name as
// the columns compare, trimmed. The lines are counted by their own status
// first, so only those counts are matched to the master.
void frmManifestDocsReport::fillRows() {
    const db::Dialect& dialect = gMainConnection->dialect();
    // ManifestBy and TotalDocs are not grouped, so MIN picks one value for each group, passing
    // over nulls. The inner query counts lines by their own status, and the outer SUM joins the
    // counts that meet the same master name.
    std::string sql = "SELECT g.Destination, g.ManifestNo, g.Origin, s.StatusName AS StatusKey, SUM(g.Lines) AS Lines, "
                      "MIN(g.ManifestBy) AS ManifestBy, MIN(g.TotalDocs) AS TotalDocs FROM "
                      "(SELECT m.Destination, m.ManifestNo, m.Origin, trim(m.Status) AS Status, COUNT(*) AS Lines, "
                      "MIN(m.ManifestBy) AS ManifestBy, MIN(m.TotalDocs) AS TotalDocs FROM Run_Manifest m "
                      "WHERE m.ManifestDate = ?";
    // The parameters follow the order of the question marks: the date first, then the Manifest By
    // choice if there is one.
    db::Params params{dateOf(dtpDate)};
    // A blank box means no filter, so the manifests of everybody are counted.
    if (const std::string by = Trim(cboManifestBy.text()); !by.empty()) {
        sql += " AND m." + manifestByColumn_ + " = ?";
        params.push_back(by);
    }
    // The LEFT JOIN keeps a manifest whose status is not in the master: its record comes with a
    // null StatusKey, so it gets a grid row but adds to no count. The ORDER BY is needed by the
    // loop below, which expects the records of one manifest and origin next to each other.
    sql += " GROUP BY m.Destination, m.ManifestNo, m.Origin, trim(m.Status)) g LEFT JOIN StatusMaster s ON " +
           dialect.asTextColumn("g.Status") + " = " + dialect.asTextColumn("trim(s.StatusName)") +
           " GROUP BY g.Destination, g.ManifestNo, g.Origin, s.StatusName ORDER BY g.Destination, g.ManifestNo, "
           "g.Origin";
    db::Recordset rows = gMainConnection->query(sql, params);
    // Leaves the heading and one empty row. show() still counts as done, and the sheet then prints
    // no manifest rows and a dash for each total.
    if (rows.eof()) return;
    const std::size_t n = statuses_.size();
    proBar.setMax(static_cast<int>(rows.recordCount()));
    proBar.setValue(0);
    proBar.setVisible(true);
    int row = 1;
    std::int64_t totalDocs = 0, grandTotal = 0;
    // The destination, manifest number and origin whose counts are being gathered; empty until the
    // first record.
    std::optional<std::tuple<std::string, std::string, std::string>> open;
    std::vector<std::int64_t> counts(n, 0);
    // Writes the gathered counts into the current row, adds them to the day's sums, zeroes them
    // for the next manifest and appends a row. Counts of 4, 0 and 2 in row 1 give a row total of
    // 6, then row becomes 2 and the grid has 3 rows.
    const auto closeRow = [&] {
        std::int64_t rowTotal = 0;
        for (std::size_t i = 0; i < n; ++i) {
            msgManifest.setTextMatrix(row, kFixedColumns + static_cast<int>(i), std::to_string(counts[i]));
            totals_[i] += counts[i];
            rowTotal += counts[i];
            counts[i] = 0;
        }
        msgManifest.setTextMatrix(row, kFixedColumns + static_cast<int>(n), std::to_string(rowTotal));
        grandTotal += rowTotal;
        ++row;
        msgManifest.setRows(row + 1);
    };
    for (; !rows.eof(); rows.moveNext()) {
        const auto key = std::make_tuple(rows["Destination"].asText(), rows["ManifestNo"].asText(), rows["Origin"].asText());
        // An empty optional is unequal to every key, so the first record opens a row without
        // closing one. Later a changed key closes the row before it.
        if (open != key) {
            if (open) closeRow();
            open = key;
            const db::Value& docs = rows["TotalDocs"];
            // The row number serves as the serial number, as row 0 is the heading. A null
            // TotalDocs leaves its cell blank and adds nothing to the sum.
            std::vector<std::string> heads{std::to_string(row), std::get<0>(key), std::get<1>(key),
                                           rows["ManifestBy"].asText(),
                                           docs.isNull() ? std::string() : std::to_string(static_cast<std::int64_t>(docs.asDouble()))};
            msgManifest.setRowTexts(row, heads);
            // Added when a row opens, not for each record: a manifest and origin with three
            // statuses come as three records but add their figure once.
            if (!docs.isNull()) totalDocs += static_cast<std::int64_t>(docs.asDouble());
        }
        // Given the same form as the headings, so a master name "MIS ROUTE" meets the column "Mis
        // Route".
        const std::string status = properCase(Trim(rows["StatusKey"].asText()));
        for (std::size_t i = 0; i < n; ++i)
            if (!rows["StatusKey"].isNull() && statuses_[i] == status) counts[i] += rows["Lines"].asInteger();
        if (proBar.value() < proBar.max()) proBar.setValue(proBar.value() + 1);
    }
    // Only a change of key closes a row, so the last manifest is closed here. The row this appends
    // takes the totals: after 2 manifests they stand in row 3 of 4.
    closeRow();
    msgManifest.setTextMatrix(row, 3, "Total");
    msgManifest.setTextMatrix(row, 4, std::to_string(totalDocs));
    for (std::size_t i = 0; i < n; ++i)
        msgManifest.setTextMatrix(row, kFixedColumns + static_cast<int>(i), std::to_string(totals_[i]));
    msgManifest.setTextMatrix(row, kFixedColumns + static_cast<int>(n), std::to_string(grandTotal));
}

// Nothing is queried again for the sheet; it shows the counts of the last Show.
void frmManifestDocsReport::print() {
    if (!shown_) {
        app().msgBox(kShowFirst, ui::MsgIcon::Information, gCompanyName);
        return;
    }
    printing::TextPrintErrors errors = ManifestPrintErrors("Printer Not Connected. Please Contact Your Administrator.", 0);
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.otherTitle = app().title();
    if (runPrint(kPaperForm, errors, {}, [this](TextPrint& out) { return printSheet(out); })) proBar.setVisible(false);
}

// Completes a line the caller has left open: the last field ends it, and with no fields at all the
// empty print does.
void frmManifestDocsReport::printCounts(TextPrint& out, const std::vector<std::string>& counts) {
    for (std::size_t i = 0; i < counts.size(); ++i)
        out.print({gSpaces2, WholeRight(countText(counts[i]), 10)},
                  i + 1 == counts.size() ? gfx::LineEnd::Yes : gfx::LineEnd::No);
    if (counts.empty()) out.print();
}

bool frmManifestDocsReport::printSheet(TextPrint& out) {
    const int rows = msgManifest.rows();
    const std::size_t n = statuses_.size();
    const std::string rule = printing::Rule(kRuleLength);
    printing::ReportPages pages =
        RuledPages(out, kPageRows, rule, [&](int pageNo) { PrintControlSheetHeader(out, pageNo); });
    pages.setFirstPageLength(kFirstPageRows);
    pages.start();
    proBar.setMax(rows);
    proBar.setValue(0);
    proBar.setVisible(true);
    const auto cell = [this](int r, int c) { return Trim(msgManifest.textMatrix(r, c)); };
    std::vector<std::string> counts(n);
    // Stops before the grid's last row, the totals, which are printed below from totals_ under a
    // rule of their own.
    for (int r = 1; r < rows - 1; ++r) {
        for (std::size_t i = 0; i < n; ++i) counts[i] = cell(r, kFixedColumns + static_cast<int>(i));
        out.print({WholeRight(cell(r, 0), 3), gSpaces1, LeftField(cell(r, 1), 6), gSpaces1, WholeLeft(cell(r, 2), 12)},
                  gfx::LineEnd::No);
        printCounts(out, counts);
        out.gap(kRowGap);
        // Called once for each manifest row, after its gap, so that the page length is counted in
        // manifest rows and the heading can come between two rows but never within one.
        pages.afterLine();
        if (proBar.value() < proBar.max()) proBar.setValue(proBar.value() + 1);
    }
    std::vector<std::string> totals;
    for (const std::int64_t total : totals_) totals.push_back(std::to_string(total));
    out.print({rule});
    // The 11 blanks and the 12 places of "Total" make 23, the same as 3 + 1 + 6 + 1 + 12 in a
    // manifest row, so the totals stand under their columns.
    out.print({gSpaces10, gSpaces1, LeftField("Total", 12)}, gfx::LineEnd::No);
    printCounts(out, totals);
    out.print({rule});
    out.print();
    // The page heading switched to the sheet font; the signature line goes back to the normal one.
    out.useNormalFont();
    out.print({"Signature   : ", gSpaces40, "Checked By : "});
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

void frmManifestDocsReport::PrintControlSheetHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo, {.blankAfterCity = true, .phoneIndent = std::nullopt});
    out.print({"Manifest Docs Status Wise Report as on ", ui::formatDateTime(dtpDate.value(), "dd-MMM-yyyy")});
    out.gap(kRowGap);
    // Chosen after the page top and title, which therefore keep the font in force before; the rows
    // that follow print in this one.
    out.useFont(kSheetFont);
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"SNo", gSpaces1, "Origin", gSpaces1, "Manifest No"}, gfx::LineEnd::No);
    // Each heading takes two blanks and 10 places like the counts under it. The last one ends the
    // line, which relies on there being a status, as print() ensures through shown_.
    for (std::size_t i = 0; i < statuses_.size(); ++i)
        out.print({gSpaces2, LeftField(statuses_[i], 10)},
                  i + 1 == statuses_.size() ? gfx::LineEnd::Yes : gfx::LineEnd::No);
    out.print({rule});
}

} // namespace despatchly::reports
