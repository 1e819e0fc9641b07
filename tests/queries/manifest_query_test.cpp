// The manifest query opened by its two menu commands: the filters walked
// with Enter and their look-ups, Show into the grid, the incoming manifest
// report on the recording printer and the workbook read back.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/gfx/print_error.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "queries/frm_manifest_query.h"
#include "queries/query_screens.h"
#include "query_station.h"
#include "report_station.h"

#include <gtest/gtest.h>

namespace despatchly::queries {
namespace {

using namespace common;
using namespace std::chrono;
using testing::ReportStation;
using Lines = std::vector<std::string>;

constexpr const char* kQueryItem = "mnuManifestQuery";
constexpr const char* kReportItem = "mnuIncMFRpt";
constexpr const char* kManifestQueryForm = "frmManifestQuery";
// The rule as printed behind the two-blank margin; the dot matrix style prints the same 80 dashes
// without it.
const std::string kRule = "  " + std::string(80, '-');
// Lines above the first detail line of a page, and therefore also the index of that line.
constexpr std::size_t kHeaderLines = 12;

using testing::Day;
// An absent text is stored as null and not as an empty string, so that tests can cover lines
// without a status or remarks.
db::Value TextOrNull(const std::optional<std::string>& text) { return text ? db::Value(*text) : db::Value(); }

// One row of Run_Manifest. The defaults describe a complete line of 14 January 2025, the day that
// Filters starts with, so a test names just the values it depends on. An optional set to nullopt
// is stored as null.
struct ManifestLine {
    int day = 14;
    std::string destination = "OTC";
    long long consignment = 0;  // 0: the next free one
    std::optional<std::string> status = "NORMAL";
    std::optional<std::string> remarks = "OK";
    std::optional<std::string> branch = "ZNP";
    std::optional<long long> manifestNo = 21;
    std::optional<std::string> createUser = "ADMIN";
};

struct ManifestQueryTest : ::testing::Test, ReportStation {
    // The form is opened by name through the menu, so the query screens are registered before a
    // test opens one.
    ManifestQueryTest() { RegisterQueryScreens(); }

    void add(const ManifestLine& l) {
        // The serial counts up through a test and also supplies free consignment numbers: the
        // first line added without a number gets serial 1 and number 5001.
        const int serial = nextSerial_++;
        // The creation time is stored only together with a user; without one both columns are
        // null. The Origin column is BLR in each row, so the places that tests tell apart are in
        // Destination.
        gMainConnection->execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight, "
            "Status, Remarks, BranchCode, CreateUser, MachineId, CreateDate) "
            "VALUES (?, ?, ?, 'BLR', ?, ?, 0.25, ?, ?, ?, ?, NULL, ?)",
            {Day(l.day), l.manifestNo ? db::Value(*l.manifestNo) : db::Value(), l.destination,
             l.consignment ? l.consignment : 5000 + serial, serial, TextOrNull(l.status), TextOrNull(l.remarks),
             TextOrNull(l.branch), TextOrNull(l.createUser),
             l.createUser ? db::Value(db::DateTime::dateTime(2025, 1, l.day, 9, 5, 7)) : db::Value()});
    }
    // The lines differ in serial and consignment number as long as l leaves its number at 0;
    // otherwise they share that number. They are added in one transaction, committed after the
    // last.
    void addMany(int count, const ManifestLine& l = {}) {
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < count; ++i) add(l);
        transaction.commit();
    }

    // The cast holds because both menu commands open kManifestQueryForm; with a form of another
    // class it would be undefined.
    void open(const char* item, const std::function<void(frmManifestQuery&)>& script) {
        openFromMenu(item, kManifestQueryForm, [&](ui::Form& form) { script(static_cast<frmManifestQuery&>(form)); });
    }

