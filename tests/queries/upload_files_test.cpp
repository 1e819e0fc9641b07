// The upload text files, written through the screens the main window's
// commands open: the daily conversion, the branch-wise conversion, the
// branch text file and the viewer of the upload folder.

#include <strings.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/sys/folders.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "queries/frm_branch_wise_conversion.h"
#include "queries/query_screens.h"
#include "queries/upload_files.h"
#include "query_station.h"
#include "shell/menu_commands.h"

#include <gtest/gtest.h>

namespace despatchly::queries {
namespace {

using namespace common;
namespace fs = std::filesystem;
using testing::NDReportStation;

// Binary mode hands the bytes over as stored, so the "\r\n" ends can be compared. A file that is
// not there reads as an empty string, without an error of its own; the comparison with the
// expected text has to show it.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Creates the missing folders first and replaces whatever the file held. The stream is a
// temporary, closed at the end of its statement, so the bytes are on file before the next line
// opens a screen.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A directory iterator gives its entries in no promised order, so the names are sorted before they
// are compared. Subfolders are named too but not entered, and a folder that does not exist throws.
// Comparing the whole list also shows a stray file left beside the expected one.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using testing::TextOrNull;

// One run sheet line as a test states it. An unset `drsNo` or `created` is stored as an empty
// db::Value. `branch` and `day` come last so that most lines can leave them out and fall on branch
// ZNP and 15 January 2025; a new field placed before them would shift the values of the lists
// below.
struct UploadLine {
    const char* origin;
    long long consignment;
    long long runsheetNo;
    std::optional<long long> drsNo;
    const char* reason;
    std::optional<db::DateTime> created;
    const char* branch = "ZNP";
    int day = 15;
};

// The date part is fixed at 15 January 2025 and does not follow UploadLine::day. A line of day 16
// or 14 still carries a creation time of the 15th, so what sets it apart is its RunsheetDate.
db::DateTime Time(int h, int m, int s) { return db::DateTime::dateTime(2025, 1, 15, h, m, s); }

// The day of the golden file: every field at its widest and its narrowest,
// and a line of the home station, which stays out.
const std::vector<UploadLine> kGoldenDay = {
    {"BOM", 98765432, 1234, std::nullopt, "DE", Time(14, 7, 9)},
    {"MA", 42, 0, std::nullopt, nullptr, Time(9, 30, 0)},
    {"ZNP", 111, 3, std::nullopt, "DE", Time(10, 0, 0)},
    {"DEL", 999999999999, 5, 999999, "DEL", Time(23, 59, 59)},
    {"BLR", 1, 55, 0, "RT", Time(0, 0, 0)},
    {" XY ", 100000000000, 55, std::nullopt, "ABCDE", Time(12, 0, 0)},
    {"Q", 7, 999, 7, nullptr, std::nullopt},
    {"MAA", 123456789, 1, std::nullopt, "D", Time(0, 0, 1)},
    {"CCU", 555, 100000, std::nullopt, "NR", Time(12, 34, 56)},
    {"HYD", 10, 42, std::nullopt, "DE", Time(18, 0, 0)},
    {"PNQ", 99, 12345, std::nullopt, nullptr, Time(7, 5, 3)},
};

// Each test gets a new fixture, so these globals are set again before every test body. The screens
// are registered here because the tests open them by command or by form name. The branch has both
// a code, ZNP, and a name, ZENPUR, since the BranchCode of a stored line may hold either of them.
struct UploadFilesTest : ::testing::Test, NDReportStation {
    UploadFilesTest() {
        RegisterQueryScreens();
        gAdminConnection = station.openAdmin();
        gAppTitle = "Despatchly";
        gStationCode = "ZNP";
        gBranchCode = "ZNP";
        gBranchName = "ZENPUR";
    }
    // A derived destructor runs before those of its bases, so the admin connection is let go while
    // NDReportStation still stands.
    ~UploadFilesTest() override { gAdminConnection.reset(); }

