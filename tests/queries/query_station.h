#pragma once

// The station of the consignment queries: areas, reasons and cities known,
// and run sheet lines, non-delivery actions, post cards and manifest lines
// of one consignment put straight into the monthly database.

#include <array>
#include <string>
#include <vector>

#include "nd_report_station.h"

namespace despatchly::testing {

// A day of January 2025, the month of the queries' rows.
inline db::DateTime Day(int d) { return db::DateTime::date(2025, 1, d); }
// A text column's value: Null for no text.
db::Value TextOrNull(const char* text);

struct QueryLine {
    int day;
    std::string origin = "ABC";
    int printed = 1;
    std::string delivery = "D";
    int runsheetNo = 11;
    int serial = 3;
    std::string area = "A1";
    std::string reason{};        // none when empty
    std::array<std::string, 3> consignor{};
};

struct QueryAction {
    int day;
    std::string city = "ABCPUR";
    std::string status = "Normal";
    db::Value remainderNo{};
    const char* reason = "DA";
    const char* fDestination = nullptr;
    const char* to[3] = {"12 TEMPLE ST", nullptr, "ZENPUR"};
};

class QueryStation : public NDReportStation {
public:
    static constexpr long long kCon = 4455;

    QueryStation();

    void line(const QueryLine& line, long long con = kCon);
    void action(const QueryAction& action, long long con = kCon);
    void postCard(int day, const std::string& origin, const std::string& reason, long long con = kCon);
    void manifest(int day, const std::string& origin, int manifestNo, long long con = kCon);
    // The consignment on two run sheets of origin ABC, the earlier one
    // delivered, the later not, with a non-delivery action and a post card.
    void twoRunsheets();

    static std::vector<std::string> Row(const ui::FlexGrid& grid, int row);

private:
    long long nextReference_ = 800001;
};

} // namespace despatchly::testing
