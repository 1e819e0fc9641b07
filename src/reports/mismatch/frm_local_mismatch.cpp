/*
 * Lists the consignments that one register holds in a period and another register lacks in the
 * same period, in either direction. Three Report constants describe three pairs of registers, each
 * with two Directions that carry the SQL, columns and export texts. The option chosen decides the
 * Direction; optionEntered() loads its branch codes, and show() sends its query through
 * readLines(), which hands over one line at a time. LineCells turns each line into texts for a
 * spreadsheet grid or, in one report, a flex grid. readLines() also keeps the two dates, from
 * which excel() names the workbook.
 */
#include "reports/mismatch/frm_local_mismatch.h"

#include <vector>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;

namespace {

// What a grid cell shows of its result column.
enum class Cell {
    Serial,     // the row's running number
    Day,        // a date as "dd-MM-yyyy"; blank when missing
    LongDay,    // a date as "dd-MMM-yyyy"; blank when missing
    PodDay,     // as LongDay, blank for 1 January 1900 too
    Text,       // blank when missing
    Number,     // "0" when missing
    Weight,     // three decimals
    One,        // always 1
};

// For a Serial or One cell source is empty, as no result column is read. Otherwise it has to be a
// column name or alias in the SELECT of the same Direction.
struct Column {
    const char* heading;
    const char* source;
    Cell cell;
    int width;  // twips
    // In a flex grid.
    ui::CellAlign align = ui::CellAlign::General;
};

} // namespace

// One listed register against one compared register. The SQL pieces are joined as lines, ofBranch,
// order, so the text from lines() has to end inside its WHERE clause.
struct frmLocalMismatch::Direction {
    const char* option;
    // The distinct branch codes of the listed register in the period.
    const char* branches;
    // The listed lines of the period (two dates) missing from the compared
    // register of the period (two dates); the branch, when chosen, follows.
    std::string (*lines)(const db::Dialect&);
    // Begins with AND and takes one parameter, the fifth, after the four dates.
    const char* ofBranch;
    const char* order;
    // Set where the columns differ from those of the first Direction, so that the listing needs
    // the sheet laid out for it.
    bool secondGrid;
    std::vector<Column> columns;
    const char* description;
    // The workbook: its name's beginning, the line under the firm's title
    // and the headings above the exported rows.
    const char* stem;
    const char* heading;
    // One heading for each column, in the same order; left empty in the flex grid report, whose
    // export does not use them.
    std::vector<const char*> exportHeadings;
};

// The form and the row reader keep references into a Report, so it has to outlive the form.
struct frmLocalMismatch::Report {
    const char* formName;
    const char* caption;
    const char* title;
    // A flex grid filled in one step and exported as every flex grid is, or
    // the spreadsheet grids with their title rows.
    bool flexGrid;
    Direction first;
    Direction second;
};

