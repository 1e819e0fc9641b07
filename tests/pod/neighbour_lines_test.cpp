// The return POD entry writes on the lines of the scanned consignment of
// the run sheet date only: beside them stand lines that differ in one
// element (the same run sheet and number on the day before, another origin
// with the same number, another line of the DRS, a line returned under
// another DRS of the day), which every scan, edit and delete leaves alone
// and whose serials the DRS's own do not follow. And two PCs returning one
// consignment under two DRSs at once: the first scan holds, the second
// moves nothing.

#include "ret_pod_entry_station.h"
#include "return_pod_check_station.h"

#include "common/shared_state.h"
#include "runsheet/entry/scan_checks.h"
#include "support/pc_processes.h"
#include "support/row_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace despatchly::testing {
namespace {

using namespace common;

const db::DateTime kDayBeforeReturn = db::DateTime::date(2024, 3, 6);

struct PodNeighbour {
    const char* differs;
    const db::DateTime& day;
    const char* origin;
    long long number;
    long long runsheet = 345;
    long long returnedUnder = 0;  // the DRS it came back under as its fourth line; 0: not returned
};

const PodNeighbour kPodNeighbours[] = {
    {"the same run sheet and number the day before", kDayBeforeReturn, "ABC", 123},
    {"another origin with the same number", kReturnPodDay, "XYZ", 123},
    {"the same run sheet and number the day before, of the edit's code", kDayBeforeReturn, "ABC", 125},
    {"another origin with the edit's number", kReturnPodDay, "XYZ", 125},
    {"another DRS's fourth line of the day", kReturnPodDay, "PQR", 900, 347, 347},
};

// The columns of a consignment's run sheet line of a date, as one text.
std::string Returned(const db::DateTime& day, const std::string& origin, long long number,
                     const std::string& columns = "DeliveryStatus, ReasonCode, DRSNo, DRSSlNo, PODScanTime") {
    db::Recordset line = gMainConnection->query(
        "SELECT " + columns + " FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ?",
        {day, origin, number});
    return RowText(line);
}

class RetPodNeighbours : public RetPodEntryBase {
public:
    void SetUp() override {
        RetPodEntryBase::SetUp();
        AddRunsheet(345, kDayBeforeReturn, "B01", "AR1");
        AddRunsheet(347, kReturnPodDay, "B01", "AR1");
        for (const PodNeighbour& n : kPodNeighbours) {
            AddLine(n.runsheet, n.day, n.origin, n.number, "AR1", 9001, "09:00:00");
            if (n.returnedUnder)
                Month("UPDATE RunsheetDetails SET BranchCode = 'EAST BRANCH', AreaName = 'NORTH ZONE', ReasonCode = 'DE', "
                      "DRSNo = ?, DRSSlNo = 4, PODScanTime = '09:30:00:000' WHERE Origin = ? AND ConsignmentNo = ?",
                      {n.returnedUnder, n.origin, n.number});
        }
    }

