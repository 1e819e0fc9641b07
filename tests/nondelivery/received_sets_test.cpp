// Which documents the receiving awaits, which the completion lists as not
// received, in excess and returned, and which the branch report lists under
// its four options: one day's fixtures against all of them, each list read
// from the screen or the printer that shows it.

#include "received_station.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/frm_non_del_received.h"
#include "nondelivery/frm_non_del_received_report.h"

#include <algorithm>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

using Codes = std::vector<std::string>;

// The origin and number of every data row of a grid (columns given), rows
// with an empty origin left out.
Codes GridCodes(const ui::FlexGrid& grid, int originCol, int numberCol) {
    Codes codes;
    for (int row = 1; row < grid.rows(); ++row)
        if (!grid.textMatrix(row, originCol).empty())
            codes.push_back(grid.textMatrix(row, originCol) + grid.textMatrix(row, numberCol));
    return codes;
}

// A printed list line: the margin, then a serial right-aligned in four.
bool IsBodyLine(const std::string& line) {
    if (line.size() < 16 || line[6] != ' ')
        return false;
    const std::string serial = common::Trim(line.substr(2, 4));
    return !serial.empty() && serial.find_first_not_of("0123456789") == std::string::npos;
}

class ReceivedSetsTest : public ReceivingStationTest {
protected:
    // B01's run sheets 1 and 2 and B02's run sheet 3 of the day.
    void SetUp() override {
        ReceivingStationTest::SetUp();
        AddRunsheet(1, "B01");
        AddRunsheet(2, "B01");
        AddRunsheet(3, "B02");
        gMainConnection->execute("INSERT INTO RUN_LED_EXCEPTION_AREA (AreaCode) VALUES ('EXC')");
        gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID) VALUES "
                                 "('A1', 'TOWN', 'B01', 1), ('A3', 'VILLAGE', 'B02', 1), ('EXC', 'LED', 'B01', 2)");
        struct Line {
            int runsheet;
            long long number;
            const char* reason;
            const char* area;
        };
        const Line lines[] = {
            {1, 1, "NA", "A1"},            // awaited and not received
            {1, 2, "NA", "A1"}, {3, 2, "DE", "A3"},   // delivered by B02 the same day
            {1, 3, "NA", "A1"}, {3, 3, "DEL", "A3"},  // also on B02's run sheet, closed "DEL"
            {1, 4, "NA", "A1"}, {2, 4, "FD", "A1"},   // closed "FD" on the branch's other run sheet
            {1, 5, "", "A1"},              // no reason: never
            {1, 6, "NA", "A1"},            // received under B02
            {3, 7, "NA", "A3"},            // B02's alone, received under B01
            {1, 8, "NA", "A1"}, {2, 8, "NA", "A1"},   // two lines
            {1, 10, "NA", "EXC"},          // an exception area
        };
        for (const Line& l : lines)
            AddLine(l.runsheet, "ABC", l.number, l.reason, kReceivingDay, "-", l.area);
        gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = '' WHERE ConsignmentNo = 9");
        AddLine(1, "XYZ", 2, "DE");
        AddReceived("B02", 1, "ABC", 6);
        AddReceived("B01", 1, "XYZ", 1, "Return");  // on no run sheet
        AddReceived("B01", 2, "ABC", 7);
        AddReceived("B01", 3, "XYZ", 2);            // only on a delivered line
        // ABC1's pending entry is made after its line was entered, ABC8's
        // before.
        gMainConnection->execute("INSERT INTO PendingDoc (PendingDate, Origin, ConsignmentNo, CreateDate) VALUES "
                                 "(?, 'ABC', 1, ?), (?, 'ABC', 8, ?)",
                                 {kReceivingDay, db::DateTime::dateTime(2024, 3, 7, 10, 0, 0), kReceivingDay,
                                  db::DateTime::dateTime(2024, 3, 7, 8, 0, 0)});
        // Beside them: B01's run sheet 1 of the day before awaiting ABC11
        // and XYZ1, with a receipt of ABC12 and a pending entry of ABC3, and
        // of the day after delivering ABC1; on the day, PQR8 delivered and
        // PQR1 received.
        const db::DateTime dayBefore = db::DateTime::date(2024, 3, 6), dayAfter = db::DateTime::date(2024, 3, 8);
        for (const db::DateTime& day : {dayBefore, dayAfter}) AddRunsheet(1, "B01", day);
        AddLine(1, "ABC", 11, "NA", dayBefore, "-", "A1");
        AddLine(1, "XYZ", 1, "NA", dayBefore, "-", "A1");
        AddLine(1, "ABC", 1, "DE", dayAfter, "-", "A1");
        AddLine(2, "PQR", 8, "DE", kReceivingDay, "-", "A1");
        AddReceived("B01", 4, "PQR", 1);
        AddReceived("B01", 1, "ABC", 12, "To Branch", dayBefore);
        // B03 received on the day before and had a line not delivered on the day after.
        gMainConnection->execute(
            "INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID) VALUES ('A4', 'HILLS', 'B03', 1)");
        AddLine(4, "ABC", 21, "NA", dayAfter, "-", "A4");
        AddReceived("B03", 1, "ABC", 22, "To Branch", dayBefore);
        gMainConnection->execute(
            "INSERT INTO PendingDoc (PendingDate, Origin, ConsignmentNo, CreateDate) VALUES (?, 'ABC', 3, ?)",
            {dayBefore, db::DateTime::dateTime(2024, 3, 6, 10, 0, 0)});
    }

    // The report: option, date, B01 (or all), Show; the grid's codes, and
    // with `print` the printed codes too, with `counts` each row's count of
    // the consignment's run sheet lines.
    Codes ReportCodes(const char* option, const std::string& branch, Codes* printed = nullptr,
                      Codes* counts = nullptr) {
        Codes shown;
        driver.onModal("frmBranchNonDelvyReport", [&](ui::Form& form) {
            auto& s = dynamic_cast<nondelivery::frmBranchNonDelvyReport&>(form);
            EXPECT_EQ(driver.focusedName(), "OptReceived");
            driver.click(option);
            driver.focus("OptReceived" == std::string(option) ? s.OptReceived : s.get<ui::Control>(option));
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);  // the date
            EXPECT_EQ(driver.focusedName(), "cboBranchCode");
            Codes branches;
            for (int i = 0; i < s.cboBranchCode.listCount(); ++i) branches.push_back(s.cboBranchCode.list(i));
            EXPECT_EQ(branches, (Codes{"", "B01", "B02"})) << "the branches of the day alone";
            for (int i = 0; i < s.cboBranchCode.listCount(); ++i)
                if (s.cboBranchCode.list(i) == branch)
                    s.cboBranchCode.setListIndex(i);
            driver.press(ui::key::Return);
            driver.click("cmdShow");
            const bool isReceived = std::string(option) == "OptReceived";
            shown = GridCodes(s.msgManifest, isReceived ? 4 : 1, isReceived ? 5 : 2);
            for (int row = 1; counts && row <= static_cast<int>(shown.size()); ++row)
                counts->push_back(s.msgManifest.textMatrix(row, 10));
            if (printed) {
                driver.press(ui::key::Return);  // in the grid
                EXPECT_EQ(driver.focusedName(), "cmdPrint");
                const std::size_t job = office->jobs().size();
                driver.click("cmdPrint");
                EXPECT_EQ(office->jobs().size(), job + 1);
                for (std::size_t page = 0; page < office->jobs().at(job).pages.size(); ++page)
                    for (const std::string& line : PrintedPage(job, page))
                        if (IsBodyLine(line))
                            printed->push_back(common::Trim(line.substr(7, 8)) + common::Trim(line.substr(16, 14)));
            }
            driver.click("cmdExit");
        });
        shell::RunMenuCommand(*screens, "mnu_branch_nondelivery_Report");
        return shown;
    }
};

