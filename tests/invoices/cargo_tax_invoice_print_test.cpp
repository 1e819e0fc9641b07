// The printed GST cargo tax invoice as the billing clerk gets it from
// "&Print": its blocks where the layout puts them, the bill details in
// pages of 30 and then 60 lines, the amounts and words, the e-invoice QR
// code read back from the paper, and a printer lost part way.

#include "cargo_tax_invoice_station.h"

#include "common/amount_in_words.h"
#include "common/text_fields.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/print_error.h"
#include "support/printable_area.h"

namespace despatchly::invoices {
namespace {

using common::Trim;
using gfx::PrintedLine;

// Lists March's invoices on the screen, presses Print and compares what the recording printer took
// with what the rows should give. The rows, firm texts and printer name must be in place before
// `press`, which opens the screen, lists and ticks every invoice and clicks the button. The pages
// are then read in two ways: `piece` gives a single drawn text with its place, font and colour,
// and `texts` gives whole lines by index. Places are drawn in twips, so checks against a layout in
// inches divide by this constant. The QR test instead prints a PDF, turns it into an image and
// decodes that.
constexpr double kTwipsPerInch = 1440;

class CargoTaxInvoicePrintTest : public CargoTaxInvoiceStation {
protected:
    // A failed EXPECT doesn't end the test, so the read goes through `at`: with too few jobs it
    // throws, and googletest reports the test as failed, where a plain index would read past the
    // end.
    const gfx::PrintJob& job(std::size_t index = 0) {
        EXPECT_GT(printer->jobs().size(), index);
        return printer->jobs().at(index);
    }
    // The piece of text of a page that starts with `start`.
    static std::optional<gfx::TextOp> piece(const gfx::DrawnPage& page, const std::string& start) {
        // `rfind(start, 0)` can match only at position 0, so it is a prefix test. The first match
        // in drawing order wins, so a short prefix such as "To" finds the earliest text that
        // begins that way, and a caller needing a later one must pass more of its text.
        for (const gfx::DrawOp& op : page.ops)
            if (const auto* text = std::get_if<gfx::TextOp>(&op); text && text->text.rfind(start, 0) == 0)
                return *text;
        return std::nullopt;
    }
    // The lines of a page as printed, trailing blanks dropped.
    std::vector<std::string> texts(std::size_t jobIndex, std::size_t pageIndex) {
        std::vector<std::string> lines;
        for (const PrintedLine& line : printer->lines(jobIndex, pageIndex)) {
            std::string text = line.text;
            // For a line of blanks alone `find_last_not_of` gives npos, and npos + 1 wraps to 0,
            // so the whole line is erased. For "ab  " it gives 1 and the erase starts at 2.
            text.erase(text.find_last_not_of(' ') + 1);
            lines.push_back(text);
        }
        return lines;
    }
    // Counts the lines made of a serial number, a ZIZ consignment, a date and a DZNP number, which
    // leaves out headings, rules and totals. The origin is part of the pattern, so bill lines of
    // an invoice to another station would count as none.
    static int billLines(const std::vector<std::string>& lines) {
        static const std::regex bill(R"(^\d+ +ZIZ\d+ +\d\d-\d\d-\d{4} DZNP)");
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                               [](const std::string& l) { return std::regex_search(l, bill); }));
    }
    // The result for a text that isn't there is `lines.size()`, which is no valid index, so it has
    // to be compared with the size before it is used as one. Indented lines are found only when
    // `start` carries their leading blanks.
    static std::size_t indexOf(const std::vector<std::string>& lines, const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return i;
        return lines.size();
    }
};

