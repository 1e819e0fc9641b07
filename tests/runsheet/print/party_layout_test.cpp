/*
 * Saves party run sheets with known lines, prints them on the laser station and compares both the
 * printed lines and the values written back to the stored details. One test follows the grouping
 * by consignee, the totals and the separate page for the home station; the other checks how lines
 * are divided among pages when barcodes are printed. In both, the serial number runs on over the
 * page breaks and the page's barcode number is derived from the run sheet number.
 */
#include "runsheet/print/party_layout.h"

#include "laser_station.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::runsheet {
namespace {

using testing::LaserStation;
using testing::RunDate;
using testing::SavedLine;

class PartyLayoutTest : public ::testing::Test, public LaserStation {
protected:
    // Both tests print run sheet 8 of the same date, so what they save has to use that number and
    // date.
    LaserJobOutcome print() { return PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())); }
};

// The six lines for other stations fill page 1, and the three for ZNP, the home station, start
// page 2 at serial 7.
TEST_F(PartyLayoutTest, GroupsByConsigneeWithFootersAndContinuesSerialsIntoTheHomeStationPass) {
    saveRunsheet(8, RunDate(), "ScannerParty",
                 {line("BLR", 1, "ACME TRADERS"), line("BLR", 2, "ACME TRADERS"), line("BLR", 3, "ACME TRADERS"),
                  line("MAA", 4, "BETA STORES", "10"), line("MAA", 5, "BETA STORES", "5.5"),
                  line("COD", 6, "GAMMA", "100"), line("ZNP", 7, "HOME ONE"), line("ZNP", 8, "HOME ONE"),
                  line("ZNP", 9, "HOME TWO")});
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs()[0].pages.size(), 2u);
    // A consignee's name is printed on the first line of its group and a dot on the others. A
    // group of several lines ends in a count, with a subtotal where amounts are due: 10 + 5.50 =
    // 15.50 for BETA STORES. GAMMA has a single line and shows its address instead. The page's
    // total is 15.50 + 100 = 115.50.
    EXPECT_EQ(linesFrom(0, 0, "1    BLR 1", 22),
              (std::vector<std::string>{
                  "10|1    BLR 1           0.500     1     ACME TRADERS",
                  "10|2    BLR 2           0.500     1     .",
                  "10|3    BLR 3           0.500     1     .",
                  "310|No.Of Docs: 3",
                  "10|4    MAA 4           0.500     1     BETA STORES",
                  "10|5    MAA 5           0.500     1     .",
                  "290|Sub Total :15.50 No.Of Docs: 2",
                  "10|6    COD 6           0.500     1     GAMMA",
                  "290|1 MAIN ROAD",
                  "290|ZENPUR",
                  "290|9800000001",
                  "48|COD Amt Rs.:      100.00",
                  "10|Tot Docs:   6    Tot COD Amt:  115.50     Delvd Docs:     Non Delvd Docs:    Delvy pts:",
                  "10|Entered By :OPER1 01/14/2025     Printed on: 14-01-2025 18:05:09",
                  "10|Verified By                                        Staff Signature"}));
    // The closing totals cover the whole run sheet: 2 pages and 9 documents, not just the three on
    // this page.
    EXPECT_EQ(linesFrom(0, 1, "7    ZNP 7", 6),
              (std::vector<std::string>{"10|7    ZNP 7           0.500     1     HOME ONE", "10|8    ZNP 8           0.500     1     .",
                                        "290|No.Of Docs: 2", "10|9    ZNP 9           0.500     1     HOME TWO",
                                        "10|Tot. Runsheet:- 2     Total Dox:-    9     I Delivery:-          "
                                        "II Delivery:-          RTN Dox:-",
                                        "10|Out Time:-          In Time:-          Total POD:-          Delvy Points:-"}));

    const auto first = stored(8, RunDate());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].serialNo, static_cast<int>(i + 1));
        EXPECT_EQ(first[i].pageNo, i < 6 ? 1 : 2);
        // The barcode number is the run sheet number times 100 plus the page: 8 gives 801 for page
        // 1 and 802 for page 2.
        EXPECT_EQ(first[i].barRsNo, i < 6 ? 801 : 802);
        EXPECT_EQ(first[i].printStatus, 1);
        EXPECT_EQ(first[i].transferStatus, 1);
    }

    // A reprint says so and marks the lines to be transferred again.
    ExpectReprint([&] { return print(); }, 8, 1, 1,
                  "10|Entered By :OPER1 01/14/2025     Reprinted on: 14-01-2025 18:05:09");
}

TEST_F(PartyLayoutTest, WithBarcodesAPageOfOtherStationsHoldsElevenConsignees) {
    common::gPrintBarcode = "YES";
    saveRunsheet(8, RunDate(), "ScannerParty", LaserStation::lines(30, "BLR", 1001));
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs()[0].pages.size(), 3u);
    // Thirty consignees at eleven to a page give 11 + 11 + 8.
    const std::vector<int> perPage = {11, 11, 8};
    int serial = 1;
    for (std::size_t page = 0; page < 3; ++page) {
        const auto texts = laser->lineTexts(0, page);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "DRS No.: DZNP80" + std::to_string(page + 1)), texts.end());
        // The numbers start at 1001 and end at 1030, so "BLR 1" occurs in each consignment row and
        // can be used to count them.
        const auto rows = std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("BLR 1") != std::string::npos; });
        EXPECT_EQ(rows, perPage[page]) << "page " << page + 1;
        for (int i = 0; i < perPage[page]; ++i, ++serial)
            EXPECT_EQ(stored(8, RunDate())[serial - 1].pageNo, static_cast<int>(page + 1));
    }
}

} // namespace
} // namespace despatchly::runsheet