    void SelectRow(pod::frmRetPODCheckEntry& screen, int row) {
        driver.press(ui::key::F3);
        screen.msgGrid.setRow(row);
    }
};

struct PodAction {
    const char* name;
    std::function<void(RetPodNeighbours&, pod::frmRetPODCheckEntry&)> act;
    std::vector<std::string> lines;  // DRSNo|DRSSlNo of ABC123, ABC124, ABC125 of the return day
};

void PrintTo(const PodAction& action, std::ostream* out) { *out << action.name; }

const PodAction kPodActions[] = {
    {"a scan", [](RetPodNeighbours& s, pod::frmRetPODCheckEntry&) { s.Enter("ABC123"); },
     {"345|1", "NULL|NULL", "NULL|NULL"}},
    {"an edit replacing one code by another",
     [](RetPodNeighbours& s, pod::frmRetPODCheckEntry& screen) {
         s.Enter("ABC123");
         s.SelectRow(screen, 1);
         s.driver.press(ui::key::F2);
         s.Enter("ABC125");
     },
     {"NULL|0", "NULL|NULL", "345|1"}},
    {"a delete of one of two lines",
     [](RetPodNeighbours& s, pod::frmRetPODCheckEntry& screen) {
         s.Enter("ABC124");
         s.Enter("ABC123");
         s.SelectRow(screen, 2);
         s.driver.answer(ui::MsgResult::Yes);
         s.driver.press(ui::key::F5);
     },
     {"NULL|0", "345|1", "NULL|NULL"}},
};

class PodActionNeighbours : public RetPodNeighbours, public ::testing::WithParamInterface<PodAction> {};

TEST_P(PodActionNeighbours, TouchOnlyTheScannedConsignmentsLinesOfTheRunsheetDate) {
    const PodAction& action = GetParam();
    std::vector<std::string> before;
    for (const PodNeighbour& n : kPodNeighbours) before.push_back(Returned(n.day, n.origin, n.number));
    pod::frmRetPODCheckEntry& screen = ReadyToScan();
    action.act(*this, screen);
    std::vector<std::string> lines;
    for (long long number : {123, 124, 125}) lines.push_back(Returned(kReturnPodDay, "ABC", number, "DRSNo, DRSSlNo"));
    EXPECT_EQ(lines, action.lines);
    for (std::size_t i = 0; i < std::size(kPodNeighbours); ++i)
        EXPECT_EQ(Returned(kPodNeighbours[i].day, kPodNeighbours[i].origin, kPodNeighbours[i].number), before[i])
            << kPodNeighbours[i].differs;
}

INSTANTIATE_TEST_SUITE_P(ReturnPod, PodActionNeighbours, ::testing::ValuesIn(kPodActions),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// DRS 345 of 7 March (ABC123 and ABC124 returned under CENTRAL BRANCH,
// NORTH ZONE) moved or cleared by the change frame; beside it lines under
// DRS 345 that differ in one element: the day before, another branch,
// another area.
struct DrsNeighbour {
    const char* differs;
    const db::DateTime& day;
    const char* branch;
    const char* area;
};

const DrsNeighbour kDrsNeighbours[] = {
    {"the day before", kDayBeforeReturn, "CENTRAL BRANCH", "NORTH ZONE"},
    {"another branch", kReturnPodDay, "EAST BRANCH", "NORTH ZONE"},
    {"another area", kReturnPodDay, "CENTRAL BRANCH", "OUTER ZONE"},
};

struct DrsChange {
    const char* name;
    const char* button;
    std::function<void(RetPodNeighbours&, pod::frmRetPODCheckEntry&)> finish;
    const char* returned;  // RunsheetDate day|BranchCode|AreaName|DRSNo of ABC123 afterwards
};

void PrintTo(const DrsChange& change, std::ostream* out) { *out << change.name; }

const DrsChange kDrsChanges[] = {
    {"a DRS moved to another date, branch, area and number", "cmdChange",
     [](RetPodNeighbours& s, pod::frmRetPODCheckEntry& screen) {
         screen.dtpCRunsheetDate.userSetValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 8});
         s.Enter();
         screen.cboCBranch.setListIndex(1);
         s.Enter();
         screen.cboCAreaName.setListIndex(1);
         s.Enter();
         s.Enter("x346");
         s.driver.answer(ui::MsgResult::Yes);
         s.driver.answerDefault();
         s.driver.click("cmdCChange");
     },
     "8|EAST BRANCH|MARKET|346"},
    {"a DRS cleared", "cmdDelete",
     [](RetPodNeighbours& s, pod::frmRetPODCheckEntry&) {
         s.driver.answer(ui::MsgResult::Yes);
         s.driver.answerDefault();
         s.driver.click("cmdCChange");
     },
     "7|NULL|NULL|NULL"},
};

class DrsChangeNeighbours : public RetPodNeighbours, public ::testing::WithParamInterface<DrsChange> {
public:
    void SetUp() override {
        RetPodNeighbours::SetUp();
        Month("UPDATE RunsheetDetails SET BranchCode = 'CENTRAL BRANCH', AreaName = 'NORTH ZONE', DRSNo = 345, "
              "DRSSlNo = ConsignmentNo - 122, ReasonCode = 'NA', DeliveryStatus = 'N' "
              "WHERE Origin = 'ABC' AND ConsignmentNo IN (123, 124) AND RunsheetDate = ?",
              {kReturnPodDay});
        Month("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (1, 'B02', 'HARBOUR'), "
              "(2, 'B02', 'MARKET')");
        for (const DrsNeighbour& n : kDrsNeighbours)
            Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, BranchCode, "
                  "AreaName, DRSNo, DRSSlNo, ReasonCode, DeliveryStatus) "
                  "VALUES (345, ?, 'AR1', 'PQR', 1, ?, ?, 345, 1, 'NA', 'N')",
                  {n.day, n.branch, n.area});
    }
    std::string Neighbour(const DrsNeighbour& n) {
        return Returned(n.day, "PQR", 1, "BranchCode, AreaName, DRSNo, DRSSlNo") + " " +
               std::to_string(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'PQR' AND RunsheetDate = ? "
                                    "AND BranchCode = ? AND AreaName = ?",
                                    {n.day, n.branch, n.area}));
    }
};