// The default scenario has 31 consignments of 10.00, so the taxable amount is 310.00. With the
// row's IGST of 55.80 that makes 365.80, printed as 366.00. Thirty lines fill the first page, and
// the 31st goes to the second page with the totals.
TEST_F(CargoTaxInvoicePrintTest, ScenarioBPrintsTheBlocksAtTheirPlacesAndTheSecondPageUnderItsHeading) {
    scenario();
    press("cmdPrint");
    ASSERT_EQ(printer->jobs().size(), 1u);
    ASSERT_EQ(job().pages.size(), 2u);
    const gfx::DrawnPage& first = job().pages[0];

    // The blocks stand in the order they come down the page, because the loop also checks that no
    // block lies above the one before it. A new block has to be put in at its printed place.
    struct Block {
        std::string start;
        double x;  // inches; < 0: not checked
        int size;
        bool bold;
        gfx::Color color;
    } blocks[] = {
        {"14 STATION ROAD,ZENPUR 600001", 4.2, 9, false, gfx::kBlack},
        {"ZENPUR Ph: 044-24561234", 4.2, 9, true, gfx::kBlack},
        {"GST No.: 33ABCDE1234F1Z5  HSN Code: 996812", 4.2, 9, true, gfx::rgb(0, 0, 255)},
        {"PAN No.: ABCDE1234F", 4.2, 9, true, gfx::rgb(0, 0, 255)},
        {"CARGO INVOICE", -1, 11, true, gfx::kBlack},
        {"To", 0.4, 10, false, gfx::kBlack},
        {"     The Tarvolan" + std::string(14, ' ') + "Inv. No.: ", 0.4, 10, false, gfx::kBlack},
        {"1234", -1, 10, true, gfx::kBlack},
        {"     ZIZ - ZIZCITY" + std::string(22, ' ') + "Inv. Date: 05-Mar-2025", 0.4, 10, false, gfx::kBlack},
        {"     Receipent GST Id: 33ABCDE1234F1Z5", 0.4, 10, false, gfx::kBlack},
        {"     Particulars                              Amount (Rs.)", 0.4, 10, true, gfx::kBlack},
        {"Cargo Delivery Charges for - MAR25" + std::string(6, ' ') + "     310.00", 0.5, 10, false, gfx::kBlack},
        {"IGST 18.00% " + std::string(28, ' ') + "      55.80", 0.5, 10, false, gfx::kBlack},
        {std::string(17, ' ') + "Round Off Total " + std::string(10, ' ') + "  366.00", 0.5, 10, true, gfx::kBlack},
        {"Rupees " + common::ConvertAmountToWords("366.00") + " Only.", 0.5, 9, true, gfx::kBlack},
        {"A/C No     : 6012345678", 0.3, 9, false, gfx::kBlack},
        {"Your Bill Details", -1, 10, true, gfx::kBlack},
        {"1    ZIZ1001        05-03-2025 DZNP1234        1.000    10.00", 0.3, 9, false, gfx::kBlack},
    };
    // Starts below zero so that a first block at the very top passes. The comparison allows equal
    // heights, since the bold number "1234" stands on the same line as the "Inv. No.: " before it.
    double lastY = -1;
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.start);
        const std::optional<gfx::TextOp> text = piece(first, b.start);
        ASSERT_TRUE(text);
        if (b.x >= 0) {
            EXPECT_NEAR(text->x / kTwipsPerInch, b.x, 0.001);
        }
        EXPECT_EQ(text->font->sizePoints, b.size);
        EXPECT_EQ(text->font->bold, b.bold);
        EXPECT_EQ(text->color, b.color);
        EXPECT_GE(text->y, lastY) << "out of order";
        lastY = text->y;
    }
    const std::optional<gfx::TextOp> title = piece(first, "CARGO INVOICE");
    EXPECT_TRUE(title->font->underline);
    // The tolerance is 20 twips, which is one point (1440 / 72).
    EXPECT_NEAR(title->x + title->width / 2, first.sheet.drawableWidth() / 2, 20) << "centred";
    EXPECT_NEAR(piece(first, "     The Tarvolan")->y, piece(first, "1234")->y, 1) << "the number on its line";
    EXPECT_NEAR(piece(first, "14 STATION ROAD")->y / kTwipsPerInch, 0.15, 0.001) << "level with the logo";
    // The pictures have no names on the page, so they are told apart by the order they are drawn
    // in: first the logo, second the QR code, third the signature.
    int pictures = 0;
    for (const gfx::DrawOp& op : first.ops)
        if (const auto* picture = std::get_if<gfx::PictureOp>(&op)) {
            ++pictures;
            // The width is what limits the scale: 3.4 / 120 is smaller than 1.9 / 60, so the
            // picture takes the full 3.4 inches across and 60 * 3.4 / 120 = 1.7 inches down, less
            // than the box allows.
            if (pictures == 1) {  // the logo: 120 x 60 kept in its 3.4 x 1.9 box
                EXPECT_NEAR(picture->x / kTwipsPerInch, 0.3, 0.001);
                EXPECT_NEAR(picture->y / kTwipsPerInch, 0.15, 0.001);
                EXPECT_NEAR(picture->width / kTwipsPerInch, 3.4, 0.001);
                EXPECT_NEAR(picture->height / kTwipsPerInch, 1.7, 0.001);
            }
            if (pictures == 2) {  // the QR code in its square, its right edge on the printable area's
                EXPECT_NEAR(picture->x + picture->width, first.sheet.drawableWidth(), 1);
                EXPECT_NEAR(picture->y / kTwipsPerInch, 0.85, 0.001);
                EXPECT_NEAR(picture->width / kTwipsPerInch, 2.1, 0.001);
            }
        }
    EXPECT_EQ(pictures, 3) << "logo, QR code, signature";

    const std::vector<std::string> page1 = texts(0, 0);
    EXPECT_EQ(billLines(page1), 30);
    EXPECT_EQ(page1.back(), std::string(85, '-'));
    EXPECT_EQ(page1[page1.size() - 2].substr(0, 8), "30   ZIZ");

    const std::vector<std::string> page2 = texts(0, 1);
    // The checks below read fixed indexes up to 12 and build a range that ends at 13, so a page of
    // another length has to stop the test here.
    ASSERT_EQ(page2.size(), 13u);
    EXPECT_EQ(page2[0], "To" + std::string(70, ' ') + "Page No.:2");
    EXPECT_EQ(page2[1], "     The Tarvolan" + std::string(14, ' ') + "Inv. No.: 1234");
    EXPECT_EQ(page2[2], "     ZIZ - ZIZCITY" + std::string(14, ' ') + "Inv. Date: 05-Mar-2025");
    EXPECT_EQ(page2[3], std::string(85, '-'));
    EXPECT_EQ(page2[4].substr(0, 16), "S.No Consign. No");
    // Consignments count from 1001, so the 31st line carries 1031. The first 11 characters reach
    // as far as "103".
    EXPECT_EQ(page2[6].substr(0, 11), "31   ZIZ103");
    // The six lines after the only bill line of this page. The last one holds the time of
    // printing, which can't be known beforehand, so it is compared with itself here and its form
    // is checked by the pattern that follows.
    const Lines totals(page2.begin() + 7, page2.begin() + 13);
    EXPECT_EQ(totals, (Lines{std::string(80, '-'),
                             std::string(20, ' ') + "Total Amount" + std::string(13, ' ') + " " + "  310.00",
                             std::string(20, ' ') + "IGST Amount @ 18.00" + std::string(6, ' ') + " " + "   55.80",
                             std::string(20, ' ') + "Amount Payable " + std::string(10, ' ') + " " + "  366.00",
                             std::string(80, '-'),
                             page2[12]}));
    EXPECT_TRUE(std::regex_match(page2[12], std::regex(R"(Print Out Date/Time \d\d-[A-Z][a-z]{2}-\d\d \d\d:\d\d:\d\d)")))
        << page2[12];
    // The heading of a further page is set in 9 points, while the "To" on the first page has 10.
    EXPECT_EQ(piece(job().pages[1], "To ")->font->sizePoints, 9);
}

