// "Inv PDF" as the billing clerk uses it: each ticked invoice as an A4 PDF
// file in the month's invoice folder, with the station code as watermark,
// the IRN as text, the bill details in pages of 30 and then 60 lines and
// every line on its page; the file's name made safe, replaced on a second
// run, and a file that cannot be written told while the others are written.

#include "cargo_tax_invoice_station.h"

#include "common/amount_in_words.h"
#include "invoices/cargo_invoice_content.h"

#include <fstream>
#include <numeric>
#include <sstream>

namespace despatchly::invoices {
namespace {

// A text the file draws: font, size and baseline in points.
struct Drawn {
    // The PDF's resource name for the font, without its slash, such as "Fnt3" or "Fnt6".
    std::string font;
    double size = 0, x = 0, y = 0;
    std::string text;
};

// Reads the written files in two ways. The drawing operators are searched in the raw bytes, which
// works as long as the content streams stand uncompressed in the file, and pdfinfo, pdftotext and
// qpdf give the view of an ordinary PDF reader. Exact fonts and baselines come from the first way,
// page sizes, word boxes and validity from the second.
class CargoTaxInvoicePdfTest : public CargoTaxInvoiceStation {
protected:
    // Binary mode keeps the bytes as they lie on disk, with no line end translated. A file that
    // cannot be opened gives an empty string, so a search in it finds nothing.
    static std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::vector<Drawn> textsOf(const std::string& part) {
        // Font, position and text have to follow one another on three lines: Tf, Td, Tj. A text
        // drawn with another operator in between is not matched. The dot does not cross a line
        // break, so the greedy group ends at the last ") Tj" of its own line.
        static const std::regex text(R"re(/(\w+) ([0-9.]+) Tf\r?\n([-0-9.]+) ([-0-9.]+) Td\r?\n\((.*)\) Tj)re");
        std::vector<Drawn> result;
        // A parenthesis or backslash inside a PDF string is written with a backslash before it;
        // the replacement takes that away, so "\(A4\)" comes back as "(A4)" and can be compared
        // with the plain text.
        for (auto it = std::sregex_iterator(part.begin(), part.end(), text); it != std::sregex_iterator(); ++it)
            result.push_back({(*it)[1], std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]),
                              std::regex_replace((*it)[5].str(), std::regex(R"(\\([()\\]))"), "$1")});
        return result;
    }
    static std::vector<Drawn> drawn(const fs::path& file) { return textsOf(bytes(file)); }
    // The texts of each page's content stream (those that draw the
    // watermark object), in drawing order.
    static std::vector<std::vector<Drawn>> pagesDrawn(const fs::path& file) {
        const std::string pdf = bytes(file);
        std::vector<std::vector<Drawn>> pages;
        // Cuts the file after each "endstream", a word of nine characters, hence the step of 9. A
        // piece therefore also holds the object header before its stream, which does no harm
        // because textsOf picks out drawn texts.
        for (std::size_t at = 0, end; (end = pdf.find("endstream", at)) != std::string::npos; at = end + 9) {
            const std::string stream = pdf.substr(at, end - at);
            // A page is known by its call of the watermark object. Streams without that call,
            // among them the one holding the watermark's own text, are left out, so the result has
            // one entry per page.
            if (stream.find("/Item1 Do") != std::string::npos) pages.push_back(textsOf(stream));
        }
        return pages;
    }
    // Each of `expected` drawn on the page, in this order, exactly.
    static void drawnInOrder(const std::vector<Drawn>& page, const Lines& expected) {
        // The position moves forward and a matched text is used up, so a rule expected three times
        // has to be drawn three times. Other texts may stand in between: this proves order and
        // presence, not that nothing else is drawn.
        std::size_t at = 0;
        for (const std::string& text : expected) {
            while (at < page.size() && page[at].text != text) ++at;
            // The first text not found ends the search, since all later ones would fail as well
            // and hide the real gap.
            EXPECT_LT(at, page.size()) << "not drawn in order: \"" << text << "\"";
            if (at == page.size()) return;
            ++at;
        }
    }
    // Compares the start of the text and returns the first match in drawing order, so a short
    // prefix has to be chosen with the earlier texts of the page in mind.
    static std::optional<Drawn> find(const std::vector<Drawn>& texts, const std::string& start) {
        for (const Drawn& d : texts)
            if (d.text.rfind(start, 0) == 0) return d;
        return std::nullopt;
    }
    static int pageCount(const fs::path& file) {
        const std::string info = run("pdfinfo " + quote(file));
        std::smatch m;
        // Zero stands for output without a page count, such as that for an unreadable file.
        return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : 0;
    }
    static std::vector<std::string> pageLines(const fs::path& file, int page) {
        // The same number as first and last page limits the output to that page, and the closing
        // "-" sends it to standard output.
        const std::string text = run("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                     " " + quote(file) + " -");
        std::vector<std::string> lines;
        std::istringstream in(text);
        // Lines of blanks and form feeds are dropped, as pdftotext ends a page with a form feed.
        // The first entry is thus the first printed line of the page.
        for (std::string line; std::getline(in, line);)
            if (line.find_first_not_of(" \f") != std::string::npos) lines.push_back(line);
        return lines;
    }
    // The bill lines drawn on each page.
    static std::vector<int> billLinesPerPage(const fs::path& file) {
        // Serial number, consignment, date, then the start of the next column, as in "31   ZIZ1031
        // 05-03-2025 DZNP1234". Headings, rules and totals do not fit this pattern.
        static const std::regex bill(R"(^\d+ +[A-Z]+\d+ +\d\d-\d\d-\d{4} DZNP)");
        std::vector<int> counts;
        // A page without bill lines still adds a 0, so the size of the result is also the number
        // of pages.
        for (const std::vector<Drawn>& page : pagesDrawn(file))
            counts.push_back(static_cast<int>(std::count_if(
                page.begin(), page.end(), [](const Drawn& d) { return std::regex_search(d.text, bill); })));
        return counts;
    }
    static bool checks(const fs::path& file) {
        // Starts as a failure, so a status that is not filled in cannot pass for success. qpdf
        // also exits with a code other than 0 when it has warnings alone.
        int status = -1;
        run("qpdf --check " + quote(file) + " >/dev/null 2>&1", &status);
        return status == 0;
    }
    // "Inv PDF" pressed, with the message that names the folder answered.
    void writePdfs() {
        // The answer has to be queued before the press, because the message appears while the
        // press is still being handled. It covers one message; a test that expects more queues the
        // others before calling this.
        driver.answerDefault();
        press("cmdInvPDF");
    }
    // Each of `expected` found in the lines, in this order.
    static void inOrder(const std::vector<std::string>& lines, const Lines& expected) {
        // Works like drawnInOrder but looks for a part of the line, since the layout output joins
        // texts of one height into one line and changes the blanks.
        std::size_t at = 0;
        for (const std::string& text : expected) {
            while (at < lines.size() && lines[at].find(text) == std::string::npos) ++at;
            EXPECT_LT(at, lines.size()) << "not found in order: " << text;
            if (at == lines.size()) return;
            ++at;
        }
    }
};

TEST_F(CargoTaxInvoicePdfTest, ScenarioBWritesTheInvoiceWithItsWatermarkIntoTheMonthsFolder) {
    // The default scenario has 31 lines of 10.00: 310.00 in charges, 18 % IGST of 55.80, together
    // 365.80, which the invoice rounds to 366.00. With 30 lines on the first page, one is left for
    // the second.
    scenario();
    writePdfs();
    EXPECT_EQ(takePrompts(), Lines{"1 PDF file was saved to " + pdfFile("").parent_path().string() + "."});
    const fs::path file = pdfFile("1234_ZIZ.pdf");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(checks(file));
    const std::string info = run("pdfinfo " + quote(file));
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Title:\s+The Tarvolan\n)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page size:\s+595.2 x 842 pts \(A4\))"))) << info;
    ASSERT_EQ(pageCount(file), 2);

    const std::vector<std::vector<Drawn>> pages = pagesDrawn(file);
    // Stops the test here if a page is missing, as pages[0] and pages[1] are read below.
    ASSERT_EQ(pages.size(), 2u);
    // The invoice number is a text of its own with its own place and font, so the label before it
    // ends in a blank. Of the bill lines just the first and the thirtieth are named; the full
    // count is checked further down.
    drawnInOrder(pages[0],
                 {"14 STATION ROAD,ZENPUR 600001", "ZENPUR Ph: 044-24561234",
                  "GST No.: 33ABCDE1234F1Z5  HSN Code: 996812", "PAN No.: ABCDE1234F", "CARGO INVOICE", "To",
                  Blanks(5) + "The Tarvolan" + Blanks(30) + "Inv. No.: ", "1234",
                  Blanks(5) + "ZIZ       " + " - " + LeftCell("ZIZCITY", 30) + Blanks(12) + "Inv. Date: 05-Mar-2025",
                  "Receipent GST Id: 33ABCDE1234F1Z5", "IRN No.: IRN1", std::string(58, '-'),
                  Blanks(5) + "Particulars" + Blanks(30) + "Amount (Rs.)", std::string(58, '-'),
                  LeftCell("Cargo Delivery Charges for - MAR25", 40) + Blanks(3) + "  310.00",
                  LeftCell("IGST 18.00% ", 40) + Blanks(3) + "   55.80",
                  std::string(58, '-') + Blanks(5) + " For Zenpur Express Couriers",
                  Blanks(17) + "Round Off Total " + Blanks(10) + "  366.00", std::string(58, '-'),
                  "Rupees " + common::ConvertAmountToWords("366.00") + " Only.",
                  std::string(58, '-') + Blanks(15) + " Manager", "Payment should be made in favour of ",
                  "\"The Tarvolan, Orvanta\"", "Service Category : COURIER SERVICE - HSN Code: 996812",
                  "Any Queries contact : 044-24561299 Or E-Mail: billing@zenpur.example", std::string(96, '-'),
                  "Kindly share your paid details with our accounts department WhatsApp 9840012377,9840012388 or",
                  "send a mail to accounts@zenpur.example This is system generated E-Invoice Bill.",
                  "Signature is not required.", Blanks(5) + "Our Bank details for NEFT/RTGS",
                  "A/C Name   : Zenpur Express", "A/C No     : 6012345678", "Bank Name  : Indian Bank",
                  "Branch     : Zenpur Main", "IFSC Code  : IDIB000Z001",
                  "Please Send the Ref No./RRN/UPN No. for those who paid through Online.", std::string(96, '-'),
                  "Note: We are generating an E-Invoice for every bill. If you don't have an E-Invoice IRN number,",
                  "kindly share your GST along with your origin code and your address.",
                  "WhatsApp to 9840012399 or E-Mail: billing@zenpur.example", "Your Bill Details",
                  std::string(90, '-'), BillHeadingText(), std::string(90, '-'),
                  "1    ZIZ1001        05-03-2025 DZNP1234        1.000    10.00",
                  "30   ZIZ1030        05-03-2025 DZNP1234        1.000    10.00", std::string(90, '-')});
    // The second page repeats a shorter head and the column headings, carries on the serial
    // numbers at 31, and closes with the totals.
    drawnInOrder(pages[1], {"To" + Blanks(70) + "Page No.:2", Blanks(5) + "The Tarvolan" + Blanks(16) + "Inv. No.: ",
                            "1234", Blanks(5) + "ZIZ - " + LeftCell("ZIZCITY", 30) + Blanks(30) + "Inv. Date: 05-Mar-2025",
                            std::string(90, '-'), BillHeadingText(), std::string(90, '-'),
                            "31   ZIZ1031        05-03-2025 DZNP1234        1.000    10.00", std::string(90, '-'),
                            Blanks(20) + LeftCell("Total Amount", 25) + Blanks(8) + "  310.00",
                            Blanks(20) + LeftCell("IGST Amount @ 18.00", 25) + Blanks(8) + "   55.80",
                            Blanks(20) + LeftCell("Amount Payable ", 25) + Blanks(8) + "  366.00",
                            std::string(90, '-')});
    // Places (cm from the bottom-left) and type of a few of them.
    const double cm = 72 / 2.54;
    // The page counts from zero, and the start is a prefix as find() takes it. "1    ZIZ1001"
    // needs its blanks and code to be told from "14 STATION" and "1234".
    struct Place {
        std::size_t page;
        std::string start;
        double x, y;
        const char* font;
        double size;
    } places[] = {{0, "14 STATION", 11.0, 29.0, "Fnt3", 9}, {0, "CARGO INVOICE", 10.0, 27.7, "Fnt6", 11},
                  {0, "1234", 15.6, 27.0, "Fnt6", 10},        {0, "Receipent", 0.5, 26.2, "Fnt3", 10},
                  {0, "1    ZIZ1001", 0.3, 12.6, "Fnt3", 10},  {1, "To ", 0.5, 29.0, "Fnt3", 10},
                  {1, "1234", 15.8, 28.7, "Fnt6", 10}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.start);
        const std::optional<Drawn> d = find(pages[p.page], p.start);
        // Has to be an assertion, as the optional is dereferenced in the lines after it.
        ASSERT_TRUE(d);
        // Centimetres become points at 72 / 2.54 each: the number at 15.6 cm is expected at about
        // 442.2 points. The tolerance allows for the rounding of the figures in the file.
        EXPECT_NEAR(d->x, p.x * cm, 0.01);
        EXPECT_NEAR(d->y, p.y * cm, 0.01);
        EXPECT_EQ(d->font, p.font);
        EXPECT_EQ(d->size, p.size);
    }
    EXPECT_EQ(billLinesPerPage(file), (std::vector<int>{30, 1}));

    // The word boundaries matter: every bill line holds "DZNP1234", which contains the station
    // code but must not count as the watermark.
    for (int p = 1; p <= 2; ++p)
        EXPECT_TRUE(std::regex_search(run("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) +
                                          " " + quote(file) + " -"),
                                      std::regex(R"(\bZNP\b)")))
            << "the watermark on page " << p;
    const std::string all = run("pdftotext -raw " + quote(file) + " -");
    EXPECT_EQ(all.find("Print Out"), std::string::npos);
    // Searches the whole file rather than the page streams, because the watermark's text stands in
    // the shared object. Two pages and a count of 1 show that the text is stored once; 7 cm is
    // about 198.4 points.
    const std::vector<Drawn> texts = drawn(file);
    const auto watermarks = std::count_if(texts.begin(), texts.end(), [](const Drawn& d) {
        return d.font == "Fnt4" && d.text == "ZNP" && d.size == 50 && std::abs(d.x - 7 * 72 / 2.54) < 0.01;
    });
    EXPECT_EQ(watermarks, 1) << "one object, drawn by every page";
    const std::string pdf = bytes(file);
    // Looks for the operators themselves: "g" sets the grey level of the fill, where 1 is white,
    // and "Tz" the horizontal scale in percent, so 120 draws the letters a fifth wider.
    EXPECT_NE(pdf.find("0.941 g"), std::string::npos) << "grey";
    EXPECT_NE(pdf.find("120 Tz"), std::string::npos) << "widened";
}

