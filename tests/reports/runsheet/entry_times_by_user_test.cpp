// The entry time reports by user opened from their menu commands: per
// incoming manifest, per manifest line and per run sheet line, narrowed by
// user and machine, and the printout of 55 lines on the first page and 54
// on the others.

#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "report_station.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DateOf;
using testing::GridCells;
using testing::ReportStation;
using Rows = std::vector<std::vector<std::string>>;

// The three menu commands open this one form. The command chosen decides the title and the grid:
// six columns for the cumulative manifest report, seven for the two reports that list single
// lines.
constexpr const char* kUserEntryTimesForm = "frmUserMFRpt";

using testing::blanks;

// One keyed line, in a shape both tables can take. The entries are written in braces by position,
// so a change in the order of these fields has to be carried through each of them.
struct Entry {
    local_days day;
    int number;  // manifest or run sheet
    int serial;
    const char* origin;
    long long consignment;
    // Text with the milliseconds after a third colon. The reports drop that last part:
    // "09:00:01:000" comes out as "09:00:01".
    const char* time;
    const char* user;
    const char* machine;
};

// The serial stands before the origin in Entry but is bound after the consignment here, because
// the values follow the order of the question marks. Destination MAA is the same on every line.
void addManifestLine(const Entry& e) {
    common::gMainConnection->execute(
        "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Status, "
        "EntryTime, ManifestBy, MachineId) VALUES (?, ?, 'MAA', ?, ?, ?, 'A', ?, ?, ?)",
        {DateOf(e.day), e.number, e.origin, e.consignment, e.serial, e.time, e.user, e.machine});
}

// These tests add no run sheet header, so the report has to build its list from the rows of
// RunsheetDetails.
void addRunsheetLine(const Entry& e) {
    common::gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
        "RunsheetMode, BranchCode, EntryTime, CreateUser, MachineId) VALUES (?, ?, 'A01', ?, ?, ?, 'Scanner', 'ZNP', "
        "?, ?, ?)",
        {e.number, DateOf(e.day), e.origin, e.consignment, e.serial, e.time, e.user, e.machine});
}

class EntryTimesByUserTest : public ::testing::Test, public ReportStation {
protected:
    // The printout puts this number into its page header, so the expected header further down must
    // carry the same one.
    EntryTimesByUserTest() { common::gMainBranchPhone = "0431-2400100"; }

    // Two users on two PCs on the 14th: RAVI keys manifest 11 on PC1, SITA
    // manifest 12 on PC2 and one line of 11 on PC2; a line of 11 on the
    // 13th; RAVI's manifest 14 on PC2 on the 13th, and GOPI's manifest 13 on
    // PC3 on the 15th. The same for run sheets 21 to 24.
    static void day() {
        const Entry entries[] = {
            {Jan(14), 11, 1, "BLR", 5001, "09:00:01:000", "RAVI", "PC1"},
            {Jan(14), 11, 2, "BLR", 5002, "09:10:00:000", "RAVI", "PC1"},
            {Jan(14), 12, 1, "DEL", 5003, "10:00:00:000", "SITA", "PC2"},
            {Jan(14), 11, 3, "BLR", 5004, "11:30:00:000", "SITA", "PC2"},
            {Jan(13), 11, 4, "BLR", 5005, "18:00:00:000", "RAVI", "PC1"},
            {Jan(13), 14, 1, "DEL", 5007, "12:00:00:000", "RAVI", "PC2"},
            {Jan(15), 13, 1, "BOM", 5006, "08:00:00:000", "GOPI", "PC3"},
        };
        for (const Entry& e : entries) {
            addManifestLine(e);
            // Adding 10 turns manifest 11 into run sheet 21 and manifest 14 into run sheet 24.
            // Everything else is equal, so both kinds of report can be checked against one set of
            // entries.
            addRunsheetLine({e.day, e.number + 10, e.serial, e.origin, e.consignment, e.time, e.user, e.machine});
        }
    }

    // Opens the kind, enters the date, the user and the machine (blank:
    // all) and shows.
    void show(const char* item, local_days date, const std::string& user, const std::string& machine,
              const std::function<void(ui::Form&)>& then) {
        // The steps run while the form is open, and `then` is called inside them, so it can still
        // read the grid and the lists.
        openFromMenu(item, kUserEntryTimesForm, [&](ui::Form& form) {
            EXPECT_EQ(driver.focusedName(), "dtpDate");
            driver.setDate("dtpDate", At(date));
            // Return on the date looks up its lines and moves on to the user only when there are
            // some; a date without lines keeps the focus and gives a message.
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cboUser");
            driver.pick("cboUser", user);
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cboMachineId");
            // Unlike the user list, the machine list has no blank entry to pick. For all machines
            // the box is therefore left as it is.
            if (!machine.empty()) driver.pick("cboMachineId", machine);
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            driver.click("cmdShow");
            then(form);
        });
    }

};

