/*
 * Prints incoming and outgoing delivery expense statements, and the page heading of an invoice
 * statement, as fixed-width text. PrintIncoming and PrintOutgoing query the period's rows, return
 * false when there are none, and only then draw a reference from GetInvoiceNo. Statement::lines
 * walks the rows, calls back for page headings and detail lines, and returns the sum of the
 * amounts. The incoming statement passes that sum through gstBlock or serviceTaxBlock and prints
 * the result in figures and words; the outgoing one prints the bare sum. Company lines and tax
 * rates come from shared variables, so the rates are loaded before they are read.
 */
#include "invoices/expense_statements.h"

#include "common/amount_in_words.h"
#include "common/shared_state.h"
#include "invoices/expense_report_lists.h"
#include "invoices/statement_reference.h"
#include "platform/db/connection.h"
#include "platform/sys/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/text.h"
#include "printing/report_pages.h"
#include "shell/server_values.h"

#include <array>
#include <chrono>
#include <cmath>
#include <functional>

namespace despatchly::invoices {

using namespace common;
using printing::Blanks;
using printing::NumberAlign;
using printing::NumberField;
using printing::TextPrint;

namespace {

// Counts consignment lines only: the totals, tax lines and notes are printed straight to the
// output after the last of them and do not pass through ReportPages.
constexpr int kLinesPerPage = 50;
constexpr int kRuleLength = 80;

// The placeholders take from, to and code in the order rowsOf binds them. Origin is fixed by the
// filter, so the rows in effect run by date and then consignment number.
constexpr const char* kIncomingRows =
    "SELECT ConsignmentNo, ManifestDate, Remarks, Weight, Amount, CityName FROM VW_RO_DELIVERY_EXP_DETAILS "
    "WHERE ManifestDate >= ? AND ManifestDate <= ? AND Origin = ? ORDER BY ManifestDate, Origin, ConsignmentNo";
// Binds like kIncomingRows, but the station filter is CityCode, the name comes from Destination
// and the pieces have a column of their own.
constexpr const char* kOutgoingRows =
    "SELECT ConsignmentNo, BookingDate, PIECES, Weight, Amount, Destination FROM VW_RO_OUTGOING_EXP_DETAILS "
    "WHERE BookingDate >= ? AND BookingDate <= ? AND CityCode = ? ORDER BY BookingDate, CityCode, ConsignmentNo";

// Origins of these regions of CityMaster are in the company's own state:
// CGST and SGST instead of IGST.
constexpr std::array<const char*, 6> kHomeStateRegions = {"ARANI",          "DADEZAD",        "HILL STATION",
                                                          "LOCALSLMOUTER KR AM", "SLMOUTER SP OM", "T.N \\ PON"};
// Takes the station code and then one placeholder for each entry of kHomeStateRegions; a change in
// the number of regions needs the same change here. Only whether a row is found matters.
constexpr const char* kInHomeState =
    "SELECT 1 FROM CityMaster WHERE CityCode = ? AND Region IN (?, ?, ?, ?, ?, ?)";

enum class Align { Left, Right };

// What becomes of a text wider than its field: the values of a line are
// printed whole (the line grows), the heading keeps the field's width of
// its leftmost characters so the date beside it stays in place.
enum class Wider { StaysWhole, IsCut };

// The text in a field of `width` characters, padded with blanks on the side
// away from its alignment.
std::string field(const std::string& text, int width, Align align, Wider wider = Wider::StaysWhole) {
    // Cuts by characters and not bytes, so a name with multi-byte letters is not split inside one
    // of them.
    const std::string kept = wider == Wider::IsCut ? sys::utf8Substr(text, 0, static_cast<std::size_t>(width)) : text;
    // "ABC" in a width of 10 gets 7 blanks. A kept text of 12 characters gives -2 and goes out
    // unchanged, which pushes the rest of the line to the right.
    const int fill = width - static_cast<int>(sys::utf8CharCount(kept));
    if (fill <= 0) return kept;
    return align == Align::Left ? kept + Blanks(fill) : Blanks(fill) + kept;
}

std::string number(const db::Decimal& value, int decimals, int width) {
    return NumberField(FixedText(value, decimals), width);
}

// The program's rounding: to `digits` decimals, a half to the even
// neighbour.
db::Decimal roundEven(const db::Decimal& value, int digits) {
    // A tie goes to the even digit: to 0 decimals 1250.50 becomes 1250 and 1251.50 becomes 1252.
    return value.rounded(digits, db::Decimal::Rounding::HalfEven);
}

// Reads the clock at each call, cut to whole seconds, so page headings and the closing print-out
// time each show their own moment.
std::string nowText(const ui::Application& app, const char* format) {
    return ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app.clock().now()), format);
}

