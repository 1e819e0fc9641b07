// The consignment history query opened by its menu command: the number box,
// the origin and date lists, and the four grids with the delivery status.

#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "queries/query_screens.h"
#include "query_station.h"

#include <gtest/gtest.h>

namespace despatchly::queries {
namespace {

using namespace common;
using testing::NDReportStation;

constexpr const char* kItem = "mnuRunsheetQuery";
constexpr const char* kForm = "frmRunQuery";
constexpr long long kCon = 1234567;

using testing::Day;
using testing::TextOrNull;

// The defaults describe a printed line of origin ABC that has not come back, so a test names only
// what differs. Designated initialisers must keep the order of these fields.
struct Line {
    int day;
    std::string origin = "ABC";
    // With 0 the line does not make its number known to the search, yet it is still listed once
    // the origin has been found by another line.
    int printed = 1;
    int load = 1;
    std::string branch{};    // empty: not returned
    std::string reason{};
    // Zero is stored as Null, so a real number 0 cannot be set up through this struct.
    long long drsNo = 0;
    int runsheetNo = 11;
};

// The fixture is itself the station. Each test gets a fresh object, and the station part is built
// before the constructor body runs, so the inserts below can use the connection.
struct RunQueryTest : ::testing::Test, NDReportStation {
    RunQueryTest() {
        RegisterQueryScreens();
        gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES ('A1', 'GANDHI NAGAR')");
        // Only DL and DA have names. Tests rely on that gap, using QQ as a reason that cannot be
        // looked up.
        gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DL', 'DELIVERED')");
        gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DA', 'DOOR LOCKED')");
        // ABC and XYZ are the only cities, so an action for any other city name leads to no
        // origin.
        gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ABC', 'ABCPUR')");
        gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('XYZ', 'XYZNAGAR')");
    }
    // The branch decides whether a line counts as returned: with one, the return date is set two
    // days after the run sheet, so day 5 comes back on 7 January; without one, both columns are
    // Null. The reason and the DRS number are stored on their own account.
    void line(const Line& l, long long con = kCon) {
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
            "SerialNo, RunsheetMode, LoadDetails, RunsheetPrintStatus, BranchCode, ReasonCode, ReturnPODDate, DRSNo, "
            "AreaName) VALUES (?, ?, 'A1', 'S7', ?, ?, 3, 'Scanner', ?, ?, ?, ?, ?, ?, 'DELY AREA')",
            {l.runsheetNo, Day(l.day), l.origin, con, l.load, l.printed,
             l.branch.empty() ? db::Value() : db::Value(l.branch), l.reason.empty() ? db::Value() : db::Value(l.reason),
             l.branch.empty() ? db::Value() : db::Value(Day(l.day + 2)),
             l.drsNo ? db::Value(l.drsNo) : db::Value()});
    }
    // The number is matched with the DRS number of a returned line, and the name then appears in
    // the staff column of the return grid.
    void podHeader(long long rsNo, const std::string& staff) {
        gMainConnection->execute("INSERT INTO tab_ReturnPODMaster (RSNo, StaffName) VALUES (?, ?)", {rsNo, staff});
    }
    // A placeholder can stand for a value but not for a table name, so the table is joined into
    // the statement. Both manifest tables take the same columns here, and the callers pass fixed
    // names.
    void manifest(const char* table, int day, const std::string& origin, long long con = kCon) {
        gMainConnection->execute(std::string("INSERT INTO ") + table +
                                     " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                                     "Status, Remarks) VALUES (?, 21, 'OTC1', ?, ?, 1, 'NORMAL', 'OK')",
                                 {Day(day), origin, con});
    }
    // The date is fixed at 5 January, so rows differ by their texts and by the rising reference
    // number. A null to2 stores Null for the middle address line, which shows how the screen joins
    // an address with a gap.
    void action(const std::string& city, const std::string& status, db::Value remainderNo, const char* reasonCode,
                const char* fDestination, const char* to2 = "B", long long con = kCon) {
        gMainConnection->execute(
            "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status, RemainderNo, "
            "ReasonCode, FDestination, ToAddr1, ToAddr2, ToAddr3, FromAddr1, FromAddr2, FromAddr3) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A', ?, 'C', 'F1', 'F2', 'F3')",
            {nextRef_++, Day(5), con, city, status, remainderNo, TextOrNull(reasonCode), TextOrNull(fDestination),
             TextOrNull(to2)});
    }
    // Opens the screen from its menu command, types `number` and Enter.
    // A message it expects is answered with its default button.
    void query(const std::string& number, const std::function<void(ui::Form&)>& then, bool told = false) {
        // The rest of the test runs inside this callback, while the screen is open; the form
        // reference is meant for use there only.
        openFromMenu(kItem, kForm, [&](ui::Form& form) {
            EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
            // The answer has to be arranged before the Enter, because the message comes up while
            // that key press is being handled.
            if (told) driver.answerDefault();
            driver.type(number);
            driver.press(ui::key::Return);
            then(form);
        });
    }
    // Returns the texts of all columns, so one comparison checks both the contents and the width
    // of the grid. Row 0 holds the headings and data starts at row 1.
    static std::vector<std::string> row(ui::Form& form, const char* grid, int r) {
        auto& g = form.get<ui::FlexGrid>(grid);
        std::vector<std::string> cells;
        for (int c = 0; c < g.cols(); ++c) cells.push_back(g.textMatrix(r, c));
        return cells;
    }
    static std::vector<std::string> items(ui::Form& form, const char* list) {
        auto& l = form.get<ui::ComboBox>(list);
        std::vector<std::string> out;
        for (int i = 0; i < l.listCount(); ++i) out.push_back(l.list(i));
        return out;
    }
    // Looks the label up on the active form, so it can only be called while the query screen is
    // open and in front.
    std::string status() { return driver.activeForm().get<ui::Label>("lblDeliveryStatus").caption(); }

