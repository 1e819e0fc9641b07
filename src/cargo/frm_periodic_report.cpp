#include "cargo/frm_periodic_report.h"

#include "cargo/cargo_rtf.h"
#include "cargo/cargo_sheet.h"
#include "common/shared_state.h"
#include "platform/ui/text.h"

#include <cstdio>
#include <utility>

namespace despatchly::cargo {

using common::gMainConnection;
using printing::ReportValue;

namespace {

// A line per live invoice of the period with receipts and per particulars
// text, with the invoice number's receipts summed by type.
constexpr const char* kReceipts =
    "SELECT DISTINCT i.InvoiceNo, i.InvoiceDate, p.Particulars, "
    "(SELECT MAX(r.BalanceAmount) FROM tblCargoInvoiceReceipt r WHERE r.InvoiceNo = i.InvoiceNo "
    "AND r.Type = 'Incoming'), "
    "(SELECT SUM(r.Amount) FROM tblCargoInvoiceReceipt r WHERE r.InvoiceNo = i.InvoiceNo AND r.Type = 'Incoming'), "
    "(SELECT MAX(r.BalanceAmount) FROM tblCargoInvoiceReceipt r WHERE r.InvoiceNo = i.InvoiceNo "
    "AND r.Type = 'Outgoing'), "
    "(SELECT SUM(r.Amount) FROM tblCargoInvoiceReceipt r WHERE r.InvoiceNo = i.InvoiceNo AND r.Type = 'Outgoing') "
    "FROM tblCargoInvoice i JOIN tblCargoInvoice_Particulars p ON p.InvoiceNo = i.InvoiceNo "
    "WHERE i.Status = 0 AND i.InvoiceDate >= ? AND i.InvoiceDate <= ? "
    "AND EXISTS (SELECT 1 FROM tblCargoInvoiceReceipt r WHERE r.InvoiceNo = i.InvoiceNo) "
    "ORDER BY i.InvoiceNo, i.InvoiceDate, p.Particulars";
constexpr const char* kTemplate = "CargoReceipt";
constexpr std::int16_t kPageLines = 60;
constexpr int kNewPageFrom = 55;
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string amount(const db::Decimal& value) { return AmountText(value); }

db::Decimal number(const db::Value& value) { return value.asDecimalOr0(2); }

// "MMM-yy".
std::string monthOf(const db::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%s-%02d", kMonths[date.month - 1], date.year % 100);
    return text;
}

} // namespace

frmPeriodicReport::frmPeriodicReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmPeriodicReport"),
      lblFDate(add<ui::Label>("lblFDate")),
      dtpFDate(add<ui::DatePicker>("dtpFDate")),
      lblTDate(add<ui::Label>("lblTDate")),
      dtpTDate(add<ui::DatePicker>("dtpTDate")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdClose(add<ui::CommandButton>("cmdClose")),
      RTF(printers) {
    setCaption("Report");
    move(0, 0, 6000, 2700);
    lblFDate.setCaption("From");
    lblFDate.move(240, 360, 600, 300);
    dtpFDate.move(900, 300, 1700, 345);
    lblTDate.setCaption("To");
    lblTDate.move(3000, 360, 600, 300);
    dtpTDate.move(3660, 300, 1700, 345);
    reports::ShowDayMonthYear({&dtpFDate, &dtpTDate});
    cmdShow.setCaption("&Show");
    cmdShow.move(1320, 1320, 1215, 450);
    cmdClose.setCaption("&Close");
    cmdClose.move(3240, 1320, 1215, 450);
    ui::SetTabOrder({&dtpFDate, &dtpTDate, &cmdShow, &cmdClose});
    onLoad = [this] {
        fixSizeCentred(width(), height());
        setToday({&dtpFDate, &dtpTDate});
    };
    cmdShow.onClick = [this] {
        NameRtfFiles(kTemplate);
        RunRtfPrint(this->app(), RTF, [this] { writeReport(); });
    };
    cmdClose.onClick = [this] { unload(); };
}

void frmPeriodicReport::writeReport() {
    SetRtfReportProperties(RTF, kPageLines);
    RTF.PrintSection("TITLE", {std::string("THE TARVOLAN"), std::string("Orvanta")});
    std::int16_t serial = 1;
    RTF.PrintSection("BODYHEADER1");
    RTF.PrintSection("BODYHEADER2");
    RTF.PrintSection("BODYHEADER3", {std::string("Orvanta"), std::string("Dadezad")});
    // In balance, in amount, in difference, out balance, out amount, out difference.
    db::Decimal totals[6] = {};
    std::pair<std::string, db::DateTime> counted;  // the invoice whose amounts are in the totals
    bool anyCounted = false;
    for (db::Recordset rows = gMainConnection->query(kReceipts, {dateOf(dtpFDate), dateOf(dtpTDate)}); !rows.eof();
         rows.moveNext()) {
        const std::string invoiceNo = rows.field(0).asText();
        const db::DateTime date = rows.field(1).asDateTime();
        const db::Decimal inBalance = number(rows.field(3)), inAmount = number(rows.field(4));
        const db::Decimal outBalance = number(rows.field(5)), outAmount = number(rows.field(6));
        const std::string amounts[6] = {amount(inBalance),  amount(inAmount),  amount(inBalance - inAmount),
                                        amount(outBalance), amount(outAmount), amount(outBalance - outAmount)};
        std::vector<ReportValue> values{std::int64_t{serial}, invoiceNo, monthOf(date)};
        for (const std::string& text : amounts) values.emplace_back(text);
        values.emplace_back(rows.field(2).asText());
        RTF.PrintSection("BODY1", values);
        // An invoice with several particulars texts adds to the totals once.
        const std::pair<std::string, db::DateTime> invoice{invoiceNo, date};
        if (!anyCounted || invoice != counted) {
            for (int i = 0; i < 6; ++i) totals[i] += NumberIn(amounts[i]);
            counted = invoice;
            anyCounted = true;
        }
        ++serial;
        if (RTF.CurrentLine() >= kNewPageFrom) {
            RTF.NewPage();
            RTF.PrintSection("BODYHEADER1", {std::string("CARGO - INVOICE RECEIPT")});
            RTF.PrintSection("BODYHEADER2");
            RTF.PrintSection("BODYHEADER3");
        }
    }
    std::vector<ReportValue> sums;
    for (const db::Decimal& total : totals) sums.emplace_back(amount(total));
    RTF.PrintSection("BODY2", sums);
    RTF.PrintSection("BODY3", {amount(totals[0] - totals[1]), amount(totals[3] - totals[4])});
    RTF.PrintSection("SUMMARY");
    RTF.EndReport();
}

} // namespace despatchly::cargo
