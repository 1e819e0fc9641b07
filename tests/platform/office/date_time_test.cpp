/*
 * Checks the conversion of workbook serial numbers to calendar dates and times, in both the 1900
 * and the 1904 day count, and the field checks on a DateTime.
 */
#include "platform/office/date_time.h"

#include <gtest/gtest.h>

namespace despatchly::office {
namespace {

TEST(DateTimeFromSerial, CountsDaysFromTheWorkbookEpoch) {
    struct Case {
        double serial;
        bool date1904;
        DateTime expected;
    };
    // Whole days select the date and the fraction the time: .999988426 of 86400 seconds is about
    // 86399, or 23:59:59. The same day is 1462 lower in the 1904 count, so 1 January 2024 is 45292
    // or 43830.
    const Case cases[] = {
        {1, false, {1900, 1, 1}},
        {59, false, {1900, 2, 28}},
        {60, false, {1900, 2, 29}},  // the leap day 1900 workbooks count
        {61, false, {1900, 3, 1}},
        {45292, false, {2024, 1, 1}},
        {45351.5, false, {2024, 2, 29, 12, 0, 0}},
        {45292.999988426, false, {2024, 1, 1, 23, 59, 59}},
        {2958465, false, {9999, 12, 31}},
        {0, true, {1904, 1, 1}},
        {43830.25, true, {2024, 1, 1, 6, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto got = DateTimeFromSerial(c.serial, c.date1904);
        ASSERT_TRUE(got) << c.serial;
        EXPECT_EQ(*got, c.expected) << c.serial;
    }
}

TEST(DateTimeFromSerial, GivesNothingOutsideTheCalendar) {
    // Zero is refused here but is the first day in the 1904 count; 2958466 is the day after 31
    // December 9999.
    for (double serial : {-1.0, 0.0, 2958466.0, 1e300})
        EXPECT_FALSE(DateTimeFromSerial(serial)) << serial;
}

TEST(IsValidDateTime, ChecksEveryField) {
    EXPECT_TRUE(IsValidDateTime({2024, 2, 29, 23, 59, 59}));
    EXPECT_TRUE(IsValidDateTime({2000, 2, 29}));
    // Each value has one field out of range. 29 February 1900 is invalid here even though
    // DateTimeFromSerial returns it for serial 60.
    for (const DateTime& bad : {DateTime{2023, 2, 29}, DateTime{1900, 2, 29}, DateTime{1899, 12, 31},
                                DateTime{10000, 1, 1}, DateTime{2024, 13, 1}, DateTime{2024, 4, 31},
                                DateTime{2024, 1, 1, 24}, DateTime{2024, 1, 1, 0, 60}, DateTime{2024, 1, 1, 0, 0, -1}})
        EXPECT_FALSE(IsValidDateTime(bad)) << bad.year << "-" << bad.month << "-" << bad.day;
}

} // namespace
} // namespace despatchly::office
