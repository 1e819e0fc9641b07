#pragma once

// A report station with the incoming manifest reports registered and
// manifest lines put straight into the monthly database: document lines
// with every column the reports read, and parcel (HOTC) lines.

#include "reports/runsheet/report_station.h"
#include "platform/office/workbook_reader.h"

#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {

struct DocLine {
    std::chrono::local_days day = ReportStation::Today();
    std::string station = "MAA";  // the station that sent the manifest
    long long manifestNo = 11;
    std::string origin = "MAA";
    long long consignmentNo = 0;  // 0: the next free number
    std::string weight = "1.250";
    std::optional<std::string> status = "NORMAL";
    std::optional<std::string> remarks = std::nullopt;
    std::string machine = "PC1";
    std::string user = "OPER1";
    std::string entryTime = "10:15:30:120";
    int serial = 0;  // 0: the station's next serial
};

struct ParcelLine {
    std::string branch = "ZNP";
    std::string otc = "OTC1";
    std::string origin = "BLR";
    std::optional<std::string> pickup = std::nullopt;
    std::string status = "HOTC NORMAL";
    std::optional<std::string> remarks = std::nullopt;
    std::string weight = "2.500";
    std::chrono::local_days day = ReportStation::Today();
};

class ManifestStation : public ReportStation {
public:
    ManifestStation();

    // Each line gets the next serial of the station's day; answers the
    // consignment numbers.
    std::vector<long long> addDocLines(const std::vector<DocLine>& lines);
    // `count` lines like `line`.
    void addDocLines(const DocLine& line, int count);
    std::vector<long long> addParcelLines(const std::vector<ParcelLine>& lines);

    // The menu command opens the modal screen; `script` acts on it.
    void open(const std::string& item, const std::string& form, const std::function<void(ui::Form&)>& script) {
        openFromMenu(item, form, script);
    }

private:
    long long nextNumber_ = 500001;
    int nextSerial_ = 1;
};


// The sheet holds the grid's cells from row `firstRow`; a number cell
// holds the grid's number, whatever decimals it shows.
void ExpectSheetHolds(const office::Worksheet& sheet, int firstRow, const std::vector<std::vector<std::string>>& grid);

} // namespace despatchly::testing
