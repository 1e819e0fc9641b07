// The pre-printed page printing in the modes the reprints use: which
// numbers are registered for this PC, which lost numbers are logged, what
// the lines take, and what a missing run sheet or a short range prints.

#include "runsheet/preprint/preprint_print.h"

#include "preprint_station.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using runsheet::PrintRunsheetPreprint;

// Calls the page printing directly, without the screens. Two run sheets share the number 12 on
// different dates, and TearDown compares the older one's stamps with those taken at the start, so
// a print that went by number alone would fail whichever test it ran in.
class PreprintPrintTest : public PreprintTest {
protected:
    // Run sheet 12 of 40 lines printed whole from 7001: pages 1 to 3 carry
    // 7001 to 7003, and this PC stands at 7003. Run sheet 12 of the day
    // before was printed on pages of its own, 6001 and 6002.
    PreprintPrintTest() {
        saveRunsheet(12, kDayBefore, "Scanner", Singles(4, 99001));
        // Two lines to a page: serials 1 and 2 give page 1 with 6001, serials 3 and 4 page 2 with
        // 6002.
        gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = (SerialNo + 1) / 2, "
                                 "Bar_RSNo = 6000 + (SerialNo + 1) / 2 WHERE RunsheetDate = ?",
                                 {kDayBefore});
        // Taken before the first print below, so that print is covered by the comparison as well.
        dayBefore = Stamps(12, kDayBefore);
        SaveRunsheet(12, 40);
        int first = 0, last = 0;
        EXPECT_TRUE(PrintRunsheetPreprint(place(), 12, "Print", TextRunDate(), first, last, 7001));
        EXPECT_EQ(Current(), 7003);
    }
    void TearDown() override { EXPECT_EQ(Stamps(12, kDayBefore), dayBefore) << "the day before's run sheet 12"; }
    bool Print(const char* mode, int first, int last, std::int64_t number) {
        return PrintRunsheetPreprint(place(), 12, mode, TextRunDate(), first, last, number);
    }
    // Returns the logged numbers in the order they were written, and checks on the way that every
    // row names this branch, PC, user and day. The time is cut off before the dates are compared.
    std::vector<std::int64_t> Missing() {
        std::vector<std::int64_t> numbers;
        for (db::Recordset rows = gMainConnection->query(
                 "SELECT DRSNo, Branch, System_Id, CreateUser, TranDate FROM TBL_MISSING_BAR_DRSNO ORDER BY TranId");
             !rows.eof(); rows.moveNext()) {
            EXPECT_EQ(rows.field(1).asText(), "ZNP");
            EXPECT_EQ(rows.field(2).asText(), "PC-1");
            EXPECT_EQ(rows.field(3).asText(), "oper1");
            EXPECT_EQ(rows.field(4).asDateTime().dateOnly(), TextRunDate());
            numbers.push_back(rows.field(0).asInteger());
        }
        return numbers;
    }

    const db::DateTime kDayBefore = db::DateTime::date(2025, 1, 13);
    std::vector<LineStamp> dayBefore;
};

// This PC's number moves just when the print's last number lies past it, or when the PC has no row
// yet. "Reprint" logs no lost numbers; "ReprintS" logs a page's former number if the page had one
// and it differs from the new one.
TEST_F(PreprintPrintTest, AReprintRegistersOnlyNumbersPastThisPcsAndLogsTheNumbersPagesLose) {
    struct Case {
        const char* name;
        const char* mode;
        int first, last;
        std::int64_t number;
        std::optional<std::int64_t> current;  // before the print
        bool pageTwoUnnumbered;
        std::optional<std::int64_t> currentAfter;
        std::vector<std::int64_t> missing;
    };
    // For example, page 2 carries 7002. Printed on 7150 it loses 7002 and the PC moves from 7003
    // to 7150; printed on 5001 it loses 7002 too, but the PC stays at 7003. On 7002 itself nothing
    // is lost.
    const std::vector<Case> cases = {
        {"new sheets below this PC's number", "Reprint", 2, 3, 5001, 7003, false, 7003, {}},
        {"new sheets past this PC's number", "Reprint", 2, 3, 7101, 7003, false, 7102, {}},
        {"new sheets on a PC without a row", "Reprint", 2, 3, 5001, std::nullopt, false, 5002, {}},
        {"a page on its own sheet", "ReprintS", 2, 2, 7002, 7003, false, 7003, {}},
        {"a page on another sheet past this PC's number", "ReprintS", 2, 2, 7150, 7003, false, 7150, {7002}},
        {"a page on another sheet below it", "ReprintS", 2, 2, 5001, 7003, false, 7003, {7002}},
        {"a page whose lines carry no number", "ReprintS", 2, 2, 7150, 7003, true, 7150, {}},
        {"a page on another sheet, no row", "ReprintS", 2, 2, 5001, std::nullopt, false, 5001, {7002}},
        {"two pages on other sheets", "ReprintS", 1, 2, 7201, 7003, false, 7202, {7001, 7002}},
    };
    const std::vector<LineStamp> printed = Stamps(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gMainConnection->execute("DELETE FROM TBL_MISSING_BAR_DRSNO");
        // Restores 7001 to 7003 from the page numbers, because the case without numbers empties
        // page 2. It must run before that case's own update.
        gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 7000 + PageNo WHERE RunsheetDate = ?",
                                 {TextRunDate()});
        if (c.pageTwoUnnumbered)
            gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = NULL WHERE PageNo = 2 AND RunsheetDate = ?",
                                     {TextRunDate()});
        SetCurrent(c.current);
        EXPECT_TRUE(Print(c.mode, c.first, c.last, c.number));
        EXPECT_EQ(Current(), c.currentAfter);
        EXPECT_EQ(Missing(), c.missing);
        // The lines printed before keep their page and number.
        if (!c.pageTwoUnnumbered) {
            // Holds for "ReprintS" too: the printing itself doesn't renumber numbered lines. In
            // ReprintTest they do change after a print from the screen.
            EXPECT_EQ(Stamps(12), printed);
        }
    }
}