// Every case asks for the 14th, so the lines of the 13th and the 15th show how far the date
// narrows each report. GOPI, who keyed on the 15th alone, must not be offered as a user.
TEST_F(EntryTimesByUserTest, EachKindListsItsLinesForTheChosenUserAndMachine) {
    day();
    const std::vector<std::string> manifestCaptions = {"S.No",      "Destination",   "Inc MF.No",
                                                       "No.Of Doc", "Starting Time", "Ending Time"};
    const std::vector<std::string> lineCaptions = {"S.No",       "MF.No",       "Origin",    "Con. No.",
                                                   "Entry Time", "Manifest By", "Machine Id"};
    const std::vector<std::string> runsheetCaptions = {"S.No",       "Run Sheet.No", "Origin",   "Consign No",
                                                       "Entry Time", "User Name",    "MachineId"};
    struct Case {
        const char* item;
        const char* title;
        std::string user, machine;
        // The whole grid as text: the captions first, then the rows, then the empty row that
        // closes each list.
        Rows grid;
        std::vector<std::string> machines;  // listed for the user
    };
    // Date, user and machine choose the manifests, but a cumulative row sums up the whole
    // manifest. Manifest 11 has consignments 5001, 5002 and 5004 on the 14th and 5005 on the 13th,
    // hence 4 documents from 09:00:01 to 18:00:00. The line reports list only lines that match
    // themselves: RAVI on PC1 gives 5001 and 5002, not 5005. Their order is by manifest number,
    // not by time: 11 at 11:30:00 comes before 12 at 10:00:00.
    const Case cases[] = {
        {"mnu_IncMF_EntryTime_Rpt", "Inc.Manifest Entry Time Report - Cumulative", "", "",
         {manifestCaptions, {"1", "MAA", "11", "4", "09:00:01", "18:00:00"}, {"2", "MAA", "12", "1", "10:00:00", "10:00:00"},
          std::vector<std::string>(6)},
         {"PC1", "PC2"}},
        // SITA keyed one line of manifest 11: all of its lines count.
        {"mnu_IncMF_EntryTime_Rpt", "Inc.Manifest Entry Time Report - Cumulative", "SITA", "PC2",
         {manifestCaptions, {"1", "MAA", "11", "4", "09:00:01", "18:00:00"}, {"2", "MAA", "12", "1", "10:00:00", "10:00:00"},
          std::vector<std::string>(6)},
         {"PC2"}},
        {"mnu_IncMF_EntryTime_Rpt", "Inc.Manifest Entry Time Report - Cumulative", "RAVI", "",
         {manifestCaptions, {"1", "MAA", "11", "4", "09:00:01", "18:00:00"}, std::vector<std::string>(6)},
         {"PC1"}},
        {"mnu_IncMFUserReport", "Inc.Manifest Entry Time Report - Userwise", "", "PC2",
         {lineCaptions, {"1", "11", "BLR", "5004", "11:30:00", "SITA", "PC2"}, {"2", "12", "DEL", "5003", "10:00:00", "SITA", "PC2"},
          std::vector<std::string>(7)},
         {"PC1", "PC2"}},
        {"mnu_UserMFTime_Report", "RunSheet Entry Time Report - Userwise", "RAVI", "PC1",
         {runsheetCaptions, {"1", "21", "BLR", "5001", "09:00:01", "RAVI", "PC1"}, {"2", "21", "BLR", "5002", "09:10:00", "RAVI", "PC1"},
          std::vector<std::string>(7)},
         {"PC1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.user + " " + c.machine);
        show(c.item, Jan(14), c.user, c.machine, [&](ui::Form& form) {
            EXPECT_EQ(form.caption(), c.title);
            EXPECT_EQ(form.get<ui::Label>("lblTitle").caption(), c.title);
            const auto& users = form.get<ui::ComboBox>("cboUser");
            // A blank entry, RAVI and SITA. A failed ASSERT leaves only this lambda, so the loop
            // goes on with the next case.
            ASSERT_EQ(users.listCount(), 3);
            EXPECT_EQ(users.list(0), "");
            const auto& machines = form.get<ui::ComboBox>("cboMachineId");
            std::vector<std::string> listed;
            for (int i = 0; i < machines.listCount(); ++i) listed.push_back(machines.list(i));
            // The machines follow the chosen user and the date: RAVI gets PC1 alone, since his
            // line on PC2 is of the 13th.
            EXPECT_EQ(listed, c.machines);
            EXPECT_EQ(driver.focusedName(), "msgManifest");
            EXPECT_TRUE(driver.control("cmdPrint").enabled());
            EXPECT_EQ(GridCells(form.get<ui::FlexGrid>("msgManifest")), c.grid);
            // Escape in the grid puts the list away and leaves the form open with the focus on
            // cmdExit.
            driver.press(ui::key::Escape);
            EXPECT_FALSE(form.get<ui::FlexGrid>("msgManifest").visible());
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
    }
}

TEST_F(EntryTimesByUserTest, ADateWithoutLinesSaysSoAndNoManifestOfTheUserMachineToo) {
    day();
    openFromMenu("mnu_UserMFTime_Report", kUserEntryTimesForm, [&](ui::Form& form) {
        driver.setDate("dtpDate", At(Jan(12)));
        // The answer has to be set before the key press, because the message comes up while Return
        // is being handled.
        driver.answerDefault();
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Records Not Exist On this Date.....!");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Exclamation);
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        // No users are offered for a date without lines, so the form cannot go on to a report from
        // here.
        EXPECT_EQ(form.get<ui::ComboBox>("cboUser").listCount(), 0);
    });
    // RAVI never keyed on PC2: no manifest.
    openFromMenu("mnu_IncMF_EntryTime_Rpt", kUserEntryTimesForm, [&](ui::Form& form) {
        driver.setDate("dtpDate", At(Jan(14)));
        driver.press(ui::key::Return);
        driver.pick("cboUser", "RAVI");
        driver.press(ui::key::Return);
        driver.focus("cboMachineId");
        // For RAVI on the 14th the list holds PC1 only, so PC2 cannot be picked and is put into
        // the box as text. His one line on PC2, manifest 14, belongs to the 13th.
        form.get<ui::ComboBox>("cboMachineId").setText("PC2");
        driver.answerDefault();
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records Not Found..........!"});
        // After an empty result the form goes back to the date, and there is nothing to print.
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
    });
}

TEST_F(EntryTimesByUserTest, TheFirstPageHolds55LinesAndTheOthers54) {
    const std::string rule = "  " + std::string(80, '-');
    // 55 lines just fill the first page, the 56th opens a second, and 55 + 54 + 1 = 110 lines need
    // a third. The first list names its type so that the type of the others follows from it.
    for (const std::vector<int>& perPage : {std::vector<int>{55}, {55, 1}, {55, 54, 1}}) {
        int count = 0;
        for (int n : perPage) count += n;
        SCOPED_TRACE(count);
        // Each round uses run sheet 31 of the same day again, so rows left from the round before
        // would add to its count.
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        // User and machine are longer than their printed columns: the 14 letters of KUMARASWAMYRAJ
        // are cut to 12 and the 13 of COUNTER-PC-01 to 10.
        for (int i = 1; i <= count; ++i)
            addRunsheetLine({Jan(14), 31, i, "BLR", 80000 + i, "07:05:09:000", "KUMARASWAMYRAJ", "COUNTER-PC-01"});
        // The printer keeps the jobs of earlier rounds, so the test looks for one more job than
        // before, whatever the number of pages.
        const std::size_t before = printer->jobs().size();
        show("mnu_UserMFTime_Report", Jan(14), "", "", [&](ui::Form&) {
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
        ASSERT_EQ(printer->jobs().size(), before + 1);
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), perPage.size());
        // These twelve lines stand on every page. The third is a placeholder that takes the page
        // number in the loop below.
        const std::vector<std::string> header = {
            "",
            "",
            "",
            "",
            "  " + blanks(38) + "ZENPUR EXPRESS",
            "",
            "  " + blanks(42) + "ZENPUR",
            "  " + blanks(60) + "Phone No :0431-2400100",
            "  Runsheet Entry Time Report - Userwise  " + blanks(8) + "Date : 14-Jan-2025",
            rule,
            "  S.No RunSheet.No Origin Con. No" + blanks(6) + "Entry Time User Name  Machine Id",
            rule,
        };
        // Numbering runs on across pages: the second page starts with 56, not with 1.
        int serial = 1;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            SCOPED_TRACE(p + 1);
            std::vector<std::string> expected = header;
            expected[2] = "  " + blanks(60) + "Page No:   " + std::to_string(p + 1);
            for (int r = 0; r < perPage[p]; ++r, ++serial) {
                const std::string s = std::to_string(serial);
                // The serial is right-aligned in four places, so 7 gets three blanks and 110 gets
                // one. Serial 7 carries consignment 80007.
                expected.push_back("  " + blanks(4 - static_cast<int>(s.size())) + s + " 31           BLR    " +
                                   std::to_string(80000 + serial) + blanks(9) + " 07:05:09   KUMARASWAMYR COUNTER-PC");
            }
            // Only the last page is closed with a rule and the print time. With exactly 55 lines
            // both still go on the first page and no second one is begun.
            if (p + 1 == printed.size()) {
                expected.push_back(rule);
                expected.push_back("  Print Out Time :  14-01-2025 10:00:00");
            }
            EXPECT_EQ(printed[p], expected);
        }
    }
}

} // namespace
} // namespace despatchly::reports
