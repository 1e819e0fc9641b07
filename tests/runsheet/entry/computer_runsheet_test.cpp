// The computer run sheet screen through its menu commands and the
// operator's keys: the header, lines for a party and for a typed consignee
// with their groups, a party created once, the checks of a typed or repeated
// consignment, the dummy POD offer and the save under the server's next
// number.

#include "computer_station.h"

#include "common/dummy_pod_opener.h"
#include "common/shared_state.h"
#include "shell/screen_registry.h"

namespace despatchly::testing {
namespace {

using runsheet::frmComputerRunSheet;
using ui::MsgResult;


class ComputerRunsheet : public ComputerRunsheetTest {};

// The two items differ only in the load they set: 1 is the first load and 2 the re-delivery, while
// the run sheet mode is the same for both. The table of consignment checks further down relies on
// this to reach either set of checks by item name.
TEST_F(ComputerRunsheet, BothHiddenMenuItemsOpenTheScreenInItsModeWithItsLoad) {
    for (const auto& [item, load] : {std::pair{"MNU_RUNSHEET_ENTRY", 1}, std::pair{"mnuRunsheetEnt", 2}}) {
        SCOPED_TRACE(item);
        FromMenuItem(item, [&, load = load](frmComputerRunSheet& s) {
            EXPECT_EQ(s.caption(), "Delivery Run Sheet Entry Form");
            EXPECT_EQ(s.lblTitle.caption(), "Delivery RunSheet Entry");
            EXPECT_EQ(common::gRunsheetMode, "ScannerParty");
            EXPECT_EQ(common::gLoadNo, load);
            EXPECT_EQ(Focused(), "cmdNew");
            EXPECT_TRUE(s.lblRunSheetDateValue.visible());
            EXPECT_EQ(s.lblRunSheetDateValue.caption(), "10-Mar-2025");
            EXPECT_FALSE(s.dtpRunsheetDate.visible());
            EXPECT_FALSE(s.txtRunsheetNo.visible());
            EXPECT_FALSE(s.editor().fraRunsheet.visible());
            EXPECT_FALSE(s.txtConsignmentNo.enabled());
        });
    }
}

TEST_F(ComputerRunsheet, TheHeaderTakesAreaAndStaffFromTheirBoxesAndLists) {
    OnScreen([&](frmComputerRunSheet& s) {
        driver.click("cmdNew");
        ASSERT_EQ(Focused(), "txtAreaCode");
        // A digit is dropped, letters become capitals; a type 2 area, an
        // inactive one and another branch's are refused.
        for (const char* refused : {"hub", "OLD", "BLA"}) {
            // The answer is queued before Enter, because the prompt comes up while that key is
            // being handled.
            driver.answerDefault();
            Enter(refused);
            EXPECT_EQ(driver.prompts().back(), "Area Code does not exists , For verification press F3 to View Codes");
            EXPECT_EQ(s.txtAreaCode.text(), "");
            EXPECT_EQ(Focused(), "txtAreaCode");
        }
        Enter("m1gr");
        EXPECT_EQ(s.txtAreaCode.text(), "MGR");
        EXPECT_EQ(s.lblAreaNameValue.caption(), "MG ROAD");
        ASSERT_EQ(Focused(), "txtStaffCode");
        driver.answerDefault();
        Enter("x9");
        EXPECT_EQ(driver.prompts().back(), "Staff Code does not exists , For verification press F3 to View Codes");
        Enter();  // a blank staff box opens the list
        ASSERT_EQ(Focused(), "lstStaffCode");
        EXPECT_EQ(s.lstStaffCode.listCount(), 2);
        // The list opens on its first entry, 1001, so one Down reaches 1002.
        driver.press(ui::key::Down);
        Enter();
        EXPECT_EQ(s.txtStaffCode.text(), "1002");
        EXPECT_EQ(s.lblStaffNameValue.caption(), "SOMU");
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        // Esc in the area box cancels the header back to New.
        driver.focus("txtAreaCode");
        driver.press(ui::key::Escape);
        EXPECT_EQ(Focused(), "cmdNew");
        EXPECT_FALSE(s.txtConsignmentNo.enabled());
    });
}

// Five consignments go in for two consignees, so the serial number runs from 1 to 5 while the
// group number changes once, at the fourth line. Until F6 the lines are stored with run sheet
// number 0; the save then numbers them together and adds one master row.
TEST_F(ComputerRunsheet, LinesForAPartyAndATypedConsigneeAreGroupedAndSavedUnderTheNextNumber) {
    OnScreen([&](frmComputerRunSheet& s) {
        StartRunsheet();
        Enter("BLR1001");
        ASSERT_EQ(Focused(), "txtPartyCode");
        // The known code fills the consignee and both address boxes, so the three Enters below
        // merely confirm them and the last one stores the line.
        Enter("pa");
        EXPECT_EQ(s.txtConsigneeName.text(), "ACME TRADERS");
        EXPECT_EQ(s.txtAddress2.text(), "4 MILL ROAD");
        EXPECT_EQ(s.txtAddress3.text(), "ZENPUR");
        Enter();
        Enter();
        Enter();
        ASSERT_EQ(Focused(), "txtConsignmentNo");
        // The party code stays in its box after a line is stored. StoreLine depends on that, as it
        // presses Enter through the boxes without typing.
        EXPECT_EQ(s.txtPartyCode.text(), "PA");
        StoreLine("BLR1002");
        StoreLine("blr1003");
        // A new party with a typed consignee and address; each box comes
        // with its text selected, so typing replaces it.
        Enter("BLR1004");
        // PZ is unknown, so the screen asks whether to create it. After Yes the party is created
        // only on Enter in the last address box, once name and address have been typed.
        driver.answer(MsgResult::Yes);
        Enter("PZ");
        EXPECT_EQ(driver.prompts().back(), "Do You want to Create Party");
        ASSERT_EQ(Focused(), "txtConsigneeName");
        // The box lets a single apostrophe through: the second one and the digit 9 are dropped
        // from the typed text.
        driver.type("KING ' S' CORNER9");
        EXPECT_EQ(s.txtConsigneeName.text(), "KING ' S CORNER");
        Enter();
        Enter("2 hill st");
        driver.answerDefault();
        Enter("zenpur");
        EXPECT_EQ(driver.prompts().back(), "New Party Created");
        // The same party again: found, not created twice.
        driver.clearMessages();
        StoreLine("BLR1005");
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "5");

        // The party keeps the name as the box shows it, with blanks around the apostrophe (doubled
        // here for SQL), whereas the lines checked below hold it as KING'S CORNER.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_PartyMaster WHERE PartyCode = 'PZ' AND PartyName = 'KING '' S CORNER' "
                        "AND Address1 = '2 HILL ST' AND Address2 = 'ZENPUR' AND CreateUser = 'RAVI' "
                        "AND MobileNo IS NULL AND BranchCode IS NULL"),
                  1);
        struct Stored {
            long long number;
            int serial, group;
            const char* consignee;
            const char* address1;
        };
        const Stored stored[] = {{1001, 1, 1, "ACME TRADERS", "4 MILL ROAD"}, {1002, 2, 1, "ACME TRADERS", "4 MILL ROAD"},
                                 {1003, 3, 1, "ACME TRADERS", "4 MILL ROAD"}, {1004, 4, 2, "KING'S CORNER", "2 HILL ST"},
                                 {1005, 5, 2, "KING'S CORNER", "2 HILL ST"}};
        for (const Stored& l : stored) {
            SCOPED_TRACE(l.number);
            // Run sheet number 0 with print status 0 marks a line as not yet saved. The entry time
            // is the ten o'clock that SetUp gives the clock, and a count of exactly 1 also rules
            // out a line stored twice.
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'BLR' AND ConsignmentNo = ? "
                            "AND SerialNo = ? AND GroupNo = ? AND ConsigneeName = ? AND ConsigneeAddress1 = ? "
                            "AND RunsheetNo = 0 AND RunsheetDate = ? AND AreaCode = 'MGR' AND StaffCode = '1001' "
                            "AND DeliveryStatus = 'D' AND LoadDetails = 1 AND RunsheetMode = 'ScannerParty' "
                            "AND RunsheetPrintStatus = 0 AND MachineId = 'PC-1' AND CreateUser = 'RAVI' "
                            "AND EntryTime = '10:00:00' AND Ver_No = '1.0.27' AND Weight IS NULL AND PCode IS NULL",
                            {l.number, l.serial, l.group, l.consignee, l.address1, PcDay()}),
                      1);
        }

        driver.clearMessages();
        // F6 gives the five lines the next number and sets their print status to 1, and the master
        // row records how many there are. The screen then goes back to New.
        driver.press(ui::key::F6);
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(s.lblRunSheetNoValue.caption(), std::to_string(kFirstRunsheetNo));
        EXPECT_EQ(Focused(), "cmdNew");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetPrintStatus = 1",
                        {kFirstRunsheetNo}),
                  5);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? "
                        "AND AreaCode = 'MGR' AND StaffCode = '1001' AND RunsheetMode = 'ScannerParty' "
                        "AND DocumentsCount = 5 AND LoadDetails = 1 AND BranchCode = 'ZNP' AND MachineId = 'PC-1' "
                        "AND Contact_Name IS NULL",
                        {kFirstRunsheetNo, PcDay()}),
                  1);
        // The save leaves the VKM3 form and the 10 point font from SetUp set on the printer, but
        // no job has been recorded.
        EXPECT_EQ(laser->settings().formName, "VKM3");
        EXPECT_EQ(laser->font().sizePoints, 10);
        EXPECT_TRUE(laser->jobs().empty());

        // New finds nothing left to resume.
        driver.click("cmdNew");
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(Focused(), "txtAreaCode");
    });
}

