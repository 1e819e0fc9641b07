// The run sheet selection's test of an allocated run sheet beside the same
// number on another date: the lines of the chosen date alone say whether
// every line carries its barcode DRS number.

#include "preview_station.h"

#include "shell/menu_commands.h"

#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using namespace common;
using testing::PreviewStation;
using testing::TextRunDate;

class SelectionNeighbours : public ::testing::Test, public PreviewStation {};

TEST_F(SelectionNeighbours, TheChosenDatesLinesAloneMakeARunsheetAllocated) {
    const db::DateTime nextDay = db::DateTime::date(2025, 1, 15);
    // 45 allocated on the date, its number's line of the next day not; 46
    // the other way round.
    saveRunsheet(45, TextRunDate(), "Scanner", Singles(2, 5001));
    saveRunsheet(45, nextDay, "Scanner", Singles(1, 8001));
    saveRunsheet(46, TextRunDate(), "Scanner", Singles(1, 6001));
    saveRunsheet(46, nextDay, "Scanner", Singles(1, 8002));
    gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 7001 WHERE ConsignmentNo IN (5001, 5002, 8002)");
    struct Case {
        const char* number;
        const char* window;
        bool allocated;
    };
    for (const Case& c : {Case{"45", "frmRunsheetReport", true}, Case{"46", "frmRunsheetEdit", false}}) {
        SCOPED_TRACE(c.number);
        gMainOffice = true;
        gBranchCode = "ZNP";
        opened.clear();
        driver.clearMessages();
        if (c.allocated) driver.answerDefault();
        select("mnuRunsheetEdit", {.number = c.number});
        EXPECT_EQ(driver.prompts().size(), c.allocated ? 1u : 0u);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].window, c.window);
        EXPECT_EQ(opened[0].runsheetDate.dateOnly(), TextRunDate());
    }
}

} // namespace
} // namespace despatchly::runsheet
