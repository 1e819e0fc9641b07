/*
 * Prints run sheets to the PDF printer and examines the files with command line tools, which must
 * be installed where the tests run. One test turns the pages into grey images and measures the
 * column rules in their pixels. The other two check the file's structure, its page count and its
 * text, then read the barcodes back from page images. In each test the PDF printer is made current
 * before the layout prints, and the result is taken from printers.pdf().files().
 */
#include "runsheet/print/cod_layout.h"
#include "runsheet/print/laser_page_header.h"
#include "runsheet/print/party_layout.h"
#include "runsheet/print/scanner_layout.h"

#include "laser_station.h"
#include "platform/gfx/pdf_printer.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace despatchly::runsheet {
namespace {

using gfx::tools::quote;
using gfx::tools::run;
using testing::LaserStation;
using testing::RunDate;

// The codes a barcode reader finds on a page image, without their kind.
std::set<std::string> scanned(const std::filesystem::path& image) {
    // A set, so the order in which the reader finds the codes does not matter, and a code found
    // twice counts once.
    std::set<std::string> codes;
    std::istringstream lines(gfx::tools::decodeBarcodes(image));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("CODE-128:", 0) == 0) codes.insert(line.substr(9));
    // The nine characters of "CODE-128:" are cut off, so "CODE-128:DZNP701" gives "DZNP701". Lines
    // of another barcode kind are dropped.
    return codes;
}

// A grey page image as pdftoppm writes it (binary PGM, 8 bits).
struct GreyImage {
    // A width of 0 stands for "no image"; readPgm returns it on failure.
    int width = 0, height = 0;
    std::string pixels;
    // Pixels lie row by row. The cast matters where char is signed: a light pixel of 200 would
    // otherwise read as -56 and count as dark. There is no range check, so callers keep x and y
    // inside the image.
    bool dark(int x, int y) const { return static_cast<unsigned char>(pixels[y * width + x]) < 128; }
};

GreyImage readPgm(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    GreyImage image;
    in >> magic >> image.width >> image.height >> maxValue;
    // Takes the single whitespace byte that ends the header. Left in place, it would be read as
    // the first pixel and shift the whole image by one.
    in.get();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    in.read(image.pixels.data(), static_cast<std::streamsize>(image.pixels.size()));
    // A missing file, a short read or another format gives the empty image, which the page loop
    // below takes as the end of the pages.
    return in && magic == "P5" ? image : GreyImage{};
}

// The vertical rules of a page image: each as the pixel column and the
// top and bottom row of the longest unbroken dark run found in a column,
// for the runs of at least `shortest` rows (neighbouring columns of one
// rule count once).
struct ImageRule {
    // Both rows are inclusive, so a rule is bottom - top + 1 rows long.
    int x, top, bottom;
    int right = x;  // the rule's last dark column
};

std::vector<ImageRule> imageRules(const GreyImage& image, int shortest) {
    std::vector<ImageRule> rules;
    for (int x = 0; x < image.width; ++x) {
        // Starts as a run of length 0, so that even a single dark pixel replaces it.
        ImageRule longest{x, 0, -1};
        // Goes one row past the image, so a run that reaches the bottom edge is closed too; the
        // height test comes first and keeps dark() from being asked about that row.
        for (int y = 0, top = 0; y <= image.height; ++y) {
            if (y < image.height && image.dark(x, y)) continue;
            // A light pixel at y ends the run from `top` to y - 1. With rows 10 to 40 dark, row 41
            // closes a run of 31 rows. Of two equally long runs the upper one stays.
            if (y - 1 - top > longest.bottom - longest.top) longest = {x, top, y - 1};
            top = y + 1;
        }
        if (longest.bottom - longest.top + 1 < shortest) continue;
        // One light column in between is tolerated: after a last dark column 100, column 102 still
        // joins the rule and 103 starts a new one. The rule keeps the top and bottom of its first
        // column.
        if (!rules.empty() && rules.back().right >= x - 2) {
            rules.back().right = x;
            continue;
        }
        rules.push_back(longest);
    }
    return rules;
}

