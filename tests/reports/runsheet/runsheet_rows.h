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
    std::string reasonCode{};  // empty: none stored
};

void AddLine(const RunsheetLine& line);
// A run sheet of a branch (its master row).
void AddRunsheet(std::chrono::local_days day, int runsheetNo, const std::string& branch);
// A non-delivery action; remainderNo 0 stores none.
void AddAction(std::chrono::local_days day, const std::string& status, int remainderNo);

// A run sheet's header as the entry screens save it.
struct RunsheetHeader {
    std::chrono::local_days day;
    int runsheetNo = 1;
    std::string area = "A01";
    std::string staff = "7";
    std::string mode = "Scanner";
    int documents = 1;
    std::string user{};
    std::string machine{};
};
void AddHeader(const RunsheetHeader& header);
// One line of a run sheet with its stored area name and entry time (empty
// texts store none).
void AddTimedLine(std::chrono::local_days day, int runsheetNo, const std::string& area, int serialNo,
                  const std::string& areaName, const std::string& entryTime);
void AddArea(const std::string& code, const std::string& name);
void AddStaff(long long code, const std::string& name);

} // namespace despatchly::testing