namespace {

using Direction = frmLocalMismatch::Direction;
using Report = frmLocalMismatch::Report;

// The listed line's origin against another register's, both trimmed and
// compared as the columns compare.
std::string SameOrigin(const db::Dialect& d, const std::string& other, const std::string& listed) {
    return d.asTextColumn("trim(" + other + ".Origin)") + " = " + d.asTextColumn("trim(" + listed + ".Origin)");
}
// The incoming manifest line of a listed line's consignment, if any.
std::string IncomingOf(const db::Dialect& d, const std::string& table, const std::string& listed) {
    // The left join keeps lines without an incoming manifest, with null in its columns. A
    // consignment that stands on several incoming manifest lines of the same origin is listed once
    // for each of them.
    return " LEFT JOIN " + table + " m ON m.ConsignmentNo = " + listed + ".ConsignmentNo AND " +
           SameOrigin(d, "m", listed);
}
// No line of `table` in the period carries the listed line's consignment.
std::string MissingFrom(const db::Dialect& d, const std::string& table, const std::string& date,
                        const std::string& listed) {
    // The origin has to agree as well: the same consignment number from another origin does not
    // count as found. The two dates here are the third and fourth parameters. The text starts with
    // AND, so it must follow a WHERE.
    return " AND NOT EXISTS (SELECT 1 FROM " + table + " x WHERE x." + date + " >= ? AND x." + date +
           " <= ? AND x.ConsignmentNo = " + listed + ".ConsignmentNo AND " + SameOrigin(d, "x", listed) + ")";
}

// The leading date keeps lines of the same day together, which LineCells uses to save work.
constexpr const char* kLocalOrder = " ORDER BY l.ManifestDate, l.BranchCode, l.Origin, l.ConsignmentNo";

// The Report constants below copy this vector and kLocalHeadings while they are initialised, so
// both have to stay defined above them.
const std::vector<Column> kLocalColumns = {
    {"Sl No", "", Cell::Serial, 700},         {"Local MF. Date", "ManifestDate", Cell::Day, 1400},
    {"Branch", "BranchCode", Cell::Text, 1000}, {"Origin", "Origin", Cell::Text, 900},
    {"Consignment No.", "ConsignmentNo", Cell::Text, 1600}, {"Weight", "Weight", Cell::Weight, 900},
    {"PCS", "", Cell::One, 700},              {"Manifest Date", "MFDate", Cell::Day, 1300},
    {"MF. No.", "MFNo", Cell::Number, 1300},  {"MF. Origin", "MFOrigin", Cell::Text, 1500}};
// Ten headings for the ten columns above; a column added there needs its heading here.
const std::vector<const char*> kLocalHeadings = {"SlNo",     "LMF Date", "Branch",  "Origin",  "Consign No.",
                                                 "Weight",   "Pcs",      "IMF Date", "IMF No.", "IMF Origin"};

// The two directions have different columns, 10 and 12, so the second is shown in sp2.
const Report kBranchAgainstRunsheets{
    "frmLocalMismatch",
    "Branch Local Mismatch Vs Runsheet Mismatch Report",
    "Branch Local Manifest Vs Runsheet Mismatch Report",
    false,
    {"&Local Manifest Mismatch",
     "SELECT DISTINCT BranchCode FROM Run_Branch_LocalManifest WHERE ManifestDate >= ? AND ManifestDate <= ? "
     "ORDER BY BranchCode",
     [](const db::Dialect& d) {
         return "SELECT l.ManifestDate, l.BranchCode, l.Origin, l.ConsignmentNo, l.Weight, m.ManifestDate AS MFDate, "
                "m.ManifestNo AS MFNo, m.Destination AS MFOrigin FROM Run_Branch_LocalManifest l" +
                IncomingOf(d, "Run_Manifest", "l") + " WHERE l.ManifestDate >= ? AND l.ManifestDate <= ?" +
                MissingFrom(d, "RunsheetDetails", "RunsheetDate", "l");
     },
     " AND l.BranchCode = ?",
     kLocalOrder,
     false,
     kLocalColumns,
     "",
     "LMF_Mismatch_Branch_",
     "Branch Local Manifest details - NOT in Runsheet",
     kLocalHeadings},
    {"&Runsheet Mismatch",
     "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate >= ? AND RunsheetDate <= ? "
     "ORDER BY BranchCode",
     [](const db::Dialect& d) {
         // The run sheet's master record supplies the branch. It is left joined, so a line without
         // one is listed while no branch is chosen and drops out once one is.
         return "SELECT r.RunsheetDate, r.Origin, r.ConsignmentNo, r.RunsheetNo, r.ReturnPODDate, p.StaffName, "
                "r.AreaName, r.DRSNo, m.ManifestDate AS MFDate, m.ManifestNo AS MFNo, m.Destination AS MFOrigin "
                "FROM RunsheetDetails r LEFT JOIN tab_ReturnPODMaster p ON p.RSNo = r.DRSNo "
                "LEFT JOIN RunsheetMaster s ON s.RunsheetNo = r.RunsheetNo" +
                IncomingOf(d, "Run_Manifest", "r") + " WHERE r.RunsheetDate >= ? AND r.RunsheetDate <= ?" +
                MissingFrom(d, "Run_Branch_LocalManifest", "ManifestDate", "r");
     },
     " AND s.BranchCode = ?",
     " ORDER BY r.RunsheetDate, r.Origin, r.ConsignmentNo",
     true,
     {{"Sl No", "", Cell::Serial, 700},
      {"Runsheet Date", "RunsheetDate", Cell::LongDay, 1300},
      {"Origin", "Origin", Cell::Text, 900},
      {"Consignment No.", "ConsignmentNo", Cell::Text, 1600},
      {"Runsheet No.", "RunsheetNo", Cell::Text, 1100},
      {"Rtn POD Date", "ReturnPODDate", Cell::PodDay, 1300},
      {"Staff", "StaffName", Cell::Text, 1400},
      {"Delvy Line", "AreaName", Cell::Text, 1500},
      {"Delvy Runsheet No.", "DRSNo", Cell::Number, 1600},
      {"IMF Date", "MFDate", Cell::Day, 1200},
      {"IMF No.", "MFNo", Cell::Number, 1100},
      {"IMF Origin", "MFOrigin", Cell::Text, 1100}},
     "",
     "DRS_Mismatch_Branch_",
     "Runsheet Details - NOT in Branch Local Manifest",
     {"SlNo", "Runsheet Date", "Origin", "Consign No.", "Runsheet No", "Rtn POD Date", "Staff Name", "Area Name",
      "DRS No.", "IMF Date", "IMF No.", "IMF Origin"}}};

// Both directions list the same columns, so they share sp1. This is the report that fills lblDesc
// with a description of the chosen direction.
const Report kHeadOfficeAgainstBranch{
    "frmBranchLocalMismatch",
    "HO Local MF Vs Branch Local MF Mismatch Report",
    "HO Local Manifest Vs Branch Local Manifest Mismatch Report",
    false,
    {"&HO Local MF Mismatch",
     "SELECT DISTINCT BranchCode FROM Run_LocalManifest WHERE ManifestDate >= ? AND ManifestDate <= ? "
     "ORDER BY BranchCode",
     [](const db::Dialect& d) {
         // Lines of the head office register without a counterpart in the branch register; the
         // second direction swaps the two tables.
         return "SELECT l.ManifestDate, l.BranchCode, l.Origin, l.ConsignmentNo, l.Weight, m.ManifestDate AS MFDate, "
                "m.ManifestNo AS MFNo, m.Destination AS MFOrigin FROM Run_LocalManifest l" +
                IncomingOf(d, "Run_Manifest", "l") + " WHERE l.ManifestDate >= ? AND l.ManifestDate <= ?" +
                MissingFrom(d, "Run_Branch_LocalManifest", "ManifestDate", "l");
     },
     " AND l.BranchCode = ?",
     kLocalOrder,
     false,
     kLocalColumns,
     "HO Local manifest Details NOT IN Branch Local Manifest",
     "HO_Branch_LMF_Mismatch_",
     "HO Local Manifest details - NOT IN Branch Local Manifest",
     kLocalHeadings},
    {"&Branch Local MF Mismatch",
     "SELECT DISTINCT BranchCode FROM Run_Branch_LocalManifest WHERE ManifestDate >= ? AND ManifestDate <= ? "
     "ORDER BY BranchCode",
     [](const db::Dialect& d) {
         return "SELECT l.ManifestDate, l.BranchCode, l.Origin, l.ConsignmentNo, l.Weight, m.ManifestDate AS MFDate, "
                "m.ManifestNo AS MFNo, m.Destination AS MFOrigin FROM Run_Branch_LocalManifest l" +
                IncomingOf(d, "Run_Manifest", "l") + " WHERE l.ManifestDate >= ? AND l.ManifestDate <= ?" +
                MissingFrom(d, "Run_LocalManifest", "ManifestDate", "l");
     },
     " AND l.BranchCode = ?",
     kLocalOrder,
     false,
     kLocalColumns,
     "Branch Local manifest Details NOT IN HO Local Manifest",
     "HO_Branch_LMF_Mismatch_",
     "Branch Local Manifest details - NOT IN HO Local Manifest",
     kLocalHeadings}};

constexpr ui::CellAlign kLeft = ui::CellAlign::LeftCenter, kRight = ui::CellAlign::RightCenter;

// The report shown in the flex grid. Its columns carry alignments, it has no serial column, and
// the incoming manifest comes from the view VW_IMF_DETAILS. secondGrid has no effect, because
// show() branches to the flex grid before a sheet is picked.
const Report kHeadOfficeAgainstRunsheets{
    "frmHOLocalMismatch",
    "HO Local Mismatch Vs Runsheet Mismatch Report",
    "HO Local Manifest Vs Runsheet Mismatch Report",
    true,
    {"&Local Manifest Mismatch",
     "SELECT DISTINCT BranchCode FROM Run_LocalManifest WHERE ManifestDate >= ? AND ManifestDate <= ? "
     "ORDER BY BranchCode",
     [](const db::Dialect& d) {
         return "SELECT l.ManifestDate, l.BranchCode, l.Origin, l.ConsignmentNo, l.Weight, m.MANIFESTDATE AS MFDate, "
                "m.MANIFESTNO AS MFNo, m.DESTINATION AS MFOrigin FROM Run_LocalManifest l" +
                IncomingOf(d, "VW_IMF_DETAILS", "l") + " WHERE l.ManifestDate >= ? AND l.ManifestDate <= ?" +
                MissingFrom(d, "RunsheetDetails", "RunsheetDate", "l");
     },
     " AND l.BranchCode = ?",
     kLocalOrder,
     false,
     {{"LMF Date", "ManifestDate", Cell::Day, 1400},
      {"Branch", "BranchCode", Cell::Text, 1100, kLeft},
      {"Origin", "Origin", Cell::Text, 1000, kLeft},
      {"Consignment No.", "ConsignmentNo", Cell::Text, 1600, kLeft},
      {"Weight", "Weight", Cell::Weight, 1600, kRight},
      {"PCS", "", Cell::One, 1000, kRight},
      {"MF Date", "MFDate", Cell::Day, 1400, kLeft},
      {"MF No.", "MFNo", Cell::Text, 1400},
      {"MF Origin", "MFOrigin", Cell::Text, 1400, kLeft}},
     "",
     "LMF_Mismatch_HO_",
     "HO Local Manifest details - NOT in Runsheet",
     {}},
    {"&Runsheet Mismatch",
     "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate >= ? AND RunsheetDate <= ? "
     "ORDER BY BranchCode",
     [](const db::Dialect& d) {
         // The columns are renamed by AS so that the Column sources need not follow the view's
         // upper-case names, and RSBranch marks the branch as the master record's.
         return "SELECT r.RunsheetDate, r.Origin, r.ConsignmentNo, r.RunsheetNo, r.ReturnPODDate, r.StaffCode, "
                "s.BranchCode AS RSBranch, r.AreaName, r.SerialNo, m.MANIFESTDATE AS MFDate, m.MANIFESTNO AS MFNo, "
                "m.DESTINATION AS MFOrigin FROM RunsheetDetails r "
                "LEFT JOIN RunsheetMaster s ON s.RunsheetNo = r.RunsheetNo" +
                IncomingOf(d, "VW_IMF_DETAILS", "r") + " WHERE r.RunsheetDate >= ? AND r.RunsheetDate <= ?" +
                MissingFrom(d, "Run_LocalManifest", "ManifestDate", "r");
     },
     " AND s.BranchCode = ?",
     " ORDER BY r.RunsheetDate, r.Origin, r.ConsignmentNo",
     false,
     {{"RS Date", "RunsheetDate", Cell::Day, 1400},
      {"Origin", "Origin", Cell::Text, 1000, kLeft},
      {"Consignment No.", "ConsignmentNo", Cell::Text, 1600, kLeft},
      {"RS No.", "RunsheetNo", Cell::Text, 1300, kRight},
      {"Rtn Pod Date", "ReturnPODDate", Cell::Day, 1400, kRight},
      {"Staff", "StaffCode", Cell::Text, 1900, kLeft},
      {"Branch", "RSBranch", Cell::Text, 1900, kLeft},
      {"Delvy Line", "AreaName", Cell::Text, 1900},
      {"DRS No.", "SerialNo", Cell::Text, 1200, kRight},
      {"IMF Date", "MFDate", Cell::Day, 1400},
      {"IMF No.", "MFNo", Cell::Text, 1300, kRight},
      {"IMF Origin", "MFOrigin", Cell::Text, 1300}},
     "",
     "DRS_Mismatch_HO_",
     "Runsheet Details - NOT in HO Local Manifest",
     {}}};


// The cell of `column` for its result field's `value`.
std::string CellText(const Column& column, const db::Value& value) {
    // Serial and One cells are dealt with in LineCells::texts() and do not come here, so the
    // default serves Text alone.
    switch (column.cell) {
    case Cell::Day: return DateText(value, "dd-MM-yyyy");
    case Cell::LongDay: return DateText(value, "dd-MMM-yyyy");
    case Cell::PodDay:
        // The null check has to come first, as the date is taken from the value right after it. 1
        // January 1900 gives an empty text, 2 January 1900 gives 02-Jan-1900.
        if (!value.isNull() && value.asDateTime().year == 1900 && value.asDateTime().month == 1 &&
            value.asDateTime().day == 1)
            return {};
        return DateText(value, "dd-MMM-yyyy");
    // A missing number shows as 0, unlike a missing text.
    case Cell::Number: return value.isNull() ? "0" : value.asText();
    case Cell::Weight: return WeightText(value);
    default: return value.asText();
    }
}

// The texts of a direction's lines, one line after another: each column's
// field found on the first line, and a day's text made once while the
// lines, in date order, keep to the same day.
class LineCells {
public:
    // Keeps a reference to the columns, which therefore have to outlive the object; both callers
    // pass those of a Report constant. lastDays_, dayTexts_ and texts_ have one entry per column.
    explicit LineCells(const std::vector<Column>& columns)
        : columns_(columns), texts_(columns.size()), lastDays_(columns.size()), dayTexts_(columns.size()) {}

