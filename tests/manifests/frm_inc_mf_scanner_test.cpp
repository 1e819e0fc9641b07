// The second document scanning screen, opened by its command (its menu item
// stays disabled): lines without a manifest number, serials per workstation,
// parcel values taken over, the duplicate status line, delete and close-up.

#include "manifests/frm_inc_mf_scanner.h"
#include "manifests/manifest_screens.h"

#include "manifest_station.h"
#include "shell/screen_registry.h"
#include "support/form_layout.h"
#include "support/scan_trips.h"

#include <gtest/gtest.h>

#include <functional>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using common::gMainConnection;
using ui::MsgResult;

// Drives the scanning screen through its keys and buttons against a seeded database and compares
// the lines it stores. A test opens the screen with fromCommand, fills the header with enterHeader
// or by hand, feeds codes through scan and, once the screen is closed, reads the table back
// through ownLines. The constructor's rows give the tests their starting point: the highest serial
// of PC07 is 3, so the first accepted scan gets 4. Typing goes to the focused control, so the
// order of the steps matters.
class MachineScannerTest : public ::testing::Test {
protected:
    MachineScannerTest() {
        RegisterManifestScreens();
        // With MAA as the home station, scans of MAA codes are expected to be stored as RETURN
        // whatever status the header holds, while BLR codes keep the header's status.
        common::gStationCode = "MAA";
        gMainConnection->execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (4, 'RETURN')");
        const db::DateTime day = today();
        // The document screen's line of this PC, and a line of another PC.
        for (auto [machine, manifestNo, number, serial] :
             {std::tuple{"PC07", 5001, 300, 3}, std::tuple{"PC08", 5002, 301, 9}})
            gMainConnection->execute(
                "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                "MachineId) VALUES (?, ?, 'MAA', 'MAA', ?, ?, ?)",
                {day, manifestNo, number, serial, machine});
        // The one parcel line of the day. Its weight, status and remark all differ from what
        // enterHeader enters, so a scan of BLR400 shows whether the values came from here or from
        // the header.
        gMainConnection->execute(
            "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, SerialNo, Origin, ConsignmentNo, "
            "Weight, Status, Remarks) VALUES (?, 7001, 'BLR', 1, 'BLR', 400, 7.5, 'HOTC NORMAL', 'DAMAGED')",
            {day});
    }
    db::DateTime today() const { return fixture.today(); }
    // An ASSERT that fails inside the script leaves only the script, so checks placed after this
    // call still run.
    void fromCommand(const std::function<void(frmIncMFScanner&)>& script) {
        EXPECT_TRUE(fixture.fromMenu("mnu_IMF_New", "frmIncMFScanner", "cmdReturn",
                                     [&](ui::Form& form) { script(static_cast<frmIncMFScanner&>(form)); }));
    }
    // New, then the date, a blank M.F. origin, "RAVI", no remark, NORMAL,
    // weight 0.250.
    void enterHeader() {
        // Each focus check guards the keys that follow, since a Return or a name sent to the wrong
        // field would fill the header differently. A failed check returns from this helper but
        // does not stop the calling test.
        driver.click("cmdNew");
        ASSERT_EQ(driver.focusedName(), "dtpManifestDate");
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "txtOrigin");
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "txtManifestBy");
        driver.type("RAVI");
        driver.press(Return);
        driver.press(Return);  // no remark
        driver.pick("cboStatus", "NORMAL");
        driver.press(Return);
        driver.press(Return);  // weight 0.250
        ASSERT_EQ(driver.focusedName(), "txtConsignmentNo");
    }
    // The code goes to whichever control has the focus, so txtConsignmentNo must hold it and be
    // empty before the call.
    void scan(const std::string& code) {
        driver.type(code);
        driver.press(Return);
    }
    // This screen's lines: "serial origin number weight status remarks".
    std::vector<std::string> ownLines() {
        std::vector<std::string> found;
        // The document screen's lines carry a manifest number and those of PC08 another machine,
        // so neither shows up here. There is no filter on the date.
        db::Recordset rows = gMainConnection->query(
            "SELECT SerialNo, Origin, Destination, ConsignmentNo, Weight, Status, Remarks FROM Run_Manifest "
            "WHERE ManifestNo IS NULL AND MachineId = 'PC07' ORDER BY SerialNo");
        for (; !rows.eof(); rows.moveNext()) {
            // Checked here rather than put in the text: a scanned line must have its origin as its
            // destination too.
            EXPECT_EQ(rows["Destination"].asText(), rows["Origin"].asText());
            // The weight is brought to three decimals, so 7.5 reads 7.500. An empty remark leaves
            // a trailing space, which the expected strings must keep.
            found.push_back(rows["SerialNo"].asText() + " " + rows["Origin"].asText() + " " +
                            rows["ConsignmentNo"].asText() + " " + rows["Weight"].asDecimal(3).toString() + " " +
                            rows["Status"].asText() + " " + rows["Remarks"].asText());
        }
        return found;
    }

    // Must stay declared before driver, whose initializer refers into it; members are built in the
    // order of declaration.
    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
};

