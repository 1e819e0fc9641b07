// The incoming manifest hand-over report opened from the menu: the look-ups
// that narrow one another, the grid in the chosen order numbered by day and
// record, the print of every record of the range 60 a page, the workbook and
// the messages.

#include "manifest_station.h"
#include "reports/manifest/frm_imf_entry_rpt.h"

#include "common/help_windows.h"
#include "tools.h"

#include "common/grid_export.h"
#include "common/lookup_window.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/office/workbook_reader.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::reports {
namespace {

using common::gMainConnection;
using testing::FailingPrinter;
using testing::ManifestStation;
using Lines = std::vector<std::string>;

constexpr const char* kEntryReportItem = "mnu_IMF_Entry_Rpt";
constexpr const char* kEntryReportForm = "frmIMFEntryRpt";
using testing::blanks;
using testing::kRule;

// One row of the hand-over table. The defaults make a complete record of today, so a test names
// just the fields it is about. empId and empName are the receiver, issuedId and issuedName the one
// who handed the manifest over.
struct HandOver {
    std::chrono::local_days day = ManifestStation::Today();
    std::string manifestNo = "MAA1001";
    int empId = 21;
    std::string empName = "RAVI";
    int issuedId = 7;
    std::string issuedName = "KUMAR";
    std::string machine = "PC1";
    // Left unset it is stored as NULL, which the remarks look-up lists as an empty row.
    std::optional<std::string> remarks = std::nullopt;
    // Decides the record's place within its day, and may pass 59: add() carries whole hours over,
    // so 60 is written as 10:00.
    int minute = 0;  // minutes after 09:00 it was written
};

class EntryReportTest : public ::testing::Test, public ManifestStation {
protected:
    // Stores the records in the order given, which need not be the order of their times. The
    // barcodes are made from the ids, "E21" for 21, and the time of writing lies on the record's
    // own day.
    void add(const std::vector<HandOver>& records) {
        for (const HandOver& r : records) {
            const db::DateTime day = testing::DateOf(r.day);
            gMainConnection->execute(
                "INSERT INTO RUN_IMF_SCAN_DET (TRAN_DATE, MANIFESTNO, EMP_BARCODE, EMP_ID, EMP_NAME, CREATE_DATE, "
                "CREATE_MACHINE, ISSUED_EMP_BARCODE, ISSUED_EMP_ID, ISSUED_EMP_NAME, Remarks) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {day, r.manifestNo, "E" + std::to_string(r.empId), r.empId, r.empName,
                 db::DateTime::dateTime(day.year, day.month, day.day, 9 + r.minute / 60, r.minute % 60, 0),
                 r.machine, "E" + std::to_string(r.issuedId), r.issuedId, r.issuedName,
                 r.remarks ? db::Value(*r.remarks) : db::Value()});
        }
    }
    // The script runs while the modal window is open, so everything that touches the form belongs
    // inside it. The cast relies on the form name above belonging to this type.
    void open(const std::function<void(frmIMFEntryRpt&)>& script) {
        openFromMenu(kEntryReportItem, kEntryReportForm,
                     [&](ui::Form& form) { script(static_cast<frmIMFEntryRpt&>(form)); });
    }
    // The look-up `button` opens lists `listed` (its first two columns);
    // `pick` searched in the second column and chosen, or cancelled when empty.
    void lookUp(const char* button, const Lines& listed, const std::string& pick) {
        // The handler is registered before the button is clicked, because the look-up is modal and
        // the click does not come back until it has been closed.
        driver.onModal("frmHelp3", [&](ui::Form& form) {
            auto& help = static_cast<common::LookupWindow&>(form);
            Lines rows;
            for (int row = 0; row < help.Grid.rowCount(); ++row) {
                std::string text = help.Grid.cellText(row, 0);
                // Look-ups of people have an id and a name and read "7/KUMAR"; those of machines
                // and remarks have one column and read "PC2". The slash is left out when the
                // second cell is empty.
                if (!help.Grid.cellText(row, 1).empty()) text += "/" + help.Grid.cellText(row, 1);
                rows.push_back(text);
            }
            // EXPECT and not ASSERT: a wrong list must still let the handler go on and close the
            // window.
            EXPECT_EQ(rows, listed) << button;
            // "Incoming Manifest" is 17 characters long; what follows it in the caption differs by
            // look-up and is not compared.
            EXPECT_EQ(help.caption().substr(0, 17), "Incoming Manifest");
            if (pick.empty()) {
                driver.click("cmd_cancel");
                return;
            }
            // An empty second cell in the first row marks a look-up of one column, where the text
            // can be typed at once. With two columns the search is switched to the second one
            // first, and the focus put back in the search box, since the names stand there and not
            // the ids.
            if (help.Grid.cellText(0, 1).empty()) {
                driver.type(pick);
            } else {
                driver.click("OptSearch", 1);
                driver.focus("txtSearch");
                driver.type(pick);
            }
            driver.press(ui::key::Return);
        });
        driver.click(button);
    }
    // The ten lines above the details of a page. The page number is padded to three columns for
    // one and two digits, which is enough for the two pages these tests print.
    static Lines header(int page, const std::string& from = "14-Jan-2025", const std::string& to = "14-Jan-2025") {
        return {blanks(62) + "Page No: " + blanks(page < 10 ? 2 : 1) + std::to_string(page),
                "",
                blanks(37) + "ZENPUR EXPRESS",
                "",
                blanks(41) + "ZENPUR",
                blanks(58) + "Phone No :0431-2400100",
                "  Incoming Manifest Entry Report As on " + from + " - " + to + ", All Records",
                kRule,
                "  S No Manifest No     Emp Id Staff Name                     Received Time",
                kRule};
    }
};

