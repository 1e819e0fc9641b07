// The non-delivery documents reports as a supervisor meets them: the range
// report with its four lists filled in turn by Enter, its grid, paper and
// workbook; and the one-day report that prints a reminder sheet for each
// ticked origin.

#include "read_back.h"
#include "report_station.h"
#include "sound_pdf.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_nd_documents_origin.h"
#include "reports/pod/frm_nd_documents_rpt.h"
#include "reports/pod/pod_report_screens.h"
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

using testing::kRule;
// The page header's lines, empty ones included, of the range report.
constexpr std::size_t kNdDocsHeaderLines = 12;

// A run sheet line with its reason and return-POD columns.
struct NdLine {
    // Has no default, so each test names its consignment. The tests set the other fields by name,
    // and designated initializers have to follow the order of declaration, so moving a field here
    // can break the lines that set it.
    long long number;
    // std::nullopt is written as NULL and "" as an empty text. The report lists neither kind of
    // line.
    std::optional<std::string> reason = "NA";
    std::string branch = "ZENPUR MAIN";
    std::string area = "KORAMANGALA";
    int drs = 71;
    std::string origin = "BLR";
    std::string areaCode = "A01";
    // Today() is 14 January 2025 in these tests, as the expected headings show.
    local_days day = testing::ReportStation::Today();
    // When false, the branch, area and DRS number are all written as NULL, whatever the fields
    // above say.
    bool podRecorded = true;
};

class NdDocumentsTest : public ::testing::Test, public testing::ReportStation {
protected:
    NdDocumentsTest() { RegisterPodReportScreens(); }

    void add(const NdLine& line) {
        // The serial also gives the run sheet number, 500 + serial, so each line is on a run sheet
        // of its own: the first is on 501.
        const int serial = nextSerial_++;
        const auto pod = [&](db::Value value) { return line.podRecorded ? value : db::Value(); };
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, AreaCode, "
            "StaffCode, BranchCode, AreaName, DRSNo, ReasonCode, LoadDetails, Mobile_No) "
            "VALUES (?, ?, ?, ?, ?, ?, '4001', ?, ?, ?, ?, 1, '9800012345')",
            {500 + serial, DateOf(line.day), line.origin, line.number, serial, line.areaCode,
             pod(db::Value(line.branch)), pod(db::Value(line.area)), pod(db::Value(line.drs)),
             line.reason ? db::Value(*line.reason) : db::Value()});
    }
    // The number is taken from the counter before add moves it on, so numbers run on across calls:
    // three for BLR are 80001 to 80003, and four for MAA after that are 80004 to 80007. The single
    // transaction spares a commit for each line.
    void addMany(int count, const std::string& origin = "BLR") {
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < count; ++i) add({.number = 80000 + nextSerial_, .origin = origin});
        transaction.commit();
    }
    // Starts below the heading row and goes to the end, so the closing count row is included: the
    // consignment column of two documents reads as both numbers and then "2".
    static Lines column(const ui::FlexGrid& grid, int col) {
        Lines cells;
        for (int r = 1; r < grid.rows(); ++r) cells.push_back(grid.textMatrix(r, col));
        return cells;
    }
    static Lines entries(const ui::ListControl& list) {
        Lines texts;
        for (int i = 0; i < list.listCount(); ++i) texts.push_back(list.list(i));
        return texts;
    }
    // Takes the job to read, because the origin report sends a separate job for each ticked
    // origin.
    static std::vector<Lines> pagesOf(const gfx::PrintJob& job) {
        std::vector<Lines> result;
        for (const gfx::DrawnPage& page : job.pages) result.push_back(testing::PageLines(page));
        return result;
    }

    // A test that empties the table sets this back to 1 if it expects numbers from 80001 again.
    int nextSerial_ = 1;
};

