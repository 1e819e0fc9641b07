// The manual run sheet screen, opened from both "Manual Runsheet" menu
// items: a sheet keyed from paper end to end (groups, a new party, the
// macro, the save, the number taken up again), every refusal of the header
// and the lines, the dummy POD offer, and the edit grid with its delete
// frame over every PC's lines of the sheet.

#include "manual_sheet_station.h"

#include "common/shared_state.h"
#include "pod/frm_pod_create.h"
#include "runsheet/entry/entry_lists.h"
#include "support/typed_values.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using runsheet::frmManualRunSheet;
using ui::MsgResult;

class ManualSheet : public ManualSheetTest {};

// Three lines are keyed in one sitting, the sheet is saved, and a second opening of the screen
// adds a fourth. Since the form is opened anew, what it shows then must come from the tables.
TEST_F(ManualSheet, ASheetKeyedFromPaperIsStoredSavedAndTakenUpAgain) {
    OnScreen([&](frmManualRunSheet& s) {
        EXPECT_EQ(s.lblTitle.caption(), "Manual Runsheet Entry");
        EXPECT_EQ(s.caption(), "The Tarvolan - Delivery Run Sheet Entry Form");
        EXPECT_EQ(Focused(), "cmdNew");
        EXPECT_FALSE(s.txtOrigin.enabled());
        EXPECT_FALSE(s.dtpRunsheetDate.enabled());
        StartSheet("3001");
        EXPECT_EQ(s.lblStaffNameValue.caption(), "RAMU");
        EXPECT_EQ(s.lblAreaNameValue.caption(), "MG ROAD");
        // The blanks around the apostrophe are deliberate: the stored name is checked further down
        // as KING'S CORNER.
        KeyLine("ZNP", "1234567", "KING ' S CORNER");
        // The origin box still holds ZNP after a line is stored, so a bare Return takes it again
        // for the next line.
        EXPECT_EQ(Focused(), "txtOrigin");
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "1");

        // A second consignee under a party code the master lacks, with the
        // macro recording it.
        Enter();
        driver.answerDefault();
        driver.press(ui::key::PageUp);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Macro Started"});
        EXPECT_TRUE(s.MacroOn());
        Enter("2345678");
        // With Yes the unknown code RV goes through and the focus moves on to the name; the party
        // itself is written only after the last address line.
        driver.answer(MsgResult::Yes);
        Enter("RV");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Do You want to Create Party"});
        EXPECT_EQ(Focused(), "txtConsigneeName");
        Enter("RAVI");
        Enter("2 HILL ST");
        // Set before the last box is entered, because that Return stores the party and brings up
        // the message.
        driver.answerDefault();
        Enter("MADURAI");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"New Party Created"});

        // The repeat line: the recorded consignee under the next serial.
        Enter();
        // Typed without Return: Page Down itself takes the number and stores the line with RAVI's
        // name and address.
        driver.type("7777777");
        driver.press(ui::key::PageDown);
        EXPECT_EQ(Focused(), "txtOrigin");
        Enter();
        // The same number again under the same origin is refused, the box is emptied and the count
        // stays at 3.
        driver.type("7777777");
        driver.answerDefault();
        driver.press(ui::key::PageDown);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Consignment Number Already Exists on the above origin"});
        EXPECT_EQ(s.txtConsignmentNo.text(), "");
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "3");

        // Up goes back from the consignment box to the origin box, and the sheet is saved from
        // there.
        driver.press(ui::key::Up);
        driver.answerDefault();
        driver.press(ui::key::F6);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Successfully Saved"});
        EXPECT_EQ(Focused(), "cmdNew");
        EXPECT_FALSE(s.txtOrigin.enabled());
    });
    // The keyed RAVI line opens group 2, and the macro's repeat stays in that group while taking
    // the next serial.
    EXPECT_EQ(SheetLines(), (std::vector<std::string>{"ZNP 1234567 #1 g1", "ZNP 2345678 #2 g2", "ZNP 7777777 #3 g2"}));
    db::Recordset first = gMainConnection->query(
        "SELECT ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, RunsheetPrintStatus, RunsheetMode, LoadDetails, "
        "RunsheetDate, AreaCode, StaffCode, DeliveryStatus, MachineId, CreateUser, Ver_No, EntryTime "
        "FROM RunsheetDetails WHERE RunsheetNo = 3001 ORDER BY SerialNo");
    EXPECT_EQ(first.field(0).asText(), "KING'S CORNER");
    EXPECT_EQ(first.field(1).asText(), "MAIN ROAD");
    EXPECT_EQ(first.field(2).asText(), "CHENNAI");
    EXPECT_EQ(first.field(3).asInteger(), 0);
    EXPECT_EQ(first.field(4).asText(), "Manual");
    EXPECT_EQ(first.field(5).asInteger(), 1);
    EXPECT_EQ(first.field(6).asDateTime().dateOnly(), PcDay());
    EXPECT_EQ(first.field(7).asText(), "MGR");
    EXPECT_EQ(first.field(8).asText(), "101");
    EXPECT_EQ(first.field(9).asText(), "D");
    EXPECT_EQ(first.field(10).asText(), "PC-1");
    EXPECT_EQ(first.field(11).asText(), "RAVI");
    EXPECT_EQ(first.field(12).asText(), "1.0.27");
    // The station's clock stands at 10:00 on the fixed day, so the entry time can be compared
    // exactly.
    EXPECT_EQ(first.field(13).asText(), "10:00:00");
    // The last line is the one Page Down stored, so its name and address show what the macro had
    // recorded.
    first.moveLast();
    EXPECT_EQ(first.field(0).asText(), "RAVI");
    EXPECT_EQ(first.field(1).asText(), "2 HILL ST");
    EXPECT_EQ(first.field(2).asText(), "MADURAI");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_PartyMaster WHERE PartyCode = 'RV' AND PartyName = 'RAVI' "
                    "AND Address1 = '2 HILL ST' AND Address2 = 'MADURAI' AND CreateUser = 'RAVI'"),
              1);
    // Detail lines are written as they are keyed, but the header row appears only with F6. Its
    // document count is 3, the repeated line included.
    db::Recordset header = gMainConnection->query(
        "SELECT RunsheetDate, AreaCode, StaffCode, RunsheetMode, DocumentsCount, LoadDetails, BranchCode, CreateUser, "
        "MachineId FROM RunsheetMaster WHERE RunsheetNo = 3001");
    ASSERT_FALSE(header.eof());
    EXPECT_EQ(header.field(0).asDateTime().dateOnly(), PcDay());
    EXPECT_EQ(header.field(1).asText(), "MGR");
    EXPECT_EQ(header.field(2).asText(), "101");
    EXPECT_EQ(header.field(3).asText(), "Manual");
    EXPECT_EQ(header.field(4).asInteger(), 3);
    EXPECT_EQ(header.field(5).asInteger(), 1);
    EXPECT_EQ(header.field(6).asText(), "ZNP");
    EXPECT_EQ(header.field(7).asText(), "RAVI");
    EXPECT_EQ(header.field(8).asText(), "PC-1");

    // Taken up again from the re-delivery item: the next line is serial 4.
    AddLine({.runsheetNo = 0, .number = 5555555, .deliveryStatus = "N"});
    // The second load accepts a consignment only if a line of the day has it as not delivered. The
    // "N" line just added under sheet 0 provides that for 5555555.
    OnScreen(
        [&](frmManualRunSheet& s) {
            driver.click("cmdNew");
            Enter();
            driver.answer(MsgResult::Yes);
            Enter("3001");
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{
                                         "This RunsheetNo: 3001 has 3 Documents. Do you want to continue?"});
            // The focus passes over area and staff, which are filled from what is stored for the
            // sheet.
            EXPECT_EQ(Focused(), "txtOrigin");
            EXPECT_EQ(s.txtAreaCode.text(), "MGR");
            EXPECT_EQ(s.lblAreaNameValue.caption(), "MG ROAD");
            EXPECT_EQ(s.txtStaffCode.text(), "101");
            EXPECT_EQ(s.lblStaffNameValue.caption(), "RAMU");
            EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "3");
            KeyLine("ZNP", "5555555", "LATHA");
            EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "4");
            driver.answerDefault();
            driver.press(ui::key::F6);  // saved again: the header brought up to date
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Successfully Saved"});
        },
        2);
    EXPECT_EQ(SheetLines().back(), "ZNP 5555555 #4 g2");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 3001 AND ConsignmentNo = 5555555 "
                    "AND LoadDetails = 2"),
              1);
    // The second save changes the existing header instead of adding one: still one row, with its
    // count raised from 3 to 4.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = 3001"), 1);
    EXPECT_EQ(Count("SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = 3001"), 4);
}