    // The filters walked with Enter from the From date, a text typed into
    // each one given; the remarks list's Enter last.
    struct Filters {
        // Both dates are days of January 2025. For an empty text nothing is typed and Enter alone
        // is pressed.
        int from = 14;
        int to = 14;
        std::string branch{}, origin{}, status{}, consignment{}, remarks{};
    };
    // Takes the focus to the From date first, so it can also be run again on a screen that was
    // already walked.
    void walk(const Filters& f) {
        driver.focus("dtpFromDate");
        driver.setDate("dtpFromDate", At(local_days{year{2025} / 1 / f.from}));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(local_days{year{2025} / 1 / f.to}));
        driver.press(ui::key::Return);
        for (const auto& [name, text] : {std::pair{"cboBranch", f.branch}, {"cboOrigin", f.origin},
                                         {"cboStatus", f.status}, {"txtConsignNo", f.consignment},
                                         {"cboRemarks", f.remarks}}) {
            // Ends the walk when the last Enter did not lead to the expected control, so that a
            // text is not typed into the wrong one. This reports no failure by itself; the checks
            // after the walk have to notice it.
            if (driver.focusedName() != name) return;
            if (!text.empty()) driver.type(text);
            driver.press(ui::key::Return);
        }
    }

    // Leaves out the heading in row 0 but keeps the empty row at the bottom, which is why the
    // expected lists end in "".
    static Lines column(const ui::FlexGrid& grid, int col) {
        Lines cells;
        for (int r = 1; r < grid.rows(); ++r) cells.push_back(grid.textMatrix(r, col));
        return cells;
    }
    static Lines row(const ui::FlexGrid& grid, int r) {
        Lines cells;
        for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(r, c));
        return cells;
    }
    static Lines listOf(const ui::ComboBox& list) {
        Lines entries;
        for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
        return entries;
    }
    // Clears the recorded messages after reading them, so the next check sees just those that came
    // later.
    Lines prompts() {
        Lines shown;
        for (const auto& m : driver.messages()) shown.push_back(m.box.prompt);
        driver.clearMessages();
        return shown;
    }

    // The report test sets this back to 1 when it empties the table.
    int nextSerial_ = 1;
};

TEST_F(ManifestQueryTest, EnterWalksTheFiltersFillingEachListFromTheOnesBefore) {
    add({.destination = "OTC", .status = "NORMAL", .remarks = "OK", .branch = "ZNP"});
    add({.destination = "OTC", .status = "SHORT", .remarks = "TORN", .branch = "ZNP"});
    add({.destination = "HYD", .status = "EXCESS", .remarks = "WET", .branch = "ZNP"});
    add({.destination = "MAA", .status = "NORMAL", .remarks = "LATE", .branch = "KRM"});
    // A line of the day before, whose branch OLD must not turn up in the branch list.
    add({.day = 13, .destination = "DEL", .branch = "OLD"});
    open(kQueryItem, [&](frmManifestQuery& screen) {
        EXPECT_EQ(screen.caption(), "Manifest Details - Query");
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_FALSE(screen.msgManifest.visible());
        walk({.branch = "ZNP", .origin = "OTC", .status = "SHORT"});
        EXPECT_EQ(listOf(screen.cboBranch), (Lines{"KRM", "ZNP"}));
        // The origin list offers values of the Destination column. MAA is missing because its line
        // belongs to branch KRM.
        EXPECT_EQ(listOf(screen.cboOrigin), (Lines{"HYD", "OTC"}));
        // Choosing OTC drops the EXCESS of HYD, and choosing SHORT then leaves TORN as the one
        // remark.
        EXPECT_EQ(listOf(screen.cboStatus), (Lines{"NORMAL", "SHORT"}));
        EXPECT_EQ(listOf(screen.cboRemarks), (Lines{"TORN"}));
        // Enter on the remarks enables Show, which was disabled at the start, and moves the focus
        // to it.
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        EXPECT_TRUE(screen.cmdShow.enabled());
        EXPECT_TRUE(prompts().empty());
    });
}

TEST_F(ManifestQueryTest, DateOrderAndEmptyLookUpsAreTold) {
    open(kQueryItem, [&](frmManifestQuery& screen) {
        // A To date before the From date holds the focus; the same day passes.
        driver.setDate("dtpFromDate", At(local_days{year{2025} / 1 / 14}));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(local_days{year{2025} / 1 / 13}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(prompts(), (Lines{"To date should not be less than From Date"}));
        // The refused date keeps the focus, so it can be corrected at once.
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.setDate("dtpToDate", At(local_days{year{2025} / 1 / 14}));
        driver.press(ui::key::Return);
        // No line on the day: the branch and origin lists stay empty without a
        // word; the status look-up tells it and the focus goes on.
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        driver.press(ui::key::Return);
        EXPECT_TRUE(prompts().empty());
        EXPECT_EQ(screen.cboOrigin.listCount(), 0);
        // This Enter leaves the origin and starts the status look-up, the first one here to raise
        // a message when it finds nothing.
        driver.answerDefault();
        driver.press(ui::key::Return);
        // The messages are read directly and not through prompts(), because the icon and the title
        // are checked too. The ASSERT guards the access to entry 0.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "There is no information");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(driver.messages()[0].box.title, app.title());
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "cboStatus");
    });
}