// Serves both queries, which is why their placeholders must keep the same order. The time of day
// is dropped from both ends of the period.
db::Recordset rowsOf(const char* sql, const StatementRequest& request) {
    return gMainConnection->query(sql, {request.from.dateOnly(), request.to.dateOnly(), request.code});
}

// What both kinds of statement print the same way.
class Statement {
public:
    // Keeps references only: the application, the output and the request must outlive the
    // Statement.
    Statement(ui::Application& app, TextPrint& out, const StatementRequest& request)
        : app_(app), out_(out), request_(request) {}

    void rule() { out_.print({printing::Rule(kRuleLength)}); }
    // Upper-cases before centring; only ASCII letters are changed.
    void centred(const std::string& text) {
        out_.printCentred(ui::asciiUpper(text), gPageWidth, printing::Centring::BlanksAfterMargin);
    }
    // "<title> From :dd-MMM-yy To :dd-MMM-yy"
    void titleLine(const std::string& title) {
        out_.print({title, " From :", DateText(request_.from, "dd-MMM-yy"), " To :", DateText(request_.to, "dd-MMM-yy")});
    }
    // The code and name of the statement's station.
    std::string stationText(const std::string& name) const {
        // Cutting and padding make this 5 + 10 + 3 + 30 = 48 characters for any code and name, so
        // what a heading prints after it starts at a fixed place.
        return Blanks(5) + field(request_.code, 10, Align::Left, Wider::IsCut) + " - " +
               field(name, 30, Align::Left, Wider::IsCut);
    }
    // The rule is printed even when the time is left out.
    void printOutTime(bool withTime = true) {
        rule();
        if (withTime) out_.print({"Print Out Date/Time ", nowText(app_, "dd-MMM-yy HH:mm:ss")});
    }

    // The lines, 50 a page: after the 50th a rule and a new page under a
    // fresh heading of the current row's name, also after the last line.
    template <typename PrintLine>
    db::Decimal lines(db::Recordset& rows, const std::function<void(int page, const std::string& name)>& heading,
                 const char* nameField, double extraSpace, PrintLine printLine) {
        std::string name;
        printing::ReportPages pages(out_, kLinesPerPage, printing::PageBreakRule::WhenFull,
                                    {[&](int page) { heading(page, name); }, [&] { rule(); }, {}});
        db::Decimal total(0, 2);
        int serial = 0;
        for (; !rows.eof(); rows.moveNext()) {
            name = rows[nameField].asText();
            // Opens the first page once a name is known. Without rows no page would be opened at
            // all; both callers return before that.
            if (serial == 0) pages.start();
            // Adds the field's value, not the two-decimal text printed on the line.
            total += DecimalOr0(rows["Amount"]);
            // The serial starts at 1 and runs on across pages. The callback reads the current row
            // from the same recordset, so it must run before moveNext.
            printLine(++serial);
            // The gap comes before afterLine, which may start a new page; the other way round it
            // would push down the first line under the new heading.
            out_.gap(extraSpace);
            pages.afterLine();
        }
        return total;
    }

    ui::Application& app_;
    TextPrint& out_;
    const StatementRequest& request_;
};