TEST_F(MachineScannerTest, ScansAreNumberedPerWorkstationAndTakeParcelValues) {
    // MAA600 stood on the day before's document manifest: no duplicate today.
    const std::chrono::year_month_day before{std::chrono::floor<std::chrono::days>(fixture.app.clock().now()) -
                                             std::chrono::days{1}};
    gMainConnection->execute(
        "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, MachineId) "
        "VALUES (?, 4999, 'MAA', 'MAA', 600, 1, 'PC07')",
        {db::DateTime::date(int(before.year()), int(unsigned(before.month())), int(unsigned(before.day())))});
    fromCommand([&](frmIncMFScanner& screen) {
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
        enterHeader();
        // Digits only while no origin is known: refused without a message.
        scan("123");
        // A code with its own origin fills the blank M.F. origin, which is what lets the bare 200
        // further down be stored as BLR.
        scan("BLR100");
        EXPECT_EQ(screen.txtOrigin.text(), "BLR");
        // Serials count per workstation: the 9 of PC08 on the same day would otherwise have led to
        // 10.
        EXPECT_EQ(screen.lblSerialNoValue.caption(), "4");  // after the document line's serial 3
        scan("200");                                          // takes the M.F. origin
        scan("BLR400");                                       // on a parcel manifest of the day
        scan("MAA500");                                       // the home station
        scan("BLR100");
        // The line found is one of this screen's own, without a manifest number, so the text ends
        // after "No."; the next duplicate is on a document manifest and shows its 5001.
        EXPECT_EQ(screen.lblMessage.caption(), "Cons. No.100 Already Exists in M.F No.");
        scan("MAA300");
        EXPECT_EQ(screen.lblMessage.caption(), "Cons. No.300 Already Exists in M.F No.5001");
        scan("MAA600");
        // An accepted scan clears the status line that the refused one before it had set.
        EXPECT_EQ(screen.lblMessage.caption(), "");
        // Pasted: letters A to F in the number, a zero number, an origin
        // longer than the column, a number with a point.
        for (const char* refused : {"BLR12A4", "BLR0", "ABCDEFGHIJK5", "12.5"}) {
            // setText puts the whole text in at once instead of key by key, so these codes reach
            // the check made on Return even if single keys would be dropped while typing.
            screen.txtConsignmentNo.setText(refused);
            driver.press(Return);
            EXPECT_EQ(screen.txtConsignmentNo.text(), "") << refused;
        }
        // Every refusal so far, duplicates included, went without a message box, so a run of scans
        // is never held up by one.
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(screen.ListedLineCount(), 6);  // with the document line of this PC
        // The grid lists the newest line first, and column 3 holds the consignment number.
        EXPECT_EQ(screen.msgGrid.textMatrix(1, 3), "600");
        // The layout is checked again now that the grid and the labels hold values.
        EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
    });
    EXPECT_EQ(ownLines(), (std::vector<std::string>{"4 BLR 100 0.250 NORMAL ", "5 BLR 200 0.250 NORMAL ",
                                                    "6 BLR 400 7.500 HOTC NORMAL DAMAGED",
                                                    "7 MAA 500 0.250 RETURN ", "8 MAA 600 0.250 RETURN "}));
    // The two seeded document lines and the one of the day before; a scan must not add a manifest
    // number to its line.
    EXPECT_EQ(fixture.count("Run_Manifest", "ManifestNo IS NOT NULL"), 3);
}