// To be resumed, a line must match this screen's mode, this PC, today's date and run sheet number
// 0. Yes carries on from the last stored line; No deletes the pending lines and leaves the others
// untouched.
TEST_F(ComputerRunsheet, NewResumesThisPcsUnsavedLinesOfTodayOrDropsThem) {
    AddLine({.number = 7001, .serial = 1, .consignee = "A"});
    AddLine({.number = 7002, .serial = 2, .consignee = "B"});
    // AddLine stores its lines in group 1, so the second line's group is changed here to show that
    // the screen resumes from the last group.
    Month("UPDATE RunsheetDetails SET GroupNo = 2 WHERE ConsignmentNo = 7002");
    // Never this screen's: the scanner screen's line, another PC's, one of an
    // earlier day, and one numbered but not printed.
    AddLine({.mode = "Scanner", .number = 7101});
    AddLine({.machine = "PC-2", .number = 7102});
    AddLine({.number = 7103, .day = DayBefore()});
    AddLine({.number = 7104, .runsheetNo = 4444});
    OnScreen([&](frmComputerRunSheet& s) {
        driver.answer(MsgResult::Yes);
        driver.click("cmdNew");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"There is some Documents which are not have been "
                                                             "Printed, Do you want to continue with it ?"});
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "2");
        EXPECT_EQ(s.txtAreaCode.text(), "MGR");
        EXPECT_EQ(s.lblAreaNameValue.caption(), "MG ROAD");
        EXPECT_EQ(s.lblStaffNameValue.caption(), "1002");
        EXPECT_EQ(s.GroupNo(), 2);
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        Enter("BLR7003");
        // A blank party code is passed over without an offer to create a party, and the consignee
        // is typed by hand.
        Enter();
        Enter("NEW CO");  // another consignee than the last one: a new group
        Enter();
        Enter();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 7003 AND SerialNo = 3 "
                        "AND GroupNo = 3"),
                  1);
        // F2 shows only this screen's lines.
        driver.press(ui::key::F2);
        EXPECT_EQ(s.editor().DGDRUNSHEET.rowCount(), 3);
        driver.press(ui::key::Escape);

        // Esc in the header gives New back.
        driver.focus("txtAreaCode");
        driver.press(ui::key::Escape);
        driver.clearMessages();
        // Nothing was saved, so the lines are still pending, now three of them, and New asks
        // again. No deletes them, as the count of 0 after the screen has closed shows.
        driver.answer(MsgResult::No);
        driver.click("cmdNew");
        EXPECT_EQ(driver.prompts().size(), 1u);
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "");
        EXPECT_EQ(Focused(), "txtAreaCode");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (7001, 7002, 7003)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo > 7100 AND RunsheetPrintStatus = 0"),
              4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 0);
}

