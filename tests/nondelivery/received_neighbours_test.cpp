// The receiving window numbers, rewrites and deletes branch B01's rows of
// the receiving day only. Beside them stand rows that differ in one
// element: branch B02's rows of the day under the same serials, B01's rows
// of the day before under the same serials and consignments, the same
// number received from another origin, and another origin's run sheet line
// of the day under a number of its own. Each scan, F2 and F5 leaves them as
// they were, and none of them keeps a document of the day from being
// received.

#include "received_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "support/row_texts.h"

#include <map>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using nondelivery::frmBranchNonDelvyEntry;
using ui::MsgResult;

const db::DateTime kDayBeforeReceiving = db::DateTime::date(2024, 3, 6);

struct ReceivingStep {
    const char* name;
    std::function<void(ReceivingStationTest&, frmBranchNonDelvyEntry&)> act;
    std::vector<ReceivedRow> b01After;
};

void PrintTo(const ReceivingStep& step, std::ostream* out) { *out << step.name; }

const std::pair<const char*, const char*> kReceivedNeighbours[] = {
    {"branch B02's rows of the day", "Received_Date <> ? AND BranchCode = 'B02'"},
    {"branch B01's rows of the day before", "Received_Date = ?"},
};

class ReceivingNeighbours : public ReceivingStationTest, public ::testing::WithParamInterface<ReceivingStep> {
public:
    void SetUp() override {
        ReceivingStationTest::SetUp();
        AddRunsheet(1, "B01");
        AddLine(1, "ABC", 100, "NA");
        AddLine(1, "ABC", 300, "MR");
        AddLine(1, "ABC", 500, "PR");
        AddLine(1, "PQR", 700, "MR", kReceivingDay, "9876543210");
        AddReceived("B02", 1, "ABC", 900);
        AddReceived("B02", 2, "PQR", 100);
        for (const auto& [serial, number] : {std::pair{1, 100LL}, std::pair{2, 300LL}})
            gMainConnection->execute("INSERT INTO Run_NonDel_Received_Details (Received_Date, BranchCode, SerialNo, "
                                     "Origin, ConsignmentNo, ReceivedBy, Remarks, Doc_Status, Total_Docs, Machine_Id) "
                                     "VALUES (?, 'B01', ?, 'ABC', ?, 'CLERK', 'OLD', 'To Branch', 0, 'PC-2')",
                                     {kDayBeforeReceiving, serial, number});
    }

    std::vector<std::string> Rows(const char* condition) {
        return RowTexts(gMainConnection->query(
            std::string("SELECT Received_Date, BranchCode, SerialNo, Origin, ConsignmentNo, Remarks, ReasonCode "
                        "FROM Run_NonDel_Received_Details WHERE ") +
                condition + " ORDER BY Received_Date, BranchCode, SerialNo",
            {kDayBeforeReceiving}));
    }
};

// B01 taken up, ABC100 and ABC300 scanned: serials 1 and 2 of the day.
void TwoScans(ReceivingStationTest& s) {
    s.TakeBranch(0);
    s.FillReceiving("CLERK", "FIRST", "NA");
    s.Scan("ABC100");
    s.Scan("ABC300");
}

// F3, then F2 on the grid row of serial 1 (the grid shows the newest first).
void TakeUpSerialOne(ReceivingStationTest& s, frmBranchNonDelvyEntry& screen) {
    s.driver.press(ui::key::F3);
    screen.msgGrid.setRow(2);
    s.driver.press(ui::key::F2);
}

const ReceivingStep kReceivingSteps[] = {
    {"two documents scanned", [](ReceivingStationTest& s, frmBranchNonDelvyEntry&) { TwoScans(s); },
     {{1, "ABC", 100, "B01", "To Branch", "NA"}, {2, "ABC", 300, "B01", "MISROUTE", "MR"}}},
    {"a row entered again with other remarks",
     [](ReceivingStationTest& s, frmBranchNonDelvyEntry& screen) {
         TwoScans(s);
         TakeUpSerialOne(s, screen);
         screen.txtRemarks.setText("AGAIN");
         s.driver.press(ui::key::Return);
         EXPECT_EQ(s.Count("SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE Remarks = 'AGAIN'"), 1);
     },
     {{1, "ABC", 100, "B01", "To Branch", "NA"}, {2, "ABC", 300, "B01", "MISROUTE", "MR"}}},
    {"a row replaced by another document",
     [](ReceivingStationTest& s, frmBranchNonDelvyEntry& screen) {
         TwoScans(s);
         TakeUpSerialOne(s, screen);
         s.Scan("ABC500");
     },
     {{1, "ABC", 500, "B01", "Return", "PR"}, {2, "ABC", 300, "B01", "MISROUTE", "MR"}}},
    {"a row deleted and the serials closed up",
     [](ReceivingStationTest& s, frmBranchNonDelvyEntry& screen) {
         TwoScans(s);
         s.driver.press(ui::key::F3);
         screen.msgGrid.setRow(2);
         s.driver.answer(MsgResult::Yes);
         s.driver.press(ui::key::F5);
     },
     {{1, "ABC", 300, "B01", "MISROUTE", "MR"}}},
    {"a document whose number only another origin's line of the day holds",
     [](ReceivingStationTest& s, frmBranchNonDelvyEntry& screen) {
         s.TakeBranch(0);
         s.FillReceiving("CLERK", "FIRST", "NA");
         s.Scan("ABC700");
         EXPECT_EQ(screen.txtMobileNo.text(), "");
     },
     {{1, "ABC", 700, "B01", "To Branch", "NA"}}},
};

TEST_P(ReceivingNeighbours, LeaveOtherBranchesAndDaysAlone) {
    const ReceivingStep& step = GetParam();
    std::map<const char*, std::vector<std::string>> before;
    for (const auto& [differs, condition] : kReceivedNeighbours) before[condition] = Rows(condition);
    ThroughMenu([&](frmBranchNonDelvyEntry& s) { step.act(*this, s); });
    std::vector<ReceivedRow> b01;
    for (const ReceivedRow& row : Received())
        if (row.branch == "B01") b01.push_back(row);
    EXPECT_EQ(b01, step.b01After);
    for (const auto& [differs, condition] : kReceivedNeighbours)
        EXPECT_EQ(Rows(condition), before[condition]) << differs;
}

INSTANTIATE_TEST_SUITE_P(Receiving, ReceivingNeighbours, ::testing::ValuesIn(kReceivingSteps),
                         [](const auto& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace despatchly::testing
