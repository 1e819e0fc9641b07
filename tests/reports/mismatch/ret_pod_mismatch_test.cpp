// The incoming manifest against the run sheets of a day, in each direction
// its menu command sets: the candidates the other register lacks previewed
// in the grid and printed 39 a page on the recording printer.

#include "mismatch_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_mis_match_inc_mf_ret_pod.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::ManifestLine;
using testing::MismatchStation;
using testing::RunsheetLine;

constexpr const char* kRetPodForm = "frmMisMatchIncMFRetPod";
// Both items open the same form. The item decides which register is listed and which it is
// compared with, and with that the caption, columns and title.
constexpr const char* kRetPodManifestItem = "muIncMFRetPOD";
constexpr const char* kRetPodRunsheetItem = "mnuRetPodvsIncMF";
// Two blanks and 65 dashes. It closes each printed page and frames the captions.
const std::string kRetPodRule = "  " + std::string(65, '-');

class RetPodMismatchTest : public ::testing::Test, public MismatchStation {
protected:
    // Takes the menu item as well, since the direction is set by the command and cannot be chosen
    // on the form. The cast needs kRetPodForm to name this very form.
    void open(const char* item, const std::function<void(frmMisMatchIncMFRetPod&)>& script) {
        openFromMenu(item, kRetPodForm, [&](ui::Form& form) { script(static_cast<frmMisMatchIncMFRetPod&>(form)); });
    }
    // Enter in the date, then Preview by Enter on it.
    void preview() {
        // The first Enter accepts the date and moves to Preview, the second works Preview. With
        // mismatches or without, the focus then stands in the grid.
        driver.focus("dtpMismatchDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
    }
    // Sixteen lines, a number the paging test counts with. The page number is padded to three
    // characters, so it must not have more than three digits.
    static Lines header(int pageNo, const char* title, const char* captions) {
        const std::string page = std::to_string(pageNo);
        return {"", "", "  " + std::string(60, ' ') + "Page No: " + std::string(3 - page.size(), ' ') + page, "",
                std::string(37, ' ') + "ZENPUR EXPRESS", "", std::string(41, ' ') + "ZENPUR",
                "  " + std::string(60, ' ') + "Phone No :0431-2400200", "", std::string(8, ' ') + title, "", "",
                "  Date : 14-Jan-2025", kRetPodRule, captions, kRetPodRule};
    }
};

const char* const kManifestCaptions = "  S.No.   ManifestNo   Origin    Consign. No.    M.Sl.No  Weight    Status";
const char* const kRunsheetCaptions =
    "  S.No.   RunsheetNo   AreaCode  Consign. No.    R.Sl.No  Origin    DeliveryStatus";

TEST_F(RetPodMismatchTest, ManifestLinesOnNoRunSheetOfAnyDayAreListed) {
    // 801 has its run sheet two days later under another origin and still counts as delivered out,
    // so only the consignment number ties the two registers together.
    manifestLine(Today(), {.origin = "BLR", .consignment = 801, .manifestNo = 21});
    runsheetLine(Today() + days{2}, {.origin = "DEL", .consignment = 801});  // both sides, under another origin
    manifestLine(Today(), {.origin = "BLR", .consignment = 802, .status = "SHORT", .manifestNo = 21, .weight = "0.25"});
    manifestLine(Today() - days{1}, {.consignment = 803});                   // another day
    runsheetLine(Today(), {.consignment = 804});                             // the other register only
    open(kRetPodManifestItem, [&](frmMisMatchIncMFRetPod& screen) {
        EXPECT_EQ(screen.caption(), "Zenpur Express - Manifest Mismatch Display");
        // Preview and Print open up only after a date has been entered.
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_FALSE(screen.msgMismatch.visible());
        EXPECT_EQ(driver.focusedName(), "dtpMismatchDate");
        preview();
        EXPECT_EQ(driver.focusedName(), "msgMismatch");
        // Preview disables itself once the grid is shown.
        EXPECT_FALSE(screen.cmdShow.enabled());
        // The 3 is the serial number the line has in its register, not a count of the rows. The
        // weight entered as 0.25 is shown with three decimals here but printed as entered. A blank
        // row ends the grid.
        EXPECT_EQ(testing::GridCells(screen.msgMismatch),
                  (std::vector<Lines>{{"Serial.No", " Manifest.No.", "Origin", "Consign No", "Weight", "Status"},
                                      {"3", "21", "BLR", "802", "0.250", "SHORT"},
                                      {"", "", "", "", "", ""}}));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
        // Print works once for a preview, then hands the focus back to the date, where Escape
        // closes the screen.
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "dtpMismatchDate");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen.visible());
    });
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    Lines expected = header(1, "Manifest Mismatch Report", kManifestCaptions);
    // On paper the line starts with a running number, here 1, and the register's serial 3 moves to
    // the M.Sl.No column. In this direction nothing follows the closing rule.
    expected.insert(expected.end(),
                    {"", "    1     21           BLR           802               3         0.25    SHORT",
                     kRetPodRule});
    EXPECT_EQ(pages(), std::vector<Lines>{expected});
}

