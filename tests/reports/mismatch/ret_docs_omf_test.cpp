// Returns and misroutes against the outgoing manifest as a supervisor meets
// them: opened by its menu command, the type list filled by Enter in the
// action date, the actions the outgoing manifest of a date lacks shown with
// their total and printed once on the recording printer.

#include "mismatch_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_ret_docs_omf_rpt.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::MismatchStation;
using testing::NDAction;

// Item and form go to openFromMenu together. The form's name must stay that of frmRetDocsOMFRpt,
// since open casts whatever screen it is handed to that type without a check.
constexpr const char* kRetDocsItem = "mnuRetOMFRpt";
constexpr const char* kRetDocsForm = "frmRetDocsOMFRpt";

// Joins the gtest fixture to the mismatch station, so a test body reaches the driver, the printer
// and the row helpers as its own members. Adds the walk through this screen and a bulk insert of
// returns.
class RetDocsOmfTest : public ::testing::Test, public MismatchStation {
protected:
    // The script runs while the screen is up, so checks on the form belong inside it. Checks on
    // printed jobs can follow the call.
    void open(const std::function<void(frmRetDocsOMFRpt&)>& script) {
        openFromMenu(kRetDocsItem, kRetDocsForm, [&](ui::Form& form) { script(static_cast<frmRetDocsOMFRpt&>(form)); });
    }
    // Enter in the action date, the type `type` chosen, Enter in it and in
    // the outgoing manifest's date (`omfDay`).
    void choose(frmRetDocsOMFRpt& screen, const std::string& type, local_days omfDay = Today()) {
        // Enter in the date has to come first because it fills the type list that the loop below
        // searches.
        driver.focus("dtpRetDate");
        driver.press(ui::key::Return);
        // Chosen by text, so the order of the list does not matter. If `type` is not in the list
        // the earlier choice stands, and with none made Enter would keep the focus on the list.
        for (int i = 0; i < screen.cboDelType.listCount(); ++i)
            if (screen.cboDelType.list(i) == type) screen.cboDelType.setListIndex(i);
        driver.press(ui::key::Return);
        screen.dtpOMFDate.setValue(At(omfDay));
        driver.press(ui::key::Return);
    }
    // Answers the first action's reference number.
    long long returns(int count) {
        // One transaction around the whole batch, which runs to 1000 rows in the paging test.
        db::Transaction transaction(*gMainConnection);
        long long first = 0;
        for (int i = 1; i <= count; ++i) {
            // Consignments run from 20001 to 20000 + count. Callers work out the later references
            // by adding to the first one, so nothing else may add actions in between.
            const long long reference = ndAction(Today(), {.consignment = 20000 + i});
            if (i == 1) first = reference;
        }
        transaction.commit();
        return first;
    }
};

using testing::kRule;

// Eleven lines, with the captions at index 9, which the PDF test picks out by that number. The
// page number is padded to three characters, so pageNo must have at most three digits: the
// subtraction is unsigned.
Lines RetDocsHeader(int pageNo) {
    const std::string page = std::to_string(pageNo);
    return {"",
            "  " + std::string(60, ' ') + "Page No " + std::string(3 - page.size(), ' ') + page,
            "",
            std::string(37, ' ') + "ZENPUR EXPRESS",
            "",
            std::string(41, ' ') + "ZENPUR",
            "",
            "  Return/Misroute Docs vs O.M.F Docs Mismatch Report as on 14-Jan-25",
            kRule,
            "  SNo Ref.No     ConSignNo     Destiantion          BranchCode BDate    RCode",
            kRule};
}

// A printed action of the fixture's returns.
std::string RetDocsLine(int serial, long long reference, long long consignment) {
    // The serial is right-aligned in three characters: 7 gives two blanks and the digit. 1000 gets
    // no padding and pushes the rest of the line one column right. The size test keeps the
    // unsigned subtraction from wrapping.
    const std::string number = std::to_string(serial);
    return "  " + std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + number + " " +
           std::to_string(reference) + "     " +
           std::to_string(consignment) + "          BANGALORE            ZNP        10-01-25 DL";
}