// The range report.
class NdDocumentsRptTest : public NdDocumentsTest {
protected:
    void open(const std::function<void(frmNDDocumentsRpt&)>& script) {
        openFromMenu("mnuNDDocumentsRpt", "frmNDDocumentsRpt",
                     [&](ui::Form& form) { script(static_cast<frmNDDocumentsRpt&>(form)); });
    }
    // Enter through the pickers and each list, typing the filter given.
    void enterFilters(const Lines& filters = {}) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        // This is the order in which the screen fills the lists: Return in one fills the next and
        // moves the focus there.
        const char* lists[] = {"cboBranch", "cboAreaName", "cboRSNo", "cboOrigin"};
        for (std::size_t i = 0; i < 4; ++i) {
            // When nothing is found for the next list the screen puts the focus elsewhere, and
            // stopping here keeps the remaining keys from going to another control.
            if (driver.focusedName() != lists[i]) return;
            // An empty filter types nothing, so that list does not narrow the report.
            if (i < filters.size() && !filters[i].empty()) driver.type(filters[i]);
            driver.press(ui::key::Return);
        }
    }
    void showAndPrint() {
        enterFilters();
        driver.click("cmdShow");
        // Show leaves the focus on the grid, and Return is pressed there before Print, which is
        // disabled when the screen opens.
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    }
};

