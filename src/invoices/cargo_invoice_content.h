#pragma once

// What one GST cargo tax invoice says, read once for its printed copy and
// its PDF file: the bank row, the invoice's consignment lines of the
// screen's period and its invoice row, and every text and amount derived
// from them.

#include "platform/db/connection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace despatchly::invoices {

// The values of a ticked row of the invoice list that an invoice is
// printed or written with.
struct CargoInvoiceArguments {
    std::string origin;       // the billed station's code
    std::int32_t invoiceNo = 0;
    std::string originName;   // the billed station's name
    std::int16_t igstStatus = 0;
    db::Decimal igstRate, igstAmount, sgstRate, sgstAmount, cgstRate, cgstAmount;
};

struct BankDetails {
    std::string acName, acNo, bankName, bankBranch, ifsc;
};

// One consignment line of the bill details.
struct CargoInvoiceLine {
    int serial = 0;
    std::string consignment;  // origin and consignment number
    std::string drsDate;      // "dd-mm-yyyy"
    std::string drsNo;        // the DRS prefix and run sheet number
    db::Decimal weight;
    db::Decimal amount;
};

// A label and its amount: a particulars line or a totals line.
struct AmountLine {
    std::string label;
    db::Decimal amount;
};

struct CargoInvoiceContent {
    enum class Found { Complete, NoLines, NoInvoiceRow };
    Found found = Found::Complete;

    CargoInvoiceArguments arguments;
    BankDetails bank;
    std::vector<CargoInvoiceLine> lines;

    // The letterhead's lines beside the logo.
    std::string firmAddress;    // both address lines, upper case
    std::string firmCityPhone;  // the city, upper case, and the main branch's phone
    std::string firmGst;        // the firm's GST id and the HSN code
    std::string firmPan;        // the PAN within the GST id

    std::string invoiceNoText;
    std::string invoiceDate;   // "dd-MMM-yyyy" of the first line's invoice date
    std::string billingMonth;  // "MAR25": characters 4 to 8 of the invoice's month database
    std::string address1;      // ADDRESS1, or "origin - name" without one
    std::vector<std::string> moreAddresses;  // ADDRESS2 to ADDRESS5 as stored, null as empty
    std::string gstId;         // the invoice row's own
    std::string irn;
    int eInvoiceStatus = 0;    // API_STATUS, null as 0
    std::string qrText;        // what the QR code of an uploaded invoice encodes

    db::Decimal taxableAmount;
    // The tax lines of the particulars, by the IGST status: the IGST line,
    // or a CGST and an SGST line, with the invoice row's rates and amounts.
    std::vector<AmountLine> particulars;
    db::Decimal roundOffTotal;  // the taxable amount and the tax lines, to whole rupees
    std::string amountInWords;

    db::Decimal consignmentTotal;  // the lines' amounts, unrounded
    // The bill details' totals after "Total Amount", by the IGST status,
    // with the list's rates (formatted in 5 after the label) and amounts.
    std::vector<AmountLine> taxTotals;
    db::Decimal amountPayable;
};

// Reads the bank row, then the consignment lines of `from` to `to` (an
// empty list ends the reads: NoLines), then the invoice row (none:
// NoInvoiceRow), and derives the rest; gAmountInWords is left holding the
// invoice's words. A null amount counts 0. Database errors reach the caller.
CargoInvoiceContent ReadCargoInvoice(db::Connection& connection, const CargoInvoiceArguments& arguments,
                                     const db::DateTime& from, const db::DateTime& to);

// A half to the even neighbour at `decimals` decimals.
db::Decimal RoundHalfEven(const db::Decimal& value, int decimals);
// "0.00" (or "0.000"); right-aligned in `width`, a longer text whole.
std::string AmountCell(const db::Decimal& value, int width, int decimals = 2);
// The text left-aligned in `width`, cut to its first characters.
std::string LeftCell(const std::string& text, std::size_t width);
std::string Dashes(std::size_t count);
std::string Blanks(std::size_t count);

// The bill details' line of a consignment (61 characters) and the column
// heading above them.
std::string ConsignmentLineText(const CargoInvoiceLine& line);
std::string BillHeadingText();
// A totals line of the bill details: 20 blanks, the label in 25, `gap`
// blanks, the amount in 8.
std::string TotalLineText(const AmountLine& line, std::size_t gap);

} // namespace despatchly::invoices