    // The texts of `line`, the `serial`th listed; the caller may take them.
    std::vector<std::string>& texts(const db::Row& line, int serial) {
        // The places are looked up by name on the first line and reused, so one LineCells serves
        // the lines of one query; another query may order its columns differently. Cells without a
        // source get place 0, which is not read for them.
        if (fields_.empty())
            for (const Column& column : columns_)
                // A row's fields are one array, so the field's place is its distance from the first.
                fields_.push_back(*column.source ? static_cast<std::size_t>(&line[column.source] - &line.field(0)) : 0);
        // Every entry is assigned again for each line, so a text the caller has moved out on the
        // line before does no harm.
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const Column& column = columns_[c];
            if (column.cell == Cell::Serial) {
                texts_[c] = std::to_string(serial);
            } else if (column.cell == Cell::One) {
                // Each listed line counts as one piece; the number does not come from the query.
                texts_[c] = "1";
            } else if (const db::Value& value = line.field(fields_[c]); !IsDay(column.cell)) {
                texts_[c] = CellText(column, value);
            } else {
                // For lines dated 5, 5 and 6 March the text is made twice, not three times. A
                // column that is not sorted still comes out right, since any change of value makes
                // the text anew.
                if (!(lastDays_[c] == value)) {
                    dayTexts_[c] = CellText(column, value);
                    lastDays_[c] = value;
                }
                // A copy is handed out and the original stays in dayTexts_: if the caller took the
                // original, the next line of the same day would be blank.
                texts_[c] = dayTexts_[c];
            }
        }
        return texts_;
    }

private:
    static bool IsDay(Cell cell) { return cell == Cell::Day || cell == Cell::LongDay || cell == Cell::PodDay; }

