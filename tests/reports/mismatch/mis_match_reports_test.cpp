// The incoming manifest lines of a date against the run sheets (or local
// manifests) of a range that crosses months, opened by its menu command:
// the list, its filters, a month without a database, the workbook's names
// and the print of the rows shown, 39 a page, on the recording and the PDF
// printer; the hidden run sheet direction.

#include "mismatch_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_mis_match_reports.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::ManifestLine;
using testing::MismatchStation;
using testing::RunsheetLine;

constexpr const char* kMisMatchForm = "frmMisMatchReports";
constexpr const char* kManifestItem = "mnuManifestMatch";
constexpr const char* kRunsheetItem = "mnuRunsheetMismatch";
// Two blanks and 65 dashes. The same string frames the captions and follows the last detail line
// of a page.
const std::string kMatchRule = "  " + std::string(65, '-');

using testing::Day;

class MisMatchReportsTest : public ::testing::Test, public MismatchStation {
protected:
    // The report opens months other than the working one, so these globals have to point to the
    // station's server: the host for Postgres, the data directory otherwise. The inherited station
    // can be read here because C++ constructs base classes before the body of the constructor
    // runs.
    MisMatchReportsTest() {
        const db::ServerSettings& s = station.settings();
        gDbEngine = s.engine == db::Engine::Postgres ? "POSTGRES" : "SQLITE";
        gServerName = s.engine == db::Engine::Postgres ? s.host : s.dataDir.string();
        gDbPort = s.port;
        gDbServerDatabase = s.database;
        gDbUser = s.user;
        gDbPassword = s.password;
        gAdminDatabase = s.adminDatabase;
        gAdminConnection = station.openAdmin();
    }

    void open(const char* item, const std::function<void(frmMisMatchReports&)>& script) {
        openFromMenu(item, kMisMatchForm, [&](ui::Form& form) { script(static_cast<frmMisMatchReports&>(form)); });
    }
    // The dates by Enter, the origin list, an option and Preview.
    void choose(frmMisMatchReports& screen, local_days imf, local_days from, local_days to, bool runsheets = true) {
        // These Enters do more than move the focus. By the end cboOrigin is filled or a message
        // has told that the date has no origins, so a test that expects a message has to queue its
        // answer before the call. Clicking cmdShow is left to the caller, who can first pick an
        // origin or tick chkMisroute.
        driver.focus("dtpMismatchDate");
        screen.dtpMismatchDate.setValue(At(imf));
        driver.press(ui::key::Return);
        screen.dtpFromDate.setValue(At(from));
        driver.press(ui::key::Return);
        screen.dtpToDate.setValue(At(to));
        driver.press(ui::key::Return);
        driver.focus(runsheets ? "optRS" : "optLS");
        (runsheets ? screen.optRS : screen.optLS).setValue(true);
        driver.press(ui::key::Return);
    }
    // Writes to the connection it is given, which lets a test place a run sheet line in another
    // month's database. The day, origin and number vary; the other columns are the same for each
    // line.
    static void runsheetIn(db::Connection& month, local_days day, const std::string& origin, long long number) {
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "SerialNo, RunsheetMode, BranchCode) VALUES (0, ?, 'A01', ?, ?, 1, 'Scanner', 'ZNP')",
                      {testing::DateOf(day), origin, number});
    }
    // Columns count from 0: 2 is the origin and 3 the number, joined as in BLR104. Row 0 is the
    // heading and is skipped.
    static std::vector<std::string> Consignments(const ui::FlexGrid& grid) {
        std::vector<std::string> numbers;
        for (int r = 1; r < grid.rows(); ++r) numbers.push_back(grid.textMatrix(r, 2) + grid.textMatrix(r, 3));
        return numbers;
    }
    // Builds the sixteen lines at the top of a printed page, with the title at index 9 and the
    // captions at 14. The page number is right-aligned in three places and must not be longer, as
    // the unsigned subtraction would wrap. The date is fixed, so this fits reports for 30 January
    // 2025.
    static Lines header(int pageNo, const char* title, const char* captions) {
        const std::string page = std::to_string(pageNo);
        return {"", "", "  " + std::string(60, ' ') + "Page No: " + std::string(3 - page.size(), ' ') + page, "",
                std::string(37, ' ') + "ZENPUR EXPRESS", "", std::string(41, ' ') + "ZENPUR",
                "  " + std::string(60, ' ') + "Phone No :0431-2400200", "", std::string(8, ' ') + title, "", "",
                "  Date : 30-Jan-2025", kMatchRule, captions, kMatchRule};
    }
};