// What differs between the two incoming forms in a detail line. Consignment width plus separator
// is 15 in both (12 + 3 and 14 + 1), so the date starts at the same place unless a number is wider
// than its field.
struct IncomingFormat {
    double extraSpace;
    int consignmentWidth;
    Align consignmentAlign;
    const char* afterConsignment;
    int amountWidth;  // line and tax amounts
};

IncomingFormat formatOf(IncomingForm form) {
    if (form == IncomingForm::Current) return {50, 12, Align::Left, "   ", 8};
    return {60, 14, Align::Right, " ", 7};
}

// "Total Amount", the GST lines and the amount payable; returns it.
db::Decimal gstBlock(Statement& s, const db::Decimal& total) {
    // The rates are read from the shared variables further down, so the load has to stay ahead of
    // them.
    shell::LoadGstRates(s.app_);
    // The code goes first and the regions follow, as kInHomeState expects.
    db::Params params{s.request_.code};
    for (const char* region : kHomeStateRegions) params.emplace_back(region);
    // A station that is not in CityMaster, or is there under another region, finds no row and is
    // charged IGST.
    const bool homeState = !gMainConnection->query(kInHomeState, params).eof();
    // The label field of 25 holds the longest label used here, "IGST Amount @ " with a rate of 5
    // characters, which makes 19; the amounts therefore line up after 46 characters.
    auto line = [&](const std::string& label, const db::Decimal& amount) {
        s.out_.print({Blanks(20), field(label, 25, Align::Left), " ", number(amount, 2, 8)});
        s.out_.gap(60);
    };
    s.rule();
    line("Total Amount", roundEven(total, 2));
    db::Decimal payable;
    if (!homeState) {
        const db::Decimal rate = ExactOf(gIgstRate);
        // The tax is taken to two decimals before it is added, and the payable amount is then
        // rounded to a whole number. With a rate of 18, a total of 1000.50 gives 180.09, the sum
        // 1180.59 and a payable amount of 1181, printed as 1181.00.
        const db::Decimal igst = rate.percentOf(total, 2);
        line("IGST Amount @ " + number(rate, 2, 5), igst);
        payable = roundEven(total + igst, 0);
    } else {
        const db::Decimal cgstRate = ExactOf(gCgstRate), sgstRate = ExactOf(gSgstRate);
        // Each of the two taxes is taken to two decimals on its own, so the sum uses the same
        // figures as the printed lines.
        const db::Decimal cgst = cgstRate.percentOf(total, 2);
        const db::Decimal sgst = sgstRate.percentOf(total, 2);
        line("CGST Amount @ " + number(cgstRate, 2, 5), cgst);
        line("SGST Amount @ " + number(sgstRate, 2, 5), sgst);
        payable = roundEven(total + sgst + cgst, 0);
    }
    line("Amount Payable ", payable);
    return payable;
}

// The total, service tax, the two cesses and the amount payable; returns it.
db::Decimal serviceTaxBlock(Statement& s, IncomingForm form, const db::Decimal& total) {
    // The call yields the service tax rate itself; the two cess rates are read from shared
    // variables and so must come after it.
    const db::Decimal rate = ExactOf(shell::LoadServiceTaxRates(s.app_));
    const db::Decimal sbcRate = ExactOf(gSbcTaxRate), kkcRate = ExactOf(gKkcTaxRate);
    const db::Decimal tax = rate.percentOf(total, 2);
    const db::Decimal sbc = sbcRate.percentOf(total, 2);
    const db::Decimal kkc = kkcRate.percentOf(total, 2);
    // Not rounded to a whole number, unlike in gstBlock. With rates of 14, 0.5 and 0.5, a total of
    // 1000 gives 140 + 1000 + 5 + 5 = 1150.
    const db::Decimal payable = tax + total + sbc + kkc;
    const int width = formatOf(form).amountWidth;
    const bool current = form == IncomingForm::Current;
    auto line = [&](std::initializer_list<printing::TextItem> items) {
        s.out_.print(items);
        s.out_.gap(60);
    };
    // The total, service tax and payable lines each put 45 characters before the amount: 20 + 5 +
    // 20, 20 + 12 + 5 + 8 and 20 + 15 + 10. A change to one label needs its blanks adjusted.
    s.rule();
    line({Blanks(20), "Total", Blanks(20), number(total, 2, 8)});
    line({Blanks(20), "Service Tax ", number(rate, 2, 5), Blanks(8), number(tax, 2, width)});
    line({Blanks(current ? 12 : 13), "Swatchh Bharat Cess ", number(sbcRate, 2, 5), Blanks(8),
          number(sbc, 2, width)});
    line({Blanks(current ? 12 : 13), "Krishi Kalyan Cess ", Blanks(current ? 2 : 0), number(kkcRate, 2, 5),
          Blanks(8), number(kkc, 2, width)});
    line({Blanks(20), "Amount Payable ", Blanks(10), number(payable, 2, 8)});
    return payable;
}