    // Held by reference, not copied, so the vector must not change while lines are read.
    const std::vector<Column>& columns_;
    std::vector<std::size_t> fields_;
    std::vector<std::string> texts_;
    // The value each day column's text was last made of, and the text
    // (none at first, whose text is empty).
    std::vector<db::Value> lastDays_;
    std::vector<std::string> dayTexts_;
};

} // namespace

// These three hand out the constants by reference, and a form may keep that reference as they last
// until the program ends. They are built at start-up, so no static initialiser of another file
// should read them.
const Report& BranchLocalAgainstRunsheets() { return kBranchAgainstRunsheets; }
const Report& HeadOfficeAgainstBranchLocal() { return kHeadOfficeAgainstBranch; }
const Report& HeadOfficeLocalAgainstRunsheets() { return kHeadOfficeAgainstRunsheets; }

frmLocalMismatch::frmLocalMismatch(ui::Application& app, gfx::Printers& printers,
                                   std::filesystem::path programFolder, const Report& report)
    : PodReportScreen(app, printers, std::move(programFolder), report.formName),
      lblTitle(add<ui::Label>("lblTitle")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      fraOptions(add<ui::Frame>("fraOptions")),
      optLocal(add<ui::OptionButton>("optLocal")),
      optRun(add<ui::OptionButton>("optRun")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lblDesc(add<ui::Label>("lblDesc")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      sp1(add<ui::SpreadGrid>("sp1")),
      sp2(add<ui::SpreadGrid>("sp2")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      report_(report) {
    build();
    rowCommands({&cmdExcel});
    // Both sheets start hidden. A sheet appears when Return is pressed on an option or a listing
    // is shown, whereas the flex grid is visible from the start in the report that uses it.
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        sp1.setVisible(false);
        sp2.setVisible(false);
        msgGrid.setVisible(report_.flexGrid);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}});
    // The options are reached by Return only when the two dates are in order.
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] {
                               if (periodInOrder(dtpFromDate, dtpToDate, "Select Correct To Date", nullptr))
                                   optLocal.setFocus();
                           }}});
    for (ui::OptionButton* option : {&optLocal, &optRun}) {
        // Focus alone chooses an option, but its branch codes are read only on Return, in
        // optionEntered().
        option->onGotFocus = [option] { option->setValue(true); };
        OnKeyPress(*option, {{ui::ascii::Return, [this, option] { optionEntered(*option); }}});
    }
    OnKeyPress(cboBranch, {{ui::ascii::Return, [this] { cmdShow.setFocus(); }}});
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdExcel.onClick = [this] { excel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmLocalMismatch::build() {
    setCaption(report_.caption);
    fixSizeCentred(15360, 8880);
    lblTitle.setCaption(report_.title);
    lblTitle.setFontBold(true);
    lblTitle.move(3600, 120, 8400, 360);
    lblFromDate.setCaption("From Date");
    lblFromDate.move(240, 660, 1000, 300);
    dtpFromDate.move(1320, 600, 1800, 360);
    lblToDate.setCaption("To Date");
    lblToDate.move(240, 1140, 1000, 300);
    dtpToDate.move(1320, 1080, 1800, 360);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    fraOptions.move(3480, 480, 5400, 600);
    optLocal.setCaption(report_.first.option);
    optRun.setCaption(report_.second.option);
    optLocal.setContainer(&fraOptions);
    optRun.setContainer(&fraOptions);
    optLocal.move(120, 200, 2600, 300);
    optRun.move(2760, 200, 2600, 300);
    lblBranch.setCaption("Branch Code");
    lblBranch.move(3480, 1200, 1200, 300);
    cboBranch.move(4680, 1140, 1800, 360);
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    lblDesc.setCaption("--");
    lblDesc.move(6720, 1200, 4800, 300);
    PlaceButtons(9600, 600, 1680, {&cmdShow, &cmdExcel, &cmdExit});
    // The three grids lie in the same place, so one of them at a time should be visible.
    sp1.move(120, 1800, 15000, 6600);
    sp2.move(120, 1800, 15000, 6600);
    msgGrid.move(120, 1800, 15000, 6600);
    layOut(sp1, report_.first);
    // Where both directions share sp1, sp2 is laid out like it and gridOf() does not return it.
    layOut(sp2, report_.second.secondGrid ? report_.second : report_.first);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &optLocal, &optRun, &cboBranch, &cmdShow, &cmdExcel, &cmdExit, &sp1,
                     &sp2, &msgGrid});
}