    // The values follow the order of the question marks, not that of the column list: area, serial
    // number and mode are constants in the statement and take no value. The columns not named,
    // such as the consignee's, are left to the table.
    void add(const UploadLine& l) {
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
            "RunsheetMode, DRSNo, ReasonCode, CreateDate, BranchCode) VALUES (?, ?, 'A1', ?, ?, 1, 'Scanner', ?, ?, "
            "?, ?)",
            {l.runsheetNo, db::DateTime::date(2025, 1, l.day), std::string(l.origin), l.consignment,
             l.drsNo ? db::Value(*l.drsNo) : db::Value(), TextOrNull(l.reason),
             l.created ? db::Value(*l.created) : db::Value(), TextOrNull(l.branch)});
    }
    void add(const std::vector<UploadLine>& lines) {
        for (const UploadLine& l : lines) add(l);
    }
    // Runs a command without a menu item; `script` acts on its modal screen.
    void open(void (*command)(ui::Application&), const std::string& form,
              const std::function<void(ui::Form&)>& script) {
        // The checks of a test sit inside `script`. If the form never came up, none of them would
        // run and the test would pass with nothing checked; this flag turns that into a failure.
        bool opened = false;
        // The handler has to be in place before the command runs, because a modal screen keeps the
        // command from returning until it is closed. A script that leaves the screen open gets it
        // unloaded here, while one that closed it itself is left alone.
        driver.onModal(form, [&](ui::Form& screen) {
            opened = true;
            script(screen);
            if (screen.visible()) screen.unload();
        });
        command(app);
        EXPECT_TRUE(opened) << form;
    }
    // The picker at a day, as the user picks it, then Enter.
    void pickDay(int day) {
        // The Return at the end matters: it makes the screen take the date and moves the focus on,
        // to a control that differs by screen. The days used lie in January 2025; a date outside
        // the working month would be put back and keep the focus, as PickerKeysAndTheBusyBar
        // shows.
        driver.focus("dtpDate");
        driver.setDate("dtpDate", At(std::chrono::local_days{std::chrono::year{2025} / 1 / day}));
        driver.press(ui::key::Return);
    }
    // Clicks Convert, answering `messages` boxes; their prompts.
    std::vector<std::string> convert(int messages = 1, const char* button = "cmdConvert") {
        // The answers are queued before the click, since the whole conversion and its message
        // boxes run inside it. `messages` has to match the number of boxes the case brings up.
        // Taking the prompts also clears them, so a second call in one script returns just its
        // own.
        for (int i = 0; i < messages; ++i) driver.answerDefault();
        driver.click(button);
        return takePrompts();
    }
    // Both paths end in the same file name for 15 January 2025; the Branchwise folder is what
    // keeps the two conversions from writing over each other.
    static fs::path Daily(const char* name = "15-Jan25.txt") { return sys::dataFolder() / "UploadFile" / name; }
    static fs::path Branchwise() { return sys::dataFolder() / "UploadFile" / "Branchwise" / "15-Jan25.txt"; }
};

// The expected bytes come from the source tree, found through an environment variable the test run
// has to set. Without it the test is marked failed, but the function still returns an empty
// string, so the caller goes on.
std::string Golden() {
    const char* source = std::getenv("DESPATCHLY_SOURCE_DIR");
    if (!source) {
        ADD_FAILURE() << "DESPATCHLY_SOURCE_DIR names no source folder";
        return {};
    }
    return Read(fs::path(source) / "tests/queries/golden/inbound-upload-15-Jan25.txt");
}

// Each field of one record at its columns.
TEST(InboundUploadRecord, EveryFieldAtItsColumns) {
    struct Case {
        const char* name;
        db::Value origin, consignment, reason, drs, runsheet, created;
        std::vector<std::pair<int, std::string>> columns; // first position, text
    };
    const db::Value null;
    // Positions count from 1, as in the record layout: date at 2, station at 12, origin at 16,
    // time at 20, reason at 32, number at 46, origin again at 66, consignment at 69 and the
    // closing VKM at 86 to 88. The DRS number goes before the run sheet number: 31 and 1234 give
    // "DZNP000031". Text is trimmed and then cut, so " MA " gives "MA " and "DELHI" gives "DEL".
    const Case cases[] = {
        {"afternoon line with a DRS number",
         "BOM", 98765432LL, "DE", 31, 1234, db::DateTime::dateTime(2024, 3, 5, 14, 7, 9),
         {{1, "D03/05/2024ZNP BOM 14:07:09    DE        DZNP000031     INBOUND  BOM98765432         VKM\r\n"}}},
        {"pending line", " MA ", 42LL, null, null, 0, db::DateTime::dateTime(2024, 3, 5, 9, 30, 0),
         {{16, "MA "}, {20, "09:30:00"}, {32, "   "}, {46, "000000"}, {66, "MA "}, {69, "42          "}}},
        {"DRS number 0 counts", "BLR", 1LL, "RT", 0, 77, null,
         {{20, "        "}, {42, "DZNP000000"}, {69, "1           "}}},
        {"a DRS number of blanks gives way to the run sheet number", "BLR", 1LL, "RT", "  ", 77, null,
         {{42, "DZNP000077"}}},
        {"widest values", "DELHI", 999999999999LL, "ABCDE", 999999, 5, db::DateTime::dateTime(2024, 3, 5, 23, 59, 59),
         {{16, "DEL"}, {32, "ABC"}, {46, "999999"}, {69, "999999999999"}, {86, "VKM\r\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A recordset built in memory with one row, so the record is tested without a database or
        // a screen. The column names are those the conversion reads, and the values must stand in
        // the same order.
        db::Recordset line({"RunsheetDate", "Origin", "ConsignmentNo", "ReasonCode", "DRSNo", "RunsheetNo",
                            "CreateDate"},
                           {{db::DateTime::date(2024, 3, 5), c.origin, c.consignment, c.reason, c.drs, c.runsheet,
                             c.created}});
        UploadRecords records("ZNP");
        records.add(line.row());
        // A fatal check, because without a record the byte string would be empty and substr would
        // throw at the first position beyond it.
        ASSERT_EQ(records.count(), 1u);
        const std::string& record = records.bytes();
        // The length constant counts the 88 characters of the record without its line end; the 2
        // is for "\r\n".
        EXPECT_EQ(record.size(), kUploadRecordLength + 2);
        for (const auto& [position, text] : c.columns)
            EXPECT_EQ(record.substr(static_cast<std::size_t>(position - 1), text.size()), text) << "at " << position;
    }
}

// Whole records of the edge values each number field takes: zero, one
// digit, the widest, the first day and the last second of a year, and
// numbers stored with a fraction, rounded to their whole number first.
TEST(InboundUploadRecord, EdgeValuesGiveTheirWholeRecords) {
    struct Case {
        const char* name;
        db::DateTime day;
        db::Value consignment, drs, runsheet, created;
        std::string record;
    };
    const db::Value null;
    // Whole records are compared here, so a blank too many between two fields shows as well. The
    // last case settles how halves go: 41.5 becomes 42 and 2.5 becomes 3, where rounding to the
    // even number would give 2. The year 987 keeps four digits as "0987", and an empty creation
    // time leaves eight blanks.
    const Case cases[] = {
        {"zeros", db::DateTime::date(2000, 1, 1), 0LL, 0, 0, db::DateTime::dateTime(2000, 1, 1, 0, 0, 0),
         "D01/01/2000ZNP BOM 00:00:00    DE        DZNP000000     INBOUND  BOM0                VKM\r\n"},
        {"one digit each", db::DateTime::date(2009, 9, 9), 7LL, null, 1, db::DateTime::dateTime(2009, 9, 9, 1, 2, 3),
         "D09/09/2009ZNP BOM 01:02:03    DE        DZNP000001     INBOUND  BOM7                VKM\r\n"},
        {"widest", db::DateTime::date(9999, 12, 31), 999999999999LL, 999999, 5,
         db::DateTime::dateTime(9999, 12, 31, 23, 59, 59),
         "D12/31/9999ZNP BOM 23:59:59    DE        DZNP999999     INBOUND  BOM999999999999     VKM\r\n"},
        {"year before 1000", db::DateTime::date(987, 6, 5), 100000LL, null, 12345, null,
         "D06/05/0987ZNP BOM             DE        DZNP012345     INBOUND  BOM100000           VKM\r\n"},
        {"halves rounded", db::DateTime::date(2025, 1, 15), 41.5, 2.5, 0, db::DateTime::dateTime(2025, 1, 15, 12, 0, 0),
         "D01/15/2025ZNP BOM 12:00:00    DE        DZNP000003     INBOUND  BOM42               VKM\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::Recordset line({"RunsheetDate", "Origin", "ConsignmentNo", "ReasonCode", "DRSNo", "RunsheetNo",
                            "CreateDate"},
                           {{c.day, "BOM", c.consignment, "DE", c.drs, c.runsheet, c.created}});
        UploadRecords records("ZNP");
        records.add(line.row());
        ASSERT_EQ(records.count(), 1u);
        EXPECT_EQ(records.bytes(), c.record);
    }
    // A negative number fits no column: its line is listed, no record made.
    db::Recordset negative({"RunsheetDate", "Origin", "ConsignmentNo", "ReasonCode", "DRSNo", "RunsheetNo",
                            "CreateDate"},
                           {{db::DateTime::date(2025, 1, 15), "BOM", -1LL, null, null, 5, null},
                            {db::DateTime::date(2025, 1, 15), "MAA", 8LL, null, -2, 5, null}});
    UploadRecords records("ZNP");
    // Both rows go to one UploadRecords, which gathers the refused lines in the order they were
    // added.
    for (; !negative.eof(); negative.moveNext()) records.add(negative.row());
    EXPECT_EQ(records.count(), 0u);
    // The text names the number that would have been printed. The first line has no DRS number and
    // shows its run sheet 5; the second shows its DRS number -2, though its run sheet is 5 too.
    EXPECT_EQ(records.unfit(), (std::vector<std::string>{"BOM -1 on run sheet 5", "MAA 8 on run sheet -2"}));
}

// The number after "DZNP" has six columns and the consignment twelve. 1234567 has seven digits and
// 1234567890123 has thirteen, so both lines are refused rather than cut to another line's number.
// The third line, with 999999, just fits and is the one record counted.
TEST(InboundUploadRecord, NumbersTooWideForTheirColumnsAreListedNotWritten) {
    db::Recordset lines({"RunsheetDate", "Origin", "ConsignmentNo", "ReasonCode", "DRSNo", "RunsheetNo", "CreateDate"},
                        {{db::DateTime::date(2024, 3, 5), "BOM", 42LL, db::Value(), db::Value(), 1234567, db::Value()},
                         {db::DateTime::date(2024, 3, 5), "MAA", 1234567890123LL, db::Value(), 12, 1, db::Value()},
                         {db::DateTime::date(2024, 3, 5), "BLR", 5LL, db::Value(), db::Value(), 999999, db::Value()}});
    UploadRecords records("ZNP");
    for (; !lines.eof(); lines.moveNext()) records.add(lines.row());
    EXPECT_EQ(records.count(), 1u);
    // The second line is listed under 12, its DRS number, and not under its run sheet 1.
    EXPECT_EQ(records.unfit(), (std::vector<std::string>{"BOM 42 on run sheet 1234567", "MAA 1234567890123 on run sheet 12"}));
}

// The day file name has a two-digit day, a short month name and a two-digit year, with no dash
// before the year. SafeNamePart keeps letters, digits, "_" and "-" and drops the dots, slashes and
// blanks of these samples. When nothing is left, as with "../", it gives "_", so a name built from
// it is not empty.
TEST(UploadNames, DayFileNamesAndSafeNameParts) {
    EXPECT_EQ(UploadFileName(db::DateTime::date(2024, 3, 5)), "05-Mar24.txt");
    EXPECT_EQ(UploadFileName(db::DateTime::date(2025, 12, 31)), "31-Dec25.txt");
    EXPECT_EQ(SafeNamePart("../X"), "X");
    EXPECT_EQ(SafeNamePart("Zen/pur Main_1-B"), "ZenpurMain_1-B");
    EXPECT_EQ(SafeNamePart("../"), "_");
}

// Eleven lines are stored and ten come out, because the line with origin ZNP, the home station, is
// skipped.
TEST_F(UploadFilesTest, TheDailyFileOfTenLinesIsTheGoldenFile) {
    add(kGoldenDay);
    open(shell::ShowConversion, "frmConversion", [&](ui::Form& screen) {
        EXPECT_EQ(screen.caption(), "File Conversion");
        pickDay(15);
        EXPECT_EQ(driver.focusedName(), "cmdConvert");
        EXPECT_EQ(convert(), std::vector<std::string>{"Successfully Converted..."});
        EXPECT_FALSE(screen.get<ui::ProgressBar>("prgbarConvert").visible());
    });
    EXPECT_EQ(Read(Daily()), Golden());
    // The folder holds this one file and nothing else, so the conversion left no working file
    // behind.
    EXPECT_EQ(Names(Daily().parent_path()), std::vector<std::string>{"15-Jan25.txt"});
}

// Origins keyed in letters beyond ASCII: every record stays 88 single-byte
// characters, a letter of the code page as its one byte, any other as "?".
TEST_F(UploadFilesTest, TextIsWrittenInTheFilesCodePageOneByteACharacter) {
    // The three letters of the first origin exist in Windows-1252 as the bytes C4, D6 and DC. In
    // the second line the code page has no place for the first character, which becomes "?", while
    // the É of its reason is the single byte C9.
    add({"\u00C4\u00D6\u00DC", 11, 3, std::nullopt, "DE", Time(10, 0, 0)});
    add({"\u5B57X", 12, 3, std::nullopt, "D\u00C9", Time(10, 0, 0)});
    open(shell::ShowConversion, "frmConversion", [&](ui::Form&) {
        pickDay(15);
        convert();
    });
    const std::string file = Read(Daily());
    // Checked before the file is taken apart: two records of 90 bytes make 180. Had a letter been
    // written in its two or three UTF-8 bytes, the size would differ and every later offset would
    // be wrong.
    ASSERT_EQ(file.size(), 2 * (kUploadRecordLength + 2));
    std::vector<std::string> origins, reasons;
    for (std::size_t at = 0; at < file.size(); at += kUploadRecordLength + 2) {
        EXPECT_EQ(file.substr(at + kUploadRecordLength, 2), "\r\n");
        // Offsets from 0: 15 and 65 are the two origin fields at positions 16 and 66, and 31 is
        // the reason at position 32.
        origins.push_back(file.substr(at + 15, 3) + "|" + file.substr(at + 65, 3));
        reasons.push_back(file.substr(at + 31, 3));
    }
    // The order of the records is not what this test is about, so both lists are sorted.
    // std::string compares its characters as unsigned bytes, which puts "?" (3F) before C4 and "E"
    // (45) before C9.
    std::sort(origins.begin(), origins.end());
    EXPECT_EQ(origins, (std::vector<std::string>{"?X |?X ", "\xC4\xD6\xDC|\xC4\xD6\xDC"}));
    std::sort(reasons.begin(), reasons.end());
    EXPECT_EQ(reasons, (std::vector<std::string>{"DE ", "D\xC9 "}));
}

// Origins and reasons of characters the code page lacks: the message tells
// the "?" the file holds, an origin's in both its fields and only as many
// as a field keeps; a file of letters the code page holds is told as before.
TEST_F(UploadFilesTest, TheMessageCountsTheQuestionMarksTheFileHolds) {
    // `told` is the number of "?" in the file, not of characters in the data. Three letters in the
    // origin are written twice and count 6; a reason of ten keeps three columns and counts 3. In
    // the case of both, the vowel signs count as characters of their own: 3 in the origin, twice,
    // and 2 in the reason make 8.
    const struct {
        const char* what;
        const char* origin;
        const char* reason;
        std::size_t told;
    } cases[] = {
        {"an origin of three letters, written twice", "\u0928\u092E\u0938", "DE", 6},  // नमस
        {"a reason of ten, cut to three", "BOM", "\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57", 3},
        {"an origin of five, cut to three in each field", "\u5B57\u5B57\u5B57\u5B57\u5B57", nullptr, 6},
        {"both", "\u0926\u093F\u0932", "\u0915\u093E", 8},  // "दिल", "का"
        {"letters the code page holds", "\u00C4\u00D6\u00DC", "D\u00C9", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture and so one database; without this the lines of the case
        // before would be converted again.
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        add({c.origin, 11, 3, std::nullopt, c.reason, Time(10, 0, 0)});
        // A plain line beside the one under test, which adds a record but nothing to the count.
        add({"BOM", 13, 3, std::nullopt, "DE", Time(10, 0, 0)});
        const std::string told =
            c.told == 0 ? "Successfully Converted..."
                        : "Successfully Converted...\n\n" + std::to_string(c.told) +
                              " characters of the texts the file's code page (Windows-1252) does not hold were "
                              "written as \"?\".";
        open(shell::ShowConversion, "frmConversion", [&](ui::Form&) {
            pickDay(15);
            EXPECT_EQ(convert(), std::vector<std::string>{told});
        });
        const std::string file = Read(Daily());
        ASSERT_EQ(file.size(), 2 * (kUploadRecordLength + 2));
        EXPECT_EQ(static_cast<std::size_t>(std::count(file.begin(), file.end(), '?')), c.told) << file;
    }
}

TEST_F(UploadFilesTest, ADayWithoutOutStationLinesLeavesTheEarlierFile) {
    // The day does have a line, but its origin is the home station, so for the daily file it
    // counts as a day without records.
    add({"ZNP", 111, 3, std::nullopt, "DE", Time(10, 0, 0)});
    Write(Daily(), "EARLIER\r\n");
    open(shell::ShowConversion, "frmConversion", [&](ui::Form&) {
        pickDay(15);
        EXPECT_EQ(convert(), std::vector<std::string>{"No Record Found"});
        // The focus goes back to the date, ready for another day to be picked.
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
    EXPECT_EQ(Read(Daily()), "EARLIER\r\n");
}

TEST_F(UploadFilesTest, ConvertingAgainReplacesTheWholeFile) {
    add(kGoldenDay);
    // Ten records take 900 bytes, fewer than the 5000 written here. If the new file were laid over
    // the old one without cutting it off, a tail of "x" would remain and the comparison would
    // fail.
    Write(Daily(), std::string(5000, 'x'));
    open(shell::ShowConversion, "frmConversion", [&](ui::Form&) {
        pickDay(15);
        convert();
    });
    EXPECT_EQ(Read(Daily()), Golden());
}

TEST_F(UploadFilesTest, UnfitLinesAreListedAndNoFileIsWritten) {
    add(kGoldenDay);
    // One line whose run sheet number needs seven digits. The ten good lines of the day are not
    // written either: the file holds the whole day or is left as it was.
    add({"BOM", 42, 1234567, std::nullopt, "DE", Time(9, 0, 0)});
    Write(Daily(), "EARLIER\r\n");
    open(shell::ShowConversion, "frmConversion", [&](ui::Form&) {
        pickDay(15);
        const std::vector<std::string> told = convert();
        // An ASSERT inside a script returns from the script alone. That guards told[0] below,
        // while open() still closes the screen and the checks after it still run.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("no file was written:\nBOM 42 on run sheet 1234567"), std::string::npos) << told[0];
    });
    EXPECT_EQ(Read(Daily()), "EARLIER\r\n");
}

// The file system refuses the new file part way (a disk that is full): the
// failure is told and the earlier file stays whole, with nothing beside it.
TEST_F(UploadFilesTest, AWriteThatFailsLeavesTheEarlierFileWhole) {
    add(kGoldenDay);
    Write(Daily(), "EARLIER\r\n");
    open(shell::ShowConversion, "frmConversion", [&](ui::Form& screen) {
        pickDay(15);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        // Going past the file size limit raises SIGXFSZ, which by default ends the process. With
        // the signal ignored, the write fails with an error the conversion can report. It has to
        // be ignored before the limit is lowered.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        // The day needs 900 bytes, so a limit of 300 stops the write after about a third. Lowering
        // just the soft limit leaves the hard one in place, which is what allows the old value to
        // be set again afterwards.
        small.rlim_cur = 300;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        driver.answerDefault();
        driver.click("cmdConvert");
        // The limit holds for the whole process, so it is put back right after the click, before
        // the test does anything else. The signal's handler follows once the limit can no longer
        // be hit.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        const std::vector<std::string> told = takePrompts();
        ASSERT_EQ(told.size(), 1u);
        // rfind with position 0 tests for a prefix. The text after the bracket is the system's
        // reason and is left open.
        EXPECT_EQ(told[0].rfind("The file 15-Jan25.txt could not be written (", 0), 0u) << told[0];
        EXPECT_NE(told[0].find("the earlier file is kept."), std::string::npos);
        EXPECT_TRUE(screen.visible());
    });
    EXPECT_EQ(Read(Daily()), "EARLIER\r\n");
    EXPECT_EQ(Names(Daily().parent_path()), std::vector<std::string>{"15-Jan25.txt"});
}

// A busy day read through a relay that passes the first part of the answer
// and then closes, as a server stopped in the middle of it: no file of a
// part of the day; the next conversion writes every line.
TEST_F(UploadFilesTest, AReadCutShortWritesNoFileAndTheNextConversionWritesEveryLine) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    // The day has to be large enough that its answer is well beyond the 32 KB let through below.
    constexpr int kBusyLines = 3000;
    {
        // One transaction for the 3000 inserts saves a commit for each. The block ends it before
        // the relay is set up.
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < kBusyLines; ++i) add({"BOM", 500000 + i, 12, std::nullopt, "DE", Time(9, 0, 0)});
        transaction.commit();
    }
    Write(Daily(), "EARLIER\r\n");
    testing::ServerProxy& relay = relayMainConnection();
    open(shell::ShowConversion, "frmConversion", [&](ui::Form& screen) {
        pickDay(15);
        // The text picks out the query whose answer is cut, so it has to match the end of the
        // conversion's column list and its table. If that query is reworded, nothing is cut; the
        // check of answerWithheld() below then fails instead of letting the test pass for no
        // reason.
        relay.cutAnswerTo("CreateDate FROM RunsheetDetails", 32 * 1024);
        EXPECT_EQ(convert(), std::vector<std::string>{db::kLostNothingChanged});
        ASSERT_TRUE(relay.answerWithheld());
        EXPECT_FALSE(screen.get<ui::ProgressBar>("prgbarConvert").visible());
        EXPECT_EQ(Read(Daily()), "EARLIER\r\n");
        EXPECT_EQ(Names(Daily().parent_path()), std::vector<std::string>{"15-Jan25.txt"});
        // Run from the same open screen, without opening it again: the user can go on after the
        // lost connection.
        convert();
    });
    const std::string written = Read(Daily());
    // Each record ends in one "\n", so counting them counts the records.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), kBusyLines);
}

// Keys of the picker, the main office's hold to the working month, and the
// busy bar that runs 0 to 100 every 30 ms while the window is open.
TEST_F(UploadFilesTest, PickerKeysAndTheBusyBar) {
    open(shell::ShowConversion, "frmConversion", [&](ui::Form& screen) {
        driver.focus("dtpDate");
        // The working month is January 2025, so 9 February is out of it. The first Return puts the
        // date back to 9 January, keeping the day, and holds the focus so the user sees the
        // change. The second Return finds a valid date and moves on.
        driver.setDate("dtpDate", At(std::chrono::local_days{std::chrono::year{2025} / 2 / 9}));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_EQ(screen.get<ui::DatePicker>("dtpDate").value(),
                  At(std::chrono::local_days{std::chrono::year{2025} / 1 / 9}));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdConvert");
        driver.focus("dtpDate");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        auto& bar = screen.get<ui::ProgressBar>("prgbarConvert");
        EXPECT_FALSE(bar.visible());
        // The bar counts while it is hidden. 99 steps of 30 ms bring it from 0 to 99; of the two
        // steps after that, the first reaches 100 and the second starts again at 0.
        driver.advance(std::chrono::milliseconds(30 * 99));
        EXPECT_EQ(bar.value(), 99);
        driver.advance(std::chrono::milliseconds(30 * 2));
        EXPECT_EQ(bar.value(), 0);
    });
}

TEST_F(UploadFilesTest, TheUploadFolderIsASetting) {
    add(kGoldenDay);
    // Set before the screen opens. The path stands for the upload folder itself, so the file lies
    // directly in it with no UploadFile folder between. The test does not create the folder; the
    // conversion has to.
    gUploadPath = (sys::dataFolder() / "elsewhere").string();
    open(shell::ShowConversion, "frmConversion", [&](ui::Form&) {
        pickDay(15);
        convert();
    });
    EXPECT_EQ(Read(sys::dataFolder() / "elsewhere" / "15-Jan25.txt"), Golden());
    EXPECT_FALSE(fs::exists(Daily()));
}

// Three branches, stored out of the order of their names, so that an ordered list cannot come from
// the order of the inserts. BESANT gets two lines, ANNA NAGAR one on the 15th and one on the 16th,
// and CHETPET none.
struct BranchwiseTest : UploadFilesTest {
    BranchwiseTest() {
        for (const auto& [code, name] : {std::pair{"CCC", "CHETPET"}, {"AAA", "ANNA NAGAR"}, {"BBB", "BESANT"}})
            gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)",
                                      {std::string(code), std::string(name)});
        // By name (as the return of the POD writes it) and by code, with
        // lines of the home station's own origin and of another day.
        add({"ZNP", 11, 1, std::nullopt, "DE", Time(9, 0, 0), "BBB"});
        add({"BOM", 12, 2, std::nullopt, "DE", Time(9, 1, 0), "ANNA NAGAR"});
        add({"MAA", 13, 3, std::nullopt, nullptr, Time(9, 2, 0), "BBB"});
        add({"BOM", 14, 4, std::nullopt, "DE", Time(9, 3, 0), "ANNA NAGAR", 16});
    }
    // Adds to the marks already set, finding each branch by its text. A name that is not in the
    // list is passed over in silence, so the names here have to match the stored ones exactly.
    void mark(ui::Form& screen, std::initializer_list<const char*> names) {
        auto& list = screen.get<ui::ListBox>("lstBranch");
        for (const char* name : names)
            for (int i = 0; i < list.listCount(); ++i)
                if (list.list(i) == name) list.setSelected(i, true);
    }
    // Builds the expected record apart from the code under test. It fits lines without a DRS
    // number, as here, so `sheet` is the number printed. `time` must have its eight characters, as
    // the format does not pad it. An empty reason gives three blanks, and the 90 characters leave
    // room in the buffer.
    static std::string Record(const char* origin, int consignment, int sheet, const char* reason, const char* time) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "D01/15/2025ZNP %-3s %s    %-3s       DZNP%06d     INBOUND  %-3s%-12d     VKM\r\n",
                      origin, time, reason, sheet, origin, consignment);
        return buf;
    }
};

