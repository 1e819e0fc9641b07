/*
 * Lists COD master consignments of a span of transaction days in a grid, in one of three kinds,
 * and exports that grid. Two lookup windows can narrow the list to a pickup location or a single
 * consignment; they hand their choice back through shared global values. Show joins a common
 * column list with the chosen kind's FROM and WHERE text, then the optional filters and the order,
 * and collects the parameters in the same sequence. The position in the report list is the kind's
 * number throughout, for the query as for the export's name.
 */
#include "cod/frm_cod_report.h"

#include "cod/cod_report_layout.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"

#include <array>
#include <chrono>

namespace despatchly::cod {

using common::gMainConnection;
using runsheet::TrimBlanks;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

// The position is the kind's number: the combo box is filled in this order, Show switches on it
// and Export indexes with it. Reordering the names means reordering the cases in Show.
constexpr const char* kKinds[] = {"COD Details Report", "COD VS IMF Mismatch", "COD VS RS Mismatch"};
constexpr const char* kCodMaster = "VERURORAZIRIRE..TBL_PRO_COD_MASTER";

// The columns every kind shows; the details kind adds its manifest's.
constexpr std::string_view kCommonColumns =
    "SELECT ROW_NUMBER() OVER (ORDER BY c.TRAN_DATE, c.CONSIGNMENT_NO) AS \"SlNo\", c.TRAN_DATE AS \"TRAN DATE\", "
    "c.CONSIGNMENT_NO AS \"CONSIGNMENT_No\", c.BOOKING_DATE AS \"B DATE\", c.DESTINATION AS \"DESTINATION\", "
    "c.CONSIGNEE_NAME AS \"CONSIGNEE_NAME\", c.CONSIGNEE_ADDRESS1 AS \"CONSIGNEE_ADDRESS1\", "
    "c.CONSIGNEE_ADDRESS2 || ',' || c.CONSIGNEE_PINCODE AS \"ADDRESS2\", c.CONSIGNEE_PHONE AS \"MOBILE NO\", "
    "c.CONS_VALUE AS \"CONS_VALUE\", c.ACT_WEIGHT AS \"ACT_WEIGHT\"";
// Starts with a comma because it goes on with the common column list. The left join keeps a
// consignment that has no manifest, with those three columns empty, and repeats one that has
// several manifest rows, each with its own serial.
constexpr std::string_view kDetails =
    ", m.MANIFESTDATE AS \"IMF Date\", m.MF_DEST AS \"MF_DEST\", m.MANIFESTNO AS \"MANIFESTNO\" "
    "FROM VERURORAZIRIRE..TBL_PRO_COD_MASTER c LEFT JOIN VW_INCOMING_COD_MF m ON m.CONSIGNMENTNO = c.CONSIGNMENT_NO "
    "WHERE c.TRAN_DATE >= ? AND c.TRAN_DATE < ?";
// The manifest is looked for without regard to its date, so one from outside the range also takes
// the consignment off this list.
constexpr std::string_view kNotOnManifest =
    " FROM VERURORAZIRIRE..TBL_PRO_COD_MASTER c WHERE c.TRAN_DATE >= ? AND c.TRAN_DATE < ? "
    "AND NOT EXISTS (SELECT 1 FROM VW_INCOMING_COD_MF m WHERE m.CONSIGNMENTNO = c.CONSIGNMENT_NO)";
// Here only run sheets inside the range count: a consignment whose sole run sheet is dated after
// the last day is still listed. The second pair of dates binds after the first and before the
// optional filters.
constexpr std::string_view kNotOnRunsheet =
    " FROM VERURORAZIRIRE..TBL_PRO_COD_MASTER c WHERE c.TRAN_DATE >= ? AND c.TRAN_DATE < ? "
    "AND NOT EXISTS (SELECT 1 FROM VW_RUNSHEET_COD r WHERE r.CONSIGNMENTNO = c.CONSIGNMENT_NO "
    "AND r.RUNSHEETDATE BETWEEN ? AND ?)";
// The filters begin with AND, so they can only follow a text that already has its WHERE, as each
// of the three kinds has.
constexpr std::string_view kPickupFilter = " AND c.PICKUP_LOC = ?";
constexpr std::string_view kConsignmentFilter = " AND c.CONSIGNMENT_NO = ?";
constexpr std::string_view kOrder = " ORDER BY c.TRAN_DATE, c.CONSIGNMENT_NO";

constexpr std::string_view kPickupLocations =
    "SELECT DISTINCT Pickup_Loc, Pickup_Id, Pickup_Loc AS PickupLocation FROM VERURORAZIRIRE..TBL_PRO_COD_MASTER "
    "WHERE TRAN_DATE BETWEEN ? AND ? ORDER BY Pickup_Loc";
constexpr std::string_view kConsignments =
    "SELECT DISTINCT CONSIGNMENT_NO, CONSIGNEE_NAME, BOOKING_DATE AS Booking_Date "
    "FROM VERURORAZIRIRE..TBL_PRO_COD_MASTER WHERE TRAN_DATE BETWEEN ? AND ? ORDER BY CONSIGNMENT_NO";
// Its third placeholder is the pickup location; SearchConsignment adds that parameter under the
// same test that picks this query.
constexpr std::string_view kConsignmentsAt =
    "SELECT DISTINCT CONSIGNMENT_NO, CONSIGNEE_NAME, BOOKING_DATE AS Booking_Date "
    "FROM VERURORAZIRIRE..TBL_PRO_COD_MASTER WHERE TRAN_DATE BETWEEN ? AND ? AND PICKUP_LOC = ? "
    "ORDER BY CONSIGNMENT_NO";

// "Cons Value" and "Weight" are 1200 wide rather than 1000: a Show puts the
// column names CONS_VALUE and ACT_WEIGHT in their headings, which 1000 cuts.
const reports::GridColumn kLayout[] = {
    {"S No", 600},           {"Tran Date", 1200},      {"Consign No.", 1600}, {"B Date", 1300},
    {"Destination", 2000},   {"Consignee Name", 2300}, {"Address1", 2300},    {"Address2", 1800},
    {"Mobile No", 1400},     {"Cons Value", 1200},     {"Weight", 1200},      {"IMF Date", 1200},
    {"IMF No.", 1200},       {"Entry Time", 1600}};

// A date as "yyyy-mm-dd"; any other value as its text, line breaks removed.
std::string cellText(const db::Value& value) {
    if (value.isNull())
        return {};
    // Any time of day is dropped from the cell.
    if (value.kind() == db::Value::Kind::DateTime)
        return value.asDateTime().toIsoString().substr(0, 10);
    std::string text = value.asText();
    // The search goes on from the place of the erased pair, so that a second pair moving up into
    // it is found as well: "a", two line breaks and "b" become "ab". A lone carriage return or
    // line feed stays.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 2);
    return text;
}

// Steps over month and year ends: 31 December 2023 gives 1 January 2024. Local time here has no
// daylight saving shifts, so 24 hours are exactly one day.
db::DateTime dayAfter(const db::DateTime& day) {
    return runsheet::FromLocal(runsheet::ToLocal(day) + std::chrono::hours(24)).dateOnly();
}

// Works on its own copy: "COD VS IMF Mismatch" comes back as "COD_VS_IMF_Mismatch" and the
// caller's text is untouched.
std::string underscored(std::string words) {
    for (char& c : words)
        if (c == ' ')
            c = '_';
    return words;
}

} // namespace