    long long nextRef_ = 900001;
};

TEST_F(RunQueryTest, KeysOtherThanDigitsAreDiscardedAndZeroIsRefused) {
    // Of these keys only the three zeros reach the box. 000 is the number zero, which is refused,
    // and the box is emptied for the next try.
    query("0a-0 0", [&](ui::Form& form) {
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Enter Valid ConsignmentNo"});
        EXPECT_EQ(form.get<ui::TextBox>("txtConsignMentNo").text(), "");
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
        driver.type("x12y");
        EXPECT_EQ(form.get<ui::TextBox>("txtConsignMentNo").text(), "12");
        // Escape in the number box closes the screen; from the date list it only leads back to
        // this box.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(form.visible());
    }, true);
}

TEST_F(RunQueryTest, PairedLoadAndReturnRowsWithTheLastReturnedLinesStatus) {
    // Load 2 is added before load 1, so the expected order in the grid shows sorting and not the
    // order of entry.
    line({.day = 5, .load = 2});
    line({.day = 5, .load = 1, .branch = "ZNP", .reason = "DA", .drsNo = 501});
    // An unprinted line with run sheet number 0: it appears in the grid but not in the date list.
    line({.day = 7, .printed = 0, .load = 1, .runsheetNo = 0});
    podHeader(501, "RAVI");
    // A second origin with its own line and manifest, to show that the fill for ABC leaves both
    // out.
    line({.day = 6, .origin = "XYZ"});
    manifest("Run_HOTCManifest", 3, "ABC");
    manifest("Run_Manifest", 3, "ABC");
    manifest("Run_Manifest", 4, "XYZ");
    // The leading zeros do not matter: the text is matched as the number 1234567.
    query("0001234567", [&](ui::Form& form) {
        EXPECT_EQ(items(form, "cboOrigin"), (std::vector<std::string>{"ABC", "XYZ"}));
        EXPECT_EQ(form.get<ui::ComboBox>("cboOrigin").listIndex(), 0);
        EXPECT_EQ(driver.focusedName(), "cboOrigin");
        // Until an origin is accepted the label still shows its starting text.
        EXPECT_EQ(status(), "status");
        driver.press(ui::key::Return);
        EXPECT_EQ(row(form, "msgRunsheetDetails", 0),
                  (std::vector<std::string>{"LEnt Date", "LE No.", "Sl.No.", "Area", "Staff", "Mode", "Load"}));
        EXPECT_EQ(row(form, "msgRunsheetDetails", 1),
                  (std::vector<std::string>{"05-01-25 -Sunday", "11", "3", "GANDHI NAGAR", "S7", "Scanner", "1"}));
        EXPECT_EQ(row(form, "msgRunsheetDetails", 2)[6], "2");
        EXPECT_EQ(row(form, "msgRunsheetDetails", 3)[0], "07-01-25 -Tuesday");
        EXPECT_EQ(row(form, "msgRunsheetDetails", 3)[1], "0");
        // Five rows are the heading, the three ABC lines and one blank row at the end.
        EXPECT_EQ(form.get<ui::FlexGrid>("msgRunsheetDetails").rows(), 5);
        // The returned line has load 1 and so stands first. Its date is 5 January plus two days,
        // and RAVI comes from the header with number 501.
        EXPECT_EQ(row(form, "msgReturnPOD", 1), (std::vector<std::string>{"07-01-25-Tuesday", "ABC", "1234567", "501",
                                                                          "DELY AREA", "ZNP", "RAVI", "DA"}));
        // A line that was not returned keeps an empty row, so row n of this grid belongs to row n
        // of the run sheet grid.
        EXPECT_EQ(row(form, "msgReturnPOD", 2), std::vector<std::string>(8, ""));
        EXPECT_EQ(form.get<ui::FlexGrid>("msgReturnPOD").rows(), 5);
        // The status follows the one returned line, although a later line of 7 January has not
        // come back.
        EXPECT_EQ(status(), "DOOR LOCKED");
        EXPECT_EQ(row(form, "msgIncoming", 1),
                  (std::vector<std::string>{"03-01-25-Friday", "OTC1", "21", "ABC", "1234567", "NORMAL", "OK"}));
        // The second manifest row is expected with its date in another form than the first.
        EXPECT_EQ(row(form, "msgIncoming", 2)[0], "03-Jan-2025");
        EXPECT_EQ(form.get<ui::FlexGrid>("msgIncoming").rows(), 4);
        // The two printed lines of 5 January give a single entry, and the unprinted line of 7
        // January gives none.
        EXPECT_EQ(items(form, "cboRSDate"), std::vector<std::string>{"05-Jan-2025"});
        EXPECT_EQ(driver.focusedName(), "cboRSDate");
        driver.press(ui::key::Return);
        // Choosing the date drops the line of 7 January: heading, two lines and the blank row make
        // four.
        EXPECT_EQ(form.get<ui::FlexGrid>("msgRunsheetDetails").rows(), 4);
        EXPECT_EQ(row(form, "msgReturnPOD", 1)[6], "RAVI");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
    });
}

