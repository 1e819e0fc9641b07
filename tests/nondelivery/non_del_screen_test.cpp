// The return and misroute screen on a scratch station, opened through its
// menu commands: the return of scenario S1 with its label, the misroute,
// the table of scans, and the failures of the save.

#include "non_del_station.h"

#include "common/shared_state.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;
using nondelivery::frmNonDel;
using ui::key::Return;

// The same day as kWednesday, in the database's type, for the rows put in and read back.
const db::DateTime kNDDate = db::DateTime::date(2025, 3, 12);
// The consignment's own reason comes first and the one picked in the list second. The texts are
// compared whole, so swapping the two would fail.
const std::string kChangeToRefused = "The reason of this consignment is DOOR LOCKED. Change it to ADDRESS REFUSED?";

// What the screen shows is checked while it is open, and the register, the run sheet and the
// printers after it has closed.
TEST_F(NonDelStation, AReturnIsStoredMarksItsRunsheetLineAndPrintsItsLabel) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        EXPECT_EQ(f.lblTitle.caption(), "Non Delivery - Return");
        EXPECT_EQ(f.lblDate.caption(), "Return Date");
        EXPECT_EQ(f.cmdSave.caption(), "Save_Print");
        // Save stays off until the remarks have been gone through, and is on again only at the end
        // of AddressesReasonRemarks below.
        EXPECT_FALSE(f.cmdSave.enabled());
        EXPECT_EQ(Focused(), "cmdNew");

        StartEntry(kWednesday);
        // The code is padded to ten characters and followed by a dash and a blank, so the first
        // twelve are the two letters of MO, eight blanks and the separator.
        EXPECT_EQ(f.lstBranchName.list(0).substr(0, 12), "MO        - ");
        EXPECT_EQ(f.txtBranchCode.text(), "MO");
        EXPECT_EQ(f.txtBranchName.text(), "MAIN OFFICE");
        EXPECT_EQ(f.dtpBookingDate.text(), "11-Mar-2025");
        EXPECT_EQ(Focused(), "txtConsignNo");

        // Scanned in small letters on purpose: the field turns them to capitals. The letters MAA
        // give the destination CHENNAI, and the reason is shown before the operator has picked
        // one.
        Scan("maa123456");
        EXPECT_EQ(f.txtConsignNo.text(), "MAA123456");
        EXPECT_EQ(f.txtDestCode.text(), "MAA");
        EXPECT_EQ(f.txtDestination.text(), "CHENNAI");
        EXPECT_EQ(f.cmbReason.text(), "DOOR LOCKED");
        EXPECT_EQ(Focused(), "dtpBookingDate");

        AddressesReasonRemarks(*this);
        EXPECT_EQ(gNDReasonCode, "DL");
        EXPECT_TRUE(f.cmdSave.enabled());
        EXPECT_EQ(Focused(), "cmdSave");

        // The answer is lined up before the click, because the save shows its message while the
        // click is still being handled.
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Successfully Return Saved. ....."});
        EXPECT_EQ(driver.messages().back().box.title, "Kimbrelo");
        EXPECT_EQ(f.lblReferenceValue.caption(), "100234");
        // After a good save the consignment is emptied but the branch stays, so the next one can
        // be scanned at once. Save goes off again until that entry is complete.
        EXPECT_EQ(f.txtConsignNo.text(), "");
        EXPECT_EQ(f.txtBranchCode.text(), "MO");
        EXPECT_EQ(Focused(), "txtConsignNo");
        EXPECT_FALSE(f.cmdSave.enabled());
    });

    // Read without a condition, so this relies on the new action being the only row. The
    // consignment is stored as the number 123456, without its letters.
    db::Recordset row = gMainConnection->query("SELECT * FROM tab_NonDelivery");
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row["ReferenceNo"].asInteger(), 100234);
    EXPECT_EQ(row["NDDate"].asDateTime().dateOnly(), kNDDate);
    EXPECT_EQ(row["ConsignNo"].asInteger(), 123456);
    EXPECT_EQ(row["Destination"].asText(), "CHENNAI");
    EXPECT_EQ(row["BranchCode"].asText(), "MO");
    EXPECT_EQ(row["BookingDate"].asDateTime().dateOnly(), db::DateTime::date(2025, 3, 11));
    EXPECT_EQ(row["FromAddr1"].asText(), "RAVI KUMAR");
    EXPECT_EQ(row["ToAddr1"].asText(), "ABC TRADERS");
    EXPECT_EQ(row["ReasonCode"].asText(), "DL");
    EXPECT_EQ(row["Remarks1"].asText(), "CALLED TWICE");
    EXPECT_EQ(row["Status"].asText(), "Return");
    EXPECT_EQ(row["RemainderNo"].asInteger(), 0);
    EXPECT_EQ(row["CreateUser"].asText(), "OPER1");

    // The names cross over on the run sheet line: the From name RAVI KUMAR goes to ConsigneeName
    // and the To name ABC TRADERS to ConsignorName.
    db::Recordset line = gMainConnection->query(
        "SELECT DeliveryStatus, ReasonCode, ConsigneeName, ConsignorName FROM RunsheetDetails WHERE RunsheetNo = 5012");
    EXPECT_EQ(line["DeliveryStatus"].asText(), "N");
    EXPECT_EQ(line["ReasonCode"].asText(), "DL");
    EXPECT_EQ(line["ConsigneeName"].asText(), "RAVI KUMAR");
    EXPECT_EQ(line["ConsignorName"].asText(), "ABC TRADERS");

    // Both sizes are asserted first, because the lines below index the first job and its first
    // page.
    ASSERT_EQ(label.jobs().size(), 1u);
    ASSERT_EQ(label.jobs()[0].pages.size(), 1u);
    EXPECT_EQ(label.jobs()[0].settings.formName, "VKML");
    // The printer-style margin, then five blanks before each text.
    const std::vector<std::string> expected = {
        "  ",
        "       The Tarvolan, Orvanta",
        "  ",
        "       Non Delivery",
        "       Consignment No: MAA123456      ",
        "  ",
        "       Reason: DL   ",
        "       DOOR LOCKED                   ",
    };
    EXPECT_EQ(label.lineTexts(0, 0), expected);
    const std::vector<gfx::PrintedLine> lines = label.lines(0, 0);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].font.name, "Verdana") << i;
        EXPECT_EQ(lines[i].font.sizePoints, i < 2 ? 14 : 12) << i;
        EXPECT_FALSE(lines[i].font.bold) << i;
    }
    EXPECT_TRUE(office.jobs().empty());
    // The label went to its own printer, yet the office printer is the current one again
    // afterwards. Later printing depends on that.
    EXPECT_EQ(printers.current().deviceName(), kOfficePrinter);
}

