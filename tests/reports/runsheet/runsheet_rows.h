#pragma once

// Run sheet lines, run sheets and non-delivery actions put straight into the
// monthly database for the run sheet reports' tests.

#include <chrono>
#include <string>

namespace despatchly::testing {

struct RunsheetLine {
    std::chrono::local_days day;
    int load = 1;
    std::string deliveryStatus = "D";
    std::string origin = "BLR";
    long long consignmentNo = 0;
    int runsheetNo = 1;
    std::string reasonCode;  // empty: none stored
};

void AddLine(const RunsheetLine& line);
// A run sheet of a branch (its master row).
void AddRunsheet(std::chrono::local_days day, int runsheetNo, const std::string& branch);
// A non-delivery action; remainderNo 0 stores none.
void AddAction(std::chrono::local_days day, const std::string& status, int remainderNo);

} // namespace despatchly::testing
