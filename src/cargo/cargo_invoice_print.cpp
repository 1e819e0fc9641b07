// The cargo invoice's print: every value from the screen, the state of the
// invoice-to city from CityMaster, through the template "TABILL_A".

#include "cargo/cargo_rtf.h"
#include "cargo/cargo_sheet.h"
#include "cargo/frm_gargo_invoice.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/text.h"

#include <cstdio>

namespace despatchly::cargo {

using common::Trim;
using printing::ReportValue;

namespace {

constexpr const char* kTemplate = "TABILL_A";
constexpr std::int16_t kPageLines = 40;
// The line count past which the closing section goes on a page of its own.
constexpr int kSummaryFrom = 50;
constexpr const char* kState = "SELECT DISTINCT State FROM CityMaster WHERE CityName = ? ORDER BY State";

// Ties go to the even digit: at two places 2.345 gives 2.34 and 2.355 gives 2.36.
std::string decimals(const db::Decimal& value, int places) {
    return value.rounded(places, db::Decimal::Rounding::HalfEven).toString();
}

std::string pickerText(const ui::DatePicker& picker) { return SlashDate(picker.date()); }

} // namespace

// Prints what the screen holds, not what is stored, so the fields must still be filled when it
// runs. A grand total of zero or less returns at once, with no message.
void frmGargoInvoice::printInvoice() {
    if (NumberIn(txtgrandTotal.text()) <= db::Decimal()) return;
    NameRtfFiles(kTemplate);
    RunRtfPrint(app(), RTF, [this] {
        SetRtfReportProperties();
        PrintInvoiceRtf();
    });
}

void frmGargoInvoice::SetRtfReportProperties() { cargo::SetRtfReportProperties(RTF, kPageLines); }

void frmGargoInvoice::PrintInvoiceRtf() {
    RTF.PrintSection("TITLE");
    std::string state;
    // A city that is not found, or whose state is null, prints with a blank state. Where the name
    // occurs under several states the first in sort order is used, since only one row is read.
    if (db::Recordset rows = common::gMainConnection->query(kState, {Trim(CboInvoiceTo.text())}); !rows.eof())
        state = rows.field(0).isNull() ? std::string() : Trim(rows.field(0).asText());
    RTF.PrintSection("BODYHEADER1", {ui::asciiUpper(Trim(cboType.text())) + " CARGO - INVOICE",
                                     pickerText(DTPInvoiceDate), Trim(txtInvoiceNumber.text())});
    RTF.PrintSection("BODYHEADER2", {CboInvoiceTo.text(), state, ui::leadingNumber(txtWeight.text()),
                                     pickerText(DTPFromDate), pickerText(DTPToDate)});
    // lines() stops at the first row with blank text, the same rule the save follows, so the print
    // shows the rows that are stored.
    for (const Line& line : lines(sp1))
        RTF.PrintSection("BODY1", {line.text, decimals(line.second, 3), decimals(line.third, 2)});
    RTF.PrintSection("BODY2", {decimals(NumberIn(lblTotal1.caption()), 3)});
    for (const Line& line : lines(sp2))
        RTF.PrintSection("BODY3", {line.text, decimals(line.second, 3), decimals(line.third, 2)});
    RTF.PrintSection("BODY4", {decimals(NumberIn(txtgrandTotal.text()), 3), Trim(lblRupees.caption())});
    RTF.PrintSection("BODY5", {CboInvoiceFrom.text()});
    if (RTF.CurrentLine() >= kSummaryFrom) RTF.NewPage();
    RTF.PrintSection("SUMMARY");
    RTF.EndReport();
}

} // namespace despatchly::cargo
