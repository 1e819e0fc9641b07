// The run sheet add screen, opened from "Computer Runsheet Add": a saved run
// sheet shown read-only, and consignments scanned onto it.

#include "saved_runsheet_station.h"

#include "common/shared_state.h"
#include "runsheet/maintenance/frm_runsheet_add.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using runsheet::frmRunsheetAdd;
using Lines_ = std::vector<std::string>;

// Works the run sheet add screen with keys and clicks as an operator would, then checks the
// controls, the prompts and the stored rows. A test saves its run sheets first, opens one through
// OpenAdd, and does its typing inside the body that receives the form. F2 leads to the scanner,
// which Scan feeds, and F1 to entry by hand; on a printed run sheet PickPage has to come before a
// scan. Answers to message boxes are queued before the key or click that raises them. What was
// written is read back from the database through Added, Lines and Count.
class RunsheetAddTest : public SavedRunsheetTest {
protected:
    void OpenAdd(long long runsheetNo, const std::function<void(frmRunsheetAdd&)>& body) {
        // The menu item is expected to open frmRunsheetAdd; the reference cast throws
        // std::bad_cast if the form is of another type.
        OpenSaved("mnu_runsheet_add", "frmRunsheetAdd", runsheetNo,
                  [&](ui::Form& form) { body(dynamic_cast<frmRunsheetAdd&>(form)); });
    }
    void Scan(const std::string& code) {
        // The focus is set explicitly because it may be elsewhere: on a printed run sheet F2
        // leaves it on cmdFindRSNo, and the code would not reach the box.
        driver.focus("txtfraConsignmentNo");
        driver.type(code);
        driver.press(ui::key::Return);
    }
    // The page look-up answered by typing the page's barcode DRS number.
    void PickPage(const std::string& barcode) {
        // The handler is registered before the click, because the look-up is modal and has to be
        // answered while it is open.
        driver.onModal("frmHelp3", [this, barcode](ui::Form&) {
            driver.type(barcode);
            driver.press(ui::key::Return);
        });
        driver.click("cmdFindRSNo");
    }
    // Pages 1 and 2 of the run sheet under barcode DRS numbers 7001 and 7002;
    // the main office works on such a run sheet as branch "MO".
    void Print(long long runsheetNo) {
        common::gBranchCode = "MO";
        // With four lines, serials 1 and 2 go to page 1 (7001) and serials 3 and 4 to page 2
        // (7002); with two lines there is just page 1. The date in the condition keeps a run sheet
        // with the same number on another day out of it.
        common::gMainConnection->execute(
            "UPDATE RunsheetDetails SET PageNo = CASE WHEN SerialNo <= 2 THEN 1 ELSE 2 END, "
            "Bar_RSNo = CASE WHEN SerialNo <= 2 THEN 7001 ELSE 7002 END WHERE RunsheetNo = ? AND RunsheetDate = ?",
            {runsheetNo, kRunsheetDay.dateOnly()});
    }
    // Serial/group, page, barcode DRS number, print status and weight of the line.
    std::string Added(long long number) {
        // Matches by number on run sheet 7 without looking at origin or date, and reads the first
        // row found. A test that uses it needs a number that occurs once there. An empty result
        // means that no line was stored.
        db::Recordset r = common::gMainConnection->query(
            "SELECT SerialNo, GroupNo, PageNo, Bar_RSNo, RunsheetPrintStatus, Weight, DeliveryStatus FROM "
            "RunsheetDetails WHERE ConsignmentNo = ? AND RunsheetNo = 7",
            {number});
        if (r.eof())
            return "";
        // A null column becomes "-", so a line without a page reads "p-" and cannot be confused
        // with one holding an empty or zero value.
        auto text = [&](std::size_t col) { return r.field(col).isNull() ? std::string("-") : r.field(col).asText(); };
        return text(0) + "/" + text(1) + " p" + text(2) + " b" + text(3) + " s" + text(4) + " w" + text(5) + " " +
               text(6);
    }
};

