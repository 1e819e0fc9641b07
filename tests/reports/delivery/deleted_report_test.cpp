// The deleted details report as an administrator meets it: the entry types
// of a range of entry dates listed by Enter, the log rows in a grid and on
// 134 columns of paper form "VKM4", and rows that the entry screens wrote
// when lines were deleted through them.

#include "read_back.h"
#include "report_station.h"
#include "sound_pdf.h"

#include "manifests/manifest_screens.h"
#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/clock.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_deleted_rpt.h"
#include "reports/pod/pod_report_screens.h"
#include "runsheet/maintenance/maintenance_screens.h"
#include "printing/system_paper_forms.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using Lines = std::vector<std::string>;

// With the margin of two blanks a full line is 136 characters long, 134 of them ruled.
const std::string kDeletedRule = "  " + std::string(134, '-');
// Lines above the first row of a page, so this is also the index of that row.
constexpr std::size_t kDeletedHeaderLines = 13;

// A log row with ordinary values, of which a test names only those it cares about. Designated
// initialisers must follow the order of declaration, so moving a field breaks the calls that name
// several. With the station's day at 14-01-25, the defaults give an entry date of 12-01-25 and a
// deletion date of 13-01-25.
struct LogRow {
    local_days entry = testing::ReportStation::Today() - days{2};
    std::string origin = "BOM";
    long long number = 98765432;
    std::string type = "Scanner Manual RunSheet";
    // Without a value the column is stored as NULL, which is a different case from an empty text;
    // the tests use both.
    std::optional<std::string> remarks = "RunsheetNo  1234";
    std::string machine = "PC-07";
    std::string user = "ramesh";
    local_days deleted = testing::ReportStation::Today() - days{1};
};

class DeletedReportTest : public ::testing::Test, public testing::ReportStation {
protected:
    // Runs before every test: the report's screen is registered and the user made an administrator
    // before the menu item is opened.
    DeletedReportTest() {
        RegisterPodReportScreens();
        gUserCategory = "Administrator";
    }

    // Writes straight into the log table, so a test can have dates, lengths and missing remarks
    // that it need not produce through an entry screen.
    void add(const LogRow& row) {
        gMainConnection->execute("INSERT INTO tab_Deleted (EntryDate, origin, ConsignmentNo, EntryType, Remarks, "
                                 "MachineId, CreateUser, CreateDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                 {DateOf(row.entry), row.origin, row.number, row.type,
                                  row.remarks ? db::Value(*row.remarks) : db::Value(), row.machine, row.user,
                                  DateOf(row.deleted)});
    }
    // The cast is unchecked and holds because the form opened under this name is a frmDeletedRpt.
    // It gives the scripts the controls as typed members.
    void open(const std::function<void(frmDeletedRpt&)>& script) {
        openFromMenu("mnuDelDetailsRpt", "frmDeletedRpt",
                     [&](ui::Form& form) { script(static_cast<frmDeletedRpt&>(form)); });
    }
    // Return after the second date checks the range. When rows are found it fills the type list
    // and moves on to it; otherwise it opens a message box, for which the caller must have set up
    // an answer beforehand.
    void range(local_days from, local_days to) {
        driver.setDate("dtpFromDate", At(from));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(to));
        driver.press(ui::key::Return);
    }
    // Row 0 holds the column heads; the last row holds the number of documents.
    static Lines row(const ui::FlexGrid& grid, int r) {
        Lines cells;
        for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(r, c));
        return cells;
    }
};

