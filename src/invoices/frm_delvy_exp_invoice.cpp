/*
 * Lists deliveries or bookings for cargo invoicing in a grid with a check box on each row. The
 * type picks one of two sets of SQL pieces, each made of a base query, a region filter and a sort
 * order, joined in that sequence. show() clears the grid, has incomingRows() or outgoingRows()
 * build a recordset in display form, and passes it to fillGrid(). Incoming rows are priced here by
 * whole kilograms at a single rate, while outgoing rows carry no amount. GridRowCount and
 * gridHolds_ record how much and what kind of list the grid holds.
 */
#include "invoices/frm_delvy_exp_invoice.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "invoices/cargo_invoice_creation.h"
#include "invoices/expense_report_lists.h"
#include "invoices/grid_presentation.h"
#include "platform/db/command.h"
#include "platform/ui/application.h"

#include <array>

namespace despatchly::invoices {

using namespace common;
using reports::GridColumn;

namespace {

constexpr const char* kCargoRate = "VERURORAZIRIRE.dbo.udf_Get_Cargo_Rate";
constexpr const char* kDeliveryDetails = "sp_RO_DELIVERY_EXP_DETAILS";

// This asks only whether an origin has run sheet lines in the period. The destination query also
// wants them delivered, not yet invoiced and of at least 0.500 in weight, so a region listed here
// can turn out to have no destinations.
constexpr const char* kIncomingRegions =
    "SELECT DISTINCT REGION FROM CityMaster WHERE CityCode IN "
    "(SELECT Origin FROM RunsheetDetails WHERE RunsheetDate >= ? AND RunsheetDate <= ?) ORDER BY REGION";
constexpr const char* kOutgoingRegions =
    "SELECT DISTINCT REGION FROM VW_RO_OUTGOING_EXP_DETAILS WHERE BookingDate >= ? AND BookingDate <= ? "
    "ORDER BY REGION";
// The origins whose delivered lines of the period are still to be invoiced;
// the home station and the firm's own codes are never billed.
constexpr const char* kIncomingDestinations =
    "SELECT DISTINCT r.Origin, c.CityName FROM RunsheetDetails r LEFT JOIN CityMaster c ON r.Origin = c.CityCode "
    "WHERE r.ReasonCode = 'DE' AND r.Origin NOT IN ('ZNP', 'COD', 'PRO', 'PRD') "
    "AND COALESCE(r.CARGO_INV_STATUS, 0) = 0 AND r.Weight >= 0.500 AND r.RunsheetDate >= ? AND r.RunsheetDate <= ?";
// The region belongs to the joined city table. An origin missing from CityMaster is kept by the
// left join, but its region is null, so choosing a region leaves it out.
constexpr const char* kIncomingRegionFilter = " AND c.REGION = ?";
// The order is kept apart from the query so that the region filter can be appended in between.
constexpr const char* kIncomingDestinationOrder = " ORDER BY r.Origin";
constexpr const char* kOutgoingDestinations =
    "SELECT DISTINCT CityCode, Destination FROM VW_RO_OUTGOING_EXP_DETAILS WHERE BookingDate >= ? AND BookingDate <= ?";
constexpr const char* kOutgoingRegionFilter = " AND REGION = ?";
constexpr const char* kOutgoingDestinationOrder = " ORDER BY CityCode";

// This run's work-table rows, each distinct row once; the origin is the
// consignment code's first three characters.
constexpr const char* kWorkTableRows =
    "SELECT DISTINCT RUNSHEETDATE, RUNSHEETNO, CONNO, IMF_WEIGHT, NOOFPCS, REGION FROM TMP_TBL_DRS_CARGO_DETAILS "
    "WHERE RunKey = CLIENT_RUN() AND IMF_WEIGHT >= 0.500 AND SUBSTR(CONNO, 1, 3)";
// The row query breaks off after the expression to be matched. The list of codes must be joined on
// next, and this order after it.
constexpr const char* kWorkTableOrder = " ORDER BY RUNSHEETDATE, CONNO";
constexpr const char* kOutgoingRows =
    "SELECT BookingDate, CityCode, ConsignmentNo, Weight, COALESCE(PIECES, 1), ManifestNo, Destination "
    "FROM VW_RO_OUTGOING_EXP_DETAILS WHERE BookingDate >= ? AND BookingDate <= ? AND CityCode";
constexpr const char* kOutgoingOrder = " ORDER BY BookingDate, CityCode, ConsignmentNo";

constexpr double kDeliveryTextWidth = 2000;

// These ten headings stand in the same order as the ten cells outgoingRows() builds for a row.
constexpr std::array<GridColumn, 10> kOutgoingHeadings = {{{"SNo", 800},
                                                           {"Bk. Date", 1600},
                                                           {"Origin", 1600},
                                                           {"Consign No.", 1600},
                                                           {"Weight", 1600},
                                                           {"No.Of.Pieces", 1600},
                                                           {"Mode", 1600},
                                                           {"WayNo", 1600},
                                                           {"DESTN", 1600},
                                                           {"RMKS", 1600}}};

// A text joined to a value; Null stays Null.
db::Value Prefixed(const std::string& prefix, const db::Value& value) {
    // Testing for null first keeps a missing number blank, where joining the texts would leave a
    // bare prefix looking like a number.
    return value.isNull() ? db::Value() : db::Value(prefix + value.asText());
}

db::Value DateCell(const db::Value& value, const char* format) {
    return value.isNull() ? db::Value() : db::Value(DateText(value.asDateTime(), format));
}

// Whole kilograms: any part of a kilogram counts as one (weights carry
// three decimals).
std::int64_t WholeKilograms(const db::Value& weight) {
    // 2.001 gives 3, while 2.000 stays 2. After rounding to no decimals the units are the whole
    // kilograms themselves.
    return weight.asDecimal(3).rounded(0, db::Decimal::Rounding::Up).units();
}

} // namespace

// The base class has already made the period, type and region controls when these are added, and
// build() places all of them together.
frmDelvyExpInvoice::frmDelvyExpInvoice(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder)
    : ExpenseTypeScreen(app, printers, std::move(programFolder), "frmDelvyExpInvoice"),
      lstDestn(add<ui::ListBox>("lstDestn")),
      chkSelect(add<ui::CheckBox>("chkSelect")),
      fraStatement(add<ui::Frame>("fraStatement")),
      optIndividual(add<ui::OptionButton>("optIndividual")),
      optCombined(add<ui::OptionButton>("optCombined")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      CellGrid1(add<grid::CellGrid>("CellGrid1")),
      chkGridSelect(add<ui::CheckBox>("chkGridSelect")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdInvCreate(add<ui::CommandButton>("cmdInvCreate")),
      cmdInvoice(add<ui::CommandButton>("cmdInvoice")),
      cmdInvExcel(add<ui::CommandButton>("cmdInvExcel")),
      cmdDelvyExcel(add<ui::CommandButton>("cmdDelvyExcel")),
      cmdInvPDF(add<ui::CommandButton>("cmdInvPDF")),
      cmdInvUpload(add<ui::CommandButton>("cmdInvUpload")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      prgBar(add<ui::ProgressBar>("prgBar")) {
    build();
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        // Enter on the region enables the invoice list and two of the exports, and show() enables
        // the whole set. The upload button is not among those switched off here.
        for (ui::CommandButton* button :
             {&cmdShow, &cmdPrint, &cmdExcel, &cmdInvCreate, &cmdDelvyExcel, &cmdInvoice, &cmdInvExcel})
            button->setEnabled(false);
        prgBar.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    wireKeys();
    // The walk over the entries leaves the last one current.
    chkSelect.onClick = [this] {
        SelectAllByCaption(chkSelect, lstDestn);
        // An empty list has no last entry, so it is left alone. Indexes start at 0, and with four
        // stations the current one becomes 3.
        if (lstDestn.listCount() > 0) lstDestn.setListIndex(lstDestn.listCount() - 1);
    };
    chkGridSelect.onClick = [this] {
        // Each row takes the state of the box, so clearing the box also drops checks that were set
        // one by one.
        for (int r = 0; r < CellGrid1.Rows(); ++r) CellGrid1.RowChecked(r, chkGridSelect.checked());
    };
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdInvCreate.onClick = [this] { guarded([this] { CreateCargoInvoices(); }); };
    cmdInvoice.onClick = [this] { guarded([this] { ShowInvoiceList(); }); };
    cmdInvUpload.onClick = [this] { guarded([this] { UploadEInvoices(); }); };
    cmdPrint.onClick = [this] { PrintCheckedInvoices(); };
    cmdInvPDF.onClick = [this] { WriteCheckedInvoicePdfs(); };
    cmdExcel.onClick = [this] {
        // The type at the time of the click picks the export name. With no type chosen, nothing is
        // exported.
        const std::string chosen = type();
        if (chosen == kIncoming)
            ExportGridForPeriod("Incoming_Cargo_Details");
        else if (chosen == kOutgoing)
            ExportGridForPeriod("Outgoing_Cargo_Details");
    };
    cmdDelvyExcel.onClick = [this] { ExportGridForPeriod("Delivery_Expenses_Details"); };
    cmdInvExcel.onClick = [this] { ExportGridForPeriod("Cargo_Inv_Details"); };
    cmdExit.onClick = [this] { unload(); };
}

void frmDelvyExpInvoice::build() {
    setCaption("Delivery Expenses Invoice Generate");
    fixSizeCentred(16440, 9360);
    const ui::Font bold{"Verdana", 8.25, true};
    placeTypeFilters();
    fraStatement.move(7440, 480, 3720, 760);
    fraStatement.setFont(bold);
    for (auto [option, caption, left] :
         {std::tuple{&optIndividual, "Indivdual St.", 90}, {&optCombined, "Combined St.", 1890}}) {
        option->setContainer(&fraStatement);
        option->setCaption(caption);
        option->move(left, 300, 1740, 300);
        option->setFont(bold);
    }
    placeButtons({{&cmdShow, "&Show"}}, 11280, 700, 1140, 0);
    lstDestn.setMultiSelect(ui::MultiSelect::Simple);
    // The list selects by simple multi-selection, so several stations can be marked without
    // holding a key.
    placeStationList(chkSelect, lstDestn, 4680);
    chkGridSelect.setCaption("Select All");
    chkGridSelect.move(4920, 1380, 2400, 300);
    chkGridSelect.setFont(bold);
    // This grid and CellGrid1 are given the same rectangle, so the one in front hides the other.
    // SetOutgoingGridHeadings() depends on that.
    msgGrid.move(4920, 1740, 11400, 6600);
    msgGrid.setFont({"Verdana", 8.25, false});
    msgGrid.setVisible(false);
    // The row grid as designed: a check box and a number on every row,
    // sortable and resizable columns, the totals line off.
    CellGrid1.move(4920, 1740, 11400, 6600);
    CellGrid1.InitProperties();
    CellGrid1.RowCheckBoxes(true);
    CellGrid1.ShowRowNumbers(true);
    CellGrid1.AllowColumnSort(true);
    CellGrid1.AllowColumnResizing(true);
    CellGrid1.TotalsLineShow(false);
    CellGrid1.Caption("Delivery_Expenses_Report");
    grid::PropertyBag design;
    // The bag is written after the settings above have been made and then read back into the same
    // grid, so a new setting belongs before this line.
    CellGrid1.WriteProperties(design);
    CellGrid1.ReadProperties(design, true);
    placeButtons({{&cmdExcel, "&Excel"}, {&cmdPrint, "&Print"}, {&cmdInvCreate, "&Inv Create"},
                  {&cmdInvoice, "Show Inv Details"}, {&cmdInvExcel, "Invoice Excel"}, {&cmdDelvyExcel, "Delivery Excel"},
                  {&cmdInvPDF, "Inv PDF"}, {&cmdInvUpload, "E-Inv Upload"}, {&cmdExit, "E&xit"}},
                 120, 8520, 1700, 1800);
    // Both buttons are placed with the others first and hidden afterwards, so they keep their
    // places in the row.
    cmdPrint.setVisible(false);
    cmdInvPDF.setVisible(false);
    // The bar covers 8100 to 8340, the lowest 240 of the grid, whose bottom edge is at 1740 + 6600
    // = 8340. It is hidden on load so that the last rows can be seen.
    prgBar.move(120, 8400 - 300, 16200, 240);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboType, &cboRegion, &lstDestn, &chkSelect, &optIndividual,
                     &optCombined, &cmdShow, &CellGrid1, &chkGridSelect, &cmdExcel, &cmdPrint, &cmdInvCreate,
                     &cmdInvoice, &cmdInvExcel, &cmdDelvyExcel, &cmdInvPDF, &cmdInvUpload, &cmdExit});
}

void frmDelvyExpInvoice::wireKeys() {
    wireTypeFilterKeys(cmdExit, [this] { LoadRegions(); });
    onEnter(cboRegion, cmdExit, [this] {
        // The buttons are enabled ahead of the load, so the invoice list can be opened even if the
        // region has no destinations or the load fails.
        for (ui::CommandButton* button : {&cmdInvoice, &cmdInvExcel, &cmdDelvyExcel}) button->setEnabled(true);
        guarded([this] { LoadDestinations(); });
    });
    onEnter(lstDestn, cmdExit, [this] { optIndividual.setFocus(); });
    // Either statement option leads on to Show with Enter.
    for (ui::OptionButton* option : {&optIndividual, &optCombined}) onEnterOpen(*option, cmdExit, cmdShow);
}

// The text is trimmed before it is compared with the type names, and it is empty while no type is
// chosen.
std::string frmDelvyExpInvoice::type() const { return Trim(cboType.text()); }

void frmDelvyExpInvoice::LoadRegions() {
    // Any type but Incoming uses the outgoing query. Both queries take the two dates in the same
    // order, so one parameter list fits either.
    listRegions(cboRegion, type() == kIncoming ? kIncomingRegions : kOutgoingRegions,
                {dateOf(dtpFromDate), dateOf(dtpToDate)});
}

void frmDelvyExpInvoice::LoadDestinations() {
    // Clearing comes before the checks, so stations of an earlier type do not stay behind when the
    // method returns early or fails.
    lstDestn.clear();
    const std::string chosen = type();
    // Without a type there is nothing to list.
    if (chosen != kIncoming && chosen != kOutgoing) return;
    const bool in = chosen == kIncoming;
    // Lines a run cut short left waiting for their invoice are settled
    // before the origins with lines to invoice are listed.
    if (in) FinishInterruptedInvoices(*gMainConnection);
    std::string sql = in ? kIncomingDestinations : kOutgoingDestinations;
    // From and To fill the first two placeholders. The region, if one is filtered on, must be
    // added behind them because its condition is appended after theirs.
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    filterByRegion(cboRegion, in ? kIncomingRegionFilter : kOutgoingRegionFilter, sql, params);
    listStations(lstDestn,
                 gMainConnection->query(sql + (in ? kIncomingDestinationOrder : kOutgoingDestinationOrder), params),
                 "There is No Destination");
}

void frmDelvyExpInvoice::SetOutgoingGridHeadings() {
    layoutResultGrid(msgGrid, kOutgoingHeadings, static_cast<int>(kOutgoingHeadings.size()), {1, 2, 6, 7, 8, 9});
    // A control shown comes to the front: showing the row grid again keeps
    // it, with the rows the user reads, over the headings grid.
    CellGrid1.setVisible(false);
    CellGrid1.setVisible(true);
}

void frmDelvyExpInvoice::show() {
    const std::string chosen = type();
    // The headings are redone before the ticks are checked, so this happens even if no station is
    // ticked.
    if (chosen != kIncoming) SetOutgoingGridHeadings();
    const std::vector<std::string> codes = tickedStations(lstDestn);
    // With nothing ticked the method leaves before clearing, and the grid keeps its rows, its
    // count and its kind.
    if (codes.empty()) return;
    CellGrid1.ClearAll();
    GridRowCount = 0;
    // The kind is reset before the queries run and set again once the grid is filled. If a query
    // throws, the grid is not taken for a list of deliveries or bookings that it does not hold.
    gridHolds_ = GridList::Nothing;
    if (chosen == kIncoming) {
        fillGrid(incomingRows(codes), kDeliveryTextWidth, true);
        gridHolds_ = GridList::Deliveries;
    } else if (chosen == kOutgoing) {
        fillGrid(outgoingRows(codes), kDeliveryTextWidth, true);
        gridHolds_ = GridList::Bookings;
    }
    // These are enabled whether or not rows were found.
    for (ui::CommandButton* button :
         {&cmdExcel, &cmdPrint, &cmdInvCreate, &cmdDelvyExcel, &cmdInvoice, &cmdInvExcel})
        button->setEnabled(true);
}

// The cargo rate of the From date prices the whole period.
db::Recordset frmDelvyExpInvoice::incomingRows(const std::vector<std::string>& codes) {
    // The rate function and the procedure both take their dates as text, in year-month-day form.
    const std::string from = DateText(dateOf(dtpFromDate), "yyyy-MM-dd");
    const std::string to = DateText(dateOf(dtpToDate), "yyyy-MM-dd");
    db::Command rateCall(*gMainConnection, kCargoRate);
    rateCall.addInput("Date", db::Value::Kind::Text, from);
    const db::Value rateValue = rateCall.execute().field(std::size_t{0});
    // With no rate on that date the amounts come out as zero and not as blanks.
    const db::Decimal rate = rateValue.isNull() ? db::Decimal(0, 0) : rateValue.asDecimal();
    db::Command fill(*gMainConnection, kDeliveryDetails);
    fill.addInput("FromDate", db::Value::Kind::Text, from).addInput("ToDate", db::Value::Kind::Text, to);
    // The procedure has to run before the query below, which reads the work table for this run.
    // The dates are settled by this call, so the query binds the station codes and nothing else.
    fill.execute();

    db::Params params(codes.begin(), codes.end());
    db::Recordset found =
        gMainConnection->query(std::string(kWorkTableRows) + InList(codes.size()) + kWorkTableOrder, params);
    std::vector<std::vector<db::Value>> rows;
    for (std::int64_t serial = 1; !found.eof(); found.moveNext(), ++serial) {
        const db::Value& weight = found.field(std::size_t{3});
        db::Value kilograms, amount;
        // The weight and amount cells start out null and stay so without a weight. The lightest
        // row the query lets through, 0.500, is priced as 1 kilogram.
        if (!weight.isNull()) {
            const std::int64_t whole = WholeKilograms(weight);
            kilograms = whole;
            // The price follows the rounded weight. At a rate of 12.50, a consignment of 3.200
            // counts as 4 kilograms and costs 50.00.
            amount = (rate * db::Decimal(whole, 0)).rescaled(2);
        }
        // The cells follow the names given to the recordset below. The weight shown is the whole
        // kilograms charged, not the weight that was stored.
        rows.push_back({serial, DateCell(found.field(std::size_t{0}), "yyyy-MM-dd"),
                        Prefixed(gDrsPrefix, found.field(std::size_t{1})), found.field(std::size_t{2}), kilograms,
                        found.field(std::size_t{4}), amount, found.field(std::size_t{5})});
    }
    return db::Recordset(
        {"SLNO", "RUNSHEETDATE", "RUNSHEETNO", "CONNO", "WEIGHT", "NOOFPCS", "DELVY_AMOUNT", "REGION"},
        std::move(rows));
}

db::Recordset frmDelvyExpInvoice::outgoingRows(const std::vector<std::string>& codes) {
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    // The codes go behind the two dates because their list closes the WHERE clause.
    params.insert(params.end(), codes.begin(), codes.end());
    db::Recordset found =
        gMainConnection->query(std::string(kOutgoingRows) + InList(codes.size()) + kOutgoingOrder, params);
    std::vector<std::vector<db::Value>> rows;
    // The weight is passed on as stored, without the rounding used for incoming rows. The station
    // code is put before the consignment number, and "M" with the station code before the manifest
    // number.
    for (std::int64_t serial = 1; !found.eof(); found.moveNext(), ++serial)
        rows.push_back({serial, DateCell(found.field(std::size_t{0}), "dd-MM-yyyy"), found.field(std::size_t{1}),
                        Prefixed(gStationCode, found.field(std::size_t{2})), found.field(std::size_t{3}),
                        found.field(std::size_t{4}), db::Value("OUTBOUND"),
                        Prefixed("M" + gStationCode, found.field(std::size_t{5})), found.field(std::size_t{6}),
                        db::Value("")});
    return db::Recordset({"SlNo", "BookingDate", "CityCode", "ConsignmentNo", "Weight", "PIECES", "", "ManifestNo",
                          "Destination", "Remarks"},
                         std::move(rows));
}

void frmDelvyExpInvoice::fillGrid(const db::Recordset& rows, double textWidth, bool fitLastColumn) {
    // An empty result returns here, and the grid stays as show() cleared it, without columns or a
    // totals line being set up.
    if (rows.recordCount() == 0) return;
    CellGrid1.ClearAll();
    // The columns are made from the recordset before any line is added, as each line's cells are
    // laid into them.
    AddPresentedColumns(CellGrid1, rows, textWidth);
    // Columns count from 0, so the last of eight is column 7.
    if (fitLastColumn) CellGrid1.ColWidthAutoSize(CellGrid1.Cols() - 1);
    CellGrid1.TotalsLineCaption(0, "Total");
    CellGrid1.TotalsLineShow(true);
    // Painted once all rows are in, not once per row.
    CellGrid1.Redraw(false);
    for (const std::vector<db::Value>& record : rows.rows()) {
        CellGrid1.AddItem(RowLine(record));
        // The counter is raised here but not reset, so a caller must set it to zero first, as
        // show() does.
        ++GridRowCount;
    }
    // Painting has to be switched on again after the loop, or the rows just added would not
    // appear.
    CellGrid1.Redraw(true);
}

} // namespace despatchly::invoices
