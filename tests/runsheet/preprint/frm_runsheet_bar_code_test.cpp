// Printed sheets matched to a run sheet's pages through "Runsheet Barcode
// Scanning": a number and the first consignment per page, the numbering of
// the following pages, Save, and the edit frame's replacement of one
// page's number.

#include "runsheet/preprint/frm_runsheet_bar_code.h"

#include "common/lookup_window.h"
#include "preprint_station.h"
#include "shell/menu_commands.h"
#include "support/form_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using ::testing::ElementsAre;
using common::gMainConnection;
using runsheet::frmRunsheetBarCode;

// Works on a form that is not modal: Open returns while it is still showing, the test drives it
// directly, and each test unloads it at the end. The two run sheets numbered 21, on different
// days, show whether a change keeps to its own date.
class RunsheetBarCodeTest : public PreprintTest {
protected:
    // Run sheet 21 printed on five pages of three lines each (first
    // consignments BLR21001, BLR21004 ... BLR21013), none numbered, and two
    // lines added after printing without a page.
    void PrintedFivePages() {
        // Integer division puts serials 1 to 3 on page 1 and 13 to 15 on page 5; serials 16 and 17
        // keep an empty page.
        SaveRunsheet(21, 17);
        gMainConnection->execute(
            "UPDATE RunsheetDetails SET PageNo = (SerialNo - 1) / 3 + 1 WHERE RunsheetNo = 21 AND SerialNo <= 15");
    }
    // The day before: its own run sheet 21 on seven pages, none numbered.
    const db::DateTime kDayBefore = db::DateTime::date(2025, 1, 13);
    // Shares its number with the run sheet under test and differs in the date, so an update that
    // left out the date would show up in its stamps.
    void DayBefore() {
        saveRunsheet(21, kDayBefore, "Scanner", Singles(21, 31001));
        gMainConnection->execute(
            "UPDATE RunsheetDetails SET PageNo = (SerialNo - 1) / 3 + 1 WHERE RunsheetNo = 21 AND RunsheetDate = ?",
            {kDayBefore});
    }
    // What the day before's 21 lines hold as long as nothing touches them: three lines to a page
    // and no sheet number.
    std::vector<LineStamp> DayBeforeUnnumbered() {
        std::vector<LineStamp> stamps;
        for (int serial = 1; serial <= 21; ++serial) stamps.push_back({(serial - 1) / 3 + 1, std::nullopt});
        return stamps;
    }
    // Another run sheet whose line carries `number`.
    void Elsewhere(std::int64_t number) {
        // The consignment number is built from the sheet number, 98003 for 8003, so each call
        // stores a consignment of its own.
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "SerialNo, PageNo, Bar_RSNo) VALUES (90, ?, 'MAA', ?, 1, 1, ?)",
                                 {TextRunDate(), 90000 + number, number});
    }
    frmRunsheetBarCode& Open() {
        shell::RunMenuCommand(screens, "mnu_runsheet_barcode_scanning");
        auto* form = dynamic_cast<frmRunsheetBarCode*>(app.findForm("frmRunsheetBarCode"));
        EXPECT_NE(form, nullptr);
        EXPECT_TRUE(form->visible());
        EXPECT_FALSE(form->isModal());
        return *form;
    }
    // The look-up takes its row `pick`; gives the first column of its rows.
    std::vector<std::string> Pick(const char* button, int pick = 0) {
        // Each entry joins up to three columns with a bar and leaves out the empty ones: a run
        // sheet reads 21|A01|ANNA NAGAR, a branch just ZNP.
        std::vector<std::string> listed;
        driver.onModal("frmHelp3", [&, pick](ui::Form& help) {
            auto& list = dynamic_cast<common::LookupWindow&>(help);
            for (int row = 0; row < list.Grid.rowCount(); ++row) {
                std::string shown = list.Grid.cellText(row, 0);
                for (int col = 1; col < 3; ++col)
                    if (!list.Grid.cellText(row, col).empty()) shown += "|" + list.Grid.cellText(row, col);
                listed.push_back(shown);
            }
            driver.dblClickCell("Grid", pick, 0);
        });
        driver.click(button);
        return listed;
    }
    // Types into the focused box and presses Enter; a message expected is
    // answered.
    void Scan(const std::string& typed, bool told = false) {
        // The answer is queued before Enter, which is what brings up the message. The box is not
        // cleared first, so typing relies on it being empty; with "" this is a plain Enter on what
        // the box already holds.
        if (told) driver.answerDefault();
        driver.type(typed);
        driver.press(ui::key::Return);
    }
    // Takes the accessor of a column as a member pointer and calls it for each row, so one helper
    // reads the page, number and consignment columns alike.
    std::vector<std::string> Column(frmRunsheetBarCode& form, ui::TextBox& (frmRunsheetBarCode::*box)(int)) {
        std::vector<std::string> texts;
        for (int row = 0; row < form.pageRows(); ++row) texts.push_back((form.*box)(row).text());
        return texts;
    }
    std::vector<LineStamp> Stored(std::int64_t runsheetNo) { return Stamps(runsheetNo); }
};