TEST_F(RetDocsOmfTest, ListsTheActionsTheOutgoingManifestLacksWithATotal) {
    // Each case: an action of today and the outgoing manifest lines beside it.
    struct Outgoing {
        local_days day;
        const char* origin;
        const char* remarks;
    };
    // `listed` says whether the action should show up when the type Return is chosen, so the
    // misroute is false here although it has no outgoing line at all.
    struct Case {
        const char* name;
        NDAction action;
        std::vector<Outgoing> outgoing;
        bool listed;
    };
    // An action counts as sent out when an RTN line of the same day carries its consignment
    // number, whatever the origin. That leaves 303, 304 and 305, which the grid must show in this
    // order.
    const Case cases[] = {
        {"a return sent out under RTN that day", {.consignment = 301}, {{Today(), "BLR", "RTN"}}, false},
        {"a return sent out under another origin", {.consignment = 302}, {{Today(), "DEL", "RTN"}}, false},
        {"a return sent out only under FWD", {.consignment = 303}, {{Today(), "BLR", "FWD"}}, true},
        {"a return sent out another day", {.consignment = 304}, {{Today() - days{1}, "BLR", "RTN"}}, true},
        {"a return not sent out", {.consignment = 305, .to = {"RECEIVER", "", "", ""}}, {}, true},
        {"a misroute", {.consignment = 306, .status = "Misroute"}, {}, false},
    };
    for (const Case& c : cases) {
        ndAction(Today(), c.action);
        for (const Outgoing& line : c.outgoing) outgoing(line.day, line.origin, c.action.consignment, line.remarks);
    }
    // An outgoing line with no action, and actions the type list leaves out.
    outgoing(Today(), "BLR", 399, "RTN");
    // Both have no outgoing line, so they would raise the total above 3 if the screen did not
    // select by type.
    ndAction(Today(), {.consignment = 307, .status = "Remainder"});
    ndAction(Today(), {.consignment = 308, .status = "Normal"});
    ndAction(Today() - days{1}, {.consignment = 309});  // a return of the day before
    open([&](frmRetDocsOMFRpt& screen) {
        EXPECT_EQ(screen.caption(), "Return/Misrote Docs. Vs O.M.F Docs. Mismatch Report");
        driver.focus("dtpRetDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboDelType");
        Lines types;
        for (int i = 0; i < screen.cboDelType.listCount(); ++i) types.push_back(screen.cboDelType.list(i));
        // Sorted before comparing, so the test fixes which types are offered but not their order.
        std::sort(types.begin(), types.end());
        EXPECT_EQ(types, (Lines{"Misroute", "Return"}));
        // Nothing is chosen beforehand, which is why the Enter that follows leaves the focus where
        // it is.
        EXPECT_EQ(screen.cboDelType.listIndex(), -1);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboDelType") << "nothing chosen";
        choose(screen, "Return");
        EXPECT_EQ(driver.focusedName(), "CmdShow");
        driver.click("CmdShow");
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 0),
                  (Lines{"S No", "Reference No", "Consign No", "Destination", "BranchCode", "Booking Date",
                         "From Address", "To Address", "Reason Code", "R.No"}));
        // Row 0 holds the captions. `row` moves on only for listed cases, so it serves both as the
        // grid index and as the expected serial number.
        int row = 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (!c.listed) continue;
            const Lines cells = MismatchStation::Row(screen.msgGrid, row);
            EXPECT_EQ(cells[0], std::to_string(row));
            EXPECT_EQ(cells[2], std::to_string(c.action.consignment));
            // The reference number in cell 1 is not compared. The address is its four parts joined
            // by commas, so a name alone gives RECEIVER,,, while the cases that set no receiver
            // leave the cell blank.
            EXPECT_EQ(Lines(cells.begin() + 3, cells.end()),
                      (Lines{"BANGALORE", "ZNP", "10-01-25", "SENDER,,MG ROAD,",
                             c.action.to[0].empty() ? "" : "RECEIVER,,,", "DL", ""}));
            ++row;
        }
        // After three listed cases `row` is 4, the total's row. With the captions the grid then
        // has five rows, so a surplus action would show in either check.
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, row), (Lines{"", "", "Grand Total", "3", "", "", "", "", "", ""}));
        EXPECT_EQ(screen.msgGrid.rows(), row + 1);
        // Escape hides the grid and goes back to the date, from where the second type can be
        // chosen on the same screen.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen.msgGrid.visible());
        EXPECT_EQ(driver.focusedName(), "dtpRetDate");
        // Misroutes are compared with the forwarded lines.
        choose(screen, "Misroute");
        driver.click("CmdShow");
        EXPECT_TRUE(screen.msgGrid.visible());
        // 306 is the day's one misroute and has no outgoing line, so it fills row 1 and the total
        // of 1 follows in row 2.
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 1)[2], "306");
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 2)[3], "1");
    });
}