TEST_F(NdDocumentsRptTest, EachListNarrowsTheNext) {
    add({.number = 1, .branch = "ZENPUR MAIN", .area = "KORAMANGALA", .drs = 71, .origin = "BLR"});
    add({.number = 2, .branch = "ZENPUR MAIN", .area = "KORAMANGALA", .drs = 72, .origin = "MAA"});
    add({.number = 3, .branch = "ZENPUR MAIN", .area = "INDIRANAGAR", .drs = 73, .origin = "DEL"});
    add({.number = 4, .branch = "HOSUR", .area = "BAGALUR", .drs = 74, .origin = "BOM"});
    // Delivered lines, and a line without a reason, give no list entry.
    add({.number = 5, .reason = "DE", .branch = "ATTIBELE", .area = "SARJAPUR", .drs = 75, .origin = "CCU"});
    // Both "DE" and "DEL" keep their own line out of the lists and the grid. They differ in
    // whether they also remove another line of the same consignment, which "DEL" does not.
    add({.number = 6, .reason = "DEL", .branch = "ATTIBELE", .area = "SARJAPUR", .drs = 75, .origin = "CCU"});
    add({.number = 7, .reason = std::nullopt, .branch = "ANEKAL", .area = "CHANDAPURA", .drs = 76});
    struct Case {
        Lines typed;  // branch, area, DRS number, origin
        // Each list is filled before a text is typed into it, so it is narrowed by filters ahead
        // of it and not by its own: with KORAMANGALA typed, INDIRANAGAR is still listed.
        Lines areas, drs, origins;
        Lines shown;  // the consignments, then the count
    };
    // Rows are ordered by branch and then area: without filters HOSUR gives 4, INDIRANAGAR gives 3
    // and KORAMANGALA gives 1 and 2. Typing ZENPUR MAIN takes out 4, and with it BAGALUR, 74 and
    // BOM.
    const Case cases[] = {
        {{}, {"BAGALUR", "INDIRANAGAR", "KORAMANGALA"}, {"71", "72", "73", "74"}, {"BLR", "BOM", "DEL", "MAA"},
         {"4", "3", "1", "2", "4"}},
        {{"ZENPUR MAIN"}, {"INDIRANAGAR", "KORAMANGALA"}, {"71", "72", "73"}, {"BLR", "DEL", "MAA"},
         {"3", "1", "2", "3"}},
        {{"ZENPUR MAIN", "KORAMANGALA"}, {"INDIRANAGAR", "KORAMANGALA"}, {"71", "72"}, {"BLR", "MAA"},
         {"1", "2", "2"}},
        // The DRS number narrows the report, not the origin list.
        {{"ZENPUR MAIN", "KORAMANGALA", "72"}, {"INDIRANAGAR", "KORAMANGALA"}, {"71", "72"}, {"BLR", "MAA"},
         {"2", "1"}},
        {{"ZENPUR MAIN", "KORAMANGALA", "", "MAA"}, {"INDIRANAGAR", "KORAMANGALA"}, {"71", "72"}, {"BLR", "MAA"},
         {"2", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        // The screen is opened anew for each case, so no filter is left from the one before.
        open([&](frmNDDocumentsRpt& screen) {
            enterFilters(c.typed);
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            EXPECT_EQ(entries(screen.cboBranch), (Lines{"HOSUR", "ZENPUR MAIN"}));
            EXPECT_EQ(entries(screen.cboAreaName), c.areas);
            EXPECT_EQ(entries(screen.cboRSNo), c.drs);
            EXPECT_EQ(entries(screen.cboOrigin), c.origins);
            driver.click("cmdShow");
            EXPECT_EQ(driver.focusedName(), "msgReturn");
            EXPECT_EQ(column(screen.msgReturn, 3), c.shown);
            EXPECT_EQ(screen.msgReturn.textMatrix(screen.msgReturn.rows() - 1, 2), "No.of Docs");
        });
    }
}

// A line is dropped when its area is excepted, when its return POD or reason is missing, or when
// the same number and origin has a "DE" line within the range. Of the six consignments, 13 and 14
// remain for the range up to today.
TEST_F(NdDocumentsRptTest, ExceptionAreasAndConsignmentsDeliveredInTheRangeAreLeftOut) {
    gMainConnection->execute("INSERT INTO RUN_LED_EXCEPTION_AREA (AreaCode) VALUES ('X09')");
    // With today the 14th, these are 3 and 5 January.
    const local_days third = Today() - days{11}, fifth = Today() - days{9};
    add({.number = 11, .areaCode = "X09"});                          // an excepted area
    add({.number = 12, .day = third});                               // delivered on the 5th
    add({.number = 12, .reason = "DE", .day = fifth});
    add({.number = 13, .day = third});                               // "DEL" does not remove it
    add({.number = 13, .reason = "DEL", .day = fifth});
    add({.number = 14, .origin = "MAA", .day = third});              // another origin's 14 delivered
    add({.number = 14, .reason = "DE", .day = fifth});
    add({.number = 15, .day = third, .podRecorded = false});         // no return POD yet
    add({.number = 16, .reason = "", .day = third});                 // no reason yet
    struct Case {
        local_days to;
        Lines shown;
    };
    // The delivery of 12 on the 5th lies beyond the second range, which ends on the 4th, so 12 is
    // listed again and the count goes from 2 to 3.
    for (const Case& c : {Case{Today(), {"13", "14", "2"}}, Case{third + days{1}, {"12", "13", "14", "3"}}}) {
        SCOPED_TRACE(DateOf(c.to).toIsoString());
        open([&](frmNDDocumentsRpt& screen) {
            driver.setDate("dtpFromDate", At(third - days{2}));
            driver.setDate("dtpToDate", At(c.to));
            driver.click("cmdShow");
            EXPECT_EQ(column(screen.msgReturn, 3), c.shown);
            EXPECT_EQ(column(screen.msgReturn, 1)[0], "03-01-25");
            EXPECT_EQ(column(screen.msgReturn, 9)[0], "9800012345");
        });
    }
    // The excepted area's branch is offered; its area then is not, nor its
    // DRS number or origin, Enter pressed where each list is filled.
    gMainConnection->execute("DELETE FROM RunsheetDetails WHERE ConsignmentNo <> 11");
    open([&](frmNDDocumentsRpt& screen) {
        driver.answerDefault();
        // Return in the branch list finds no area, so enterFilters stops there and the area list
        // is not reached.
        enterFilters();
        EXPECT_EQ(entries(screen.cboBranch), Lines{"ZENPUR MAIN"});
        EXPECT_EQ(takePrompts(), Lines{"Record Not Found.......!"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        const struct {
            const char* list;  // Enter here fills the next
            const char* told;
            const char* focus;
        } later[] = {{"cboAreaName", "Record Not Found", "cboBranch"}, {"cboRSNo", "Record not Found", "dtpFromDate"}};
        for (const auto& l : later) {
            SCOPED_TRACE(l.list);
            driver.answerDefault();
            driver.focus(l.list);
            driver.press(ui::key::Return);
            EXPECT_EQ(takePrompts(), Lines{l.told});
            EXPECT_EQ(driver.focusedName(), l.focus);
        }
        EXPECT_EQ(entries(screen.cboRSNo), Lines{});
        EXPECT_EQ(entries(screen.cboOrigin), Lines{});
    });
}

TEST_F(NdDocumentsRptTest, PagesHold55LinesInsideThePrintableArea) {
    // Both sizes give two pages: 55 lines fill the first and the footer alone goes over, while
    // with 56 the last line goes over with it.
    for (const int lines : {55, 56}) {
        SCOPED_TRACE(lines);
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        // Serial, consignment and run sheet numbers start again, so the first line is 80001 on run
        // sheet 501 in both rounds.
        nextSerial_ = 1;
        addMany(lines);
        open([&](frmNDDocumentsRpt& screen) {
            EXPECT_FALSE(screen.cmdPrint.enabled());
            showAndPrint();
        });
        ASSERT_FALSE(printer->jobs().empty());
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), 2u);
        const Lines& first = pages[0];
        EXPECT_EQ(first[1], "  " + std::string(60, ' ') + "Page No:   1");
        EXPECT_EQ(first[8], "  Runsheet Non Delivery Documents Report From : 14-Jan-25 To : 14-Jan-25");
        EXPECT_EQ(first[9], kRule);
        // The Branch column is six characters wide, so ZENPUR MAIN is printed as ZENPUR in the
        // line below.
        EXPECT_EQ(first[10], "  SNo Origin Con. No      RS. No   Branch Dely.Area Name       Reason L Mobile");
        EXPECT_EQ(first[kNdDocsHeaderLines],
                  "    1 BLR           80001      501 ZENPUR KORAMANGALA          NA     1 9800012345");
        EXPECT_EQ(first[kNdDocsHeaderLines + 55], kRule);
        // Twelve header lines, 55 documents and the closing rule make 68.
        EXPECT_EQ(first.size(), kNdDocsHeaderLines + 56);
        const Lines& second = pages[1];
        // The header again, what is left of the lines, and four footer lines: 16 in all for 55
        // documents, 17 for 56.
        EXPECT_EQ(second.size(), kNdDocsHeaderLines + (lines - 55) + 4);
        EXPECT_EQ(second[second.size() - 3], "  No.of Docs :  " + std::to_string(lines));
    }
}

TEST_F(NdDocumentsRptTest, TheWorkbookIsNamedAndHeadedByTheShownRange) {
    add({.number = 21});
    add({.number = 22, .origin = "MAA"});
    open([&](frmNDDocumentsRpt& screen) {
        driver.click("cmdShow");
        const std::vector<Lines> shown = testing::GridCells(screen.msgReturn);
        // The later To date is set but not shown, so the file name and the heading must keep the
        // 14th.
        driver.setDate("dtpToDate", At(Today() + days{3}));
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const std::filesystem::path file = ExcelExportFolder() / "RS_Non_Delvy_Rpt_14Jan2025_14Jan2025.xlsx";
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "Runsheet Non Delivery Documents Report");
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "From Date 14-Jan-2025 - To Date:14-Jan-2025");
        testing::ExpectSheetHoldsGrid(sheet, 4, shown);
    });
}