TEST_F(CargoTaxInvoicePdfTest, BillLinesFillPagesOfThirtyThenSixty) {
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.lines);
        // Each case uses invoice 1234 again, so the earlier rows have to go first or their lines
        // would be added to the new ones.
        clearInvoices();
        scenario(c.lines);
        writePdfs();
        const fs::path file = pdfFile("1234_ZIZ.pdf");
        const std::vector<int> perPage = billLinesPerPage(file);
        EXPECT_EQ(perPage, c.perPage);
        // The number of entries is the number of the last page, for which the totals are expected.
        const std::vector<std::string> last = pageLines(file, static_cast<int>(perPage.size()));
        EXPECT_NE(last.front().find("Page No.:" + std::to_string(perPage.size())), std::string::npos);
        inOrder(last, {"Total Amount", "Amount Payable"});
    }
}

// Without an IRN the payment note names an invoice bill and the e-invoice
// note goes, so the bill lines start three lines higher; the totals are in
// 10 points for IGST and 9 points for CGST and SGST.
TEST_F(CargoTaxInvoicePdfTest, TheIrnAndTheIgstStatusShapeTheNoteAndTheTotals) {
    scenario(3);
    InvoiceRow plain, split;
    // A null IRN makes this the invoice without e-invoice data.
    plain.no = 1235, plain.irn = db::Value(), plain.apiStatus = 0;
    split.no = 1236, split.igstStatus = 0;
    // Two halves of 27.90 make the same 55.80 that IGST at 18 % gives on 310.00.
    split.cgstRate = split.sgstRate = 9, split.cgstAmount = split.sgstAmount = 27.90;
    invoice(plain);
    invoice(split);
    // The scenario's three lines start on invoice 1234. Moving one to each new invoice gives all
    // three a bill line, without which no file would be written for them.
    gMainConnection->execute("UPDATE RunsheetDetails SET INV_NO = 1235 WHERE ConsignmentNo = 1002");
    gMainConnection->execute("UPDATE RunsheetDetails SET INV_NO = 1236 WHERE ConsignmentNo = 1003");
    writePdfs();
    const std::vector<Drawn> withIrn = drawn(pdfFile("1234_ZIZ.pdf"));
    const std::vector<Drawn> without = drawn(pdfFile("1235_ZIZ.pdf"));
    const std::vector<Drawn> cgst = drawn(pdfFile("1236_ZIZ.pdf"));
    // The whole sentence is compared, since "E-Invoice Bill." also ends in "Invoice Bill." and a
    // shorter ending would accept both.
    EXPECT_TRUE(find(withIrn, "send a mail to")->text.ends_with(" This is system generated E-Invoice Bill."));
    EXPECT_TRUE(find(without, "send a mail to")->text.ends_with(" This is system generated Invoice Bill."));
    EXPECT_TRUE(find(withIrn, "Note: "));
    EXPECT_FALSE(find(without, "Note: "));
    // The label stays, with nothing after it.
    EXPECT_EQ(find(without, "IRN No.: ")->text, "IRN No.: ");
    const double cm = 72 / 2.54;
    // PDF heights grow upwards, so a line that starts higher has the larger y. Three lines of 0.4
    // cm make 1.2 cm, about 34 points.
    EXPECT_NEAR(find(without, "1    ZIZ1002")->y - find(withIrn, "1    ZIZ1001")->y, 1.2 * cm, 0.01);
    for (const char* label : {"Total Amount", "IGST Amount @ 18.00", "Amount Payable"})
        EXPECT_EQ(find(withIrn, Blanks(20) + label)->size, 10) << label;
    // The smaller type starts below the first total, which keeps 10 points here too.
    EXPECT_EQ(find(cgst, Blanks(20) + "Total Amount")->size, 10);
    for (const char* label : {"CGST Amount @  9.00", "SGST Amount @  9.00", "Amount Payable"})
        EXPECT_EQ(find(cgst, Blanks(20) + label)->size, 9) << label;
    EXPECT_TRUE(find(cgst, "CGST 9.00% ")) << "the particulars follow the status";
    EXPECT_FALSE(find(cgst, "IGST 18.00% "));
}

