/*
 * Exercises two functions that rewrite a set of globals: one fills the padding strings with
 * spaces, the other puts the globals back to empty, false, zero or null. The globals outlive a
 * test, so the first test resets them before filling and does not depend on what ran earlier.
 */
#include "common/shared_state.h"

#include <gtest/gtest.h>

namespace despatchly::common {
namespace {

TEST(SharedState, PaddingStringsHoldAsManySpacesAsTheirNumber) {
    ResetSharedState();
    InitSpaceStrings();
    const struct {
        const std::string* text;
        std::size_t spaces;
    } cases[] = {{&gSpaces0, 0},   {&gSpaces1, 1},   {&gSpaces2, 2},   {&gSpaces3, 3},     {&gSpaces4, 4},
                 {&gSpaces5, 5},   {&gSpaces6, 6},   {&gSpaces7, 7},   {&gSpaces8, 8},     {&gSpaces9, 9},
                 {&gSpaces10, 10}, {&gSpaces20, 20}, {&gSpaces30, 30}, {&gSpaces40, 40},   {&gSpaces50, 50},
                 {&gSpaces60, 60}, {&gSpaces70, 70}, {&gSpaces80, 80}, {&gSpaces90, 90}, {&gSpaces100, 100},
                 {&gSpaces110, 110}, {&gSpaces120, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(*c.text, std::string(c.spaces, ' ')) << c.spaces;
}

TEST(SharedState, ResetGivesEveryValueItsStateBeforeTheFirstWrite) {
    // These values are moved off their defaults first, so a reset that skipped one of them would
    // fail below.
    gUserName = "ADMIN";
    gRightNonDelivery = true;
    gLoadNo = 2;
    gDefaultWeight = 0.25;
    gSelectedRunsheetNo = 123;
    gServerDate = db::DateTime::dateTime(2025, 1, 31, 10, 0, 0);
    gRecordset = db::Recordset({"a"}, {{db::Value(1)}});
    InitSpaceStrings();

    ResetSharedState();

    EXPECT_EQ(gUserName, "");
    EXPECT_FALSE(gRightNonDelivery);
    EXPECT_FALSE(gMainOffice);
    EXPECT_EQ(gLoadNo, 0);
    EXPECT_EQ(gDefaultWeight, 0.0);
    EXPECT_EQ(gSelectedRunsheetNo, 0);
    EXPECT_EQ(gServerDate, db::DateTime{});
    EXPECT_EQ(gRecordset.recordCount(), 0u);
    // The padding goes too: after a reset InitSpaceStrings has to run again before these strings
    // pad anything.
    EXPECT_EQ(gSpaces110, "");
    EXPECT_EQ(gMainConnection, nullptr);
}

} // namespace
} // namespace despatchly::common
