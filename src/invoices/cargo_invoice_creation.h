#pragma once

// The GST cargo invoices of a period, one per origin: the origin's distinct
// chargeable work-table rows in whole kilograms at the period's first day's
// rate, the server's taxes on that charge, the invoice row under the next
// "CARGO-INVOICE" number, and the marks on the origin's delivered run sheet
// lines that the screen's delivery list shows.

#include "platform/db/connection.h"

#include <functional>
#include <string>
#include <vector>

namespace despatchly::invoices {

struct InvoiceOrigin {
    std::string code;
    std::string name;
};

// One row of the delivery list as the grid holds it.
struct DeliveryLine {
    std::string runsheetDate;  // "yyyy-mm-dd"
    std::string runsheetNo;    // with the DRS prefix
    std::string consignment;   // origin letters and number
    std::string weight;        // whole kilograms
    std::string amount;        // the line's charge
};

struct CreationOutcome {
    enum class End { Completed, NoNumberSeries, Failed };
    End end = End::Completed;
    int invoices = 0;         // origins invoiced and committed
    // Origins not invoiced because their lines are no longer those shown.
    std::vector<std::string> changedOrigins;
    std::string failedOrigin; // with Failed
    std::string error;        // with Failed
};

// The number read from the start of a cell's text ("12.5 kg" is 12.5; a
// point is the decimal sign), 0 when the text does not begin with one.
double LeadingNumber(std::string_view text);
// The same number exactly, as a decimal of the cell's own decimals.
db::Decimal LeadingDecimal(std::string_view text);

// Invoices the origins in order. An origin is invoiced only while its lines
// are as shown: each shown line still delivered and on no invoice, and the
// work table's chargeable rows of the origin those lines; otherwise it is
// left out (changedOrigins) before a number is drawn for it. The check, the
// number, the invoice row and the marks are one transaction under the
// invoice lock where the connection commits both databases as one; where
// it does not (SQLite: the marks in the monthly file, the invoice row in
// the administration file), the number is committed first, then the marks
// as "being invoiced", then the invoice row, then the marks as invoiced,
// each on its own, and FinishInterruptedInvoices makes good a run cut short
// in between. A failure rolls that origin back and ends the run, the
// origins before it stay. `lineWalked` runs once per delivery line walked.
CreationOutcome WriteCargoInvoices(db::Connection& connection, const db::DateTime& from, const db::DateTime& to,
                                    const std::vector<InvoiceOrigin>& origins,
                                    const std::vector<DeliveryLine>& lines,
                                    const std::function<void()>& lineWalked);

// Where the invoice row and the marks commit apart (SQLite), the lines of
// a run cut short between them: lines marked "being invoiced" whose invoice
// row was committed become invoiced, the others go back to no invoice. Runs
// under the invoice lock; does nothing where both commit as one or no line
// waits. Errors are thrown.
void FinishInterruptedInvoices(db::Connection& connection);

} // namespace despatchly::invoices