TEST_F(EntryReportTest, LookUpsNarrowOneAnotherAndTheGridIsNumberedByDayAndRecord) {
    // Stored in an order that matches neither the days, the manifest numbers nor the times, so
    // that a grid in the right order cannot come from the order of the inserts.
    add({{.manifestNo = "MAA1003", .empId = 22, .empName = "SITA", .machine = "PC2", .remarks = "LATE", .minute = 5},
         {.manifestNo = "MAA1001", .minute = 1},
         {.manifestNo = "BLR2001", .empId = 23, .empName = "ANU", .issuedId = 8, .issuedName = "MANI", .minute = 2},
         {.manifestNo = "MAA1002", .empId = 22, .empName = "SITA", .machine = "PC2", .minute = 3},
         {.day = Today() - std::chrono::days{1}, .manifestNo = "MAA0999", .minute = 50}});
    open([&](frmIMFEntryRpt& screen) {
        EXPECT_EQ(screen.cboOrderBy.listCount(), 7);
        // No order is chosen when the window opens. Show then settles on "Tran_Id" by itself,
        // which is checked after the click.
        EXPECT_EQ(screen.cboOrderBy.listIndex(), -1);
        driver.setDate("dtpFromDate", At(Today() - std::chrono::days{1}));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "dtpToDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdFind1");
        // The range now covers both days, so the list holds the issuers of all five records.
        lookUp("cmdFind1", {"7/KUMAR", "8/MANI"}, "KUMAR");
        EXPECT_EQ(screen.txtIssuedBy.text(), "KUMAR");
        EXPECT_EQ(driver.focusedName(), "cmdFind2");
        // Only the receivers of what KUMAR issued.
        lookUp("cmdFind2", {"21/RAVI", "22/SITA"}, "");
        EXPECT_EQ(screen.txtReceivedBy.text(), "");
        EXPECT_EQ(driver.focusedName(), "cmdFind3");
        lookUp("cmdFind2", {"21/RAVI", "22/SITA"}, "SITA");
        EXPECT_EQ(screen.txtReceivedBy.text(), "SITA");
        // KUMAR's records received by SITA are MAA1003 and MAA1002, both from PC2, so PC1 must be
        // missing from the list.
        lookUp("cmdFind3", {"PC2"}, "PC2");
        EXPECT_EQ(screen.txtMachine.text(), "PC2");
        EXPECT_EQ(driver.focusedName(), "cmdFind4");
        // The same two records leave one remark and one NULL, hence the empty row beside "LATE".
        lookUp("cmdFind4", {"", "LATE"}, "LATE");
        EXPECT_EQ(screen.txtRemarks.text(), "LATE");
        // The earlier look-ups passed the focus on to the next button; the last one keeps it.
        EXPECT_EQ(driver.focusedName(), "cmdFind4");
        driver.click("cmdShow");
        EXPECT_EQ(screen.cboOrderBy.text(), "Tran_Id");
        auto grid = testing::GridCells(screen.msgGrid);
        // MAA1003 alone meets all four choices, and with the heading that makes two rows.
        ASSERT_EQ(grid.size(), 2u);
        EXPECT_EQ(grid[0], (Lines{"SNo", "T Date", "Manifest No", "Issued Emp Id", "Issued Emp Name", "Recd Emp Id",
                                  "Recd Emp Name", "Received Time", "System Name", "Remarks"}));
        EXPECT_EQ(grid[1], (Lines{"1", "14-01-2025", "MAA1003", "7", "KUMAR", "22", "SITA", "14-01-2025 09:05:00",
                                  "PC2", "LATE"}));
        EXPECT_TRUE(screen.msgGrid.visible());
    });
    // Without look-ups: every record of the range, numbered by day and record
    // whatever the order shown.
    open([&](frmIMFEntryRpt& screen) {
        driver.setDate("dtpFromDate", At(Today() - std::chrono::days{1}));
        driver.click("cboOrderBy");
        screen.cboOrderBy.setListIndex(1);
        driver.click("cmdShow");
        Lines numbers;
        for (const Lines& row : testing::GridCells(screen.msgGrid)) numbers.push_back(row[0] + " " + row[2]);
        // The number belongs to the record and not to its place in the grid. Yesterday's MAA0999
        // is 1, then today's follow by time of writing: MAA1001 at 09:01 is 2, BLR2001 at 09:02 is
        // 3. The chosen order sorts by manifest within the day, so 3 stands above 2.
        EXPECT_EQ(numbers, (Lines{"SNo Manifest No", "1 MAA0999", "3 BLR2001", "2 MAA1001", "4 MAA1002",
                                  "5 MAA1003"}));
        // The prefix, typed in lower case.
        driver.focus("txtOrigin");
        driver.type("blr");
        EXPECT_EQ(screen.txtOrigin.text(), "BLR");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboOrderBy");
        driver.click("cmdShow");
        const auto grid = testing::GridCells(screen.msgGrid);
        ASSERT_EQ(grid.size(), 2u);
        EXPECT_EQ(grid[1][2], "BLR2001");
        // "%" and "_" are characters of the prefix, not wildcards.
        for (const char* typed : {"%", "B_R"}) {
            screen.txtOrigin.setText(typed);
            driver.answerDefault();
            driver.click("cmdShow");
            EXPECT_EQ(takePrompts(), Lines{"There is No Records"}) << typed;
        }
        screen.txtOrigin.setText("BLR");
        // Nothing found keeps the empty grid.
        driver.focus("txtOrigin");
        driver.type("X");
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records"});
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // The grid does not shrink to its heading: one empty row of ten cells stays below it.
        EXPECT_EQ(screen.msgGrid.rows(), 2);
        EXPECT_EQ(testing::GridCells(screen.msgGrid)[1], Lines(10, ""));
    });
}

