// The scanner run sheet's consignment checks beside rows of another origin
// with the same number: a local manifest line, a line out on a run sheet of
// the day, a pending line of another PC. Only the consignment's own rows
// refuse it.

#include "scanner_station.h"

#include "common/shared_state.h"
#include "support/scan_trips.h"

#include <functional>

namespace despatchly::testing {
namespace {

using ui::MsgResult;

struct OriginNeighbour {
    const char* what;
    std::function<void(ScannerRunsheetTest&)> seed;
    const char* status;  // "" when the line is stored
};

class ScannerNeighbours : public ScannerRunsheetTest {};

TEST_F(ScannerNeighbours, AnotherOriginsRowsWithTheNumberNeitherLetOnNorRefuse) {
    const OriginNeighbour cases[] = {
        {"the local manifest holds the number under another origin",
         [](ScannerRunsheetTest& t) {
             common::gLocalManifestCheck = true;
             t.Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'ZIZ', 1234567)",
                     {t.Today()});
         },
         "Consignment Number : 1234567 Not Scanned in Local Manifest"},
        {"another origin's line out on a run sheet of the day",
         [](ScannerRunsheetTest& t) { t.AddLine("PC-2", "ZIZ", 1234567, t.Today(), 4002); }, ""},
        {"another origin's line pending on another PC",
         [](ScannerRunsheetTest& t) { t.AddLine("PC-2", "ZIZ", 1234567, t.Today()); }, ""},
    };
    Open();
    StartRunsheet();
    for (const OriginNeighbour& c : cases) {
        SCOPED_TRACE(c.what);
        c.seed(*this);
        const int before = screen().DocumentCount();
        Scan("ZNP1234567");
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(screen().DocumentCount(), before + (*c.status ? 0 : 1));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'ZIZ'"),
                  Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'ZIZ' AND MachineId = 'PC-2'"));
        Month("DELETE FROM RunsheetDetails");
        Month("DELETE FROM Run_LocalManifest");
        common::gLocalManifestCheck = false;
    }
}

// Another origin's line of the day leaves the consignment the first of its
// day: it is stored at once, in the trips of a quiet day.
TEST_F(ScannerNeighbours, AnotherOriginsLineOfTheDayLeavesTheScanOnItsQuickPath) {
    Open();
    StartRunsheet();
    Scan("ZNP1000001");  // readies the statements
    AddLine("PC-2", "ZIZ", 1234567, Today(), 4002);
    ExpectScanTrips([this](const std::string& code) { Scan(code); },
                    {{"beside another origin's line of the day", "ZNP1234567", 2, 3}});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1' AND ConsignmentNo = 1234567"), 1);
}

// Beside this PC's unsaved lines of the day, its saved line of the same day
// and mode: New offers the unsaved ones alone, No drops them alone, and the
// grid finds none left.
TEST_F(ScannerNeighbours, NewOffersAndDropsOnlyThisPcsUnsavedLinesBesideItsSavedOne) {
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Scan("ZNP1000002");
    AddLine("PC-1", "ZNP", 2000003, Today(), 4010);  // saved: numbered and printed
    driver.press(ui::key::Up);
    driver.press(ui::key::Escape);
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        driver.clearMessages();
        driver.answer(answer);
        driver.click("cmdNew");
        EXPECT_EQ(driver.prompts().size(), 1u);
        EXPECT_EQ(screen().DocumentCount(), answer == MsgResult::Yes ? 2 : 0);
        if (answer == MsgResult::Yes) {
            driver.press(ui::key::Up);
            driver.press(ui::key::Escape);
        }
    }
    // The saved line is no line of the grid either.
    WalkHeader("AR1", "RAMU");
    driver.clearMessages();
    driver.answerDefault();
    driver.press(ui::key::F1);
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"No Records Found"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1' AND RunsheetDate = ?", {Today()}),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 2000003 AND RunsheetNo = 4010"), 1);
}