TEST_F(RetDocsOmfTest, NoActionsOrNoMismatchesAreToldAndPrintIsOnlyOnceAnOpening) {
    // Two ways to an empty result: 401 is of a type the screen does not offer, and 402 has its RTN
    // line. The day therefore has an action to compare but no mismatch.
    ndAction(Today(), {.consignment = 401, .status = "Remainder"});
    ndAction(Today(), {.consignment = 402});
    outgoing(Today(), "BLR", 402, "RTN");
    open([&](frmRetDocsOMFRpt& screen) {
        screen.dtpRetDate.setValue(At(Today() - days{1}));
        driver.focus("dtpRetDate");
        // The answer is set up before the key that raises the message, and takePrompts then hands
        // over the text that was shown.
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No Record"});
        EXPECT_EQ(driver.focusedName(), "dtpRetDate");
        screen.dtpRetDate.setValue(At(Today()));
        choose(screen, "Return");
        driver.answerDefault();
        driver.click("CmdShow");
        // The three messages differ in wording, and the blank at the end of this one is part of
        // the text.
        EXPECT_EQ(takePrompts(), Lines{"Records Not Found "});
        EXPECT_FALSE(screen.msgGrid.visible());
        EXPECT_EQ(driver.focusedName(), "dtpRetDate");
        driver.answerDefault();
        // Print with nothing to list tells so, starts no job and still disables itself, as it does
        // after a real print.
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"There is no record"});
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    EXPECT_TRUE(printer->jobs().empty());
}