// Pages of 30 and then 60 bill lines; totals that would not fit below the
// last line start a page of their own.
TEST_F(CargoTaxInvoicePrintTest, BillLinesFillPagesOfThirtyThenSixty) {
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.lines);
        // Each case uses invoice 1234 and consignments from 1001 again. Rows left from the case
        // before would be listed and counted with the new ones.
        clearInvoices();
        scenario(c.lines);
        // The printer keeps the jobs of the earlier cases, so the count before the click is also
        // the index of the job this case prints.
        const std::size_t before = printer->jobs().size();
        press("cmdPrint");
        ASSERT_EQ(printer->jobs().size(), before + 1);
        std::vector<int> perPage;
        for (std::size_t p = 0; p < printer->jobs().back().pages.size(); ++p)
            perPage.push_back(billLines(texts(before, p)));
        // A 0 at the end stands for a page that has the totals but no bill line: 90 lines fill 30
        // and 60, and the totals go to a third page.
        EXPECT_EQ(perPage, c.perPage);
        const std::vector<std::string> last = texts(before, perPage.size() - 1);
        EXPECT_LT(indexOf(last, "Print Out Date/Time "), last.size());
        if (perPage.size() > 1) {
            EXPECT_EQ(last[0].substr(0, 2), "To");
        }
    }
}

