// The page headers of the text-mode prints: the pre-printed DRS header's
// positions and fields, the list headers of a run sheet not found, and the
// creator and creation time they leave for the prints.

#include "runsheet/print/print_module.h"

#include "text_station.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using testing::TextRunDate;
using testing::TextStation;

// Prints one page header at a time and compares the finished job's text, row positions, fonts and
// end position with the expected ones. The fixture saves party run sheet 41; each test hands a
// header call to printed() and then reads the last job of the printer. The headers find a run
// sheet by its number, its date and the mode in common::gRunsheetMode, so that global has to be
// set before the header runs. The creator and creation time they find stay in globals from one
// header to the next.
class PrintModuleTest : public ::testing::Test, public TextStation {
protected:
    // Only 41 is saved for every test, so a header asked for 99 meets a run sheet that does not
    // exist.
    PrintModuleTest() { saveRunsheet(41, TextRunDate(), "ScannerParty", Singles(1, 5001)); }

    // Prints one header as its own job and gives where it left the position.
    template <class Header>
    double printed(Header header) {
        printing::TextPrint out(*printer, printing::StationTextPrintStyle());
        header(out);
        // The position is read while the job is still open; endDoc() then finishes the job, which
        // the callers read from printer->jobs().
        const double y = out.y();
        out.endDoc();
        return y;
    }
};