// The one-day report, origin by origin.
class NdDocumentsOriginTest : public NdDocumentsTest {
protected:
    void open(const std::function<void(frmNDDocumentsOrigin&)>& script) {
        openFromMenu("mnu_NonDel_OriginWise", "frmNDDocumentsOrigin",
                     [&](ui::Form& form) { script(static_cast<frmNDDocumentsOrigin&>(form)); });
    }
    // A code that has no row here still gets its line in the report, with the reason name empty.
    void reason(const std::string& code, const std::string& name) {
        gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)", {code, name});
    }
};

TEST_F(NdDocumentsOriginTest, ShowTakesTheOriginUnderTheCursorOnlyWhenTicked) {
    reason("NA", "NOBODY AVAILABLE");
    add({.number = 31, .origin = "BLR"});
    add({.number = 32, .origin = "MAA"});
    add({.number = 33, .reason = "ZZ", .origin = "MAA"});  // a code without a name
    add({.number = 34, .origin = "DEL", .podRecorded = false});
    add({.number = 35, .reason = "DE", .origin = "BOM"});
    open([&](frmNDDocumentsOrigin& screen) {
        EXPECT_EQ(screen.caption(), "Non-Delivery Documents Report Origin Wise.");
        EXPECT_FALSE(screen.cmdPrint.enabled());
        driver.click("cmdShow");  // before the list is filled: every origin
        EXPECT_EQ(column(screen.msgReturn, 2), (Lines{"31", "32", "33", "No.of Docs"}));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "lstOrigin");
        EXPECT_EQ(entries(screen.lstOrigin), (Lines{"BLR", "MAA"}));
        // Both origins are ticked, but the list's cursor is put on MAA, index 1, and Show takes
        // MAA alone. Print, by contrast, goes through all the ticked origins.
        screen.lstOrigin.setSelected(0, true);
        screen.lstOrigin.setSelected(1, true);
        screen.lstOrigin.setListIndex(1);
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        EXPECT_EQ(testing::GridCells(screen.msgReturn),
                  (std::vector<Lines>{{"SNo", "Origin", "Con. No", "Reason Name"},
                                      {"1", "MAA", "32", "NOBODY AVAILABLE"},
                                      {"2", "MAA", "33", ""},
                                      {"", "", "No.of Docs", "2"}}));
        // The cursor stays on MAA, which is now unticked. BLR is still ticked, yet Show does not
        // narrow to it and lists all three documents.
        screen.lstOrigin.setSelected(1, false);
        driver.click("cmdShow");
        EXPECT_EQ(column(screen.msgReturn, 3).back(), "3");
    });
}

