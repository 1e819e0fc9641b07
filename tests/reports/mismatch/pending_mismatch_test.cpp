// The pending documents of a day against the run sheets of a date and
// against the non-delivery entries of their own date, each screen opened by
// its menu command: the list, the branch list, the messages and the print,
// 55 a page, on the recording and the PDF printer.

#include "mismatch_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_pending_mismatch.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::MismatchStation;
using testing::NDAction;
using testing::RunsheetLine;

// The two menu commands open the same form class under different form names, which is why one
// open() and one script type serve both reports.
struct Screen {
    const char* item;
    const char* form;
};
const Screen kRunsheets{"mnu_PendingMisMatch_Report", "frmPendingMismatch"};
const Screen kNonDelivery{"mnu_PendingNonDelMisMatch_Report", "frmPendNDMismatchReport"};
// The first two characters of the rule and of the captions are the left margin of the printed
// page. The PDF test cuts them off before it compares columns.
const std::string kPendingRule = "  " + std::string(82, '-');
const char* const kPendingCaptions = "  Sl. No Origin     Con. No        Branch Code Remarks";

using testing::Day;

// The base class provides the inserts, the driver and the printers; this fixture adds the pending
// documents that both reports start from.
class PendingMismatchTest : public ::testing::Test, public MismatchStation {
protected:
    void open(const Screen& screen, const std::function<void(frmPendingMismatch&)>& script) {
        openFromMenu(screen.item, screen.form, [&](ui::Form& form) { script(static_cast<frmPendingMismatch&>(form)); });
    }
    // Remarks left out are stored as NULL, and the grid shows them as an empty cell. The serial
    // number counts all documents of the test, so it can differ from the running number in the
    // list.
    void pending(std::chrono::local_days day, const std::string& origin, long long number, const std::string& branch,
                 const std::optional<std::string>& remarks = std::nullopt) {
        gMainConnection->execute("INSERT INTO PendingDoc (PendingDate, Origin, ConsignmentNo, BranchCode, SerialNo, "
                                 "Remarks) VALUES (?, ?, ?, ?, ?, ?)",
                                 {testing::DateOf(day), origin, number, branch, ++serial_,
                                  remarks ? db::Value(*remarks) : db::Value()});
    }
    // Enter on the date or dates (and the branch list), then Show.
    void show(const frmPendingMismatch& screen) {
        // Two Enters are needed on both screens, though on different fields: two dates for the run
        // sheets, a date and the branch list for the non-delivery entries. Show is disabled until
        // they have been given, so a click alone would do nothing.
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow") << screen.name();
        driver.click("cmdShow");
    }
    // Reads every row under the heading, the closing blank one included, so a list of one document
    // gives {"801", ""}.
    static Lines listed(const ui::FlexGrid& grid) {
        Lines numbers;
        for (int r = 1; r < grid.rows(); ++r) numbers.push_back(grid.textMatrix(r, 3));
        return numbers;
    }
    int serial_ = 0;
};