// 55 lines a page, each page's header straight after the rule below the
// page before; a sheet ends where its length says, between lines, so every
// line stays on its sheet.
TEST_F(RetDocsOmfTest, PrintsFiftyFiveLinesAPageWithoutAnEjectBetweenPages) {
    // 55 fills a page exactly, 56 puts one line on the second page and 111 one on the third. 1000
    // makes 18 full pages and ten lines on page 19.
    for (int count : {55, 56, 111, 1000}) {  // the last with a serial past 999, printed whole
        SCOPED_TRACE(count);
        // Clears the returns of the count before, which would otherwise be listed too.
        gMainConnection->execute("DELETE FROM tab_NonDelivery");
        const long long firstReference = returns(count);
        open([&](frmRetDocsOMFRpt& screen) {
            choose(screen, "Return");
            driver.click("CmdShow");
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdPrint");
            driver.click("cmdPrint");
            EXPECT_FALSE(screen.cmdPrint.enabled());
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
        ASSERT_FALSE(printer->jobs().empty());
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        Lines printed;
        // The sheets are joined into one run of lines because a sheet may end anywhere within a
        // report page. Only the order of the lines is compared.
        for (const Lines& sheet : pages()) printed.insert(printed.end(), sheet.begin(), sheet.end());
        Lines expected = RetDocsHeader(1);
        for (int line = 1; line <= count; ++line) {
            expected.push_back(RetDocsLine(line, firstReference + line - 1, 20000 + line));
            // The header follows every 55th line even when no action is left. With 55 actions page
            // 2 therefore has its header and then the closing total, with no action between them.
            if (line % 55 == 0) {
                expected.push_back(kRule);
                const Lines next = RetDocsHeader(line / 55 + 1);
                expected.insert(expected.end(), next.begin(), next.end());
            }
        }
        expected.insert(expected.end(), {kRule, "  Total No.of Docs :  " + std::to_string(count), kRule,
                                         "  Print Out Time :  14-01-2025 10:00:00"});
        EXPECT_EQ(printed, expected);
    }
}

TEST_F(RetDocsOmfTest, OnThePdfPrinterTheFieldsStandInLine) {
    // Asserted because the reference 700056 below rests on it: 700001 + 55 for the last of 56
    // actions.
    ASSERT_EQ(returns(56), 700001);
    usePdfPrinter();
    open([&](frmRetDocsOMFRpt& screen) {
        choose(screen, "Return");
        // Print is clicked without Show, so the report has to find its actions itself.
        driver.click("cmdPrint");
    });
    const std::string text = pdfText(6);
    std::string caption, last;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Keeps the first caption line only, since page 2 repeats it, while the last action is
        // found by its consignment 20056.
        if (caption.empty() && line.find("SNo Ref.No") != line.npos) caption = line;
        if (line.find("20056") != line.npos) last = line;
    }
    ASSERT_FALSE(caption.empty()) << text;
    ASSERT_FALSE(last.empty()) << text;
    // Each field stands where the text print puts it against the captions.
    const std::string modelCaption = RetDocsHeader(1)[9], modelLine = RetDocsLine(56, 700056, 20056);
    // Distances are taken from SNo, so the page margin does not count. In the text print SNo
    // starts at column 2 and the reference at column 6, so 700056 must stand 4 further on in the
    // PDF as well.
    for (const char* field : {"56 ", "700056", "20056", "BANGALORE", "ZNP", "10-01-25", "DL"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(last.find(field) - caption.find("SNo"), modelLine.find(field) - modelCaption.find("SNo")) << text;
    }
}

TEST_F(RetDocsOmfTest, AnUnreachablePrinterClosesTheScreenOtherErrorsLeavePrintEnabled) {
    // The same printer serves all the cases; each sets the error it is to raise before opening the
    // screen anew.
    testing::FailingPrinter& failing = useFailingPrinter();
    returns(2);
    const std::string notConnected = "Printer Not Connected. Please Contact Your Administrator.";
    // An empty `told` means that no message may appear, and `closes` whether the screen is gone
    // after the click.
    struct Case {
        const char* name;
        gfx::PrintError failure;
        std::optional<ui::MessageBox> told;
        bool closes;
    };
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Failing Printer is not available", 482),
         ui::MessageBox{notConnected, ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Printer Error"}, true},
        {"484", gfx::PrintError::notAvailable("Failing Printer is not available", 484),
         ui::MessageBox{notConnected, ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Printer Error"}, true},
        {"396", gfx::PrintError::insidePage("Orientation"), std::nullopt, false},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         ui::MessageBox{"380 : Invalid property value     ", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1,
                        "Zenpur Express"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failing.failure = c.failure;
        open([&](frmRetDocsOMFRpt& screen) {
            choose(screen, "Return");
            clickTold("cmdPrint", c.told);
            EXPECT_EQ(screen.visible(), !c.closes);
            // Looked at only while the screen is still up. Print staying enabled here differs from
            // a print that succeeds, which disables it.
            if (!c.closes) { EXPECT_TRUE(screen.cmdPrint.enabled()); }
        });
        // Whatever the error, no job may have been started or left behind.
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