// The label printer is found by its exact name only; without it the label
// goes to the printer that is current, on the same paper form.
class NoLabelPrinter : public NonDelStation {
public:
    // The base class still sets up a label printer under this spelling, so the test can show that
    // it gets no job.
    NoLabelPrinter() : NonDelStation("bar code printer TT033-50") {}
};

// The fallback changes only the device: the form name, the single page and the consignment line
// are those of the label test above.
TEST_F(NoLabelPrinter, TheLabelGoesToTheCurrentPrinter) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel&) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        AddressesReasonRemarks(*this);
        driver.answerDefault();
        driver.click("cmdSave");
    });
    EXPECT_TRUE(label.jobs().empty());
    ASSERT_EQ(office.jobs().size(), 1u);
    EXPECT_EQ(office.jobs()[0].pages.size(), 1u);
    EXPECT_EQ(office.jobs()[0].settings.formName, "VKML");
    EXPECT_EQ(office.lineTexts(0, 0).at(4), "       Consignment No: MAA123456      ");
}

// The forward place can be given by its code or by its name. Either way the other field is filled
// in, and the stored row is the same.
TEST_F(NonDelStation, AMisrouteStoresItsForwardDestinationUnderFD) {
    struct Case {
        const char* how;
        bool byName;
    };
    for (const Case c : {Case{"by code", false}, Case{"by name", true}}) {
        SCOPED_TRACE(c.how);
        // The register is emptied before each round, so the row read back below is this round's
        // and not the one left by the round before.
        Month("DELETE FROM tab_NonDelivery");
        Open("mnu_Misroute", [&](frmNonDel& f) {
            EXPECT_EQ(f.lblTitle.caption(), "Non Delivery - Misroute");
            EXPECT_EQ(f.cmdSave.caption(), "&Save");
            EXPECT_EQ(f.cmdSave.width(), 915);
            StartEntry(kWednesday);
            EXPECT_EQ(Focused(), "txtConsignNo");
            Scan("MAA123456");
            // Enter on the booking date goes straight to the forward code: a misroute asks for no
            // addresses or reason.
            driver.press(Return);
            EXPECT_EQ(Focused(), "txtFDestCode");
            if (c.byName) {
                // Enter on the empty code is what leads to the name field.
                Enter();
                EXPECT_EQ(Focused(), "txtFDestination");
                Enter("MADURAI");
                EXPECT_EQ(f.txtFDestCode.text(), "IXM");
                // The shared reason code was FD in the first round and is empty here, so nothing
                // is carried over. The row must still say FD, which means the save cannot rely on
                // this variable for a misroute.
                EXPECT_EQ(gNDReasonCode, "");
            } else {
                Enter("IXM");
                EXPECT_EQ(f.txtFDestination.text(), "MADURAI");
                EXPECT_EQ(gNDReasonCode, "FD");
            }
            EXPECT_EQ(Focused(), "txtMessage1");
            Enter();
            driver.answerDefault();
            driver.click("cmdSave");
            EXPECT_EQ(driver.prompts().back(), "Successfully Misroute Saved.");
        });
        db::Recordset row = gMainConnection->query("SELECT * FROM tab_NonDelivery");
        ASSERT_FALSE(row.eof());
        // A misroute is stored without a branch, unlike a return, which keeps the branch taken at
        // the start.
        EXPECT_EQ(row["BranchCode"].asText(), "");
        EXPECT_EQ(row["Status"].asText(), "Misroute");
        EXPECT_EQ(row["FDestination"].asText(), "MADURAI");
        EXPECT_EQ(row["ReasonCode"].asText(), "FD");
        EXPECT_EQ(row["RemainderNo"].asInteger(), 0);
        driver.clearMessages();
    }
}