// What a refusal leaves: its prompt, the box with the focus, and nothing
// written.
struct Refusal {
    const char* what;
    // Runs before the screen opens, so its lines are already stored when the header or consignment
    // is checked.
    std::function<void(ManualSheetTest&)> seed;
    // Must set the answer itself just before the step that is refused, and end on that step, since
    // the prompts and focus are compared straight after it.
    std::function<void(ManualSheetTest&, frmManualRunSheet&)> act;
    std::vector<std::string> prompts;
    const char* focus;
    // Only the second-load cases need to name it.
    int loadNo = 1;
};

// Builds the whole list anew on each call. The test picks its case by position and the
// instantiation takes the size, so a case added here runs without any other change.
std::vector<Refusal> Refusals() {
    auto none = [](ManualSheetTest&) {};
    // Leaves the focus in the run sheet number box, with the offered date accepted.
    auto toNumber = [](ManualSheetTest& t) {
        t.driver.click("cmdNew");
        t.Enter();
    };
    // Takes the form only to match the signature of act; the focus ends in the origin box.
    auto toLines = [](ManualSheetTest& t, frmManualRunSheet&) { t.StartSheet("3001"); };
    // Makes an act that types one number. The text and the helper are captured by value because
    // the returned function runs long after this call has ended.
    auto number = [toNumber](const std::string& typed) {
        return [toNumber, typed](ManualSheetTest& t, frmManualRunSheet&) {
            toNumber(t);
            t.driver.answerDefault();
            t.Enter(typed);
        };
    };
    // The origin is entered first and without an answer set, as only the consignment number is
    // expected to raise a prompt.
    auto consignment = [toLines](const std::string& typed) {
        return [toLines, typed](ManualSheetTest& t, frmManualRunSheet& s) {
            toLines(t, s);
            t.Enter("ZNP");
            t.driver.answerDefault();
            t.Enter(typed);
        };
    };
    const char* kExists = "RunsheetNo Already Exists, Try Again";
    const char* kOnDay = "Consignment Number Already Exist above origin ....";
    // The first three cases cover the limits of the number: nothing typed, zero written as 000,
    // and 2147483648, which is one more than a signed 32-bit integer can hold.
    return {
        {"an empty number", none, number(""), {"Enter Valid Runsheet Number"}, "txtRunsheetNo"},
        {"a number of zeros", none, number("000"), {"Enter Valid Runsheet Number"}, "txtRunsheetNo"},
        {"a number too large for a run sheet", none, number("2147483648"), {"Enter Valid Runsheet Number"},
         "txtRunsheetNo"},
        {"a number used on another day",
         [](ManualSheetTest& t) { t.AddLine({.day = ManualSheetTest::DayBefore(), .number = 11}); }, number("3001"),
         {kExists}, "txtRunsheetNo"},
        {"a number whose newest line is of another day",
         [](ManualSheetTest& t) {
             // Serial 1 is of today and would be accepted alone; serial 2 of the day before is the
             // newest, so the number is refused.
             t.AddLine({.number = 11, .serial = 1});
             t.AddLine({.day = ManualSheetTest::DayBefore(), .number = 12, .serial = 2});
         },
         number("3001"), {kExists}, "txtRunsheetNo"},
        {"a number of a scanner run sheet of the day",
         [](ManualSheetTest& t) { t.AddLine({.mode = "Scanner", .number = 11, .area = "NOWHERE"}); }, number("3001"),
         {kExists}, "txtRunsheetNo"},
        {"an area of another branch",
         none,
         [toNumber](ManualSheetTest& t, frmManualRunSheet&) {
             // BLA is refused when typed, although the F3 list does offer it and a pick from there
             // is taken.
             toNumber(t);
             t.Enter("3001");
             t.driver.answerDefault();
             t.Enter("BLA");
         },
         {"Area Code does not exists , For verification press F3 to View Codes"}, "txtAreaCode"},
        {"an area of type 2",
         none,
         [toNumber](ManualSheetTest& t, frmManualRunSheet&) {
             // Unlike BLA, HUB is not in the F3 list either.
             toNumber(t);
             t.Enter("3001");
             t.driver.answerDefault();
             t.Enter("HUB");
         },
         {"Area Code does not exists , For verification press F3 to View Codes"}, "txtAreaCode"},
        {"an unknown staff code",
         none,
         [toNumber](ManualSheetTest& t, frmManualRunSheet&) {
             // The area has to pass first, so MGR is entered before the answer is set; SetUp adds
             // only staff 101 and 102.
             toNumber(t);
             t.Enter("3001");
             t.Enter("MGR");
             t.driver.answerDefault();
             t.Enter("999");
         },
         {"Staff Code does not exists , For verification press F3 to View Codes"}, "txtStaffCode"},
        {"an empty origin",
         none,
         [toLines](ManualSheetTest& t, frmManualRunSheet& s) {
             // Two blanks are typed, so an origin of spaces counts as empty.
             toLines(t, s);
             t.driver.answerDefault();
             t.Enter("  ");
         },
         {"Origin Should not be Empty"}, "txtOrigin"},
        {"a consignment on a run sheet of the day",
         [](ManualSheetTest& t) { t.AddLine({.runsheetNo = 4000, .mode = "Scanner", .number = 1234567}); },
         consignment("1234567"), {kOnDay}, "txtConsignmentNo"},
        {"on the second load, a consignment on no line of the day",
         [](ManualSheetTest& t) { t.AddLine({.runsheetNo = 4000, .day = ManualSheetTest::DayBefore(), .number = 1234567, .deliveryStatus = "N"}); },
         consignment("1234567"), {"Consignment Number Not Found in I Load"}, "txtConsignmentNo", 2},
        {"on the second load, a consignment delivered on the first",
         [](ManualSheetTest& t) { t.AddLine({.runsheetNo = 4000, .number = 1234567}); }, consignment("1234567"),
         {kOnDay}, "txtConsignmentNo", 2},
        {"on the second load, a consignment with a first-load 'N' and a delivered line",
         [](ManualSheetTest& t) {
             // This line alone would let the number through on the second load. The second one, on
             // sheet 4001 and delivered, is what causes the refusal.
             t.AddLine({.runsheetNo = 4000, .number = 1234567, .deliveryStatus = "N"});
             t.AddLine({.runsheetNo = 4001, .number = 1234567, .load = 2});
         },
         consignment("1234567"), {kOnDay}, "txtConsignmentNo", 2},
        {"an empty consignee name",
         none,
         [toLines](ManualSheetTest& t, frmManualRunSheet& s) {
             // The bare Return passes over the party code; the name then gets blanks only, which
             // count as empty.
             toLines(t, s);
             t.Enter("ZNP");
             t.Enter("1234567");
             t.Enter();
             t.driver.answerDefault();
             t.Enter("   ");
         },
         {"Consignee Name should not be blank"}, "txtConsigneeName"},
        {"the last address line with no consignment accepted",
         none,
         [toLines](ManualSheetTest& t, frmManualRunSheet& s) {
             // The focus is set directly, since going box by box would never reach the last
             // address line without an accepted number.
             toLines(t, s);
             t.driver.focus("txtAddress3");
             t.driver.answerDefault();
             t.Enter();
         },
         {"Enter Consignment No."}, "txtConsignmentNo"},
        {"the last address line after the number was changed",
         none,
         [toLines](ManualSheetTest& t, frmManualRunSheet& s) {
             // The number is accepted first and then altered by typing a 9 without Return. The
             // earlier acceptance no longer counts, so the last address line stores nothing and
             // sends the focus back to the number.
             toLines(t, s);
             t.Enter("ZNP");
             t.Enter("1234567");
             t.Enter();
             t.Enter("RAVI");
             t.driver.focus("txtConsignmentNo");
             t.driver.type("9");
             t.driver.focus("txtAddress3");
             t.driver.answerDefault();
             t.Enter();
         },
         {"Enter Consignment No."}, "txtConsignmentNo"},
        {"the party code the operator would not create",
         none,
         [toLines](ManualSheetTest& t, frmManualRunSheet& s) {
             // The default answer declines the offer: the focus stays on the party code, and the
             // test checks that no party ZZ was written.
             toLines(t, s);
             t.Enter("ZNP");
             t.Enter("1234567");
             t.driver.answerDefault();
             t.Enter("ZZ");
         },
         {"Do You want to Create Party"}, "txtPartyCode"},
    };
}