// Three documents serve both reports: 701 is only on a run sheet, 702 has only a non-delivery
// entry, and 703 has a near miss in each register. Each report must therefore list 703 and the
// document known only to the other register.
TEST_F(PendingMismatchTest, EachReportListsTheDocumentsItsRegisterLacks) {
    // A non-delivery entry names its place by city while a document has an origin code. These rows
    // tie the two together, so that DEL matches DELHI.
    city("DEL", "DELHI");
    city("MAA", "CHENNAI");
    pending(Today(), "BLR", 701, "B01");                                   // on a run sheet
    // Run sheet number 0 still counts as being on a run sheet, and the document is not listed.
    runsheetLine(Today(), {.origin = "BLR", .consignment = 701, .runsheetNo = 0});
    pending(Today(), "DEL", 702, "B01", "Door locked");                    // with a non-delivery entry
    ndAction(Today(), {.consignment = 702, .destination = "DELHI", .branch = "B01"});
    pending(Today(), "MAA", 703, "B02");                                   // neither
    runsheetLine(Today() - days{1}, {.origin = "MAA", .consignment = 703}); // another day's run sheet
    ndAction(Today(), {.consignment = 703, .destination = "CHENNAI", .branch = "B01"});  // another branch's entry
    struct Case {
        const char* name;
        Screen screen;
        const char* caption;
        // The whole grid is compared, heading and closing blank row included, so an extra or
        // misplaced line fails as well.
        std::vector<Lines> grid;
    };
    const Lines headings{"Sl.No", "Serial No", "Origin", "Con. No", "Brn. Code", "Remarks"};
    const Case cases[] = {
        {"not on run sheets", kRunsheets, "Pending Documents Mismatch Report.",
         {headings, {"1", "2", "DEL", "702", "B01", "Door locked"}, {"2", "3", "MAA", "703", "B02", ""},
          Lines(6, "")}},
        {"without a non-delivery entry", kNonDelivery, "Non Delivery Mismatch Report",
         {headings, {"1", "1", "BLR", "701", "B01", ""}, {"2", "3", "MAA", "703", "B02", ""}, Lines(6, "")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.screen, [&](frmPendingMismatch& screen) {
            EXPECT_EQ(screen.caption(), c.caption);
            // Show has to wait for the Enters, but Print is ready at once and can be used without
            // a list on the screen.
            EXPECT_FALSE(screen.cmdShow.enabled());
            EXPECT_TRUE(screen.cmdPrint.enabled());
            show(screen);
            EXPECT_EQ(testing::GridCells(screen.msgManifest), c.grid);
            EXPECT_EQ(driver.focusedName(), "msgManifest");
            // Show switches itself off after listing; Escape then hides the grid and goes back to
            // the date for another round.
            EXPECT_FALSE(screen.cmdShow.enabled());
            driver.press(ui::key::Escape);
            EXPECT_FALSE(screen.msgManifest.visible());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        });
    }
}

// 803 has its non-delivery entry, so its branch B02 has no listed document and is not offered. The
// others are sorted, although B03 was inserted first.
TEST_F(PendingMismatchTest, TheBranchListOffersTheBranchesWithListedDocuments) {
    city("BLR", "BANGALORE");
    pending(Today(), "BLR", 801, "B03");
    pending(Today(), "BLR", 802, "B01");
    pending(Today(), "BLR", 803, "B02");
    ndAction(Today(), {.consignment = 803, .destination = "BANGALORE", .branch = "B02"});
    open(kNonDelivery, [&](frmPendingMismatch& screen) {
        // Both reports share the form, and the second date has no use here because a document is
        // compared with the entries of its own day.
        EXPECT_FALSE(screen.dtpPendingDate.visible());
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        ASSERT_EQ(screen.cboBranchCode.listCount(), 3);
        // The blank first entry stands for all branches.
        EXPECT_EQ(screen.cboBranchCode.list(0), "");
        EXPECT_EQ(screen.cboBranchCode.list(1), "B01");
        EXPECT_EQ(screen.cboBranchCode.list(2), "B03");
        // Entry 2 is B03, which narrows the list to 801 and its closing blank row.
        screen.cboBranchCode.setListIndex(2);
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        EXPECT_EQ(listed(screen.msgManifest), (Lines{"801", ""}));
        // A day without listed documents.
        driver.focus("dtpFromDate");
        // No document is pending on the 15th. The Enter itself reports this, empties the branch
        // list, the blank entry included, and keeps the focus on the date.
        screen.dtpFromDate.setValue(At(Today() + days{1}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Records Not Exist......!"});
        EXPECT_EQ(screen.cboBranchCode.listCount(), 0);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
}

// No document is inserted at all. On the run sheet screen the two Enters still pass and only Show
// reports the empty result; on the other screen Print is used without any Enter.
TEST_F(PendingMismatchTest, NothingMissingIsToldByShowAndByPrint) {
    open(kRunsheets, [&](frmPendingMismatch& screen) {
        driver.answerDefault();
        show(screen);
        EXPECT_EQ(takePrompts(), Lines{"RECORDS NOT FOUND"});
        EXPECT_FALSE(screen.msgManifest.visible());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_FALSE(screen.cmdPrint.enabled()) << "Show leaves Print disabled";
    });
    open(kNonDelivery, [&](frmPendingMismatch&) {
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"RECORDS NOT FOUND"});
    });
    // The message takes the place of a printout: neither screen sends even an empty page.
    EXPECT_TRUE(printer->jobs().empty());
}

// Fifty-five lines a page would stand on the six-inch "VKM2" sheet only
// below a 6-point face: in the laser style a page holds 44, a full page
// closed by its rule and the next one headed.
TEST_F(PendingMismatchTest, AFullPageOfItsSheetTheRunningNumberGoingOn) {
    constexpr int kRowsOnAPage = 44;
    // The two counts stand on both sides of the page limit. Exactly 44 lines already close the
    // first page and head a second one, which then holds no document; the 45th line is the first
    // to stand there.
    for (int count : {kRowsOnAPage, kRowsOnAPage + 1}) {
        SCOPED_TRACE(count);
        // The documents of the first round would otherwise be printed again. The serial counter is
        // not reset, which also shows that the printed number is a running one: it starts at 1
        // again in the second round.
        gMainConnection->execute("DELETE FROM PendingDoc");
        {
            // The block ends the transaction before the screen is opened and reads the documents.
            db::Transaction transaction(*gMainConnection);
            // Only the first document has remarks, so both forms of a line are compared below: one
            // with the text and one that ends at the branch code.
            for (int i = 1; i <= count; ++i)
                pending(Today(), "BLR", 90000 + i, "B01", i == 1 ? std::optional<std::string>("NOBODY AT HOME.")
                                                                 : std::nullopt);
            transaction.commit();
        }
        open(kRunsheets, [&](frmPendingMismatch& screen) {
            driver.click("cmdPrint");  // straight after opening
            EXPECT_FALSE(screen.cmdPrint.enabled());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        });
        // The printer keeps the jobs of the earlier round, so the last one is taken.
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto sheets = pages();
        ASSERT_EQ(sheets.size(), 2u);
        // Eleven lines head each page, from the blank first line to the rule under the captions.
        // The first document line therefore has index 11 on both pages.
        const Lines top{"", "  " + std::string(60, ' ') + "Page No:   1", "", std::string(37, ' ') + "ZENPUR EXPRESS", "",
                        std::string(41, ' ') + "ZENPUR", "  " + std::string(56, ' ') + "Phone No :0431-2400200",
                        "  RunSheet vs Pending Documnets Mismatch Report as on 14-Jan-2025", kPendingRule,
                        kPendingCaptions, kPendingRule};
        EXPECT_EQ(Lines(sheets[0].begin(), sheets[0].begin() + 11), top);
        EXPECT_EQ(sheets[0][11], "       1 BLR        90001          B01         NOBODY AT HOME.");
        // Heading, 44 documents and the closing rule: 11 + 44 + 1 = 56 lines.
        EXPECT_EQ(sheets[0].size(), 11u + kRowsOnAPage + 1);
        EXPECT_EQ(sheets[0].back(), kPendingRule);
        EXPECT_EQ(sheets[1][1], "  " + std::string(60, ' ') + "Page No:   2");
        // Heading, the documents left over and two closing lines, the last of them the print time:
        // 13 lines for 44 documents and 14 for 45.
        EXPECT_EQ(sheets[1].size(), 11u + (count - kRowsOnAPage) + 2);
        if (count == kRowsOnAPage + 1) {
            // The running number goes on over the page break and does not start again at 1.
            EXPECT_EQ(sheets[1][11], "      45 BLR        90045          B01");
        }
        EXPECT_EQ(testing::SheetsBelowReadableSize(printer->jobs().back()), Lines{});
        EXPECT_EQ(sheets[1].back(), "  Print Out Time :  14-01-2025 10:00:00");
    }
}

// The title of the run sheet report ends in a date; this one must not, and the rule follows
// directly under it.
TEST_F(PendingMismatchTest, TheNonDeliveryPrintCarriesItsTitleAndNoDate) {
    pending(Today(), "BLR", 901, "B01");
    open(kNonDelivery, [&](frmPendingMismatch&) { driver.click("cmdPrint"); });
    const auto sheets = pages();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_NE(sheets[0][7].find("NON DELIVERY MISMATCH REPORT"), std::string::npos) << sheets[0][7];
    // Only a date with the month by name is ruled out. The print time at the foot writes the month
    // in digits, so it does not trip this check.
    for (const std::string& line : sheets[0]) EXPECT_EQ(line.find("Jan-2025"), std::string::npos) << line;
    EXPECT_EQ(sheets[0][8], kPendingRule);
}

// The working month is January 2025, so 31 March lies outside it and is replaced by the 14th. The
// focus stays on the date and Show stays disabled, so the user sees the new date before going on.
TEST_F(PendingMismatchTest, AtTheMainOfficeADateOutsideTheWorkingMonthTakesTodaysDayInIt) {
    gMainOffice = true;
    for (const Screen& which : {kRunsheets, kNonDelivery}) {
        SCOPED_TRACE(which.form);
        open(which, [&](frmPendingMismatch& screen) {
            driver.focus("dtpFromDate");
            screen.dtpFromDate.setValue(At(Day(2025, 3, 31)));
            driver.press(ui::key::Return);
            EXPECT_EQ(screen.dtpFromDate.value(), At(Today()));
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            EXPECT_FALSE(screen.cmdShow.enabled());
        });
    }
}

// With 44 lines a page, 56 documents put the last twelve on a second page, so the line of 90056 is
// measured there.
TEST_F(PendingMismatchTest, OnThePdfPrinterTheFieldsStandInLine) {
    for (int i = 1; i <= 56; ++i) pending(Today(), "BLR", 90000 + i, "B01", "DOOR LOCKED");
    usePdfPrinter();
    open(kRunsheets, [&](frmPendingMismatch&) { driver.click("cmdPrint"); });
    // A full page of 44 lines stands on the six-inch VKM2 sheet at 6
    // points, 3.6 points a character.
    const std::string text = pdfText(3.6);
    std::string caption, last;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Each page repeats the captions; only the first is kept. Line ends and blank lines fall
        // through both conditions.
        if (caption.empty() && line.find("Sl. No") != line.npos) caption = line;
        if (line.find("90056") != line.npos) last = line;
    }
    // Printing the whole text on failure shows what the PDF held, and stopping here keeps the
    // searches below from running on empty lines.
    ASSERT_FALSE(caption.empty()) << text;
    ASSERT_FALSE(last.empty()) << text;
    // The model is the printed layout without its margin. The running number ends right before the
    // origin, which starts 7 characters after "Sl. No" just as its caption does.
    const std::string modelCaption = std::string(kPendingCaptions).substr(2),
                      modelLine = "    56 BLR        90056          B01         DOOR LOCKED";
    for (const char* field : {"56 ", "BLR", "90056", "B01", "DOOR LOCKED"}) {
        SCOPED_TRACE(field);
        // Distances from the caption are compared, not absolute columns, because the left margin
        // in the extracted text need not be two characters wide.
        EXPECT_EQ(last.find(field) - caption.find("Sl. No"), modelLine.find(field) - modelCaption.find("Sl. No"))
            << text;
    }
}

// The same open screen meets two kinds of failure in turn. The fixture sets the failure through a
// reference, so it can be changed while the screen is up.
TEST_F(PendingMismatchTest, PrinterErrorsAreToldWithTheirArrow) {
    testing::FailingPrinter& failing = useFailingPrinter();
    pending(Today(), "BLR", 951, "B01");
    // An error with no wording of its own is told as its number, an arrow and its description,
    // with the critical icon.
    failing.failure = gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value");
    open(kRunsheets, [&](frmPendingMismatch& screen) {
        clickTold("cmdPrint", ui::MessageBox{"380-->Invalid property value", ui::MsgIcon::Critical, ui::MsgButtons::Ok,
                                             1, "Zenpur Express"});
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_FALSE(screen.cmdShow.enabled());
        // For a printer that is not available the screen uses its own sentence and the information
        // icon, and neither the number nor the description is shown.
        failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", 484);
        // The failed print has left the button disabled, so it must be enabled by hand before the
        // second try.
        screen.cmdPrint.setEnabled(true);
        clickTold("cmdPrint", ui::MessageBox{"Printer Not Connected Contact ur Administrator", ui::MsgIcon::Information,
                                             ui::MsgButtons::Ok, 1, "Zenpur Express"});
        // A failed print must not close the screen.
        EXPECT_TRUE(screen.visible());
    });
    EXPECT_TRUE(failing.jobs().empty());
}

// Both reports against a fixture whose pairs differ from a matching pair in
// one element: the origin (by its city for the non-delivery register), the
// number, the compared day, the branch of the entry or of the document, and
// the document's own day.
TEST_F(PendingMismatchTest, EachKeyElementDayAndBranchDecidesWhetherADocumentIsListed) {
    city("BLR", "BANGALORE");
    city("DEL", "DELHI");
    // The run sheet date is the 15th and the pending date the 14th, so a report that mixed up its
    // two dates would list the wrong documents.
    const local_days pendingDay = Today(), runsheetDay = Today() + days{1};
    struct Compared {
        std::string place;  // an origin code, or a city name for the non-delivery register
        // Added to the document's number to get the number in the register. It is 50, more than
        // there are cases, so a shifted number never meets the document of another case.
        long long offset = 0;
        local_days day;
        std::string branch = "B01";
    };
    struct Case {
        const Screen* screen;
        const char* name;
        local_days pending;
        std::string branch;
        // Without a value no register row is inserted, and only the document's own day and branch
        // decide.
        std::optional<Compared> compared;
        // For the run sheet cases only listedForAll is read, because that screen has no branch
        // list.
        bool listedForAll;
        bool listedForB01;
    };
    // A run sheet counts whatever its branch, but a non-delivery entry counts only if its branch
    // is the document's. A city that is not in CityMaster matches no origin, so its entry does not
    // cover the document.
    const Case cases[] = {
        {&kRunsheets, "on a run sheet of the date", pendingDay, "B01", Compared{"BLR", 0, runsheetDay}, false, false},
        {&kRunsheets, "there under another origin", pendingDay, "B01", Compared{"DEL", 0, runsheetDay}, true, true},
        {&kRunsheets, "another number there", pendingDay, "B01", Compared{"BLR", 50, runsheetDay}, true, true},
        {&kRunsheets, "on a run sheet of the day before", pendingDay, "B01",
         Compared{"BLR", 0, runsheetDay - days{1}}, true, true},
        {&kRunsheets, "on a run sheet of the day after", pendingDay, "B01",
         Compared{"BLR", 0, runsheetDay + days{1}}, true, true},
        {&kRunsheets, "on another branch's run sheet", pendingDay, "B01",
         Compared{"BLR", 0, runsheetDay, "B02"}, false, false},
        {&kRunsheets, "pending the day before", pendingDay - days{1}, "B01", std::nullopt, false, false},
        {&kRunsheets, "pending the day after", pendingDay + days{1}, "B01", std::nullopt, false, false},
        {&kNonDelivery, "with an entry of the day", pendingDay, "B01", Compared{"BANGALORE", 0, pendingDay}, false,
         false},
        {&kNonDelivery, "an entry of another city", pendingDay, "B01", Compared{"DELHI", 0, pendingDay}, true, true},
        {&kNonDelivery, "an entry of a city not in the list", pendingDay, "B01",
         Compared{"BENGALURU", 0, pendingDay}, true, true},
        {&kNonDelivery, "an entry of another number", pendingDay, "B01", Compared{"BANGALORE", 50, pendingDay}, true,
         true},
        {&kNonDelivery, "an entry of the day before", pendingDay, "B01",
         Compared{"BANGALORE", 0, pendingDay - days{1}}, true, true},
        {&kNonDelivery, "an entry of the day after", pendingDay, "B01",
         Compared{"BANGALORE", 0, pendingDay + days{1}}, true, true},
        {&kNonDelivery, "another branch's entry", pendingDay, "B01",
         Compared{"BANGALORE", 0, pendingDay, "B02"}, true, true},
        {&kNonDelivery, "another branch's document", pendingDay, "B02", std::nullopt, true, false},
        {&kNonDelivery, "pending the day before", pendingDay - days{1}, "B01", std::nullopt, false, false},
    };
    for (const Screen* screen : {&kRunsheets, &kNonDelivery}) {
        SCOPED_TRACE(screen->form);
        // Clears the rows of the other report, whose documents are pending on the same days and
        // would appear in this list too.
        for (const char* table : {"PendingDoc", "RunsheetDetails", "tab_NonDelivery"})
            gMainConnection->execute(std::string("DELETE FROM ") + table);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            if (c.screen != screen) continue;
            // The number comes from the position in the table, so case 0 is 650001 and case 3 is
            // 650004. The check at the end finds each document again in the same way.
            const long long number = 650001 + static_cast<long long>(i);
            pending(c.pending, "BLR", number, c.branch);
            if (!c.compared) continue;
            const long long compared = number + c.compared->offset;
            if (screen == &kRunsheets) {
                runsheetLine(c.compared->day, {.origin = c.compared->place, .consignment = compared});
                // runsheetLine stores a fixed branch, so the one the case wants is set afterwards.
                // The numbers differ from case to case, so the update meets only the row just
                // inserted.
                gMainConnection->execute("UPDATE RunsheetDetails SET BranchCode = ? WHERE ConsignmentNo = ?",
                                         {c.compared->branch, compared});
            } else {
                ndAction(c.compared->day,
                         {.consignment = compared, .destination = c.compared->place, .branch = c.compared->branch});
            }
        }
        // The screen is opened anew for each branch choice, so nothing carries over from the list
        // shown before.
        for (const std::string branch : {"", "B01"}) {
            if (screen == &kRunsheets && !branch.empty()) continue;  // no branch list there
            open(*screen, [&](frmPendingMismatch& shown) {
                driver.focus("dtpFromDate");
                if (screen == &kRunsheets) {
                    shown.dtpFromDate.setValue(At(runsheetDay));
                    driver.press(ui::key::Return);
                    shown.dtpPendingDate.setValue(At(pendingDay));
                } else {
                    driver.press(ui::key::Return);
                    for (int i = 0; i < shown.cboBranchCode.listCount(); ++i)
                        if (shown.cboBranchCode.list(i) == branch) shown.cboBranchCode.setListIndex(i);
                    // Makes sure the branch was really offered. Without this, a branch absent from
                    // the list would leave the earlier choice in place and the results would be
                    // read against the wrong expectation.
                    ASSERT_EQ(shown.cboBranchCode.text(), branch);
                }
                driver.press(ui::key::Return);
                driver.click("cmdShow");
                const Lines numbers = listed(shown.msgManifest);
                for (std::size_t i = 0; i < std::size(cases); ++i) {
                    if (cases[i].screen != screen) continue;
                    SCOPED_TRACE(std::string(cases[i].name) + (branch.empty() ? "" : ", branch B01"));
                    // The number must appear exactly once to count as listed, so a document
                    // doubled by a join fails where one line is expected. The blank last row
                    // equals no number.
                    EXPECT_EQ(std::ranges::count(numbers, std::to_string(650001 + i)) == 1,
                              branch.empty() ? cases[i].listedForAll : cases[i].listedForB01);
                }
            });
        }
    }
}

} // namespace
} // namespace despatchly::reports