// The list is left by moving the focus, not by Enter, so the question about the changed reason has
// not been asked yet. The save has to ask it before storing.
TEST_F(NonDelStation, TheReasonShownAtSaveIsTheOneSaved) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        driver.press(Return);
        EXPECT_EQ(Focused(), "cmbReason");
        driver.press(ui::key::Down);  // ADDRESS REFUSED, not confirmed
        EXPECT_EQ(f.cmbReason.text(), "ADDRESS REFUSED");
        driver.focus("txtMessage1");
        Enter();  // a blank first remarks line hands the reminder number 4
        // The answers are used in the order given: Yes for the change of reason, then the default
        // for the message that the return is saved.
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts().front(), kChangeToRefused);
    });
    // AR is the reason shown in the list, not the DL the consignment came with. The run sheet line
    // below must carry the same code as the register.
    db::Recordset row = gMainConnection->query("SELECT ReasonCode, RemainderNo FROM tab_NonDelivery");
    EXPECT_EQ(row["ReasonCode"].asText(), "AR");
    EXPECT_EQ(row["RemainderNo"].asInteger(), 4);
    // Without both first address lines only the status and the reason change.
    db::Recordset line = gMainConnection->query("SELECT DeliveryStatus, ReasonCode, ConsigneeName FROM RunsheetDetails");
    EXPECT_EQ(line["DeliveryStatus"].asText(), "N");
    EXPECT_EQ(line["ReasonCode"].asText(), "AR");
    EXPECT_TRUE(line["ConsigneeName"].isNull());
}