// The parameter is just a position in the list, which the test body builds again for itself.
class ManualSheetRefusal : public ManualSheetTest, public ::testing::WithParamInterface<int> {};

TEST_P(ManualSheetRefusal, RefusesWithItsMessageAndWritesNothing) {
    // A copy, not a reference: the list is a temporary that is gone at the end of this statement.
    const Refusal c = Refusals().at(static_cast<std::size_t>(GetParam()));
    SCOPED_TRACE(c.what);
    c.seed(*this);
    // Counted after the seed, so that only lines written by the screen would change the number.
    const long long lines = Count("SELECT COUNT(*) FROM RunsheetDetails");
    OnScreen(
        [&](frmManualRunSheet& s) {
            c.act(*this, s);
            EXPECT_EQ(TakePrompts(), c.prompts);
            EXPECT_EQ(Focused(), c.focus);
        },
        c.loadNo);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), lines);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
    // Aimed at the declined party code, the one case that types ZZ; it holds trivially for the
    // others.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_PartyMaster WHERE PartyCode = 'ZZ'"), 0);
}

// Range leaves out its end value, so the positions run from 0 to one less than the size.
INSTANTIATE_TEST_SUITE_P(Cases, ManualSheetRefusal, ::testing::Range(0, static_cast<int>(Refusals().size())));

