#pragma once

// A day of out-station run sheet lines for the benchmarks of the daily
// upload file conversion, the conversion run through its screen, and its
// selection as the engine receives it.

#include "platform/db/connection.h"
#include "queries/upload_files.h"
#include "report_station.h"
#include "shell/menu_commands.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace despatchly::bench {

// The day converted, 14 January 2025, as the engine takes it in a bound
// value, and the station that converts it.
inline constexpr const char* kUploadDay = "2025-01-14";
inline constexpr const char* kUploadStation = "ZNP";

// `lines` run sheet lines of the day, two in three from another station.
inline void FillUploadDay(db::Connection& c, int lines) {
    c.BeginTrans();
    c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, DRSNo, "
              "ReasonCode, CreateDate) "
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
              "SELECT i / 40 + 1, ?, CASE WHEN i % 3 = 0 THEN 'TRZ' ELSE 'BLR' END, 50000000 + i, i % 40 + 1, "
              "CASE WHEN i % 2 = 0 THEN i / 40 + 1 ELSE NULL END, CASE i % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'DEL' "
              "ELSE NULL END, ? FROM n",
              {lines, db::DateTime::date(2025, 1, 14), db::DateTime::dateTime(2025, 1, 14, 15, 30, 5)});
    c.CommitTrans();
}

// The conversion's selection with $1 the day and $2 the station.
inline std::string UploadSelection() {
    return std::string("SELECT ") + queries::kUploadColumns +
           " FROM RunsheetDetails WHERE RunsheetDate = $1 AND Origin <> $2 ORDER BY LineId";
}

// The daily conversion of the day through its screen, opened by its
// command (the station's code kUploadStation); throws when it does not
// succeed.
inline void ConvertUploadDay(testing::ReportStation& station) {
    station.driver.onModal("frmConversion", [&](ui::Form& form) {
        station.driver.answerDefault();
        station.driver.click("cmdConvert");
        form.unload();
    });
    shell::ShowConversion(station.app);
    if (station.takePrompts() != std::vector<std::string>{"Successfully Converted..."})
        throw std::runtime_error("the conversion did not succeed");
}

} // namespace despatchly::bench