// A letter typed into the reason list (a scan meant for another field)
// picks another entry: Enter takes it only once the operator says so, and
// "No" shows the consignment's own reason again.
TEST_F(NonDelStation, AReasonOtherThanTheConsignmentsIsTakenOnlyWhenConfirmed) {
    // The same letter is typed twice, answered No and then Yes, so both outcomes start from DOOR
    // LOCKED.
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        driver.press(Return);
        ASSERT_EQ(Focused(), "cmbReason");
        EXPECT_EQ(f.cmbReason.text(), "DOOR LOCKED");
        driver.type("A");
        EXPECT_EQ(f.cmbReason.text(), "ADDRESS REFUSED");
        driver.answer(ui::MsgResult::No);
        driver.press(Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{kChangeToRefused});
        EXPECT_EQ(f.cmbReason.text(), "DOOR LOCKED");
        EXPECT_EQ(Focused(), "cmbReason");
        // A refused change leaves the shared code empty as well: restoring the text alone would
        // not be enough.
        EXPECT_EQ(gNDReasonCode, "");

        driver.clearMessages();
        driver.type("A");
        driver.answer(ui::MsgResult::Yes);
        driver.press(Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{kChangeToRefused});
        EXPECT_EQ(gNDReasonCode, "AR");
        EXPECT_EQ(Focused(), "txtMessage1");

        driver.clearMessages();
        // Up goes back from the remarks to the reason list, where the Enter would ask again if the
        // confirmed reason were still held to differ.
        driver.press(ui::key::Up);
        driver.press(Return);  // the changed reason, once confirmed, is not asked again
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(Focused(), "txtMessage1");
    });
}

// The ND date's Enter: the booking date by the weekday, and at the main
// office a date outside the working month moved into it first.
TEST_F(NonDelStation, TheNDDateSetsTheBookingDateAndKeepsToTheWorkingMonth) {
    using namespace std::chrono;
    // The second Enter is needed only where the first one moved the date. That is why the date and
    // focus after the first and the booking date at the end are kept apart.
    struct Case {
        const char* what;
        bool mainOffice;
        year_month_day picked;
        const char* afterFirstEnter;  // the ND date
        const char* focus;
        const char* bookingDate;      // after the Enter that goes on
    };
    // The booking date is the day before, except that a Monday goes back to Saturday: 10 March
    // gives 8 March. At a branch 31 March is left alone and gives 29 March. At the main office it
    // keeps its day but moves into the working month, 31 January, a Friday, which gives 30
    // January.
    const Case cases[] = {
        {"a Wednesday", false, kWednesday, "12-Mar-2025", "txtConsignNo", "11-Mar-2025"},
        {"a Monday", false, year{2025} / March / 10, "10-Mar-2025", "txtConsignNo", "08-Mar-2025"},
        {"a Monday outside the month at a branch", false, year{2025} / March / 31, "31-Mar-2025", "txtConsignNo",
         "29-Mar-2025"},
        {"outside the month at the main office", true, year{2025} / March / 31, "31-Jan-2025", "dtpDate",
         "30-Jan-2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case before the screen opens, since the variable is shared and would
        // otherwise keep the last case's value.
        gMainOffice = c.mainOffice;
        Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
            driver.click("cmdNew");
            driver.setDate("dtpDate", local_seconds{local_days{c.picked}});
            driver.press(Return);
            EXPECT_EQ(f.dtpDate.text(), c.afterFirstEnter);
            EXPECT_EQ(Focused(), c.focus);
            // A date that was moved keeps the focus so the operator can see it; a second Enter
            // accepts it and goes on.
            if (Focused() == "dtpDate") driver.press(Return);
            EXPECT_EQ(Focused(), "txtConsignNo");
            EXPECT_EQ(f.dtpBookingDate.text(), c.bookingDate);
            // The driver's clock is moved on by 150 ms, enough for the screen to have put
            // something other than the bare T in its time label.
            driver.advance(milliseconds(150));
            EXPECT_NE(f.lblTime.caption(), "T");
        });
    }
}

