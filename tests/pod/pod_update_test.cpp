// The local return POD update at a main office, opened by its menu item:
// Show lists the local bookings still not delivered whose POD came back,
// Update writes each one's result onto its bookings, Excel keeps the list.

#include "pod_station.h"

#include "common/grid_export.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/flex_grid.h"
#include "pod/frm_pod_update.h"
#include "shell/menu_commands.h"

#include <fstream>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using pod::frmPODUpdate;
using namespace std::chrono;

constexpr const char* kItem = "mnu_LocalPOD";

// Day gives a March 2024 date for database values, and At gives midnight of the same day in the
// form the date pickers take.
db::DateTime Day(int d) { return db::DateTime::date(2024, 3, d); }
local_seconds At(int d) { return local_seconds{local_days{year{2024} / 3 / d}}; }

class PodUpdateTest : public PodStation {
protected:
    void SetUp() override {
        PodStation::SetUp();
        // Has to follow the base SetUp, which resets the shared state. The branch test sets it
        // back to false.
        common::gMainOffice = true;
    }
    // A booking and the run sheet line whose POD came back on `returned`.
    void Line(const std::string& origin, long long number, const std::optional<std::string>& reason, int returned = 5,
              const std::string& status = "N") {
        gMainConnection->execute("INSERT INTO Invoice (ConsignmentNo, DeliveryStatus) VALUES (?, ?)", {number, status});
        // Sheet 3 of 2 March gets one line, with the POD returned on 5 March unless the test says
        // otherwise. A reason of nullopt is stored as NULL, not as empty text.
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, ReturnPODDate, "
            "PODScanTime, ReasonCode) VALUES (3, ?, ?, ?, ?, ?, '10:15:00', ?)",
            {Day(2), origin, number, ++serial_, Day(returned),
             reason ? db::Value(*reason) : db::Value()});
    }
    // The menu command returns with the screen still up, so the form is looked up by name in the
    // application. Its tests then work on it directly and unload it themselves, with no script as
    // in OpenFromMenu.
    frmPODUpdate& Open() {
        shell::RunMenuCommand(screens, kItem);
        auto* form = dynamic_cast<frmPODUpdate*>(app.findForm("frmPODUpdate"));
        EXPECT_NE(form, nullptr);
        EXPECT_TRUE(form->visible());
        EXPECT_FALSE(form->prgBar.visible());
        return *form;
    }
    // A Return after each date leaves the picker as an operator would, which lets the screen check
    // the date and move the focus on to cmdShow.
    void Dates(int from, int to) {
        driver.setDate("dtpFromDate", At(from));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(to));
        driver.press(ui::key::Return);
    }
    static std::vector<std::string> Column(const ui::FlexGrid& grid, int col) {
        std::vector<std::string> cells;
        // Starts at row 1 to pass over the heading. The blank closing row is kept, so an expected
        // list ends with "".
        for (int r = 1; r < grid.rows(); ++r) cells.push_back(grid.textMatrix(r, col));
        return cells;
    }
    std::vector<std::string> Booking(long long number) {
        db::Recordset r = gMainConnection->query(
            "SELECT PODRemarks, DeliveryStatus, PODScanDate FROM Invoice WHERE ConsignmentNo = ?", {number});
        // A scan date that is NULL becomes "", and one that is set loses its time, as in
        // "2024-03-05".
        return {r["PODRemarks"].asText(), r["DeliveryStatus"].asText(),
                r["PODScanDate"].isNull() ? "" : r["PODScanDate"].asDateTime().dateOnly().toIsoString()};
    }
    // googletest builds a new fixture for each test, so the serials start at 1 every time and
    // follow the order of the Line calls.
    int serial_ = 0;
};

