/*
 * Prints the dummy POD slip, either filled from its database record or empty for handwriting, and
 * reads the code by which a slip is asked for again. Both slips run as a callback inside
 * RunTextPrint, with the same style and error texts. The page is sized first from a fixed count of
 * lines, an extra height and a width, then the lines are printed top to bottom and endDoc closes
 * the job. The line counts therefore have to follow the print calls.
 */
#include "pod/dummy_pod_slip.h"

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "printing/paper_form_operations.h"
#include "printing/text_print_job.h"

#include <chrono>
#include <cstdio>

namespace despatchly::pod {

namespace {

using printing::Blanks;
using printing::LeftField;
using printing::TextPrint;

constexpr const char* kNotFound = "Consignment No. Not Found";
constexpr const char* kBarcodeFont = "Free 3 of 9";
constexpr double kBarcodeSize = 33;
// An address starts at column 2 or 41, so 30 characters end before column 32 or 71: clear of the
// other address and within the 80 of the rules.
constexpr int kAddressWidth = 30;
// The slips' widest line: the 80-character rules after the margin.
constexpr int kSlipWidth = 80;
// The lines of text on the slips: the filled slip besides its barcode line,
// and the empty one.
constexpr int kSlipLines = 20;
// Counts the blank lines too, and the one printed straight through the printer. A line added to
// PrintEmptySlip or taken from it has to be counted here.
constexpr int kEmptySlipLines = 29;
// Used twice for the empty slip: as the extra height when the page is sized, and as the gap above
// "with Origin Code". The two have to stay equal for the size to fit.
constexpr double kOriginCodeGap = 50;

// PrintSlip reads the fields by position: 0 and 1 are the key, 2 to 4 the sender, 5 to 7 the
// receiver, 8 the pieces, 9 the weight. A change of order here has to be made there as well.
constexpr const char* kSlipRecord =
    "SELECT Origin, ConsignmentNo, FromAddress1, FromAddress2, FromAddress3, ToAddress1, ToAddress2, ToAddress3, "
    "NoOfPcs, Weight FROM DummyPOD WHERE Origin = ? AND ConsignmentNo = ?";

// A line of texts each starting at its column (from 0, after the margin).
class Columns {
public:
    // Pads with spaces up to the column, then appends. Columns have to be given from left to
    // right: when the line is already past the column, nothing is cut and the text follows
    // directly. After "Shipper's" (9 characters), column 11 adds two spaces. Returns itself so
    // that calls can be chained.
    Columns& at(int column, std::string_view text) {
        if (static_cast<int>(line_.size()) < column)
            line_.append(static_cast<std::size_t>(column) - line_.size(), ' ');
        line_ += text;
        return *this;
    }
    const std::string& text() const { return line_; }

private:
    std::string line_;
};

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    // A text of blanks only has to leave here, since substr would throw on npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TwoDigits(unsigned value) {
    char buffer[4];
    // The remainder keeps the text at two digits and inside the buffer, and also shortens a year:
    // 7 gives "07", 2024 gives "24".
    std::snprintf(buffer, sizeof buffer, "%02u", value % 100);
    return buffer;
}

struct PrintTime {
    std::string day, month, year, time;
};

PrintTime TimeOfPrinting(const ui::Application& app) {
    // The clock is read once, so the date and the time printed belong to the same instant even
    // around midnight. What is left after taking off the start of the day is the time of day: 3723
    // seconds give 01:02:03.
    const auto now = std::chrono::floor<std::chrono::seconds>(app.clock().now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{now - day};
    return {TwoDigits(static_cast<unsigned>(date.day())), TwoDigits(static_cast<unsigned>(date.month())),
            TwoDigits(static_cast<unsigned>(static_cast<int>(date.year()))),
            TwoDigits(static_cast<unsigned>(clock.hours().count())) + ":" +
                TwoDigits(static_cast<unsigned>(clock.minutes().count())) + ":" +
                TwoDigits(static_cast<unsigned>(clock.seconds().count()))};
}

printing::TextPrintErrors SlipErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected. Please Contact Your Administrator.";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.otherTitle = "";  // the product title
    return errors;
}

void SetFontSize(gfx::Printer& printer, double points) {
    // Changes a copy of the whole font, so the name and the other settings stay as they are.
    gfx::Font font = printer.font();
    font.sizePoints = points;
    printer.setFont(font);
}

// The height of the barcode line; the printer's font is left as it was.
double BarcodeLineTwips(gfx::Printer& printer) {
    const gfx::Font body = printer.font();
    gfx::Font barcode = body;
    barcode.name = kBarcodeFont;
    barcode.sizePoints = kBarcodeSize;
    // The printer measures in its current font, so the barcode font has to be set for the
    // measuring. The name and size have to be the ones PrintSlip prints the barcode with, or the
    // page would be sized for another height.
    printer.setFont(barcode);
    const double height = printer.textHeight(" ");
    printer.setFont(body);
    return height;
}

void PrintSlip(TextPrint& out, const db::Recordset& record, const PrintTime& when) {
    // A null column prints as an empty text. The weight is treated apart below, as it shows
    // "0.000" when null.
    const auto field = [&](int i) { return record.field(i).isNull() ? std::string() : record.field(i).asText(); };
    const std::string origin = Trimmed(field(0));
    const std::string number = std::to_string(record.field(1).asInteger());
    const std::string rule(kSlipWidth, '-');
    const std::string weight = record.field(9).isNull() ? "0.000" : record.field(9).asDecimal(3).toString();

    // Sizing comes before the first line. The barcode is not among the 20 lines and is given as
    // extra height, being taller than the body text.
    out.useLaserSizeToFit({kSlipLines, BarcodeLineTwips(out.printer()), kSlipWidth});
    out.setBold(false);
    out.useTitleFont();
    out.print({Columns().at(0, "DUMMY POD").at(49, "DUMMY POD").text()});
    out.useNormalFont();
    out.print({rule});
    out.print({Columns()
                   .at(0, "Shipper's")
                   .at(11, "From")
                   .at(25, "Date:")
                   .at(30, when.day + "/" + when.month + "/" + when.year)
                   .at(40, "Consignee's Address")
                   .text()});
    out.print({Columns().at(0, " Address").at(11, "ZNP").text()});
    out.print({rule});
    out.print({Columns().at(0, "M/s.").at(41, "M/s.").at(65, "No. Of Pcs :" + field(8)).text()});
    // Each pass prints one line of both addresses: the first takes fields 2 and 5, the last 4 and
    // 7.
    for (int line = 0; line < 3; ++line)
        out.print({Columns()
                       .at(2, LeftField(field(2 + line), kAddressWidth))
                       .at(41, LeftField(field(5 + line), kAddressWidth))
                       .text()});
    out.print({Columns().at(40, "PIN CODE:").text()});
    out.print({rule});
    out.print({Columns().at(0, "The Tarvolan").at(40, "Received in Good condition and order.").text()});
    out.print({"Orvanta"});
    out.print();

    // Read before the barcode's 33 points replace it and put back afterwards, so that the lines
    // below return to the size of the body.
    const double bodySize = out.printer().font().sizePoints;
    out.useFont(kBarcodeFont);
    SetFontSize(out.printer(), kBarcodeSize);
    // Code 39 needs an asterisk as start and stop sign. Origin "ABC" and number 1234 print as
    // *ABC1234*, and the part between the asterisks is the form ParseReprintCode takes. The origin
    // is trimmed here, as padding would put spaces into the code.
    out.print({"*" + origin + number + "*"});
    out.useNormalFont();
    SetFontSize(out.printer(), bodySize);
    out.setBold(true);
    out.print({field(0) + number + Blanks(30) + "Sign. & Stamp" + Blanks(10) + "Weight :" + weight});
    out.setBold(false);
    out.print({"Consignment Number"});
    out.print({Columns().at(40, "Date and time recived").text()});
    out.print({rule});
    out.print({Columns().at(25, "NOT TO BE USED FOR BOOKING PURPOSES").text()});
    out.print({"Print Out Date/Time : " + std::string(" ") + when.day + "-" + when.month + "-" + when.year + " / " +
               when.time});
    out.endDoc();
}

// The empty slip, line by line: the texts at their columns, blank lines for
// the hand-written parts.
void PrintEmptySlip(TextPrint& out, const PrintTime& when) {
    const std::string rule(kSlipWidth, '-');
    const auto blank = [&](int lines) {
        for (int i = 0; i < lines; ++i) out.print();
    };
    out.useLaserSizeToFit({kEmptySlipLines, kOriginCodeGap, kSlipWidth});
    blank(2);
    out.useTitleFont();
    out.print({Columns().at(0, "DUMMY POD").at(49, "DUMMY POD").text()});
    out.useNormalFont();
    out.print({rule});
    out.print({Columns()
                   .at(0, "Shipper's")
                   .at(11, "From")
                   .at(25, "Date:")
                   .at(30, when.day + "/" + when.month + "/" + when.year)
                   .at(40, "Consignee's Address")
                   .text()});
    out.print({" Address"});
    out.print({rule});
    out.print({Columns().at(0, "M/s.").at(41, "M/s.").at(70, "No. Of PCS").text()});
    // Room for the address lines that the filled slip prints from the record.
    blank(4);
    out.print({Columns().at(40, "PIN CODE:").text()});
    out.print({rule});
    // The one line without the margin.
    out.printer().print("", gfx::LineEnd::Yes);
    out.print({Columns().at(0, "The Tarvolan").at(40, "Received in Good condition and order.").text()});
    out.print({"Orvanta"});
    blank(3);
    out.print({Columns().at(40, "Sign. & Stamp").at(73, "Weight").text()});
    out.print({"Consignment Number"});
    out.gap(kOriginCodeGap);
    out.print({"with Origin Code"});
    blank(2);
    out.print({Columns().at(40, "Date and time recived").text()});
    out.print({rule});
    out.print({Columns().at(25, "NOT TO BE USED FOR BOOKING PURPOSES").text()});
    out.print({"Print Out Date/Time : " + std::string(" ") + when.day + "-" + when.month + "-" + when.year + " / " +
               when.time});
    out.endDoc();
}

} // namespace

