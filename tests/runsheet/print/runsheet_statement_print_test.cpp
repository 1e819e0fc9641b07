// The boxed run sheet statement: consignee groups with ditto, address and
// count rows, page rules, totals, and printer failures.

#include "runsheet/print/runsheet_statement_print.h"

#include "text_station.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using testing::TextLine;
using testing::TextRunDate;
using testing::TextStation;

class StatementTest : public ::testing::Test, public TextStation {
protected:
    bool print(std::int64_t runsheetNo = 41) { return PrintRunsheetStatement(place(), runsheetNo, TextRunDate()); }
};

TextLine line(const char* origin, std::int64_t no, const char* name, const char* address1, const char* address2,
              int group) {
    return {origin, no, std::string(name), std::string(address1), std::string(address2), group};
}

// A party run sheet: a consignee of three lines, the last at a new address,
// and a consignee of one.
std::vector<TextLine> partyLines() {
    return {line("BLR", 1001, "RAVI TRADERS", "12 MAIN ROAD", "ZENPUR", 1),
            line("BLR", 1002, "RAVI TRADERS", "12 MAIN ROAD", "ZENPUR", 1),
            line("DEL", 100300, "RAVI TRADERS", "14 NEW STREET", "ZENPUR", 1),
            line("ZNP", 1004, "MEENA STORES", "3 MARKET ROAD", "NORTH ZENPUR", 2)};
}

TEST_F(StatementTest, ThePartyRunsheetPrintsItsGroupsRowByRowInTheLaserStyle) {
    saveRunsheet(41, TextRunDate(), "ScannerParty", partyLines());
    ASSERT_TRUE(print());

    const std::string bar = "  |    |             |        |";
    const std::string rule = "  " + std::string(80, '-');
    const std::vector<std::string> expected = {
        "",
        std::string(62, ' ') + "Page No:    1",
        "",
        std::string(37, ' ') + "ZENPUR EXPRESS",
        "",
        std::string(41, ' ') + "ZENPUR",
        std::string(52, ' ') + "Phone No :0431-2400100",
        std::string(12, ' ') + "Runsheet Statement  - ZNP",
        "",
        "",
        "  Area   : ANNA NAGAR",
        "         Runsheet No:  41",
        "",
        "  Staff  : ST01",
        "         Date       :  14-Jan-2025",
        "",
        rule,
        "  S.No.| C. No.      | Origin   | Consignee Details            | Signature,Seal&Time",
        rule,
        bar + "                              |",
        bar + "                              |",
        bar + "                              |",
        "  |  1 |1001         |BLR     |RAVI TRADERS                  |",
        bar + "12 MAIN ROAD                  |",
        bar + "ZENPUR                        |",
        "  |  2 |1002         |BLR     | --do--                       |",
        "  |  3 |100300       |DEL     | --do--                       |",
        bar + "14 NEW STREET                 |",
        bar + "    No of Documents:    3         |",
        rule,
        bar + "                              |",
        bar + "                              |",
        bar + "                              |",
        "  |  4 |1004         |ZNP     |MEENA STORES                  |",
        bar + "3 MARKET ROAD                 |",
        bar + "NORTH ZENPUR                  |",
        bar + "    No of Documents:    1         |",
        rule,
        "",
        "  Total Documents        :    4",
        "",
        "  Delivered Documents    :",
        "",
        "  Non Delivery Documents :",
        "",
        "  Entered by             :    OPER7   at 05:30:05 PM",
        "",
        "",
        "",
        "",
        "            Verified by" + std::string(40, ' ') + "Staff Signature",
    };
    EXPECT_THAT(joined(), ::testing::ElementsAreArray(expected));
    // The count row's closing bar stands in column 66.
    EXPECT_EQ(joined()[28].rfind('|'), 65u);
    EXPECT_TRUE(driver.messages().empty());
}

} // namespace
} // namespace despatchly::runsheet