TEST_F(PodUpdateTest, UpdateWritesEachResultAndTheNextShowListsWhatIsStillOut) {
    Line("ZNP", 101, "DE");
    Line("INV", 102, "DEL");
    Line("ZNP", 103, "de");
    Line("INV", 104, std::nullopt);
    Line("BLR", 105, "RF");                       // not a local booking
    Line("ZNP", 106, "RF", 9);                    // returned outside the dates
    Line("ZNP", 107, "DE", 5, "D");               // already delivered
    frmPODUpdate& screen = Open();
    // The range 4 to 6 March takes in the default return day, the 5th, and leaves out booking 106,
    // returned on the 9th.
    Dates(4, 6);
    EXPECT_EQ(driver.focusedName(), "cmdShow");
    driver.click("cmdShow");
    // Four of the seven bookings are listed: 105 has another origin, 106 lies outside the dates
    // and 107 has status D.
    EXPECT_EQ(Column(screen.msgGrid, 3), (std::vector<std::string>{"101", "102", "103", "104", ""}));
    // The first "" is booking 104, which has no reason, and the second is the closing row.
    EXPECT_EQ(Column(screen.msgGrid, 6), (std::vector<std::string>{"DE", "DEL", "de", "", ""}));
    EXPECT_EQ(screen.msgGrid.textMatrix(1, 1), "02-Mar-2024");
    EXPECT_EQ(screen.msgGrid.textMatrix(1, 4), "05-Mar-2024");
    EXPECT_EQ(screen.msgGrid.textMatrix(1, 5), "10:15:00");
    EXPECT_FALSE(screen.prgBar.visible());
    EXPECT_EQ(driver.focusedName(), "msgGrid");

    // The answer is queued before the click, because the message box comes up while the click is
    // still being handled.
    driver.answerDefault();
    driver.click("cmdUpdae");
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Successfully Updated"});
    struct Case {
        long long number;
        std::vector<std::string> booking;
    };
    // "DE" and "DEL" count as delivered and give GOOD with status D. The lower-case "de" and the
    // NULL reason give NDEL and stay at N, so the comparison heeds case. The scan date is the
    // return day, 5 March, not the clock's 7 March. 105 and 107 were not listed and keep their
    // values.
    for (const Case& c : {Case{101, {"GOOD", "D", "2024-03-05"}}, Case{102, {"GOOD", "D", "2024-03-05"}},
                          Case{103, {"NDEL", "N", "2024-03-05"}}, Case{104, {"NDEL", "N", "2024-03-05"}},
                          Case{105, {"", "N", ""}}, Case{107, {"", "D", ""}}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Booking(c.number), c.booking);
    }
    // Show isn't clicked again: Update refills the grid itself. 101 and 102 now have status D and
    // drop out, while 103 and 104 are still N.
    EXPECT_EQ(Column(screen.msgGrid, 3), (std::vector<std::string>{"103", "104", ""}));
    screen.unload();
}

TEST_F(PodUpdateTest, DatesOutOfOrderAndNothingToListAreTold) {
    frmPODUpdate& screen = Open();
    driver.setDate("dtpFromDate", At(6));
    driver.press(ui::key::Return);
    driver.setDate("dtpToDate", At(5));
    // Going from the 6th back to the 5th raises a box on the Return below, so its answer has to be
    // ready first.
    driver.answerDefault();
    driver.press(ui::key::Return);
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Select Correct To Date"});
    EXPECT_EQ(driver.focusedName(), "dtpToDate");
    // The same day in both pickers is a valid range of one day, and no prompt follows.
    driver.setDate("dtpToDate", At(6));
    driver.press(ui::key::Return);
    driver.answerDefault();
    driver.click("cmdShow");
    // An ASSERT, since the lines below index the first message and would read past the end of an
    // empty list.
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "There is No Entries to Update");
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
    EXPECT_EQ(driver.messages()[0].box.title, app.title());
    driver.clearMessages();
    // An empty list still has two rows, the heading and one blank row. The focus then goes to
    // cmdExit instead of the grid.
    EXPECT_EQ(screen.msgGrid.rows(), 2);
    EXPECT_FALSE(screen.prgBar.visible());
    EXPECT_EQ(driver.focusedName(), "cmdExit");
    // Update before any Show writes nothing and still says so.
    driver.answerDefault();
    // One click raises two boxes, so two answers are queued: the first for the update's own
    // message, the second for the listing that follows it and finds nothing.
    driver.answerDefault();
    driver.click("cmdUpdae");
    EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"Successfully Updated", "There is No Entries to Update"}));
    screen.unload();
}