// The prefix counts its letters, not their bytes, and compares as every key
// does on either engine: ASCII letters without regard to case, any other
// letter as it is.
TEST_F(EntryReportTest, APrefixBeyondAsciiFindsItsManifests) {
    add({{.manifestNo = "\u00C9B100"}, {.manifestNo = "EB200", .minute = 1}, {.manifestNo = "\u00E9b300", .minute = 2}});
    const struct {
        const char* prefix;
        Lines found;
    } cases[] = {
        {"\u00C9B", {"\u00C9B100"}},
        {"\u00C9b", {"\u00C9B100"}},
        {"\u00E9b", {"\u00E9b300"}},
        {"\u00E9B", {"\u00E9b300"}},
        {"eb", {"EB200"}},
    };
    open([&](frmIMFEntryRpt& screen) {
        for (const auto& c : cases) {
            screen.txtOrigin.setText(c.prefix);
            driver.click("cmdShow");
            Lines found;
            for (const Lines& row : testing::GridCells(screen.msgGrid)) found.push_back(row[2]);
            // The first row is the heading, whose "Manifest No" would otherwise be compared as a
            // find.
            found.erase(found.begin());
            EXPECT_EQ(found, c.found) << c.prefix;
        }
    });
}

// A Show for two days, the pickers then moved to one: the workbook names
// the days it holds.
TEST_F(EntryReportTest, TheWorkbookIsHeadedFromTheShow) {
    add({{.manifestNo = "MAA1001"}, {.day = Today() - std::chrono::days{1}, .manifestNo = "MAA0999"}});
    open([&](frmIMFEntryRpt& screen) {
        driver.setDate("dtpFromDate", At(Today() - std::chrono::days{1}));
        driver.click("cmdShow");
        // The heading and one record for each of the two days. The workbook is compared with this
        // same grid further down.
        ASSERT_EQ(testing::GridCells(screen.msgGrid).size(), 3u);
        driver.setDate("dtpFromDate", At(Today()));
        driver.answerDefault();
        driver.click("cmdExcel");
        // The export tells the user something when it is done; the message is taken off here so
        // that it does not count for a later check.
        takePrompts();
        const office::Workbook book =
            office::WorkbookReader::read(common::ExcelExportFolder() / "IMF_ENTRY_Rpt.xlsx");
        const office::Worksheet& sheet = book.activeSheet();
        // The heading still begins on the 13th although the picker now stands on the 14th: the
        // dates come from the Show that filled the grid.
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "From Date :13-Jan-2025 To Date: 14-Jan-2025");
        EXPECT_EQ(sheet.cell(3, 0).displayText(), "");
        testing::ExpectSheetHolds(sheet, 4, testing::GridCells(screen.msgGrid));
    });
}