TEST_F(PrintModuleTest, ThePreprintedHeaderFillsItsBoxesFrom780TwipsDown) {
    struct Case {
        const char* name;
        const char* runsheetMode;
        bool plain;
        const char* printMode;
        std::int64_t drsNo;
        std::string thirdRow;
        double extraGap;  // below the blank fourth row
    };
    // The third row is built from fixed-width parts: the branch, 11 characters for the DRS number,
    // then the page. 40017 is filled up with six blanks, 12345678901 takes the whole width, and a
    // DRS number of 0 leaves 11 blanks.
    const std::string branch = "        ZNP  " + std::string(5, ' ');
    const std::string pageAt = "  " + std::string(32, ' ');
    const std::vector<Case> cases = {
        {"no DRS number", "ScannerParty", false, "Print", 0, branch + std::string(11, ' ') + pageAt + "   3", 230},
        {"a reprint", "ScannerParty", false, "Reprint", 40017,
         branch + "40017      " + pageAt + "   3-Reprint", 230},
        {"a reprint with a new number", "ScannerParty", false, "ReprintS", 12345678901,
         branch + "12345678901" + pageAt + "   3", 230},
        {"the plain header of a party run sheet", "ScannerParty", true, "Print", 40017,
         branch + "40017      " + pageAt + "   3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both modes are globals that the headers read, so they are set anew for each case. The
        // print mode "Reprint" adds "-Reprint" to the page number, while "ReprintS" does not.
        common::gRunsheetMode = c.runsheetMode;
        gPreprintMode = c.printMode;
        const double end = printed([&](printing::TextPrint& out) {
            if (c.plain)
                PrintPreprintHeaderPlain(out, 3, 41, TextRunDate(), c.drsNo);
            else
                PrintPreprintHeader(out, 3, 41, TextRunDate(), c.drsNo);
        });
        const std::vector<std::string> lines = testing::PageLines(printer->jobs().back().pages[0]);
        EXPECT_THAT(lines, ::testing::ElementsAre("        ST01" + std::string(26 + 21, ' ') + "14-Jan-2025",
                                                  "        ANNA NAGAR" + std::string(20 + 21, ' ') + "41",
                                                  c.thirdRow, ""));
        const auto rows = printer->lines(printer->jobs().size() - 1, 0);
        ASSERT_EQ(rows.size(), 4u);
        // The line height comes from the print itself: the step from row 1 to row 2 is one line
        // plus a gap of 80 twips, so taking 80 away leaves the line.
        const double line = rows[1].y - rows[0].y - 80;
        EXPECT_DOUBLE_EQ(rows[0].y, 780);
        EXPECT_DOUBLE_EQ(rows[2].y - rows[1].y, line + 80);
        EXPECT_DOUBLE_EQ(rows[3].y - rows[2].y, line + 200);
        // The end lies below the blank fourth row, hence four line heights. The fixed parts add up
        // to 1140 twips, and the further gap of 230 makes 1370 for the pre-printed header of a
        // party run sheet.
        EXPECT_DOUBLE_EQ(end, 780 + 80 + 80 + 200 + 4 * line + c.extraGap);
        // The barcode DRS number is bold, the branch and the page are not.
        for (const gfx::PrintedText& t : gfx::textsOf(printer->jobs().back().pages[0])) {
            // Without a DRS number the search would be for "0", which also occurs in texts such as
            // "ST01", so that case is left out.
            if (c.drsNo != 0 && t.text.find(std::to_string(c.drsNo)) != std::string::npos) {
                EXPECT_TRUE(t.font.bold);
            }
            // The page number is matched by its beginning, so "   3-Reprint" is covered as well.
            if (t.text == "ZNP" || t.text.rfind("   3", 0) == 0) {
                EXPECT_FALSE(t.font.bold) << t.text;
            }
        }
    }
    // A Scanner run sheet gets no further gap from either header.
    common::gRunsheetMode = "Scanner";
    saveRunsheet(42, TextRunDate(), "Scanner", Singles(1, 6001));
    // Page, date and DRS number are the same in both calls, so a gap added by just one of the
    // headers would make the two end positions differ.
    const double scanner = printed([](printing::TextPrint& out) { PrintPreprintHeader(out, 1, 42, TextRunDate(), 0); });
    const double plain =
        printed([](printing::TextPrint& out) { PrintPreprintHeaderPlain(out, 1, 42, TextRunDate(), 0); });
    EXPECT_DOUBLE_EQ(scanner, plain);
}

TEST_F(PrintModuleTest, AHeaderLeavesTheCreatorOfTheRunsheetItFoundForThePrints) {
    printed([](printing::TextPrint& out) { PrintRunsheetHeader(out, 1, 41, true, TextRunDate()); });
    EXPECT_EQ(gRunsheetCreateUser, " OPER7 ");
    EXPECT_EQ(gRunsheetCreateDate, "2025-01-14 17:30:05");

    // Another mode or date is not found: the values stay, the fields are blank.
    struct Case {
        const char* name;
        const char* mode;
        db::DateTime date;
    };
    // Each case differs from the saved run sheet in one key alone, the mode or the date, so a
    // failure shows which key the look-up ignored.
    for (const Case& c : {Case{"another mode", "Scanner", TextRunDate()},
                          Case{"another date", "ScannerParty", db::DateTime::date(2025, 1, 13)}}) {
        SCOPED_TRACE(c.name);
        common::gRunsheetMode = c.mode;
        printed([&](printing::TextPrint& out) { PrintPreprintHeader(out, 1, 41, c.date, 0); });
        // The first row reads ST01 and the date when the run sheet is found.
        EXPECT_EQ(testing::PageLines(printer->jobs().back().pages[0])[0], "");
        EXPECT_EQ(gRunsheetCreateUser, " OPER7 ");
        EXPECT_EQ(gRunsheetCreateDate, "2025-01-14 17:30:05");
    }
}

TEST_F(PrintModuleTest, AListHeaderOfARunsheetNotFoundKeepsItsTopBlockTitleAndRules) {
    struct Case {
        const char* name;
        std::function<void(printing::TextPrint&)> header;
        std::vector<std::string> afterTopBlock;
    };
    const std::string statementRule = "  " + std::string(80, '-');
    // Two columns of 39 dashes with two blanks between them are 80 wide, the same as the
    // statement's single rule.
    const std::string manifestRule = "  " + std::string(39, '-') + "  " + std::string(39, '-');
    const std::vector<Case> cases = {
        {"the statement header without headings",
         [](printing::TextPrint& out) { PrintRunsheetHeader(out, 7, 99, false, TextRunDate()); },
         {std::string(12, ' ') + "Runsheet Statement  - ZNP", "", statementRule}},
        {"the local manifest header without headings",
         [](printing::TextPrint& out) { PrintLocalManifestHeader(out, 7, 99, false, TextRunDate()); },
         {std::string(37, ' ') + "LOCAL MANIFEST", manifestRule}},
        {"the local manifest header with headings",
         [](printing::TextPrint& out) { PrintLocalManifestHeader(out, 7, 99, true, TextRunDate()); },
         {std::string(37, ' ') + "LOCAL MANIFEST", manifestRule,
          "  SNo.  RSNo  Origin      C. No." + std::string(20, ' ') + "SNo.  RSNo  Origin      C. No.",
          manifestRule}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printed(c.header);
        // Each header begins with these seven lines even though run sheet 99 does not exist; what
        // differs is added from the case.
        std::vector<std::string> expected = {"",
                                             std::string(62, ' ') + "Page No:    7",
                                             "",
                                             std::string(37, ' ') + "ZENPUR EXPRESS",
                                             "",
                                             std::string(41, ' ') + "ZENPUR",
                                             std::string(52, ' ') + "Phone No :0431-2400100"};
        expected.insert(expected.end(), c.afterTopBlock.begin(), c.afterTopBlock.end());
        // The match is exact in number and order, so column headings printed in spite of the false
        // flag would fail the case.
        EXPECT_THAT(testing::PageLines(printer->jobs().back().pages[0]), ::testing::ElementsAreArray(expected));
    }
}

} // namespace
} // namespace despatchly::runsheet