TEST_P(DrsChangeNeighbours, MoveOrClearOnlyTheDrsOfItsDateBranchAndArea) {
    const DrsChange& change = GetParam();
    std::vector<std::string> before;
    for (const DrsNeighbour& n : kDrsNeighbours) before.push_back(Neighbour(n));
    pod::frmRetPODCheckEntry& screen = Open();
    screen.cmdDelete.setEnabled(true);
    driver.click(change.button);
    ChooseDrs(screen);
    change.finish(*this, screen);
    for (long long number : {123, 124}) {
        db::Recordset line = gMainConnection->query(
            "SELECT RunsheetDate, BranchCode, AreaName, DRSNo FROM RunsheetDetails WHERE Origin = 'ABC' "
            "AND ConsignmentNo = ? AND RunsheetDate <> ?",
            {number, kDayBeforeReturn});
        std::string text = std::to_string(line.field(0).asDateTime().day);
        for (std::size_t i = 1; i < line.fieldCount(); ++i)
            text += "|" + (line.field(i).isNull() ? std::string("NULL") : line.field(i).asText());
        EXPECT_EQ(text, change.returned) << number;
    }
    for (std::size_t i = 0; i < std::size(kDrsNeighbours); ++i)
        EXPECT_EQ(Neighbour(kDrsNeighbours[i]), before[i]) << kDrsNeighbours[i].differs;
}

INSTANTIATE_TEST_SUITE_P(ReturnPod, DrsChangeNeighbours, ::testing::ValuesIn(kDrsChanges),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// The older return POD entry on run sheet 345 of 7 March, NORTH ZONE:
// beside its lines stand the same serials and consignments returned the day
// before (on the run sheet of that day), a higher serial of another run
// sheet of the day and area, lines of another area of the day, the
// consignment's run sheet line of the day before and another origin's line
// with its number. Scans, an edit and a delete leave them as they were, and
// number after none of them.
using ReturnPodCheckNeighbours = ReturnPodCheck;

TEST_F(ReturnPodCheckNeighbours, ScansEditsAndDeletesKeepToTheReturnDateAndArea) {
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, BranchCode, "
        "DeliveryStatus) VALUES (350, ?, 'AR1', 'ABC', 101, 'B01', 'N'), (345, ?, 'AR1', 'XYZ', 101, 'B01', 'N')",
          {kDayBeforeReturn, kReturnPodDay});
    // A run sheet is returned on one date only: the day before's lines are
    // of run sheet 350.
    const auto returned = [&](const db::DateTime& day, long long runsheet, long long area, int serial,
                              long long number) {
        gMainConnection->execute(
            "INSERT INTO ReturnPOD (ReturnDate, ManifestBy, DelyId, StaffName, RunAreaCode, TotalDocs, Origin, "
            "RunSheetNo, ConsignmentNo, SerialNo) VALUES (?, 'RAVI', ?, 'RAVI', 'AR1', 5, 'ABC', ?, ?, ?)",
            {day, area, runsheet, number, serial});
    };
    for (int serial = 1; serial <= 3; ++serial) returned(kDayBeforeReturn, 350, 1, serial, 100 + serial);
    returned(kReturnPodDay, 346, 1, 5, 112);
    returned(kReturnPodDay, 345, 2, 1, 109);
    returned(kReturnPodDay, 345, 2, 2, 110);
    const auto rows = [&](const char* condition) {
        std::vector<std::string> found;
        for (db::Recordset r = gMainConnection->query(
                 std::string("SELECT ReturnDate, DelyId, SerialNo, Origin, ConsignmentNo FROM ReturnPOD WHERE ") +
                     condition + " ORDER BY ReturnDate, DelyId, SerialNo",
                 {kReturnPodDay});
             !r.eof(); r.moveNext())
            found.push_back(std::to_string(r.field(0).asDateTime().day) + ":" + r.field(1).asText() + ":" +
                            r.field(2).asText() + ":" + r.field(3).asText() + r.field(4).asText());
        return found;
    };
    const char* kOthers = "ReturnDate <> ? OR DelyId = 2 OR RunSheetNo <> 345";
    const std::vector<std::string> kept = rows(kOthers);

    Run([&](pod::frmReturnPODCheck&) {
        Header("345");
        for (const char* code : {"ABC101", "ABC102", "ABC103"}) Enter(code);
        // Its number stands on the run sheet date under another origin only.
        driver.answerDefault();
        Enter("PQR102");
        TakePrompts();
        driver.press(ui::key::F3);
        Keys({ui::key::Up});
        driver.press(ui::key::F2);
        Enter("ABC104");  // serial 2
        driver.press(ui::key::F3);
        Keys({ui::key::Up, ui::key::Up});
        driver.answer(ui::MsgResult::Yes);
        driver.press(ui::key::F5);  // serial 1
    });
    EXPECT_EQ(rows("ReturnDate = ? AND DelyId = 1 AND RunSheetNo = 345"),
              (std::vector<std::string>{"7:1:1:ABC104", "7:1:2:ABC103"}));
    EXPECT_EQ(rows(kOthers), kept);
    EXPECT_EQ(Returned(kReturnPodDay, "ABC", 101, "DeliveryStatus, ReasonCode"), "D|DE");
    EXPECT_EQ(Returned(kDayBeforeReturn, "ABC", 101, "DeliveryStatus, ReasonCode"), "N|NULL");
    EXPECT_EQ(Returned(kReturnPodDay, "XYZ", 101, "DeliveryStatus, ReasonCode"), "N|NULL");
}