frmCOD_Report::frmCOD_Report(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmCOD_Report"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      txtPickupLoc(add<ui::TextBox>("txtPickupLoc")),
      cmdPL_Search(add<ui::CommandButton>("cmdPL_Search")),
      txtConsignNo(add<ui::TextBox>("txtConsignNo")),
      cmdCNo_Search(add<ui::CommandButton>("cmdCNo_Search")),
      cboReport(add<ui::ComboBox>("cboReport")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption("COD Consignment Details Report.");
    LayOut();
    Wire();
}

void frmCOD_Report::LayOut() {
    fixSizeCentred(15360, 9000);
    LayOutHeading(lblTitle, "COD Consignment Details Report");
    LayOutFieldRow(*this,
                   {{"lblFromDate", "From Date", &dtpFromDate, 1600},
                    {"lblToDate", "To Date", &dtpToDate, 1600},
                    {"lblPickupLoc", "Pickup Location", &txtPickupLoc, 2200, &cmdPL_Search},
                    {"lblConsignNo", "Consignment No.", &txtConsignNo, 1800, &cmdCNo_Search},
                    {"lblReport", "Report Type", &cboReport, 2400}},
                   660);
    ShowDays({&dtpFromDate, &dtpToDate});
    // A pure list admits no typed text, so listIndex is enough to tell the kind, or is negative
    // while none is chosen.
    cboReport.setStyle(ui::ComboStyle::DropDownList);
    LayOutButtons({{&cmdShow, "&Show"}, {&cmdExcel, "&Excel"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}, 240, 8280);
    msgGrid.move(240, 1440, 14760, 6600);
    msgGrid.setFixedCols(0);
}

void frmCOD_Report::Wire() {
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        for (const char* kind : kKinds)
            cboReport.addItem(kind);
        FormatCodGrid();
    };
    dtpFromDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return)
            dtpToDate.setFocus();
        else if (key == ui::key::Escape)
            cmdExit.setFocus();
    };
    dtpToDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            // Dates out of order stop the walk here; Show repeats the test, as its button can be
            // reached without this key.
            if (dtpFromDate.date() > dtpToDate.date())
                app().msgBox("Select Correct From/To Date", ui::MsgIcon::Information);
            else
                cmdPL_Search.setFocus();
        } else if (key == ui::key::Escape) {
            cmdExit.setFocus();
        }
    };
    cboReport.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            cmdShow.setFocus();
        } else if (key == Escape) {
            key = 0;
            cmdExit.setFocus();
        }
    };
    cmdPL_Search.onClick = [this] { guarded([this] { SearchPickupLocation(); }); };
    cmdCNo_Search.onClick = [this] { guarded([this] { SearchConsignment(); }); };
    cmdShow.onClick = [this] { guarded([this] { Show(); }); };
    cmdExcel.onClick = [this] { Export(); };
    cmdExit.onClick = [this] { unload(); };
}