// All four address lines and the e-invoice note push the bill lines down:
// the page ends before a line would go below 1 cm.
TEST_F(CargoTaxInvoicePdfTest, EveryLineLiesOnItsPage) {
    gMainConnection->execute("UPDATE CityMaster SET ADDRESS2 = 'Door 4', ADDRESS3 = 'Mill Road', "
                             "ADDRESS4 = 'Zirakpur', ADDRESS5 = 'PIN 140603' WHERE CityCode = 'ZIZ'");
    scenario(30);
    writePdfs();
    const fs::path file = pdfFile("1234_ZIZ.pdf");
    EXPECT_TRUE(checks(file));
    // Only the rule closing a page may stand lower, still on the paper.
    const double cm = 72 / 2.54;
    // A baseline of 1 cm is about 28.3 points, and the closing rule of 90 dashes may go down to
    // 0.5 cm, about 14.2; the 0.1 point taken off allows for rounding.
    for (const Drawn& d : drawn(file)) EXPECT_GE(d.y, (d.text == std::string(90, '-') ? 0.5 : 1.0) * cm - 0.1) << d.text;
    inOrder(pageLines(file, 1), {"Door 4", "Mill Road", "Zirakpur", "PIN 140603", "Receipent GST Id"});
    const std::vector<int> perPage = billLinesPerPage(file);
    // Fewer than 30 on the first page and a sum of 30 over all pages together show that lines
    // moved on and none was lost or drawn twice.
    EXPECT_EQ(std::accumulate(perPage.begin(), perPage.end(), 0), 30);
    EXPECT_LT(perPage.front(), 30);
}

