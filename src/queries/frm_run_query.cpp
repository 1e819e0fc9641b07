/*
 * Shows what is recorded about one consignment number: its runsheet lines, returned PODs, incoming
 * manifests and non-delivery actions, with a delivery status drawn from the last returned line.
 * Control runs through three Enter steps: the number lists the origins, an origin fills the grids
 * and lists the runsheet dates, and a date narrows the runsheet lines to that day. Number and
 * origin are read from their controls at each step; the dates are held in dates_, which must stay
 * in step with the date list.
 */
#include "queries/frm_run_query.h"

#include <array>
#include <chrono>
#include <initializer_list>

#include "common/list_lookups.h"
#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "queries/query_texts.h"

namespace despatchly::queries {

using namespace common;
using reports::GridColumn;
using reports::GridRows;
using reports::LayoutGrid;
using reports::OnKeyDown;

namespace {

constexpr const char* kForm = "frmRunQuery";
// Eighteen nines stay below the signed 64-bit limit of about 9.22 times 10 to the 18th, while a
// number of 19 digits may pass it.
constexpr int kMaxDigits = 18; // the largest number a 64-bit value holds whole

// The alignment has a default, so the tables below name one only where a column differs.
struct Column {
    GridColumn column;
    ui::CellAlign align = ui::CellAlign::LeftCenter;
};

// Takes a grid's columns as one list and splits it: captions and widths go to LayoutGrid, then the
// alignments are set by position. With `byRow` false the selection mode is left untouched.
void Layout(ui::FlexGrid& grid, std::initializer_list<Column> columns, bool byRow) {
    std::vector<GridColumn> captions;
    for (const Column& c : columns) captions.push_back(c.column);
    LayoutGrid(grid, captions);
    int col = 0;
    for (const Column& c : columns) grid.setColAlignment(col++, c.align);
    if (byRow) grid.setSelectionMode(ui::GridSelection::ByRow);
}

// Drops the time of day, so that the dates kept for the query parameter are whole days.
db::DateTime DateOf(const db::Value& value) { return value.asDateTime().dateOnly(); }

} // namespace

// The grids are laid out on load, so their captions show before any number is entered.
frmRunQuery::frmRunQuery(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblConNo(add<ui::Label>("lblConNo")),
      txtConsignMentNo(add<ui::TextBox>("txtConsignMentNo")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      lblRSDate(add<ui::Label>("lblRSDate")),
      cboRSDate(add<ui::ComboBox>("cboRSDate")),
      lblLoadEntry(add<ui::Label>("lblLoadEntry")),
      msgRunsheetDetails(add<ui::FlexGrid>("msgRunsheetDetails")),
      lblReturnPOD(add<ui::Label>("lblReturnPOD")),
      msgReturnPOD(add<ui::FlexGrid>("msgReturnPOD")),
      lblIncoming(add<ui::Label>("lblIncoming")),
      msgIncoming(add<ui::FlexGrid>("msgIncoming")),
      lblNonDelivery(add<ui::Label>("lblNonDelivery")),
      msgDeliveryDetails(add<ui::FlexGrid>("msgDeliveryDetails")),
      lblStatusCaption(add<ui::Label>("lblStatusCaption")),
      lblDeliveryStatus(add<ui::Label>("lblDeliveryStatus")) {
    build();
    onLoad = [this] {
        loadBackground();
        FormatLoadEntryGrid();
        FormatReturnPODGrid();
        FormatIncomingGrid();
        FormatNonDeliveryGrid();
    };
    onActivate = [this] { focusFirst({&txtConsignMentNo}); };
    WireNumberBox(txtConsignMentNo);
    OnKeyDown(txtConsignMentNo,
              {{ui::key::Return, [this] { numberEntered(); }}, {ui::key::Escape, [this] { unload(); }}});
    // Esc in the lists and in these two grids returns to the number without clearing anything;
    // only Esc in the number box closes the screen.
    const auto back = [this] { txtConsignMentNo.setFocus(); };
    OnKeyDown(cboOrigin, {{ui::key::Return, [this] { originEntered(); }}, {ui::key::Escape, back}});
    OnKeyDown(cboRSDate, {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, back}});
    OnKeyDown(msgRunsheetDetails, {{ui::key::Escape, back}});
    OnKeyDown(msgDeliveryDetails, {{ui::key::Escape, back}});
}

// Runsheet lines and returned PODs stand side by side with the same top and height, which lets
// their rows be read across; FillLoadEntryGrid keeps those rows level.
void frmRunQuery::build() {
    setCaption("Consignment Wise Report");
    move(0, 0, 15360, 10800);
    lblConNo.setCaption("Con. No.");
    lblConNo.move(240, 240, 1000, 300);
    txtConsignMentNo.move(1320, 180, 1800, 360);
    txtConsignMentNo.setMaxLength(kMaxDigits);
    lblOrigin.setCaption("Origin");
    lblOrigin.move(3480, 240, 800, 300);
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    cboOrigin.move(4320, 180, 1500, 360);
    lblRSDate.setCaption("Runsheet Date");
    lblRSDate.move(6120, 240, 1500, 300);
    cboRSDate.setStyle(ui::ComboStyle::DropDownList);
    cboRSDate.move(7680, 180, 1800, 360);
    lblStatusCaption.setCaption("Delivery Status :");
    lblStatusCaption.move(9840, 240, 1700, 300);
    lblDeliveryStatus.setCaption("status");
    lblDeliveryStatus.setFontBold(true);
    lblDeliveryStatus.move(11580, 240, 3500, 300);
    const std::array<std::pair<ui::Label*, const char*>, 4> captions = {{{&lblLoadEntry, "Load Entry Details"},
                                                                          {&lblReturnPOD, "Return POD Details"},
                                                                          {&lblIncoming, "Incoming Manifest Details"},
                                                                          {&lblNonDelivery, "Non Delivery Details"}}};
    for (const auto& [label, text] : captions) label->setCaption(text);
    lblLoadEntry.move(240, 720, 3000, 300);
    msgRunsheetDetails.move(240, 1020, 7200, 3600);
    lblReturnPOD.move(7560, 720, 3000, 300);
    msgReturnPOD.move(7560, 1020, 7560, 3600);
    lblIncoming.move(240, 4740, 3000, 300);
    msgIncoming.move(240, 5040, 14880, 2160);
    lblNonDelivery.move(240, 7320, 3000, 300);
    msgDeliveryDetails.move(240, 7620, 14880, 2640);
    ui::SetTabOrder({&txtConsignMentNo, &cboOrigin, &cboRSDate, &msgRunsheetDetails, &msgReturnPOD, &msgIncoming,
                     &msgDeliveryDetails});
}

// Read from the box on each call and not stored by numberEntered, so the later steps search for
// what the box holds at that moment.
long long frmRunQuery::number() const { return DigitsValue(txtConsignMentNo.text()); }

std::string frmRunQuery::origin() const { return ChosenText(cboOrigin); }

// The order of the columns must match the texts added in FillLoadEntryGrid.
void frmRunQuery::FormatLoadEntryGrid() {
    Layout(msgRunsheetDetails,
           {{{"LEnt Date", 1800}}, {{"LE No.", 1400}}, {{"Sl.No.", 900}}, {{"Area", 3000}}, {{"Staff", 2600}},
            {{"Mode", 1200}}, {{"Load", 600}}},
           true);
}

// Columns 2 and 3, the reason and the to address, are the ones originEntered merges by number, so
// they must keep their places.
void frmRunQuery::FormatNonDeliveryGrid() {
    Layout(msgDeliveryDetails,
           {{{"Date", 1700}}, {{"Action Type", 2500}}, {{"Reason/Remarks", 3000}}, {{"To Address", 3900}},
            {{"From Address", 3900}}},
           false);
}

// One layout serves the rows of both manifest tables, so each must supply these seven values in
// this order.
void frmRunQuery::FormatIncomingGrid() {
    Layout(msgIncoming,
           {{{"MF Date", 1700}}, {{"Destn/OTC", 1400}}, {{"MF No.", 1000}}, {{"Origin", 1200}, ui::CellAlign::RightCenter},
            {{"Con No.", 1500}}, {{"Status", 1800}}, {{"Remarks", 2300}}},
           true);
}

void frmRunQuery::FormatReturnPODGrid() {
    Layout(msgReturnPOD,
           {{{"Rtn Date", 1600}}, {{"Origin", 850}}, {{"Con No.", 1300}}, {{"RS. No.", 1000}, ui::CellAlign::RightCenter},
            {{"Dely Area", 2000}}, {{"Br. Code", 1500}}, {{"Dely Staff", 1800}}, {{"Reason", 1800}, ui::CellAlign::General}},
           true);
}

// If PrintedOrigins finds any, they are only listed here and the grids wait for Enter in the
// origin list. Otherwise the manifests are shown for all origins at once, and the origins are
// sought in the non-delivery register.
void frmRunQuery::numberEntered() {
    const std::optional<long long> entered = EnteredNumber(*this, txtConsignMentNo);
    if (!entered) return;
    const long long consignment = *entered;
    db::Recordset origins = PrintedOrigins(consignment);
    cboOrigin.clear();
    if (!origins.eof()) {
        for (; !origins.eof(); origins.moveNext()) cboOrigin.addItem(origins["Origin"].asText());
        // The first origin is chosen in advance, so a second Enter is enough when there is just
        // one.
        cboOrigin.setListIndex(0);
        cboOrigin.setEnabled(true);
        cboOrigin.setFocus();
        return;
    }
    FormatLoadEntryGrid();
    // Comes before the non-delivery search, so manifest rows stay on view even when that search
    // finds nothing and empties the number box.
    FillIncomingManifestGrid(consignment, std::nullopt);
    LoadNonDeliveryOrigins(consignment);
    FormatReturnPODGrid();
}

// Builds the origin list from the destinations of the consignment's non-delivery actions. When
// there are none, the number and status are cleared and the user starts again.
void frmRunQuery::LoadNonDeliveryOrigins(long long consignment) {
    db::Recordset destinations = gMainConnection->query(
        "SELECT DISTINCT Destination FROM tab_NonDelivery WHERE ConsignNo = ? ORDER BY Destination", {consignment});
    if (destinations.eof()) {
        app().msgBox("This Consignment No. Details Not Found in RUNSHEET and NON DELIVERY", ui::MsgIcon::Information,
                     app().title());
        txtConsignMentNo.setText("");
        lblDeliveryStatus.setCaption("");
        FormatLoadEntryGrid();
        FormatNonDeliveryGrid();
        txtConsignMentNo.setFocus();
        return;
    }
    cboOrigin.clear();
    for (; !destinations.eof(); destinations.moveNext()) {
        // The register holds city names, but the origin list works with codes. A name missing from
        // CityMaster is passed over, so the list can end up empty although actions exist.
        db::Recordset city = gMainConnection->query("SELECT CityCode FROM CityMaster WHERE CityName = ?",
                                                    {destinations["Destination"].asText()});
        if (!city.eof()) cboOrigin.addItem(city["CityCode"].asText());
    }
    FormatLoadEntryGrid();
    FormatNonDeliveryGrid();
    // An empty list has no entry 0 to choose; the focus goes there all the same.
    if (cboOrigin.listCount() > 0) cboOrigin.setListIndex(0);
    cboOrigin.setFocus();
}

// Fills everything for the chosen origin over all runsheet dates, then offers the dates for
// narrowing. The runsheet and non-delivery grids are laid out first because their fill methods do
// not do it when they find nothing.
void frmRunQuery::originEntered() {
    const long long consignment = number();
    const std::string from = origin();
    FormatLoadEntryGrid();
    FormatNonDeliveryGrid();
    FillLoadEntryGrid(consignment, from, std::nullopt);
    // An empty origin becomes "no condition" for the manifests, so they are shown for all origins.
    FillIncomingManifestGrid(consignment, from.empty() ? std::nullopt : std::optional<std::string>(from));
    FillNonDeliveryGrid(consignment, from);
    LoadRunsheetDates(consignment, from);
    msgDeliveryDetails.setMergeCol(2, true);
    msgDeliveryDetails.setMergeCol(3, true);
    msgDeliveryDetails.setMergeCells(ui::GridMerge::Free);
    // Has to come last: FillNonDeliveryGrid moves the focus to its own grid when it finds actions.
    cboRSDate.setFocus();
}

void frmRunQuery::dateEntered() {
    const long long consignment = number();
    const std::string from = origin();
    std::optional<db::DateTime> date;
    // The list position is also the index into dates_. With nothing chosen it is -1, `date` stays
    // unset and the lines of all dates are shown.
    if (cboRSDate.listIndex() >= 0) date = dates_[static_cast<std::size_t>(cboRSDate.listIndex())];
    FormatLoadEntryGrid();
    FillLoadEntryGrid(consignment, from, date);
    FillIncomingManifestGrid(consignment, from.empty() ? std::nullopt : std::optional<std::string>(from));
    FillNonDeliveryGrid(consignment, from);
    // An empty first cell means no action is shown, so the focus stays with the dates. Otherwise
    // FillNonDeliveryGrid has already moved it to the actions.
    if (msgDeliveryDetails.textMatrix(1, 0).empty()) cboRSDate.setFocus();
}

// Fills both the runsheet and the return grid from the same lines and sets the delivery status.
// The caller lays out the runsheet grid beforehand; the return grid is laid out here, before the
// check for no lines, so no earlier returns remain.
void frmRunQuery::FillLoadEntryGrid(long long consignment, const std::string& from,
                                    const std::optional<db::DateTime>& date) {
    std::string sql = "SELECT * FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ?";
    db::Params params{consignment, from};
    if (date) {
        sql += " AND RunsheetDate = ?";
        params.push_back(*date);
    }
    // The order matters for more than display, because the status is taken from the last line with
    // a branch.
    sql += " ORDER BY RunsheetDate, LoadDetails";
    db::Recordset lines = gMainConnection->query(sql, params);
    FormatReturnPODGrid();
    if (lines.eof()) {
        lblDeliveryStatus.setCaption("");
        return;
    }
    GridRows loads(msgRunsheetDetails);
    GridRows returns(msgReturnPOD);
    std::string statusCode;
    for (; !lines.eof(); lines.moveNext()) {
        const db::Value& runsheetNo = lines["RunsheetNo"];
        loads.add({DateText(lines["RunsheetDate"], "dd-MM-yy") + " -" + DateText(lines["RunsheetDate"], "dddd"),
                   runsheetNo.isNull() ? "0" : runsheetNo.asText(), lines["SerialNo"].asText(),
                   GetAreaName(lines["AreaCode"].asText()), lines["StaffCode"].asText(), lines["RunsheetMode"].asText(),
                   lines["LoadDetails"].asText()});
        const std::string branch = lines["BranchCode"].asText();
        // A line without a branch has no return to show. Skipping a row keeps the next return
        // level with its own runsheet line: if the second of three lines has no branch, the third
        // return still lands in the third row.
        if (branch.empty()) {
            returns.skip(1);
            continue;
        }
        db::Recordset header = gMainConnection->query("SELECT StaffName FROM tab_ReturnPODMaster WHERE RSNo = ?",
                                                      {lines["DRSNo"]});
        // Without a matching master row the staff cell stays blank and the rest of the return is
        // still shown.
        returns.add({DateText(lines["ReturnPODDate"], "dd-MM-yy") + "-" + DateText(lines["ReturnPODDate"], "dddd"),
                     lines["Origin"].asText(), lines["ConsignmentNo"].asText(), lines["DRSNo"].asText(),
                     lines["AreaName"].asText(), branch, header.eof() ? "" : header["StaffName"].asText(),
                     lines["ReasonCode"].asText()});
        // Overwritten by each returned line, so the latest one counts. A later line without a
        // branch does not reset it.
        statusCode = lines["ReasonCode"].asText();
    }
    db::Recordset reason =
        gMainConnection->query("SELECT ReasonName FROM Run_ReasonMaster WHERE ReasonCode = ?", {statusCode});
    // This text appears when the code has no row in Run_ReasonMaster, as opposed to the blank
    // caption for a consignment without any lines.
    lblDeliveryStatus.setCaption(reason.eof() ? "Forward To Branch" : reason["ReasonName"].asText());
}

// Without `from` the manifests of all origins are shown. The table name is one of two fixed
// strings; the number and the origin go as parameters.
void frmRunQuery::FillIncomingManifestGrid(long long consignment, const std::optional<std::string>& from) {
    FormatIncomingGrid();
    GridRows rows(msgIncoming);
    // Both passes add to the same `rows`, so the second table's lines follow the first's. Each
    // table is sorted by itself; the two are not mixed by date.
    for (const bool document : {true, false}) {
        std::string sql = std::string("SELECT * FROM ") + (document ? "Run_Manifest" : "Run_HOTCManifest") +
                          " WHERE ConsignmentNo = ?";
        db::Params params{consignment};
        if (from) {
            sql += " AND Origin = ?";
            params.push_back(*from);
        }
        sql += " ORDER BY ManifestDate, ManifestNo, SerialNo";
        for (db::Recordset found = gMainConnection->query(sql, params); !found.eof(); found.moveNext()) {
            const db::Value& date = found["ManifestDate"];
            rows.add({document ? DateText(date, "dd-MM-yy") + "-" + DateText(date, "dddd") : DateText(date, "dd-MMM-yyyy"),
                      found["Destination"].asText(), found["ManifestNo"].asText(), found["Origin"].asText(),
                      found["ConsignmentNo"].asText(), found["Status"].asText(), found["Remarks"].asText()});
        }
    }
}

// Without actions the grid is left as it stands, and so is the focus; both callers rely on the
// focus part.
void frmRunQuery::FillNonDeliveryGrid(long long consignment, const std::string& from) {
    db::Recordset actions = NonDeliveryActions(consignment, from);
    if (actions.eof()) return;
    FormatNonDeliveryGrid();
    FillActionRows(msgDeliveryDetails, actions, true);
    msgDeliveryDetails.setFocus();
}

// Offers only dates whose runsheet is marked as printed, while FillLoadEntryGrid has no such
// condition. A line on an unprinted sheet can therefore appear in the grid without its date being
// in the list.
void frmRunQuery::LoadRunsheetDates(long long consignment, const std::string& from) {
    db::Recordset dates = gMainConnection->query(
        "SELECT DISTINCT RunsheetDate FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND "
        "RunsheetPrintStatus = 1 ORDER BY RunsheetDate",
        {consignment, from});
    // Both are emptied before the check for no rows, so dates of an earlier consignment cannot be
    // chosen.
    cboRSDate.clear();
    dates_.clear();
    if (dates.eof()) return;
    for (; !dates.eof(); dates.moveNext()) {
        // Text and date are added as a pair, one of each per row, so that dateEntered can take the
        // date by list position without reading it back from the text.
        cboRSDate.addItem(DateText(dates["RunsheetDate"], "dd-MMM-yyyy"));
        dates_.push_back(DateOf(dates["RunsheetDate"]));
    }
    cboRSDate.setListIndex(0);
    cboRSDate.setEnabled(true);
    cboRSDate.setFocus();
}

} // namespace despatchly::queries