// Pages count up from 1 in the order of the numbers, each with `perPage` lines; the lines without
// a page follow, with both fields empty. {8001, 8002}, 3, 2 gives eight stamps.
std::vector<LineStamp> NumberedPages(std::initializer_list<std::int64_t> numbers, int perPage, int unpaged) {
    std::vector<LineStamp> stamps;
    std::int64_t page = 1;
    for (std::int64_t number : numbers) {
        for (int i = 0; i < perPage; ++i) stamps.push_back({page, number});
        ++page;
    }
    for (int i = 0; i < unpaged; ++i) stamps.push_back({});
    return stamps;
}

// The main path: a sheet number is scanned for page 1, its first consignment proves it, and the
// remaining pages take the numbers that follow. Nothing is stored before Save.
TEST_F(RunsheetBarCodeTest, ProvingTheFirstPageNumbersTheFollowingPagesAndSaveWritesThemToTheirLines) {
    DayBefore();
    PrintedFivePages();
    frmRunsheetBarCode& form = Open();
    EXPECT_EQ(form.caption(), "Runsheet barcode scanning");
    EXPECT_FALSE(form.fraEdit.visible());
    EXPECT_FALSE(form.cmdSave.enabled());
    EXPECT_EQ(form.pageRows(), 1);
    // The day before's run sheet 21 has unnumbered pages too, but is not in the list.
    EXPECT_THAT(Pick("cmdFind"), ElementsAre("21|A01|ANNA NAGAR"));
    EXPECT_EQ(form.txtRSNo.text(), "21");
    EXPECT_EQ(form.txtAreaName.text(), "ANNA NAGAR");
    // The two lines without a page add no row.
    EXPECT_EQ(form.PageCount(), 5);
    EXPECT_THAT(Column(form, &frmRunsheetBarCode::txtPageNo), ElementsAre("1", "2", "3", "4", "5"));
    // Page 1's first consignment is left blank because it has to be scanned as proof; the other
    // pages show theirs.
    EXPECT_THAT(Column(form, &frmRunsheetBarCode::txtConsignNo),
                ElementsAre("", "BLR21004", "BLR21007", "BLR21010", "BLR21013"));
    EXPECT_EQ(form.txtBarRSNo(4).top(), 4 * 350);
    EXPECT_EQ(driver.focusedName(), "txtBarRSNo(0)");

    Scan("dznp8001");
    EXPECT_EQ(form.txtBarRSNo(0).text(), "8001");
    // The accepted number is held as the running number, from which the next pages are counted on.
    EXPECT_EQ(form.RunningNumber(), 8001);
    EXPECT_EQ(driver.focusedName(), "txtConsignNo(0)");
    // Small letters are accepted. The match fills 8002 to 8005 in one go, and the focus skips the
    // filled rows and goes to Save.
    Scan("blr21001");
    EXPECT_THAT(Column(form, &frmRunsheetBarCode::txtBarRSNo), ElementsAre("8001", "8002", "8003", "8004", "8005"));
    EXPECT_EQ(form.RunningNumber(), 8005);
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    EXPECT_TRUE(driver.messages().empty());

    driver.answerDefault();
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Saved"});
    EXPECT_EQ(Stored(21), NumberedPages({8001, 8002, 8003, 8004, 8005}, 3, 2));
    // Same run sheet number, other date: still without numbers after the save.
    EXPECT_EQ(Stamps(21, kDayBefore), DayBeforeUnnumbered());
    EXPECT_EQ(form.pageRows(), 1);
    EXPECT_EQ(form.txtRSNo.text(), "");
    EXPECT_FALSE(form.cmdSave.enabled());
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    // Numbered now, the run sheet is no longer offered.
    driver.answerDefault();
    // With nothing to offer, the click gives a message in place of the look-up, which is why an
    // answer was queued and the list is empty.
    EXPECT_TRUE(Pick("cmdFind").empty());
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is No Runsheet Details to Display"});
    EXPECT_EQ(driver.focusedName(), "cmdFind");
    form.unload();
}

