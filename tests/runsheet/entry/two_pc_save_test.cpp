/*
 * Runs two PCs as two real processes against one station and checks that their concurrent work
 * neither mixes nor doubles. The parent prepares the data, onEveryPc forks one child per PC and
 * releases them together, and each child opens its own connections and does its work. Children
 * cannot report test failures to the parent, so they answer with an exit code, an error file and,
 * when saving, a file of run sheet numbers. The parent then reads those files and the month
 * database to judge the result.
 */
#include "runsheet/entry/pending_line_edits.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/entry/scanner_save.h"

#include "server/database_names.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::runsheet {
namespace {

constexpr int kPcs = 2;
// Two PCs with 15 run sheets each take 30 numbers, 7001 to 7030, well inside the range the test
// stores.
constexpr int kRunsheetsEach = 15;
constexpr int kLinesEach = 4;
constexpr int kFirst = 7001;
const db::DateTime kDay = db::DateTime::date(2025, 1, 15);

// One PC: stores a run sheet's lines, saves it, and again; writes down the
// numbers it got. Runs in a child process and reports by its exit code.
int enterAndSave(const db::ServerSettings& settings, int readyFd, const std::string& out, int pc) {
    char go;
    // Nothing is ever written to this pipe. The read blocks until the last copy of the write end
    // is closed and then returns 0, which is the start signal; only a negative result is an error.
    if (::read(readyFd, &go, 1) < 0)
        return 3;
    try {
        // Opened after the fork, because a SQLite connection must not be carried from a parent
        // into its child.
        auto month = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
        auto admin = db::Connection::open(settings, settings.adminDatabase, server::kMonthConnectionTimeout);
        const PendingOwner owner{"PC-" + std::to_string(pc), "Scanner", kDay};
        std::ofstream file(out);
        for (int r = 0; r < kRunsheetsEach; ++r) {
            for (int serial = 1; serial <= kLinesEach; ++serial) {
                NewPendingLine line;
                line.area = "AR1";
                line.serial = serial;
                line.values.origin = "ZNP";
                // Numbers never meet between PCs or run sheets: PC 1, run sheet index 14, serial 4
                // gives 2000000 + 1400 + 4 = 2001404. This test is about run sheet numbers, so no
                // line may be a duplicate of another.
                line.values.consignmentNo = (pc + 1) * 1000000LL + r * 100 + serial;
                line.values.staff = "STAFF" + std::to_string(pc);
                line.values.deliveryType = "TD";
                line.values.stamp = kDay;
                InsertPendingLine(*month, owner, line);
            }
            ScannerSaveRequest request;
            request.owner = owner;
            request.user = "USER";
            request.created = kDay;
            // The request names only the owner, not the lines; the save has to find the four
            // pending lines by that owner. Both PCs share mode and day, so the machine name alone
            // tells them apart.
            const ScannerSaveResult result = SaveScannerRunsheet(*month, *admin, request);
            if (result.outcome != ScannerSaveResult::Outcome::Saved)
                return 4;
            file << result.runsheetNo << '\n';
        }
        return file.good() ? 0 : 2;
    } catch (const std::exception& e) {
        // The exception cannot cross the process boundary, so its text goes into a file beside the
        // output, where onEveryPc picks it up.
        std::ofstream(out + ".error") << e.what();
        return 1;
    }
}

// Runs `work` for each PC in a process of its own, all started at once;
// expects each to end well.
void onEveryPc(const testing::TestStation& station, int (*work)(const db::ServerSettings&, int, const std::string&, int)) {
    // This pipe is the starting gate. Each child closes its inherited write end, and the parent
    // closes its own after the last fork, so no child can start before all of them exist.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    auto outFile = [&](int pc) { return (station.folders().tempDir() / ("pc-" + std::to_string(pc))).string(); };
    std::vector<pid_t> children;
    for (int pc = 0; pc < kPcs; ++pc) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit, which runs no destructors and no exit handlers. A plain
        // return would carry on with the parent's test in the child and destroy its copy of the
        // station while the other processes still use the files.
        if (pid == 0) {
            ::close(ready[1]);
            ::_exit(work(station.settings(), ready[0], outFile(pc), pc));
        }
        children.push_back(pid);
    }
    ::close(ready[0]);
    ::close(ready[1]);  // every PC starts at once
    // Waiting in a fixed order is fine even if PC 1 ends first, as its status is kept until it is
    // asked for.
    for (int pc = 0; pc < kPcs; ++pc) {
        int status = 0;
        ::waitpid(children[pc], &status, 0);
        // With no error file the message is simply empty, as happens when a child ends with a code
        // of its own such as 3 or 4.
        std::ifstream error(outFile(pc) + ".error");
        const std::string message((std::istreambuf_iterator<char>(error)), std::istreambuf_iterator<char>());
        // A child killed by a signal has no exit status, so WIFEXITED is checked first. EXPECT
        // rather than ASSERT lets the loop go on to collect the remaining child.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "PC " << pc << ": " << message;
    }
}