TEST_F(ManualSheet, TheSecondLoadTakesAConsignmentNotDeliveredOnTheFirst) {
    // The consignment went out on the first load under another sheet and came back with "N", which
    // is what the second load requires.
    AddLine({.runsheetNo = 4000, .number = 1234567, .deliveryStatus = "N"});
    OnScreen(
        [&](frmManualRunSheet&) {
            StartSheet("3001");
            KeyLine("ZNP", "1234567", "RAVI");
            EXPECT_EQ(Focused(), "txtOrigin");
        },
        2);
    // The stored line carries load 2 because the screen was opened from the re-delivery item.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 3001 AND LoadDetails = 2"), 1);
}

// Page Down is tried in turn with the macro off, with it on but nothing recorded, and with a
// consignee recorded but a number that is refused.
TEST_F(ManualSheet, TheMacroRepeatsOnlyWhileOnAndAfterAConsigneeWasRecorded) {
    OnScreen([&](frmManualRunSheet& s) {
        StartSheet("3001");
        Enter("ZNP");
        driver.type("1111111");
        driver.press(ui::key::PageDown);  // macro off: nothing
        EXPECT_EQ(s.txtConsignmentNo.text(), "1111111");
        driver.answerDefault();
        driver.press(ui::key::PageUp);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Macro Started"});
        driver.press(ui::key::PageDown);  // no consignee recorded yet: nothing
        EXPECT_EQ(s.txtConsignmentNo.text(), "1111111");
        // The number is still in the box and no line exists, so neither Page Down stored anything.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 0);
        // A repeat of a consignment on another run sheet of the day is
        // refused by the consignment check.
        Enter();
        // Of these five Returns the first accepts 1111111 and the last, on the final address line,
        // stores it. RAVI is then the recorded consignee, with both address lines left empty.
        Enter();
        Enter("RAVI");
        Enter();
        Enter();
        // Stored while the screen is open, so the check has to look in the table at the time of
        // Page Down.
        AddLine({.runsheetNo = 4000, .mode = "Scanner", .number = 2222222, .printStatus = 1});
        Enter();
        driver.type("2222222");
        driver.answerDefault();
        driver.press(ui::key::PageDown);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Consignment Number Already Exist above origin ...."});
        // Page Up in the origin box stops the macro and empties the origin.
        driver.press(ui::key::Up);
        driver.answerDefault();
        driver.press(ui::key::PageUp);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Macro Stoped"});
        EXPECT_FALSE(s.MacroOn());
        EXPECT_EQ(s.txtOrigin.text(), "");
        driver.press(ui::key::PageUp);  // off: nothing
        EXPECT_TRUE(TakePrompts().empty());
    });
    // Only the keyed line was stored; the refused repeat left nothing behind.
    EXPECT_EQ(SheetLines(), std::vector<std::string>{"ZNP 1111111 #1 g1"});
}

