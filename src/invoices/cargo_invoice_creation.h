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
    std::string failedOrigin; // with Failed
    std::string error;        // with Failed
};

// The number read from the start of a cell's text ("12.5 kg" is 12.5; a
// point is the decimal sign), 0 when the text does not begin with one.
double LeadingNumber(std::string_view text);

// Invoices the origins in order, each in one transaction of its own (number
// where the engine can, invoice row, marks): a failure rolls that origin
// back and ends the run, the origins before it stay. `lineWalked` runs once
// per delivery line walked.
CreationOutcome WriteCargoInvoices(db::Connection& connection, const db::DateTime& from, const db::DateTime& to,
                                    const std::vector<InvoiceOrigin>& origins,
                                    const std::vector<DeliveryLine>& lines,
                                    const std::function<void()>& lineWalked);

} // namespace despatchly::invoices