const char* const kCaptions = "  S.No.   ManifestNo   Consign. No.    M.Sl.No  Origin";

// A printed detail line of manifest 11 from BLR.
std::string MatchLine(int running, long long consignment, int serial) {
    // The running and serial numbers are right-aligned in three places, the consignment number
    // left-aligned in fourteen, so 30001 is followed by nine blanks of padding. Longer numbers
    // would make the unsigned subtractions wrap and ask for an enormous string.
    const std::string r = std::to_string(running), s = std::to_string(serial), c = std::to_string(consignment);
    return "  " + std::string(3 - r.size(), ' ') + r + std::string(5, ' ') + "11" + std::string(8, ' ') +
           std::string(3, ' ') + c + std::string(14 - c.size(), ' ') + "  " + std::string(3 - s.size(), ' ') + s +
           std::string(6, ' ') + "BLR";
}

// January is the working month and the range runs to 31 March. 101, 102 and 103 have their run
// sheet lines in three different months, so skipping any month would list one of them too. 104 is
// in March, but under DEL, and has to stay in the list.
TEST_F(MisMatchReportsTest, EveryMonthOfTheRangeIsReadAndOnlyTheConsignmentOnNoRunSheetIsListed) {
    station.createMonth("ZNPFEB25");
    station.createMonth("ZNPMAR25");
    auto february = station.openMonth("ZNPFEB25");
    auto march = station.openMonth("ZNPMAR25");
    const local_days imf = Day(2025, 1, 30);
    for (long long number : {101, 102, 103, 104}) manifestLine(imf, {.origin = "BLR", .consignment = number});
    runsheetLine(Day(2025, 1, 31), {.origin = "BLR", .consignment = 101});  // the same month
    runsheetIn(*february, Day(2025, 2, 10), "BLR", 102);                    // the month between
    runsheetIn(*march, Day(2025, 3, 5), "BLR", 103);                        // the last month
    runsheetIn(*march, Day(2025, 3, 5), "DEL", 104);                        // another origin's number
    open(kManifestItem, [&](frmMisMatchReports& screen) {
        EXPECT_EQ(screen.caption(), "Zenpur Express - Manifest Mismatch Display");
        EXPECT_EQ(screen.cmdShow.caption(), "P&review");
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_FALSE(screen.cmdPrint.visible());
        EXPECT_FALSE(screen.msgMismatch.visible());
        choose(screen, imf, imf, Day(2025, 3, 31));
        // The four manifest lines share one origin, which is offered once.
        EXPECT_EQ(screen.cboOrigin.listCount(), 1);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(driver.focusedName(), "msgMismatch");
        EXPECT_EQ(testing::GridCells(screen.msgMismatch),
                  (std::vector<Lines>{{"IMF Date", "Manifest.No.", "Origin", "Consign No", "Weight", "NoOfPcs",
                                       "Remarks", "Status", "EntryTime", "IMF_Type", "Branch"},
                                      {"2025-01-30", "11", "BLR", "104", "0.250", "1", "", "OK", "", "DOC", ""}}));
    });
}

// The run sheet keeps the origin as another program wrote it: with a
// trailing blank or in small letters, it is still the manifest's origin.
TEST_F(MisMatchReportsTest, TheWorkingMonthsRunSheetOriginIsComparedTrimmedAndWithoutRegardToCase) {
    const local_days imf = Day(2025, 1, 30);
    for (long long number : {101, 102, 103}) manifestLine(imf, {.origin = "BLR", .consignment = number});
    for (long long number : {101, 102}) runsheetLine(Day(2025, 1, 31), {.origin = "BLR", .consignment = number});
    // Both lines are written as exact matches first and then altered in place, so the spelling of
    // the origin is the one difference left.
    gMainConnection->execute("UPDATE RunsheetDetails SET Origin = 'BLR ' WHERE ConsignmentNo = 101");
    gMainConnection->execute("UPDATE RunsheetDetails SET Origin = 'blr' WHERE ConsignmentNo = 102");
    open(kManifestItem, [&](frmMisMatchReports& screen) {
        choose(screen, imf, imf, Day(2025, 1, 31));
        driver.click("cmdShow");
        // 103 has no run sheet line and has to stay. It shows that the comparison ran, which an
        // empty list would not.
        EXPECT_EQ(Consignments(screen.msgMismatch), Lines{"BLR103"});
    });
}

