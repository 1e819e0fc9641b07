// The column rules of the laser run sheets never cut through a word: every
// heading and every field of a line stands between its rules, which run
// whole down the page; only a line's barcode makes a rule give way.

#include "runsheet/print/laser_page_header.h"
#include "runsheet/print/party_layout.h"
#include "runsheet/print/scanner_layout.h"

#include "laser_station.h"
#include "platform/gfx/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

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

// The vertical rules of a page, by their x in twips.
std::vector<const gfx::LineOp*> verticalRules(const gfx::DrawnPage& page) {
    std::vector<const gfx::LineOp*> rules;
    for (const gfx::DrawOp& op : page.ops)
        if (const auto* line = std::get_if<gfx::LineOp>(&op); line && line->x1 == line->x2) rules.push_back(line);
    return rules;
}

// What keeps a page's column rules from standing whole: a rule drawn in
// more than one piece (or not at all), or a heading or a line's row above
// or below the rules.
std::vector<std::string> brokenRules(const gfx::DrawnPage& page) {
    std::vector<std::string> faults;
    double top = 0, bottom = 0;
    for (const double at : kColumnRules) {
        std::vector<const gfx::LineOp*> pieces;
        for (const gfx::LineOp* rule : verticalRules(page))
            if (std::abs(rule->x1 - at * 1440) < 1) pieces.push_back(rule);
        if (pieces.size() != 1) {
            faults.push_back("rule at " + std::to_string(at) + " in " + std::to_string(pieces.size()) + " pieces");
            continue;
        }
        top = std::min(pieces[0]->y1, pieces[0]->y2);
        bottom = std::max(pieces[0]->y1, pieces[0]->y2);
    }
    for (const gfx::DrawOp& op : page.ops) {
        const auto* text = std::get_if<gfx::TextOp>(&op);
        if (!text || std::abs(text->x - kRowLeft * 1440) > 1) continue;
        const std::string_view shown(text->text);
        const bool heading = shown.rfind("S No", 0) == 0;
        const bool row = !shown.empty() && shown[0] >= '1' && shown[0] <= '9';
        if ((heading || row) && (text->y < top || text->y + text->height > bottom))
            faults.push_back(std::string(shown.substr(0, 20)) + " outside the rules");
    }
    return faults;
}

class LaserRulesTest : public ::testing::Test, public LaserStation {};

// A busy station's run sheet, printed without barcodes in both layouts:
// on every page each of the five rules is one line from the headings to
// below the last line, and no word of the page (a 10-digit number after
// its origin, a busy weight and piece count, a name cut to its 30
// characters, a COD amount, a group's count) reaches a rule.
TEST_F(LaserRulesTest, EveryColumnRuleStandsWholeDownEachPageOfABusyStation) {
    const std::vector<SavedLine> lines = busyLines();
    saveRunsheet(7, RunDate(), "Scanner", lines);
    saveRunsheet(8, RunDate(), "ScannerParty", lines);
    common::gPrintBarcode = "NO";
    const std::vector<std::pair<const char*, std::function<LaserJobOutcome()>>> layouts = {
        {"scanner", [&] { return PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())); }},
        {"party", [&] { return PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())); }},
    };
    for (const auto& [name, print] : layouts) {
        SCOPED_TRACE(name);
        const std::size_t job = laser->jobs().size();
        ASSERT_EQ(print(), LaserJobOutcome::Done);
        ASSERT_EQ(laser->jobs().size(), job + 1);
        const auto& pages = laser->jobs()[job].pages;
        EXPECT_GE(pages.size(), 3u);
        std::set<std::string> words;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            EXPECT_EQ(brokenRules(pages[p]), std::vector<std::string>{});
            EXPECT_EQ(rulesThroughWords(pages[p]), std::vector<std::string>{});
            for (const gfx::DrawOp& op : pages[p].ops)
                if (const auto* text = std::get_if<gfx::TextOp>(&op))
                    for (const WordBox& w : wordsOf(*text)) words.insert(w.word);
        }
        // The widest fields were printed, the names cut to their field.
        for (const char* word : {"DEL", "1028000000", "9999999992", "99999.999", "99999", "12345.678", "12345",
                                 "REGIS"})
            EXPECT_TRUE(words.contains(word)) << word;
        EXPECT_TRUE(std::ranges::any_of(words, [](const std::string& w) { return w.ends_with("99999.99"); }));
        EXPECT_FALSE(words.contains("REGISTERED"));
    }
}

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

