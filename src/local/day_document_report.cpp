/*
 * Runs a report on one day's documents, on screen and on paper, from the table, columns and texts
 * given in kind_. Choosing a date loads its branch codes; Show and Print then each run
 * BuildReportQuery afresh, so neither needs the other to have run. Show adds run sheet and
 * non-delivery look-ups to each document, while Print leaves the heading and the document lines to
 * the derived report's PrintHeader and PrintLine.
 */
#include "local/day_document_report.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "reports/frame/page_frame.h"
#include "runsheet/entry/box_values.h"

#include <array>
#include <charconv>

namespace despatchly::local {

using namespace common;
using printing::Blanks;
using printing::TextPrint;
using reports::OnKeyDown;

namespace {

constexpr int kRule = 80;
constexpr double kLineGap = 40;

// The run sheet line of the document on the date with the lowest run sheet
// number.
constexpr const char* kRunsheetLine = "SELECT RunsheetNo, AreaCode, StaffCode FROM RunsheetDetails "
                                      "WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? "
                                      "ORDER BY RunsheetNo LIMIT 1";
// The non-delivery row of the document on the date, matched by its origin's
// station name, with the lowest reference number.
constexpr const char* kNonDeliveryRow =
    "SELECT Status, ReasonCode, RemainderNo FROM tab_NonDelivery WHERE NDDate = ? AND Destination = ? "
    "AND ConsignNo = ? ORDER BY ReferenceNo LIMIT 1";

} // namespace

// to_chars gives the shortest digits that read back as the same double, with a point whatever the
// locale: 0.250 becomes 0.25. Should the conversion fail, the value's own text is used.
std::string PlainNumber(const db::Value& value) {
    if (value.isNull())
        return {};
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value.asDouble());
    return error == std::errc() ? std::string(text, end) : value.asText();
}

std::string DayText(const db::DateTime& date, const char* format) {
    return ui::formatDateTime(runsheet::ToLocal(date), format);
}

std::string StationDateTime(const db::Value& value) {
    if (value.isNull())
        return {};
    const db::DateTime time = value.asDateTime();
    // A value without a time part shows the date alone instead of a midnight nobody entered.
    return DayText(time, time.hasTime ? "dd-MM-yyyy HH:mm:ss" : "dd-MM-yyyy");
}

// The base class takes formName before kind is moved into kind_. LayOut and Wire run in the body
// because LayOut reads kind_, which must be filled by then. Neither may call PrintHeader or
// PrintLine, as the derived part does not exist yet.
DayDocumentReport::DayDocumentReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder, DayReportKind kind)
    : ReportScreen(app, printers, std::move(programFolder), kind.formName),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      kind_(std::move(kind)) {
    LayOut();
    Wire();
    onLoad = [this] {
        setToday({&dtpFromDate});
        loadBackground();
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(true);
    };
    onActivate = [this] { dtpFromDate.setFocus(); };
}