// The rows of a rule where ink stands within `room` pixels of it, beside a
// row ruled across (a table rule meets it there).
int inkBesideRule(const GreyImage& image, const ImageRule& rule, int room) {
    int rows = 0;
    for (int y = rule.top; y <= rule.bottom; ++y) {
        const int left = rule.x - room, right = rule.right + room;
        // Pixels outside the image cannot be asked for, so a rule closer than `room` to the
        // image's side yields 0.
        if (left < 0 || right >= image.width) continue;
        // Only the two outermost pixels decide whether a line crosses here. For a rule in columns
        // 100 to 101 and a room of 4, these are columns 96 and 105.
        const bool across = image.dark(left, y) && image.dark(right, y);
        bool ink = false;
        for (int x = left; x < rule.x; ++x) ink = ink || image.dark(x, y);
        for (int x = rule.right + 1; x <= right; ++x) ink = ink || image.dark(x, y);
        if (ink && !across) ++rows;
    }
    return rows;
}

class LaserPdfTest : public ::testing::Test, public LaserStation {};

// A busy station's run sheet printed to the PDF printer in both layouts
// and looked at as the printed sheet: on every page the five column rules
// are five unbroken lines of one length, from the headings to below the
// last line, more than half the sheet long on its full pages, and no ink
// of a word within 0.02 inch of a rule.
TEST_F(LaserPdfTest, EveryColumnRuleOfABusyStationsRunsheetPrintsWhole) {
    saveRunsheet(7, RunDate(), "Scanner", busyLines());
    saveRunsheet(8, RunDate(), "ScannerParty", busyLines());
    // Barcodes are off because a line's barcode makes a rule give way, and the rules are expected
    // unbroken here.
    common::gPrintBarcode = "NO";
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    const std::vector<std::pair<const char*, std::function<LaserJobOutcome()>>> layouts = {
        {"scanner", [&] { return PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())); }},
        {"party", [&] { return PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())); }},
    };
    constexpr int kDpi = 200;
    for (std::size_t job = 0; job < layouts.size(); ++job) {
        SCOPED_TRACE(layouts[job].first);
        ASSERT_EQ(layouts[job].second(), LaserJobOutcome::Done);
        ASSERT_EQ(printers.pdf().files().size(), job + 1);
        const auto pdf = printers.pdf().files()[job];
        const auto image = station.folders().root() / (std::string(layouts[job].first) + "-page");
        run("pdftoppm -r " + std::to_string(kDpi) + " -gray " + quote(pdf) + " " + quote(image));
        int fullPages = 0;
        // pdftoppm writes one numbered file per page, and the first number without a file ends the
        // loop. Names without a leading zero hold for up to nine pages.
        for (int page = 1;; ++page) {
            const GreyImage grey = readPgm(image.string() + "-" + std::to_string(page) + ".pgm");
            if (grey.width == 0) break;
            SCOPED_TRACE("page " + std::to_string(page));
            // At 200 dots per inch this asks for runs of at least one inch, far longer than a
            // stroke of any letter.
            const std::vector<ImageRule> rules = imageRules(grey, kDpi);
            ASSERT_EQ(rules.size(), std::size(kColumnRules));
            for (const ImageRule& rule : rules) {
                // Two rows at this resolution are 0.01 inch, which leaves room for rounding in the
                // page image.
                EXPECT_NEAR(rule.top, rules[0].top, 2) << "rule at column " << rule.x;
                EXPECT_NEAR(rule.bottom, rules[0].bottom, 2) << "rule at column " << rule.x;
                // 200 / 50 gives 4 pixels, the 0.02 inch to be kept free on either side.
                EXPECT_EQ(inkBesideRule(grey, rule, kDpi / 50), 0) << "rule at column " << rule.x;
            }
            if (rules[0].bottom - rules[0].top > grey.height / 2) ++fullPages;
        }
        // Also fails when no page image could be read, as the loop then ends at once with a count
        // of 0.
        EXPECT_GE(fullPages, 2);
    }
}

