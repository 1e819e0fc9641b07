/*
 * Draws one report on a recording printer and on an on-screen image of the same printable size,
 * then compares the two page by page. The drawing code knows only the common surface and a
 * callback that ends a page, so page breaks come from each surface's own measurements. The
 * printer's pages are read from its finished job, while the preview's pages are copied out before
 * each clear.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/gfx/image_surface.h"
#include "platform/gfx/recording_printer.h"

namespace despatchly::gfx {
namespace {

// A report as the preview engine draws it: a heading, a rule, and rows that
// break to a new page when the next one would not fit.
void drawReport(Surface& surface, const std::function<void()>& endPage) {
    // Set only once, so endPage must leave the scale in inches. It must also bring the position
    // back to the top, or the next row would break again.
    surface.setScaleMode(ScaleMode::Inches);
    const auto heading = [&](int page) {
        surface.setFont({"Times New Roman", 16, true});
        surface.print("Delivery Run Sheet - page " + std::to_string(page));
        surface.drawLine(0, surface.currentY(), surface.scaleWidth(), surface.currentY());
        surface.setCurrentY(surface.currentY() + 0.05);
        surface.setFont({"Courier New", 10});
    };
    int page = 1;
    heading(page);
    for (int row = 1; row <= 140; ++row) {
        // Measured in the 10 point row font, which heading() sets last. The break comes before the
        // row is drawn, so no row hangs over the lower edge.
        if (surface.currentY() + surface.textHeight("Sample Text") > surface.scaleHeight()) {
            endPage();
            heading(++page);
        }
        surface.setCurrentX(0.1);
        // LineEnd::No stays on the line, so the row number and the consignee text share one
        // height.
        surface.print(std::to_string(row) + ".", LineEnd::No);
        surface.setCurrentX(0.6);
        surface.print("MAA" + std::to_string(4000 + row) + "  CONSIGNEE NAME " + std::to_string(row));
    }
}

struct Placed {
    double x, y;
    std::string text;
    // Compares the positions exactly, without tolerance: both surfaces must arrive at the very
    // same numbers.
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::vector<Placed> placedTexts(const std::vector<DrawOp>& ops) {
    std::vector<Placed> placed;
    for (const DrawOp& op : ops)
        if (const auto* text = std::get_if<TextOp>(&op)) placed.push_back({text->x, text->y, std::string(text->text)});
    return placed;
}

bool inkInside(const Picture& picture, const TextOp& text, double pixelsPerInch) {
    // At 96 pixels an inch this is 1/15, so text at 1440 twips is searched from pixel 96. The
    // start is rounded down to take in a pixel that is only partly covered.
    const double perTwip = pixelsPerInch / 1440;
    for (int y = static_cast<int>(text.y * perTwip); y < (text.y + text.height) * perTwip; ++y)
        for (int x = static_cast<int>(text.x * perTwip); x < (text.x + text.width) * perTwip; ++x)
            if (picture.pixel(x, y) != kWhite) return true;
    return false;
}

TEST(SameLayout, PreviewBreaksAndPlacesAsThePrinterDoes) {
    RecordingPrinter printer("Laser");
    printer.setPaperSize(paper::kLetter); // 8 x 10.5 inches inside the margins
    drawReport(printer, [&] { printer.newPage(); });
    printer.endDoc();
    const std::vector<DrawnPage>& printed = printer.jobs().at(0).pages;

    constexpr double kPreviewPixelsPerInch = 96;
    // 768 by 1008 pixels at 96 an inch is 8 by 10.5 inches, the same as the printer's area. Any
    // other size would break the rows elsewhere.
    ImageSurface preview(8 * 96, 1008, kPreviewPixelsPerInch);
    std::vector<std::vector<DrawOp>> previewPages;
    std::vector<Picture> previewImages;
    const auto endPreviewPage = [&] {
        previewPages.push_back(preview.operations());
        previewImages.push_back(preview.picture());
        preview.clear();
    };
    drawReport(preview, endPreviewPage);
    // The callback runs only between pages, so the last page has to be collected by hand. On the
    // printer endDoc() does this.
    endPreviewPage();

    ASSERT_GE(printed.size(), 3u);
    ASSERT_EQ(previewPages.size(), printed.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(placedTexts(previewPages[i]), placedTexts(printed[i].ops)) << "page " << i + 1;
        // placedTexts() leaves out the heading's rule, so the count of operations shows that
        // nothing else is missing or extra.
        EXPECT_EQ(previewPages[i].size(), printed[i].ops.size()) << "page " << i + 1;
        // A page opens with its heading and closes with a row's text, so std::get finds a TextOp
        // at both ends.
        const auto& last = std::get<TextOp>(previewPages[i].back());
        EXPECT_TRUE(inkInside(previewImages[i], std::get<TextOp>(previewPages[i].front()), kPreviewPixelsPerInch));
        EXPECT_TRUE(inkInside(previewImages[i], last, kPreviewPixelsPerInch)) << last.text;
    }
}

} // namespace
} // namespace despatchly::gfx