void DayDocumentReport::LayOut() {
    setCaption(kind_.caption);
    fixSizeCentred(15360, 9000);
    add<ui::Label>("lblFromDate").setCaption(kind_.dateCaption);
    get<ui::Label>("lblFromDate").move(240, 600, 1600, 285);
    dtpFromDate.setFormat(ui::DateFormat::Custom);
    dtpFromDate.setCustomFormat("dd-MMM-yyyy");
    dtpFromDate.move(1920, 570, 1700, 330);
    add<ui::Label>("lblBranchCode").setCaption("Branch Code");
    get<ui::Label>("lblBranchCode").move(3960, 600, 1300, 285);
    cboBranchCode.setStyle(ui::ComboStyle::DropDownList);
    cboBranchCode.move(5340, 570, 1500, 330);
    msgManifest.move(240, 1140, 14880, 6540);
    msgManifest.setFontBold(true);
    int left = 5400;
    // The first element names std::pair so that the list's type can be deduced. The buttons start
    // at 5400, 7200 and 9000; each is 1500 wide, which leaves gaps of 300.
    for (auto [button, caption] : {std::pair{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, 7920, 1500, 450);
        left += 1800;
    }
    FlexFormat();
}

void DayDocumentReport::Wire() {
    wireDayBranchKeys({dtpFromDate, cboBranchCode, msgManifest, cmdShow, cmdPrint, cmdExit},
                      [this] { Load_BranchCodes(); });
    cmdShow.onClick = [this] {
        // Both buttons go off before the queries begin, so a second click cannot start another run
        // meanwhile.
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
        guarded([this] { Show(); });
    };
    cmdPrint.onClick = [this] { Print(); };
    cmdExit.onClick = [this] { unload(); };
}

// An empty result stands for all branches; BuildReportQuery then leaves out the branch condition.
std::string DayDocumentReport::Branch() const { return Trim(cboBranchCode.text()); }

// The table and column names are joined into the SQL as text and cannot be bound, so kind_ must
// hold fixed names and never user input; the date is bound. The answer tells whether the day has a
// branch to choose from, and the focus goes to the branch box or back to the date accordingly.
bool DayDocumentReport::Load_BranchCodes() {
    fillDistinct(cboBranchCode, gMainConnection->query("SELECT DISTINCT BranchCode FROM " + kind_.table + " WHERE " +
                                                           kind_.dateColumn + " = ? ORDER BY BranchCode",
                                                       {ReportDate()}));
    if (cboBranchCode.listCount() > 0) {
        cboBranchCode.setFocus();
        return true;
    }
    tellNoRows("Records Not Exist......!");
    dtpFromDate.setFocus();
    return false;
}

// Runs once while the form is laid out and again at the start of every Show. The "Origin" column
// is recognised by its caption, so changing that caption in a report also changes the column's
// alignment.
void DayDocumentReport::FlexFormat() {
    reports::LayoutGrid(msgManifest, kind_.columns);
    msgManifest.setFixedCols(0);
    msgManifest.setFontBold(true);
    for (int col = 0; col < static_cast<int>(kind_.columns.size()); ++col)
        msgManifest.setColAlignment(col, kind_.columns[static_cast<std::size_t>(col)].caption == "Origin"
                                             ? ui::CellAlign::General
                                             : ui::CellAlign::LeftCenter);
}

// Shared by Show and Print, so the grid and the paper follow the same selection and order. The
// parameters must be added in the order of their question marks: the date, then the branch if
// there is one.
db::Recordset DayDocumentReport::BuildReportQuery() {
    std::string sql = "SELECT * FROM " + kind_.table + " WHERE " + kind_.dateColumn + " = ?";
    db::Params params{ReportDate()};
    if (!Branch().empty()) {
        sql += " AND BranchCode = ?";
        params.push_back(Branch());
    }
    // Added without a test, so kind_.orderBy must not be empty.
    sql += " ORDER BY " + kind_.orderBy;
    return gMainConnection->query(sql, params);
}

void DayDocumentReport::Show() {
    FlexFormat();
    const db::DateTime date = ReportDate();
    db::Recordset documents = BuildReportQuery();
    if (documents.eof()) {
        tellNoRows("RECORDS NOT FOUND");
        // Hiding the grid keeps rows of an earlier date from standing under the new one.
        msgManifest.setVisible(false);
        dtpFromDate.setFocus();
        return;
    }
    db::Connection& month = *gMainConnection;
    // Used for columns of a row that was found; a look-up without a row leaves its cells empty
    // instead, so the two cases can differ on screen.
    auto shown = [this](const db::Value& value) { return value.isNull() ? kind_.nullShownAs : value.asText(); };
    // n is both the running number in the first cell and the grid row, which leaves row 0 to the
    // headings.
    for (int n = 1; !documents.eof(); documents.moveNext(), ++n) {
        const std::string origin = documents["Origin"].asText();
        const db::Value number = documents["ConsignmentNo"];
        // The cells go into the grid by position, so their order must match kind_.columns: five
        // here, the weight if wanted, the remarks and six look-ups, 12 or 13 in all.
        std::vector<std::string> cells{std::to_string(n), documents["SerialNo"].asText(), origin, number.asText(),
                                       documents["BranchCode"].asText()};
        // The flag and the column list must agree; otherwise the remarks and the look-ups land one
        // column off.
        if (kind_.weight) {
            const db::Value& weight = documents["Weight"];
            cells.push_back(weight.isNull() ? "" : runsheet::Fixed(weight.asDouble(), 3));
        }
        cells.push_back(documents["Remarks"].asText());
        std::array<std::string, 3> runsheet, nonDelivery;
        db::Recordset line = month.query(kRunsheetLine, {date, origin, number});
        if (!line.eof())
            runsheet = {shown(line.field(0)), line.field(1).asText(), line.field(2).asText()};
        // Non-delivery rows name the station rather than its code, so the origin code is turned
        // into a city name first. An unknown code searches with an empty name.
        db::Recordset city = month.query("SELECT CityName FROM CityMaster WHERE CityCode = ?", {origin});
        db::Recordset row =
            month.query(kNonDeliveryRow, {date, city.eof() ? std::string() : city.field(0).asText(), number});
        if (!row.eof())
            nonDelivery = {shown(row.field(0)), shown(row.field(1)), shown(row.field(2))};
        cells.insert(cells.end(), runsheet.begin(), runsheet.end());
        cells.insert(cells.end(), nonDelivery.begin(), nonDelivery.end());
        const int gridRow = n;
        for (std::size_t col = 0; col < cells.size(); ++col)
            msgManifest.setTextMatrix(gridRow, static_cast<int>(col), cells[col]);
        // Keeps one row beyond the one just filled, so the next document has a row to be written
        // to: after the first document there are rows 0 to 2. The last document is therefore
        // followed by an empty row.
        msgManifest.setRows(gridRow + 2);
    }
    msgManifest.setVisible(true);
    msgManifest.setSelectionMode(ui::GridSelection::ByRow);
    msgManifest.setFocus();
}

void DayDocumentReport::PrintCompanyLines(TextPrint& out, bool spaced) {
    if (spaced)
        out.print();
    // The title font covers the two centred lines; the normal font must be back before the phone
    // line and everything the heading prints after it.
    out.useTitleFont();
    out.printCentred(gCompanyName);
    if (spaced)
        out.print();
    out.printCentred(gCompanyCity);
    out.useNormalFont();
    out.gap(kLineGap);
    out.print({Blanks(56), "Phone No :", gMainBranchPhone});
}

void DayDocumentReport::Print() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected Contact ur Administrator";
    errors.notConnectedTitle = gCompanyName;
    errors.trailingBlanks = 4;
    errors.otherTitle = gCompanyName;
    cmdPrint.setEnabled(false);
    cmdShow.setEnabled(false);
    // The callback answers false when there was nothing to print and true once the document is
    // ended. It captures by reference, so it relies on running before Print returns.
    runPrint(kind_.paperForm, errors, {}, [&](TextPrint& out) {
        db::Recordset documents = BuildReportQuery();
        if (documents.eof()) {
            tellNoRows("RECORDS NOT FOUND");
            return false;
        }
        printing::ReportPages pages(out, kind_.pageLines, printing::PageBreakRule::WhenFull,
                                    {[&](int pageNo) { PrintHeader(out, pageNo); },
                                     [&] { out.print({printing::Rule(kRule)}); },
                                     {}});
        // Comes before the first document line so that the line falls under a page heading.
        pages.start();
        for (int n = 1; !documents.eof(); documents.moveNext(), ++n) {
            out.gap(kLineGap);
            // The loop alone moves the record set; PrintLine gets it standing on the nth document,
            // as a const reference.
            out.print({PrintLine(n, documents)});
            // Called after each document line so that the page rule can tell when pageLines is
            // reached.
            pages.afterLine();
        }
        out.print({printing::Rule(kRule)});
        reports::PrintOutTimeLine(out, app());
        // Ends the document last, so the closing rule and the time line still belong to it.
        out.endDoc();
        return true;
    });
    // Reached whether or not there were documents: the screen returns to the date, ready for
    // another day.
    msgManifest.setVisible(false);
    dtpFromDate.setFocus();
}

} // namespace despatchly::local
