/*
 * Totals a city's cargo invoices by date on screen and prints the result. The constructor lays out
 * the controls and sets their handlers; loading the form then sets both dates, formats the grid
 * and fills the two lists. Show runs the dated query and writes one grid row per date, followed by
 * an empty row and a totals row. Print reads the amounts back from the grid and not from the
 * database, so it depends on the row layout that show leaves behind.
 */
#include "cargo/cargo_sheet.h"
#include "cargo/frm_cargo_invoice_cumulative_report.h"

#include "cargo/cargo_grids.h"
#include "cargo/cargo_rtf.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

#include <cstdio>

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;
using printing::ReportValue;
namespace key = ui::key;

namespace {

// NULL names are left out here, so the loop in Load_cbo takes the field's text without a null
// check.
constexpr const char* kCities = "SELECT DISTINCT CityName FROM CityMaster WHERE CityName IS NOT NULL ORDER BY CityName";
// Per invoice date of the invoices addressed to the city (of at least the
// weight), the incoming ones addressed to it and the outgoing ones it issued;
// deleted invoices count as well.
constexpr const char* kDates =
    "SELECT i.InvoiceDate, "
    "(SELECT SUM(a.GrandTotal) FROM tblCargoInvoice a WHERE a.InvoiceDate = i.InvoiceDate AND a.InvoiceTo = ? "
    "AND a.Weight >= ? AND a.Type = 'Incoming'), "
    "(SELECT SUM(b.GrandTotal) FROM tblCargoInvoice b WHERE b.InvoiceDate = i.InvoiceDate AND b.InvoiceFrom = ? "
    "AND b.Weight >= ? AND b.Type = 'Outgoing') "
    "FROM tblCargoInvoice i WHERE i.InvoiceDate >= ? AND i.InvoiceDate <= ? AND i.InvoiceTo = ? AND i.Weight >= ? "
    "GROUP BY i.InvoiceDate ORDER BY i.InvoiceDate";
constexpr const char* kTemplate = "CargoCumulative";
constexpr const char* kTitle = "Cargo Invoice Cumulative Report";
constexpr std::int16_t kPageLines = 60;
// The line count is tested after a row has been printed, so the totals that follow the last row
// still find some of the 60 lines left.
constexpr int kNewPageFrom = 55;

// show and print use these five columns by position: 0 is the row number, 1 the date, 2 to 4 the
// amounts. Their loops run to a fixed 5, so a column added here has to be added there as well.
constexpr GridColumn kColumns[] = {{"SNo", 600, ui::CellAlign::RightCenter},
                                   {"Date", 2000, ui::CellAlign::LeftCenter},
                                   {"Incoming", 2000, ui::CellAlign::RightCenter},
                                   {"Outgoing", 2000, ui::CellAlign::RightCenter},
                                   {"Difference", 2000, ui::CellAlign::RightCenter}};

std::string amount(const db::Decimal& value) { return AmountText(value); }

} // namespace

