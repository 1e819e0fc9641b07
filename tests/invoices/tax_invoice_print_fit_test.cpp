// The GST cargo tax invoice's printed copy in the table of every print
// command (support/print_fit.h): the invoice screen opened by its menu
// command, the invoice list shown, the invoice ticked and printed with its
// button. The copy is a fixed form: 30 bill lines on its first page.

#include "cargo_tax_invoice_station.h"

#include "support/print_fit.h"

namespace despatchly::invoices {
namespace {

class TaxInvoicePrintFit;
using TaxInvoiceCommand = testing::PrintCommand<TaxInvoicePrintFit>;

class TaxInvoicePrintFit : public CargoTaxInvoiceStation, public ::testing::WithParamInterface<TaxInvoiceCommand> {
public:
    // Scenario B's invoice with `lines` bill lines.
    void invoiceOf(int lines) {
        clearInvoices();
        scenario(lines);
    }
    void print() { press("cmdPrint"); }
    gfx::RecordingPrinter& recorder() { return *printer; }
};

const TaxInvoiceCommand kTaxInvoiceCommands[] = {
    {"CargoTaxInvoice", 30, "S.No Consign. No",
     [](TaxInvoicePrintFit& s, int, int last) { s.invoiceOf(last); }, [](TaxInvoicePrintFit& s) { s.print(); }},
};

TEST_P(TaxInvoicePrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    testing::ExpectEveryPageOnItsSheet<TaxInvoicePrintFit>(*this, GetParam(), recorder(),
                                                           testing::ReportStation::UseStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, TaxInvoicePrintFit, ::testing::ValuesIn(kTaxInvoiceCommands),
                         testing::RowName());

} // namespace
} // namespace despatchly::invoices