TEST_F(PreprintPrintTest, AReprintShowsItsModeAndNumbersOnlyTheLinesAddedSince) {
    // A consignment added after the first print stands on page 3.
    gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                             "SerialNo, GroupNo, RunsheetMode) VALUES (12, ?, 'A01', 'MAA', 99001, 41, 41, 'Scanner')",
                             {TextRunDate()});
    // Serial 41 falls on page (41 - 1) / 18 + 1 = 3, which is printed as 5002.
    EXPECT_TRUE(Print("Reprint", 2, 3, 5001));
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0][2], "        ZNP       5001" + std::string(41, ' ') + "   2-Reprint");
    EXPECT_EQ(pages[1][2], "        ZNP       5002" + std::string(41, ' ') + "   3-Reprint");
    EXPECT_EQ(pages[0][4], "    19  BLR  12019          CONSIGNEE 12019");
    // Four header lines and serials 37 to 40 come first, so the added line is at index 8 and the
    // rule that closes the lines at 9.
    EXPECT_EQ(pages[1][8], "    41  MAA  99001");
    EXPECT_EQ(pages[1][9], "  " + std::string(70, '-'));
    const std::vector<LineStamp> stamps = Stamps(12);
    // Stamps are indexed from 0, so 35 is serial 36. The old lines keep 7002 and 7003 although
    // their sheets now show 5001 and 5002; the new line, without a number until now, takes 5002.
    EXPECT_EQ(stamps[35], (LineStamp{2, 7002}));
    EXPECT_EQ(stamps[39], (LineStamp{3, 7003}));
    EXPECT_EQ(stamps[40], (LineStamp{3, 5002}));
}

TEST_F(PreprintPrintTest, ARangeBeforeTheLastLineEndsWithoutTheSummaryAndStillRegistersItsLastPage) {
    EXPECT_TRUE(Print("Reprint", 1, 1, 7101));
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    // Four header lines and the page's 18 consignments, with no summary after them, since lines
    // remain for later pages.
    EXPECT_EQ(pages[0].size(), 4u + 18u);
    EXPECT_EQ(Current(), 7101);

    // A first page past the last prints that page's header alone.
    EXPECT_TRUE(Print("Reprint", 3, 2, 7201));
    // pages() gives the latest print alone; the earlier prints had pages too and aren't counted
    // here.
    ASSERT_EQ(this->pages().size(), 1u);
    EXPECT_EQ(this->pages()[0].size(), 4u);
    EXPECT_EQ(Current(), 7101);
}

// A run sheet is identified by number, date and mode together, and a mismatch in one of them
// brings the message. One that exists but has no lines returns false without a message.
TEST_F(PreprintPrintTest, ARunsheetNotFoundOrWithoutLinesPrintsNothing) {
    // The constructor has already printed, so the count is compared with this value and not with
    // zero.
    const std::size_t jobs = printer->jobs().size();
    int first = 0, last = 0;
    driver.answerDefault();
    EXPECT_FALSE(PrintRunsheetPreprint(place(), 99, "Print", TextRunDate(), first, last, 7101));
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Runsheet Not exists"});
    // The same number on another date, or in another mode, is another run sheet.
    driver.answerDefault();
    EXPECT_FALSE(PrintRunsheetPreprint(place(), 12, "Print", db::DateTime::date(2025, 1, 12), first, last, 7101));
    common::gRunsheetMode = "ScannerParty";
    driver.answerDefault();
    EXPECT_FALSE(PrintRunsheetPreprint(place(), 12, "Print", TextRunDate(), first, last, 7101));
    EXPECT_EQ(takePrompts().size(), 2u);
    // The mode is put back so that the missing lines, and not the mode, are what stops the last
    // call.
    common::gRunsheetMode = "Scanner";
    gMainConnection->execute("DELETE FROM RunsheetDetails WHERE RunsheetDate = ?", {TextRunDate()});
    EXPECT_FALSE(PrintRunsheetPreprint(place(), 12, "Print", TextRunDate(), first, last, 7101));
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(printer->jobs().size(), jobs);
    EXPECT_EQ(Current(), 7003);
}

} // namespace
} // namespace despatchly::testing