// The reference members must be bound in this list, so the controls exist before build places them
// and wireEvents attaches handlers.
frmCargoInvoiceCumulativeReport::frmCargoInvoiceCumulativeReport(ui::Application& app, gfx::Printers& printers,
                                                                 std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmCargoInvoiceCumulativeReport"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFDate(add<ui::Label>("lblFDate")),
      dtpFDate(add<ui::DatePicker>("dtpFDate")),
      lblTDate(add<ui::Label>("lblTDate")),
      dtpTDate(add<ui::DatePicker>("dtpTDate")),
      lblBcode(add<ui::Label>("lblBcode")),
      CboBcode(add<ui::ComboBox>("CboBcode")),
      lblWeight(add<ui::Label>("lblWeight")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblKgs(add<ui::Label>("lblKgs")),
      lblType(add<ui::Label>("lblType")),
      cboType(add<ui::ComboBox>("cboType")),
      mfg(add<ui::FlexGrid>("mfg")),
      cmdLoad(add<ui::CommandButton>("cmdLoad")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdClose(add<ui::CommandButton>("cmdClose")),
      RTF(printers) {
    build();
    wireEvents();
}

void frmCargoInvoiceCumulativeReport::build() {
    setCaption("Cargo Invoice");
    move(0, 0, 11160, 8400);
    lblHeading.setCaption("Cargo Invoice Cumulative Statement");
    lblHeading.setFontBold(true);
    lblHeading.move(3180, 120, 4800, 375);
    const LabelledField fields[] = {{&lblFDate, "From Date :", &dtpFDate, 240, 600, 1700},
                  {&lblTDate, "To Date :", &dtpTDate, 3600, 600, 1700},
                  {&lblBcode, "Invoice To :", &CboBcode, 6840, 600, 2700},
                  {&lblWeight, "Weight  :", &txtWeight, 240, 1140, 1100},
                  {&lblType, "Type :", &cboType, 3600, 1140, 1700}};
    PlaceLabelledFields(fields);
    reports::ShowDayMonthYear({&dtpFDate, &dtpTDate});
    lblKgs.setCaption("Kgs");
    lblKgs.move(2760, 1200, 480, 300);
    mfg.move(240, 1680, 10680, 5700);
    PlaceButtonRow({{&cmdLoad, "&Show"}, {&cmdPrint, "&Print"}, {&cmdClose, "&Close"}}, 2880, 7560, 1800);
    ui::SetTabOrder({&dtpFDate, &dtpTDate, &CboBcode, &txtWeight, &cboType, &cmdLoad, &cmdPrint, &cmdClose, &mfg});
}

void frmCargoInvoiceCumulativeReport::wireEvents() {
    onLoad = [this] {
        // Takes the size that build gave the form, so build has to run before the form loads.
        fixSizeCentred(width(), height());
        setToday({&dtpFDate, &dtpTDate});
        setGrid();
        Load_cbo();
    };
    reports::OnKeyDown(dtpFDate, {{key::Return, [this] { dtpTDate.setFocus(); }}});
    reports::OnKeyDown(dtpTDate, {{key::Return, [this] { CboBcode.setFocus(); }}});
    reports::OnKeyDown(CboBcode, {{key::Return, [this] { txtWeight.setFocus(); }}});
    reports::OnKeyDown(txtWeight, {{key::Return, [this] { cmdLoad.setFocus(); }}});
    cmdLoad.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdClose.onClick = [this] { unload(); };
}

void frmCargoInvoiceCumulativeReport::setGrid() { FormatListGrid(mfg, kColumns); }

// Both lists are cleared first, so a second call does not double their entries. CboBcode holds
// city names, which show compares with InvoiceTo and InvoiceFrom.
void frmCargoInvoiceCumulativeReport::Load_cbo() {
    cboType.clear();
    for (const char* type : {"", "Incoming", "Outgoing"}) cboType.addItem(type);
    CboBcode.clear();
    for (db::Recordset rows = gMainConnection->query(kCities); !rows.eof(); rows.moveNext())
        CboBcode.addItem(rows.field(0).asText());
}

// Serves the printed heading; the query takes the same field through NumberIn, as a decimal.
double frmCargoInvoiceCumulativeReport::weight() const { return ui::leadingNumber(txtWeight.text()); }

void frmCargoInvoiceCumulativeReport::show() {
    setGrid();
    const std::string city = Trim(CboBcode.text());
    const db::Decimal least = NumberIn(txtWeight.text());
    db::Decimal incoming(0, 2), outgoing(0, 2), difference(0, 2);
    int row = 1;
    // The values follow the eight placeholders of kDates in order: city and weight for the
    // incoming sum, the same pair for the outgoing sum, the two dates, then city and weight again
    // for the outer selection.
    for (db::Recordset rows = gMainConnection->query(
             kDates, {city, least, city, least, dateOf(dtpFDate), dateOf(dtpTDate), city, least});
         !rows.eof(); rows.moveNext(), ++row) {
        // SUM gives NULL when a date has no matching invoice, and that counts as 0 here: incoming
        // 500 without any outgoing shows a difference of 500.
        const db::Decimal in = rows.field(1).asDecimalOr0(2), out = rows.field(2).asDecimalOr0(2);
        const db::DateTime date = rows.field(0).asDateTime();
        // Day, month and year take ten characters and the closing null, so 16 are enough: 5 March
        // 2024 becomes 05-03-2024.
        char day[16];
        std::snprintf(day, sizeof day, "%02d-%02d-%04d", date.day, date.month, date.year);
        const std::string cells[] = {std::to_string(row), day, amount(in), amount(out), amount(in - out)};
        for (int col = 0; col < 5; ++col) mfg.setTextMatrix(row, col, cells[col]);
        // Adds the line that the next pass writes to. After row 1 the grid has rows 0 to 2.
        mfg.setRows(row + 2);
        incoming += in;
        outgoing += out;
        difference += in - out;
    }
    // An empty row, then the totals.
    mfg.setRows(row + 2);
    // After three dates row is 4 and the grid has rows 0 to 5: row 4 stays empty and the totals go
    // to row 5.
    const std::string totals[] = {amount(incoming), amount(outgoing), amount(difference)};
    for (int col = 2; col <= 4; ++col) mfg.setTextMatrix(row + 1, col, totals[col - 2]);
}

void frmCargoInvoiceCumulativeReport::print() {
    NameRtfFiles(kTemplate);
    RunRtfPrint(app(), RTF, [this] {
        SetRtfReportProperties(RTF, kPageLines);
        RTF.PrintSection("TITLE");
        RTF.PrintSection("BODYHEADER1", {std::string(kTitle)});
        RTF.PrintSection("BODYHEADER2");
        // Carries the selection as the fields hold it at printing time. The page break below
        // repeats the other headings but not this one.
        RTF.PrintSection("BODYHEADER3",
                         {weight(), SlashDate(dtpFDate.date()), SlashDate(dtpTDate.date()), Trim(CboBcode.text())});
        RTF.PrintSection("BODYHEADER4");
        // The last grid row holds the totals, so the loop stops before it and BODY2 prints it. The
        // empty row above it still goes out as a BODY1 line.
        const int last = mfg.rows() - 1;
        for (int row = 1; row < last; ++row) {
            std::vector<ReportValue> values;
            for (int col = 0; col < 5; ++col) values.emplace_back(mfg.textMatrix(row, col));
            RTF.PrintSection("BODY1", values);
            if (RTF.CurrentLine() >= kNewPageFrom) {
                RTF.NewPage();
                RTF.PrintSection("BODYHEADER1", {std::string(kTitle)});
                RTF.PrintSection("BODYHEADER2");
                RTF.PrintSection("BODYHEADER4");
            }
        }
        RTF.PrintSection("BODY2", {mfg.textMatrix(last, 2), mfg.textMatrix(last, 3), mfg.textMatrix(last, 4)});
        RTF.PrintSection("SUMMARY");
        RTF.EndReport();
    });
}

} // namespace despatchly::cargo