TEST(TwoPcSave, EachPcGetsItsOwnNumbersAndNumbersOnlyItsOwnLines) {
    testing::TestStation station;
    {
        // Both connections close at the end of this block, before onEveryPc forks.
        auto month = station.openMonth();
        auto admin = station.openAdmin();
        admin->execute("INSERT INTO RunsheetNoMaster (RunsheetStartNo, RunsheetEndno) VALUES (?, ?)", {kFirst, 7999});
        month->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
                       "VALUES ('AR1', 'MG ROAD', 'ZNP', 1, 1)");
    }
    onEveryPc(station, enterAndSave);
    auto outFile = [&](int pc) { return (station.folders().tempDir() / ("pc-" + std::to_string(pc))).string(); };

    std::map<long long, int> numberOf;  // run sheet number -> the PC that got it
    for (int pc = 0; pc < kPcs; ++pc) {
        std::ifstream file(outFile(pc));
        // emplace refuses a key that is already there, so a number handed to both PCs, or twice to
        // one, shows up here.
        for (long long n; file >> n;)
            EXPECT_TRUE(numberOf.emplace(n, pc).second) << "number " << n << " given twice";
    }
    ASSERT_EQ(numberOf.size(), std::size_t(kPcs * kRunsheetsEach));
    EXPECT_EQ(numberOf.begin()->first, kFirst);
    // Thirty distinct numbers whose lowest is 7001 and highest 7030 leave no room for a gap, so
    // these three checks together prove an unbroken run.
    EXPECT_EQ(numberOf.rbegin()->first, kFirst + kPcs * kRunsheetsEach - 1);

    auto month = station.openMonth();
    for (const auto& [number, pc] : numberOf) {
        db::Recordset header = month->query("SELECT MachineId, StaffCode FROM RunsheetMaster WHERE RunsheetNo = ?",
                                            {number});
        // Stops here unless there is exactly one header, since the fields read next need a current
        // row.
        ASSERT_EQ(header.recordCount(), 1u) << number;
        EXPECT_EQ(header["MachineId"].asText(), "PC-" + std::to_string(pc));
        EXPECT_EQ(header["StaffCode"].asText(), "STAFF" + std::to_string(pc));
        db::Recordset lines = month->query(
            "SELECT MachineId, SerialNo, RunsheetPrintStatus FROM RunsheetDetails WHERE RunsheetNo = ? "
            "ORDER BY SerialNo",
            {number});
        ASSERT_EQ(lines.recordCount(), std::size_t(kLinesEach)) << number;
        // The serials must run 1 to 4 in order, and each line must belong to the PC that got the
        // number. A save that also swept up the other PC's pending lines would fail on the machine
        // name or on the count above.
        for (int serial = 1; !lines.eof(); lines.moveNext(), ++serial) {
            EXPECT_EQ(lines["MachineId"].asText(), "PC-" + std::to_string(pc));
            EXPECT_EQ(lines["SerialNo"].asInteger(), serial);
            EXPECT_EQ(lines["RunsheetPrintStatus"].asInteger(), 1);
        }
    }
    // Pending lines carry run sheet number 0, so none may be left once both PCs have saved
    // everything.
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0").field(0).asInteger(), 0);
}

constexpr int kSameScans = 60;

// One PC scanning the same consignments as the other, each stored when it
// is not refused.
int scanSameConsignments(const db::ServerSettings& settings, int readyFd, const std::string& out, int pc) {
    char go;
    if (::read(readyFd, &go, 1) < 0)
        return 3;
    try {
        auto month = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
        const PendingOwner owner{"PC-" + std::to_string(pc), "Scanner", kDay};
        // Counts only the lines this PC got stored. After three stored lines a refused scan leaves
        // it at 3, and the next scan tries serial 4 again.
        int serial = 0;
        for (int i = 0; i < kSameScans; ++i) {
            // Both PCs walk through the same numbers, 5000000 to 5000059, in the same order, so
            // they compete for each one.
            const CheckedCode code = CheckConsignmentCode("ZNP" + std::to_string(5000000 + i), kScannerCodeRules);
            NewPendingLine line;
            line.area = "AR1";
            line.serial = serial + 1;
            line.values.origin = code.origin;
            line.values.consignmentNo = code.consignmentNo;
            line.values.deliveryType = "TD";
            line.values.stamp = kDay;
            // A result that tests false means the line was stored; anything else is a refusal,
            // which is expected here whenever the other PC came first.
            if (!StoreAcceptedLine(*month, code, false, owner, line))
                ++serial;
        }
        return 0;
    } catch (const std::exception& e) {
        std::ofstream(out + ".error") << e.what();
        return 1;
    }
}

TEST(TwoPcScan, AConsignmentScannedOnTwoPcsAtOnceIsStoredOnce) {
    testing::TestStation station;
    onEveryPc(station, scanSameConsignments);
    auto month = station.openMonth();
    // Sixty rows alone could hide one duplicate and one lost scan; sixty distinct numbers as well
    // mean each was stored exactly once.
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetDetails").field(0).asInteger(), kSameScans);
    EXPECT_EQ(month->query("SELECT COUNT(DISTINCT ConsignmentNo) FROM RunsheetDetails").field(0).asInteger(),
              kSameScans);
}

