#pragma once

// A report station with the delivery report registered and run sheets put
// straight into the monthly database: headers, lines with their reasons,
// areas and out and in times.

#include "reports/runsheet/report_station.h"
#include "platform/gfx/print_error.h"
#include "reports/delivery/frm_delivery_runsheet.h"

#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {

struct RunsheetHead {
    int number;
    std::string area = "A01";
    std::string mode = "Scanner";
    int load = 1;
    std::string branch = "ZNP";
    std::string staff = "4001";
    std::string contact = "";
};

// A run sheet line as the status reports read it: its reason (none when
// missing), area, staff and barcode DRS number (none before a print).
struct StatusLine {
    std::optional<std::string> reason = std::nullopt;
    std::string area = "A01";
    std::string staff = "4001";
    std::optional<long long> barNo = std::nullopt;
    std::string origin = "BLR";
};

class DeliveryStation : public ReportStation {
public:
    static constexpr const char* kItem = "mnuDelvReport";
    static constexpr const char* kForm = "frmDeliveryRunsheet";

    DeliveryStation();

    void addRunsheet(std::chrono::local_days day, const RunsheetHead& head);
    // One line per reason; std::nullopt stands for a line without one.
    void addLines(std::chrono::local_days day, int runsheet, const std::vector<std::optional<std::string>>& reasons,
                  std::optional<int> pageNo = std::nullopt);
    // The lines of a run sheet; answers the consignment number of each.
    std::vector<long long> addStatusLines(std::chrono::local_days day, int runsheet,
                                          const std::vector<StatusLine>& lines);
    void addArea(const std::string& code, const std::string& name);
    void addTimes(std::chrono::local_days day, int runsheet, const std::string& out, const std::string& in);
    void addParcelLines(std::chrono::local_days day, const std::string& status, int count);

    void open(const std::function<void(reports::frmDeliveryRunsheet&)>& script);
    // Enter in the date, branch (after typing `branch`), load (after typing
    // `load`) and order lists.
    void enterFilters(const std::string& branch = "", const std::string& load = "");

    static std::vector<std::vector<std::string>> gridOf(const ui::FlexGrid& grid);

private:
    int nextLine_ = 1;
};

} // namespace despatchly::testing