// Automatic filling is stricter than a scan by hand: it stops at a number stored on any line, even
// one of the page it would go to, while a scan accepts the page's own number.
TEST_F(RunsheetBarCodeTest, TheFillingStopsAtANumberStoredAnywhereAndAPagesOwnNumberIsTakenByHand) {
    PrintedFivePages();
    Elsewhere(8003);
    // Page 4's second line went out on sheet 8104 before.
    gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 8104 WHERE RunsheetNo = 21 AND SerialNo = 11");
    frmRunsheetBarCode& form = Open();
    Pick("cmdFind");
    Scan("8001");
    Scan("BLR21001");
    EXPECT_THAT(Column(form, &frmRunsheetBarCode::txtBarRSNo), ElementsAre("8001", "8002", "", "", ""));
    // Once the filling stops, the running number is dropped, so counting starts again only from a
    // new scan.
    EXPECT_EQ(form.RunningNumber(), 0);
    EXPECT_EQ(driver.focusedName(), "txtBarRSNo(2)");
    EXPECT_FALSE(form.cmdSave.enabled());

    // The filling stops at a number of this run sheet too ...
    Scan("8103");
    Scan("BLR21007");
    EXPECT_THAT(Column(form, &frmRunsheetBarCode::txtBarRSNo), ElementsAre("8001", "8002", "8103", "", ""));
    EXPECT_EQ(driver.focusedName(), "txtBarRSNo(3)");
    // ... which the page takes by hand; proving it fills nothing.
    Scan("8104");
    EXPECT_EQ(driver.focusedName(), "txtConsignNo(3)");
    EXPECT_EQ(form.RunningNumber(), 0);
    // Enter on the consignment already shown proves the page. As no running number is held, page 5
    // stays empty and waits for its own scan.
    Scan("");
    EXPECT_EQ(driver.focusedName(), "txtBarRSNo(4)");
    Scan("8105");
    Scan("");
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answerDefault();
    driver.click("cmdSave");
    // All three lines of page 4 now carry 8104, not just the one that had it before.
    EXPECT_EQ(Stored(21), NumberedPages({8001, 8002, 8103, 8104, 8105}, 3, 2));
    form.unload();
}

// Each case scans into the first row. A refused entry is cleared and the focus stays in its box,
// so the next scan can follow at once.
TEST_F(RunsheetBarCodeTest, ScansAreRefusedWithTheirMessages) {
    PrintedFivePages();
    Elsewhere(8003);
    frmRunsheetBarCode& form = Open();
    Pick("cmdFind");
    struct Case {
        const char* box;
        std::string typed;
        std::string message;
        std::string left;  // what the box holds afterwards
    };
    // BLR21002 is on page 1 but is its second line, and MAA21001 has the right digits with the
    // wrong origin; both are well formed and fail only in the comparison with the page's first
    // line.
    const std::vector<Case> cases = {
        {"txtBarRSNo", "", "", ""},
        {"txtBarRSNo", "8003", "This DRS No is Already Exists", ""},
        {"txtBarRSNo", "DZNP", "Enter Barcode DRS No.", ""},
        {"txtBarRSNo", "80A1", "Enter Barcode DRS No.", ""},
        {"txtConsignNo", "", "Enter the First Consignment No. Of This Delivery Runsheet", ""},
        {"txtConsignNo", "BLR", "Enter Correct ConsignmentNo", ""},
        {"txtConsignNo", "BLR21X01", "Enter Correct ConsignmentNo", ""},
        {"txtConsignNo", "BLR21002", "Enter the Correct First Consignment No.", ""},
        {"txtConsignNo", "MAA21001", "Enter the Correct First Consignment No.", ""},
    };
    for (const Case& c : cases) {
        // The brackets make a std::string first; without them the code would add two character
        // pointers, which does not compile.
        SCOPED_TRACE(c.box + (" " + c.typed));
        driver.focus(c.box, 0);
        form.get<ui::TextBox>(c.box, 0).setText("");
        Scan(c.typed, !c.message.empty());
        EXPECT_EQ(takePrompts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(form.get<ui::TextBox>(c.box, 0).text(), c.left);
        EXPECT_EQ(driver.focusedName(), std::string(c.box) + "(0)");
    }
    // Leading zeros in the number still prove the page; no number is held,
    // so the next page's number comes next.
    driver.focus("txtConsignNo", 0);
    Scan("BLR0021001");
    EXPECT_EQ(driver.focusedName(), "txtBarRSNo(1)");

    // A page without a line of its own.
    gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = 6 WHERE RunsheetNo = 21 AND PageNo = 5");
    Pick("cmdFind");
    driver.focus("txtConsignNo", 4);
    Scan("BLR21013", true);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Enter the First ConsignmentNo"});
    form.unload();
}

// Save checks the numbers again, against each other and against the stored lines, because both can
// have changed since the scans. One bad number holds back the whole run sheet.
TEST_F(RunsheetBarCodeTest, SaveRefusesANumberOnTwoPagesOrTakenMeanwhileAndWritesNothing) {
    PrintedFivePages();
    frmRunsheetBarCode& form = Open();
    Pick("cmdFind");
    Scan("8001");
    Scan("BLR21001");
    // Set directly, past the check that a scan goes through, so that Save is the one to find 8002
    // on pages 2 and 4. The later of the two pages is cleared and gets the focus.
    form.txtBarRSNo(3).setText("8002");
    driver.answerDefault();
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"This DRS No is Already Exists"});
    EXPECT_EQ(form.txtBarRSNo(3).text(), "");
    EXPECT_EQ(driver.focusedName(), "txtBarRSNo(3)");
    // Puts the filled number back so that the numbers differ again and Save gets as far as the
    // stored ones, where 8005 has just been taken.
    form.txtBarRSNo(3).setText("8004");
    Elsewhere(8005);
    driver.answerDefault();
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"This DRS No is Already Exists"});
    EXPECT_EQ(driver.focusedName(), "txtBarRSNo(4)");
    // Pages 1 to 4 had free numbers, yet they are not written either.
    for (const LineStamp& line : Stored(21)) EXPECT_EQ(line.number, std::nullopt);
    form.unload();
}