// The branch: the main branch taken by itself, a prefix typed narrowing the
// list, a choice in the list, and a prefix no branch has.
TEST_F(NonDelStation, TheBranchIsTakenFromItsList) {
    // Up from the consignment leads back to the branch, so the branch taken at the start can still
    // be changed.
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        StartEntry(kWednesday);
        EXPECT_EQ(f.txtBranchCode.text(), "MO");
        driver.press(ui::key::Up);
        EXPECT_EQ(Focused(), "txtBranchCode");
        driver.type("c");
        EXPECT_EQ(f.txtBranchCode.text(), "C");
        ASSERT_EQ(f.lstBranchName.listCount(), 1);
        // The name is padded too: COIMBATORE has ten letters and thirty blanks follow, making
        // forty. With the ten of the code and the separator the entry is 52 characters long.
        EXPECT_EQ(f.lstBranchName.list(0), "CBE       - COIMBATORE" + std::string(30, ' '));
        // The first Enter only moves into the list. The second takes the entry, fills in code and
        // name, and hides the list.
        driver.press(Return);
        EXPECT_EQ(Focused(), "lstBranchName");
        driver.press(Return);
        EXPECT_EQ(f.txtBranchCode.text(), "CBE");
        EXPECT_EQ(f.txtBranchName.text(), "COIMBATORE");
        EXPECT_FALSE(f.lstBranchName.visible());
        EXPECT_EQ(Focused(), "txtConsignNo");

        driver.press(ui::key::Up);
        driver.answerDefault();
        driver.type("x");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"No Record Found"});
        // A prefix without a match is told, but the list is not left empty and the focus stays
        // where the operator can type again.
        EXPECT_EQ(f.lstBranchName.listCount(), 1);
        EXPECT_EQ(Focused(), "txtBranchCode");
    });
}

// Esc on the way: where it is pressed decides whether the entry ends
// emptied, ends keeping its texts, or only steps back.
TEST_F(NonDelStation, EscEndsTheEntryOrStepsBack) {
    // The function reach brings the focus from the consignment field to the place under test. An
    // entry that has ended shows its fields disabled and the New and Edit buttons enabled; one
    // still open shows the reverse.
    struct Case {
        const char* where;
        std::function<void()> reach;
        const char* consignmentLeft;
        const char* focus;
        bool fieldsEnabled;
    };
    // Two Ups from the consignment pass the branch and reach the ND date. The From line is reached
    // through the reason list, whose own Esc steps back to it, as the last case checks. Esc on the
    // ND date or on the consignment empties the field, while further on the scanned MAA123456 is
    // kept.
    const Case cases[] = {
        {"the ND date", [&] { driver.press(ui::key::Up); driver.press(ui::key::Up); }, "", "cmdExit", false},
        {"the consignment", [&] { driver.type("MAA12"); }, "", "cmdExit", false},
        {"the booking date", [&] { Scan("MAA123456"); }, "MAA123456", "cmdExit", false},
        {"a From line", [&] { Scan("MAA123456"); driver.press(Return); driver.press(ui::key::Escape); Enter("ravi"); },
         "MAA123456", "cmdExit", false},
        {"the reason list", [&] { Scan("MAA123456"); driver.press(Return); }, "MAA123456", "txtFromAddr1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
            StartEntry(kWednesday);
            c.reach();
            driver.press(ui::key::Escape);
            EXPECT_EQ(f.txtConsignNo.text(), c.consignmentLeft);
            EXPECT_EQ(Focused(), c.focus);
            EXPECT_EQ(f.txtConsignNo.enabled(), c.fieldsEnabled);
            EXPECT_EQ(f.cmdNew.enabled(), !c.fieldsEnabled);
            EXPECT_EQ(f.cmdEdit.enabled(), !c.fieldsEnabled);
        });
    }
}