TEST_F(RunsheetAddTest, OpensReadOnlyWithTheHeaderAndF2OpensTheScannerAtTheCode) {
    AddSheet(7, Numbered(3));
    OpenAdd(7, [&](frmRunsheetAdd& s) {
        EXPECT_EQ(s.caption(), "Despatchly - Editing Form");
        EXPECT_EQ((Lines_{s.lblRunsheetNoVal.caption(), s.lblfraRunsheetDateValue.caption(),
                          s.lblfraAreaCodeValue.caption(), s.lblStaffCodevalue.caption(),
                          s.lblRunsheetModeVal.caption(), s.lblLoad.caption()}),
                  (Lines_{"7", "16-Dec-2024", "MG ROAD", "RAMU", "Scanner", "1"}));
        ASSERT_EQ(s.dgdRunsheet.rowCount(), 3);
        // Rows count from 0, so with three lines row 2 is the last one: the screen opens at the
        // end of the run sheet.
        EXPECT_EQ(s.dgdRunsheet.row(), 2);
        EXPECT_TRUE(s.dgdRunsheet.column(0).locked);
        EXPECT_FALSE(driver.control("lblKeyDelete").visible());
        EXPECT_FALSE(s.printed());
        EXPECT_EQ(LayoutFaults(s), Lines_{});
        // F5 must neither show the scanner nor take the focus from the grid; F2 below is the key
        // that does both.
        driver.press(ui::key::F5);
        EXPECT_FALSE(s.fraConsignmentScanner.visible());
        EXPECT_EQ(driver.focusedName(), "dgdRunsheet");
        driver.press(ui::key::F2);
        EXPECT_TRUE(s.fraConsignmentScanner.visible());
        EXPECT_EQ(driver.focusedName(), "txtfraConsignmentNo");
        // The page look-up stays disabled because this run sheet is not printed and its lines have
        // no page to choose.
        EXPECT_FALSE(s.cmdFindRSNo.enabled());
        EXPECT_EQ(s.txtWeight.text(), "0.500");
        EXPECT_EQ(s.lblfraNoofDocsValue.caption(), "3");
        EXPECT_EQ(LayoutFaults(s), Lines_{});
    });
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(RunsheetAddTest, OnABranchInstallationTheItemOpensNothing) {
    common::gMainOffice = false;
    shell::RunMenuCommand(*screens, "mnu_runsheet_add");  // a modal screen would fail the driver
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(RunsheetAddTest, OnAPrintedRunsheetEachScanNeedsAPickedPage) {
    AddSheet(7, Numbered(4));
    Print(7);
    AddTwin();
    OpenAdd(7, [&](frmRunsheetAdd& s) {
        EXPECT_TRUE(s.printed());
        driver.press(ui::key::F2);
        EXPECT_EQ(driver.focusedName(), "cmdFindRSNo");
        // Queued for the message that the scan without a page is about to raise.
        driver.answerDefault();
        Scan("XYZ55");
        EXPECT_EQ(driver.prompts(), Lines_{"Select Barcode DRS No."});
        EXPECT_EQ(driver.focusedName(), "cmdFindRSNo");
        // The refused scan wrote nothing: the four lines saved at the start are still the whole
        // run sheet.
        EXPECT_EQ(Lines(7).size(), 4u);
        PickPage("7002");
        // The page's barcode number 7002 brings its page number 2 along, while txtfraDrsNo shows
        // the number of the run sheet itself, 7.
        EXPECT_EQ((Lines_{s.txtBarRSNo.text(), s.txtPageNo.text(), s.txtfraDrsNo.text()}),
                  (Lines_{"7002", "2", "7"}));
        EXPECT_EQ(driver.focusedName(), "txtfraConsignmentNo");
        s.txtWeight.setText("1.5");
        Scan("XYZ55");
        EXPECT_EQ(s.dgdRunsheet.rowCount(), 5);
        EXPECT_EQ(s.lblfraNoofDocsValue.caption(), "5");
        // A successful add empties the page boxes and puts the weight back to 0.500, so a page
        // picked for one scan is not carried over to the next.
        EXPECT_EQ((Lines_{s.txtBarRSNo.text(), s.txtPageNo.text(), s.txtWeight.text()}), (Lines_{"", "", "0.500"}));
    });
    // Four lines were there, so the new one is serial 5 in group 5. It carries the picked page 2
    // with 7002, and the typed weight 1.5 reads back as 1.500.
    EXPECT_EQ(Added(55), "5/5 p2 b7002 s1 w1.500 D");
    EXPECT_EQ(Documents(7), 5);
    ExpectTwinUntouched();
}

TEST_F(RunsheetAddTest, EachScanIsWeighedAgainstTheMonthsLinesOfItsCode) {
    // An empty prompt means that the scan is turned away, or added, without a message; added says
    // whether run sheet 7 gains a line.
    struct Case {
        const char* name;
        std::string code;
        std::string prompt;
        bool added;
    };
    // The cases share one open screen and one run sheet, so their order counts. The single case
    // that adds a line stands last; any case placed after it would find 3 lines where 2 are
    // expected.
    const Case cases[] = {
        {"blank", " ", "", false},
        {"a letter A to F in the number", "ZIZ12A45", "", false},
        {"15 digits", "ZIZ123456789012345", "", false},
        {"digits only", "12345", "", false},
        {"not in the local manifest", "LMX1", "Consignment Number : 1 Not Scanned in Local Manifest", false},
        {"on this run sheet's picked page", "ABC1001", "This Consignment No. is Already Exist in Same Runsheet. "
                                                       "Serial No.: 1 Page No.1", false},
        {"on a run sheet without a reason", "PQR10", "This Consignment No. is Already Exist in Runsheet No.:8 DRS "
                                                    "Date: 16-Dec-2024", false},
        {"in transit elsewhere", "PQR11", "This Consignment No. is Already Exist in Runsheet No.:8 RS Date: "
                                         "2024-12-16 - DRS Status: TD", false},
        {"delivered elsewhere (No to the status question)", "PQR12",
         "This Consignment No. is Already Exist in Runsheet No.:8 RS Date: 2024-12-16 - DRS Status: DE", false},
        {"undelivered elsewhere with another reason", "PQR13", "", true},
    };
    AddSheet(7, Numbered(2));
    Print(7);
    AddSheet(8, {{"PQR", 10, 1, 1, "X"}, {"PQR", 11, 2, 2, "X"}, {"PQR", 12, 3, 3, "X"}, {"PQR", 13, 4, 4, "X"}});
    // Consignment 10 is left out by the condition and keeps no reason code, 11 becomes TD, 12 DE
    // and 13 NC. Each of them leads to a different outcome when it is scanned onto run sheet 7.
    common::gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = CASE ConsignmentNo WHEN 11 THEN 'TD' "
                                     "WHEN 12 THEN 'DE' ELSE 'NC' END WHERE RunsheetNo = 8 AND ConsignmentNo > 10");
    // Splits each code after three letters, so "PQR10" is entered as origin PQR, number 10. LMX1
    // is left out and so meets the manifest message. The malformed codes are not listed either,
    // yet raise no message, which shows that they are turned away before the manifest is
    // consulted.
    for (const char* code : {"ZIZ1", "PQR10", "PQR11", "PQR12", "PQR13", "ABC1001"})
        AddLocalManifest(std::string(code).substr(0, 3), std::stoll(std::string(code).substr(3)));
    common::gLocalManifestCheck = true;
    OpenAdd(7, [&](frmRunsheetAdd& s) {
        driver.press(ui::key::F2);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            driver.clearMessages();
            // Run sheet 7 is printed, so each case needs a page before its scan; without one the
            // prompt would be the request for a barcode DRS number.
            PickPage("7001");
            // Differs from the default 0.500, so that a reset of the weight can be seen after the
            // in-transit case.
            s.txtWeight.setText("2.000");
            const bool delivered = c.code == "PQR12";
            // One answer is queued for each message expected. The delivered consignment raises
            // two, the notice and then the question about its status, and so gets a second answer
            // below.
            if (!c.prompt.empty())
                driver.answerDefault();
            if (delivered)
                driver.answerDefault();
            Scan(c.code);
            Lines_ prompts = c.prompt.empty() ? Lines_{} : Lines_{c.prompt};
            if (delivered)
                prompts.push_back("Do You Want To Change the Delivery Status");
            EXPECT_EQ(driver.prompts(), prompts);
            // After the delivered case the code stays in the box, so that it can be scanned again;
            // in the other cases the box is emptied. The next line clears it by hand so that the
            // following case starts blank.
            EXPECT_EQ(s.txtfraConsignmentNo.text(), delivered ? "PQR12" : "");
            s.txtfraConsignmentNo.setText("");
            EXPECT_EQ(driver.focusedName(), "txtfraConsignmentNo");
            EXPECT_EQ(Lines(7).size(), c.added ? 3u : 2u);
            if (c.code == "PQR11") {
                EXPECT_EQ(s.txtWeight.text(), "0.500");
            }
        }
    });
    // Run sheet 8 also holds PQR13, but Added looks at run sheet 7, where the two saved lines make
    // the new one 3/3 on page 1.
    EXPECT_EQ(Added(13), "3/3 p1 b7001 s1 w2.000 D");
}