// Every word and rule as the file places it (the PDF's own coordinates)
// lies on the A4 page, with a long firm name, every address line and the
// e-invoice note, over several pages.
TEST_F(CargoTaxInvoicePdfTest, EveryTextAndRuleLiesInsideTheA4Page) {
    gCompanyName = "Zenpur Express Couriers And Logistics Private Limited";
    gMainConnection->execute("UPDATE CityMaster SET ADDRESS2 = 'Door 4', ADDRESS3 = 'Mill Road', "
                             "ADDRESS4 = 'Zirakpur', ADDRESS5 = 'PIN 140603' WHERE CityCode = 'ZIZ'");
    scenario(100);
    writePdfs();
    const fs::path file = pdfFile("1234_ZIZ.pdf");
    ASSERT_TRUE(checks(file));
    const std::string boxes = run("pdftotext -bbox " + quote(file) + " -");
    // The bbox output measures in points from the top left corner with y growing downwards, unlike
    // the baselines in the file. So yMin guards the upper edge and yMax the lower one.
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::smatch size;
    // The first page's size serves as the limit for the words of all pages.
    ASSERT_TRUE(std::regex_search(boxes, size, page)) << boxes;
    const double width = std::stod(size[1]), height = std::stod(size[2]);
    int words = 0, rules = 0;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& w = *it;
        ++words;
        // A rule has no blanks, so pdftotext reports it as one long word whose xMax shows whether
        // it runs over the right edge.
        if (w[5].str().find("----------") == 0) ++rules;
        EXPECT_GE(std::stod(w[1]), 0) << w[5];
        EXPECT_GE(std::stod(w[2]), 0) << w[5];
        EXPECT_LE(std::stod(w[3]), width) << w[5];
        EXPECT_LE(std::stod(w[4]), height) << w[5];
    }
    // Without these minimums the loop would pass on output in which no word was matched. A bill
    // line has six words, so 100 lines alone bring 600.
    EXPECT_GT(words, 500);
    EXPECT_GT(rules, 10);
    EXPECT_NE(boxes.find(">Limited</word>"), std::string::npos) << "the firm's name whole";
}