TEST_F(NdDocumentsOriginTest, EachTickedOriginGetsItsOwnSheetTwoDocumentsALine) {
    reason("NA", "NOBODY AVAILABLE");
    addMany(3, "BLR");
    addMany(4, "MAA");
    // DEL is added last, with 80008 to 80047, but comes second in the list and so second among the
    // jobs.
    addMany(40, "DEL");
    open([&](frmNDDocumentsOrigin& screen) {
        driver.answerDefault();
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdPrint.enabled());
        driver.click("cmdPrint");  // nothing ticked
        EXPECT_EQ(takePrompts(), Lines{"Select the Origins to Print"});
        EXPECT_TRUE(printer->jobs().empty());
        for (int i = 0; i < screen.lstOrigin.listCount(); ++i) screen.lstOrigin.setSelected(i, true);
        driver.click("cmdPrint");
    });
    const auto& jobs = printer->jobs();
    ASSERT_EQ(jobs.size(), 3u);  // BLR, DEL, MAA in list order
    const std::string halves = "  SNo ConsignNo    Reason Name            SNo ConsignNo    Reason Name";
    for (const gfx::PrintJob& job : jobs) {
        EXPECT_EQ(job.settings.formName, "VKM2");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
    }
    const auto blr = pagesOf(jobs[0]);
    ASSERT_EQ(blr.size(), 1u);
    EXPECT_EQ(blr[0][1], "  " + std::string(60, ' ') + "Page No:   1");
    EXPECT_EQ(blr[0][7], "  " + std::string(31, ' ') + "NON-DELIVERY REMAINDER");
    EXPECT_EQ(blr[0][9], "  Station :  BLR          Date of Remainder : 14-01-25");
    EXPECT_EQ(blr[0][11], halves);
    // Two documents share a line, so three take two lines, at 13 and 14 after the thirteen header
    // lines, and the right half of the last one stays empty.
    EXPECT_EQ(blr[0][13], "    1 80001        NOBODY AVAILABLE           2 80002        NOBODY AVAILABLE");
    EXPECT_EQ(blr[0][14], "    3 80003        NOBODY AVAILABLE");
    EXPECT_EQ(blr[0][16], "  No.of Docs :  3");
    // Forty documents fill a page of twenty lines; the footer goes over.
    const auto del = pagesOf(jobs[1]);
    ASSERT_EQ(del.size(), 2u);
    EXPECT_EQ(del[0][9], "  Station :  DEL          Date of Remainder : 14-01-25");
    // The compared text ends one digit short of 80008, the first DEL number.
    EXPECT_EQ(del[0][13].substr(0, 10), "    1 8000");
    EXPECT_EQ(del[0].size(), 13u + 20 + 1);
    EXPECT_EQ(del[0].back(), kRule);
    EXPECT_EQ(del[1][1], "  " + std::string(60, ' ') + "Page No:   2");
    // The second page repeats the thirteen header lines and adds four footer lines, with no
    // document between them.
    EXPECT_EQ(del[1].size(), 13u + 4);
    EXPECT_EQ(del[1][14], "  No.of Docs :  40");
    const auto maa = pagesOf(jobs[2]);
    // Page numbers start again at 1 with each origin.
    EXPECT_EQ(maa[0][1], "  " + std::string(60, ' ') + "Page No:   1");
    EXPECT_EQ(maa[0][14].substr(0, 7), "    3 8");
    EXPECT_EQ(maa[0][15], kRule);
}