TEST_F(ManifestQueryTest, AnEmptyLookUpKeepsWhatTheListHeld) {
    add({.status = "NORMAL", .remarks = "OK"});
    // The 10th has a line, but one with neither status nor remarks to offer.
    add({.day = 10, .status = std::nullopt, .remarks = std::nullopt});
    open(kQueryItem, [&](frmManifestQuery& screen) {
        walk({.remarks = "OK"});
        EXPECT_EQ(listOf(screen.cboStatus), (Lines{"NORMAL"}));
        // Back to the day without values: the status look-up finds nothing
        // but the list keeps its entry.
        walk({.from = 10, .to = 10, .consignment = "x"});
        EXPECT_EQ(listOf(screen.cboStatus), (Lines{""}));
        driver.clearMessages();
    });
}

TEST_F(ManifestQueryTest, ShowNarrowsByEveryFilterGiven) {
    add({.destination = "OTC", .consignment = 7, .status = "NORMAL", .branch = "ZNP"});
    add({.destination = "OTC", .consignment = 8, .status = "SHORT", .branch = "ZNP"});
    // Has no status at all, which tells "except normal" apart from "not equal to NORMAL or empty".
    add({.destination = "HYD", .consignment = 9, .status = std::nullopt, .remarks = std::nullopt, .branch = "ZNP"});
    add({.destination = "MAA", .consignment = 10, .status = "EXCESS", .remarks = "WET", .branch = "KRM"});
    struct Case {
        const char* name;
        Filters filters;
        bool exceptNormal;
        Lines consignments;  // empty: "RECORDS NOT FOUND"
    };
    // The order is that of Destination, then number: HYD has 9, MAA 10, OTC 7 and 8. Leaving out
    // normal lines drops 7 and also 9, whose status is null. In the last case the check box and
    // the chosen status rule each other out, so nothing is found.
    const std::vector<Case> cases = {
        {"nothing chosen, in date, origin and number order", {}, false, {"9", "10", "7", "8", ""}},
        {"\"007\" is number 7", {.consignment = "007"}, false, {"7", ""}},
        {"\"0\" applies no number", {.consignment = "0"}, false, {"9", "10", "7", "8", ""}},
        {"branch", {.branch = "KRM"}, false, {"10", ""}},
        {"origin", {.origin = "OTC"}, false, {"7", "8", ""}},
        {"status", {.origin = "OTC", .status = "SHORT"}, false, {"8", ""}},
        {"except normal leaves out lines without a status", {}, true, {"10", "8", ""}},
        {"except normal with status NORMAL", {.origin = "OTC", .status = "NORMAL"}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(kQueryItem, [&](frmManifestQuery& screen) {
            // Set directly, since the walk with Enter does not visit the check box.
            screen.chkNormal.setChecked(c.exceptNormal);
            walk(c.filters);
            // A message is expected just in the case without lines, so the answer is set for that
            // case alone.
            if (c.consignments.empty()) driver.answerDefault();
            driver.click("cmdShow");
            // Show disables itself whether or not lines were found.
            EXPECT_FALSE(screen.cmdShow.enabled());
            if (c.consignments.empty()) {
                EXPECT_EQ(prompts(), (Lines{"RECORDS NOT FOUND"}));
                EXPECT_FALSE(screen.msgManifest.visible());
                EXPECT_EQ(driver.focusedName(), "dtpFromDate");
                // The origin, status and remarks lists emptied; the branch,
                // the number and the check box kept.
                EXPECT_EQ(screen.cboStatus.listCount(), 0);
                EXPECT_TRUE(screen.chkNormal.checked());
                // Leaves the script of this case and not the loop; the checks below need a filled
                // grid.
                return;
            }
            EXPECT_EQ(column(screen.msgManifest, 5), c.consignments);
            EXPECT_EQ(driver.focusedName(), "msgManifest");
        });
    }
}

TEST_F(ManifestQueryTest, ShowFillsEveryColumnAndAnEmptyRowBelow) {
    // AAA sorts before OTC, so this line becomes row 1. Its missing manifest number and user leave
    // their cells empty, and the creation date goes with the user.
    add({.destination = "AAA", .consignment = 123456, .manifestNo = std::nullopt, .createUser = std::nullopt});
    add({.consignment = 123457});
    addMany(23);
    open(kQueryItem, [&](frmManifestQuery& screen) {
        walk({});
        driver.click("cmdShow");
        const ui::FlexGrid& grid = screen.msgManifest;
        // The heading, 2 + 23 lines and the empty row make 27, so the empty row has index 26.
        EXPECT_EQ(grid.rows(), 27);
        EXPECT_EQ(grid.cols(), 14);
        EXPECT_EQ(row(grid, 0), (Lines{"S No", "Date", "Destn", "Mf.Sl", "M.F No.", "Con. No.", "Origin", "Weight",
                                       "Status", "Remarks", "Branch", "CreateUser", "MachineId", "CreateDate"}));
        EXPECT_EQ(row(grid, 1), (Lines{"1", "14-01-25", "AAA", "1", "", "123456", "BLR", "0.250", "NORMAL", "OK",
                                       "ZNP", "", "", ""}));
        EXPECT_EQ(row(grid, 2), (Lines{"2", "14-01-25", "OTC", "2", "21", "123457", "BLR", "0.250", "NORMAL", "OK",
                                       "ZNP", "ADMIN", "", "14-01-2025 09:05:07"}));
        EXPECT_EQ(row(grid, 26), Lines(14, ""));
        EXPECT_EQ(grid.selectionMode(), ui::GridSelection::ByRow);
        // The first line is selected over its whole width, up to column 13, the last of the 14.
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.colSel(), 13);
        // Esc in the grid goes back to the start.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(grid.visible());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
}

TEST_F(ManifestQueryTest, OnlyThePrintModeOffersPrint) {
    add({});
    open(kQueryItem, [&](frmManifestQuery& screen) {
        EXPECT_FALSE(screen.cmdPrint.visible());
        walk({});
        driver.click("cmdShow");
        // In the plain query Enter in the grid leads nowhere, so the focus stays.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "msgManifest");
    });
    open(kReportItem, [&](frmManifestQuery& screen) {
        EXPECT_TRUE(screen.cmdPrint.visible());
        EXPECT_TRUE(screen.cmdPrint.enabled());
        walk({});
        driver.click("cmdShow");
        // Print is enabled from the start, Show takes it away, and Enter in the grid brings it
        // back and moves the focus to it.
        EXPECT_FALSE(screen.cmdPrint.enabled());
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
    });
}

TEST_F(ManifestQueryTest, KeyFiltersOfTheNumberAndTheOriginText) {
    open(kReportItem, [&](frmManifestQuery& screen) {
        driver.focus("txtConsignNo");
        // Fifteen digits and a letter: the letter is dropped and the box is full after 14 digits,
        // so the final 5 is lost.
        driver.type("12a3456789012345");
        EXPECT_EQ(screen.txtConsignNo.text(), "12345678901234");
        driver.focus("txtOrigin");
        // The digit is dropped and the letters become capitals, while the bracket and the blank
        // pass.
        driver.type("a1[ z");
        EXPECT_EQ(screen.txtOrigin.text(), "A[ Z");
    });
}

TEST_F(ManifestQueryTest, TheReportRunsFiftyFiveLinesAPage) {
    // With 55 lines the first page is exactly full; with 56 one line goes over to the second.
    for (int count : {55, 56}) {
        SCOPED_TRACE(count);
        // Both counts run in one test on the same table, so it is emptied and the serial set back.
        // Without that the second round would not start with serial 1 and number 5001, as the
        // expected first line does.
        gMainConnection->execute("DELETE FROM Run_Manifest");
        nextSerial_ = 1;
        addMany(count);
        open(kReportItem, [&](frmManifestQuery& screen) {
            walk({});
            // Print works straight from the filters, without Show before it, and then takes the
            // screen back to its start.
            driver.click("cmdPrint");
            EXPECT_FALSE(screen.msgManifest.visible());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            EXPECT_FALSE(screen.cmdPrint.enabled());
        });
        // Kept in a variable because first and second refer into it.
        const auto sheets = pages();
        ASSERT_GE(sheets.size(), 2u);
        const Lines& first = sheets[0];
        // Twelve heading lines, 55 details and the closing rule.
        ASSERT_EQ(first.size(), kHeaderLines + 55 + 1);
        EXPECT_EQ(first[2], "  " + std::string(60, ' ') + "Page No:   1");
        EXPECT_EQ(first[kHeaderLines], "     1 14-01-25 OTC       1 21         5001           BLR    NORMAL     OK");
        EXPECT_EQ(first.back(), kRule);
        const Lines& second = sheets[1];
        EXPECT_EQ(second[2], "  " + std::string(60, ' ') + "Page No:   2");
        // A full first page is still followed by a second one for the rule and the time. It has 12
        // + 0 + 2 = 14 lines for 55 details and 15 lines for 56.
        ASSERT_EQ(second.size(), kHeaderLines + (count - 55) + 2);
        if (count == 56) { EXPECT_EQ(second[kHeaderLines].substr(0, 6), "    56"); }
        EXPECT_EQ(second[second.size() - 2], kRule);
        // The time changes from run to run, so just the 19 characters in front of it are compared.
        EXPECT_EQ(second.back().substr(0, 19), "  Print Out Time : ");
    }
}

TEST_F(ManifestQueryTest, TheReportHeadsItselfWithTheOriginTextAndTheStatus) {
    add({.status = "SHORT"});
    add({.status = "SHORT", .branch = "KRM"});
    struct Case {
        const char* name;
        std::string originText, status;
        Lines titleLines;  // the title line and the line below it
    };
    const std::string title = "  Incoming Manifest Report From :14-01-25  To :14-01-25";
    const std::vector<Case> cases = {
        {"neither", "", "", {title, kRule}},
        {"origin text", "OTC", "", {title + "    Origin : OTC", kRule}},
        {"status", "", "SHORT", {title + "       Status : SHORT", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(kReportItem, [&](frmManifestQuery& screen) {
            walk({.branch = "ZNP", .status = c.status});
            // Set directly, since the walk does not visit this box. It is separate from the
            // cboOrigin list, and its text is printed in the title line.
            screen.txtOrigin.setText(c.originText);
            driver.click("cmdPrint");
        });
        const Lines page = pages().at(0);
        EXPECT_EQ(page[4], "  " + std::string(38, ' ') + "ZENPUR EXPRESS");
        EXPECT_EQ(page[7], "  " + std::string(60, ' ') + "Phone No :" + gMainBranchPhone);
        EXPECT_EQ(Lines(page.begin() + 8, page.begin() + 10), c.titleLines);
        // The branch picked narrows the grid, not the paper.
        EXPECT_EQ(std::count_if(page.begin(), page.end(),
                                [](const std::string& line) { return line.find(" BLR ") != std::string::npos; }),
                  2);
    }
}

TEST_F(ManifestQueryTest, TheDotMatrixStyleHasNoMargin) {
    UseDotMatrixStyle();
    add({});
    open(kReportItem, [&](frmManifestQuery&) {
        walk({});
        driver.click("cmdPrint");
    });
    const Lines page = pages().at(0);
    // Blank lines leave no text without a margin.
    ASSERT_GE(page.size(), 6u);
    // The page number stands at index 0 here and at index 2 in the other style, where the blank
    // lines above it still leave their margin as text.
    EXPECT_EQ(page[0], std::string(60, ' ') + "Page No:   1");
    EXPECT_EQ(page[1], std::string(13, ' ') + "ZENPUR EXPRESS");
    EXPECT_EQ(page[2], std::string(17, ' ') + "ZENPUR");
    EXPECT_EQ(page[4], "Incoming Manifest Report From :14-01-25  To :14-01-25");
    EXPECT_EQ(page[5], std::string(80, '-'));
}

TEST_F(ManifestQueryTest, AnUnreachablePrinterIsToldAndTheFiltersStay) {
    // Fails at the moment the finished job is handed over. Only submit is replaced, so the report
    // is built as on the recording printer.
    class FailingPrinter : public gfx::RecordingPrinter {
    public:
        using gfx::RecordingPrinter::RecordingPrinter;

    protected:
        void submit(gfx::PrintJob) override { throw gfx::PrintError::notAvailable("not available", 484); }
    };
    // The unique_ptr passes ownership of the printer to the collection, whose own forms it uses.
    // It has to be the current printer before Print is clicked.
    printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms()));
    printers.setCurrent("Failing Printer");
    add({});
    open(kReportItem, [&](frmManifestQuery& screen) {
        walk({});
        driver.answerDefault();
        driver.click("cmdPrint");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Printer Not Connected Contact ur Administrator");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(driver.messages()[0].box.title, gCompanyName);
        // A successful print goes back to the start, but here the remarks list still has its
        // entry. Both buttons are disabled all the same.
        EXPECT_EQ(listOf(screen.cboRemarks), (Lines{"OK"}));
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_FALSE(screen.cmdShow.enabled());
        driver.clearMessages();
    });
}

TEST_F(ManifestQueryTest, TheWorkbookCarriesThreeTitlesAndTheGridFromRowFour) {
    // A single line of the 14th, inside the range of 1 to 31 January that both cases use. Its
    // destination ABC is what the origin filter has to match.
    add({.destination = "ABC"});
    struct Case {
        std::string origin, file, third;
    };
    // Without an origin the file name loses that part together with its underscore, while the
    // third title keeps both hyphens with nothing between them.
    for (const Case& c : {Case{"ABC", "IMF_ABC_01Jan25_31Jan25.xlsx", "Origin-ABC- From 01-Jan-2025 To 31-Jan-2025"},
                          Case{"", "IMF_01Jan25_31Jan25.xlsx", "Origin-- From 01-Jan-2025 To 31-Jan-2025"}}) {
        SCOPED_TRACE(c.file);
        open(kQueryItem, [&](frmManifestQuery& screen) {
            walk({.from = 1, .to = 31, .origin = c.origin});
            driver.click("cmdShow");
            driver.answerDefault();  // where the workbook went
            driver.click("cmdExcel");
            const std::filesystem::path file = ExcelExportFolder() / c.file;
            // The reader needs the file, so the script ends here if it is missing.
            ASSERT_TRUE(std::filesystem::exists(file));
            const office::Workbook book = office::WorkbookReader::read(file);
            const office::Worksheet& sheet = book.activeSheet();
            EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
            EXPECT_EQ(sheet.cell(1, 0).displayText(), "Incoming Manifest Report");
            EXPECT_EQ(sheet.cell(2, 0).displayText(), c.third);
            // One merged range for each title line, reaching to column 13, the last of the 14 grid
            // columns.
            EXPECT_EQ(sheet.mergedRanges().size(), 3u);
            for (const auto& range : sheet.mergedRanges()) EXPECT_EQ(range.lastColumn, 13);
            EXPECT_EQ(sheet.cell(3, 0).displayText(), "S No");
            // The titles take sheet rows 0 to 2 and the heading row 3, so grid row 1 is found in
            // sheet row 4. Column 5 is the consignment number.
            EXPECT_EQ(sheet.cell(4, 5).displayText(), screen.msgManifest.textMatrix(1, 5));
        });
    }
}

TEST_F(ManifestQueryTest, AnOriginThatCannotNameAFileIsToldAndNothingIsWritten) {
    // The slash is accepted as a stored value and as a filter; it matters once the origin becomes
    // part of the file name.
    add({.destination = "A/B"});
    open(kQueryItem, [&](frmManifestQuery& screen) {
        walk({.from = 1, .to = 31, .origin = "A/B"});
        EXPECT_EQ(screen.cboOrigin.text(), "A/B");
        driver.click("cmdShow");
        // Drops whatever was recorded so far, so that the count below covers the export alone.
        driver.clearMessages();
        driver.answerDefault();
        driver.click("cmdExcel");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_NE(driver.messages()[0].box.prompt.find("must not hold /"), std::string::npos);
        EXPECT_EQ(driver.messages()[0].box.title, gCompanyName);
        // directory_iterator throws for a folder that does not exist, so entries are counted only
        // when the folder is there, and a missing folder counts as 0.
        const auto written = std::filesystem::exists(ExcelExportFolder())
                                 ? std::distance(std::filesystem::directory_iterator(ExcelExportFolder()),
                                                 std::filesystem::directory_iterator())
                                 : 0;
        EXPECT_EQ(written, 0);
    });
}

} // namespace
} // namespace despatchly::queries