TEST_F(BranchwiseTest, TheMarkedBranchesInListOrderInOneFile) {
    open(shell::ShowBranchwiseConvertText, "frmBranchwiseConvertText", [&](ui::Form& screen) {
        EXPECT_EQ(screen.caption(), "Branchwise Conversion");
        auto& list = screen.get<ui::ListBox>("lstBranch");
        ASSERT_EQ(list.listCount(), 3);
        EXPECT_EQ(list.list(0), "ANNA NAGAR");
        EXPECT_EQ(list.list(2), "CHETPET");
        pickDay(15);
        EXPECT_EQ(driver.focusedName(), "lstBranch");
        // The names are marked in another order than the list shows, so the file below can be in
        // list order only if the screen walks the list.
        mark(screen, {"BESANT", "CHETPET", "ANNA NAGAR"});
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdConvert");
        // Two boxes: a branch without lines is told by name and does not stop the others, then the
        // success of the rest is told.
        EXPECT_EQ(convert(2), (std::vector<std::string>{"No Record Found CHETPET", "Successfully Converted..."}));
        EXPECT_EQ(list.selCount(), 0);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    // ANNA NAGAR comes before BESANT, and consignment 14 of the 16th is missing. Unlike the daily
    // file, this one keeps the line whose origin is the home station.
    EXPECT_EQ(Read(Branchwise()), Record("BOM", 12, 2, "DE", "09:01:00") + Record("ZNP", 11, 1, "DE", "09:00:00") +
                                      Record("MAA", 13, 3, "", "09:02:00"));
    EXPECT_FALSE(fs::exists(Daily()));
}

// Nothing to write replaces nothing: no branch marked, or none with lines.
TEST_F(BranchwiseTest, NothingToWriteKeepsTheEarlierFile) {
    Write(Branchwise(), "EARLIER\r\n");
    open(shell::ShowBranchwiseConvertText, "frmBranchwiseConvertText", [&](ui::Form& screen) {
        pickDay(15);
        EXPECT_EQ(convert(), std::vector<std::string>{"Select the Branches to Convert"});
        mark(screen, {"CHETPET"});
        // First the branch is told as empty, then the conversion as a whole. The marks are cleared
        // even though no file was written.
        EXPECT_EQ(convert(2), (std::vector<std::string>{"No Record Found CHETPET", "No Record Found"}));
        EXPECT_EQ(screen.get<ui::ListBox>("lstBranch").selCount(), 0);
    });
    EXPECT_EQ(Read(Branchwise()), "EARLIER\r\n");
}

struct BranchTextTest : UploadFilesTest {
    // The screen has no command: it opens by its form name.
    void openScreen(const std::function<void(ui::Form&)>& script) {
        bool opened = false;
        // Works as open() does: the handler is set first, because opening a modal screen returns
        // only after it is closed.
        driver.onModal("frmBranchWiseConversion", [&](ui::Form& screen) {
            opened = true;
            script(screen);
            if (screen.visible()) screen.unload();
        });
        screens.open("frmBranchWiseConversion", ui::ShowMode::Modal);
        EXPECT_TRUE(opened);
    }
};

TEST_F(BranchTextTest, EveryColumnIn40CharactersJoinedByBars) {
    const std::string forty(40, 'N');
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, ConsigneeName, "
        "ConsigneeAddress1, Weight, CreateDate, BranchCode) VALUES (7, ?, 'BOM', 42, ?, ?, 1.5, ?, 'ZENPUR')",
        {db::DateTime::date(2025, 1, 15), forty, forty + "Z", Time(14, 7, 9)});
    db::Recordset row = gMainConnection->query("SELECT * FROM RunsheetDetails");
    std::size_t replaced = 0;
    const std::string line = BranchTextLine(row, replaced);
    EXPECT_EQ(replaced, 0u);
    const std::size_t n = row.fieldCount();
    // With n columns there are n fields of 40 characters, n - 1 bars and the line end: 41 * n - 1
    // + 2. The number of columns is read from the table, so a column added there does not break
    // the test.
    ASSERT_EQ(line.size(), 41 * n - 1 + 2);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    // Finds a field by the place of its column in the row, 41 characters a step. The names are
    // compared without regard to case, because a database such as PostgreSQL returns unquoted
    // names in lower case.
    auto column = [&](std::string_view name) {
        for (std::size_t i = 0; i < n; ++i)
            if (strcasecmp(row.fieldName(i).c_str(), std::string(name).c_str()) == 0) return line.substr(i * 41, 40);
        return std::string("no column");
    };
    // The bar before column i stands at i * 41 - 1, so at 40, 81 and so on.
    for (std::size_t i = 1; i < n; ++i) EXPECT_EQ(line[i * 41 - 1], '|');
    EXPECT_EQ(column("RunsheetNo"), "7" + std::string(39, ' '));
    EXPECT_EQ(column("RunsheetDate"), "15-01-2025" + std::string(30, ' '));
    EXPECT_EQ(column("CreateDate"), "15-01-2025 14:07:09" + std::string(21, ' '));
    EXPECT_EQ(column("ConsigneeName"), forty);
    EXPECT_EQ(column("ConsigneeAddress1"), forty);
    // A weight is written with three decimals, and a column without a value, as Remarks below, as
    // 40 blanks.
    EXPECT_EQ(column("Weight"), "1.500" + std::string(35, ' '));
    EXPECT_EQ(column("Remarks"), std::string(40, ' '));
}

TEST_F(BranchTextTest, TheBranchsLinesOfTheDateInConsignmentOrder) {
    // Keyed out of order, so the sorted result cannot come from the order of the inserts.
    // Consignments 5, of another branch, and 15, of another day, would fall among them or before
    // them if the selection were wrong.
    for (long long con : {30, 10, 20}) add({"BOM", con, 1, std::nullopt, "DE", Time(9, 0, 0), "ZENPUR"});
    add({"BOM", 5, 1, std::nullopt, "DE", Time(9, 0, 0), "OTHER"});
    add({"BOM", 15, 1, std::nullopt, "DE", Time(9, 0, 0), "ZENPUR", 14});  // the day before
    // The folder carries the branch name. The file name differs from the daily one: the branch
    // stands in front, a dash comes before the year and the ending is "Txt".
    const fs::path file = sys::dataFolder() / "ZENPUR" / "ZENPUR15-Jan-25.Txt";
    Write(file, "EARLIER\r\n");
    openScreen([&](ui::Form& screen) {
        EXPECT_EQ(screen.caption(), "Convert To Text File");
        pickDay(15);
        EXPECT_EQ(driver.focusedName(), "cmdBranch");
        EXPECT_EQ(convert(1, "cmdBranch"),
                  std::vector<std::string>{"RunSheet Master Records : 3 Successfully Converted.....!"});
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    const std::string text = Read(file);
    std::vector<std::string> consignments;
    // ConsignmentNo is the seventh column, so its field starts 6 * 41 characters into the line,
    // and two characters hold these numbers. The step goes past each line end, and after the last
    // one it lands on the size of the text and ends the loop.
    for (std::size_t at = 0; at < text.size(); at = text.find("\r\n", at) + 2)
        consignments.push_back(text.substr(at + 6 * 41, 2));
    EXPECT_EQ(consignments, (std::vector<std::string>{"10", "20", "30"}));
}

// Lines under the branch's code and under its name: the file takes its name
// from its first line, whichever was keyed first.
// A consignee named in Devanagari and an address of 45 字: their letters are
// written as "?", the address's cut to its 40 columns, and the message tells
// the "?" the file holds.
TEST_F(BranchTextTest, CharactersTheCodePageLacksAreCountedInTheMessage) {
    add({"BOM", 10, 1, std::nullopt, "DE", Time(9, 0, 0), "ZENPUR"});
    std::string address;
    for (int i = 0; i < 45; ++i) address += "\u5B57";
    // Without a WHERE the statement changes every line, which here is the one just added. The name
    // has six letters and a blank, giving 6 marks, and the address keeps 40 of its 45 characters,
    // giving 40: together 46.
    gMainConnection->execute("UPDATE RunsheetDetails SET ConsigneeName = ?, ConsigneeAddress1 = ?",
                             {"\u0930\u093E\u092E \u0932\u093E\u0932", address});
    openScreen([&](ui::Form&) {
        pickDay(15);
        EXPECT_EQ(convert(1, "cmdBranch"),
                  std::vector<std::string>{"RunSheet Master Records : 1 Successfully Converted.....!\n\n46 characters "
                                           "of the texts the file's code page (Windows-1252) does not hold were "
                                           "written as \"?\"."});
    });
    const std::string file = Read(sys::dataFolder() / "ZENPUR" / "ZENPUR15-Jan-25.Txt");
    EXPECT_NE(file.find("??? ???"), std::string::npos);
    EXPECT_EQ(std::count(file.begin(), file.end(), '?'), 46) << file;
}

TEST_F(BranchTextTest, TheFileIsNamedFromItsFirstLine) {
    // Consignment 30 is keyed first, under the branch's code, but 10 comes first in the file and
    // is stored under the name ZENPUR. The file is therefore named after ZENPUR; going by the
    // order of keying would give ZNP.
    add({"BOM", 30, 1, std::nullopt, "DE", Time(9, 0, 0), "ZNP"});
    add({"BOM", 10, 1, std::nullopt, "DE", Time(9, 0, 0), "ZENPUR"});
    openScreen([&](ui::Form&) {
        pickDay(15);
        convert(1, "cmdBranch");
    });
    EXPECT_EQ(Names(sys::dataFolder() / "ZENPUR"), std::vector<std::string>{"ZENPUR15-Jan-25.Txt"});
}

TEST_F(BranchTextTest, ADateWithoutTheBranchsLinesWritesNoFile) {
    openScreen([&](ui::Form&) {
        pickDay(15);
        EXPECT_EQ(convert(1, "cmdBranch"), std::vector<std::string>{"There is no record for the Branch : ZENPUR"});
    });
    // is_empty throws for a folder that does not exist, so this also expects the screen to have
    // made the branch's folder although it wrote no file into it.
    EXPECT_TRUE(fs::is_empty(sys::dataFolder() / "ZENPUR"));
}

// Names from data keep to their folder: a branch name with "/" and a branch
// code "../X".
TEST_F(BranchTextTest, NamesFromDataStayInsideTheFolder) {
    gBranchName = "Zen/pur";
    gBranchCode = "../X";
    // The line holds the code as it is, "../X", since the query compares it with the unchanged
    // branch code. The cleaning is for the path alone: "Zen/pur" becomes the folder Zenpur and
    // "../X" the front of the file name, X.
    add({"BOM", 42, 1, std::nullopt, "DE", Time(9, 0, 0), "../X"});
    openScreen([&](ui::Form&) {
        pickDay(15);
        convert(1, "cmdBranch");
    });
    EXPECT_EQ(Names(sys::dataFolder() / "Zenpur"), std::vector<std::string>{"X15-Jan-25.Txt"});
    // These are the two places the raw names would lead to: the slash would open a folder Zen, and
    // the "../" would put the file one level up.
    EXPECT_FALSE(fs::exists(sys::dataFolder() / "Zen"));
    EXPECT_FALSE(fs::exists(sys::dataFolder() / "X15-Jan-25.Txt"));
}

TEST_F(BranchTextTest, AMissingMonthDatabaseIsToldAndTheScreenCloses) {
    // Names a month database the station does not have. The screen gives up while loading, so both
    // answers are queued before it is opened and no handler is set for it; it has to be gone again
    // when open() returns.
    gMonthDatabase = "ZNPMAR25";
    driver.answerDefault();
    driver.answerDefault();
    screens.open("frmBranchWiseConversion", ui::ShowMode::Modal);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Data Base Error. March Month Data Base Not Found",
                                                       "If You Want to Last Month Data, Please Change the Month/Year"}));
    EXPECT_EQ(screens.loaded("frmBranchWiseConversion"), nullptr);
}

