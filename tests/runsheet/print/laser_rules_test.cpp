// The column rules of the laser run sheets never cut through a word: where
// a heading, a consignment number or a consignee's name reaches a rule,
// the rule gives way for that row, as it does for a line's barcode.

#include "runsheet/print/laser_page_header.h"
#include "runsheet/print/party_layout.h"
#include "runsheet/print/scanner_layout.h"

#include "laser_station.h"
#include "platform/gfx/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace despatchly::runsheet {
namespace {

using testing::LaserStation;
using testing::RunDate;
using testing::SavedLine;

// Where each word of a drawn text lies, in twips.
struct WordBox {
    std::string word;
    double left, right, top, bottom;
};

std::vector<WordBox> wordsOf(const gfx::TextOp& op) {
    std::vector<WordBox> words;
    if (gfx::resolveFont(op.font).barcode != gfx::BarcodeFont::None) return words;
    const std::string text(op.text);
    for (std::size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back({text.substr(start, end - start), op.x + gfx::textWidthTwips(op.font, text.substr(0, start)),
                         op.x + gfx::textWidthTwips(op.font, text.substr(0, end)), op.y, op.y + op.height});
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

// "word / rule at x" for each vertical rule that runs through a word's box.
std::vector<std::string> rulesThroughWords(const gfx::DrawnPage& page) {
    std::vector<WordBox> words;
    for (const gfx::DrawOp& op : page.ops)
        if (const auto* text = std::get_if<gfx::TextOp>(&op)) {
            const auto more = wordsOf(*text);
            words.insert(words.end(), more.begin(), more.end());
        }
    std::vector<std::string> faults;
    for (const gfx::DrawOp& op : page.ops) {
        const auto* line = std::get_if<gfx::LineOp>(&op);
        if (!line || line->x1 != line->x2) continue;
        const double top = std::min(line->y1, line->y2);
        const double bottom = std::max(line->y1, line->y2);
        for (const WordBox& w : words)
            // A rule touching a letter cuts it as well: a point of room either side.
            if (line->x1 > w.left - 20 && line->x1 < w.right + 20 && top < w.bottom - 20 && bottom > w.top + 20)
                faults.push_back(w.word + " / rule at " + std::to_string(line->x1 / 1440));
    }
    return faults;
}

class LaserRulesTest : public ::testing::Test, public LaserStation {};

TEST_F(LaserRulesTest, NoColumnRuleRunsThroughAWordOnEitherLayoutWithOrWithoutBarcodes) {
    std::vector<SavedLine> lines(4);
    lines[0] = {"BLR", 123456789012, "A CONSIGNEE NAME OF THIRTY CHA", "12.5", 10, "0"};
    lines[1] = {"BLR", 1234567890, "SHORT", "0.5", 1, "0"};
    lines[2] = {"ZNP", 987654321098, "ANOTHER NAME THAT IS LONG ENOU", "1", 2, "0"};
    lines[3] = {"ZNP", 5001, "HOME", "0.25", 1, "0"};
    saveRunsheet(7, RunDate(), "Scanner", lines);
    saveRunsheet(8, RunDate(), "ScannerParty", lines);

    struct Case {
        const char* name;
        std::function<LaserJobOutcome()> print;
        const char* barcodes;
    };
    const std::vector<Case> cases = {
        {"scanner", [&] { return PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())); }, "NO"},
        {"scanner with barcodes", [&] { return PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())); }, "YES"},
        {"party", [&] { return PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())); }, "NO"},
        {"party with barcodes", [&] { return PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())); }, "YES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::gPrintBarcode = c.barcodes;
        const std::size_t job = laser->jobs().size();
        ASSERT_EQ(c.print(), LaserJobOutcome::Done);
        ASSERT_EQ(laser->jobs().size(), job + 1);
        int rules = 0;
        for (const gfx::DrawnPage& page : laser->jobs()[job].pages) {
            EXPECT_EQ(rulesThroughWords(page), std::vector<std::string>{});
            for (const gfx::DrawOp& op : page.ops)
                if (const auto* line = std::get_if<gfx::LineOp>(&op); line && line->x1 == line->x2) ++rules;
        }
        EXPECT_GE(rules, 5);  // the rules are still drawn
    }
}

// A busy station's weights and pieces stand in their column, between the
// rule after the consignment and the one before the consignee, and that
// rule runs unbroken down every page, beside a line of a small parcel.
TEST_F(LaserRulesTest, ABusyStationsWeightsAndPiecesStayInTheirColumn) {
    std::vector<SavedLine> lines(3);
    lines[0] = {"BLR", 123456789012, "A CONSIGNEE NAME OF THIRTY CHA", "12345.678", 1234, "0"};
    lines[1] = {"BLR", 1234567890, "SHORT", "0.5", 1, "0"};
    lines[2] = {"ZNP", 987654321098, "HOME", "99999.999", 12345, "0"};
    saveRunsheet(7, RunDate(), "Scanner", lines);
    saveRunsheet(8, RunDate(), "ScannerParty", lines);
    const std::vector<std::pair<const char*, std::function<LaserJobOutcome()>>> layouts = {
        {"scanner", [&] { return PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())); }},
        {"party", [&] { return PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())); }},
    };
    const double afterConsignment = kColumnRules[1] * 1440, beforeConsignee = kColumnRules[2] * 1440;
    for (const auto& [name, print] : layouts) {
        SCOPED_TRACE(name);
        common::gPrintBarcode = "NO";
        const std::size_t job = laser->jobs().size();
        ASSERT_EQ(print(), LaserJobOutcome::Done);
        ASSERT_EQ(laser->jobs().size(), job + 1);
        std::vector<std::string> figures;
        for (const gfx::DrawnPage& page : laser->jobs()[job].pages) {
            int segments = 0;
            for (const gfx::DrawOp& op : page.ops) {
                if (const auto* line = std::get_if<gfx::LineOp>(&op);
                    line && line->x1 == line->x2 && std::abs(line->x1 - beforeConsignee) < 1)
                    ++segments;
                const auto* text = std::get_if<gfx::TextOp>(&op);
                if (!text) continue;
                for (const WordBox& w : wordsOf(*text))
                    for (const char* figure : {"12345.678", "1234", "0.500", "99999.999", "12345"})
                        if (w.word == figure) {
                            figures.push_back(w.word);
                            EXPECT_GT(w.left, afterConsignment) << w.word;
                            EXPECT_LT(w.right, beforeConsignee - 20) << w.word;
                        }
            }
            EXPECT_EQ(segments, 1) << "the rule before the consignee gave way";
        }
        std::ranges::sort(figures);
        EXPECT_EQ(figures, (std::vector<std::string>{"0.500", "1234", "12345", "12345.678", "99999.999"}));
    }
}

} // namespace
} // namespace despatchly::runsheet
