#pragma once

// A month of incoming document manifest lines for the benchmarks of the
// incoming manifest details report, its statement over the whole month, and
// the report's fields set for that month.

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "report_station.h"

#include <chrono>
#include <string>

namespace despatchly::bench {

// The lines spread evenly over the 31 days and 12 sending stations, one
// status in ten not ordinary; the statuses of the status master.
inline void FillManifestMonth(db::Connection& c, int lines) {
    constexpr int kDays = 31;
    constexpr int kStations = 12;
    const int perStationDay = lines / (kDays * kStations);
    c.BeginTrans();
    long long base = 100000;
    for (int day = 1; day <= kDays; ++day)
        for (int s = 0; s < kStations; ++s) {
            c.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, "
                      "SerialNo, Weight, Status, Remarks, MachineId, CreateUser, EntryTime) "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "SELECT ?, ?, ?, 'BLR', ? + i, i, (i % 50) * 0.125, "
                      "CASE WHEN i % 10 = 0 THEN 'MISROUTE' ELSE 'NORMAL' END, NULL, 'PC1', 'OPER1', "
                      "'10:15:30:120' FROM n",
                      {perStationDay, db::DateTime::date(2025, 1, day), day * 100 + s, "S" + std::to_string(s + 10),
                       base});
            base += perStationDay;
        }
    c.CommitTrans();
    int id = 1;
    for (const char* status : {"NORMAL", "MISROUTE", "EXCESS", "SHORT"})
        c.execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (?, ?)", {id++, status});
}

// The details report's statement for the month in the order of its date,
// destination and consignment.
inline constexpr const char* kManifestMonthLines =
    "SELECT ManifestDate, Destination, SerialNo, ManifestNo, ConsignmentNo, Origin, Weight, Status, Remarks, "
    "MachineId, CreateUser, EntryTime FROM Run_Manifest WHERE ManifestDate >= '2025-01-01' AND ManifestDate <= '2025-01-31' "
    "ORDER BY ManifestDate, Destination, ConsignmentNo";

// The details report (frmIMFReport) set to the month in that order, as the
// operator types it, ready for Show.
inline void SetManifestDetailsToTheMonth(testing::ReportStation& station) {
    using namespace std::chrono;
    auto& driver = station.driver;
    driver.setDate("dtpFromDate", testing::ReportStation::At(local_days{year{2025} / 1 / 1}));
    driver.press(ui::key::Return);
    driver.setDate("dtpToDate", testing::ReportStation::At(local_days{year{2025} / 1 / 31}));
    driver.press(ui::key::Return);
    driver.focus("cboOrder");
    driver.pick("cboOrder", "ManifestDate,Destination,ConsignmentNo");
    driver.press(ui::key::Return);
}

} // namespace despatchly::bench
