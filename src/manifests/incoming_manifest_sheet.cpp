/*
 * Prints one incoming manifest as a text sheet with two entries side by side on each printed line.
 * The lines are queried first, and the printer is set up just when there are some: paper form,
 * laser font size, then fitting. Sheet then prints header, body and footer in that order, since
 * the body leaves behind the user and last serial that the footer prints. Printer and database
 * errors are reported here and the started document is cancelled, so they do not reach the caller.
 */
#include "manifests/incoming_manifest_sheet.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/error.h"
#include "platform/gfx/print_error.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"
#include "printing/sheet_fit.h"
#include "printing/text_print.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace despatchly::manifests {

using namespace common;

namespace {

constexpr std::string_view kPaperForm = "VKM2";
constexpr double kPairGapTwips = 40;
// Half the 80 characters of the ruled lines; it serves the titles, which are set in gFontTitle.
constexpr std::size_t kCentreWidth = 40;
// As wide as one ManifestSheetEntry: fields of 2, 15, 6, 6 and 6 characters with four blanks
// between them make 39.
constexpr std::string_view kEmptyEntry = "                                       ";  // 39 blanks


std::string Upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char matters for letters beyond ASCII: std::toupper is undefined for
    // negative values.
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string Text(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

std::string DayText(const db::DateTime& date) {
    const std::chrono::year_month_day day{std::chrono::year{date.year}, std::chrono::month{unsigned(date.month)},
                                          std::chrono::day{unsigned(date.day)}};
    return ui::formatDateTime(std::chrono::local_seconds{std::chrono::local_days{day}}, "dd-MMM-yyyy");
}

class Sheet {
public:
    explicit Sheet(gfx::Printer& printer) : printer_(printer) {}

    void line(std::string_view text = {}, gfx::LineEnd end = gfx::LineEnd::Yes) {
        // The left margin goes before each call's text, including the parts of a line continued
        // with LineEnd::No.
        printer_.print(gLeftMargin + std::string(text), end);
    }
    void centred(std::string_view text) { line(std::string(ManifestSheetIndent(ui::charCount(text)), ' ') + std::string(text)); }
    void font(const std::string& name, bool bold) {
        // Starts from the printer's current font, so the size set before the sheet, such as the
        // laser size, survives each change of name and weight.
        gfx::Font f = printer_.font();
        f.name = name;
        f.bold = bold;
        printer_.setFont(f);
    }
    void gap() { printer_.setCurrentY(printer_.currentY() + kPairGapTwips); }

    void header(const db::DateTime& date, const std::string& destination, double manifestNo) {
        line();
        font(gFontTitle, false);
        centred(Upper(gCompanyName));
        line();
        centred(Upper(gCompanyCity));
        line();
        font(gFontNormal, false);
        line(gSpaces60 + "Phone : " + gBranchPhone);
        font(gFontTitle, true);
        centred("INCOMING COURIER MANIFEST");
        font(gFontTitle, false);
        line();
        font(gFontNormal, false);
        line(std::string(62, ' ') + "Date : " + printing::LeftField(DayText(date), 13));
        font(gFontNormal, true);
        char number[32];
        // The number arrives as a double and is printed without decimals, 12.0 as "12".
        std::snprintf(number, sizeof number, "%.0f", manifestNo);
        line(std::string(62, ' ') + "MF.No.  : " + number);
        font(gFontNormal, false);
        line("ORGIN :" + gSpaces3, gfx::LineEnd::No);
        font(gFontTitle, true);
        line(Upper(gStationCode) + gSpaces8, gfx::LineEnd::No);
        font(gFontNormal, false);
        line("DESTINATION : " + gSpaces2, gfx::LineEnd::No);
        font(gFontTitle, true);
        line(destination);
        font(gFontNormal, false);
        const std::string rule(80, '-');
        // Neighbouring literals join without a blank, giving "SNoConsign. No" and "RemarksStatus".
        // With gSpaces5 as five blanks and gSpaces1 as one, the heading is 39 characters, and
        // Weight, Remarks and Status begin at offsets 19, 26 and 33, just where ManifestSheetEntry
        // puts those fields. Change the two together.
        const std::string headings = "SNo" "Consign. No" + gSpaces5 + "Weight" + gSpaces1 + "Remarks" "Status";
        line(rule);
        line(headings + gSpaces1 + headings);
        line(rule);
    }

    // The lines two to a printed line; the footer's user and last serial.
    void body(db::Recordset& lines) {
        // Expects at least one line; the caller has already turned away an empty result.
        lines.moveFirst();
        while (!lines.eof()) {
            // Overwritten for each pair, so the footer names the creator of the first entry in the
            // last pair.
            user_ = Text(lines["CreateUser"]);
            line(entry(lines), gfx::LineEnd::No);
            lines.moveNext();
            // An odd count ends here. With three lines, the third stands on the left and blanks
            // fill the right half, which also finishes the printed line left open above.
            if (lines.eof()) {
                line(gSpaces1 + std::string(kEmptyEntry));
                break;
            }
            line(gSpaces1 + entry(lines));
            gap();
            lines.moveNext();
        }
    }

    void footer(const ui::Application& app) {
        gap();
        line(std::string(80, '-'));
        line();
        // The clock is read once, so both times in the footer agree.
        const auto now = std::chrono::floor<std::chrono::seconds>(app.clock().now());
        // The document total is the serial of the last entry printed, so serials 1 to 7 give 7.
        line("M.F By :" + gSpaces1 + printing::LeftField(user_, 20) + gSpaces2 + "Tot No. Doc :" +
             printing::NumberField(lastSerial_, 4) + gSpaces2 +
             ui::formatDateTime(now, "HH:mm:ss") + gSpaces2 + "Checked By");
        line("Print Out Time : " + gSpaces1 + ui::formatDateTime(now, "dd/MM/yyyy HH:mm:ss"));
    }

private:
    std::string entry(const db::Recordset& lines) {
        // Noted on each entry as it is formatted, so after the body it holds the last one; entries
        // have to be formatted in print order.
        lastSerial_ = Text(lines["SerialNo"]);
        const db::Value& weight = lines["Weight"];
        return ManifestSheetEntry(lines["SerialNo"].asInteger(), Trim(Text(lines["Origin"])),
                                  Text(lines["ConsignmentNo"]), weight.isNull() ? 0 : weight.asDouble(),
                                  Text(lines["Remarks"]), Text(lines["Status"]));
    }

    gfx::Printer& printer_;
    std::string user_;
    std::string lastSerial_;
};

} // namespace

std::size_t ManifestSheetIndent(std::size_t characters) {
    // Longer texts start at the margin. Without this test the unsigned subtraction below would
    // wrap to a huge indent.
    if (characters >= kCentreWidth)
        return 0;
    // Halves go to the even number in the default rounding mode: 25 characters leave 15, and 7.5
    // becomes 8, while 35 leave 5, and 2.5 becomes 2.
    return static_cast<std::size_t>(std::nearbyint(double(kCentreWidth - characters) / 2));
}

std::string ManifestSheetEntry(long long serialNo, std::string_view origin, std::string_view consignmentNo,
                               double weight, std::string_view remarks, std::string_view status) {
    std::string weightText;
    // A zero weight, which is also what a null weight arrives as, leaves the field blank instead
    // of printing 0.000.
    if (weight != 0) {
        char formatted[64];
        std::snprintf(formatted, sizeof formatted, "%.3f", weight);
        weightText = formatted;
    }
    // Origin and consignment number share one field of 15 characters, so a three-letter origin,
    // the blank and an eight-digit number take 12 of them.
    return printing::NumberField(serialNo, 2) + " " + printing::LeftField(std::string(origin) + " " + std::string(consignmentNo), 15) +
           " " + printing::NumberField(weightText, 6) + " " + printing::LeftField(remarks, 6) + " " + printing::LeftField(status, 6);
}

void Incoming_Manifest_Half_Print(ui::Application& app, gfx::Printers& printers, db::Connection& connection,
                                  const db::DateTime& manifestDate, const std::string& destination,
                                  double manifestNo) {
    // Stays null until the lines are found, which tells the handlers below whether there is a
    // document to cancel.
    gfx::Printer* printer = nullptr;
    try {
        db::Recordset lines = connection.query(
            "SELECT * FROM Run_Manifest WHERE ManifestNo = ? AND Destination = ? AND ManifestDate = ? "
            "ORDER BY SerialNo",
            {static_cast<std::int64_t>(manifestNo), destination, manifestDate});
        if (lines.eof()) {
            app.msgBox("There is No Manifest Entries to Take Print", ui::MsgIcon::Information,
                       "Incoming Manifest Print");
            return;
        }
        printer = &printers.current();
        printing::SelectPaperForm(printers, printer->deviceName(), kPaperForm);
        // The size has to be set before the sheet starts, as Sheet::font changes just the name and
        // weight.
        if (gReportPrinterType == "LASER") {
            gfx::Font f = printer->font();
            f.sizePoints = gLaserFontSize;
            printer->setFont(f);
        }
        // A manifest longer than the form prints smaller in the laser style
        // rather than running on to an unheaded sheet.
        const printing::SheetFitting fitting(*printer, printing::StationTextPrintStyle());
        Sheet sheet(*printer);
        sheet.header(manifestDate, destination, manifestNo);
        sheet.body(lines);
        sheet.footer(app);
        printer->endDoc();
    } catch (const gfx::PrintError& error) {
        // Reported first, then the half-drawn document is cancelled.
        if (error.kind() == gfx::PrintErrorKind::PrinterNotAvailable)
            app.msgBox("Printer Not Connected. Please Contact Your Administrator.", ui::MsgIcon::Critical,
                       "Printer Error");
        else if (error.kind() == gfx::PrintErrorKind::Other)
            app.msgBox(std::to_string(error.number()) + "-->" + error.what() + gSpaces4, ui::MsgIcon::Critical,
                       gCompanyName);
        // A print error of another kind than the two above shows no message, but its document is
        // cancelled all the same.
        if (printer)
            printer->killDoc();
    } catch (const db::DbError& error) {
        app.msgBox(std::to_string(static_cast<int>(error.code())) + "-->" + error.what() + gSpaces4,
                   ui::MsgIcon::Critical, gCompanyName);
        // A database error while the lines are being read can come in the middle of the sheet; one
        // from the query itself finds no printer yet.
        if (printer)
            printer->killDoc();
    }
}

} // namespace despatchly::manifests