TEST_F(RunsheetAddTest, ADeliveredConsignmentsStatusIsChangedAndThenItIsAdded) {
    AddSheet(7, Numbered(1));
    AddSheet(8, {{"PQR", 12, 1, 1, "X"}});
    // Sets both reason columns to DE, which makes the line count as delivered, and the branch that
    // the status frame is to show.
    common::gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = 'DE', RCode = 'DE', BranchCode = 'ZNP' "
                                     "WHERE RunsheetNo = 8");
    common::gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES "
                                     "('DE', 'DELIVERED'), ('DL', 'DOOR LOCKED'), ('TD', 'TRANSIT')");
    OpenAdd(7, [&](frmRunsheetAdd& s) {
        driver.press(ui::key::F2);
        driver.answerDefault();
        // The first answer closes the notice about run sheet 8; this Yes goes to the question
        // about changing the status and opens Frame1.
        driver.answer(ui::MsgResult::Yes);
        Scan("PQR12");
        ASSERT_TRUE(s.Frame1.visible());
        // A reason entry is the name padded to 40 characters, a bar, and the code padded to 10:
        // DELIVERED has 9 letters, hence the 31 spaces.
        EXPECT_EQ((Lines_{s.txtDBranch.text(), s.txtDelvyRunsheetNo.text(), s.txtDAreaName.text(),
                          s.txtDStaffName.text(), s.dtpDDate.text(), s.cboReason.text()}),
                  (Lines_{"ZNP", "8", "MG ROAD", "RAMU", "16-Dec-2024", "DELIVERED" + std::string(31, ' ') + "|DE        "}));
        EXPECT_FALSE(s.dtpDDate.enabled());
        EXPECT_EQ(driver.focusedName(), "cboReason");
        EXPECT_EQ(LayoutFaults(s), Lines_{});
        // Entry 1 is DOOR LOCKED, the second in the list, so the update has to store DL.
        driver.pick("cboReason", 1);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdUpdate");
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdUpdate");
        EXPECT_EQ(driver.prompts().back(), "Are You Sure Update Delivery Status");
        EXPECT_FALSE(s.Frame1.visible());
        EXPECT_EQ(driver.focusedName(), "txtfraConsignmentNo");
        // The scanned code survives the status change, so Return alone is enough to scan it again.
        EXPECT_EQ(s.txtfraConsignmentNo.text(), "PQR12");
        driver.press(ui::key::Return);  // the same scan now adds it
        EXPECT_EQ(s.dgdRunsheet.rowCount(), 2);
    });
    // The change goes to the old line on run sheet 8, in both reason columns and with the user and
    // time. With DL in place of DE that line no longer stops the consignment from being added to
    // run sheet 7.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 8 AND ReasonCode = 'DL' AND RCode = 'DL' "
                    "AND ModiUser = 'ADMIN' AND ModiDate IS NOT NULL AND BLR_DS_UPDATE_STATUS = 0"),
              1);
    EXPECT_EQ(Added(12), "2/2 p- b- s1 w0.500 D");
}