// Replaces the number of one page of one run sheet on one date. Only lines that carry the old
// number change; other dates, other pages and a differing number on the same page stay as they
// are.
TEST_F(RunsheetBarCodeTest, TheEditFrameReplacesOnePagesNumber) {
    PrintedFivePages();
    // The transfer status starts at 1 so that the lines Update resets to 0 can be counted
    // afterwards.
    gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 8000 + PageNo, ND_Transfer_Status = 1, "
                             "BranchCode = 'ZNP' WHERE RunsheetNo = 21 AND PageNo IS NOT NULL");
    // One line of page 2 carries another number: it keeps it.
    gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 8099 WHERE RunsheetNo = 21 AND SerialNo = 6");
    // The day before's run sheet 21: page 2 on the same sheet number, page 3
    // on its own, page 4 closed at branch BLR.
    DayBefore();
    // Page 2 gets 8002, the very number replaced below, so only the date keeps these lines out of
    // the update. Pages 3 and 4 get 7003 and 7004.
    gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = CASE PageNo WHEN 2 THEN 8002 ELSE 7000 + PageNo "
                             "END, BranchCode = CASE PageNo WHEN 4 THEN 'BLR' ELSE 'ZNP' END "
                             "WHERE RunsheetNo = 21 AND RunsheetDate = ? AND PageNo IN (2, 3, 4)",
                             {kDayBefore});
    std::vector<LineStamp> dayBefore = DayBeforeUnnumbered();
    // Indexes count from 0: 3 to 5 are page 2, 6 to 8 page 3 and 9 to 11 page 4.
    for (int line = 3; line < 12; ++line) dayBefore[line].number = line < 6 ? 8002 : line < 9 ? 7003 : 7004;
    frmRunsheetBarCode& form = Open();
    driver.click("cmdEdit");
    EXPECT_TRUE(form.fraEdit.visible());
    EXPECT_FALSE(form.cmdUpdate.enabled());
    EXPECT_EQ(driver.focusedName(), "dtpEditDate");
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.focusedName(), "cmdBranchFind");
    // Without a branch, the day's numbered pages of every branch.
    EXPECT_THAT(Pick("cmdEditFind"),
                ElementsAre("21|1|8001", "21|2|8002", "21|2|8099", "21|3|8003", "21|4|8004", "21|5|8005"));
    // BLR closed a page only on the day before, so it is not among the branches of the date being
    // edited.
    EXPECT_THAT(Pick("cmdBranchFind"), ElementsAre("ZNP"));
    EXPECT_EQ(driver.focusedName(), "cmdEditFind");
    // Page 2 is listed twice, once for each number on it. Row 1 is the entry with 8002, so 8099 is
    // outside this replacement.
    const auto pages = Pick("cmdEditFind", 1);
    EXPECT_EQ(pages.size(), 6u);
    EXPECT_EQ(pages[1], "21|2|8002");
    EXPECT_EQ(form.txtEditPNo.text(), "2");
    EXPECT_EQ(form.txtEditBarRSNo.text(), "8002");
    EXPECT_EQ(driver.focusedName(), "txtNewBarRSNo");

    // 8004 is on page 4 of the same run sheet; the message here names the run sheet that holds the
    // number.
    Scan("8004", true);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"This DRS No is Already Exists in 21"});
    EXPECT_EQ(form.txtNewBarRSNo.text(), "");
    Scan("DZNP9002");
    EXPECT_EQ(driver.focusedName(), "txtEditConNo");
    // BLR21001 opens page 1, while page 2 is being edited and opens with BLR21004.
    Scan("BLR21001", true);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Enter the Correct First Consignment No."});
    Scan("BLR21004");
    EXPECT_EQ(driver.focusedName(), "cmdUpdate");
    driver.answerDefault();
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Saved"});
    // The run sheet stays in the frame and the page is cleared, ready for another page of it.
    EXPECT_EQ(form.txtEditRSNo.text(), "21");
    EXPECT_EQ(form.txtEditPNo.text(), "");
    EXPECT_FALSE(form.cmdUpdate.enabled());
    EXPECT_EQ(driver.focusedName(), "txtEditPNo");
    std::vector<LineStamp> expected = NumberedPages({8001, 9002, 8003, 8004, 8005}, 3, 2);
    // Serial 6 is the third line of page 2 and keeps its own number.
    expected[5].number = 8099;
    EXPECT_EQ(Stored(21), expected);
    EXPECT_EQ(Stamps(21, kDayBefore), dayBefore);
    // Two lines had 8002 on this date, serials 4 and 5, and those two are the ones reset.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 21 AND ND_Transfer_Status = 0 "
                    "AND RunsheetDate = ?", {TextRunDate()}), 2);

    // A number taken meanwhile is refused at Update.
    EXPECT_EQ(Pick("cmdEditFind", 3)[3], "21|3|8003");
    Scan("9003");
    Scan("BLR21007");
    // Stored after the scan has accepted 9003, so Update has to look again; page 3 keeps 8003.
    Elsewhere(9003);
    driver.answerDefault();
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"This DRS No is Already Exists"});
    EXPECT_EQ(Stored(21)[6].number, 8003);
    driver.click("cmdCancel");
    EXPECT_FALSE(form.fraEdit.visible());
    EXPECT_EQ(driver.focusedName(), "cmdExit");
    form.unload();
}