TEST_F(RetPodMismatchTest, RunSheetLinesBookedElsewhereInNoManifestAreListed) {
    runsheetLine(Today(), {.origin = "BLR", .consignment = 901, .runsheetNo = 61});
    // A manifest of five days before under another origin is enough to take 901 off the list.
    manifestLine(Today() - days{5}, {.origin = "DEL", .consignment = 901});  // both sides
    runsheetLine(Today(), {.origin = "BLR", .consignment = 902, .runsheetNo = 61, .area = "A07"});
    // Written with SQL straight into the parcel register, for the same consignment 902, so that
    // the line would vanish from the list if that table were looked at.
    gMainConnection->execute("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, "
                             "ConsignmentNo, SerialNo) VALUES (?, 5, 'MAA', 'BLR', 902, 1)",
                             {testing::DateOf(Today())});  // a parcel manifest does not count
    runsheetLine(Today(), {.origin = "ZNP", .consignment = 903});           // the home station's own
    manifestLine(Today(), {.consignment = 904});                            // the other register only
    runsheetLine(Today() - days{1}, {.origin = "BLR", .consignment = 905, .runsheetNo = 62});  // the day before
    open(kRetPodRunsheetItem, [&](frmMisMatchIncMFRetPod& screen) {
        EXPECT_EQ(screen.caption(), "Zenpur Express - RunSheet Mismatch Display");
        preview();
        EXPECT_EQ(testing::GridCells(screen.msgMismatch),
                  (std::vector<Lines>{{"Serial.No", "Runsheet.No.", "Areacode", "Consign No", "Origin", "DeliveryStatus"},
                                      {"3", "61", "A07", "902", "BLR", "D"},
                                      {"", "", "", "", "", ""}}));
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    // Unlike the manifest direction, this one ends with the print time below the last rule.
    Lines expected = header(1, "Runsheet Mismatch Report", kRunsheetCaptions);
    expected.insert(expected.end(), {"", "    1     61           A07           902               3      BLR           D",
                                     kRetPodRule, "  Print Out Time :  14-01-2025 10:00:00"});
    EXPECT_EQ(pages(), std::vector<Lines>{expected});
}

TEST_F(RetPodMismatchTest, ADayWithoutCandidatesIsToldOneWithoutMismatchesShowsAnEmptyGrid) {
    // Here the day has a candidate, but its run sheet matches it. That gives an empty grid without
    // a message; the message is kept for a day with no manifest lines at all.
    manifestLine(Today(), {.consignment = 701});
    runsheetLine(Today(), {.consignment = 701});
    open(kRetPodManifestItem, [&](frmMisMatchIncMFRetPod& screen) {
        preview();
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_TRUE(screen.msgMismatch.visible());
        // The same three rows as a grid with one mismatch has, so the row count alone does not
        // tell the two apart.
        EXPECT_EQ(screen.msgMismatch.rows(), 3);
        screen.dtpMismatchDate.setValue(At(Today() + days{1}));
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpMismatchDate");
        EXPECT_EQ(screen.dtpMismatchDate.value(), At(Today())) << "the picker's default on every focus";
        // Enter leaves the date first and the next day is set only afterwards, since taking the
        // focus would put today back. The second Enter then previews a day without manifest lines.
        driver.press(ui::key::Return);
        driver.answerDefault();
        screen.dtpMismatchDate.setValue(At(Today() + days{1}));
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"No mismatch Records Found"});
        EXPECT_FALSE(screen.msgMismatch.visible());
        EXPECT_EQ(driver.focusedName(), "dtpMismatchDate");
        driver.answerDefault();
        screen.dtpMismatchDate.setValue(At(Today() + days{1}));
        // Print without a preview looks for the lines itself and gives the same message.
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"No mismatch Records Found"});
        // Up on a disabled Preview goes on to the date.
        driver.focus("dtpMismatchDate");
        // The three Enters go from the date to Preview, to the grid and to Print. Preview is
        // disabled by then, so Up from Print passes over it.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.press(ui::key::Up);
        EXPECT_EQ(driver.focusedName(), "dtpMismatchDate");
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(RetPodMismatchTest, ThirtyNineLinesAPageTheRunningNumberGoingOn) {
    // 39 fills the first page exactly, 40 carries one line over. Both give two sheets, because a
    // new page is begun as soon as the 39th line is printed.
    for (int count : {39, 40}) {
        SCOPED_TRACE(count);
        // Empties the manifest so that the second round has 40 lines and not 79.
        gMainConnection->execute("DELETE FROM Run_Manifest");
        db::Transaction transaction(*gMainConnection);
        for (int i = 1; i <= count; ++i) manifestLine(Today(), {.consignment = 30000 + i});
        transaction.commit();
        open(kRetPodManifestItem, [&](frmMisMatchIncMFRetPod&) {
            driver.focus("dtpMismatchDate");
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto sheets = pages();
        ASSERT_EQ(sheets.size(), 2u);
        // 16 header lines, a blank one, 39 entries and the rule make 57. The blank line comes only
        // on the first sheet.
        EXPECT_EQ(sheets[0].size(), 16u + 1 + 39 + 1);
        EXPECT_EQ(sheets[0].back(), kRetPodRule);
        const Lines second(sheets[1].begin(), sheets[1].begin() + 16);
        EXPECT_EQ(second, header(2, "Manifest Mismatch Report", kManifestCaptions));
        // With 39 entries the second sheet is just header and rule, 17 lines. With 40 it has 18,
        // and the entry stands at index 16, straight after the header.
        EXPECT_EQ(sheets[1].size(), 16u + (count - 39) + 1);
        // The running number goes on from the first sheet: two blanks of margin, then 40
        // right-aligned in three characters.
        if (count == 40) { EXPECT_EQ(sheets[1][16].substr(0, 6), "   40 "); }
        EXPECT_EQ(sheets[1].back(), kRetPodRule);
    }
}

TEST_F(RetPodMismatchTest, ARunningNumberPastNineHundredNinetyNinePrintsWhole) {
    {
        // The block ends the transaction before the screen is opened to read the lines.
        db::Transaction transaction(*gMainConnection);
        for (int i = 1; i <= 1000; ++i) manifestLine(Today(), {.consignment = 30000 + i});
        transaction.commit();
    }
    open(kRetPodManifestItem, [&](frmMisMatchIncMFRetPod&) {
        driver.focus("dtpMismatchDate");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    const auto sheets = pages();
    ASSERT_FALSE(sheets.empty());
    const Lines& last = sheets.back();
    // 31000 is the consignment of the thousandth line. The blanks on both sides keep it from
    // matching inside a longer number.
    const auto line = std::find_if(last.begin(), last.end(),
                                   [](const std::string& l) { return l.find(" 31000 ") != std::string::npos; });
    ASSERT_NE(line, last.end());
    // Four digits take the place of the three-character field without being cut, straight after
    // the two blanks of margin.
    EXPECT_EQ(line->substr(0, 7), "  1000 ") << *line;
}

TEST_F(RetPodMismatchTest, InTheWorkingMonthAnotherMonthsDateMovesToItsDay) {
    // Switches on the rule under test: a date outside the working month, January 2025 here, is
    // moved into it.
    gMainOffice = true;
    manifestLine(Today(), {.consignment = 601});
    open(kRetPodManifestItem, [&](frmMisMatchIncMFRetPod& screen) {
        driver.focus("dtpMismatchDate");
        // Set after the focus, which would otherwise replace it with today. The day is kept and
        // the month changed, so 31 March becomes 31 January.
        screen.dtpMismatchDate.setValue(At(local_days{year{2025} / 3 / 31}));
        driver.press(ui::key::Return);
        EXPECT_EQ(screen.dtpMismatchDate.value(), At(local_days{year{2025} / 1 / 31}));
        // The Enter that corrects the date does not accept it: the focus stays and Preview remains
        // disabled. A second Enter on the corrected date goes on.
        EXPECT_EQ(driver.focusedName(), "dtpMismatchDate");
        EXPECT_FALSE(screen.cmdShow.enabled());
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
    });
}

TEST_F(RetPodMismatchTest, PrinterErrorsAreToldAndPrintStaysDisabled) {
    testing::FailingPrinter& failing = useFailingPrinter();
    // One line without a run sheet, so that Print has something to send and reaches the failing
    // printer.
    manifestLine(Today(), {.consignment = 501});
    struct Case {
        const char* name;
        gfx::PrintError failure;
        // Empty where the error must pass without a message, as for 396.
        std::optional<ui::MessageBox> told;
    };
    // 482 and 484 share one message with the information icon. Any other error shows its number
    // and text, so 6 with Overflow becomes "6 : Overflow" and trailing blanks.
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Failing Printer is not available", 482),
         ui::MessageBox{"Printer Not Connected Contact ur Administrator", ui::MsgIcon::Information, ui::MsgButtons::Ok,
                        1, "Zenpur Express"}},
        {"484", gfx::PrintError::notAvailable("Failing Printer is not available", 484),
         ui::MessageBox{"Printer Not Connected Contact ur Administrator", ui::MsgIcon::Information, ui::MsgButtons::Ok,
                        1, "Zenpur Express"}},
        {"396", gfx::PrintError::insidePage("Orientation"), std::nullopt},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 6, "Overflow"),
         ui::MessageBox{"6 : Overflow        ", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Zenpur Express"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failing.failure = c.failure;
        open(kRetPodManifestItem, [&](frmMisMatchIncMFRetPod& screen) {
            driver.focus("dtpMismatchDate");
            driver.press(ui::key::Return);
            clickTold("cmdPrint", c.told);
            // In all four cases the screen stays open and Print stays disabled, the 396 that shows
            // no message included.
            EXPECT_TRUE(screen.visible());
            EXPECT_FALSE(screen.cmdPrint.enabled());
        });
        // The error must come before any job is begun, so nothing is left on the printer for the
        // next case.
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