bool PrintEmptyDummyPod(ui::Application& app, gfx::Printers& printers) {
    // There is no record to look up, so the paper form is chosen before the job starts.
    printing::SelectPaperForm(printers, printers.current().deviceName(), "VKM1");
    return printing::RunTextPrint(app, printers.current(), printing::StationTextPrintStyle(), SlipErrors(),
                                  [&](TextPrint& out) {
                                      PrintEmptySlip(out, TimeOfPrinting(app));
                                      return true;
                                  });
}

bool PrintDummyPod(ui::Application& app, gfx::Printers& printers, std::string_view origin,
                   std::int64_t consignmentNo) {
    return printing::RunTextPrint(app, printers.current(), printing::StationTextPrintStyle(), SlipErrors(),
                                  [&](TextPrint& out) {
                                      // The query runs inside the callback, so its failure is
                                      // handled by RunTextPrint like one of the printer.
                                      db::Recordset record = common::gMainConnection->query(
                                          kSlipRecord, {std::string(origin), consignmentNo});
                                      if (record.eof()) {
                                          app.msgBox(kNotFound, ui::MsgIcon::Information);
                                          // Returning false tells RunTextPrint that there is no
                                          // slip. The paper form has not been touched at this
                                          // point.
                                          return false;
                                      }
                                      // Chosen before PrintSlip, which sizes its text for the
                                      // page.
                                      printing::SelectPaperForm(printers, printers.current().deviceName(), "VKM1");
                                      PrintSlip(out, record, TimeOfPrinting(app));
                                      return true;
                                  });
}

std::optional<ReprintCode> ParseReprintCode(std::string_view text) {
    constexpr std::size_t kOriginLength = 3, kMostDigits = 18;
    // At least one digit has to follow the origin. With 18 digits at most the number always fits
    // 64 bits, so stoll cannot overflow.
    if (text.size() <= kOriginLength || text.size() > kOriginLength + kMostDigits)
        return std::nullopt;
    const std::string_view digits = text.substr(kOriginLength);
    // stoll would take a sign or leading blanks and stop at a letter, so all but digits is refused
    // first. "ABC0012" gives origin "ABC" and number 12.
    for (const char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    return ReprintCode{std::string(text.substr(0, kOriginLength)), std::stoll(std::string(digits))};
}

} // namespace despatchly::pod