// ABC777 stands on DRS 345 and on DRS 347 of the same day; one PC returns
// it under each, their look-ups both before either write.
using RetPodEntryTwoPcs = RetPodEntryBase;

TEST_F(RetPodEntryTwoPcs, AConsignmentReturnedUnderOneDrsIsNotMovedOntoTheOther) {
    AddRunsheet(347, kReturnPodDay, "B01", "AR1");
    AddLine(345, kReturnPodDay, "ABC", 777, "AR1", 9001, "09:18:20");
    AddLine(347, kReturnPodDay, "ABC", 777, "AR1", 9001, "09:20:20");

    // PC 2 holds the scan lock while the two scanning PCs come to their
    // scans, so both look-ups find the line unreturned.
    const auto failures = RunOnPcs(3, station.folders().tempDir() / "pcs", [&](int pc) {
        // The parent's connections stay theirs: each PC opens its own.
        (void)gMainConnection.release();
        (void)gAdminConnection.release();
        gMainConnection = station.openMonth();
        if (pc == 2) {
            db::Transaction held(*gMainConnection);
            runsheet::TakeScanLock(*gMainConnection);
            std::this_thread::sleep_for(std::chrono::seconds(3));
            held.commit();
            return;
        }
        gAdminConnection = station.openAdmin();
        gMachineId = "PC-" + std::to_string(pc);
        pod::frmRetPODCheckEntry& screen = Header(pc == 0 ? "345" : "347");
        screen.dtpPTime.userSetValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{14});
        Enter();
        Enter();
        Enter("DE");
        Enter("ABC777");
        if (!driver.failures().empty()) throw std::runtime_error(driver.failures().front());
        screen.unload();
        form_ = nullptr;
    });
    ASSERT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

    // Both DRSs got their header; the line holds the DRS of the earlier one.
    db::Recordset headers = gMainConnection->query(
        "SELECT RSNo FROM tab_ReturnPODMaster WHERE RSNo IN (345, 347) ORDER BY CreateDate, RSNo");
    ASSERT_FALSE(headers.eof());
    const long long first = headers["RSNo"].asInteger();
    db::Recordset lines = gMainConnection->query(
        "SELECT DISTINCT DRSNo, DRSSlNo FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin = 'ABC' "
        "AND ConsignmentNo = 777",
        {kReturnPodDay});
    ASSERT_FALSE(lines.eof());
    EXPECT_EQ(lines["DRSNo"].asInteger(), first);
    EXPECT_EQ(lines["DRSSlNo"].asInteger(), 1);
    lines.moveNext();
    EXPECT_TRUE(lines.eof()) << "the consignment's lines stand under two DRSs";
}

} // namespace
} // namespace despatchly::testing