// The seeded line differs from this screen's own in its mode alone, since AddLine defaults to the
// same PC, the same day and number 0. F6 must neither number it nor create a master row, and F2
// must not list it.
TEST_F(ComputerRunsheet, F6SavesNothingOfAnotherScreenAndSaysSoWithoutLinesOfItsOwn) {
    AddLine({.mode = "Scanner", .number = 7101});
    OnScreen([&](frmComputerRunSheet& s) {
        StartRunsheet();
        driver.answerDefault();
        driver.press(ui::key::F6);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"No Records Found"});
        EXPECT_EQ(driver.messages()[0].box.title, kCompanyName);
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        EXPECT_EQ(s.lblRunSheetNoValue.caption(), "");
        driver.answerDefault();
        driver.press(ui::key::F2);
        EXPECT_EQ(driver.prompts().back(), "There is no Entries Available");
        EXPECT_FALSE(s.editor().fraRunsheet.visible());
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0 AND RunsheetPrintStatus = 0"), 1);
}

// A consignment typed and Enter: refused (with its message, or silently) or
// accepted, by the menu's load. A refusal writes nothing.
TEST_F(ComputerRunsheet, EachCheckOfATypedConsignmentRefusesWithItsMessageAndWritesNothing) {
    // One typed code, the lines stored before it and the outcome expected. The message has three
    // states, so the pointer must be tested for null before its first character is read.
    struct Case {
        const char* name;
        const char* item;
        const char* code;
        std::vector<Line> lines;
        bool localManifestCheck;
        const char* message;  // "": refused silently; nullptr: accepted
    };
    // Rows of the table keep pointers into this string, so it has to live as long as the table.
    const std::string exists = "Consignment Number Already Exists on the above origin";
    // On the first load, a line of today with the same origin and number refuses the code, even
    // with status N; ABC777 passes when the line is from the day before or belongs to ABD. On
    // re-delivery the code must be on today's first load: a line marked N lets it through, but a
    // further line marked D on load 2 still refuses it.
    const Case cases[] = {
        {"number 0", "MNU_RUNSHEET_ENTRY", "ABC0", {}, false, ""},
        {"no origin", "MNU_RUNSHEET_ENTRY", "123", {}, false, ""},
        {"no number", "MNU_RUNSHEET_ENTRY", "ABC", {}, false, ""},
        {"15 digits", "MNU_RUNSHEET_ENTRY", "ABC123456789012345", {}, false, ""},
        {"12S4 is no number", "MNU_RUNSHEET_ENTRY", "ABC12D4", {}, false, ""},
        {"not on the local manifest", "MNU_RUNSHEET_ENTRY", "ABC777", {}, true,
         "Consignment Number : 777 Not Scanned in Local Manifest"},
        {"first load: on another PC's run sheet today", "MNU_RUNSHEET_ENTRY", "ABC777",
         {{.machine = "PC-2", .origin = "ABC", .number = 777, .runsheetNo = 5, .printStatus = 1}}, false,
         exists.c_str()},
        {"first load: not delivered on the first load today", "MNU_RUNSHEET_ENTRY", "ABC777",
         {{.machine = "PC-2", .origin = "ABC", .number = 777, .deliveryStatus = "N"}}, false, exists.c_str()},
        {"first load: only on an earlier day", "MNU_RUNSHEET_ENTRY", "ABC777",
         {{.origin = "ABC", .number = 777, .day = DayBefore()}}, false, nullptr},
        {"first load: same number, other origin", "MNU_RUNSHEET_ENTRY", "ABC777",
         {{.machine = "PC-2", .origin = "ABD", .number = 777}}, false, nullptr},
        {"re-delivery: not on today's first load", "mnuRunsheetEnt", "ABC777", {}, false,
         "Consignment Number Not Found in Ist Load....."},
        {"re-delivery: not delivered on the first load", "mnuRunsheetEnt", "ABC777",
         {{.machine = "PC-2", .origin = "ABC", .number = 777, .runsheetNo = 5, .printStatus = 1,
           .deliveryStatus = "N"}},
         false, nullptr},
        {"re-delivery: one line of several refuses", "mnuRunsheetEnt", "ABC777",
         {{.machine = "PC-2", .origin = "ABC", .number = 777, .runsheetNo = 5, .printStatus = 1,
           .deliveryStatus = "N"},
          {.machine = "PC-2", .origin = "ABC", .number = 777, .deliveryStatus = "D", .load = 2}},
         false, exists.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with just its own lines, since ABC777 is used again and again and a
        // leftover line would change the outcome.
        Month("DELETE FROM RunsheetDetails");
        for (const Line& line : c.lines)
            AddLine(line);
        // A global outlives the row, so it is set each time; otherwise the one row that turns it
        // on would affect those after it.
        common::gLocalManifestCheck = c.localManifestCheck;
        const long long before = Count("SELECT COUNT(*) FROM RunsheetDetails");
        FromMenuItem(c.item, [&](frmComputerRunSheet& s) {
            StartRunsheet();
            driver.clearMessages();
            // An answer is queued only where a message is due; a silent refusal must raise no box
            // at all.
            if (c.message && *c.message)
                driver.answerDefault();
            Enter(c.code);
            if (!c.message) {
                EXPECT_EQ(Focused(), "txtPartyCode");
                Enter("PA");
                Enter();
                Enter();
                Enter();
                EXPECT_TRUE(driver.prompts().empty());
                EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), before + 1);
                return;
            }
            EXPECT_EQ(driver.prompts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            if (*c.message) {
                // The local manifest message has a box title of its own. The row's flag is enough
                // to pick it, because the one row that sets the flag expects that message.
                EXPECT_EQ(driver.messages()[0].box.title,
                          c.localManifestCheck ? std::string("Despatchly") : std::string(kCompanyName));
            }
            EXPECT_EQ(s.txtConsignmentNo.text(), "");
            EXPECT_EQ(Focused(), "txtConsignmentNo");
            // Enter in the last address box stores only an accepted code.
            driver.focus("txtAddress3");
            Enter();
            EXPECT_EQ(Focused(), "txtConsignmentNo");
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), before);
        });
    }
}