// Sets the headings and widths once, when the form is built. Columns count from 1 in this grid and
// row 0 holds the headings, so entry c of the vector goes to column c + 1.
void frmLocalMismatch::layOut(ui::SpreadGrid& grid, const Direction& direction) {
    grid.setMaxCols(static_cast<int>(direction.columns.size()));
    grid.setMaxRows(1);
    grid.setSheetLocked(true);
    for (std::size_t c = 0; c < direction.columns.size(); ++c) {
        const int col = static_cast<int>(c) + 1;
        grid.setCellText(col, 0, direction.columns[c].heading);
        grid.setColWidth(col, direction.columns[c].width);
    }
}

// Brings the sheet back to one row before a new listing, so that no rows of a longer earlier one
// remain. The headings are not written again here.
void frmLocalMismatch::Spread1_Grid_Init() {
    sp1.setMaxRows(1);
    sp1.clearCells();
}

void frmLocalMismatch::Spread2_Grid_Init() {
    sp2.setMaxRows(1);
    sp2.clearCells();
}

// The second direction is also the answer when neither option is set.
const Direction& frmLocalMismatch::direction() const {
    return optLocal.value() ? report_.first : report_.second;
}

// sp1 serves all directions but those with secondGrid set.
ui::SpreadGrid& frmLocalMismatch::gridOf(const Direction& direction) { return direction.secondGrid ? sp2 : sp1; }