TEST_F(PodUpdateTest, ABranchInstallationDoesNotOpenIt) {
    common::gMainOffice = false;
    shell::RunMenuCommand(screens, kItem);
    const ui::Form* form = app.findForm("frmPODUpdate");
    // Either outcome counts as not opened: no form by that name, or one that exists but isn't
    // shown.
    EXPECT_TRUE(form == nullptr || !form->visible());
}

TEST_F(PodUpdateTest, TheWorkbookKeepsTheListUnderThreeTitles) {
    Line("ZNP", 101, "RF");
    frmPODUpdate& screen = Open();
    // The list is made for 1 to 31 March. The To date changes to the 30th afterwards, so a name
    // built from the listing's range would end in 31Mar24.
    Dates(1, 31);
    driver.click("cmdShow");
    // The pickers' dates at the export name the file and the title.
    driver.setDate("dtpToDate", At(30));
    driver.answerDefault();  // where the workbook went
    driver.click("cmdExcel");
    const auto file = common::ExcelExportFolder() / "Local_Rtn_POD_01Mar24_30Mar24.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
    EXPECT_EQ(sheet.cell(1, 0).displayText(), "Local Delivery Return POD Details Report");
    EXPECT_EQ(sheet.cell(2, 0).displayText(), "From - 01-Mar-2024 To -30-Mar-2024");
    // Each title is merged across columns 0 to 6, the width of the list, whose last column is the
    // reason.
    EXPECT_EQ(sheet.mergedRanges(), (std::vector<office::CellRange>{{0, 0, 0, 6}, {1, 0, 1, 6}, {2, 0, 2, 6}}));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(sheet.cell(row, 0).horizontalAlignment, "center") << row;
    EXPECT_EQ(sheet.cell(3, 0).displayText(), "S.No");
    // The titles fill rows 0 to 2 and the headings row 3, so grid row 1 lands on sheet row 4.
    // Column 3 is the consignment number, as in the grid.
    EXPECT_EQ(sheet.cell(4, 3).displayText(), "101");
    screen.unload();
}

TEST_F(PodUpdateTest, AWorkbookThatCannotBeWrittenIsToldWithItsReason) {
    Line("ZNP", 101, "RF");
    // A file stands where the export folder should be.
    const std::filesystem::path folder = common::ExcelExportFolder();
    // A search from position 0 that returns 0 means the path starts with the data folder. The
    // ASSERT stands before remove_all, so a folder elsewhere is never deleted.
    ASSERT_EQ(folder.string().rfind(station.folders().dataDir().string(), 0), 0u);  // the scratch station's
    std::filesystem::remove_all(folder);
    // The unnamed stream creates the file and closes it at the end of the statement, leaving a
    // plain file at the folder's path.
    std::ofstream(folder.string()) << "in the way";
    frmPODUpdate& screen = Open();
    Dates(1, 31);
    driver.click("cmdShow");
    driver.answerDefault();
    driver.click("cmdExcel");
    // Removed before the ASSERT below, which could end the test early and leave the file in place.
    std::filesystem::remove(folder);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
    // The file name is looked for inside the prompt, since the reason given with it can differ
    // between systems. The To date was left at the 31st here, hence 31Mar24.
    EXPECT_NE(driver.messages()[0].box.prompt.find("Local_Rtn_POD_01Mar24_31Mar24"), std::string::npos)
        << driver.messages()[0].box.prompt;
    screen.unload();
}

} // namespace
} // namespace despatchly::testing