TEST_F(CargoTaxInvoicePrintTest, AmountsAndWordsFollowTheIgstStatus) {
    struct Case {
        InvoiceRow row;
        Lines particulars;   // the tax lines of the particulars
        std::string total;   // round-off total and amount payable
        std::string words;   // of the total
        std::string taxable;
    };
    InvoiceRow half, odd, split, large;
    // With quarters, which binary floating point holds exactly, the sums fall right on a half:
    // 1000.25 + 180.25 = 1180.50 goes down to 1180, and 1001.25 + 180.25 = 1181.50 goes up to
    // 1182. Both go to the even rupee, so neither always rounding up nor always cutting off would
    // pass. The tax amount is the row's own and isn't worked out from the rate.
    half.no = 1001, half.amount = 1000.25, half.igstAmount = 180.25;
    odd.no = 1002, odd.amount = 1001.25, odd.igstAmount = 180.25;
    // An IGST status of 0 prints the tax as a CGST and an SGST line. Two times 90.25 on 1000.00
    // gives 1180.50 again, so the half is also met when the tax comes in two parts.
    split.no = 1003, split.amount = 1000.0, split.igstStatus = 0, split.igstRate = 0, split.igstAmount = 0;
    split.cgstRate = split.sgstRate = 9, split.cgstAmount = split.sgstAmount = 90.25;
    // The status stays 1 here, so the IGST line is printed even at a rate of 0. The total of
    // 123457 is past one lakh, which the last check of the test looks for in the words.
    large.no = 1004, large.amount = 123456.70, large.igstAmount = 0, large.igstRate = 0;
    const std::vector<Case> cases = {
        {half, {"IGST 18.00% "}, "1180.00", "1180.00", "1000.25"},
        {odd, {"IGST 18.00% "}, "1182.00", "1182.00", "1001.25"},
        {split, {"CGST 9.00% ", "SGST 9.00% "}, "1180.00", "1180.00", "1000.00"},
        {large, {"IGST 0.00% "}, "123457.00", "123457.00", "123456.70"},
    };
    for (const Case& c : cases) {
        invoice(c.row);
        // One consignment line carrying the taxable amount.
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "ReasonCode, CARGO_INV_STATUS, INV_NO, INV_DATE, DELVY_AMOUNT, CARGO_WGT) "
                                 "VALUES (1234, ?, 'ZIZ', ?, 'DE', 1, ?, ?, ?, 1)",
                                 {dateOf(kDay), c.row.no, c.row.no, dateOf(kDay), c.row.amount});
    }
    press("cmdPrint");
    // One press prints all the ticked invoices, one job each. The loop below takes job i for case
    // i, so the jobs must come in the order of the cases.
    ASSERT_EQ(printer->jobs().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.total);
        const std::vector<std::string> lines = texts(i, 0);
        const std::size_t first = indexOf(lines, "Cargo Delivery Charges");
        ASSERT_LT(first, lines.size());
        // The amount stands right-aligned in 8 characters from column 43: "1000.25" gets one blank
        // before it, while "123456.70" has 9 characters, gets none and makes the line longer. The
        // size is tested first because 8 - 9 in an unsigned type would wrap to a huge count of
        // blanks.
        EXPECT_EQ(lines[first].substr(43), std::string(c.taxable.size() < 8 ? 8 - c.taxable.size() : 0, ' ') +
                                              c.taxable);
        for (std::size_t t = 0; t < c.particulars.size(); ++t)
            EXPECT_EQ(lines[first + 1 + t].substr(0, c.particulars[t].size()), c.particulars[t]);
        const std::size_t round = indexOf(lines, std::string(17, ' ') + "Round Off Total ");
        ASSERT_LT(round, lines.size());
        EXPECT_EQ(Trim(lines[round].substr(43)), c.total);
        EXPECT_EQ(lines[round + 2], "Rupees " + common::ConvertAmountToWords(c.words) + " Only.");
        const std::vector<std::string> last = texts(i, job(i).pages.size() - 1);
        const std::size_t payable = indexOf(last, std::string(20, ' ') + "Amount Payable ");
        ASSERT_LT(payable, last.size());
        EXPECT_EQ(Trim(last[payable].substr(46)), c.total) << "the words, the total and the amount payable agree";
        // The tax lines of the totals stand right above "Amount Payable", as many as there are in
        // the particulars. Only the four letters of the tax's name are compared, from column 20.
        const Lines taxLabels(last.begin() + static_cast<long>(payable - c.particulars.size()),
                              last.begin() + static_cast<long>(payable));
        for (std::size_t t = 0; t < taxLabels.size(); ++t)
            EXPECT_EQ(taxLabels[t].substr(20, 4), c.particulars[t].substr(0, 4));
    }
    EXPECT_NE(texts(3, 0)[indexOf(texts(3, 0), "Rupees")].find("Lakh"), std::string::npos);
}