TEST_F(MisMatchReportsTest, AnotherMonthsManifestDateReadsItsOriginsAndMisroutesInItsOwnMonth) {
    station.createMonth("ZNPFEB25");
    auto february = station.openMonth("ZNPFEB25");
    // The manifest date lies in February while January is the working month. Lines, origins and
    // misroutes have to come from the February database; January holds just a BLR line of the
    // third, so reading there could not produce PNQ.
    const local_days imf = Day(2025, 2, 3);
    for (long long number : {111, 112})
        february->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, "
                          "SerialNo) VALUES (?, 7, 'MAA', 'PNQ', ?, ?)",
                          {testing::DateOf(imf), number, number});
    // The misroute table keeps origin and number as one text, so PNQ112 names the second line.
    // With chkMisroute ticked that line is left out and 111 remains.
    february->execute("INSERT INTO tbl_Incoming_Misroute_Entry (Imf_Date, ConsignmentNo) VALUES (?, 'PNQ112')",
                      {testing::DateOf(imf)});
    manifestLine(Day(2025, 1, 3), {.origin = "BLR", .consignment = 113});  // the working month's
    open(kManifestItem, [&](frmMisMatchReports& screen) {
        choose(screen, imf, imf, imf);
        ASSERT_EQ(screen.cboOrigin.listCount(), 1);
        EXPECT_EQ(screen.cboOrigin.list(0), "PNQ");
        screen.chkMisroute.setChecked(true);
        driver.click("cmdShow");
        EXPECT_EQ(Consignments(screen.msgMismatch), Lines{"PNQ111"});
    });
}

TEST_F(MisMatchReportsTest, AMonthOfTheRangeWithoutADatabaseIsNamedAndNothingIsListed) {
    // The range needs January, February and March, and February has no database. A list made from
    // the other two could show a line whose run sheet is in February, so the report stops and
    // names the month.
    station.createMonth("ZNPMAR25");
    const local_days imf = Day(2025, 1, 30);
    manifestLine(imf, {.consignment = 201});
    open(kManifestItem, [&](frmMisMatchReports& screen) {
        choose(screen, imf, imf, Day(2025, 3, 31));
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"The monthly database ZNPFEB25 does not exist: the report cannot be made."});
        EXPECT_FALSE(screen.msgMismatch.visible());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_TRUE(screen.visible()) << "the screen stays";
    });
}