// The default headings over two rows; a row left from an earlier result is
// emptied.
void frmCOD_Report::FormatCodGrid() { reports::LayoutGrid(msgGrid, kLayout); }

void frmCOD_Report::SearchPickupLocation() {
    // The lookup answers through these globals, so they are emptied first; otherwise a window
    // closed without a choice would look like the previous choice.
    common::gLookupValue1.clear();
    common::gLookupValue2.clear();
    common::gLookupValue3.clear();
    // Emptied before the window opens, so closing it without a choice also removes the pickup
    // filter from the next Show.
    txtPickupLoc.setText("");
    common::FrmhelpNew help(app());
    help.GridExecute(std::string(kPickupLocations), {dateOf(dtpFromDate), dateOf(dtpToDate)}, "Pickup_Loc",
                     "Pickup_Id", "Pickup_Loc", "COD DETAILS", "Pickup_Loc", "Pickup_Id", "Picku Loc", 2700, 1000,
                     2700, kCodMaster);
    if (TrimBlanks(common::gLookupValue1).empty())
        return;
    txtPickupLoc.setText(common::gLookupValue1);
    cmdCNo_Search.setFocus();
}

void frmCOD_Report::SearchConsignment() {
    common::gLookupValue1.clear();
    common::gLookupValue2.clear();
    common::gLookupValue3.clear();
    const std::string pickup = TrimBlanks(txtPickupLoc.text());
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    // The added parameter and the query chosen below hang on the same test; the number of
    // placeholders and of parameters agree only while the two stay together.
    if (!pickup.empty())
        params.push_back(pickup);
    common::FrmhelpNew help(app());
    help.GridExecute(std::string(pickup.empty() ? kConsignments : kConsignmentsAt), params, "CONSIGNMENT_NO",
                     "CONSIGNEE_NAME", "BOOKING_DATE", "COD DETAILS", "CONSIGNMENT_NO", "CONSIGNEE_NAME",
                     "BOOKING_DATE", 1700, 2700, 1300, kCodMaster);
    // Without a choice the consignment box keeps what it had, unlike the pickup box, which is
    // emptied beforehand.
    if (TrimBlanks(common::gLookupValue1).empty())
        return;
    txtConsignNo.setText(common::gLookupValue1);
    // A chosen consignment puts the report back to the details kind, whatever kind was selected
    // before.
    cboReport.setListIndex(0);
    cboReport.setFocus();
}