struct ViewFileTest : UploadFilesTest {
    // Member initializers run after the base class constructors, so the data folder is asked for
    // once the station is set up.
    fs::path folder = sys::dataFolder() / "UploadFile";
};

TEST_F(ViewFileTest, TheWorkingMonthsFilesListedAndTheChosenOneShown) {
    Write(folder / "05-Jan25.txt", "D01/05/2025ZNP BOM\r\n");
    // The month is matched by its name and not by its year: this file of January 2024 is listed
    // beside that of 2025. February, the other ending and the file in the subfolder are left out.
    Write(folder / "06-Jan24.txt", "OLD\r\n");
    Write(folder / "05-Feb25.txt", "FEB\r\n");
    Write(folder / "05-Jan25.log", "LOG\r\n");
    Write(folder / "Branchwise" / "07-Jan25.txt", "BRANCH\r\n");
    open(shell::ShowViewFile, "frmViewFile", [&](ui::Form& screen) {
        EXPECT_EQ(screen.caption(), "File");
        auto& list = screen.get<ui::FileList>("flbTextFile");
        ASSERT_EQ(list.listCount(), 2);
        EXPECT_EQ(list.list(0), "05-Jan25.txt");
        EXPECT_EQ(list.list(1), "06-Jan24.txt");
        auto& shown = screen.get<ui::TextBox>("oleTextFile");
        driver.focus("flbTextFile");
        driver.press(ui::key::Return); // none chosen: nothing happens
        EXPECT_EQ(shown.text(), "");
        driver.pick("flbTextFile", 0);
        driver.press(ui::key::Return);
        EXPECT_EQ(shown.text(), "D01/05/2025ZNP BOM\r\n");
        EXPECT_TRUE(shown.locked());
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

TEST_F(ViewFileTest, AFileGoneSinceTheListingIsTold) {
    Write(folder / "05-Jan25.txt", "X\r\n");
    open(shell::ShowViewFile, "frmViewFile", [&](ui::Form& screen) {
        // Removed after the screen has filled its list, so the entry can still be chosen though
        // its file is gone.
        fs::remove(folder / "05-Jan25.txt");
        driver.pick("flbTextFile", 0);
        driver.answerDefault();
        driver.dblClick("flbTextFile");
        EXPECT_EQ(takePrompts(),
                  std::vector<std::string>{"The file 05-Jan25.txt cannot be shown: it is not there any more."});
        EXPECT_EQ(screen.get<ui::TextBox>("oleTextFile").text(), "");
    });
}

TEST_F(ViewFileTest, AFileBeyondAnyUploadFilesSizeIsRefused) {
    // The limit is 16 MB. One byte more is refused with a message, and 1 MB is shown without one.
    for (const auto& [size, told] : std::vector<std::pair<std::uintmax_t, bool>>{{1024 * 1024, false},
                                                                                {16 * 1024 * 1024 + 1, true}}) {
        SCOPED_TRACE(size);
        Write(folder / "05-Jan25.txt", "");
        // Growing an empty file fills it with zero bytes, which gives the size without writing the
        // content from the test.
        fs::resize_file(folder / "05-Jan25.txt", size);
        open(shell::ShowViewFile, "frmViewFile", [&](ui::Form& screen) {
            driver.pick("flbTextFile", 0);
            // An answer is queued just for the case that brings up a box.
            if (told) driver.answerDefault();
            driver.dblClick("flbTextFile");
            EXPECT_EQ(takePrompts(), told ? std::vector<std::string>{"The file 05-Jan25.txt cannot be shown: it is "
                                                                     "larger than 16 MB, more than an upload file "
                                                                     "ever holds."}
                                          : std::vector<std::string>{});
            // A refused file leaves the text box empty and an accepted one fills it, so being
            // empty must agree with `told`.
            EXPECT_EQ(screen.get<ui::TextBox>("oleTextFile").text().empty(), told);
        });
    }
}

// Nothing has created the upload folder here. The screen still opens, with the list's path left
// empty.
TEST_F(ViewFileTest, AMissingFolderLeavesTheListUnsetWithoutAMessage) {
    open(shell::ShowViewFile, "frmViewFile", [&](ui::Form& screen) {
        EXPECT_EQ(screen.get<ui::FileList>("flbTextFile").path(), "");
        EXPECT_TRUE(takePrompts().empty());
    });
}

} // namespace
} // namespace despatchly::queries