// Page Up starts the macro; Page Down stores the typed number for the
// consignee it remembered, under the origin last split, after the same checks.
TEST_F(ComputerRunsheet, RepeatLinesTakeTheMacrosConsigneeAndPassTheChecksOfEnter) {
    // Number 2009 is already on another PC's run sheet, which lets the table below try a clash
    // beyond this PC. The counts filter on PC-1 to leave this line out.
    AddLine({.machine = "PC-2", .origin = "BLR", .number = 2009, .runsheetNo = 9, .printStatus = 1});
    OnScreen([&](frmComputerRunSheet& s) {
        StartRunsheet();
        driver.press(ui::key::PageDown);  // before the macro: nothing
        EXPECT_TRUE(driver.prompts().empty());
        driver.answerDefault();
        driver.press(ui::key::PageUp);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Macro Started"});
        driver.type("2001");
        driver.press(ui::key::PageDown);  // no consignee remembered yet: nothing
        EXPECT_EQ(s.txtConsignmentNo.text(), "2001");
        for (int key = 0; key < 4; ++key)
            driver.press(ui::key::Back);
        // This line gives the macro its consignee, BHARAT STORES from party PB, and the origin BLR
        // for the bare numbers that follow.
        Enter("BLR2001");
        Enter("PB");
        Enter();
        Enter();
        Enter();
        ASSERT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'"), 1);

        struct Case {
            const char* typed;
            const char* message;  // "": refused silently; nullptr: stored
        };
        // Page Down takes a bare number, so BLR2002 with its letters is refused where Enter would
        // split it. 2001 clashes with this PC's own unsaved line and 2009 with the one on PC-2.
        // The refused BLR2002 leaves 2002 free to be stored later in the table.
        const Case cases[] = {{"BLR2002", ""},      {"0", ""},     {"123456789012345", ""},
                              {"2001", "Consignment Number Already Exists on the above origin"},
                              {"2009", "Consignment Number Already Exists on the above origin"},
                              {"2002", nullptr}, {"2003", nullptr}};
        long long lines = 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            driver.clearMessages();
            if (c.message && *c.message)
                driver.answerDefault();
            driver.type(c.typed);
            driver.press(ui::key::PageDown);
            EXPECT_EQ(s.txtConsignmentNo.text(), "");
            EXPECT_EQ(Focused(), "txtConsignmentNo");
            if (c.message) {
                EXPECT_EQ(driver.prompts(),
                          *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            } else {
                ++lines;
            }
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'"), lines);
        }
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'BLR' AND ConsignmentNo = 2003 "
                        "AND SerialNo = 3 AND GroupNo = 1 AND ConsigneeName = 'BHARAT STORES' "
                        "AND ConsigneeAddress1 = '9 TANK STREET' AND ConsigneeAddress2 = ''"),
                  1);
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "3");

        // With the local manifest check on, a repeat line must be on it.
        common::gLocalManifestCheck = true;
        driver.clearMessages();
        driver.answerDefault();
        driver.type("2004");
        driver.press(ui::key::PageDown);
        EXPECT_EQ(driver.prompts(),
                  std::vector<std::string>{"Consignment Number : 2004 Not Scanned in Local Manifest"});
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'"), 3);
    });
}

