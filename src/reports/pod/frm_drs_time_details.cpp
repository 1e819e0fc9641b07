/*
 * Fills one grid with two blocks for the picked date: local manifest spans per branch, then out,
 * return and POD scan times per run sheet. Show lays out the grid afresh and hands one row writer
 * to both blocks in turn, so the second continues where the first stopped. Clock times travel as
 * "hh:mm:ss" text: they are compared as text and become seconds when a duration is worked out. The
 * blocks show durations differently, plain seconds in the first and minutes with seconds in the
 * second.
 */
#include "reports/pod/frm_drs_time_details.h"

#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;

namespace {

// The creation times of each branch's local manifest lines of the date.
constexpr const char* kLocalManifests = "SELECT BranchCode, CreateDate FROM Run_LocalManifest "
                                        "WHERE ManifestDate = ? ORDER BY BranchCode";
// The lines of the date per area and run sheet (pending lines under 0),
// with their latest entry and POD scan times (texts of the time of day).
constexpr const char* kRunsheets =
    "SELECT AreaCode, RunsheetNo, COUNT(ConsignmentNo) AS TotDocs, MAX(EntryTime) AS RS_OutTime, "
    "MAX(PODScanTime) AS POD_ScanTime FROM RunsheetDetails WHERE RunsheetDate = ? "
    "GROUP BY AreaCode, RunsheetNo ORDER BY AreaCode, RunsheetNo";
// The return scans of the date's run sheets, whatever their area.
constexpr const char* kReturnScans = "SELECT RunsheetNo, DRS_ScanTime FROM tbl_DRS_Entry "
                                     "WHERE RunsheetDate = ? AND DRS_ScanTime IS NOT NULL";

constexpr const char* kNoLocalManifest = "Local Manifest Records Not Found ";
constexpr std::size_t kTimeLength = 8;  // hh:mm:ss

// The last four captions are blank because the manifest block fills five columns. The run sheet
// block needs all nine and writes its own heading as an ordinary row.
constexpr std::array<GridColumn, 9> kColumns = {{{"S.No", 800},
                                                 {"BCode", 1500},
                                                 {"LMF StartTime", 1600},
                                                 {"LMF EndTime", 1600},
                                                 {"Duration", 1600},
                                                 {"", 1600},
                                                 {"", 2200},
                                                 {"", 1600},
                                                 {"", 2200}}};

// A moment's time of day, "hh:mm:ss".
std::string timeOfDay(const db::DateTime& moment) {
    // Eight characters and the closing zero fit with room to spare. The zero padding matters: with
    // a fixed width, "09:59:00" sorts before "10:00:00" as text, and both blocks rely on that to
    // find the earliest and latest times.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", moment.hour, moment.minute, moment.second);
    return text;
}

// The seconds of the day a "hh:mm:ss" text (its first eight characters)
// stands for; none for a text that is no such time.
std::optional<int> secondsOfDay(const std::string& text) {
    // The length is tested first, so that positions 2 and 5 here and up to 7 below exist. Anything
    // after the eighth character is ignored.
    if (text.size() < kTimeLength || text[2] != ':' || text[5] != ':') return std::nullopt;
    int parts[3] = {};
    for (int p = 0; p < 3; ++p) {
        // Each part starts three characters after the one before, at 0, 3 and 6, which steps over
        // the colons.
        const char high = text[static_cast<std::size_t>(p * 3)];
        const char low = text[static_cast<std::size_t>(p * 3 + 1)];
        if (high < '0' || high > '9' || low < '0' || low > '9') return std::nullopt;
        parts[p] = (high - '0') * 10 + (low - '0');
    }
    // "01:02:03" gives 3600 + 120 + 3 = 3723.
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// A null becomes an empty text, which secondsOfDay refuses, so a duration built on it stays blank.
std::string timeText(const db::Value& value) {
    return value.isNull() ? std::string{} : value.asText().substr(0, kTimeLength);
}

} // namespace

std::optional<std::string> DurationText(const std::string& from, const std::string& to) {
    const std::optional<int> start = secondsOfDay(from);
    const std::optional<int> end = secondsOfDay(to);
    if (!start || !end) return std::nullopt;
    // From "10:00:00" to "10:02:05" is 125 seconds: 125 / 60 gives 2 minutes, and 125 - 120 leaves
    // 5 seconds.
    const int seconds = *end - *start;
    const int minutes = seconds / 60;
    return std::to_string(minutes) + " Mins " + std::to_string(seconds - 60 * minutes) + " Secs";
}

frmDRSTimeDetails::frmDRSTimeDetails(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmDRSTimeDetails"),
      lblArea(add<ui::Label>("lblArea")),
      lblDate(add<ui::Label>("lblDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgDel(add<ui::FlexGrid>("msgDel")),
      proBar(add<ui::ProgressBar>("proBar")) {
    build();
    WireOneDateReport({dtpFromDate, cmdShow, cmdExit, proBar}, [this] { show(); });
    // Return in the grid is bound to an empty step, and Escape leads back to the date for another
    // run.
    OnKeyDown(msgDel, {{ui::key::Return, [] {}}, {ui::key::Escape, [this] { dtpFromDate.setFocus(); }}});
}

void frmDRSTimeDetails::build() {
    setCaption("Delivery Runsheet Details");
    move(0, 0, 15000, 8160);
    lblArea.setCaption(" Branch Wise Delivery Report");
    lblArea.move(5400, 120, 4200, 360);
    lblDate.setCaption(" Date");
    lblDate.move(360, 660, 720, 300);
    dtpFromDate.move(1080, 600, 1800, 360);
    ShowDayMonthYear({&dtpFromDate});
    msgDel.move(120, 1140, 14760, 5880);
    proBar.move(120, 7080, 14760, 240);
    PlaceButtons(5760, 7440, 1680, {&cmdShow, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &cmdShow, &msgDel, &cmdExit});
}

void frmDRSTimeDetails::FormatDeliveryTimeGrid() {
    LayoutGrid(msgDel, kColumns);
    msgDel.setFixedCols(0);
    msgDel.setVisible(true);
    msgDel.setColAlignment(0, ui::CellAlign::RightCenter);
    msgDel.setColAlignment(1, ui::CellAlign::LeftCenter);
    // Columns 2 to 4 hold the start, the end and the seconds of the manifest block; the run sheet
    // block shares these settings, since alignment is set per column.
    for (int c = 2; c <= 4; ++c) msgDel.setColAlignment(c, ui::CellAlign::RightCenter);
}

// The order of the calls is the layout of the grid. A date without local manifests brings a
// message, yet the run sheet block is still filled, because fillLocalManifests returns nothing
// that would stop it.
void frmDRSTimeDetails::show() {
    FormatDeliveryTimeGrid();
    const db::DateTime date = dateOf(dtpFromDate);
    GridRows grid(msgDel);
    fillLocalManifests(date, grid);
    grid.skip(2);
    grid.add({"S.No", "Area Code", "Runsheet No", "Tot Docs", "RS OutTime", "DRS InTime", "Duration", "POD ScanTime",
              "Duration"});
    fillRunsheets(date, grid);
}

void frmDRSTimeDetails::fillLocalManifests(const db::DateTime& date, GridRows& grid) {
    struct Branch {
        std::string code;
        std::string start;
        std::string end;
    };
    std::vector<Branch> branches;
    for (db::Recordset rows = gMainConnection->query(kLocalManifests, {date}); !rows.eof(); rows.moveNext()) {
        const std::string code = rows["BranchCode"].asText();
        // A change of code opens a new branch, which works because the query sorts by BranchCode;
        // unsorted rows would split a branch over several lines. The branch is added before the
        // null test below, so one whose lines all lack a creation time is still listed, with blank
        // times.
        if (branches.empty() || branches.back().code != code) branches.push_back({code, {}, {}});
        const db::Value& created = rows["CreateDate"];
        if (created.isNull()) continue;
        const std::string time = timeOfDay(created.asDateTime());
        Branch& branch = branches.back();
        // An empty text means that no time has been taken yet, so the first one sets both ends.
        if (branch.start.empty() || time < branch.start) branch.start = time;
        if (branch.end.empty() || time > branch.end) branch.end = time;
    }
    if (branches.empty()) {
        tellNoRows(kNoLocalManifest, std::string{});
        dtpFromDate.setFocus();
        return;
    }
    ResetProgress(proBar);
    for (const Branch& branch : branches) {
        const std::optional<int> start = secondsOfDay(branch.start);
        const std::optional<int> end = secondsOfDay(branch.end);
        // The row number is read before the row is added and doubles as the serial. "09:00:00" to
        // "09:01:30" shows 90; a branch without times shows 0.
        grid.add({std::to_string(grid.row()), branch.code, branch.start, branch.end,
                  std::to_string(start && end ? *end - *start : 0)});
        AdvanceProgress(proBar);
    }
    proBar.setVisible(false);
}

// A run sheet without a return scan shows none of the times after it.
void frmDRSTimeDetails::fillRunsheets(const db::DateTime& date, GridRows& grid) {
    // Both queries go out in one call, and the results are used in the order of the statements:
    // run sheets at 0, return scans at 1.
    std::vector<db::Recordset> results =
        gMainConnection->send({{kRunsheets, {date}}, {kReturnScans, {date}}});
    std::map<std::int64_t, std::string> drsIn;
    for (db::Recordset scans = std::move(results[1]); !scans.eof(); scans.moveNext()) {
        const std::string time = timeOfDay(scans["DRS_ScanTime"].asDateTime());
        const std::int64_t runsheet = scans["RunsheetNo"].isNull() ? 0 : scans["RunsheetNo"].asInteger();
        // emplace leaves an existing entry alone and reports it, so the next line can keep the
        // earlier time: scans at 14:05:00 and then 13:50:00 leave 13:50:00. The area is not part
        // of the key, so every area row with the same run sheet number gets the same scan.
        auto [at, added] = drsIn.emplace(runsheet, time);
        if (!added && time < at->second) at->second = time;
    }
    db::Recordset rows = std::move(results[0]);
    if (rows.eof()) return;
    ResetProgress(proBar);
    // The serial is counted separately here, because the grid's row number already includes the
    // manifest block and the second heading.
    for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        const db::Value& number = rows["RunsheetNo"];
        const db::Value& docs = rows["TotDocs"];
        const std::string out = timeText(rows["RS_OutTime"]);
        // A null number is looked up under 0, the same key the scans were stored under; the two
        // rules must stay alike.
        const auto scanned = drsIn.find(number.isNull() ? 0 : number.asInteger());
        const std::string in = scanned == drsIn.end() ? std::string{} : scanned->second;
        // The POD time is shown at full length, unlike the out time, which timeText cuts to eight
        // characters. DurationText reads the first eight either way.
        const std::string pod = in.empty() || rows["POD_ScanTime"].isNull() ? std::string{}
                                                                             : rows["POD_ScanTime"].asText();
        grid.add({std::to_string(serial), rows["AreaCode"].asText(), number.asText(),
                  docs.isNull() ? "0" : docs.asText(), out, in,
                  in.empty() ? std::string{} : DurationText(out, in).value_or(""), pod,
                  in.empty() ? std::string{} : DurationText(in, pod).value_or("")});
        AdvanceProgress(proBar);
    }
    proBar.setVisible(false);
}

} // namespace despatchly::reports
