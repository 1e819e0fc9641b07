/*
 * Lists consignments that one register carries and another lacks, in one of two directions that
 * gMismatchKind sets for the screen. Return on the date, origin and option fields leads the user
 * on to the preview, which runs one of two searches, each giving the grid's rows and the matching
 * printed lines together. Run sheets and manifests are kept in monthly databases, so the manifest
 * search compares within the manifest date's own month in SQL and checks the other months of the
 * period afterwards. A preview that finds rows keeps its lines, date and names in members.
 * Printing and the workbook work from those members and the grid and do not search again.
 */
#include "reports/mismatch/frm_mis_match_reports.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <unordered_set>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/mismatch/month_databases.h"
#include "shell/server_values.h"

namespace despatchly::reports {

using namespace common;
using namespace std::chrono;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;

namespace {


// A register a manifest line is looked for in: its table and date column.
struct Compared {
    const char* table;
    const char* date;
};
constexpr Compared kRunsheets{"RunsheetDetails", "RunsheetDate"};
constexpr Compared kLocalManifests{"Run_LocalManifest", "ManifestDate"};

// Both incoming manifests' lines of a date (first parameter) whose
// consignment the register lacks in this database between two dates (the
// second and third), in the order the report lists them.
std::string ManifestLinesMissing(const Compared& compared, const db::Dialect& dialect) {
    // Origins are compared trimmed and as text columns of the dialect, numbers as they are stored.
    // The clause goes into both halves of the union, so the finished statement takes six
    // parameters: manifest date, from, to, and the same three again.
    const std::string missing = std::string(" AND NOT EXISTS (SELECT 1 FROM ") + compared.table +
                                " c WHERE c.ConsignmentNo = m.ConsignmentNo AND " +
                                dialect.asTextColumn("trim(c.Origin)") + " = " +
                                dialect.asTextColumn("trim(m.Origin)") + " AND c." + compared.date + " >= ? AND c." +
                                compared.date + " <= ?)";
    // The order of the columns is a contract with manifestLinesMissing, which reads them by
    // position: 1 is the manifest number, 2 the origin, 3 the consignment and 11 the serial
    // number. The ORDER BY also goes by position, counted from 1.
    const std::string columns =
        "SELECT m.ManifestDate, m.ManifestNo, m.Origin, m.ConsignmentNo, m.Weight, m.NOOFPCS, m.Remarks, m.Status, "
        "m.EntryTime, ";
    // UNION ALL keeps equal lines of the two manifests apart, and the literal IMF_TYPE tells the
    // grid which of them a line came from.
    return columns + "'DOC' AS IMF_TYPE, m.BranchCode, m.SerialNo FROM Run_Manifest m WHERE m.ManifestDate = ?" +
           missing + " UNION ALL " + columns +
           "'HOTC' AS IMF_TYPE, m.BranchCode, m.SerialNo FROM Run_HOTCManifest m WHERE m.ManifestDate = ?" + missing +
           " ORDER BY 1, 2, 3, 4";
}
// Positions 0 to 10 go to the grid, one for each heading of kManifestColumns. The twelfth column,
// SerialNo at position 11, is read for the print alone.
constexpr std::size_t kShownColumns = 11;

// The consignments among `count` numbers that the register holds between
// two dates.
std::string ConsignmentsAmong(const Compared& compared, std::size_t count) {
    // The first placeholder is written here and the loop adds the others, so count must be at
    // least 1. A count of 3 gives "(?, ?, ?)", after the two dates.
    std::string sql = std::string("SELECT DISTINCT Origin, ConsignmentNo FROM ") + compared.table + " WHERE " +
                      compared.date + " >= ? AND " + compared.date + " <= ? AND ConsignmentNo IN (?";
    for (std::size_t i = 1; i < count; ++i) sql += ", ?";
    return sql + ")";
}
// Numbers asked about in one statement.
constexpr std::size_t kNumbersAStatement = 500;

// The origins of both manifests of a date.
constexpr const char* kImfOrigins =
    "SELECT Origin FROM Run_Manifest WHERE ManifestDate = ? "
    "UNION SELECT Origin FROM Run_HOTCManifest WHERE ManifestDate = ? ORDER BY Origin";

// Read without a date from the manifest month's database. The numbers are compared with origin and
// consignment number run together, not with the number alone.
constexpr const char* kMisroutes = "SELECT DISTINCT ConsignmentNo FROM tbl_Incoming_Misroute_Entry";

// The run sheet lines of a date booked elsewhere whose consignment no
// document manifest line of that date carries.
constexpr const char* kRunsheetLinesMissing =
    "SELECT r.RunsheetNo, r.ConsignmentNo, r.SerialNo, r.Origin FROM RunsheetDetails r "
    "WHERE r.RunsheetDate = ? AND r.Origin <> ? AND NOT EXISTS (SELECT 1 FROM Run_Manifest m "
    "WHERE m.ConsignmentNo = r.ConsignmentNo AND m.Origin = r.Origin AND m.ManifestDate = ?) "
    "ORDER BY r.RunsheetNo, r.SerialNo";

const std::array<GridColumn, 11> kManifestColumns = {{{"IMF Date", 1300},
                                                      {"Manifest.No.", 1400},
                                                      {"Origin", 1400},
                                                      {"Consign No", 1600},
                                                      {"Weight", 1000},
                                                      {"NoOfPcs", 1000},
                                                      {"Remarks", 2000},
                                                      {"Status", 1600},
                                                      {"EntryTime", 2000},
                                                      {"IMF_Type", 1600},
                                                      {"Branch", 1000}}};
// Five of the eleven entries are filled and the others stay empty. The equal size gives both lists
// one type, which the choice between them in FlexGridFormat needs.
const std::array<GridColumn, 11> kRunsheetColumns = {
    {{"Serial.No", 900}, {"Runsheet.No.", 1400}, {"Consign No", 2400}, {"M.Sl.No", 1200}, {"Origin", 1000}}};

// A consignment as the registers are compared on: the trimmed origin and
// the number, without regard to case.
std::string KeyOf(const db::Value& origin, const db::Value& number) {
    // Origin " maa" with number "1234" gives "MAA1234". No separator stands between the two parts,
    // as the misroute entries are compared in the same run-together form.
    return ui::asciiUpper(Trim(origin.asText())) + number.asText();
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// MonthDatabases is asked by a day, so a month of the period is stood for by its first day.
db::DateTime FirstOf(year_month month) {
    return db::DateTime::date(static_cast<int>(month.year()), static_cast<int>(static_cast<unsigned>(month.month())),
                              1);
}

// A year_month compares by year and then month, so a period from December to January still runs
// forward in the month loop.
year_month MonthOf(const db::DateTime& day) {
    return year{day.year} / month{static_cast<unsigned>(day.month)};
}

// A stored number's text right-aligned in a field, widened rather than cut.
std::string WholeField(const std::string& digits, int width) {
    return NumberField(digits, width);
}

} // namespace

frmMisMatchReports::frmMisMatchReports(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder)
    : MismatchScreen(app, printers, std::move(programFolder), "frmMisMatchReports"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblMismatchDate(add<ui::Label>("lblMismatchDate")),
      dtpMismatchDate(add<ui::DatePicker>("dtpMismatchDate")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      fraOption(add<ui::Frame>("fraOption")),
      optRS(add<ui::OptionButton>("optRS")),
      optLS(add<ui::OptionButton>("optLS")),
      chkMisroute(add<ui::CheckBox>("chkMisroute")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      msgMismatch(add<ui::FlexGrid>("msgMismatch")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    // The controls are placed and their first states set before any handler is attached.
    build();
    onLoad = [this] {
        const db::DateTime today = shell::GetServerDate();
        // All three dates start on the same day, so an untouched period is that one day.
        dtpMismatchDate.setValue(local_seconds{local_days{year{today.year} / today.month / today.day}});
        dtpFromDate.setValue(dtpMismatchDate.value());
        dtpToDate.setValue(dtpMismatchDate.value());
        setCaption(gCompanyName + " - " + (runsheetMode() ? "RunSheet Mismatch Display" : "Manifest Mismatch Display"));
        FlexGridFormat();
        msgMismatch.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpMismatchDate}); };
    defaultOnFocus(dtpMismatchDate);
    // Key-down steps are given key codes and key-press steps character codes, hence two forms of
    // the same Escape step.
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    const KeyStep pressToExit{ui::ascii::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpMismatchDate, {{ui::key::Return,
                                 [this] {
                                     // Return here sets both ends of the period to the manifest
                                     // date, replacing a period chosen earlier. A wider one has to
                                     // be entered after this step.
                                     dtpFromDate.setValue(dtpMismatchDate.value());
                                     dtpToDate.setValue(dtpMismatchDate.value());
                                     dtpFromDate.setFocus();
                                 }},
                                toExit});
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    // Leaving the last date with Return is what checks the period and fills the origin list.
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }}, toExit});
    OnKeyPress(cboOrigin, {{ui::ascii::Return, [this] { optRS.setFocus(); }}, pressToExit});
    for (ui::OptionButton* option : {&optRS, &optLS})
        OnKeyPress(*option, {{ui::ascii::Return,
                              [this] {
                                  // build() leaves the Preview button disabled and this step alone
                                  // enables it, so the user passes through the options before a
                                  // first preview.
                                  cmdShow.setEnabled(true);
                                  cmdShow.setFocus();
                              }},
                             pressToExit});
    OnKeyDown(msgMismatch, {{ui::key::Return,
                             [this] {
                                 // Print stays hidden until Return is pressed in the grid. As
                                 // print() disables the button again, each further print needs
                                 // another Return there.
                                 cmdPrint.setVisible(true);
                                 cmdPrint.setEnabled(true);
                                 cmdPrint.setFocus();
                             }},
                            {ui::key::Escape,
                             [this] {
                                 dtpMismatchDate.setEnabled(true);
                                 dtpMismatchDate.setFocus();
                             }}});
    cmdShow.onClick = [this] { guarded([this] { preview(); }); };
    cmdExcel.onClick = [this] { excel(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmMisMatchReports::build() {
    setCaption(" Incoming Manifest vs Runsheet");
    fixSizeCentred(12600, 8400);
    lblTitle.setCaption(" Incoming Manifest vs Runsheet / Local Manifest");
    lblTitle.setFontBold(true);
    lblTitle.move(3000, 120, 6000, 360);
    const std::array<RowFilter, 4> filters = {{{lblMismatchDate, "IMF  Date", dtpMismatchDate},
                                               {lblFromDate, "From Date", dtpFromDate},
                                               {lblToDate, "To Date", dtpToDate},
                                               {lblOrigin, "IMF Origin", cboOrigin}}};
    PlaceFilterRow(filters, {.left = 240, .step = 3000, .captionTop = 660, .captionWidth = 1000, .boxShift = 1020,
                             .boxTop = 600, .boxWidth = 1680});
    ShowDayMonthYear({&dtpMismatchDate, &dtpFromDate, &dtpToDate});
    for (ui::DatePicker* picker : {&dtpMismatchDate, &dtpFromDate, &dtpToDate}) picker->setTabStop(false);
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    fraOption.move(240, 1080, 5400, 480);
    optRS.setContainer(&fraOption);
    optRS.setCaption("&Not In Runsheet");
    optRS.move(120, 120, 2400, 300);
    optLS.setContainer(&fraOption);
    optLS.setCaption("Not In &Local Manifest");
    optLS.move(2760, 120, 2520, 300);
    chkMisroute.setCaption("Exclude Misroute, Forward");
    chkMisroute.move(6000, 1200, 2880, 300);
    cmdShow.setCaption("P&review");
    PlaceButtons(3600, 7560, 1440, {&cmdShow, &cmdExcel, &cmdPrint, &cmdExit});
    // Preview waits for the option step, the workbook for a first preview and Print for Return in
    // the grid.
    cmdShow.setEnabled(false);
    cmdExcel.setEnabled(false);
    cmdPrint.setEnabled(false);
    cmdPrint.setVisible(false);
    msgMismatch.move(120, 1680, 12240, 5760);
    ui::SetTabOrder({&dtpMismatchDate, &dtpFromDate, &dtpToDate, &cboOrigin, &optRS, &optLS, &chkMisroute, &cmdShow,
                     &msgMismatch, &cmdExcel, &cmdPrint, &cmdExit});
}

// Any text other than exactly "Runsheet" selects the manifest direction. The shared value is read
// afresh at each call and is not kept by the screen.
bool frmMisMatchReports::runsheetMode() const { return gMismatchKind == "Runsheet"; }

void frmMisMatchReports::FlexGridFormat() {
    LayoutGrid(msgMismatch, runsheetMode() ? kRunsheetColumns : kManifestColumns);
}

void frmMisMatchReports::toDateEntered() {
    // With the dates out of order the origin list is left as it was and no database is opened.
    if (!periodInOrder(dtpFromDate, dtpToDate, "Select Correct From/To Date")) return;
    guarded([this] { LoadImfOrigins(); });
}

void frmMisMatchReports::LoadImfOrigins() {
    // Cleared before the database is looked for, so that a failed load leaves no origins of an
    // earlier date to choose from.
    cboOrigin.clear();
    const db::DateTime imf = dateOf(dtpMismatchDate);
    MonthDatabases months;
    db::Connection* imfMonth = months.of(imf);
    // A null connection means that the month has no database, and missing() then gives its name
    // for the message.
    if (!imfMonth) {
        tellNoRows("The monthly database " + months.missing() + " does not exist.");
        dtpMismatchDate.setFocus();
        return;
    }
    // The date is passed twice, once for each of the two manifests in the union.
    if (!fillChoices(cboOrigin, imfMonth->query(kImfOrigins, {imf, imf}))) {
        app().msgBox("There is No Origin Details. Check Tran Date", ui::MsgIcon::Information);
        dtpMismatchDate.setFocus();
        return;
    }
    cboOrigin.setFocus();
}

// Works in two stages. SQL first drops the lines found in the manifest month's own database, then
// the remaining numbers are looked up in the other months of the period and matched by key in
// memory. With a manifest date in March and a period from March to May, March is compared in SQL,
// and April and May by key.
std::optional<frmMisMatchReports::Found> frmMisMatchReports::manifestLinesMissing() {
    const db::DateTime imf = dateOf(dtpMismatchDate);
    const db::DateTime from = dateOf(dtpFromDate);
    const db::DateTime to = dateOf(dtpToDate);
    // With neither option chosen the local manifests are compared.
    const Compared& compared = optRS.value() ? kRunsheets : kLocalManifests;
    MonthDatabases months;
    db::Connection* imfMonth = months.of(imf);
    // The other months of the range, each database opened before anything
    // is read, so that a missing one stops the report at once.
    std::vector<db::Connection*> others;
    // imfMonth doubles as the stop flag: a month without a database sets it to null, which ends
    // the loop and leads to the message below. The null entry pushed to others is never used,
    // because the function returns first.
    for (year_month month = MonthOf(from); imfMonth && month <= MonthOf(to); month += std::chrono::months{1}) {
        // This month is already covered by the NOT EXISTS of the first query.
        if (month == MonthOf(imf)) continue;
        db::Connection* database = months.of(FirstOf(month));
        if (!database) imfMonth = nullptr;
        others.push_back(database);
    }
    if (!imfMonth) {
        tellNoRows("The monthly database " + months.missing() + " does not exist: the report cannot be made.");
        return std::nullopt;
    }
    // The lines the IMF date's own month lacks, the comparison made there.
    const db::Recordset lines =
        imfMonth->query(ManifestLinesMissing(compared, imfMonth->dialect()), {imf, from, to, imf, from, to});
    const std::string origin = ui::asciiUpper(Trim(cboOrigin.text()));
    // These are pointers into the rows of lines, which must therefore stay alive and unchanged
    // until the last loop has copied from them.
    std::vector<const std::vector<db::Value>*> candidates;
    std::vector<db::Value> numbers;
    std::unordered_set<std::string> asked;
    for (const std::vector<db::Value>& line : lines.rows()) {
        // An empty origin box lets the lines of all origins through. Otherwise both sides are
        // trimmed and upper-cased before they are compared.
        if (!origin.empty() && ui::asciiUpper(Trim(line[2].asText())) != origin) continue;
        candidates.push_back(&line);
        // A number is asked about once, however many lines carry it. Three lines numbered 10, 10
        // and 11 stay three candidates but give two numbers.
        if (asked.insert(line[3].asText()).second) numbers.push_back(line[3]);
    }
    // The other months are asked about these consignments only.
    std::unordered_set<std::string> elsewhere;
    for (db::Connection* database : others)
        for (std::size_t first = 0; first < numbers.size(); first += kNumbersAStatement) {
            // The last portion is cut to what remains: 1200 numbers go out as 500, 500 and 200.
            // With no numbers the loop does not run, which keeps the count at 1 or more as
            // ConsignmentsAmong needs.
            const std::size_t count = std::min(kNumbersAStatement, numbers.size() - first);
            // The two dates come first and then the numbers, in the order of the statement's
            // placeholders.
            db::Params params{from, to};
            params.insert(params.end(), numbers.begin() + static_cast<std::ptrdiff_t>(first),
                          numbers.begin() + static_cast<std::ptrdiff_t>(first + count));
            // The statement filters by number only, so it can return the same number under another
            // origin. The key takes in the origin, and such a row does not remove the candidate.
            for (db::Recordset rows = database->query(ConsignmentsAmong(compared, count), params); !rows.eof();
                 rows.moveNext())
                elsewhere.insert(KeyOf(rows.field(std::size_t{0}), rows.field(std::size_t{1})));
        }
    // Stays empty when the box is not ticked, and then excludes nothing.
    std::unordered_set<std::string> misroutes;
    if (chkMisroute.checked())
        for (db::Recordset rows = imfMonth->query(kMisroutes); !rows.eof(); rows.moveNext())
            misroutes.insert(ui::asciiUpper(Trim(rows.field(std::size_t{0}).asText())));
    std::vector<std::string> columns;
    for (std::size_t c = 0; c < kShownColumns; ++c) columns.push_back(lines.fieldName(c));
    Found found;
    std::vector<std::vector<db::Value>> shown;
    for (const std::vector<db::Value>* line : candidates) {
        const std::string key = KeyOf((*line)[2], (*line)[3]);
        // A line is dropped when another month holds it or when it is a listed misroute. For the
        // second test the spaces are taken out of the key, so that origin "A B" with number "12"
        // is looked up as "AB12".
        if (elsewhere.contains(key) || misroutes.contains(WithoutSpaces(key))) continue;
        // Copied, not moved, because the serial number and the other printed fields are still read
        // from the line below.
        std::vector<db::Value> row(line->begin(), line->begin() + kShownColumns);
        // The date becomes text here, which fixes how the grid shows it.
        row[0] = db::Value(DateText((*line)[0], "yyyy-MM-dd"));
        shown.push_back(std::move(row));
        found.printed.push_back({(*line)[1].asText(), (*line)[3].asText(), (*line)[11].asText(), (*line)[2].asText()});
    }
    // The rows may be empty. That is a normal result which preview() reports, unlike nullopt,
    // where the user has already been told.
    found.rows = db::Recordset(std::move(columns), std::move(shown));
    return found;
}

// Both registers are compared on the one manifest date, so a single monthly database is enough and
// the period, origin and misroute fields play no part.
std::optional<frmMisMatchReports::Found> frmMisMatchReports::runsheetLinesMissing() {
    const db::DateTime imf = dateOf(dtpMismatchDate);
    MonthDatabases months;
    db::Connection* imfMonth = months.of(imf);
    if (!imfMonth) {
        tellNoRows("The monthly database " + months.missing() + " does not exist: the report cannot be made.");
        return std::nullopt;
    }
    Found found;
    std::vector<std::vector<db::Value>> shown;
    // The parameters are the run sheet date, the station whose own consignments are left out, and
    // the same date for the manifests.
    for (db::Recordset rows = imfMonth->query(kRunsheetLinesMissing, {imf, gStationCode, imf}); !rows.eof();
         rows.moveNext()) {
        PrintedLine line{rows["RunsheetNo"].asText(), rows["ConsignmentNo"].asText(), rows["SerialNo"].asText(),
                         rows["Origin"].asText()};
        // The first column is a running number: shown is still empty at the first line, which
        // gives 1.
        shown.push_back({db::Value(static_cast<std::int64_t>(shown.size() + 1)), db::Value(line.number),
                         db::Value(line.consignment), db::Value(line.serial), db::Value(line.origin)});
        // Moved last, as the grid row above is built from the same fields.
        found.printed.push_back(std::move(line));
    }
    // SerialNo stands twice among the names, for the running number and for the run sheet's own
    // serial number, so these columns are told apart by position.
    found.rows = db::Recordset({"SerialNo", "RunsheetNo", "ConsignmentNo", "SerialNo", "Origin"}, std::move(shown));
    return found;
}

void frmMisMatchReports::preview() {
    // There are three outcomes: no value when a database was missing and the user has been told, a
    // value without rows, and a value with rows.
    std::optional<Found> found = runsheetMode() ? runsheetLinesMissing() : manifestLinesMissing();
    if (found && found->rows.recordCount() == 0) {
        app().msgBox("There is No Records", ui::MsgIcon::Information);
        cmdExit.setFocus();
    } else if (found) {
        FillGridAtOnce(msgMismatch, found->rows);
        msgMismatch.setRow(1);  // the first line current, not the whole list selected
        msgMismatch.setVisible(true);
        // The lines, date and names are replaced together with the grid, so that a later print or
        // workbook matches what is shown even if the fields have been changed since.
        shownLines_ = std::move(found->printed);
        shownDate_ = dateOf(dtpMismatchDate);
        takeNames();
    }
    cmdExcel.setEnabled(true);
    cmdExit.setEnabled(true);
    focusFirst({&msgMismatch, &cmdExit});
}

void frmMisMatchReports::takeNames() {
    // The file stem and headings are fixed from the fields as they stand now. Later changes to the
    // fields do not reach them until this runs again.
    const bool runsheets = optRS.value();
    stem_ = std::string(runsheets ? "IMF_RS_Mismatch_Rpt_" : "IMF_LM_Mismatch_Rpt_") +
            DateText(dateOf(dtpFromDate), "yyyy-MM-dd") + "_" + DateText(dateOf(dtpToDate), "yyyy-MM-dd");
    heading1_ = runsheets ? "Incoming MF vs Runsheet Mismatch Report" : "Incoming MF vs Local Manifest Mismatch Report";
    heading2_ = "IMF Date: " + DateText(dateOf(dtpMismatchDate), "dd-MM-yyyy") +
                " From Date:" + DateText(dateOf(dtpFromDate), "dd-MM-yyyy") + "-" +
                DateText(dateOf(dtpToDate), "dd-MM-yyyy");
}

void frmMisMatchReports::excel() {
    // The stem is empty until a preview has found rows. In that case the names come from the
    // current fields, otherwise those of the shown preview are used.
    if (stem_.empty()) takeNames();
    exportGrid(stem_, msgMismatch, heading1_, heading2_);
    cmdExit.setFocus();
}

void frmMisMatchReports::print() {
    cmdPrint.setEnabled(false);
    // No lines are kept until a preview has found some, so this also catches a print asked for
    // before that.
    if (shownLines_.empty()) {
        if (runsheetMode()) msgMismatch.setVisible(false);
        tellNoRows("No mismatch Records Found");
        dtpMismatchDate.setFocus();
        return;
    }
    // The header and the lines are handed over as callbacks, and both work from the members kept
    // by the last preview that found rows.
    const bool printed = PrintReport(
        kDayMismatchForm, kDayMismatchLines, printing::Rule(kDayMismatchRule),
        [this](TextPrint& out, std::int16_t pageNo) { PrnHeader(out, pageNo); },
        [this](TextPrint& out, printing::ReportPages& pages) { return printLines(out, pages); },
        DayMismatchPrintErrors(), {});
    if (printed) dtpMismatchDate.setFocus();
}

bool frmMisMatchReports::printLines(TextPrint& out, printing::ReportPages& pages) {
    out.print();
    // Counts through the whole report and does not start again on a new page.
    std::int64_t running = 0;
    for (const PrintedLine& line : shownLines_) {
        // Each field an item of its own: an origin in another script is
        // fitted to its own columns.
        const std::string lead = printing::NumberField(++running, 3) + Blanks(5) + LeftField(line.number, 10) +
                                 Blanks(3) + LeftField(line.consignment, 14) + Blanks(2) +
                                 WholeField(line.serial, 3) + Blanks(6);
        // The lead takes 3+5+10+3+14+2+3+6 = 46 columns, so the origin starts in column 47. A
        // number too long for its field widens the lead and moves the origin to the right.
        out.print({lead, TextItem::Field(line.origin, 10)});
        out.gap(kDayMismatchGap);
        // Called once for each consignment line, after its gap, so that the page count keeps step
        // with the paper.
        pages.afterLine();
    }
    out.print({printing::Rule(kDayMismatchRule)});
    // The closing time line belongs to the manifest direction only, and it has to come before the
    // document is ended.
    if (!runsheetMode()) PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

void frmMisMatchReports::PrnHeader(TextPrint& out, std::int64_t pageNo) {
    const bool runsheets = runsheetMode();
    // The date is that of the shown preview, not the one now in the picker. The column titles
    // follow the direction, as the first number is a run sheet's in one and a manifest's in the
    // other.
    PrintDayMismatchHeader(out, pageNo, runsheets ? "Runsheet Mismatch Report" : "Manifest Mismatch Report",
                           shownDate_,
                           std::string("S.No.   ") + (runsheets ? "RunsheetNo" : "ManifestNo") + "   Consign. No.    " +
                               (runsheets ? "R.Sl.No" : "M.Sl.No") + "  Origin");
}

} // namespace despatchly::reports