// Walks the grid with Enter alone, to show that each row comes into view as the focus reaches it
// and that the layout holds at each step.
TEST_F(RunsheetBarCodeTest, EveryRowOfThirtyPagesIsReachedAndFilledFromTheKeyboard) {
    // Thirty pages of two lines; each page's first line carries its sheet's
    // number already, its second line none.
    SaveRunsheet(21, 60);
    gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = (SerialNo + 1) / 2 WHERE RunsheetNo = 21");
    // Odd serials are the first lines of the pages. The second lines have no number yet, so the
    // look-up still offers the run sheet.
    gMainConnection->execute(
        "UPDATE RunsheetDetails SET Bar_RSNo = 7000 + PageNo WHERE RunsheetNo = 21 AND SerialNo % 2 = 1");
    frmRunsheetBarCode& form = Open();
    Pick("cmdFind");
    ASSERT_EQ(form.pageRows(), 30);
    // Page 1's consignment is the one the form does not show. It is typed ahead without Enter, so
    // the loop below can treat all rows alike.
    driver.focus("txtConsignNo", 0);
    driver.type("BLR21001");
    driver.focus("txtBarRSNo", 0);
    for (int row = 0; row < 30; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(driver.focusedName(), "txtBarRSNo(" + std::to_string(row) + ")");
        EXPECT_TRUE(form.txtBarRSNo(row).isShown());
        EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
        // The first Enter confirms the number already in the row and goes to its consignment; the
        // second proves the page and goes to the next row, or to Save after the last.
        Scan("");
        Scan("");
    }
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answerDefault();
    driver.click("cmdSave");
    std::vector<LineStamp> expected;
    // Two equal stamps for each page: Save has also given the second line the number that only the
    // first one had.
    for (std::int64_t page = 1; page <= 30; ++page) expected.insert(expected.end(), 2, LineStamp{page, 7000 + page});
    EXPECT_EQ(Stored(21), expected);
    EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
    form.unload();
}

} // namespace
} // namespace despatchly::testing
