#pragma once

// Whether a print job stays on its sheets' printable area: nothing running
// past the right edge or the bottom, where a printer would cut it, and no
// sheet begun only because text ran past the bottom of the one before; and
// whether its characters are large enough to read.

#include "platform/gfx/fonts.h"
#include "platform/gfx/printer.h"
#include "platform/gfx/recording_printer.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace despatchly::testing {

// Every item of `job` that runs past its sheet's printable area, told as
// "page P: 'text' right edge at X of W" or "... bottom at Y of H" (twips),
// and "N sheets begun by text past the bottom"; empty when all of it fits.
inline std::vector<std::string> ItemsPastPrintableArea(const gfx::PrintJob& job) {
    std::vector<std::string> faults;
    for (std::size_t page = 0; page < job.pages.size(); ++page)
        for (const std::string& fault : gfx::itemsPastDrawableArea(job.pages[page]))
            faults.push_back("page " + std::to_string(page + 1) + ": " + fault);
    if (const int overflow = gfx::overflowPages(job); overflow > 0)
        faults.push_back(std::to_string(overflow) + " sheets begun by text past the bottom");
    return faults;
}

// The sizes, in points, of the fonts every text of `job` is printed in.
inline std::set<double> FontSizesOf(const gfx::PrintJob& job) {
    std::set<double> sizes;
    for (const gfx::DrawnPage& page : job.pages)
        for (const gfx::DrawOp& op : page.ops)
            if (const auto* text = std::get_if<gfx::TextOp>(&op)) sizes.insert(text->font->sizePoints);
    return sizes;
}

// The smallest face a printed character may be drawn in, in points.
inline constexpr double kReadableFacePoints = 6;

// The size of the smallest face `page` draws a character in (a text of more
// than blanks in a font that draws no barcode), in points; none when it
// draws no character.
inline std::optional<double> SmallestFaceOn(const gfx::DrawnPage& page) {
    std::optional<double> smallest;
    for (const gfx::PrintedText& text : gfx::textsOf(page)) {
        const gfx::FontFace face = gfx::resolveFont(text.font);
        if (face.barcode != gfx::BarcodeFont::None || text.text.find_first_not_of(' ') == std::string::npos) continue;
        if (!smallest || face.sizePoints < *smallest) smallest = face.sizePoints;
    }
    return smallest;
}

// Every sheet of `job` that draws a character smaller than
// kReadableFacePoints, told as "page P: a face of S pt"; empty when none
// does.
inline std::vector<std::string> SheetsBelowReadableSize(const gfx::PrintJob& job) {
    constexpr double kRounding = 1e-6;
    std::vector<std::string> faults;
    for (std::size_t page = 0; page < job.pages.size(); ++page)
        if (const std::optional<double> face = SmallestFaceOn(job.pages[page]);
            face && *face < kReadableFacePoints - kRounding)
            faults.push_back("page " + std::to_string(page + 1) + ": a face of " + std::to_string(*face) + " pt");
    return faults;
}

// After a print that printed nothing: no form is left selected, and the next
// job that chooses none comes out on the printer's own paper (A4).
inline void ExpectNextPrintOnOwnPaper(gfx::RecordingPrinter& printer) {
    EXPECT_EQ(printer.settings().formName, "") << "a form outlived a print of nothing";
    const std::size_t before = printer.jobs().size();
    printer.print("the next print, no form chosen");
    printer.endDoc();
    ASSERT_EQ(printer.jobs().size(), before + 1);
    EXPECT_NEAR(printer.jobs().back().pages[0].sheet.height, 297 / 25.4 * 1440, 1) << "A4";
}

} // namespace despatchly::testing