// What each scan leaves: the field's text, the origin code, the focus and
// the message.
TEST_F(NonDelStation, EachScanIsAcceptedOrRefusedAsItShould) {
    // Only the day in March of the ND date varies. The booking date is fixed at 1 March, which
    // shows that the age of a reminder is counted from its ND date.
    auto remind = [&](long long reference, int day, long long consignment, const char* destination) {
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BookingDate, FromAddr1, "
              "ToAddr1, ReasonCode, Status, RemainderNo, Remarks1) VALUES (?, ?, ?, ?, ?, 'SENDER', 'RECEIVER', "
              "'AR', 'Remainder', 1, 'SECOND CALL')",
              {reference, db::DateTime::date(2025, 3, day), consignment, destination, db::DateTime::date(2025, 3, 1)});
    };
    // Held as the number 123, so a scan of 00123 has to match it by value and not by its text.
    Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status) "
          "VALUES (1, ?, 123, 'ABHAPUR', 'Return')",
          {kNDDate});
    // Seen from the entry's date, 12 March, these are one, two and three days old, and the last is
    // one day old but for another destination. The scans of MAA, which is CHENNAI, take over the
    // first two and pass by the others.
    remind(2, 11, 700, "CHENNAI");
    remind(3, 10, 701, "CHENNAI");
    remind(4, 9, 702, "CHENNAI");
    remind(5, 11, 703, "MADURAI");

    struct Case {
        const char* code;
        const char* leftInField;
        const char* originCode;
        const char* focus;
        const char* message;
        const char* fromLine1;
    };
    // Three characters are left as they stand. Longer codes are emptied when the number is zero,
    // when letters or digits are lacking, when a letter stands among the digits, or when there are
    // 15 digits. AB1E5 is there because 1E5 could pass for a number. The origin code may stay
    // filled after a refusal.
    const Case cases[] = {
        {"ABC", "ABC", "", "txtConsignNo", nullptr, ""},
        {"AB12", "AB12", "AB", "dtpBookingDate", nullptr, ""},
        {"ABC0000", "", "ABC", "txtConsignNo", nullptr, ""},
        {"1234567", "", "", "txtConsignNo", nullptr, ""},
        {"ABCDEFG", "", "ABCDEFG", "txtConsignNo", nullptr, ""},
        {"AB12C4", "", "AB", "txtConsignNo", nullptr, ""},
        {"AB1E5", "", "AB", "txtConsignNo", nullptr, ""},
        {"AB123456789012345", "", "AB", "txtConsignNo", nullptr, ""},
        {"XYZ123", "XYZ123", "", "txtConsignNo", "There is No Such Code.", ""},
        {"AB00123", "", "AB", "txtConsignNo", "Consignment No : 00123 Already Exist.", ""},
        {"MAA700", "MAA700", "MAA", "cmbReason", nullptr, "SENDER"},
        {"MAA701", "MAA701", "MAA", "cmbReason", nullptr, "SENDER"},
        {"MAA702", "MAA702", "MAA", "dtpBookingDate", nullptr, ""},
        {"MAA703", "MAA703", "MAA", "dtpBookingDate", nullptr, ""},
    };
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        StartEntry(kWednesday);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            // All cases run on one open screen, so the focus, the three fields and the messages
            // are reset before each; otherwise a text left by one scan could pass for the result
            // of the next.
            driver.focus("txtConsignNo");
            for (ui::TextBox* box : {&f.txtConsignNo, &f.txtDestCode, &f.txtFromAddr1}) box->setText({});
            driver.clearMessages();
            if (c.message) driver.answerDefault();
            Scan(c.code);
            EXPECT_EQ(f.txtConsignNo.text(), c.leftInField);
            EXPECT_EQ(f.txtDestCode.text(), c.originCode);
            EXPECT_EQ(Focused(), c.focus);
            // The whole list is compared, so a message that was not expected fails the case too.
            EXPECT_EQ(driver.prompts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            EXPECT_EQ(f.txtFromAddr1.text(), c.fromLine1);
        }
    });
}