TEST_F(MisMatchReportsTest, OriginMisroutesLocalManifestsAndBothManifests) {
    const local_days imf = Day(2025, 1, 30);
    manifestLine(imf, {.origin = "BLR", .consignment = 301});
    manifestLine(imf, {.origin = "DEL", .consignment = 302});
    manifestLine(imf, {.origin = "BLR", .consignment = 303});
    // 301 gets a second incoming line in the other manifest table, so each case that lists BLR
    // expects BLR301 twice.
    gMainConnection->execute("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, "
                             "ConsignmentNo, SerialNo) VALUES (?, 5, 'MAA', 'BLR', 301, 9)",
                             {testing::DateOf(imf)});
    // The misroute is dated 2 January, not the manifest date of 30 January, and still takes 303
    // out: the match does not need the same day.
    gMainConnection->execute("INSERT INTO tbl_Incoming_Misroute_Entry (Imf_Date, ConsignmentNo) VALUES (?, 'BLR303')",
                             {testing::DateOf(Day(2025, 1, 2))});
    // 302 is on a local manifest but on no run sheet, so the comparison with local manifests drops
    // it while the one with run sheets can list it.
    gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'DEL', 302)",
                             {testing::DateOf(imf)});
    struct Case {
        const char* name;
        bool runsheets;
        int originIndex;  // -1: all
        bool misroutes;
        Lines listed;
    };
    const Case cases[] = {
        // The parcel line of 301 is listed beside its document line.
        {"all against run sheets", true, -1, false, {"BLR301", "BLR301", "BLR303", "DEL302"}},
        {"one origin", true, 0, false, {"BLR301", "BLR301", "BLR303"}},
        {"misroutes left out", true, -1, true, {"BLR301", "BLR301", "DEL302"}},
        {"against local manifests", false, -1, false, {"BLR301", "BLR301", "BLR303"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(kManifestItem, [&](frmMisMatchReports& screen) {
            choose(screen, imf, imf, imf, c.runsheets);
            EXPECT_EQ(screen.cboOrigin.listCount(), 2);
            // Index 0 is BLR, the first of the two origins loaded. Index -1 leaves none chosen,
            // and both are listed.
            screen.cboOrigin.setListIndex(c.originIndex);
            screen.chkMisroute.setChecked(c.misroutes);
            driver.click("cmdShow");
            // The first line current, the others not drawn selected.
            EXPECT_EQ(screen.msgMismatch.row(), 1);
            EXPECT_EQ(screen.msgMismatch.rowSel(), 1);
            Lines listed = Consignments(screen.msgMismatch);
            // Sorted because the order in which lines of the two manifest tables come out is not
            // part of the expectation.
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(listed, c.listed);
        });
    }
}

TEST_F(MisMatchReportsTest, NoOriginsNoRowsAndAReversedRange) {
    open(kManifestItem, [&](frmMisMatchReports& screen) {
        // The messages come up inside the calls that follow, so each default answer is queued
        // beforehand. Missing origins are told but do not block the screen: Preview still runs and
        // has a message of its own.
        driver.answerDefault();
        choose(screen, Day(2025, 1, 30), Day(2025, 1, 30), Day(2025, 1, 30));
        EXPECT_EQ(takePrompts(), Lines{"There is No Origin Details. Check Tran Date"});
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records"});
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_FALSE(screen.msgMismatch.visible());
        EXPECT_TRUE(screen.cmdExcel.enabled());
        // Goes through the dates again on the same screen, now with To one day before From. The
        // refusal comes on Enter at the To date, before the options are reached.
        driver.focus("dtpMismatchDate");
        driver.press(ui::key::Return);
        screen.dtpFromDate.setValue(At(Day(2025, 1, 20)));
        driver.press(ui::key::Return);
        screen.dtpToDate.setValue(At(Day(2025, 1, 19)));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct From/To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
    });
}

TEST_F(MisMatchReportsTest, TheWorkbookIsNamedAndHeadedFromThePreview) {
    const local_days imf = Day(2025, 1, 15);
    manifestLine(imf, {.consignment = 401});
    open(kManifestItem, [&](frmMisMatchReports& screen) {
        choose(screen, imf, imf, Day(2025, 1, 20));
        driver.click("cmdShow");
        // The option is changed after the preview, and the export must not follow it: the file
        // name still says RS, the register the list was made against.
        screen.optLS.setValue(true);
        driver.answerDefault();
        driver.click("cmdExcel");
        const Lines told = takePrompts();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("IMF_RS_Mismatch_Rpt_2025-01-15_2025-01-20.xls"), std::string::npos) << told[0];
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

TEST_F(MisMatchReportsTest, ThePrintListsTheShownRowsThirtyNineAPage) {
    const local_days imf = Day(2025, 1, 30);
    // 39 lines fill the first page exactly and 40 are one too many, so the two passes stand on
    // either side of the page break.
    for (int count : {39, 40}) {
        SCOPED_TRACE(count);
        // Both passes share one database. Without this the second would add its lines to those of
        // the first.
        gMainConnection->execute("DELETE FROM Run_Manifest");
        {
            db::Transaction transaction(*gMainConnection);
            for (int i = 1; i <= count; ++i) manifestLine(imf, {.origin = "BLR", .consignment = 30000 + i});
            manifestLine(imf, {.origin = "DEL", .consignment = 39999});  // filtered out on the screen
            transaction.commit();
        }
        open(kManifestItem, [&](frmMisMatchReports& screen) {
            choose(screen, imf, imf, imf);
            // Narrows the list to BLR. 39999 stays in the table under DEL and would turn up on
            // paper if the print were made from the table instead of the rows shown.
            screen.cboOrigin.setListIndex(0);
            driver.click("cmdShow");
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdPrint");
            driver.click("cmdPrint");
            EXPECT_FALSE(screen.cmdPrint.enabled());
            EXPECT_EQ(driver.focusedName(), "dtpMismatchDate");
        });
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto sheets = pages();
        ASSERT_EQ(sheets.size(), 2u);
        const Lines first(sheets[0].begin(), sheets[0].begin() + 16);
        EXPECT_EQ(first, header(1, "Manifest Mismatch Report", kCaptions));
        EXPECT_EQ(sheets[0][16], "");
        // The first 40 characters take in the running number, manifest and consignment. They end
        // before the serial number's digit at index 41, so the serial number and origin are not
        // compared here.
        EXPECT_EQ(sheets[0][17].substr(0, 40), MatchLine(1, 30001, 1).substr(0, 40));
        EXPECT_EQ(sheets[0].size(), 16u + 1 + 39 + 1);
        EXPECT_EQ(sheets[0].back(), kMatchRule);
        const Lines second(sheets[1].begin(), sheets[1].begin() + 16);
        EXPECT_EQ(second, header(2, "Manifest Mismatch Report", kCaptions));
        // With 39 lines the second page has its 16 heading lines, the rule and the print-out time,
        // 18 in all; the fortieth line makes it 19. This page has no blank line under the
        // headings, so its detail starts at index 16, not 17.
        EXPECT_EQ(sheets[1].size(), 16u + (count - 39) + 2);
        if (count == 40) {
            EXPECT_EQ(sheets[1][16].substr(0, 6), "   40 ");
        }
        EXPECT_EQ(sheets[1][sheets[1].size() - 2], kMatchRule);
        EXPECT_EQ(sheets[1].back(), "  Print Out Time :  14-01-2025 10:00:00");
        for (const Lines& sheet : sheets)
            for (const std::string& line : sheet) EXPECT_EQ(line.find("39999"), std::string::npos);
    }
}

TEST_F(MisMatchReportsTest, OnThePdfPrinterTheFieldsStandInLine) {
    const local_days imf = Day(2025, 1, 30);
    // Forty lines make two pages. The search below keeps the first caption line it meets, while
    // 30040 is the last line of the report.
    for (int i = 1; i <= 40; ++i) manifestLine(imf, {.origin = "BLR", .consignment = 30000 + i});
    usePdfPrinter();
    open(kManifestItem, [&](frmMisMatchReports& screen) {
        choose(screen, imf, imf, imf);
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    const std::string text = pdfText(6);
    std::string caption, last;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (caption.empty() && line.find("S.No.") != line.npos) caption = line;
        if (line.find("30040") != line.npos) last = line;
    }
    ASSERT_FALSE(caption.empty()) << text;
    ASSERT_FALSE(last.empty()) << text;
    const std::string modelCaption = kCaptions, modelLine = MatchLine(40, 30040, 40);
    // Positions are measured from the start of S.No. on both sides, so a left margin in the
    // extracted text cancels out. In the model line, 11 begins 8 characters after that point and
    // 30040 begins 21 after it. "40 " finds the running number, because that stands before 30040.
    for (const char* field : {"40 ", "11", "30040", "BLR"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(last.find(field) - caption.find("S.No."), modelLine.find(field) - modelCaption.find("S.No."))
            << text;
    }
}

// 501 is on the manifest of the date and drops out, and 503 is left out because its origin is the
// home station, though no manifest carries it. 502, 504 and 505 remain, so the grid has four rows
// with its heading.
TEST_F(MisMatchReportsTest, TheRunSheetDirectionListsRunSheetLinesOnNoManifestOfTheDate) {
    const local_days imf = Day(2025, 1, 30);
    runsheetLine(imf, {.origin = "BLR", .consignment = 501, .runsheetNo = 61});
    manifestLine(imf, {.origin = "BLR", .consignment = 501});
    runsheetLine(imf, {.origin = "BLR", .consignment = 502, .runsheetNo = 61});
    runsheetLine(imf, {.origin = "ZNP", .consignment = 503, .runsheetNo = 61});  // the home station's own
    // Beside each, a manifest line that differs in one element: it does not
    // carry the run sheet line.
    runsheetLine(imf, {.origin = "BLR", .consignment = 504, .runsheetNo = 62});
    manifestLine(imf, {.origin = "DEL", .consignment = 504});  // another origin
    runsheetLine(imf, {.origin = "BLR", .consignment = 505, .runsheetNo = 63});
    manifestLine(Day(2025, 1, 29), {.origin = "BLR", .consignment = 505});  // another date
    open(kRunsheetItem, [&](frmMisMatchReports& screen) {
        EXPECT_EQ(screen.caption(), "Zenpur Express - RunSheet Mismatch Display");
        choose(screen, imf, imf, imf);
        driver.click("cmdShow");
        const Lines shown = MismatchStation::Row(screen.msgMismatch, 1);
        EXPECT_EQ(MismatchStation::Row(screen.msgMismatch, 0),
                  (Lines{"Serial.No", "Runsheet.No.", "Consign No", "M.Sl.No", "Origin"}));
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_EQ(shown[0], "1");
        EXPECT_EQ(shown[1], "61");
        EXPECT_EQ(shown[2], "502");
        EXPECT_EQ(shown[4], "BLR");
        EXPECT_EQ(screen.msgMismatch.rows(), 4);
        EXPECT_EQ(MismatchStation::Row(screen.msgMismatch, 2)[2], "504");
        EXPECT_EQ(MismatchStation::Row(screen.msgMismatch, 3)[2], "505");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    const auto sheets = pages();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0][9], std::string(8, ' ') + "Runsheet Mismatch Report");
    EXPECT_EQ(sheets[0][14], "  S.No.   RunsheetNo   Consign. No.    R.Sl.No  Origin");
    EXPECT_EQ(sheets[0].back(), kMatchRule) << "no print-out time in this direction";
}

TEST_F(MisMatchReportsTest, PrinterErrorsAreToldAndPrintStaysDisabled) {
    testing::FailingPrinter& failing = useFailingPrinter();
    const local_days imf = Day(2025, 1, 30);
    manifestLine(imf, {.consignment = 601});
    // `told` is empty where no message is expected, as for error 396. 482 and 484 share one text
    // about the printer, and the other error is shown as its number and description with the
    // Critical icon, the blanks at the end included.
    struct Case {
        const char* name;
        gfx::PrintError failure;
        std::optional<ui::MessageBox> told;
    };
    const ui::MessageBox notConnected{"Printer Not Connected Contact ur Administrator", ui::MsgIcon::Information,
                                      ui::MsgButtons::Ok, 1, "Zenpur Express"};
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Failing Printer is not available", 482), notConnected},
        {"484", gfx::PrintError::notAvailable("Failing Printer is not available", 484), notConnected},
        {"396", gfx::PrintError::insidePage("Orientation"), std::nullopt},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         ui::MessageBox{"380 : Invalid property value        ", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1,
                        "Zenpur Express"}},
    };
    open(kManifestItem, [&](frmMisMatchReports& screen) {
        choose(screen, imf, imf, imf);
        driver.click("cmdShow");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            failing.failure = c.failure;
            // A failed print leaves cmdPrint disabled. Enter on the list makes it usable again, as
            // after a preview; without it the next case could not reach the printer.
            driver.focus("msgMismatch");
            driver.press(ui::key::Return);
            clickTold("cmdPrint", c.told);
            EXPECT_FALSE(screen.cmdPrint.enabled());
            EXPECT_TRUE(screen.visible());
        }
    });
    // No failed attempt may leave a job behind, whichever error it met.
    EXPECT_TRUE(failing.jobs().empty());
}

// The lines of a fixture whose pairs differ from a matching pair in one
// element - the origin, the number, the compared line's day, its register -
// in the working month and in the next, against run sheets and against local
// manifests, for ranges whose ends fall in either month.
TEST_F(MisMatchReportsTest, EachKeyElementDayAndRegisterDecidesWhetherALineIsListed) {
    station.createMonth("ZNPFEB25");
    auto february = station.openMonth("ZNPFEB25");
    const local_days imf = Day(2025, 1, 30), feb5 = Day(2025, 2, 5), feb10 = Day(2025, 2, 10);
    struct Pass {
        const char* name;
        bool runsheets;
        local_days from, to;
    };
    // The first two ranges cross from January into February and differ in the register compared.
    // The other two stay inside one month, so lines of the other month must not count there.
    const Pass passes[] = {
        {"run sheets of 30 January to 10 February", true, imf, feb10},
        {"local manifests of 30 January to 10 February", false, imf, feb10},
        {"run sheets of 30 January", true, imf, imf},
        {"run sheets of 5 to 10 February", true, feb5, feb10},
    };
    // nextMonth picks the database and `day` the date written into it. Neither is derived from the
    // other, so a case has to keep them in agreement. The defaults for origin and offset give a
    // match.
    struct Compared {
        bool localManifest;
        bool nextMonth;
        local_days day;
        std::string origin = "BLR";
        long long offset = 0;
    };
    struct Case {
        const char* name;
        local_days manifest;
        std::optional<Compared> compared;
        // One expected result for each pass, in the order of `passes`. The size follows that
        // table, but aggregate initialization fills a missing value with false, so a new pass
        // needs a value added to every case.
        std::array<bool, std::size(passes)> listed;  // in each pass
    };
    // A run sheet of 31 January falls in the first range, so the first result is false. It is no
    // local manifest, is not of 30 January and lies before 5 February, so the other three are
    // true. The last case is manifested on 29 January, and as the screen asks for 30 January no
    // pass lists it.
    const Case cases[] = {
        {"on a run sheet", imf, Compared{false, false, imf}, {false, true, false, true}},
        {"on a run sheet under another origin", imf, Compared{false, false, imf, "DEL"}, {true, true, true, true}},
        {"another number on a run sheet", imf, Compared{false, false, imf, "BLR", 50}, {true, true, true, true}},
        {"on a run sheet the day before", imf, Compared{false, false, imf - days{1}}, {true, true, true, true}},
        {"on a run sheet the day after", imf, Compared{false, false, imf + days{1}}, {false, true, true, true}},
        {"on the next month's run sheet", imf, Compared{false, true, feb5}, {false, true, true, false}},
        {"on its run sheet the day before", imf, Compared{false, true, feb5 - days{1}}, {false, true, true, true}},
        {"on its run sheet of the last day", imf, Compared{false, true, feb10}, {false, true, true, false}},
        {"on its run sheet the day after", imf, Compared{false, true, feb10 + days{1}}, {true, true, true, true}},
        {"there under another origin", imf, Compared{false, true, feb5, "DEL"}, {true, true, true, true}},
        {"another number there", imf, Compared{false, true, feb5, "BLR", 50}, {true, true, true, true}},
        {"on a local manifest", imf, Compared{true, false, imf}, {true, false, true, true}},
        {"on a local manifest under another origin", imf, Compared{true, false, imf, "DEL"}, {true, true, true, true}},
        {"on a local manifest the day before", imf, Compared{true, false, imf - days{1}}, {true, true, true, true}},
        {"on the next month's local manifest", imf, Compared{true, true, feb5}, {true, false, true, true}},
        {"there under another origin", imf, Compared{true, true, feb5, "DEL"}, {true, true, true, true}},
        {"on no register", imf, std::nullopt, {true, true, true, true}},
        {"manifested the day before", imf - days{1}, std::nullopt, {false, false, false, false}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The cases take 660001 to 660018. The offset of 50 lands above them all, so a shifted
        // counterpart cannot cover another case's line.
        const long long number = 660001 + static_cast<long long>(i);
        manifestLine(c.manifest, {.origin = "BLR", .consignment = number});
        if (!c.compared) continue;
        db::Connection& month = c.compared->nextMonth ? *february : *gMainConnection;
        const long long compared = number + c.compared->offset;
        if (c.compared->localManifest)
            month.execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, ?, ?)",
                          {testing::DateOf(c.compared->day), c.compared->origin, compared});
        else
            runsheetIn(month, c.compared->day, c.compared->origin, compared);
    }
    // The lines are seeded once for all passes; each pass opens the screen anew and changes the
    // range or the register.
    for (std::size_t p = 0; p < std::size(passes); ++p) {
        SCOPED_TRACE(passes[p].name);
        open(kManifestItem, [&](frmMisMatchReports& screen) {
            choose(screen, imf, passes[p].from, passes[p].to, passes[p].runsheets);
            driver.click("cmdShow");
            const Lines listed = Consignments(screen.msgMismatch);
            for (std::size_t i = 0; i < std::size(cases); ++i) {
                SCOPED_TRACE(cases[i].name);
                // A line that should be listed has to appear exactly once, so one shown twice
                // fails as well.
                EXPECT_EQ(std::ranges::count(listed, "BLR" + std::to_string(660001 + i)) == 1, cases[i].listed[p]);
            }
        });
    }
}

} // namespace
} // namespace despatchly::reports