// The largest COD amount the column holds stands whole between the rules
// of its column on both layouts, on the scanner sheet at least 2 points
// clear of the rule after the consignment, in a face no smaller than 6
// points; a small amount beside it keeps the body's 8 points.
TEST_F(LaserRulesTest, TheColumnsLargestCodAmountStaysBetweenItsRulesOnBothLayouts) {
    std::vector<SavedLine> lines(3);
    lines[0] = {"COD", 9999999990, "ACME TRADERS", "9999.500", 1200, "9999999999.99"};
    lines[1] = {"COD", 9999999991, "ZENITH AGENCIES", "0.500", 1, "150.50"};
    lines[2] = {"BLR", 1234567890, "SHORT", "0.5", 1, "0"};
    saveRunsheet(7, RunDate(), "Scanner", lines);
    saveRunsheet(8, RunDate(), "ScannerParty", lines);
    common::gPrintBarcode = "NO";
    struct Case {
        const char* name;
        std::function<LaserJobOutcome()> print;
        double clearOfRule;  // twips left of the rule after the consignment
    };
    const std::vector<Case> cases = {
        {"scanner", [&] { return PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())); }, 40},
        {"party", [&] { return PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t job = laser->jobs().size();
        ASSERT_EQ(c.print(), LaserJobOutcome::Done);
        ASSERT_EQ(laser->jobs().size(), job + 1);
        std::vector<std::string> amounts;
        for (const gfx::DrawnPage& page : laser->jobs()[job].pages) {
            EXPECT_EQ(brokenRules(page), std::vector<std::string>{});
            EXPECT_EQ(rulesThroughWords(page), std::vector<std::string>{});
            for (const gfx::DrawOp& op : page.ops) {
                const auto* text = std::get_if<gfx::TextOp>(&op);
                if (!text) continue;
                for (const WordBox& w : wordsOf(*text)) {
                    if (!w.word.ends_with("9999999999.99") && !w.word.ends_with("150.50")) continue;
                    amounts.push_back(w.word);
                    EXPECT_GE(gfx::resolveFont(text->font).sizePoints, 6) << w.word;
                    if (c.clearOfRule == 0) continue;
                    EXPECT_GT(w.left, kColumnRules[0] * 1440) << w.word;
                    EXPECT_LT(w.right, kColumnRules[1] * 1440 - c.clearOfRule) << w.word;
                    EXPECT_EQ(gfx::resolveFont(text->font).sizePoints, w.word.ends_with("150.50") ? 8 : 6) << w.word;
                }
            }
        }
        std::ranges::sort(amounts);
        EXPECT_EQ(amounts.size(), 2u) << ::testing::PrintToString(amounts);
        EXPECT_TRUE(std::ranges::any_of(amounts, [](const std::string& w) { return w.ends_with("9999999999.99"); }));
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

// The largest subtotal the party sheet prints for a page: eleven COD
// documents, a page's worth, of the column's largest amount to one party,
// closed at the foot of the other stations' pass, its label and count whole
// and clear of the rule before the remarks, in a readable face; a small
// group's subtotal, closed within the pass, keeps the body's 8 points.
TEST_F(LaserRulesTest, TheLargestSubtotalAPageHoldsStaysClearOfTheRemarksRule) {
    std::vector<SavedLine> lines;
    lines.push_back({"BLR", 1234567890, "BETA STORES", "0.5", 1, "10"});
    lines.push_back({"BLR", 1234567891, "BETA STORES", "0.5", 1, "5.5"});
    for (int i = 0; i < 11; ++i) lines.push_back({"COD", 9999999900 + i, "ACME TRADERS", "0.5", 1, "9999999999.99"});
    saveRunsheet(8, RunDate(), "ScannerParty", lines);
    common::gPrintBarcode = "NO";
    ASSERT_EQ(PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs().size(), 1u);
    const double rule = kColumnRules[3] * 1440;
    std::vector<std::string> subtotals;
    for (const gfx::DrawnPage& page : laser->jobs()[0].pages) {
        EXPECT_EQ(rulesThroughWords(page), std::vector<std::string>{});
        for (const gfx::DrawOp& op : page.ops) {
            const auto* text = std::get_if<gfx::TextOp>(&op);
            if (!text || !std::string_view(text->text).starts_with("Sub Total :")) continue;
            const std::string shown(text->text);
            subtotals.push_back(shown);
            SCOPED_TRACE(shown);
            const double right = text->x + gfx::textWidthTwips(text->font, shown);
            EXPECT_LE(right, rule - 40) << (rule - right) / 20 << " pt short of the rule";
            EXPECT_EQ(gfx::resolveFont(text->font).sizePoints, shown.ends_with(": 2") ? 8 : 6);
        }
    }
    EXPECT_EQ(subtotals, (std::vector<std::string>{"Sub Total :15.50 No.Of Docs: 2",
                                                   "Sub Total :109999999999.89 No.Of Docs: 11"}));
}

} // namespace
} // namespace despatchly::runsheet