// The first scan is a good one, so that there is something to forget. A refused code must drop
// both the run sheet line and the number, or going on to the remarks would enable Save for the
// consignment scanned before.
TEST_F(NonDelStation, SaveStaysOutOfReachAfterARefusedCode) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        driver.press(ui::key::PageUp);
        Scan("ABC0000");
        EXPECT_FALSE(f.RunsheetLineFound());
        EXPECT_EQ(f.ConsignmentNo(), "");
        driver.focus("txtMessage1");
        Enter();
        EXPECT_FALSE(f.cmdSave.enabled());
    });
}

// The failures of the save, each after the entry of S1 on a fresh station.
enum class Breakage { Register, Runsheet, LabelPrinter, NoRange, NumberTaken };
// One row of the table below: what is broken, and the state expected afterwards on the screen, in
// both tables, in the number range and at the label printer.
struct SaveCase {
    const char* what;
    Breakage breakage;
    std::vector<std::string> prompts;
    long long registerRows;            // rows in the register afterwards, one held before
    bool lineMarked;                   // the run sheet line carries the action
    long long lastReference;           // the range's last number afterwards (0: no range)
    std::size_t labels;
    bool saveStillEnabled;
};
// A reference number is spent even when the save fails, so the range stands at 100234 after a
// refused write. If 100234 is already in the register, the save moves on to 100235 without telling
// the operator. A label printer that is away does not undo the stored action. Without a range
// nothing is written and Save stays enabled.
const SaveCase kSaveCases[] = {
    {"register refuses the row", Breakage::Register, {"Transaction Failed. Please Try Again."}, 1, false, 100234,
     0, false},
    {"run sheet refuses the update", Breakage::Runsheet, {"Transaction Failed. Please Try Again."}, 1, false, 100234,
     0, false},
    {"label printer away", Breakage::LabelPrinter,
     {"Successfully Return Saved. .....", "Printer not Connected. Please Contact Your Administrator"}, 2, true,
     100234, 0, false},
    {"no reference range", Breakage::NoRange,
     {"There is no non-delivery reference number range: ReferenceNoMaster is empty."}, 1, false, 0, 0, true},
    {"number already in the register", Breakage::NumberTaken, {"Successfully Return Saved. ....."}, 2, true, 100235,
     1, false},
};

class SaveFailure : public NonDelStation, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveFailure, IsToldAndLeavesTheDataWhole) {
    const SaveCase& c = GetParam();
    // The register holds one action of another consignment, so its count
    // shows whether the new one went in.
    Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status) VALUES "
          "(?, ?, 99, 'MADURAI', 'Return')",
          {c.breakage == Breakage::NumberTaken ? 100234 : 7, kNDDate});
    // The names are variables because a table made unwritable is read afterwards under its name
    // with _Kept added.
    std::string registerTable = "tab_NonDelivery", runsheetTable = "RunsheetDetails";
    // A known status to begin with: P afterwards means the line was not touched, N that it was
    // marked.
    Month("UPDATE RunsheetDetails SET DeliveryStatus = 'P'");
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        AddressesReasonRemarks(*this);
        // The fault is brought in only after the entry is complete, so that the save is the first
        // to meet it.
        switch (c.breakage) {
        case Breakage::Register:
            MakeUnwritable(*this, registerTable);
            registerTable += "_Kept";
            break;
        case Breakage::Runsheet:
            MakeUnwritable(*this, runsheetTable);
            runsheetTable += "_Kept";
            break;
        case Breakage::LabelPrinter: label.setAvailable(false); break;
        case Breakage::NoRange: gAdminConnection->execute("DELETE FROM ReferenceNoMaster"); break;
        case Breakage::NumberTaken: break;
        }
        // One answer for each message expected; the comparison after the click then checks that
        // exactly these were shown, in this order.
        for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), c.prompts);
        EXPECT_EQ(f.cmdSave.enabled(), c.saveStillEnabled);
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + registerTable), c.registerRows);
    db::Recordset line = gMainConnection->query("SELECT DeliveryStatus, ConsigneeName FROM " + runsheetTable);
    EXPECT_EQ(line["DeliveryStatus"].asText(), c.lineMarked ? "N" : "P");
    // The status and the name must change together: a line with only one of them changed would be
    // half an update.
    EXPECT_EQ(line["ConsigneeName"].isNull(), !c.lineMarked);
    // In the case without a range the table has been emptied, so there is no row to read a number
    // from.
    if (c.lastReference > 0) {
        EXPECT_EQ(gAdminConnection->query("SELECT LastReferenceNo FROM ReferenceNoMaster").field(0).asInteger(),
                  c.lastReference);
    }
    if (c.breakage == Breakage::NumberTaken) {
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 100235 AND ConsignNo = 123456"), 1);
    }
    EXPECT_EQ(label.jobs().size(), c.labels);
    // Holds when the label printer is away as well: a failed print must not leave another printer
    // current.
    EXPECT_EQ(printers.current().deviceName(), kOfficePrinter);
}

