/*
 * Lists the documents of one day that were returned or misrouted, on the grid or on pages with a
 * running serial number. The shared gNDReturnKind selects the caption, the page title and the
 * status searched for, and has to be set before the form loads. It is read again at each query and
 * page header, but the caption is set at load alone, so a change while the screen is open would
 * leave the caption behind. Both buttons take their rows from documents() and walk them once, from
 * first to last.
 */
#include "reports/nondelivery/frm_nd_return_report.h"

#include <array>
#include <string>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"

namespace despatchly::reports {

using common::gNDReturnKind;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::RightField;
using printing::TextPrint;

namespace {

constexpr const char* kForm = "frmNDReturnReport";
constexpr const char* kReturn = "Return";
constexpr const char* kMisroute = "Misroute";
// The documents of a day and status with the first city code of their
// destination.
constexpr const char* kDocuments =
    "SELECT n.Destination, n.ConsignNo, (SELECT c.CityCode FROM CityMaster c WHERE c.CityName = n.Destination "
    "ORDER BY c.CityCode LIMIT 1) AS CityCode FROM tab_NonDelivery n WHERE n.NDDate = ? AND n.Status = ?";
// A return bound for the company's own city is no return document; one
// without a destination is.
constexpr const char* kNotLocal = " AND (n.Destination IS NULL OR n.Destination <> ?)";
// Starts with a space because it is appended either to kDocuments directly or after kNotLocal. The
// consignment number comes last, to order documents with equal reference and destination.
constexpr const char* kOrder = " ORDER BY n.ReferenceNo, n.Destination, n.ConsignNo";
constexpr int kCentredIn = 40;
constexpr int kPageLength = 50;
constexpr double kLineGap = 50;

const std::array<GridColumn, 3> kColumns = {{{"Sl No", 1100}, {"Destination", 4500}, {"Consign No", 2200}}};
constexpr std::array<ui::CellAlign, 3> kAligns = {ui::CellAlign::LeftCenter, ui::CellAlign::LeftCenter,
                                                  ui::CellAlign::LeftCenter};

// The status does double duty: modeOf() looks the kind up by it, and the same text is what the
// query compares with the Status column.
struct Mode {
    const char* status;
    const char* caption;
    const char* title;
};
constexpr std::array<Mode, 2> kModes = {{
    {kReturn, "Date Wise Non Delivery Return Docs. Report", "Non Delivery Return Documents Report as on -"},
    {kMisroute, "Date Wise Non Delivery Misroute Docs. Report", "Non Delivery Misroute Documents Report as on -"},
}};

// Compares the whole text, case included. The pointer leads into the constant table and stays
// valid; for another kind it is null, and the callers then leave out the caption or the title
// line.
const Mode* modeOf(const std::string& kind) {
    for (const Mode& mode : kModes)
        if (kind == mode.status) return &mode;
    return nullptr;
}

std::string rule() { return printing::Rule(64); }

} // namespace

frmNDReturnReport::frmNDReturnReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : NDRangeScreen(app, printers, std::move(programFolder), kForm, "DateWise Non Delivery  Report") {
    build();
    onLoad = [this] {
        loadBackground();
        if (const Mode* mode = modeOf(gNDReturnKind)) setCaption(mode->caption);
        setToday({&dtpFromDate});
        msgGrid.setVisible(false);
        lblEscape.setVisible(false);
    };
    onFromDateEnter([this] { cmdShow.setFocus(); });
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
}

void frmNDReturnReport::build() { placeControls(8700, "Non Del Date", {}); }

void frmNDReturnReport::FlexFormat() { layOut(kColumns, kAligns); }

db::Recordset frmNDReturnReport::documents() {
    std::string sql = kDocuments;
    db::Params params{dateOf(dtpFromDate), gNDReturnKind};
    // The city's condition and its value go in together, so the question marks and the values stay
    // equal in number: three for returns, two for misroutes. Misroutes bound for the company's own
    // city are therefore listed.
    if (gNDReturnKind == kReturn) {
        sql += kNotLocal;
        params.push_back(common::gCompanyCity);
    }
    return common::gMainConnection->query(sql + kOrder, params);
}

void frmNDReturnReport::show() {
    db::Recordset rows = documents();
    // Laid out before the check for rows, so a day without documents shows an empty grid with
    // captions and not the list of an earlier day.
    FlexFormat();
    if (rows.eof()) {
        app().msgBox("There is No Return Docs. in this Date", ui::MsgIcon::Information, common::gAppTitle);
        dtpFromDate.setFocus();
        return;
    }
    int row = 1;
    for (; !rows.eof(); rows.moveNext(), ++row) {
        // The grid grows before its cells are written. Row 0 holds the captions, so document 1
        // needs rows 0 and 1, and the count of 3 leaves one blank row at the end.
        msgGrid.setRows(row + 2);
        msgGrid.setTextMatrix(row, 0, std::to_string(row));
        // CityCode is NULL when the destination is missing or is not found in CityMaster; the
        // document is still listed, with an empty cell.
        msgGrid.setTextMatrix(row, 1, rows["CityCode"].isNull() ? std::string() : rows["CityCode"].asText());
        msgGrid.setTextMatrix(row, 2, rows["ConsignNo"].asText());
    }
    msgGrid.setFocus();
}

void frmNDReturnReport::print() {
    db::Recordset rows;
    // The rows are read before printing begins, so a failed query or an empty day ends here
    // without reaching printCounts.
    if (!guarded([&] { rows = documents(); })) return;
    if (rows.eof()) {
        dtpFromDate.setFocus();
        return;
    }
    printCounts(dtpFromDate, [&](TextPrint& out) { return printDocuments(out, rows); });
}

void frmNDReturnReport::PrnHeader(TextPrint& out, int pageNo) {
    PrintCountHeaderTop(out, pageNo, kCentredIn, "Phone: ");
    if (const Mode* mode = modeOf(gNDReturnKind)) out.print({mode->title, " ", LongDate(dtpFromDate)});
    out.print({rule()});
    out.print({"Sl.No", Blanks(2), "Orgin", Blanks(10), "Consign No"});
    out.print({rule()});
}

// Moves the caller's recordset to its end, so the same rows cannot be printed a second time
// without a new query.
bool frmNDReturnReport::printDocuments(TextPrint& out, db::Recordset& rows) {
    // The first callback prints the header with the page number it is given; the other two are
    // left empty, so nothing is added through them.
    printing::ReportPages pages(out, kPageLength, printing::PageBreakRule::WhenFull,
                                {[&](int pageNo) { PrnHeader(out, pageNo); }, {}, {}});
    pages.start();
    // The serial number belongs to the loop and not to the page, so it runs on across page breaks.
    for (int serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        out.print({NumberField(serial, 3), Blanks(5),
                   LeftField(rows["CityCode"].isNull() ? std::string() : rows["CityCode"].asText(), 10), Blanks(2),
                   NumberField(rows["ConsignNo"].asText(), 14)});
        out.gap(kLineGap);
        // Called once per document, after its line and gap are out, so that a break falls between
        // two documents and not within a line.
        pages.afterLine();
    }
    // The closing rule is printed once, below the last document, and has to come before endDoc()
    // ends the printout.
    out.print({rule()});
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