TEST_F(DeletedReportTest, TheRangeIsCheckedAndTheEntryTypesListedInOrder) {
    add({.type = "Scanner Manual RunSheet"});
    // The type is stored with a trailing blank, while the list is expected to show it without one.
    add({.type = "Pending Documents Entry ", .remarks = std::nullopt});
    add({.entry = Today() - days{1}, .type = "Incoming Manifest - Scanner", .remarks = "ManifestNo 5001"});
    // Entered 20 days back, outside the range of five days used below, so its type must not be
    // listed.
    add({.entry = Today() - days{20}, .type = "RunSheet Cancel"});
    open([&](frmDeletedRpt& screen) {
        EXPECT_EQ(screen.caption(), "Deleted Details Report");
        EXPECT_TRUE(screen.cmdPrint.enabled());
        driver.answerDefault();
        // The end lies one day before the start. The range is refused, the focus returns to the
        // first date and the type list stays empty.
        range(Today(), Today() - days{1});
        EXPECT_EQ(takePrompts(), Lines{"Entry To Date Should not be less than Entry From Date"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_EQ(screen.cboEType.listCount(), 0);
        range(Today() - days{5}, Today());
        EXPECT_EQ(driver.focusedName(), "cboEType");
        ASSERT_EQ(screen.cboEType.listCount(), 3);
        // The types stand in alphabetical order, not in the order in which the rows were added.
        EXPECT_EQ((Lines{screen.cboEType.list(0), screen.cboEType.list(1), screen.cboEType.list(2)}),
                  (Lines{"Incoming Manifest - Scanner", "Pending Documents Entry", "Scanner Manual RunSheet"}));
        // A range without rows keeps the list.
        driver.answerDefault();
        // The rows were entered one, two and twenty days ago, so today alone finds none.
        range(Today(), Today());
        EXPECT_EQ(takePrompts(), Lines{"Record Not Found"});
        EXPECT_EQ(screen.cboEType.listCount(), 3);
    });
}

TEST_F(DeletedReportTest, ShowListsTheRowsOfOneTypeOrAllInDateAndTypeOrder) {
    add({.type = "Scanner Manual RunSheet"});
    add({.number = 55, .type = "Pending Documents Entry ", .remarks = std::nullopt});
    // Added last but entered a day earlier than the others, so it must come first in the grid.
    add({.entry = Today() - days{3}, .number = 77, .type = "Local Manifest Entry", .remarks = ""});
    open([&](frmDeletedRpt& screen) {
        range(Today() - days{5}, Today());
        // No type has been picked, which lists all of them.
        driver.click("cmdShow");
        const ui::FlexGrid& grid = screen.msgDel;
        // The heads, three rows and the line with the number of documents.
        ASSERT_EQ(grid.rows(), 5);
        EXPECT_EQ(row(grid, 0), (Lines{"SNo", "Tr.No", "EDate", "Origin", "Con.No", "Entry Type", "Remarks",
                                      "MachineId", "CreateUser", "CreateDate"}));
        EXPECT_EQ(row(grid, 1)[4], "77");
        // Cut to the 23 characters of the name, which leaves the stored trailing blank out of the
        // comparison.
        EXPECT_EQ(row(grid, 2)[5].substr(0, 23), "Pending Documents Entry");
        // SNo counts the rows as listed, whereas Tr.No goes by the order in which they were
        // logged: this row was added first and is listed third.
        EXPECT_EQ(row(grid, 3), (Lines{"3", "1", "12-01-25", "BOM", "98765432", "Scanner Manual RunSheet",
                                      "RunsheetNo  1234", "PC-07", "ramesh", "13-01-25"}));
        EXPECT_EQ(row(grid, 4), (Lines{"", "No.of Docs", "3", "", "", "", "", "", "", ""}));
        // The list's entry is trimmed; the stored trailing blank still matches.
        driver.focus("dtpToDate");
        driver.press(ui::key::Return);
        driver.pick("cboEType", "Pending Documents Entry");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        // The heads, the one row of the chosen type and the number of documents.
        EXPECT_EQ(grid.rows(), 3);
        EXPECT_EQ(grid.textMatrix(1, 4), "55");
        // Show puts the focus in the grid, and Return there leads on to Print.
        EXPECT_EQ(driver.focusedName(), "msgDel");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
    });
}

TEST_F(DeletedReportTest, PrintsOn134ColumnsInsideThePrintableArea) {
    add({});
    // Type, machine and user are longer than their columns, and the number has 16 digits, so this
    // row shows what is cut and what must stay whole.
    add({.origin = "MAA", .number = 1234567890123456, .type = "Incoming HOTC Manifest - Scanner",
         .machine = "A-LONG-HOSTNAME", .user = "a-very-long-user-name"});
    {
        db::Transaction transaction(*gMainConnection);
        // 54 rows of a later day, which with the two above make 56, one more than the first page
        // holds.
        for (int i = 0; i < 54; ++i) add({.entry = Today() - days{1}, .number = 100 + i, .type = "Local Misroute"});
        transaction.commit();
    }
    open([&](frmDeletedRpt&) {
        range(Today() - days{5}, Today());
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    ASSERT_FALSE(printer->jobs().empty());
    const gfx::PrintJob& job = printer->jobs().back();
    EXPECT_EQ(job.settings.formName, "VKM4");
    EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 2u);
    const Lines& first = pages[0];
    EXPECT_EQ(first[3], "  " + std::string(20, ' ') + "ZENPUR EXPRESS");  // centred in 60
    EXPECT_EQ(first[8], "  Deleted Details Report From : 09-Jan-25 To : 14-Jan-25");
    EXPECT_EQ(first[9], "");
    EXPECT_EQ(first[10], kDeletedRule);
    EXPECT_EQ(first[11], "  S.No Trs.No  EDate    Origin Con.No         Entry Type                     Remarks        "
                         "           Mach.Id  CUser           CDate");
    // Both rows have the same entry date, so the type decides: Incoming comes before Scanner, and
    // the row logged first is printed second.
    EXPECT_EQ(first[kDeletedHeaderLines + 1],
              "     2       1 12-01-25 BOM    98765432       Scanner Manual RunSheet        RunsheetNo  1234          "
              "PC-07    ramesh          13-01-25");
    // Long texts keep their first characters, numbers all their digits.
    EXPECT_EQ(first[kDeletedHeaderLines],
              "     1       2 12-01-25 MAA    1234567890123456 Incoming HOTC Manifest - Scann RunsheetNo  1234          "
              "A-LONG-H a-very-long-use 13-01-25");
    // Thirteen header lines, 55 rows and the closing rule make 69 lines.
    EXPECT_EQ(first.size(), kDeletedHeaderLines + 56);
    EXPECT_EQ(first.back(), kDeletedRule);
    // The serial number runs on over the page break instead of starting again.
    EXPECT_EQ(pages[1][kDeletedHeaderLines].substr(0, 6), "    56");
    // The number of documents covers both pages, and two more lines follow it.
    EXPECT_EQ(pages[1][pages[1].size() - 3], "  No.of Docs :  56");
}

// The 134 columns on the PDF printer: a sound file whose text reads as
// printed, with the entry type line of a chosen type.
TEST_F(DeletedReportTest, ThePdfHoldsTheWholeLine) {
    printers.setCurrent(gfx::PdfPrinter::kDeviceName);
    // Registers the paper forms with this printer list before anything is printed on the PDF
    // printer.
    printing::RegisterLoginPaperForms(printers);
    add({});
    open([&](frmDeletedRpt&) {
        range(Today() - days{5}, Today());
        // Print is clicked without a Show before it, so it has to find the rows itself and take
        // the type from the list.
        driver.pick("cboEType", "Scanner Manual RunSheet");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const std::string text = testing::SoundPdfText(printers.pdf().files()[0]);
    // The expected texts are written with single blanks, though the columns are padded on paper.
    // The search is for order and wording; the columns themselves are checked in the test above.
    const std::string joined = testing::Words(text);
    for (const char* expected :
         {"Deleted Details Report From : 09-Jan-25 To : 14-Jan-25 Entry Type : Scanner Manual RunSheet",
          "S.No Trs.No EDate Origin Con.No Entry Type Remarks Mach.Id CUser CDate",
          "1 1 12-01-25 BOM 98765432 Scanner Manual RunSheet RunsheetNo 1234 PC-07 ramesh 13-01-25",
          "No.of Docs : 1"})
        EXPECT_NE(joined.find(expected), std::string::npos) << expected << "\n" << text;
}

// A run sheet line deleted on the run sheet documents delete screen and a
// manifest line removed from an incoming manifest, both through their menu
// items: the report lists them with the user, the PC and the time.
TEST_F(DeletedReportTest, ListsTheLinesDeletedThroughTheEntryScreens) {
    // Both entry screens are opened from the menu below and need registering as well as the
    // report's own.
    runsheet::RegisterMaintenanceScreens();
    manifests::RegisterManifestScreens();
    // Branches and number series are kept on the admin connection, which the rows inserted below
    // go through.
    gAdminConnection = station.openAdmin();
    gUserName = "RAMESH";
    // The same name as the computer's below. It is expected in the MachineId column of both log
    // rows.
    gMachineId = "PC-07";
    gUserBranchCode = "BR01";
    gMaxConsignmentLength = 14;
    driver.setComputerName("PC-07");
    // The manifest screen wants the PC's day to be the server's.
    driver.clock().setNow(std::chrono::floor<std::chrono::milliseconds>(ui::SystemClock().now()));
    // Taken from the clock just set, not from Today(), so that the run sheet and the report's
    // range fall on the same day as the deletions.
    const local_days day = floor<days>(driver.clock().now());
    // The run sheet and its single line must agree in number, date, area and staff; the delete
    // screen is then given that date, load 1 and the line's consignment.
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, "
                             "RunsheetMode, LoadDetails, DocumentsCount, BranchCode) "
                             "VALUES (1234, ?, 'AR1', 'RAMU', 'Scanner', 1, 1, 'ZNP')",
                             {DateOf(day)});
    gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, "
                             "ConsignmentNo, SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, LoadDetails) "
                             "VALUES (1234, ?, 'AR1', 'RAMU', 'BOM', 98765432, 1, 1, 'Scanner', 1, 1)",
                             {DateOf(day)});
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES "
                              "('BR01', 'BRANCH ONE', 0)");
    // The series starts at 5001, the manifest number expected in the remarks of the log row.
    gAdminConnection->execute("INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES "
                              "('MO', 'RUN-DOC-MANIFEST', 5001, 999999)");
    gMainConnection->execute("INSERT INTO CityMaster (CityCode) VALUES ('BLR')");
    gMainConnection->execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (1, 'NORMAL')");
    gMainConnection->execute("INSERT INTO RemarksMaster (StatusId, Remarks) VALUES (1, 'DAMAGED')");

    openFromMenu("mnu_RunsheetDoc_Delete", "frmRunsheetDelete", [&](ui::Form&) {
        driver.focus("dtpRunsheetDate");
        driver.press(ui::key::Return);
        driver.pick("cboLoad", "1");
        driver.press(ui::key::Return);
        // Origin and number are typed as one code; the report shows them in separate columns.
        driver.type("BOM98765432");
        driver.press(ui::key::Return);
        // Two boxes follow the click, the first answered with Yes, so both answers are lined up in
        // that order.
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdDelete");
    });
    openFromMenu("mnuIncomingManifest", "frmIncManifestScanner", [&](ui::Form&) {
        driver.click("cmdNew");
        driver.pick("cboBranch", "BR01");
        driver.press(ui::key::Return);
        driver.type("RAVI");
        driver.press(ui::key::Return);
        driver.type("2");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.pick("cboStatus", "NORMAL");
        driver.press(ui::key::Return);
        // Two documents are entered, so that one remains on the manifest after the other is
        // removed.
        for (const char* code : {"BLR101", "BLR102"}) {
            driver.type(code);
            driver.press(ui::key::Return);
        }
        // F3 with Yes takes one line out; the log row checked below shows that it was 101, the
        // first one entered.
        driver.press(ui::key::F3);
        driver.answer(ui::MsgResult::Yes);
        driver.press(ui::key::F5);
        driver.answerDefault();
        driver.click("cmdReturn");
    });
    // Stops here if either screen failed to log its deletion, before the report is looked at.
    ASSERT_EQ(gMainConnection->query("SELECT COUNT(*) FROM tab_Deleted").field(std::size_t{0}).asInteger(), 2);
    // Drops the boxes of the entry screens, so that only those of the report remain to be seen.
    driver.clearMessages();
    open([&](frmDeletedRpt& screen) {
        range(day, day);
        driver.click("cmdShow");
        const ui::FlexGrid& grid = screen.msgDel;
        // The heads, the two deletions and the number of documents.
        ASSERT_EQ(grid.rows(), 4);
        for (int r = 1; r <= 2; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(grid.textMatrix(r, 7), "PC-07");
            EXPECT_EQ(grid.textMatrix(r, 8), "RAMESH");
        }
        // In entry type order within the day.
        EXPECT_EQ((Lines{grid.textMatrix(1, 3), grid.textMatrix(1, 4), grid.textMatrix(1, 5), grid.textMatrix(1, 6)}),
                  (Lines{"BLR", "101", "Incoming Manifest - Scanner", "ManifestNo 5001"}));
        // The remarks of this type hold the bare run sheet number, unlike those of the manifest
        // line, which put ManifestNo before it.
        const Lines runsheetRow{grid.textMatrix(2, 2), grid.textMatrix(2, 3), grid.textMatrix(2, 4),
                                grid.textMatrix(2, 5), grid.textMatrix(2, 6)};
        EXPECT_EQ(runsheetRow, (Lines{DateText(DateOf(day), "dd-MM-yy"), "BOM", "98765432", "Runsheet Entry", "1234"}));
        // The time of the deletion: the PC's clock, read back as a date.
        for (int r = 1; r <= 2; ++r) EXPECT_EQ(grid.textMatrix(r, 9), DateText(db::DateTime::now(), "dd-MM-yy"));
    });
}

} // namespace
} // namespace despatchly::reports