TEST_F(ManualSheet, EscEndsTheEntryAndTheStoredLinesStay) {
    OnScreen([&](frmManualRunSheet& s) {
        StartSheet("3001");
        // The line is in the table as soon as its last box is entered, before any save, which is
        // why Esc cannot lose it.
        KeyLine("ZNP", "1234567", "RAVI");
        driver.press(ui::key::Escape);
        EXPECT_EQ(Focused(), "cmdNew");
        EXPECT_TRUE(s.cmdNew.enabled());
        EXPECT_FALSE(s.txtOrigin.enabled());
        EXPECT_FALSE(s.dtpRunsheetDate.enabled());
        driver.press(ui::key::F6);  // nothing to save from New
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 3001"), 1);
    // Neither Esc nor the F6 after it wrote a header, though the sheet has a line.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
}

TEST_F(ManualSheet, F6WithNoLineSavesNothing) {
    OnScreen([&](frmManualRunSheet&) {
        StartSheet("3001");
        // No answer is set, because F6 on a sheet without lines is expected to do nothing, not
        // even show a message.
        driver.press(ui::key::F6);
        EXPECT_TRUE(TakePrompts().empty());
        EXPECT_EQ(Focused(), "txtOrigin");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
}

TEST_F(ManualSheet, TheAreaListOffersEveryBranchAndAPickIsTaken) {
    OnScreen([&](frmManualRunSheet& s) {
        driver.click("cmdNew");
        Enter();
        Enter("3001");
        driver.press(ui::key::F3);
        ASSERT_TRUE(s.lstAreaCode.visible());
        std::vector<std::string> codes;
        // The rows are reduced to their codes before the comparison, which also checks their
        // order.
        for (int i = 0; i < s.lstAreaCode.listCount(); ++i)
            codes.push_back(runsheet::PickedCode(s.lstAreaCode.list(i)));
        EXPECT_EQ(codes, (std::vector<std::string>{"BLA", "FRT", "MGR"}));
        // Return with no row chosen by hand takes the first one, BLA, and moves on to the staff
        // code.
        Enter();
        EXPECT_EQ(s.txtAreaCode.text(), "BLA");
        EXPECT_EQ(Focused(), "txtStaffCode");
        // The same keys in the staff box pick 101, the first of its list.
        driver.press(ui::key::F3);
        Enter();
        EXPECT_EQ(s.txtStaffCode.text(), "101");
        EXPECT_EQ(s.lblStaffNameValue.caption(), "RAMU");
        EXPECT_EQ(Focused(), "txtOrigin");
    });
}

// The box holds 14 characters, but a pasted exponent reaches past what the
// consignment column keeps: refused at the box by name, not taken as none
// (which would offer a dummy POD), and no line is stored.
TEST_F(ManualSheet, APastedConsignmentNumberBeyondItsColumnIsRefusedAtTheBox) {
    // Branch ZNP with origin XYZ is the same setting in which an empty number offers a dummy POD
    // in the next test. A number wrongly read as none would therefore show that prompt here.
    common::gBranchCode = "ZNP";
    const long long lines = Count("SELECT COUNT(*) FROM RunsheetDetails");
    // The column holds up to 9223372036854775807, about 9.2e18, so 1e19 is just past it. 1e308
    // still fits a double, while 99e99999 is beyond even that.
    for (const char* number : {"1e19", "1e308", "99e99999"}) {
        SCOPED_TRACE(number);
        // The screen is opened anew for each number, while the line count was taken once before
        // the loop and must hold throughout.
        OnScreen([&](frmManualRunSheet&) {
            StartSheet("3001");
            Enter("XYZ");
            driver.answerDefault();
            KeyIntoBox(driver, "txtConsignmentNo", number, Keyed::Pasted);
            EXPECT_EQ(TakePrompts(),
                      std::vector<std::string>{"Consignment No is too large: enter at most 9223372036854775807"});
            EXPECT_EQ(Focused(), "txtConsignmentNo");
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), lines);
        });
    }
}

TEST_F(ManualSheet, AnEmptyConsignmentNumberOffersADummyPodThatFillsTheBoxes) {
    common::gBranchCode = "ZNP";
    OnScreen([&](frmManualRunSheet& s) {
        StartSheet("3001");
        Enter("XYZ");
        driver.answerDefault();  // No
        Enter();
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Do you want to create Dummy POD ?"});
        // Declining leaves the focus where it was, so the same empty box can raise the offer again
        // below.
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        bool shown = false;
        // The handler has to be in place before the Return that opens the form, because it runs
        // inside that key press. The flag shows afterwards that it really ran.
        driver.onModal("frmPodCreate", [&](ui::Form& form) {
            shown = true;
            auto& pod = dynamic_cast<pod::frmPodCreate&>(form);
            // While the POD form is open, clicks and keys go to it and not to the run sheet behind
            // it.
            driver.click("cmdNew");
            // The date and the origin are handed over from the run sheet and are not typed here.
            EXPECT_EQ(pod.dtpPodCreateDate.text(), "10-Mar-2025");
            EXPECT_EQ(pod.txtOrigin.text(), "XYZ");
            Enter();
            Enter();
            Enter("0.25");
            Enter("1");
            Enter("778900");
            // Three boxes for the sender, two of them left empty, then three for the receiver. The
            // receiver's three are the ones that come back to the run sheet.
            for (const char* line : {"SENDER CO", "", "", "RECEIVER LTD", "PARK ST", "TOWN"})
                Enter(line);
            driver.answerDefault();
            driver.click("cmdSave");
        });
        // Yes answers the offer raised by the next Return; the POD form plays out and closes
        // before that call comes back.
        driver.answer(MsgResult::Yes);
        Enter();
        EXPECT_TRUE(shown);
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        EXPECT_EQ(s.txtConsignmentNo.text(), "778900");
        EXPECT_EQ(s.txtConsigneeName.text(), "RECEIVER LTD");
        EXPECT_EQ(s.txtAddress2.text(), "PARK ST");
        EXPECT_EQ(s.txtAddress3.text(), "TOWN");
        driver.clearMessages();
        // The number handed back is checked like a typed one and stored.
        Enter();
        EXPECT_EQ(Focused(), "txtPartyCode");
        // Four bare Returns pass the party code, the name and both address lines, keeping what the
        // POD filled in; the last one stores the line.
        for (int box = 0; box < 4; ++box)
            Enter();
    });
    EXPECT_EQ(SheetLines(), std::vector<std::string>{"XYZ 778900 #1 g1"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsigneeName = 'RECEIVER LTD' "
                    "AND ConsigneeAddress1 = 'PARK ST' AND ConsigneeAddress2 = 'TOWN'"),
              1);
}

// Seed must run before the screen opens, and TakeUp relies on it: without stored lines the number
// 3001 would raise no question and the focus would go to the area instead.
class ManualSheetGrid : public ManualSheetTest {
protected:
    // Sheet 3001 of today keyed on two PCs: serials 1 to 5, the second of
    // them ZNP 1000002 also under origin BLR on another sheet; and sheet 3002.
    void Seed() {
        // Odd serials belong to PC-1 and even ones to PC-2, so 1000002 and 1000004 are another
        // PC's lines.
        for (int serial = 1; serial <= 5; ++serial)
            AddLine({.number = 1000000 + serial, .serial = serial, .machine = serial % 2 ? "PC-1" : "PC-2"});
        AddLine({.runsheetNo = 3002, .origin = "BLR", .number = 1000002, .serial = 1});
        AddLine({.runsheetNo = 3002, .number = 1000009, .serial = 2});
    }
    // Clears the question about the existing documents, so the next TakePrompts sees only what the
    // test itself causes.
    void TakeUp() {
        driver.click("cmdNew");
        Enter();
        driver.answer(MsgResult::Yes);
        Enter("3001");
        driver.clearMessages();
        ASSERT_EQ(Focused(), "txtOrigin");
    }
    // Rows and columns count from 0: row 1, column 2 is the consignee name of the second line.
    // Return completes the change.
    void TypeIntoCell(int row, int col, const std::string& text) {
        driver.clickCell("DGDRUNSHEET", row, col);
        driver.type(text);
        driver.press(ui::key::Return);
    }
};

TEST_F(ManualSheetGrid, F2ShowsEveryPcsLinesOfTheSheetAndChangesExactlyOne) {
    Seed();
    OnScreen([&](frmManualRunSheet& s) {
        driver.click("cmdNew");
        Enter();
        // No line is stored under 3003, so it is taken as a new sheet without a question.
        Enter("3003");
        Enter("MGR");
        Enter("101");
        driver.answerDefault();
        driver.press(ui::key::F2);  // a new sheet has no line yet
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"There is no Entries Available"});
        EXPECT_EQ(Focused(), "txtOrigin");
        // Ends the new sheet, which has no line, so that New can be clicked again in TakeUp.
        driver.press(ui::key::Escape);

        TakeUp();
        // Typed without Return, to see after the grid is closed that the box still holds it.
        driver.type("ZNP");
        driver.press(ui::key::F2);
        ASSERT_TRUE(s.editor().fraRunsheet.visible());
        ui::DataGrid& grid = s.editor().DGDRUNSHEET;
        // All five lines are shown, those of PC-2 as well, while the two of sheet 3002 are left
        // out.
        EXPECT_EQ(grid.rowCount(), 5);
        EXPECT_EQ(grid.columnCount(), 5);
        std::vector<std::string> heads;
        for (int col = 0; col < grid.columnCount(); ++col)
            heads.push_back(grid.column(col).caption);
        EXPECT_EQ(heads, (std::vector<std::string>{"Origin", "Consign.No", "Consignee Name", "Address1", "Address2"}));
        EXPECT_EQ(s.editor().lblfraRunsheetDateValue.caption(), "10-Mar-2025");
        // Staff 102, which AddLine gives its lines, and not the 101 typed for sheet 3003 just
        // before.
        EXPECT_EQ(s.editor().lblStaffCodevalue.caption(), "SOMU");
        EXPECT_EQ(s.editor().lblfraAreaCodeValue.caption(), "MG ROAD");

        TypeIntoCell(1, 2, "NEW NAME");  // the second line, keyed on PC-2
        // Meant for the refusal two edits further on; the change to BLR is expected to raise no
        // prompt.
        driver.answerDefault();
        TypeIntoCell(3, 0, "BLR");  // BLR 1000004 is free
        // Row 2 is ZNP 1000003, and ZNP 1000009 is already on the other sheet of the same day. The
        // change is refused and the line keeps its number.
        TypeIntoCell(2, 1, "1000009");  // on sheet 3002 today
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Already Exists"});
        driver.press(ui::key::Escape);
        EXPECT_FALSE(s.editor().fraRunsheet.visible());
        EXPECT_EQ(Focused(), "txtOrigin");
        EXPECT_EQ(s.txtOrigin.text(), "ZNP");
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "5");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsigneeName = 'NEW NAME'"), 1);
    // The same count with number, sheet and PC added shows that the changed row is the chosen one,
    // though it was keyed on another PC.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsigneeName = 'NEW NAME' AND ConsignmentNo = 1000002 "
                    "AND RunsheetNo = 3001 AND MachineId = 'PC-2'"),
              1);
    EXPECT_EQ(SheetLines(), (std::vector<std::string>{"ZNP 1000001 #1 g1", "ZNP 1000002 #2 g1", "ZNP 1000003 #3 g1",
                                                      "BLR 1000004 #4 g1", "ZNP 1000005 #5 g1"}));
    // The other sheet also has a consignment 1000002, under BLR, and must come through unchanged.
    EXPECT_EQ(SheetLines(3002), (std::vector<std::string>{"BLR 1000002 #1 g1", "ZNP 1000009 #2 g1"}));
}