TEST_F(RunsheetAddTest, F1AddsAConsignmentByHandAsAGroupOfItsOwn) {
    // Three lines in two groups, so serial and group numbers differ: the new line becomes 4/4, its
    // group following its serial although the highest group so far is 2.
    AddSheet(7, {{"ABC", 1, 1, 1, "A"}, {"ABC", 2, 2, 1, "A"}, {"ABC", 3, 3, 2, "B"}});
    AddSheet(8, {{"PQR", 55, 1, 1, "X"}});
    // The header's ModiDate is compared with the run sheet's day at the end, so the clock is put
    // on that day.
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 12 / 16} + std::chrono::hours{10});
    OpenAdd(7, [&](frmRunsheetAdd& s) {
        driver.press(ui::key::F1);
        EXPECT_TRUE(s.fraDetails.visible());
        EXPECT_EQ(driver.focusedName(), "txtfraOrigin");
        driver.type("pqr");
        driver.press(ui::key::Return);
        driver.type("55");
        // The duplicate PQR55 lies on run sheet 8, so the check on the number reaches beyond the
        // run sheet being edited, and lower-case "pqr" finds it too.
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), Lines_{"Consignment Number Already Exists on the above origin"});
        driver.focus("txtfraOrigin");
        driver.get<ui::TextBox>("txtfraOrigin").setText("XYZ");
        driver.focus("txtfraConNo");
        driver.type("77");
        driver.press(ui::key::Return);
        // The apostrophe has to survive the way into the database, and the name is turned to
        // capitals while it is typed.
        driver.type("o'neil & co");
        EXPECT_EQ(driver.get<ui::TextBox>("txtfraConsigneeName").text(), "O'NEIL & CO");
        driver.click("cmdfraOk");
        EXPECT_EQ(s.dgdRunsheet.rowCount(), 4);
        EXPECT_EQ(driver.get<ui::Label>("lblNoofDocValue").caption(), "4");
        EXPECT_EQ(driver.focusedName(), "txtfraOrigin");
        EXPECT_EQ(LayoutFaults(s), Lines_{});
    });
    EXPECT_EQ(Lines(7).back(), "XYZ77 4/4 O'NEIL & CO");
    EXPECT_EQ(Added(77), "4/4 p- b- s1 w0.500 D");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = 7 AND DocumentsCount = 4 AND "
                    "ModiUser = 'ADMIN' AND ModiDate = ?",
                    {kRunsheetDay.dateOnly()}),
              1);
}