TEST_F(ReceivedSetsTest, EachListHoldsTheDocumentsItsRulesName) {
    // The awaited list and, from Complete, the three printed lists.
    std::vector<std::string> printed;
    ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry& s) {
        driver.click("cmdNew");
        driver.press(ui::key::Return);
        driver.focus("lstBranchName");
        s.lstBranchName.setListIndex(0);
        ASSERT_EQ(s.lstBranchName.list(0).substr(41, 3), "B01");
        driver.answer(MsgResult::No);  // the branch has rows already
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "lstBranchName");
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        EXPECT_EQ(s.msgNonDelvy.rows(), 2);  // awaited only after the first taking up
        s.chkNonDel.setChecked(true);
        driver.focus("chkNonDel");
        driver.press(ui::key::Return);
        EXPECT_EQ(GridCodes(s.msgNonDelvy, 1, 2), (Codes{"ABC1", "ABC4", "ABC4", "ABC8", "ABC8"}));
        driver.answer(MsgResult::Yes);
        driver.click("cmdComplete");
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(office->jobs()[0].settings.formName, "VKM3");
        printed = PrintedPage(0, 0);
    });
    auto listed = [&](const std::string& title, std::size_t lines) {
        Codes codes;
        auto at = std::find_if(printed.begin(), printed.end(),
                               [&](const std::string& l) { return l.find(title) != std::string::npos; });
        EXPECT_NE(at, printed.end()) << title;
        for (std::size_t k = 0; at != printed.end() && k < lines; ++k) {
            const std::string& line = *(at + 4 + static_cast<long>(k));
            codes.push_back(common::Trim(line.substr(7, 6)) + common::Trim(line.substr(14, 14)));
        }
        return codes;
    };
    EXPECT_EQ(listed("Document Not Received Details", 4), (Codes{"ABC1", "ABC8", "ABC8", "ABC10"}));
    EXPECT_EQ(listed("Documents Excess Details", 3), (Codes{"XYZ1", "XYZ2", "PQR1"}));
    EXPECT_EQ(listed("Return Documents Details", 1), (Codes{"XYZ1"}));

    Codes optionTwoPrinted, optionTwoCounts;
    EXPECT_EQ(ReportCodes("optNotReceived", "B01", &optionTwoPrinted, &optionTwoCounts),
              (Codes{"ABC1", "ABC3", "ABC4", "ABC8", "ABC10", "ABC8"}));
    EXPECT_EQ(optionTwoCounts, (Codes{"2", "2", "2", "2", "1", "2"}));
    EXPECT_EQ(optionTwoPrinted, (Codes{"ABC1", "ABC3", "ABC4", "ABC8", "ABC10", "ABC8"}));
    EXPECT_EQ(ReportCodes("optPendingDoc", "B01"), (Codes{"ABC1"}));
    EXPECT_EQ(ReportCodes("optNotPendingDoc", "B01"), (Codes{"ABC3", "ABC4", "ABC8", "ABC10", "ABC8"}));
    EXPECT_EQ(ReportCodes("OptReceived", ""), (Codes{"ABC7", "PQR1", "XYZ1", "XYZ2", "ABC6"}));
}

} // namespace
} // namespace despatchly::testing