// Every text, rule and picture of the printed copy stays inside the
// printable area, with a long firm name and every address line: the rules
// end at the text width instead of wrapping, and the QR code stands clear
// of every text.
TEST_F(CargoTaxInvoicePrintTest, EverythingStaysOnThePageAndTheQrCodeClearOfTheText) {
    common::gCompanyName = "Zenpur Express Couriers And Logistics Private Limited";
    common::gMainConnection->execute("UPDATE CityMaster SET ADDRESS2 = 'Door 4', ADDRESS3 = 'Mill Road', "
                             "ADDRESS4 = 'Zirakpur', ADDRESS5 = 'PIN 140603' WHERE CityCode = 'ZIZ'");
    scenario();
    press("cmdPrint");
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(testing::ItemsPastPrintableArea(job()), std::vector<std::string>{});
    const gfx::DrawnPage& first = job().pages[0];
    std::vector<gfx::PictureOp> pictures;
    for (const gfx::DrawOp& op : first.ops)
        if (const auto* picture = std::get_if<gfx::PictureOp>(&op)) pictures.push_back(*picture);
    ASSERT_EQ(pictures.size(), 3u) << "logo, QR code, signature";
    const gfx::PictureOp& qr = pictures[1];
    for (const gfx::DrawOp& op : first.ops) {
        const auto* text = std::get_if<gfx::TextOp>(&op);
        // A text of blanks alone leaves no mark on the paper, so it may lie over the code.
        if (!text || Trim(text->text).empty()) continue;
        // Two rectangles are apart when one lies wholly to the right, to the left, below or above
        // the other. Edges that just touch count as apart.
        const bool apart = text->x >= qr.x + qr.width || text->x + text->width <= qr.x ||
                           text->y >= qr.y + qr.height || text->y + text->height <= qr.y;
        EXPECT_TRUE(apart) << "under the QR code: " << text->text;
    }
    for (std::size_t p = 0; p < job().pages.size(); ++p)
        for (const std::string& line : texts(0, p))
            if (!line.empty() && line.find_first_not_of('-') == std::string::npos) {
                EXPECT_GE(line.size(), 58u) << "a rule wrapped on page " << p + 1;
            }
}

