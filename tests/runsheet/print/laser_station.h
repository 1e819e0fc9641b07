#pragma once

// A station for the laser run sheet prints: the shared state a logged-in
// operator leaves, the program's printers with a recording laser printer
// as the current one, the print engine's services, and saved run sheets
// put straight into the monthly database.

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/sys/settings_store.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "printing/frm_printer_setup.h"
#include "runsheet/print/laser_job.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::shell {
class Screens;
}

namespace despatchly::testing {

// Twips to the inch, and the 110-dash rule of the laser run sheets.
inline constexpr double kTwips = 1440;
inline const std::string kDashes(110, '-');

// One saved line; the layouts print what is given here.
struct SavedLine {
    std::string origin = "BLR";
    std::int64_t consignmentNo = 0;
    std::string consignee;
    std::string weight = "0.500";
    std::optional<int> pieces = 1;
    std::string cod = "0";
    std::string user = "OPER1";
    int printStatus = 0;
    std::optional<int> pageNo{};
    std::optional<std::int64_t> barRsNo{};
    std::string address1 = "1 MAIN ROAD";
    std::string address2 = "ZENPUR";
    std::string mobile = "9800000001";
};

// What the database holds of a line after a print.
struct StoredLine {
    std::string origin;
    std::int64_t consignmentNo = 0;
    int serialNo = 0;
    std::optional<int> pageNo;
    std::optional<std::int64_t> barRsNo;
    int printStatus = 0;
    std::optional<int> transferStatus;
};

class LaserStation {
public:
    static constexpr const char* kLaser = "Station Laser";

    LaserStation();
    ~LaserStation();

    // A run sheet header and its lines, serial numbers in the order given;
    // header and lines are of `branch`.
    void saveRunsheet(std::int64_t runsheetNo, const db::DateTime& date, const std::string& mode,
                      const std::vector<SavedLine>& lines, const std::string& areaCode = "A01",
                      const std::string& branch = "ZNP", const std::string& contact = "RAVI KUMAR",
                      const std::optional<std::string>& vehicle = std::string("BIKE"));
    // n lines of origin `origin` numbered from `firstNo`, each its own consignee.
    static std::vector<SavedLine> lines(int n, const std::string& origin, std::int64_t firstNo);
    // The run sheet's lines in serial order.
    std::vector<StoredLine> stored(std::int64_t runsheetNo, const db::DateTime& date);

    // A busy station's run sheet: 10-digit numbers of the widest origin
    // ("DEL 1028000000"), weights and pieces as large as such a station
    // has, names of 60 characters, COD lines with their amounts, a
    // consignee of several lines, and the home station's lines; more than
    // a page in either laser layout.
    static std::vector<SavedLine> busyLines();
    // A line of `origin` numbered `no` for `consignee`, its COD amount `cod`.
    static SavedLine line(const std::string& origin, std::int64_t no, const std::string& consignee,
                          const std::string& cod = "0");
    // The page's lines from the first one starting with `from`, at most n,
    // as "<x in hundredths of an inch>|<text>", trailing blanks cut.
    std::vector<std::string> linesFrom(std::size_t job, std::size_t page, const std::string& from,
                                       std::size_t n) const;
    // Prints the run sheet of the day again: the reprint's "Entered By" line
    // on `page` of `job` reads `enteredBy`, and every line of the run sheet
    // stays printed and is marked to be transferred again.
    void ExpectReprint(const std::function<runsheet::LaserJobOutcome()>& print, std::int64_t runsheetNo,
                       std::size_t job, std::size_t page, const std::string& enteredBy);

    runsheet::LaserJobPlace place(bool preview) { return {app, printers, setUp, preview}; }
    // "Manual Runsheet Plain sheet Print" from its menu command on
    // `screens`: the paper at `paper`, "&Print" answered Yes.
    void printManualSheet(shell::Screens& screens, int paper);
    static runsheet::LaserRunsheet runsheet(std::int64_t runsheetNo, const db::DateTime& date);

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers{gfx::Printers::Options{station.folders().root() / "prints",
                                                  station.folders().root() / "settings", false}};
    gfx::RecordingPrinter* laser = nullptr;
    sys::SettingsStore settings{"Despatchly", station.folders().root() / "settings"};
    printing::PrinterSetUpScreen setUp{app, printers, settings};
};

// The Code 128 text of `text` as the printer records it: each of the barcode
// font's 8-bit characters as UTF-8.
std::string Code128(const std::string& text);

// Fails unless the pieces of a page starting with these texts stand right of
// the page's barcode, clear of its bars, and end on the paper.
void ExpectClearOfPageBarcode(const gfx::DrawnPage& page, std::initializer_list<const char*> starts);

// The run sheet date of the tests.
inline db::DateTime RunDate() { return db::DateTime::date(2025, 1, 14); }

} // namespace despatchly::testing