TEST_F(EntryReportTest, ToDateBeforeFromDateIsRefusedOnEnterOnly) {
    open([&](frmIMFEntryRpt&) {
        // The To date is left on today, one day before this From date.
        driver.setDate("dtpFromDate", At(Today() + std::chrono::days{1}));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        // Enter on the From date moves on without comparing the two; the check comes with Enter on
        // the To date, which sends the focus back here.
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct From Date"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

TEST_F(EntryReportTest, PrintTakesEveryRecordOfTheRangeSixtyAPage) {
    struct Case {
        int records;
        std::vector<int> perPage;
    };
    // As the last page is full with 60 records, the closing lines take a second page without
    // details. With 61 that second page holds the one record left over and the closing lines
    // together.
    const Case cases[] = {{60, {60, 0}}, {61, {60, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        gMainConnection->execute("DELETE FROM RUN_IMF_SCAN_DET");
        std::vector<HandOver> records;
        // The issuers alternate, so a print that obeyed the look-up would have about half the
        // records. The minutes run from 0 to 60, which puts record 61 at 10:00.
        for (int i = 0; i < c.records; ++i)
            records.push_back({.manifestNo = "MAA" + std::to_string(1000 + i), .issuedId = i % 2 ? 7 : 8,
                               .issuedName = i % 2 ? "KUMAR" : "MANI",
                               .minute = i});
        add(records);
        open([&](frmIMFEntryRpt& screen) {
            lookUp("cmdFind1", {"7/KUMAR", "8/MANI"}, "MANI");
            driver.focus("txtOrigin");
            // No manifest begins with "ZZ", so Show finds nothing. Print goes by the date range
            // alone and must still take every record, the prefix and the chosen issuer
            // notwithstanding.
            driver.type("ZZ");
            driver.answerDefault();
            driver.click("cmdShow");
            EXPECT_EQ(takePrompts(), Lines{"There is No Records"});
            driver.click("cmdPrint");
            EXPECT_TRUE(takePrompts().empty());
            // A print that went through hides the grid and returns to the From date. One that
            // fails leaves the grid in place, as the failing printer shows in the test of the
            // messages.
            EXPECT_FALSE(screen.msgGrid.visible());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        });
        ASSERT_FALSE(printer->jobs().empty());
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), c.perPage.size());
        int serial = 0;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const Lines head = header(static_cast<int>(p + 1));
            ASSERT_GE(printed[p].size(), head.size());
            EXPECT_EQ(Lines(printed[p].begin(), printed[p].begin() + static_cast<long>(head.size())), head);
            const Lines body(printed[p].begin() + static_cast<long>(head.size()), printed[p].end());
            const bool last = p + 1 == printed.size();
            // A rule closes the details on both pages, and the last page has the time line after
            // it. The empty last page of the 60 records therefore has a body of two lines.
            ASSERT_EQ(body.size(), static_cast<std::size_t>(c.perPage[p]) + (last ? 2 : 1));
            for (int i = 0; i < c.perPage[p]; ++i) {
                // The serial runs on across the pages. It gives the rest of the expected line too:
                // serial 61 is manifest MAA1060, written at minute 60, which is 10:00:00.
                const std::string s = std::to_string(++serial);
                const int minute = serial - 1;
                char time[24];
                std::snprintf(time, sizeof time, "%02d:%02d:00", 9 + minute / 60, minute % 60);
                EXPECT_EQ(body[static_cast<std::size_t>(i)],
                          "  " + blanks(4 - static_cast<int>(s.size())) + s + " MAA" + std::to_string(999 + serial) +
                              blanks(9) + "21" + blanks(5) + "RAVI" + blanks(27) + "14-01-2025 " + time);
            }
            EXPECT_EQ(body[static_cast<std::size_t>(c.perPage[p])], kRule);
            if (last) { EXPECT_EQ(body.back(), "  Print Out Time :  14-01-2025 10:00:00"); }
        }
    }
}

TEST_F(EntryReportTest, TheWorkbookAndTheMessagesOfPrint) {
    open([&](frmIMFEntryRpt& screen) {
        // Nothing to print.
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"RECORDS NOT FOUND"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_FALSE(screen.msgGrid.visible());
        // The grid as the window opened with it.
        driver.answerDefault();
        // The table is empty, but the workbook is made from the grid and not from the records, so
        // the export still writes a file with its headings and the dates of the pickers.
        driver.click("cmdExcel");
        takePrompts();
        const std::filesystem::path file = common::ExcelExportFolder() / "IMF_ENTRY_Rpt.xlsx";
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "Incoming Manifest No. Entry Details Report");
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "From Date :14-Jan-2025 To Date: 14-Jan-2025");
        testing::ExpectSheetHolds(sheet, 4, testing::GridCells(screen.msgGrid));
    });
    // One record made of defaults. Without it Print would stop at "RECORDS NOT FOUND" and not
    // reach the printer.
    add({{}});
    // The printer list takes ownership; the reference is kept to set the failure and to look at
    // the jobs afterwards.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    failing.failure = gfx::PrintError::notAvailable("not available", 482);
    open([&](frmIMFEntryRpt& screen) {
        driver.click("cmdShow");
        driver.focus("txtOrigin");
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Printer Not Connected Contact ur Administrator"});
        EXPECT_TRUE(screen.msgGrid.visible());
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
    });
    EXPECT_TRUE(failing.jobs().empty());
}