// The gst flag matters to the current form alone, where it drops the service tax registration
// number from the PAN line; the older form prints that number regardless.
void notes(Statement& s, IncomingForm form, bool gst) {
    auto note = [&](const std::string& text) {
        s.out_.print({text});
        s.out_.gap(60);
    };
    const std::string firmLine = "\"The Tarvolan\" Orvanta quoting our Ref. No.";
    if (form == IncomingForm::Current) {
        if (gst)
            note(Blanks(5) + "PAN  Number : " + gFirmPan);
        else
            note(Blanks(5) + "PAN  Number : " + gFirmPan + Blanks(5) + "Service Tax Registration No.: " +
                 gServiceTaxRegistrationNo);
        note("1. Payment should be made within 7 days from the date of receipt.");
        note("2. Payment should be made by way of DEMAND DRAFT in favour of ");
        note(firmLine);
        note("3. Computer Generated Statement hence Signature Not Required.");
        // Ends the current form here, so that the older form's notes do not follow.
        return;
    }
    note(Blanks(5) + "PAN  Number : " + gFirmPan + Blanks(5) + "Service Tax Registration Number : " +
         gServiceTaxRegistrationNo);
    note("1. Service Tax suffered at the time of booking at Origin Station.");
    note("2. Paymente should be made within 7 days from the date of receipt.");
    note("3. Paymente should be made by way of DEMAND DRAFT in favour of ");
    note(firmLine);
    note("4. Computer Generated Statement Signature Not Required.");
}

// The page heading of an incoming statement, with its reference on every
// page.
void PrnHead(Statement& s, IncomingForm form, const std::string& reference, int page, const std::string& name) {
    // Runs for each page, so it sets every font it needs itself. It must end in the normal font
    // without bold, because the detail lines after it set no font.
    TextPrint& out = s.out_;
    out.useNormalFont();
    out.setBold(false);
    out.useTitleFont();
    s.centred(gCompanyName);
    if (form == IncomingForm::Current) {
        s.centred(gCompanyAddress1 + ", " + gCompanyAddress2);
        out.gap(50);
        s.centred(gCompanyCity);
        out.gap(50);
        out.useNormalFont();
        s.centred("GST No.: " + gCompanyGstId);
        out.setBold(false);
    } else {
        out.print();
        s.centred(gCompanyCity);
        out.print();
        out.useNormalFont();
        out.setBold(false);
    }
    s.titleLine("Delivery Expenses Statement for ");
    out.print({"To", Blanks(60), "Page No: ", std::to_string(page)});
    out.print({Blanks(5), "The Tarvolan", Blanks(20), "Ref. No.:", reference});
    out.gap(form == IncomingForm::Current ? 50 : 60);
    // The day of printing, not a date of the period.
    out.print({s.stationText(name), Blanks(2), "Date:", nowText(s.app_, "dd-MM-yyyy")});
    s.rule();
    if (form == IncomingForm::Current)
        out.print({"S.No", " ", "Consign. No.", Blanks(7), "Date", Blanks(3), "Pieces", " ", "Wgt Kgs.", " ", "Amount"});
    else
        out.print({"S.No", " ", "Consignment No", " ", "IMF Date", Blanks(3), "Pieces", " ", "Wgt Kgs.", " ",
                   "Amount"});
    s.rule();
}