TEST_F(NdDocumentsRptTest, APrinterErrorIsToldWithItsBlanksAndTheScreenStays) {
    testing::FailingPrinter& failing = useFailingPrinter();
    add({.number = 41});
    // This is an error of another kind than an unavailable printer: it is told with its number and
    // text, and the screen stays open.
    failing.failure = gfx::PrintError(gfx::PrintErrorKind::Other, 1004, "Paper out");
    open([&](frmNDDocumentsRpt& screen) {
        driver.answerDefault();
        showAndPrint();
        ASSERT_EQ(driver.messages().size(), 1u);
        // The number and the text are joined by " : " and followed by five blanks, which the exact
        // comparison needs.
        EXPECT_EQ(driver.messages()[0].box.prompt, "1004 : Paper out     ");
        EXPECT_EQ(driver.messages()[0].box.title, gCompanyName);
        EXPECT_TRUE(screen.visible());
        // With the failure cleared, Print succeeds on the same screen without a new Show. The one
        // job comes from this second try; the failed one left none.
        failing.failure.reset();
        driver.click("cmdPrint");
        EXPECT_EQ(failing.jobs().size(), 1u);
    });
}

TEST_F(NdDocumentsOriginTest, AnUnreachablePrinterClosesTheScreenBeforeTheNextOrigin) {
    testing::FailingPrinter& failing = useFailingPrinter();
    addMany(2, "BLR");
    addMany(2, "MAA");
    failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", 482);
    open([&](frmNDDocumentsOrigin& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        for (int i = 0; i < screen.lstOrigin.listCount(); ++i) screen.lstOrigin.setSelected(i, true);
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Printer Not Connected. Please Contact Your Administrator."});
        EXPECT_FALSE(screen.visible());
    });
    // Two origins were ticked, so a single attempt means that the sheet for MAA was not tried.
    EXPECT_EQ(failing.attempts, 1);
    EXPECT_TRUE(failing.jobs().empty());
}

// The sheets on the PDF printer: each a sound file whose text reads as
// printed, the two halves of a line side by side.
TEST_F(NdDocumentsOriginTest, ThreeOriginsGiveThreeSoundPdfSheets) {
    printers.setCurrent(gfx::PdfPrinter::kDeviceName);
    // The sheets are printed on a named paper form, so the forms are registered before the screen
    // opens.
    printing::RegisterLoginPaperForms(printers);
    reason("NA", "NOBODY AVAILABLE");
    addMany(3, "BLR");
    addMany(2, "DEL");
    // BLR and DEL take 80001 to 80005, so MAA begins at 80006. Its 41 documents need 21 lines, one
    // more than the twenty a page holds.
    addMany(41, "MAA");
    open([&](frmNDDocumentsOrigin& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        for (int i = 0; i < screen.lstOrigin.listCount(); ++i) screen.lstOrigin.setSelected(i, true);
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    // There is one file for each ticked origin, in list order, which lets the same index serve the
    // files and the origin names below.
    const auto& files = printers.pdf().files();
    ASSERT_EQ(files.size(), 3u);
    const char* origins[] = {"BLR", "DEL", "MAA"};
    std::vector<std::string> texts;
    for (std::size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE(origins[f]);
        // Words leaves single blanks between the words, so the wanted texts can be written without
        // the column spacing of the sheet.
        const std::string text = testing::Words(testing::SoundPdfText(files[f]));
        for (const std::string& wanted :
             {std::string("Page No: 1"), "Station : " + std::string(origins[f]) + " Date of Remainder : 14-01-25",
              std::string("SNo ConsignNo Reason Name SNo ConsignNo Reason Name")})
            EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
        texts.push_back(text);
    }
    const std::string& maa = texts[2];
    EXPECT_NE(maa.find("1 80006 NOBODY AVAILABLE 2 80007 NOBODY AVAILABLE"), std::string::npos) << maa;
    EXPECT_NE(maa.find("Page No: 2"), std::string::npos) << "41 documents: two pages";
    EXPECT_NE(maa.find("No.of Docs : 41"), std::string::npos) << maa;
}

} // namespace
} // namespace despatchly::reports