// The save beside lines and a header that differ from the sheet's in one
// element: this PC's pending line of another mode and its saved line of the
// day (neither gives the header its area), another PC's line and this PC's
// line of another date under the number the save takes, and that number's
// header of another date. None of them changes.
TEST_F(ScannerNeighbours, TheSaveNumbersClosesAndHeadsOnlyThisPcsPendingLinesOfTheMode) {
    const db::DateTime otherDay = db::DateTime::date(2025, 1, 3);
    auto line = [&](const char* machine, long long runsheetNo, const db::DateTime& day, const char* mode,
                    long long number, int printStatus, const char* rcode) {
        Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
              "SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, RCode, DeliveryStatus, LoadDetails) "
              "VALUES (?, ?, 'AR2', 'SOMU', 'ZNP', ?, 0, 1, ?, ?, ?, ?, 'D', 1)",
              {runsheetNo, day.dateOnly(), number, mode, printStatus, machine, rcode});
    };
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Scan("ZNP1000002");
    line("PC-1", 0, Today(), "ScannerParty", 2000001, 0, "NC");
    line("PC-1", 4010, Today(), "Scanner", 2000002, 1, "NC");
    line("PC-2", kFirstRunsheetNo, Today(), "Scanner", 2000003, 0, "NC");
    line("PC-1", kFirstRunsheetNo, otherDay, "Scanner", 2000004, 1, "NC");
    Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, RunsheetMode, DocumentsCount, MachineId, "
          "Contact_Name) VALUES (?, ?, 'AR2', 'Scanner', 1, 'PC-1', 'OLD')",
          {kFirstRunsheetNo, otherDay.dateOnly()});
    Save("0987654321", MsgResult::No);
    ASSERT_EQ(screen().lblRunSheetNoValue.caption(), std::to_string(kFirstRunsheetNo));

    db::Recordset header = common::gMainConnection->query(
        "SELECT AreaCode, StaffCode, DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?",
        {kFirstRunsheetNo, Today()});
    ASSERT_FALSE(header.eof());
    EXPECT_EQ(header["AreaCode"].asText(), "AR1");
    EXPECT_EQ(header["StaffCode"].asText(), "RAMU");
    EXPECT_EQ(header["DocumentsCount"].asInteger(), 2);
    EXPECT_EQ(common::gMainConnection
                  ->query("SELECT Contact_Name FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?",
                          {kFirstRunsheetNo, otherDay.dateOnly()})
                  .field(0)
                  .asText(),
              "OLD");
    // The neighbours as they were: number, print status, delivery status, reason.
    std::vector<std::string> neighbours;
    for (db::Recordset r = common::gMainConnection->query(
             "SELECT ConsignmentNo, RunsheetNo, RunsheetPrintStatus, DeliveryStatus, "
             "COALESCE(ReasonCode, '-') AS Reason FROM RunsheetDetails WHERE ConsignmentNo >= 2000000 "
             "ORDER BY ConsignmentNo");
         !r.eof(); r.moveNext())
        neighbours.push_back(r["ConsignmentNo"].asText() + " " + r["RunsheetNo"].asText() + " " +
                             r["RunsheetPrintStatus"].asText() + " " + r["DeliveryStatus"].asText() + " " +
                             r["Reason"].asText());
    EXPECT_EQ(neighbours, (std::vector<std::string>{"2000001 0 0 D -", "2000002 4010 1 D -", "2000003 5001 0 D -",
                                                    "2000004 5001 1 D -"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
                    "AND MachineId = 'PC-1' AND RunsheetPrintStatus = 1",
                    {kFirstRunsheetNo, Today()}),
              2);
}

// A save cut short after the numbering left this PC's first line under the
// number with its header, still unsaved; the next save finishes it under
// that number and counts the day's lines alone, beside the same number's
// run sheet of the day before on this PC.
TEST_F(ScannerNeighbours, ASaveFinishedLaterCountsOnlyItsDaysLinesUnderTheNumber) {
    const db::DateTime dayBefore = db::DateTime::date(2025, 1, 3);
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Scan("ZNP1000002");
    Month("UPDATE RunsheetDetails SET RunsheetNo = ? WHERE ConsignmentNo = 1000001", {kFirstRunsheetNo});
    for (const db::DateTime& day : {Today(), dayBefore})
        Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, RunsheetMode, DocumentsCount, "
              "MachineId) VALUES (?, ?, 'AR1', 'Scanner', 1, 'PC-1')",
              {kFirstRunsheetNo, day.dateOnly()});
    AddLine("PC-1", "ZNP", 2000001, dayBefore, kFirstRunsheetNo);
    Save("0987654321", MsgResult::No);
    EXPECT_EQ(screen().lblRunSheetNoValue.caption(), std::to_string(kFirstRunsheetNo));
    const auto documents = [&](const db::DateTime& day) {
        return Count("SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?",
                     {kFirstRunsheetNo, day.dateOnly()});
    };
    EXPECT_EQ(documents(Today()), 2);
    EXPECT_EQ(documents(dayBefore), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
                    "AND RunsheetPrintStatus = 1",
                    {kFirstRunsheetNo, Today()}),
              2);
}

} // namespace
} // namespace despatchly::testing