TEST_F(CargoTaxInvoicePdfTest, TheFileIsNamedSafelyMadeInMissingFoldersAndReplaced) {
    // The blank and the slash of this code each become an underscore in the file name, giving
    // "Z_Z_"; a slash left in would split the name into a folder and a file.
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName, Region) VALUES ('Z Z/', 'Odd', 'SOUTH')");
    InvoiceRow odd;
    odd.no = 1236, odd.to = "Z Z/";
    scenario(2, odd);
    fs::create_directories(station.folders().dataDir() / "PDF");
    writePdfs();
    const fs::path file = pdfFile("1236_Z_Z_.pdf");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(checks(file));
    // The invoice itself prints the code unchanged, filled up to ten characters before the dash.
    EXPECT_TRUE(find(drawn(file), Blanks(5) + "Z Z/       - ZIZCITY")) << "the text keeps the origin";
    // One entry means that no temporary file was left beside the PDF.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    // Changes what the invoice prints, so finding the new word proves that the second run wrote
    // the file afresh.
    admin->execute("UPDATE TBL_CARGO_INVOICE_DETAILS SET Destination = 'RENAMED'");
    writePdfs();
    EXPECT_NE(run("pdftotext -layout " + quote(file) + " -").find("RENAMED"), std::string::npos) << "replaced";
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(CargoTaxInvoicePdfTest, AFileThatCannotBeWrittenIsToldAndTheOthersAreWritten) {
    for (long long no : {1001, 1002, 1003}) {
        InvoiceRow row;
        row.no = no;
        scenario(2, row);
    }
    // A folder with something in it takes the file's name, so the PDF can neither be opened for
    // writing there nor put in its place.
    fs::create_directories(pdfFile("1002_ZIZ.pdf") / "in the way");
    // Two messages come, the failure and the summary; writePdfs queues the answer for one of them.
    driver.answerDefault();
    writePdfs();
    const Lines prompts = takePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    // The summary comes last and counts the files written, not the invoices ticked.
    EXPECT_EQ(prompts[1], "2 PDF files were saved to " + pdfFile("").parent_path().string() + ".");
    EXPECT_EQ(prompts[0].rfind("The file " + pdfFile("1002_ZIZ.pdf").string() + " could not be written", 0), 0u)
        << prompts[0];
    for (const char* name : {"1001_ZIZ.pdf", "1003_ZIZ.pdf"}) EXPECT_TRUE(checks(pdfFile(name))) << name;
    EXPECT_TRUE(fs::is_directory(pdfFile("1002_ZIZ.pdf")));
    // The two PDFs and the blocking folder make three; a half-written file would be a fourth.
    EXPECT_EQ(std::distance(fs::directory_iterator(pdfFile("")), fs::directory_iterator()), 3) << "no part left";
}