TEST_F(RunQueryTest, ASecondNumberKeepsTheGridsUntilItsOriginFillWhichTakesEveryDate) {
    line({.day = 5});
    line({.day = 6});
    // The second number has lines on the 5th and the 9th but none on the 6th, the date picked for
    // the first number. A filter carried over would leave its grid without lines.
    line({.day = 5}, 42);
    line({.day = 9, .load = 2}, 42);
    query("1234567", [&](ui::Form& form) {
        driver.press(ui::key::Return);
        driver.pick("cboRSDate", "06-Jan-2025");
        driver.press(ui::key::Return);
        // One line is left for 6 January, between the heading and the blank row.
        EXPECT_EQ(form.get<ui::FlexGrid>("msgRunsheetDetails").rows(), 3);
        driver.press(ui::key::Escape);
        driver.type("42");
        driver.press(ui::key::Return);
        // Entering the number alone does not refill this grid, so the first number's row still
        // stands.
        EXPECT_EQ(row(form, "msgRunsheetDetails", 1)[0], "06-01-25 -Monday");
        driver.press(ui::key::Return);
        // Accepting the origin replaces the rows and takes in both dates, whatever was picked
        // before.
        EXPECT_EQ(row(form, "msgRunsheetDetails", 1)[0], "05-01-25 -Sunday");
        EXPECT_EQ(row(form, "msgRunsheetDetails", 2)[0], "09-01-25 -Thursday");
    });
}

TEST_F(RunQueryTest, DeliveryStatusCases) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        const char* status;
    };
    // A missing return and a reason without a name give the same text; with two returned lines the
    // later date decides.
    const std::vector<Case> cases = {
        {"no returned line", {{.day = 5}}, "Forward To Branch"},
        {"unknown reason", {{.day = 5, .branch = "ZNP", .reason = "QQ"}}, "Forward To Branch"},
        {"later of two returned",
         {{.day = 5, .branch = "ZNP", .reason = "DA"}, {.day = 6, .branch = "ZNP", .reason = "DL"}},
         "DELIVERED"},
    };
    // The cases share one database, so each takes its own number, 701 to 703, and does not see the
    // lines of the case before it.
    long long con = 700;
    for (const Case& c : cases) {
        // Adds the case name to a failure message, which would otherwise point to the same line
        // for every case.
        SCOPED_TRACE(c.name);
        ++con;
        for (const Line& l : c.lines) line(l, con);
        query(std::to_string(con), [&](ui::Form&) {
            driver.press(ui::key::Return);
            EXPECT_EQ(status(), c.status);
        });
    }
}

TEST_F(RunQueryTest, ThreeLinesOfWhichOnlyTheSecondWasReturned) {
    line({.day = 5, .load = 1});
    // The returned line sits between two that were not, so its place in the return grid can be
    // told apart from a list that simply starts at the top.
    line({.day = 5, .load = 2, .branch = "ZNP", .reason = "DL", .drsNo = 9});
    line({.day = 5, .load = 3});
    query("1234567", [&](ui::Form& form) {
        driver.press(ui::key::Return);
        EXPECT_EQ(row(form, "msgReturnPOD", 1), std::vector<std::string>(8, ""));
        EXPECT_EQ(row(form, "msgReturnPOD", 2)[3], "9");
        EXPECT_EQ(row(form, "msgReturnPOD", 2)[6], ""); // no header for DRS 9
        EXPECT_EQ(row(form, "msgReturnPOD", 3), std::vector<std::string>(8, ""));
        // The last returned line decides, not the last line: load 3 has no return and does not
        // change the status.
        EXPECT_EQ(status(), "DELIVERED");
    });
}

