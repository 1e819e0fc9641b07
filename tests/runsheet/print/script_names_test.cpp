// A name in any script a station stores prints as its letters on both laser
// run sheets, in bold as a consignee and in the regular face as an address,
// within its column and clear of the rules on either side of it.

#include "runsheet/print/laser_page_header.h"
#include "runsheet/print/party_layout.h"
#include "runsheet/print/scanner_layout.h"

#include "laser_station.h"
#include "platform/gfx/fonts.h"
#include "support/drawn_text.h"
#include "support/installed_faces.h"
#include "support/placed_text.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace despatchly::runsheet {
namespace {

using testing::LaserStation;
using testing::RunDate;
using testing::SavedLine;

class LaserScriptNamesTest : public ::testing::Test, public LaserStation {};

// Every name of the table a line's consignee and its address (a COD line
// of another station, whose address the party sheet prints), beside a
// Latin name of a whole field: on both sheets each name prints its letters
// (none drawn by a face that lacks them, none as a box or a filled shape,
// every face embedded in the PDF), in a face no smaller than 6 points, its
// ink right of the rule before the consignee details and at least a point
// clear of the Remarks rule.
TEST_F(LaserScriptNamesTest, ANameInAnyScriptPrintsItsLettersWithinItsColumnOnBothSheets) {
    const std::string latin = "A CONSIGNEE NAME OF THIRTY CHA";
    std::vector<SavedLine> lines;
    std::int64_t number = 7000;
    for (const testing::ScriptName& name : testing::NamesInEveryScript()) {
        SavedLine line = LaserStation::line("COD", ++number, name.name, "100");
        line.address1 = name.name;
        lines.push_back(line);
    }
    lines.push_back(LaserStation::line("BLR", ++number, latin));
    saveRunsheet(7, RunDate(), "Scanner", lines);
    saveRunsheet(8, RunDate(), "ScannerParty", lines);
    common::gPrintBarcode = "NO";
    struct Case {
        const char* name;
        std::function<LaserJobOutcome()> print;
        bool addresses;
    };
    const std::vector<Case> cases = {
        {"scanner", [&] { return PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())); }, false},
        {"party", [&] { return PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t job = laser->jobs().size();
        ASSERT_EQ(c.print(), LaserJobOutcome::Done);
        ASSERT_EQ(laser->jobs().size(), job + 1);
        const gfx::PrintJob& printed = laser->jobs()[job];
        const testing::PdfFaults pdf =
            testing::ReadBackPdf(printed, station.folders().root() / (std::string(c.name) + ".pdf"));
        EXPECT_EQ(pdf.missingGlyphs, 0);
        EXPECT_EQ(pdf.filledShapes, 0);
        EXPECT_EQ(pdf.notEmbedded, std::vector<std::string>{});
        std::map<std::pair<std::string, bool>, int> seen;
        const std::vector<testing::DrawnText> drawn = testing::TextsBeyondAscii(printed);
        EXPECT_EQ(testing::InkIntoNeighbours(printed, drawn), std::vector<std::string>{});
        testing::RecordClearances(c.name, testing::InkClearances(printed, drawn));
        for (const testing::DrawnText& text : drawn) {
            const testing::ScriptName* name = testing::ScriptOf(text.item->text);
            if (!name) continue;
            SCOPED_TRACE(std::string(name->script) + (text.item->font->bold ? " bold" : ""));
            ++seen[{name->script, text.item->font->bold}];
            EXPECT_EQ(text.lost, std::vector<std::string>{});
            EXPECT_GE(text.item->font->sizePoints, 6);
            ASSERT_TRUE(text.ink.any);
            EXPECT_GT(text.ink.left, kColumnRules[2] * 1440 + 20)
                << testing::Points(text.ink.left - kColumnRules[2] * 1440) << " pt right of the rule before it";
            EXPECT_LT(text.ink.right, kColumnRules[3] * 1440 - 20)
                << testing::Points(kColumnRules[3] * 1440 - text.ink.right) << " pt left of the Remarks rule";
        }
        for (const testing::ScriptName& name : testing::NamesInEveryScript()) {
            EXPECT_EQ(seen[std::pair(std::string(name.script), true)], 1) << name.script << " as the consignee";
            EXPECT_EQ(seen[std::pair(std::string(name.script), false)], c.addresses ? 1 : 0)
                << name.script << " as the address";
        }
        // The Latin name fills its field as it always did.
        std::size_t latinNames = 0;
        for (const gfx::DrawnPage& page : printed.pages)
            for (const gfx::PrintedText& piece : gfx::textsOf(page))
                if (piece.text.starts_with(latin)) {
                    ++latinNames;
                    EXPECT_EQ(piece.font.sizePoints, 9);
                }
        EXPECT_EQ(latinNames, 1u);
        EXPECT_EQ(testing::ItemsPastPrintableArea(printed), std::vector<std::string>{});
        EXPECT_EQ(testing::SheetsBelowReadableSize(printed), std::vector<std::string>{});
    }
}

} // namespace
} // namespace despatchly::runsheet
