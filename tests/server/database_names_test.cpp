/*
 * Checks that parseMonth reads both spellings of a month in either letter case, and that the
 * database name joins it to the station code.
 */
#include "server/database_names.h"

#include <gtest/gtest.h>

namespace despatchly::server {
namespace {

TEST(MonthDatabaseName, IsStationMonthAbbreviationAndTwoDigitYear) {
    struct Case {
        const char* text;
        const char* name;
    } cases[] = {{"2025-01", "ZNPJAN25"}, {"JAN25", "ZNPJAN25"}, {"dec09", "ZNPDEC09"},
                 {"2030-12", "ZNPDEC30"}, {"Sep24", "ZNPSEP24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto month = parseMonth(c.text);
        ASSERT_TRUE(month);
        EXPECT_EQ(monthDatabaseName(kDefaultStationCode, *month), c.name);
    }
    // Months run from 01 to 12 after a hyphen; abbreviations need three known letters and two
    // digits.
    for (const char* bad : {"", "2025-13", "2025-00", "JANUARY25", "XYZ25", "2025/01", "JAN2"})
        EXPECT_FALSE(parseMonth(bad)) << bad;
}

} // namespace
} // namespace despatchly::server