TEST_F(RunsheetAddTest, TheDeleteFrameLogsTheLineKeepsTheSerialGapAndTakesTheHeaderWithTheLast) {
    // Number 1 occurs under two origins, so the delete frame has to offer a choice between ABC and
    // XYZ.
    AddSheet(7, {{"ABC", 1, 1, 1, "A"}, {"XYZ", 1, 2, 2, "B"}, {"ABC", 3, 3, 3, "C"}});
    AddTwin();
    OpenAdd(7, [&](frmRunsheetAdd& s) {
        struct Step {
            std::string number;
            int origin;
            Lines_ origins;
            Lines_ lines;
        };
        // Each step works on what the one before left behind. The first picks entry 1, XYZ, and
        // takes serial 2 away, while ABC3 keeps 3/3 instead of moving up. The second finds ABC as
        // the sole origin left for number 1. The third removes the last line.
        const Step steps[] = {
            {"1", 1, {"ABC", "XYZ"}, {"ABC1 1/1 A", "ABC3 3/3 C"}},
            {"1", 0, {"ABC"}, {"ABC3 3/3 C"}},
            {"3", 0, {"ABC"}, {}},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.number);
            s.OpenDelete();
            EXPECT_EQ(driver.focusedName(), "txtFrameConsignmentNo");
            driver.type(step.number);
            driver.press(ui::key::Return);
            auto& origins = driver.get<ui::ComboBox>("cboFrameOrigin");
            Lines_ listed;
            for (int i = 0; i < origins.listCount(); ++i)
                listed.push_back(origins.list(i));
            EXPECT_EQ(listed, step.origins);
            driver.pick("cboFrameOrigin", step.origin);
            driver.press(ui::key::Return);
            // The confirmation appears during the click, so its Yes has to be waiting already.
            driver.answer(ui::MsgResult::Yes);
            driver.click("cmdDelete");
            EXPECT_FALSE(s.fraDelete.visible());
            EXPECT_EQ(Lines(7), step.lines);
        }
        EXPECT_EQ(s.dgdRunsheet.rowCount(), 0);
        // The open screen still shows number 7 after the header has gone with the last line, so F2
        // has to notice that by itself and refuse.
        EXPECT_EQ(s.lblRunsheetNoVal.caption(), "7");
        driver.answerDefault();
        driver.press(ui::key::F2);  // nothing is added to a run sheet whose header is gone
        EXPECT_EQ(driver.prompts().back(), "There is no Area Code/Staff Code details");
    });
    EXPECT_FALSE(HeaderExists(7));
    // Sorted by number and then origin, so ABC1 comes before XYZ1 although XYZ1 was deleted first.
    db::Recordset log = common::gMainConnection->query(
        "SELECT origin, ConsignmentNo, Remarks, EntryType FROM tab_Deleted ORDER BY ConsignmentNo, origin");
    Lines_ logged;
    for (; !log.eof(); log.moveNext())
        logged.push_back(log.field(0).asText() + log.field(1).asText() + " " + log.field(2).asText() + " " +
                         log.field(3).asText());
    EXPECT_EQ(logged, (Lines_{"ABC1 RunsheetNo 7 RUNSHEET EDIT", "XYZ1 RunsheetNo 7 RUNSHEET EDIT",
                              "ABC3 RunsheetNo 7 RUNSHEET EDIT"}));
    ExpectTwinUntouched();
}