TEST_F(MachineScannerTest, AScanOnABusyDayTakesNoMoreWorkThanOnAQuietOne) {
    if (!testing::EngineCountsSteps())
        GTEST_SKIP() << "the engine does not count its work";
    // Lines of the day, every other one this PC's: on a quiet day more than
    // the grid lists, then six thousand more.
    auto addLines = [&](long long first, long long lines) {
        // The column list leaves out ManifestNo, so the rows look like this screen's own lines.
        // The numbers start above 600000 and cannot collide with the scanned 100 to 102. Here i
        // counts from 1, so 300 lines end at serial 100 + 300 = 400, an even i and thus on PC07.
        testing::AddNumberedRows(*gMainConnection, "Run_Manifest",
                                 "ManifestDate, Destination, Origin, ConsignmentNo, SerialNo, MachineId",
                                 "?, 'BLR', 'BLR', ? + i, ? + i, CASE WHEN i % 2 = 0 THEN 'PC07' ELSE 'PC08' END",
                                 {today(), 600000 + first, 100 + first}, lines);
    };
    addLines(0, 300);
    fromCommand([&](frmIncMFScanner& screen) {
        enterHeader();
        // One scan comes ahead of the two that are compared, so work done just for the first scan
        // does not distort the comparison.
        scan("BLR100");
        testing::ExpectScanWorkDoesNotGrowWithTheDay([&](const std::string& code) { scan(code); }, "BLR101",
                                                     [&] { addLines(300, 6000); }, "BLR102");
        // The second batch starts from 100 + 300 and its last row has i = 6000, which gives PC07
        // serial 6400; the scan after it must take 6401. The numbering therefore has to see lines
        // added behind the open screen's back.
        EXPECT_EQ(screen.lblSerialNoValue.caption(), "6401");
    });
    EXPECT_EQ(fixture.count("Run_Manifest", "ConsignmentNo = 102 AND SerialNo = 6401 AND MachineId = 'PC07'"), 1);
}

TEST_F(MachineScannerTest, DeleteLogsAndClosesUpOnlyThisScreensLines) {
    fromCommand([&](frmIncMFScanner& screen) {
        enterHeader();
        // The four codes get serials 4 to 7, so the grid shows 104, 103, 102, 101 in rows 1 to 4
        // and the document line below them.
        for (const char* code : {"BLR101", "BLR102", "BLR103", "BLR104"})
            scan(code);
        driver.press(F3);
        ASSERT_EQ(driver.focusedName(), "msgGrid");
        EXPECT_EQ(screen.msgGrid.row(), 1);  // the newest line
        screen.msgGrid.setRow(3);            // serial 5: BLR102
        ASSERT_EQ(screen.msgGrid.textMatrix(3, 3), "102");
        // The answer is queued before the key that raises the question, because the box has to be
        // answered while that key is still being handled.
        driver.answer(MsgResult::Yes);
        driver.press(F5);
        EXPECT_EQ(screen.lblSerialNoValue.caption(), "5");  // 4 lines listed
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    });
    // 101 lies below the gap and keeps 4, while 103 and 104 move down from 6 and 7 to 5 and 6.
    EXPECT_EQ(ownLines(), (std::vector<std::string>{"4 BLR 101 0.250 NORMAL ", "5 BLR 103 0.250 NORMAL ",
                                                    "6 BLR 104 0.250 NORMAL "}));
    // The document screen's lines keep their serials.
    EXPECT_EQ(fixture.count("Run_Manifest", "ManifestNo = 5001 AND SerialNo = 3"), 1);
    EXPECT_EQ(fixture.count("Run_Manifest", "ManifestNo = 5002 AND SerialNo = 9"), 1);
    auto log = fixture.month().query("SELECT origin, ConsignmentNo, EntryType, Remarks FROM tab_Deleted");
    // An ASSERT, because the fields read next need a current row.
    ASSERT_EQ(log.recordCount(), 1u);
    EXPECT_EQ(log["origin"].asText(), "BLR");
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 102);
    EXPECT_EQ(log["EntryType"].asText(), "Incoming Manifest - Scanner");
    EXPECT_EQ(log["Remarks"].asText(), "Consignment No 102");
}

TEST_F(MachineScannerTest, AnEditKeepsOrChangesTheCodeOfItsOwnLine) {
    fromCommand([&](frmIncMFScanner& screen) {
        enterHeader();
        scan("BLR101");
        scan("BLR102");
        driver.press(F3);
        screen.msgGrid.setRow(2);  // BLR101
        driver.press(F2);
        ASSERT_EQ(screen.txtConsignmentNo.text(), "BLR101");
        // The line's own code must not count as a duplicate of itself. The line is still written,
        // which the ModiUser check at the end of the test relies on.
        driver.press(Return);      // the code kept
        driver.press(F3);
        screen.msgGrid.setRow(2);
        driver.press(F2);
        // F2 loaded BLR101 into the field, so it is emptied before the next code is typed.
        screen.txtConsignmentNo.setText("");
        scan("BLR102");            // another line's code: refused, the edit ends
        EXPECT_EQ(screen.lblMessage.caption(), "Cons. No.102 Already Exists in M.F No.");
        // Had the refused edit stayed open, this code would have replaced 101 at serial 4 instead
        // of becoming serial 6.
        scan("BLR103");            // a new line, not a rewrite
    });
    EXPECT_EQ(ownLines(), (std::vector<std::string>{"4 BLR 101 0.250 NORMAL ", "5 BLR 102 0.250 NORMAL ",
                                                    "6 BLR 103 0.250 NORMAL "}));
    EXPECT_EQ(fixture.count("Run_Manifest", "ConsignmentNo = 101 AND ModiUser = 'OPER1'"), 1);
}