TEST_F(EntryReportTest, ThePdfPrinterMakesASoundFileWithTheColumnsInLine) {
    // 61 records, one more than a page takes, so that the file has two pages. The first has a
    // three-digit id and a long name to put the columns to the test, and minute 0 keeps it at the
    // top.
    std::vector<HandOver> records(61);
    for (int i = 1; i < 61; ++i) records[static_cast<std::size_t>(i)] = {.manifestNo = "BLR" + std::to_string(i), .minute = i};
    records[0] = {.manifestNo = "MAA7777", .empId = 345, .empName = "LAKSHMI NARAYANAN", .minute = 0};
    add(records);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    open([&](frmIMFEntryRpt&) { driver.click("cmdPrint"); });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starts at a value that is not success, so the check passes only if the run has stored a 0.
    int status = -1;
    gfx::tools::run("qpdf --check " + gfx::tools::quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    // The text is laid out on a grid of characters 5.4 points wide, which makes a position in the
    // line stand for a place on the paper.
    const std::string text = gfx::tools::run("pdftotext -layout -fixed 5.4 " + gfx::tools::quote(pdf) + " -");
    std::string heading, line;
    int pageLines = 0;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (l.find("Staff Name") != std::string::npos && heading.empty()) heading = l;
        if (l.find("MAA7777") != std::string::npos) line = l;
        // The page number is printed once in each heading, so this counts the pages.
        if (l.find("Page No:") != std::string::npos) ++pageLines;
    }
    ASSERT_FALSE(heading.empty()) << text;
    ASSERT_FALSE(line.empty()) << text;
    EXPECT_EQ(pageLines, 2);
    // Each field under its heading; the text layout may place a column one off.
    const auto under = [&](const char* field, const char* title) {
        // Both positions are made signed before the subtraction: the difference of two unsigned
        // values would wrap round when the field stands left of its title.
        const auto at = static_cast<long>(line.find(field));
        const auto head = static_cast<long>(heading.find(title));
        EXPECT_LE(std::abs(at - head), 1) << field << "\n" << heading << "\n" << line;
    };
    under("MAA7777", "Manifest No");
    under("345", "Emp Id");
    under("LAKSHMI", "Staff Name");
    under("14-01-2025", "Received Time");
}

} // namespace
} // namespace despatchly::reports