// The page heading of an outgoing statement; its page number is not
// printed.
void PrnHead_Outgoing(Statement& s, int /*intPNo*/, const std::string& name) {
    // Like PrnHead, leaves the normal font without bold for the lines that follow.
    TextPrint& out = s.out_;
    out.print();
    out.useNormalFont();
    out.setBold(false);
    out.useTitleFont();
    s.centred(gCompanyName);
    out.print();
    s.centred(gCompanyCity);
    out.print();
    out.useNormalFont();
    out.setBold(false);
    s.titleLine("Outgoing Statement for ");
    out.gap(60);
    out.print({s.stationText(name)});
    s.rule();
    out.print({"S.No", " ", "Consignment No", " ", "Bkg Date", Blanks(3), "Pieces", " ", "Wgt Kgs.", " ", "Amount"});
    s.rule();
}

} // namespace

// Sets only the unreachable-printer and other-error cases; everything else keeps the defaults of
// TextPrintErrors.
printing::TextPrintErrors StatementPrintErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer is not Connected. Contact Your Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "";
    errors.otherShown = printing::TextPrintErrors::Shown::Description;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = "";
    return errors;
}

bool PrintIncoming(ui::Application& app, TextPrint& out, IncomingForm form, const StatementRequest& request) {
    db::Recordset rows = rowsOf(kIncomingRows, request);
    // Has to stay ahead of GetInvoiceNo, or a period without consignments would use up a
    // reference.
    if (rows.eof()) return false;
    // Drawn once and captured by the heading, so all pages carry the same reference.
    const std::string reference = GetInvoiceNo(request.code, request.from);
    const IncomingFormat format = formatOf(form);
    Statement s(app, out, request);
    // The line callback and Statement::lines share this one recordset: lines moves it, the
    // callback only reads it. A row without a city name is headed "-".
    const db::Decimal total = s.lines(
        rows,
        [&](int page, const std::string& name) { PrnHead(s, form, reference, page, name.empty() ? "-" : name); },
        "CityName", format.extraSpace, [&](int serial) {
            // The pieces are taken from the Remarks text; an empty one counts as one piece.
            std::string pieces = rows["Remarks"].asText();
            if (pieces.empty()) pieces = "1";
            out.print({NumberField(serial, 4, NumberAlign::Left), " ",
                       field(rows["ConsignmentNo"].asText(), format.consignmentWidth, format.consignmentAlign),
                       format.afterConsignment, field(DateText(rows["ManifestDate"].asDateTime(), "dd-MM-yyyy"), 10,
                                                      Align::Left),
                       " ", NumberField(pieces, 5), " ", number(DecimalOr0(rows["Weight"]), 3, 8), " ",
                       number(DecimalOr0(rows["Amount"]), 2, format.amountWidth)});
        });
    // Both conditions are needed: the older form keeps the service tax lines even in a GST month.
    const bool gst = form == IncomingForm::Current && gGstStatus == "GST";
    const db::Decimal payable = gst ? gstBlock(s, total) : serviceTaxBlock(s, form, total);
    s.rule();
    // Emptied first, so that no words of an earlier statement are in the shared text when the
    // conversion starts.
    gAmountInWords.clear();
    const std::string words = ConvertAmountToWords(FixedText(payable, 2));
    // The older form prints the words bare, without "Rupees" and "only."
    out.print({form == IncomingForm::Current ? "Rupees " + words + " only." : words});
    s.rule();
    out.print();
    out.print({"NOTE :"});
    notes(s, form, gst);
    s.printOutTime();
    out.endDoc();
    return true;
}