TEST_F(MachineScannerTest, TheHeaderTestsItsFieldsAndAnyWeightAboveZeroPasses) {
    fromCommand([&](frmIncMFScanner& screen) {
        driver.click("cmdNew");
        driver.press(Return);
        driver.type("XYZ");
        driver.answer(MsgResult::Ok);
        driver.press(Return);
        EXPECT_EQ(driver.prompts().back(), "Enter Correct Origin Code");
        // A refused origin is emptied, so BLR can be typed straight away; once accepted, the field
        // is locked.
        EXPECT_EQ(screen.txtOrigin.text(), "");
        driver.type("BLR");
        driver.press(Return);
        EXPECT_FALSE(screen.txtOrigin.enabled());
        driver.answer(MsgResult::Ok);
        driver.press(Return);
        EXPECT_EQ(driver.prompts().back(), "Manifest By Should Not be Blank");
        EXPECT_EQ(driver.focusedName(), "txtManifestBy");
        driver.type("RAVI");
        driver.press(Return);
        driver.press(Return);
        driver.pick("cboStatus", "NORMAL");
        driver.press(Return);
        EXPECT_EQ(screen.txtWeight.text(), "0.250");
        // Zero keeps the focus on the weight without a message. 2500 then passes, as the screen
        // sets no limit of its own below what the column can keep.
        screen.txtWeight.setText("0");
        driver.press(Return);
        EXPECT_EQ(driver.focusedName(), "txtWeight");
        screen.txtWeight.setText("2500");
        driver.press(Return);
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        scan("BLR101");
    });
    EXPECT_EQ(ownLines(), std::vector<std::string>{"4 BLR 101 2500.000 NORMAL "});
}

// A weight typed or pasted beyond what its column keeps, then a scan: the
// weight is asked for again and nothing is stored; the largest it keeps is.
TEST_F(MachineScannerTest, AWeightBeyondItsColumnIsAskedForAgain) {
    const std::string tooLarge = "Weight is too large: enter at most 7 digits before the point";
    struct Case {
        const char* weight;
        bool pasted;
        const char* code;
        std::vector<std::string> prompts;
    };
    // Sixteen digits pasted, eight digits typed, which is one more than allowed, and the largest
    // value that fits. Each case has its own code, so a line stored by mistake can be told from
    // the result.
    const Case cases[] = {
        {"9999999999999999", true, "BLR101", {tooLarge}},
        {"12345678", false, "BLR103", {tooLarge}},
        {"9999999.999", false, "BLR104", {}},
    };
    fromCommand([&](frmIncMFScanner&) {
        enterHeader();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.pasted ? "pasted " : "typed ") + c.weight);
            driver.focus("txtWeight");
            // Selects the old weight so that the new one replaces it instead of being added to it.
            driver.pressCtrl('A');
            if (c.pasted) {
                fixture.app.setClipboardText(c.weight);
                driver.pressCtrl('V');
            } else {
                driver.type(c.weight);
            }
            // Leaves the weight without pressing Return there, so the scan itself has to catch a
            // value that is too large.
            driver.focus("txtConsignmentNo");
            for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answer(MsgResult::Ok);
            scan(c.code);
            EXPECT_EQ(driver.prompts(), c.prompts);
            // Clears the recorded prompts, so that the next case is compared with its own alone.
            driver.clearMessages();
            EXPECT_EQ(driver.focusedName(), c.prompts.empty() ? "txtConsignmentNo" : "txtWeight");
        }
    });
    // Serial 4 goes to the third case, which shows that the two refused scans stored nothing.
    EXPECT_EQ(ownLines(), std::vector<std::string>{"4 BLR 104 9999999.999 NORMAL "});
}

TEST_F(MachineScannerTest, F1EndsAnEditSoTheNextScanIsANewLine) {
    fromCommand([&](frmIncMFScanner& screen) {
        enterHeader();
        scan("BLR101");
        driver.press(F3);
        driver.press(F2);
        ASSERT_EQ(screen.txtConsignmentNo.text(), "BLR101");
        // Pressed while the edit of BLR101 is open. The header is then entered again with another
        // status, and the result must show a second line with MISROUTE and the first one
        // untouched.
        driver.press(F1);
        EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
        driver.press(Return);
        driver.press(Return);
        driver.type("RAVI");
        driver.press(Return);
        driver.press(Return);
        driver.pick("cboStatus", "MISROUTE");
        driver.press(Return);
        driver.press(Return);
        scan("BLR102");
    });
    EXPECT_EQ(ownLines(), (std::vector<std::string>{"4 BLR 101 0.250 NORMAL ", "5 BLR 102 0.250 MISROUTE "}));
}

} // namespace
} // namespace despatchly::manifests