TEST_F(ManualSheetGrid, F5DeletesOneLineLogsItAndClosesUpTheSerials) {
    Seed();
    OnScreen([&](frmManualRunSheet& s) {
        TakeUp();
        driver.press(ui::key::F2);
        // F5 is pressed from the grid and opens the delete frame over it.
        driver.press(ui::key::F5);
        ASSERT_TRUE(s.editor().fraDelete.visible());
        driver.type("10A00x002");  // digits only
        EXPECT_EQ(s.editor().txtFrameConsignmentNo.text(), "1000002");
        driver.press(ui::key::Return);
        // 1000002 is stored under two origins, but only the one on this sheet is offered for
        // deletion.
        ASSERT_EQ(s.editor().cboFrameOrigin.listCount(), 1);  // not BLR of sheet 3002
        driver.press(ui::key::Return);
        // Set before the click, as the confirmation comes up while the delete button is being
        // handled.
        driver.answer(MsgResult::Yes);
        driver.click("cmdDelete");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Are u Sure to Delete this Record"});
        EXPECT_FALSE(s.editor().fraDelete.visible());
        // Grid and count label both follow the deletion at once, with no need to open the sheet
        // again.
        EXPECT_EQ(s.editor().DGDRUNSHEET.rowCount(), 4);
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "4");
        driver.press(ui::key::Escape);
        KeyLine("ZNP", "1000006", "RAVI");  // the next serial after the closed-up ones
    });
    // With serial 2 gone, 1000003 moves from 3 to 2 and the rest follow, leaving 4 as the highest.
    // The line keyed afterwards therefore gets serial 5.
    EXPECT_EQ(SheetLines(), (std::vector<std::string>{"ZNP 1000001 #1 g1", "ZNP 1000003 #2 g1", "ZNP 1000004 #3 g1",
                                                      "ZNP 1000005 #4 g1", "ZNP 1000006 #5 g2"}));
    EXPECT_EQ(SheetLines(3002), (std::vector<std::string>{"BLR 1000002 #1 g1", "ZNP 1000009 #2 g1"}));
    // The deleted line leaves a record of its origin and number, the screen it was deleted from
    // and the sheet it was on.
    db::Recordset log = gMainConnection->query("SELECT Origin, ConsignmentNo, EntryType, Remarks FROM tab_Deleted");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log.field(0).asText(), "ZNP");
    EXPECT_EQ(log.field(1).asInteger(), 1000002);
    EXPECT_EQ(log.field(2).asText(), "Manual Runsheet Entry");
    EXPECT_EQ(log.field(3).asText(), "RunsheetNo 3001");
}

} // namespace
} // namespace despatchly::testing