constexpr int kEditRounds = 60;
// The contested numbers are 6000000 to 6000059. PC 0's lines start out as 7000000 to 7000059, so
// an unedited line never counts as a contested one.
constexpr long long kEditedFirst = 6000000;

CheckedCode EditedCode(int round) {
    return CheckConsignmentCode("ZNP" + std::to_string(kEditedFirst + round), kScannerCodeRules);
}

// Each PC's pipe: the other PC writes a byte to it when it has reached the
// next round, so both start each round together.
int gRoundPipes[kPcs][2];

// Writes before it reads: the byte fits in the pipe's buffer, so neither PC blocks on the write
// and the two cannot wait for each other forever. With the reads the other way round both would
// stand still.
bool waitForTheOther(int pc) {
    char mark = 'r';
    return ::write(gRoundPipes[1 - pc][1], &mark, 1) == 1 && ::read(gRoundPipes[pc][0], &mark, 1) == 1;
}

// How PC 0 edits its line: F2 and a scan on the scanner run sheet, or the
// number typed into the pending-line edit grid of the party screens.
enum class Editor { F2Scan, EditGrid };
// Set by the test before the fork, so each child starts with its own copy of the choice.
Editor gEditor = Editor::F2Scan;

void editLine(db::Connection& month, const PendingOwner& owner, int round, const CheckedCode& code,
              const ScannedValues& values) {
    if (gEditor == Editor::F2Scan) {
        // The line is addressed by area and serial; round 0 is serial 1, matching the serials the
        // test stored.
        ReplaceAcceptedLine(month, code, false, owner, "AR1", round + 1, values, "USER");
        return;
    }
    // The grid path finds the line by its old number instead. An earlier refused edit does not
    // disturb this, since every round looks for a number of its own, such as 7000012 in round 12.
    PendingLineRows rows(month, owner);
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.value(row, kNumberCol) == std::to_string(7000000 + round)) {
            rows.setValue(row, kNumberCol, std::to_string(code.consignmentNo));
            StoreGridLine(month, rows, row, false);
        }
}

// PC 0 edits its pending line `round` to the round's consignment; PC 1 scans
// that same consignment at the same moment.
int editOrScanTheSameConsignment(const db::ServerSettings& settings, int readyFd, const std::string& out, int pc) {
    char go;
    if (::read(readyFd, &go, 1) < 0)
        return 3;
    try {
        auto month = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
        const PendingOwner owner{"PC-" + std::to_string(pc), "Scanner", kDay};
        for (int round = 0; round < kEditRounds; ++round) {
            if (!waitForTheOther(pc))
                return 5;
            const CheckedCode code = EditedCode(round);
            ScannedValues values;
            values.origin = code.origin;
            values.consignmentNo = code.consignmentNo;
            values.deliveryType = "TD";
            values.stamp = kDay;
            if (pc == 0) {
                editLine(*month, owner, round, code, values);
            } else {
                NewPendingLine line;
                line.area = "AR1";
                line.serial = round + 1;
                line.values = values;
                // The result is not looked at, here or in editLine: either PC may win a round, and
                // the test judges only what is stored at the end.
                StoreAcceptedLine(*month, code, false, owner, line);
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::ofstream(out + ".error") << e.what();
        return 1;
    }
}

TEST(TwoPcEdit, AnEditAndAScanOfTheSameConsignmentStoreItOnce) {
    for (const Editor editor : {Editor::F2Scan, Editor::EditGrid}) {
        SCOPED_TRACE(editor == Editor::F2Scan ? "F2 on the scanner run sheet" : "the pending-line edit grid");
        gEditor = editor;
        // A new station for each editor, so the second pass does not meet the first pass's lines.
        testing::TestStation station;
        {
            auto month = station.openMonth();
            const PendingOwner editing{"PC-0", "Scanner", kDay};
            for (int round = 0; round < kEditRounds; ++round) {
                NewPendingLine line;
                line.area = "AR1";
                line.serial = round + 1;
                line.values.origin = "ZNP";
                line.values.consignmentNo = 7000000 + round;
                line.values.deliveryType = "TD";
                line.values.stamp = kDay;
                InsertPendingLine(*month, editing, line);
            }
        }
        // The pipes must exist before the fork, because the children reach each other only through
        // inherited descriptors.
        for (auto& pipe : gRoundPipes)
            ASSERT_EQ(::pipe(pipe), 0);
        onEveryPc(station, editOrScanTheSameConsignment);
        for (auto& pipe : gRoundPipes) {
            ::close(pipe[0]);
            ::close(pipe[1]);
        }
        auto month = station.openMonth();
        // Exactly one row per number whoever won: if the edit came first the scan was refused, and
        // if the scan came first PC 0's line kept its 7000000 number.
        for (int round = 0; round < kEditRounds; ++round)
            EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'ZNP' AND ConsignmentNo = ?",
                                   {kEditedFirst + round})
                          .field(0)
                          .asInteger(),
                      1)
                << "round " << round;
        // Each of PC 0's lines is still there: edited, or left as it was.
        EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-0'").field(0).asInteger(),
                  kEditRounds);
    }
}

} // namespace
} // namespace despatchly::runsheet