TEST_F(RunQueryTest, ANumberOnlyInTheRegisterTakesItsOriginsThroughTheCities) {
    // With a remainder number the action type gets the suffix Remainder No. 3, and the reason code
    // is shown by its name.
    action("ABCPUR", "Remainder", 3, "DA", nullptr);
    // A misroute without a forwarding destination has an empty reason cell, even though the code
    // DL has a name. The missing middle address gives A,,C, with both commas kept.
    action("ABCPUR", "Misroute", db::Value(), "DL", nullptr, nullptr);
    action("ABCPUR", "Misroute", db::Value(), "DL", "MADURAI");
    // No city has this name, so the action adds no origin and is not among the rows shown for ABC.
    action("NOWHERE", "Normal", db::Value(), "DL", nullptr);
    manifest("Run_Manifest", 3, "XYZ");
    query("1234567", [&](ui::Form& form) {
        EXPECT_TRUE(takePrompts().empty());
        // The three actions for ABCPUR give the origin ABC once, found through the city name.
        EXPECT_EQ(items(form, "cboOrigin"), std::vector<std::string>{"ABC"});
        EXPECT_EQ(row(form, "msgIncoming", 1)[3], "XYZ"); // every origin's manifests
        driver.press(ui::key::Return);
        // Without a run sheet line the status is empty, unlike a line that was not returned, which
        // gives Forward To Branch.
        EXPECT_EQ(status(), "");
        // Nothing to list leaves the heading and one empty row.
        EXPECT_EQ(form.get<ui::FlexGrid>("msgRunsheetDetails").rows(), 2);
        EXPECT_EQ(items(form, "cboRSDate"), std::vector<std::string>{});
        EXPECT_EQ(row(form, "msgDeliveryDetails", 0), (std::vector<std::string>{"Date", "Action Type", "Reason/Remarks",
                                                                                "To Address", "From Address"}));
        EXPECT_EQ(row(form, "msgDeliveryDetails", 1), (std::vector<std::string>{"05-Jan-2025",
                                                                                "Remainder Remainder No. 3",
                                                                                "DOOR LOCKED", "A,B,C", "F1,F2,F3"}));
        EXPECT_EQ(row(form, "msgDeliveryDetails", 2), (std::vector<std::string>{"05-Jan-2025", "Misroute", "", "A,,C",
                                                                                "F1,F2,F3"}));
        EXPECT_EQ(row(form, "msgDeliveryDetails", 3)[2], "F-Destination To MADURAI");
        // Heading, the three actions for ABCPUR and a blank row; the one for NOWHERE is not
        // counted.
        EXPECT_EQ(form.get<ui::FlexGrid>("msgDeliveryDetails").rows(), 5);
        // The reason and address columns may merge equal neighbours, while the action type stays
        // separate for each row.
        EXPECT_TRUE(form.get<ui::FlexGrid>("msgDeliveryDetails").mergeCol(2));
        EXPECT_TRUE(form.get<ui::FlexGrid>("msgDeliveryDetails").mergeCol(3));
        EXPECT_FALSE(form.get<ui::FlexGrid>("msgDeliveryDetails").mergeCol(1));
        driver.press(ui::key::Return); // empty date list: all dates
        EXPECT_EQ(driver.focusedName(), "msgDeliveryDetails");
    });
}

TEST_F(RunQueryTest, ANumberNowhereIsToldYetItsManifestsShow) {
    // An unprinted line does not count as found, so the message appears although the table holds a
    // row for the number.
    line({.day = 5, .printed = 0});
    manifest("Run_Manifest", 3, "XYZ");
    query("1234567", [&](ui::Form& form) {
        EXPECT_EQ(takePrompts(),
                  std::vector<std::string>{"This Consignment No. Details Not Found in RUNSHEET and NON DELIVERY"});
        EXPECT_EQ(form.get<ui::TextBox>("txtConsignMentNo").text(), "");
        EXPECT_EQ(status(), "");
        // The manifests are looked up by number alone and shown even though the box has been
        // cleared and no origin was chosen.
        EXPECT_EQ(row(form, "msgIncoming", 1)[3], "XYZ");
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
    }, true);
}

} // namespace
} // namespace despatchly::queries