TEST_F(RunsheetAddTest, CellChangesFollowTheirRulesWhereTheScreenAllowsThem) {
    struct Case {
        // One change in one cell: row and col count from 0, with origin, number and consignee in
        // columns 0, 1 and 2. The lines are what run sheet 7 must hold afterwards.
        const char* name;
        int row, col;
        std::string typed;
        Lines_ prompts;
        Lines_ lines;
    };
    const Lines_ start = {"ABC1 1/1 A", "ABC2 2/2 B", "ABC3 3/2 B", "ABC4 4/3 C"};
    // PQR clashes because PQR1 is on run sheet 8, and number 2 because ABC2 is on this one.
    // Renaming row 1 from B to D gives it the highest group, 3, and leaves 3/2 and 4/3 alone.
    // Renaming row 0 from A to Z leaves that line in group 1 but moves both B lines from 2 to 3
    // and C from 3 to 4.
    const Case cases[] = {
        {"an emptied origin comes back", 0, 0, " ", {}, start},
        {"an origin already on the day", 0, 0, "PQR", {"Already Exists"}, start},
        {"a number already on the day", 0, 1, "2", {"ConsignmentNo Already Exists"}, start},
        {"a new number", 0, 1, "9", {}, {"ABC9 1/1 A", "ABC2 2/2 B", "ABC3 3/2 B", "ABC4 4/3 C"}},
        {"the same name again", 1, 2, "B", {}, start},
        {"a renamed middle line takes the highest group, later lines keep theirs", 1, 2, "D", {},
         {"ABC1 1/1 A", "ABC2 2/3 D", "ABC3 3/2 B", "ABC4 4/3 C"}},
        {"a renamed first line moves later lines of another consignee up", 0, 2, "Z", {},
         {"ABC1 1/1 Z", "ABC2 2/3 B", "ABC3 3/3 B", "ABC4 4/4 C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the same starting lines, so both tables are emptied and the two run
        // sheets saved anew; otherwise an earlier change would carry over.
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        common::gMainConnection->execute("DELETE FROM RunsheetMaster");
        AddSheet(7, {{"ABC", 1, 1, 1, "A"}, {"ABC", 2, 2, 2, "B"}, {"ABC", 3, 3, 2, "B"}, {"ABC", 4, 4, 3, "C"}});
        AddSheet(8, {{"PQR", 1, 1, 1, "X"}});
        driver.clearMessages();
        OpenAdd(7, [&](frmRunsheetAdd& s) {
            driver.type("x");
            EXPECT_FALSE(s.dgdRunsheet.isEditing());  // display-only until allowed
            // Until this call the grid ignores typing, as the "x" above shows; the cell rules can
            // be reached only after it.
            s.AllowCellEdits();
            for (std::size_t i = 0; i < c.prompts.size(); ++i)
                driver.answerDefault();
            driver.clickCell("dgdRunsheet", c.row, c.col);
            driver.type(c.typed);
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.prompts(), c.prompts);
        });
        EXPECT_EQ(Lines(7), c.lines);
    }
}

TEST_F(RunsheetAddTest, AManualRunsheetsLineTakesTheRunsheetNumberAsItsBarcodeNumber) {
    AddSheet(7, Numbered(2));
    // Changes the mode on the saved lines, not on the header, and does so before the screen is
    // opened.
    common::gMainConnection->execute("UPDATE RunsheetDetails SET RunsheetMode = 'Manual'");
    OpenAdd(7, [&](frmRunsheetAdd&) {
        driver.press(ui::key::F2);
        Scan("XYZ66");
    });
    // The barcode column holds 7, the run sheet's own number, where a line added to an unprinted
    // Scanner run sheet has null; the page is null in both.
    EXPECT_EQ(Added(66), "3/3 p- b7 s1 w0.500 D");
}

TEST_F(RunsheetAddTest, AFailingCountUpdateLeavesNoLine) {
    AddSheet(7, Numbered(2));
    OpenAdd(7, [&](frmRunsheetAdd&) {
        driver.press(ui::key::F2);
        // Renamed once the screen is open, so that loading succeeds and it is the scan that runs
        // into the missing header table.
        common::gMainConnection->execute("ALTER TABLE RunsheetMaster RENAME TO RunsheetMasterGone");
        driver.answerDefault();
        Scan("XYZ66");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.title, "Kimbrelo");
        // The name is put back before the body returns, so that whatever follows finds the table
        // again.
        common::gMainConnection->execute("ALTER TABLE RunsheetMasterGone RENAME TO RunsheetMaster");
    });
    // The line and the header count have to be written together or not at all: a line left behind
    // here would make the stored count too low.
    EXPECT_EQ(Added(66), "");
}

} // namespace
} // namespace despatchly::testing