// GoogleTest wants names of letters, digits and underscores that do not repeat, so the texts in
// the table have to differ. For example, "label printer away" becomes label_printer_away.
INSTANTIATE_TEST_SUITE_P(Save, SaveFailure, ::testing::ValuesIn(kSaveCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// The server ends the register's connection while the action and its line's
// mark are being written (PostgreSQL): neither is stored, the save is told
// failed, and the same entry saved again is stored without a restart.
TEST_F(NonDelStation, ASaveTheServerCutsShortStoresNothingAndTheNextOneStoresBoth) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the database server's connections";
    // This update has to come before the trigger is created, or it would use up the one call that
    // ends the connection.
    Month("UPDATE RunsheetDetails SET DeliveryStatus = 'P'");
    // PostgreSQL does not take back a sequence's step when a transaction is rolled back. The first
    // save gets 1 and is cut off, the next gets 2 and goes through. A counter kept in a table
    // would be rolled back too, and each save would fail.
    Month("CREATE SEQUENCE line_marks");
    Month("CREATE FUNCTION end_first_mark() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF nextval(''line_marks'') = 1 "
          "THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; RETURN NEW; END'");
    // Fired as the run sheet line is updated, the trigger ends the very connection that is doing
    // the save.
    Month("CREATE TRIGGER end_first_mark BEFORE UPDATE ON RunsheetDetails FOR EACH ROW EXECUTE FUNCTION "
          "end_first_mark()");
    const char* const told[] = {"Transaction Failed. Please Try Again.", "Successfully Return Saved. ....."};
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        for (const char* message : told) {
            SCOPED_TRACE(message);
            // This compares pointers, not texts, which works because message is copied from the
            // array itself.
            if (message == told[0]) {
                StartEntry(kWednesday);
            } else {
                // After the failed save the entry starts again at the ND date.
                EXPECT_EQ(Focused(), "dtpDate");
                // Unlike after a good save, the date and the branch have to be gone through again
                // before the scan.
                driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{kWednesday}});
                driver.press(Return);
                EXPECT_EQ(Focused(), "txtBranchCode");
                driver.press(Return);  // takes the main office
                EXPECT_EQ(Focused(), "txtConsignNo");
            }
            Scan("MAA123456");
            AddressesReasonRemarks(*this);
            driver.clearMessages();
            driver.answerDefault();
            driver.click("cmdSave");
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{message});
            const long long stored = message == told[1] ? 1 : 0;
            // Both counts must agree: 0 and 0 after the cut, 1 and 1 after the second save. A 1
            // beside a 0 would mean that half of the action was stored.
            EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo = 123456"), stored);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE DeliveryStatus = 'N' AND "
                            "ConsigneeName = 'RAVI KUMAR'"),
                      stored);
        }
        EXPECT_EQ(f.lblReferenceValue.caption(), "100235");  // 100234 stays spent
    });
}

} // namespace
} // namespace despatchly::testing
