/*
 * Checks the version decision alone, without database or windows: ApplyVersionGate gets a version
 * row or none, today's date and the program's version, and returns pass, update available or
 * refused.
 */
#include "shell/version_gate.h"

#include <gtest/gtest.h>

namespace despatchly::shell {
namespace {

TEST(VersionGate, DecidesByVersionTextsAndTheExpiryDate) {
    const std::string today = "2025-01-15";
    // Rows that leave out the last member are checked as version 1.0.27; only the "case differs"
    // row sets its own.
    const struct {
        const char* what;
        std::optional<VersionRow> row;
        VersionGate expected;
        const char* appVersion = "1.0.27";
    } cases[] = {
        {"no row lets every version start", std::nullopt, VersionGate::Pass},
        {"current version", VersionRow{"1.0.27", "1.0.26", "2020-01-01"}, VersionGate::Pass},
        {"previous version before its expiry", VersionRow{"1.0.28", "1.0.27", "2025-01-16"},
         VersionGate::UpdateAvailable},
        {"previous version on its expiry day", VersionRow{"1.0.28", "1.0.27", "2025-01-15"},
         VersionGate::UpdateAvailable},
        {"previous version the day after", VersionRow{"1.0.28", "1.0.27", "2025-01-14"}, VersionGate::Refused},
        {"previous version without expiry date", VersionRow{"1.0.28", "1.0.27", std::nullopt},
         VersionGate::UpdateAvailable},
        {"neither version, before expiry", VersionRow{"1.0.29", "1.0.28", "2030-01-01"}, VersionGate::Refused},
        {"neither version, no expiry date", VersionRow{"1.0.29", "1.0.28", std::nullopt}, VersionGate::Refused},
        {"case differs", VersionRow{"1.0.27-RC", "1.0.26", std::nullopt}, VersionGate::Refused, "1.0.27-rc"},
        {"trailing space differs", VersionRow{"1.0.27 ", "1.0.26", std::nullopt}, VersionGate::Refused},
    };
    // With today at 2025-01-15, a previous version expiring that day still runs, and one that
    // expired on the 14th is refused. Versions are compared as exact texts, so "1.0.27 " with its
    // blank is not 1.0.27.
    for (const auto& c : cases)
        EXPECT_EQ(ApplyVersionGate(c.row, today, c.appVersion), c.expected) << c.what;
}

} // namespace
} // namespace despatchly::shell