// Prepares the screen for the option on which Return was pressed: swaps the sheets, sets the
// description and loads the branch codes of the period. The focus goes to the branch box even if
// reading the codes fails.
void frmLocalMismatch::optionEntered(ui::OptionButton& option) {
    const Direction& chosen = &option == &optLocal ? report_.first : report_.second;
    // Skipped for the flex grid, which would otherwise be covered by a sheet in the same place.
    if (!report_.flexGrid) {
        ui::SpreadGrid& grid = gridOf(chosen);
        (&grid == &sp1 ? sp2 : sp1).setVisible(false);
        grid.setVisible(true);
    }
    // Most directions have no description, and the label then keeps its text.
    if (*chosen.description) lblDesc.setCaption(chosen.description);
    guarded([&] {
        // A period without lines keeps the list and its choice.
        db::Recordset codes = gMainConnection->query(chosen.branches, {dateOf(dtpFromDate), dateOf(dtpToDate)});
        if (!codes.eof()) fillChoices(cboBranch, std::move(codes));
    });
    cboBranch.setFocus();
}

// Builds and runs the query of a direction and passes each line to the reader, for either kind of
// grid. Returns the number of lines read. The body stands in this file, so a call for another grid
// type has to be made here as well.
template <class Grid>
long long frmLocalMismatch::readLines(Grid& grid, const Direction& shown, const GridReader& reader) {
    // The dates are read once, so the query and the dates kept for the workbook agree.
    const db::DateTime from = dateOf(dtpFromDate), to = dateOf(dtpToDate);
    // Kept before the query runs, so a listing that finds nothing also replaces the earlier dates.
    keepShown({from, to});
    std::string sql = shown.lines(gMainConnection->dialect());
    // The period is bound twice: the first pair limits the listed register, the second the
    // compared one. From 1 to 31 January, a consignment that reached the other register on 1
    // February is therefore listed as missing.
    db::Params params{from, to, from, to};
    // An empty box lists all branches and adds neither condition nor parameter, which keeps the
    // placeholders and values equal in number.
    if (const std::string branch = Trim(cboBranch.text()); !branch.empty()) {
        sql += shown.ofBranch;
        params.emplace_back(branch);
    }
    const long long read = readShow(grid, sql + shown.order, params, reader);
    if (read == 0) app().msgBox("There is No Records to Display", ui::MsgIcon::Information);
    return read;
}