bool PrintOutgoing(ui::Application& app, TextPrint& out, const StatementRequest& request,
                   const OutgoingOptions& options) {
    db::Recordset rows = rowsOf(kOutgoingRows, request);
    if (rows.eof()) return false;
    const std::string reference = GetInvoiceNo(request.code, request.from);
    // Handed over before the first line is printed, so the caller has the number even if printing
    // then fails.
    if (options.number) *options.number = reference;
    Statement s(app, out, request);
    const db::Decimal total = s.lines(
        rows, [&](int page, const std::string& name) { PrnHead_Outgoing(s, page, name); }, "Destination", 60,
        [&](int serial) {
            // Only a null becomes "1" here; an empty text is passed on as it is, unlike the
            // Remarks of the incoming statement.
            const db::Value& pieces = rows["PIECES"];
            out.print({NumberField(serial, 4, NumberAlign::Left), " ",
                       field(rows["ConsignmentNo"].asText(), 14, Align::Left), " ",
                       field(DateText(rows["BookingDate"].asDateTime(), "dd-MM-yyyy"), 10, Align::Left), " ",
                       NumberField(pieces.isNull() ? "1" : pieces.asText(), 5), " ",
                       number(DecimalOr0(rows["Weight"]), 3, 8), " ", number(DecimalOr0(rows["Amount"]), 2, 7)});
        });
    s.rule();
    out.print({Blanks(20), "Total", Blanks(20), number(total, 2, 8)});
    out.gap(60);
    // Both the caller's option and that month database are needed to drop the time; the option
    // alone changes nothing in other months.
    s.printOutTime(!(options.noPrintOutTimeInSlmJun17 && gMonthDatabase == "SLMJUN17"));
    out.endDoc();
    return true;
}

void PrintInvoiceStatementHeading(ui::Application& app, TextPrint& out, const StatementRequest& request,
                                  const InvoiceStatementHeading& heading) {
    Statement s(app, out, request);
    // Jumps to the centred column only if it lies beyond the left margin; otherwise the empty item
    // lets the text start where the line starts. With a margin of 5 characters, column 6 is used
    // and column 5 is not.
    const auto centredAt = [&](const std::string& text) {
        const int at = printing::CentredColumn(gPageWidth, static_cast<int>(ui::charCount(text)));
        return at > static_cast<int>(ui::charCount(gLeftMargin)) ? printing::TextItem::AtColumn(at)
                                                                : printing::TextItem("");
    };
    const auto centred = [&](const std::string& text) {
        // Upper-cased before measuring, so the width measured is that of the text printed.
        const std::string upper = ui::asciiUpper(text);
        out.print({centredAt(upper), upper});
    };
    out.useNormalFont();
    out.setBold(false);
    out.useTitleFont();
    centred(gCompanyName);
    centred(gCompanyAddress1 + ", " + gCompanyAddress2);
    centred(gCompanyCity);
    out.useNormalFont();
    // Centred on the GST number alone; the HSN code runs on to its right.
    const std::string gst = ui::asciiUpper("GST No.: " + gCompanyGstId);
    out.print({centredAt(gst), gst, " HSN Code: 996812"});
    s.titleLine("Delivery Expenses Statement for ");
    out.print({"To", Blanks(65), "Page No: ", std::to_string(heading.page)});
    out.print({Blanks(5), "The Tarvolan", Blanks(20), "Inv. No.:", heading.invoiceNo});
    out.gap(50);
    // The invoice date is printed as the caller's text, where PrnHead puts the current day.
    out.print({s.stationText(heading.name), Blanks(2), "Inv Date:", heading.invoiceDate});
    out.print({Blanks(5), "Receipent GST Id: ", heading.gstId});
    // Printed directly because Statement::rule is fixed at 80 characters and this form's rules are
    // 85.
    out.print({printing::Rule(85)});
    out.print({"S.No", " ", "Consign. No.", Blanks(3), "DRS Date", Blanks(3), "DRS No", Blanks(7), "Wgt Kgs.",
               Blanks(3), "Amount"});
    // The job stays open after this: there is no endDoc here, so the caller prints the lines and
    // closes it.
    out.print({printing::Rule(85)});
}

} // namespace despatchly::invoices
