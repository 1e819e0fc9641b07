// The preview of a laser run sheet against the PDF of the same page: the
// page header's texts, where the PDF has them (pdftotext -bbox), are drawn
// at the same place in the preview's page image, and nothing else (the page
// barcode) is drawn over them, in the preview as in the PDF.

#include "runsheet/print/scanner_layout.h"

#include "laser_station.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/picture.h"
#include "printing/print_preview_module.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace despatchly::runsheet {
namespace {

using gfx::tools::quote;
using gfx::tools::run;
using testing::LaserStation;
using testing::RunDate;

constexpr double kPixelsPerInch = 96;  // the preview's page images

// A word of the PDF's first page, in inches from the paper's corner.
struct Word {
    std::string text;
    double left, top, right, bottom;
};

std::vector<Word> firstPageWords(const std::filesystem::path& pdf) {
    const std::string html = run("pdftotext -bbox -f 1 -l 1 " + quote(pdf) + " -");
    static const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        words.push_back({m[5], std::stod(m[1]) / 72, std::stod(m[2]) / 72, std::stod(m[3]) / 72, std::stod(m[4]) / 72});
    }
    return words;
}

// A page image with the paper's corner at `offset` inches up and left of
// the image's corner.
struct PageImage {
    gfx::Picture picture;
    double offset = 0;

    bool dark(int x, int y) const {
        if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
        const unsigned bgr = picture.pixel(x, y);
        return (bgr & 0xFF) + ((bgr >> 8) & 0xFF) + ((bgr >> 16) & 0xFF) < 3 * 128;
    }
    int px(double inches) const { return static_cast<int>(std::lround((inches - offset) * kPixelsPerInch)); }

    // The first and last inked column inside the word's box (one pixel
    // around it), or {-1, -1}.
    std::pair<int, int> inkColumns(const Word& w) const {
        std::pair<int, int> ink{-1, -1};
        for (int x = px(w.left) - 1; x <= px(w.right) + 1; ++x)
            for (int y = px(w.top); y < px(w.bottom); ++y)
                if (dark(x, y)) {
                    if (ink.first < 0) ink.first = x;
                    ink.second = x;
                    break;
                }
        return ink;
    }
    // Columns inked over the whole height of the word's box: no letter
    // does that, a bar does.
    int barColumns(const Word& w) const {
        int bars = 0;
        for (int x = px(w.left); x < px(w.right); ++x) {
            bool whole = true;
            for (int y = px(w.top); y < px(w.bottom) && whole; ++y) whole = dark(x, y);
            bars += whole;
        }
        return bars;
    }
};

class LaserPreviewPdfTest : public ::testing::Test, public LaserStation {};

// The page barcode takes a size by the length of its DRS text; each size
// puts its bars on whole pixels of the preview in its own way.
TEST_F(LaserPreviewPdfTest, ThePreviewDrawsThePageHeaderWhereThePdfHasItAndNothingOverIt) {
    common::gPrintBarcode = "YES";
    struct Case {
        const char* prefix;
        std::int64_t runsheetNo;
    };
    for (const Case& c : {Case{"D", 7}, Case{"DZNP", 8}, Case{"DZNP", 45}, Case{"DZNP", 1234}, Case{"DZ", 98765}}) {
        SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.runsheetNo));
        common::gDrsPrefix = c.prefix;
        saveRunsheet(c.runsheetNo, RunDate(), "Scanner", LaserStation::lines(3, "BLR", 1001));

        ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
        const std::size_t files = printers.pdf().files().size();
        ASSERT_EQ(PrintScannerRunsheetLaser(place(false), runsheet(c.runsheetNo, RunDate())), LaserJobOutcome::Done);
        ASSERT_EQ(printers.pdf().files().size(), files + 1);
        const auto pdf = printers.pdf().files().back();
        const auto pdfImage = station.folders().root() / ("pdf-page-" + std::to_string(c.runsheetNo));
        run("pdftoppm -r 96 -gray -png -f 1 -l 1 -singlefile " + quote(pdf) + " " + quote(pdfImage));
        const auto printed = gfx::Picture::load(pdfImage.string() + ".png");
        ASSERT_TRUE(printed);

        ASSERT_TRUE(printers.setCurrent(kLaser));
        driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPreview"); });
        ASSERT_EQ(PrintScannerRunsheetLaser(place(true), runsheet(c.runsheetNo, RunDate())), LaserJobOutcome::Done);
        ASSERT_TRUE(printing::gPrintPreview());
        const auto shown = gfx::Picture::load(printing::gPrintPreview()->previewPages().file(0));
        ASSERT_TRUE(shown);

        const PageImage paper{*printed, 0};
        const PageImage preview{*shown, gfx::Printer::kDefaultMarginTwips / 1440};
        const std::vector<Word> words = firstPageWords(pdf);
        for (const std::string& text : std::vector<std::string>{"Route:", "RS", "No.:", std::to_string(c.runsheetNo), "Staff:", "Date:", "14-Jan-2025", "Vehicle:"}) {
            const auto word = std::ranges::find(words, text, &Word::text);
            ASSERT_NE(word, words.end()) << text;
            SCOPED_TRACE(text);
            const auto pdfInk = paper.inkColumns(*word);
            const auto previewInk = preview.inkColumns(*word);
            ASSERT_GE(pdfInk.first, 0);
            ASSERT_GE(previewInk.first, 0) << "nothing drawn where the PDF has the text";
            EXPECT_NEAR(previewInk.first - preview.px(word->left), pdfInk.first - paper.px(word->left), 2);
            EXPECT_NEAR(previewInk.second - preview.px(word->left), pdfInk.second - paper.px(word->left), 2);
            EXPECT_EQ(paper.barColumns(*word), 0);
            EXPECT_EQ(preview.barColumns(*word), 0) << "drawn over in the preview";
        }
    }
}

} // namespace
} // namespace despatchly::runsheet
