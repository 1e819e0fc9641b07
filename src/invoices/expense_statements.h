#pragma once

// The delivery expense statements printed from the report screens: per
// origin the consignments delivered here (incoming, in its current form with
// GST or service-tax lines, or the older form with service tax), and per
// destination the consignments booked there (outgoing). Each is fixed-width
// text on paper form "VKM3", 50 lines a page under a fresh heading; a value
// wider than its field is printed whole.

#include "platform/db/value.h"
#include "printing/text_print.h"
#include "printing/text_print_job.h"

#include <string>

namespace despatchly::ui {
class Application;
}

namespace despatchly::invoices {

inline constexpr const char* kStatementPaperForm = "VKM3";

// The incoming statement of the report screen (GST lines in a GST month),
// or the older one of the cumulative screen (always service tax).
enum class IncomingForm { Current, Older };

struct StatementRequest {
    std::string code;  // the origin or destination
    db::DateTime from;
    db::DateTime to;
};

// The printer errors of the statements: an unreachable printer (482, 484)
// as "Printer is not Connected. Contact Your Administrator", any other error
// by its text alone, both with the critical icon and the program's title;
// error 396 silently.
printing::TextPrintErrors StatementPrintErrors();

// Prints the incoming statement of the request's origin as one job; false,
// with nothing printed and no reference drawn, when the origin has no
// consignment in the period. The reference (GetInvoiceNo) is drawn before
// the first line: a refusal throws and nothing is printed.
bool PrintIncoming(ui::Application& app, printing::TextPrint& out, IncomingForm form, const StatementRequest& request);

// What the invoice screen's outgoing statement does besides the report's:
// it keeps the reference it drew, and prints no print-out time in the month
// database "SLMJUN17".
struct OutgoingOptions {
    std::string* number = nullptr;
    bool noPrintOutTimeInSlmJun17 = false;
};

// The same for the outgoing statement of the request's destination; its
// reference is drawn and registered but not printed.
bool PrintOutgoing(ui::Application& app, printing::TextPrint& out, const StatementRequest& request,
                   const OutgoingOptions& options = {});

// The page heading of the incoming statement of one cargo invoice: the
// company's lines, the GST and HSN line, the period, the page, the invoice
// number, the origin (the request's code) with the invoice date, its GST id
// and the column heading. Leaves the normal font on.
struct InvoiceStatementHeading {
    int page = 1;
    std::string name;
    std::string invoiceDate;
    std::string gstId;
    std::string invoiceNo;
};
void PrintInvoiceStatementHeading(ui::Application& app, printing::TextPrint& out, const StatementRequest& request,
                                  const InvoiceStatementHeading& heading);

} // namespace despatchly::invoices