// The sheet is emptied before the query runs. Errors pass to the guarded() call in the click
// handler.
void frmLocalMismatch::show() {
    const Direction& shown = direction();
    if (report_.flexGrid) return showInFlexGrid(shown);
    ui::SpreadGrid& grid = gridOf(shown);
    if (&grid == &sp1)
        Spread1_Grid_Init();
    else
        Spread2_Grid_Init();
    // Each line fills its row as it is read, and the sheet grows a row below it.
    LineCells cells(shown.columns);
    int row = 1;
    // The reader uses row both as the sheet's row and as the serial number, then raises it. Three
    // lines fill rows 1 to 3 and leave the sheet with 4 rows, the last one empty.
    readLines(grid, shown, [&](const db::Row& line) {
        grid.setRowTexts(row, cells.texts(line, row));
        grid.setMaxRows(++row);
    });
    // Needed when Show is used without Return on an option, as the sheet may still be hidden from
    // loading.
    grid.setVisible(true);
    grid.setFocus();
}

// Lays the flex grid out anew on each Show, because both directions share it and have different
// columns.
void frmLocalMismatch::showInFlexGrid(const Direction& shown) {
    std::vector<AlignedColumn> columns;
    for (const Column& column : shown.columns) columns.push_back({column.heading, column.width, column.align});
    LayoutGrid(msgGrid, columns);
    msgGrid.setFixedCols(0);
    // One row per line as it is read, none below the last.
    LineCells cells(shown.columns);
    int row = 0;
    readLines(msgGrid, shown, [&](const db::Row& line) {
        // Row 0 holds the headings, so the row count is one above the line's number: the third
        // line makes it 4.
        msgGrid.setRows(++row + 1);
        msgGrid.setRowTexts(row, cells.texts(line, row));
    });
    // Without lines there is no data row to select.
    if (row > 0) msgGrid.setRow(1);
    msgGrid.setFocus();
}

// The period as part of a workbook's name, for example 01-Jan-2024_31-Jan-2024, taken from the
// dates kept by readLines() when there are some.
std::string frmLocalMismatch::period(const char* format) const {
    return DateText(shownDate(0, dtpFromDate), format) + "_" + DateText(shownDate(1, dtpToDate), format);
}

// Exports the grid with the heading and the period above its rows. The dates are those of the last
// listing, not of pickers changed since.
void frmLocalMismatch::excel() {
    const Direction& exported = direction();
    const std::string dates = "From Date" + DateText(shownDate(0, dtpFromDate), "dd-MMM-yyyy") + " To " +
                              DateText(shownDate(1, dtpToDate), "dd-MMM-yyyy");
    if (report_.flexGrid) return exportGrid(exported.stem + period("dd-MMM-yyyy"), msgGrid, exported.heading, dates);
    // The sheet's export is given its column headings separately as strings, whereas the flex grid
    // above is exported without such a list.
    exportSpreadGrid(exported.stem + period("dd-MMM-yyyy"), gridOf(exported),
                     std::vector<std::string>(exported.exportHeadings.begin(), exported.exportHeadings.end()),
                     exported.heading, dates);
}

} // namespace despatchly::reports
