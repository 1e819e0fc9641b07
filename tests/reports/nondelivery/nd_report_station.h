#pragma once

// The report station with the non-delivery register reached through its
// shared access object, a main-office installation working in January 2025,
// and actions put straight into the register.

#include <chrono>
#include <string>

#include "report_station.h"

namespace despatchly::testing {

struct NDAction {
    std::chrono::local_days day;
    std::string status = "Normal";
    std::string destination = "MADURAI";
    std::string branch;
    int remainderNo = 0;
    std::string from[4] = {"SENDER", "", "", ""};
    std::string to[4] = {"RECEIVER", "", "", ""};
    std::string fDestination;
    long long referenceNo = 0; // 0: the next one
};

class NDReportStation : public ReportStation {
public:
    NDReportStation();
    ~NDReportStation();

    void addAction(const NDAction& action);
    // `count` plain actions of a day.
    void addActions(std::chrono::local_days day, int count);
    // An empty register; references start again.
    void clearActions();

    static std::chrono::local_days Jan(unsigned d) {
        return std::chrono::local_days{std::chrono::year{2025} / 1 / std::chrono::day{d}};
    }

private:
    long long nextReference_ = 100001;
};

} // namespace despatchly::testing