TEST_F(LaserPdfTest, ThePrintedRunsheetIsASoundPdfWhoseBarcodesScanBack) {
    // The order matters: the page ranges further down index into this list, with the BLR lines at
    // 0 to 4 and the ZNP lines at 5 to 29.
    auto lines = LaserStation::lines(5, "BLR", 1001);
    const auto home = LaserStation::lines(25, "ZNP", 5001);
    lines.insert(lines.end(), home.begin(), home.end());
    saveRunsheet(7, RunDate(), "Scanner", lines);
    common::gPrintBarcode = "YES";
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    ASSERT_EQ(PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())), LaserJobOutcome::Done);

    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starts at a value other than 0, so the check passes only if run() stores a successful exit
    // status.
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(run("pdfinfo " + quote(pdf)).find("Pages:           3"), std::string::npos);

    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const char* expected : {"Zenpur Express, Zenpur", "Delivery Runsheet - ZNP - Phone No.:0431-2400100 - Page No.:1",
                                 "DRS No.: DZNP701", "DRS No.: DZNP703", "Vehicle: BIKE", "RS Date: 14-Jan-2025",
                                 "BLR 1001", "ZNP 5025", "CONSIGNEE 5025", "Tot Docs:", "Tot. Runsheet:- 3"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // First line and one past the last for each page: 5 lines of the other station, then 13 and 12
    // of ZNP.
    const std::vector<std::pair<int, int>> pageLines = {{0, 5}, {5, 18}, {18, 30}};
    for (int page = 1; page <= 3; ++page) {
        const auto image = station.folders().root() / ("page" + std::to_string(page));
        // -singlefile keeps pdftoppm from adding a page number, so the image is called exactly
        // page1.png and so on.
        run("pdftoppm -r 300 -gray -png -f " + std::to_string(page) + " -l " + std::to_string(page) +
            " -singlefile " + quote(pdf) + " " + quote(image));
        std::set<std::string> expected = {"DZNP70" + std::to_string(page)};
        for (int i = pageLines[page - 1].first; i < pageLines[page - 1].second; ++i)
            expected.insert(lines[i].origin + std::to_string(lines[i].consignmentNo));
        // Whole sets are compared, so a code from another page fails the test as much as one that
        // does not scan.
        EXPECT_EQ(scanned(image.string() + ".png"), expected) << "page " << page;
    }
}

TEST_F(LaserPdfTest, TheCodRunsheetIsASoundPdfWhosePageBarcodesScanBack) {
    const auto lines = LaserStation::lines(12, "COD", 2001);
    saveRunsheet(1234, RunDate(), "COD", lines);
    common::gPrintBarcode = "YES";
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    ASSERT_EQ(PrintCodRunsheetLaser(place(false), runsheet(1234, RunDate())), LaserJobOutcome::Done);

    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    // Read after printing, because the print stores the page number of each line.
    const auto written = stored(1234, RunDate());
    // The last line stands on the last page, so its page number is the page count expected of the
    // PDF.
    const int pages = *written.back().pageNo;
    ASSERT_GE(pages, 2);
    EXPECT_NE(run("pdfinfo " + quote(pdf)).find("Pages:           " + std::to_string(pages)), std::string::npos);

    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const std::string expected :
         {"VKM/ZNP", "DRS - ZNP", "Phone No.:0431-2400100", "Page No.:2", "Area :ANNA NAGAR", "RS No.:1234",
          "Staff :ST01", "RS Date:14-Jan-2025", "DRS No. :DZNP123401", "DRS No. :DZNP123402", "Vehicle: BIKE",
          "Consignee Details", "COD 2012", "Tot Docs:", "Tot COD Amt:", "Staff Signature"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    for (int page = 1; page <= pages; ++page) {
        const auto image = station.folders().root() / ("cod" + std::to_string(page));
        run("pdftoppm -r 300 -gray -png -f " + std::to_string(page) + " -l " + std::to_string(page) +
            " -singlefile " + quote(pdf) + " " + quote(image));
        // Sheet 1234 on page 2 gives 1234 * 100 + 2, hence "DZNP123402". Appending one digit after
        // the fixed 0 works for pages 1 to 9.
        std::set<std::string> expected = {"DZNP12340" + std::to_string(page)};
        // Stored and saved lines are matched by index, so both lists must be in the same order.
        for (std::size_t i = 0; i < written.size(); ++i)
            if (written[i].pageNo == page) expected.insert(lines[i].origin + std::to_string(lines[i].consignmentNo));
        EXPECT_EQ(scanned(image.string() + ".png"), expected) << "page " << page;
    }
}

} // namespace
} // namespace despatchly::runsheet