void frmCOD_Report::Show() {
    if (dtpFromDate.date() > dtpToDate.date()) {
        app().msgBox("Select From/To Date", ui::MsgIcon::Information);
        dtpToDate.setFocus();
        return;
    }
    const int kind = cboReport.listIndex();
    // With no kind chosen, the method ends before touching the grid, so an earlier result stays in
    // view.
    if (kind < 0)
        return;
    // Reset before the query runs, so a search that finds nothing ends with the default headings
    // and empty rows.
    FormatCodGrid();
    const db::DateTime from = dateOf(dtpFromDate), to = dateOf(dtpToDate);
    std::string sql(kCommonColumns);
    // The upper bound is the start of the day after the last one and is itself excluded. For a
    // range ending on 5 March the bound is 6 March 00:00, so a transaction at 18:30 on the 5th
    // still counts.
    db::Params params{from, dayAfter(to)};
    switch (kind) {
    case 0: sql += kDetails; break;
    case 1: sql += kNotOnManifest; break;
    default:
        sql += kNotOnRunsheet;
        params.push_back(from);
        params.push_back(to);
        break;
    }
    // From here on each filter adds its text and its value together, which keeps the parameters in
    // the order of the placeholders.
    if (const std::string pickup = TrimBlanks(txtPickupLoc.text()); !pickup.empty()) {
        sql += kPickupFilter;
        params.push_back(pickup);
    }
    if (const std::string number = TrimBlanks(txtConsignNo.text()); !number.empty()) {
        sql += kConsignmentFilter;
        params.push_back(number);
    }
    sql += kOrder;
    db::Recordset rows = gMainConnection->query(sql, params);
    if (rows.eof())
        return;
    const int cols = static_cast<int>(rows.fieldCount());
    // The details kind gives 14 columns and the other two 11, so the width follows the result and
    // not the default layout.
    msgGrid.setCols(cols);
    // One row for the headings and an empty one at the foot: three records make five rows, with
    // the data in rows 1 to 3.
    msgGrid.setRows(static_cast<int>(rows.recordCount()) + 2);
    for (int col = 0; col < cols; ++col)
        msgGrid.setTextMatrix(0, col, rows.fieldName(static_cast<std::size_t>(col)));
    for (int row = 1; !rows.eof(); rows.moveNext(), ++row)
        for (int col = 0; col < cols; ++col)
            msgGrid.setTextMatrix(row, col, cellText(rows.field(static_cast<std::size_t>(col))));
}

// The details kind's workbook is named by its dates alone; the others by
// their own words and the dates.
void frmCOD_Report::Export() {
    const int kind = cboReport.listIndex();
    const std::string from = ui::formatDateTime(std::chrono::local_seconds(dtpFromDate.date().time_since_epoch()),
                                                "dd-MMM");
    const std::string to =
        ui::formatDateTime(std::chrono::local_seconds(dtpToDate.date().time_since_epoch()), "dd-MMM");
    const std::string fromYear = ui::formatDateTime(
        std::chrono::local_seconds(dtpFromDate.date().time_since_epoch()), "dd-MMM-yyyy");
    const std::string toYear =
        ui::formatDateTime(std::chrono::local_seconds(dtpToDate.date().time_since_epoch()), "dd-MMM-yyyy");
    // The test takes in -1, when no kind is chosen, as well as 0, so kKinds is never indexed with
    // a negative number.
    const std::string words = kind <= 0 ? "COD Consignment Details Report" : kKinds[kind];
    const std::string stem = kind <= 0 ? "COD_Details_Rpt_" : underscored(kKinds[kind]) + "_";
    // For kind 1 from 1 to 5 March 2024 the name is COD_VS_IMF_Mismatch_01-Mar05-Mar. The years
    // appear in the title, not in the name.
    exportGrid(stem + from + to, msgGrid, words + " as on " + fromYear + "  - " + toYear, "");
}

} // namespace despatchly::cod
