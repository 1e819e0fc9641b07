#pragma once

// The non-delivery report station with a month of actions to count: two
// branches, four reasons, three cities, the company in its city, and ten
// actions of three statuses on the 10th and the 20th of January, one of
// them a return without a destination.

#include <chrono>
#include <string>
#include <vector>

#include "nd_report_station.h"

namespace despatchly::testing {

struct NDMonthStation : NDReportStation {
    NDMonthStation();

    // One action; an empty destination is none. Gives its consignment
    // number.
    long long add(std::chrono::local_days day, const std::string& status, const std::string& destination,
                  const std::string& branch, const std::string& reason);
    // The ten actions of the month.
    void addMonth();

    // The page header's top lines as the count reports print them on a
    // laser printer: centred in `centredIn` (36 or 40), the phone after `phoneLabel`.
    static std::vector<std::string> CountHeaderTop(int centredIn, const std::string& phoneLabel = "");
    static std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
    static std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then);

    static constexpr const char* kMargin = "  ";

private:
    long long nextReference_ = 200001;
};

// Short names for the expected lines: the margin and `n` blanks.
inline const std::string M = NDMonthStation::kMargin;
inline std::string B(int n) { return NDMonthStation::Blanks(n); }

} // namespace despatchly::testing