TEST_F(CargoTaxInvoicePdfTest, TheButtonWritesOnlyFromTheInvoiceListOfIncoming) {
    scenario(2);
    InvoiceRow gone;
    gone.no = 1240;
    scenario(0, gone);  // no lines in the period: no file
    open([&](frmDelvyExpInvoice& screen) {
        listInvoices(screen);
        // The order matters: the row goes after the list is shown, so the screen still offers an
        // invoice that the database no longer has.
        admin->execute("DELETE FROM TBL_CARGO_INVOICE_DETAILS WHERE INV_NO = 1234");
        driver.answerDefault();
        driver.click("cmdInvPDF");
        EXPECT_EQ(takePrompts(),
                  Lines{"The invoice 1234 is no longer among the cargo invoices: show the invoice details again."});
        // The earlier message was taken above, so an empty list here speaks for this click alone:
        // no message, no file, and the focus moves to the exit button.
        screen.cboType.setText("Outgoing");
        driver.click("cmdInvPDF");
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    EXPECT_FALSE(fs::exists(pdfFile("1234_ZIZ.pdf")));
    EXPECT_FALSE(fs::exists(pdfFile("1240_ZIZ.pdf")));
}

// A picture missing from the program folder, or one that is no bitmap, is
// told once for all the invoices written without it.
TEST_F(CargoTaxInvoicePdfTest, AMissingPictureIsToldOnceAndTheInvoicesAreWrittenWithoutIt) {
    for (long long no : {1001, 1002}) {
        InvoiceRow row;
        row.no = no;
        scenario(2, row);
    }
    // The signature alone is removed, so the test can tell the two pictures apart: /Img1 is the
    // logo and /Img2 the signature.
    fs::remove(images() / "sign.bmp");
    const std::string saved = "2 PDF files were saved to " + pdfFile("").parent_path().string() + ".";
    driver.answerDefault();
    writePdfs();
    // Both invoices lack the picture, yet it is named once, before the summary.
    EXPECT_EQ(takePrompts(), (Lines{"The picture " + (images() / "sign.bmp").string() +
                                    " is missing or is not a bitmap: the invoice PDF was written without it.",
                                    saved}));
    for (const char* name : {"1001_ZIZ.pdf", "1002_ZIZ.pdf"}) {
        EXPECT_TRUE(checks(pdfFile(name))) << name;
        const std::string pdf = bytes(pdfFile(name));
        EXPECT_NE(pdf.find("/Img1 Do"), std::string::npos) << "the logo is drawn";
        EXPECT_EQ(pdf.find("/Img2 Do"), std::string::npos) << "the signature is not";
    }

    fs::remove_all(images());  // a fresh program folder without any artwork
    // A plain file now bears the folder's name, so neither picture can be read from it.
    std::ofstream(program() / "images") << "not a folder";
    // Three messages follow, one for each picture and the summary; the third answer is queued by
    // writePdfs.
    driver.answerDefault();
    driver.answerDefault();
    writePdfs();
    const Lines told = takePrompts();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_NE(told[0].find("vkm_logo.bmp"), std::string::npos) << told[0];
    EXPECT_NE(told[1].find("sign.bmp"), std::string::npos) << told[1];
    // The count is still 2, since a missing picture does not make an invoice fail and files from
    // the first run are written over.
    EXPECT_EQ(told[2], saved);
    EXPECT_TRUE(checks(pdfFile("1001_ZIZ.pdf")));
}

// A fresh station: the program folder of the build holds the artwork the
// program ships, and the PDF goes under the data folder.
TEST_F(CargoTaxInvoicePdfTest, AFreshStationWritesTheInvoiceWithTheShippedArtworkUnderTheDataFolder) {
    scenario(3);
    // PROGRAM_FOLDER is set by the build, so a picture missing from the built program fails the
    // test here.
    const fs::path shipped = fs::path(PROGRAM_FOLDER) / "images";
    for (const char* name : {"vkm_logo.bmp", "sign.bmp"}) {
        ASSERT_TRUE(fs::is_regular_file(shipped / name)) << name;
        // Overwriting has to be allowed, as copy_file otherwise reports an error where the station
        // already has a picture of that name.
        fs::copy_file(shipped / name, images() / name, fs::copy_options::overwrite_existing);
    }
    writePdfs();
    EXPECT_EQ(takePrompts(), Lines{"1 PDF file was saved to " + pdfFile("").parent_path().string() + "."});
    const fs::path file = pdfFile("1234_ZIZ.pdf");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(checks(file));
    const std::string pdf = bytes(file);
    for (const char* drawn : {"/Img1 Do", "/Img2 Do"}) EXPECT_NE(pdf.find(drawn), std::string::npos) << drawn;
    // The output must not land beside the program.
    EXPECT_FALSE(fs::exists(program() / "PDF"));
}

} // namespace
} // namespace despatchly::invoices