// The printer is the station's run sheet printer, here the PDF printer:
// the paper's QR code is read back from the page at 300 dpi.
TEST_F(CargoTaxInvoicePrintTest, TheQrCodeOfAnUploadedInvoiceReadsBackFromThePaper) {
    gRunsheetPrinterName = gfx::PdfPrinter::kDeviceName;
    std::string longText;
    // The loop runs past 1200 characters and the resize cuts back to exactly that length. The
    // running number keeps the pieces from being all alike.
    for (int i = 0; longText.size() < 1200; ++i) longText += "eyJhbGciOiJSUzI1NiJ9." + std::to_string(i);
    longText.resize(1200);
    struct Case {
        db::Value apiStatus;
        db::Value signedQr;
        // No value means that the page must show no readable code. The three cases give the order
        // of choice: the signed text if there is one, else a line with the IRN, and nothing for an
        // invoice not uploaded even though its row has a signed text.
        std::optional<std::string> read;
        const char* name;
    } cases[] = {{1, longText, longText, "signed text"},
                 {1, "", std::string("IRN No.: IRN1"), "IRN"},
                 {0, "  QRTEXT  ", std::nullopt, "not uploaded"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearInvoices();
        InvoiceRow row;
        row.apiStatus = c.apiStatus;
        row.signedQr = c.signedQr;
        scenario(3, row);
        // Printing leaves the PDF printer as the current one, so each case first goes back to
        // another printer. Otherwise the check that the press chose the PDF printer would pass
        // from the second case on without any choice being made.
        printers.setCurrent(kPrinter);
        const std::size_t files = printers.pdf().files().size();
        press("cmdPrint");
        EXPECT_EQ(printers.current().deviceName(), gfx::PdfPrinter::kDeviceName) << "the chosen printer stays";
        ASSERT_EQ(printers.pdf().files().size(), files + 1);
        const fs::path image = station.folders().root() / "qr-page";
        // Page 1 at 300 dpi, only the corner that holds the code's square
        // (x 5.8 in, y 0.85 in, 2.1 in wide) with a margin round it.
        run("pdftoppm -r 300 -gray -png -f 1 -l 1 -x 1600 -y 150 -W 900 -H 850 -singlefile " +
            quote(printers.pdf().files().back()) + " " + quote(image));
        int status = 0;
        // zbarimg ends with an error status when it finds no code, which is the expected outcome
        // for the invoice not uploaded. So the text read decides, and the status isn't checked.
        std::string read = run("zbarimg --raw -q " + quote(image.string() + ".png"), &status);
        if (!read.empty() && read.back() == '\n') read.pop_back();
        if (c.read)
            EXPECT_EQ(read, *c.read);
        else
            EXPECT_TRUE(read.empty()) << read;
        // Nothing of the code is left among the temporary files (the
        // toolkit may keep a runtime folder of its own there).
        for (const fs::directory_entry& left : fs::recursive_directory_iterator(station.folders().tempDir()))
            EXPECT_EQ(left.path().filename().string().find("qr"), std::string::npos) << left.path();
    }
}

// A printer that goes away once it has taken a job.
class OneJobPrinter : public gfx::RecordingPrinter {
public:
    using RecordingPrinter::RecordingPrinter;

protected:
    // The job is recorded before the printer becomes unavailable. The first invoice therefore
    // counts as printed, and the failure meets the second one.
    void submit(gfx::PrintJob job) override {
        RecordingPrinter::submit(std::move(job));
        setAvailable(false);
    }
};

TEST_F(CargoTaxInvoicePrintTest, APrinterLostPartWayStopsTheWalkAtTheInvoiceItCouldNotPrint) {
    auto& lost = static_cast<OneJobPrinter&>(printers.add(std::make_unique<OneJobPrinter>("Lost Printer")));
    gRunsheetPrinterName = "Lost Printer";
    // Each invoice gets two lines with the same consignment numbers, 1001 and 1002. Only the
    // invoice number on the lines keeps them apart.
    for (long long no : {1001, 1002, 1003}) {
        InvoiceRow row;
        row.no = no;
        scenario(2, row);
    }
    driver.answerDefault();
    press("cmdPrint");
    const Lines prompts = takePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    // One prompt naming 1002 shows both halves of the rule: the failure is told for the invoice it
    // hit, and 1003 isn't tried, since that would have brought a second prompt.
    EXPECT_EQ(prompts[0].rfind("The invoice 1002 was not printed: ", 0), 0u) << prompts[0];
    EXPECT_EQ(lost.jobs().size(), 1u) << "the first stays printed, the third is not tried";
    EXPECT_FALSE(lost.jobStarted()) << "no job left open";
    EXPECT_EQ(piece(lost.jobs()[0].pages[0], "1001")->font->bold, true);
}

TEST_F(CargoTaxInvoicePrintTest, AnInvoiceGoneSinceTheListingOrWithoutLinesIsNotPrinted) {
    for (long long no : {1001, 1002, 1003}) {
        InvoiceRow row;
        row.no = no;
        invoice(row);
    }
    // Both consignments, 1001 and 1002, start on invoice 1001. The update then moves the second to
    // invoice 1002, so these two invoices have one line each and 1003 has none.
    invoicedLines("ZIZ", 1001, 2);
    gMainConnection->execute("UPDATE RunsheetDetails SET INV_NO = 1002 WHERE ConsignmentNo = 1002");
    fs::remove(images() / "logo.jpg");
    open([&](frmDelvyExpInvoice& screen) {
        listInvoices(screen);
        // The row has to go after the listing and before the click, so this test opens the screen
        // itself instead of using `press`, which does both in one go. `listInvoices` ends by
        // taking its own prompts, so the one checked below comes from the printing.
        admin->execute("DELETE FROM TBL_CARGO_INVOICE_DETAILS WHERE INV_NO = 1002");
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(),
                  Lines{"The invoice 1002 is no longer among the cargo invoices: show the invoice details again."});
    });
    ASSERT_EQ(printer->jobs().size(), 1u) << "1003 has no lines: nothing, silently";
    EXPECT_TRUE(piece(job().pages[0], "1001"));
    int pictures = 0;
    for (const gfx::DrawOp& op : job().pages[0].ops) pictures += std::holds_alternative<gfx::PictureOp>(op);
    EXPECT_EQ(pictures, 2) << "no logo without its file";
}

} // namespace
} // namespace despatchly::invoices