// A stand-in for the dummy POD entry: shown modally, it hands a consignment
// back into the opener's boxes.
class PodStandIn : public ui::Form, public common::DummyPodEntry {
public:
    explicit PodStandIn(ui::Application& app) : Form(app, "frmPodCreate") {}
    void OpenedBy(const common::DummyPodOpener& opener) override { opener_ = opener; }
    // Writes straight into the opener's boxes through the kept pointers, so OpenedBy must have run
    // before and the opening screen must still exist.
    void HandBack() {
        opener_.consignmentNo->setText("DPD1234");
        opener_.consigneeName->setText("DUMMY CONSIGNEE");
    }

private:
    common::DummyPodOpener opener_;
};

// Enter on an empty box asks first. No opens nothing; Yes shows the entry modally, and on return
// the boxes hold what it handed back while no line has been stored.
TEST_F(ComputerRunsheet, AnEmptyConsignmentBoxOffersADummyPodShownModally) {
    shell::ScopedScreenRegistration pod("frmPodCreate", [](shell::ScreenContext& context) {
        return std::make_unique<PodStandIn>(context.app);
    });
    OnScreen([&](frmComputerRunSheet& s) {
        StartRunsheet();
        int shown = 0;
        // The handler runs while the entry is shown; unloading the form there ends the modal call,
        // after which the run sheet screen carries on.
        driver.onModal("frmPodCreate", [&](ui::Form& entry) {
            ++shown;
            dynamic_cast<PodStandIn&>(entry).HandBack();
            entry.unload();
        });
        driver.answerDefault();  // No
        Enter();
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Do you want to create Dummy POD ?"});
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Question);
        EXPECT_EQ(shown, 0);
        driver.answer(MsgResult::Yes);
        Enter();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        EXPECT_EQ(s.txtConsignmentNo.text(), "DPD1234");
        EXPECT_EQ(s.txtConsigneeName.text(), "DUMMY CONSIGNEE");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 0);
    });
}

} // namespace
} // namespace despatchly::testing
