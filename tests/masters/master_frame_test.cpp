// What the master screens share: a key the table refuses while a row is
// changed, and the background picture each screen shows when the menu
// opens it.

#include "master_station.h"

#include "common/shared_state.h"
#include "masters/frm_dly_area_master.h"
#include "masters/frm_staff_master.h"
#include "masters/frm_status_master.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/keys.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace despatchly::testing {
namespace {

using ui::MsgResult;
namespace key = ui::key;

struct RequiredCase;

class MasterFrameTest : public MasterStation {
public:
    using MasterStation::driver;
    using MasterStation::monthExec;
    using MasterStation::open;

    // The case's screen opened from its menu item, its script run, then
    // `fill`, then Save: the empty box is asked for and nothing is stored.
    void SaveIsRefused(const RequiredCase& c, const std::function<void()>& fill);

    // A new area saved from its menu item with its code and name pasted,
    // the save told `told`; what the table then holds, "code|name" a row.
    std::vector<std::string> AreaSavedAsPasted(const char* code, const char* name,
                                               const char* told = "Successfully Added");
};

// Each screen changes its first row so that the table refuses the key;
// meanwhile another PC may save a row of its own.
struct EditRefusal {
    const char* screen;
    std::function<ui::Form&(MasterFrameTest&)> seedOpenAndEdit;  // leaves the focus on "&Save"
    const char* message;
    ui::MsgIcon icon;
    const char* rowsSql;  // what the table holds, unchanged by the refused save
    std::vector<std::string> rows;
    const char* focusAfter;
    std::string codeAfter;  // in the screen's code box, where it has one
};

TEST_F(MasterFrameTest, AKeyRefusedInModeEditIsToldAsTheScreenTellsATakenKey) {
    const EditRefusal cases[] = {
        {"delivery areas: a name the branch has already",
         [](MasterFrameTest& t) -> ui::Form& {
             for (const auto& [id, name] : {std::pair{1, "ANNA NAGAR"}, std::pair{2, "BESANT NAGAR"}})
                 t.monthExec("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (?, 'ZNP', ?)",
                             {id, name});
             auto& screen = t.open<masters::frmDlyAreaMaster>();
             t.driver.click("cmdEdit");
             t.driver.press(key::Down);
             t.driver.press(key::Return);  // BESANT NAGAR
             t.driver.press(key::Return);  // its branch
             screen.txtDelyAreaName.setText({});
             t.driver.type("anna nagar");
             t.driver.press(key::Return);
             return screen;
         },
         "Delivery Area Name Already Exists..........!", ui::MsgIcon::Information,
         "SELECT DelyId || ' ' || DelyAreaName FROM DelyAreaMaster ORDER BY DelyId",
         {"1 ANNA NAGAR", "2 BESANT NAGAR"}, "cmdSave", ""},
        {"staff: a code another PC saved after the check",
         [](MasterFrameTest& t) -> ui::Form& {
             t.monthExec("INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode) VALUES (1, 'RAMU', 'ZNP')");
             auto& screen = t.open<masters::frmStaffMaster>();
             t.driver.click("cmdEdit");
             t.driver.clickCell("msgArea", 1, 1);
             t.driver.press(key::Return);
             t.driver.type("7");
             t.driver.press(key::Return);  // free when checked
             t.driver.press(key::Return);
             t.driver.press(key::Return);
             t.monthExec("INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode) VALUES (7, 'SOMU', 'MDU')");
             return screen;
         },
         "Staff Code Already Exists, Try Again", ui::MsgIcon::Information,
         "SELECT StaffCode || ' ' || StaffName FROM Run_StaffMaster ORDER BY StaffCode", {"1 RAMU", "7 SOMU"},
         "txtStaffCode", "1"},
    };
    for (const EditRefusal& c : cases) {
        SCOPED_TRACE(c.screen);
        ui::Form& screen = c.seedOpenAndEdit(*this);
        ASSERT_EQ(driver.focusedName(), "cmdSave");
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, c.message);
        EXPECT_EQ(driver.messages()[0].box.icon, c.icon);
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        driver.clearMessages();
        std::vector<std::string> rows;
        for (db::Recordset r = month(c.rowsSql); !r.eof(); r.moveNext()) rows.push_back(r.field(0).asText());
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(driver.focusedName(), c.focusAfter);
        if (!c.codeAfter.empty()) {
            EXPECT_EQ(screen.get<ui::TextBox>("txtStaffCode").text(), c.codeAfter);
        }
        screen.unload();
    }
}

TEST_F(MasterFrameTest, EveryMasterButTheStaffAndEmployeeScreensShowsTheBackgroundPicture) {
    std::filesystem::create_directories(programFolder());
    ASSERT_TRUE(gfx::Picture(16, 12).save(programFolder() / "BackScreen.jpg"));
    monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY')");
    struct Case {
        const char* item;
        const char* screen;
        bool modal;
        bool picture;
    };
    const Case cases[] = {
        {"mnuAreaMaster", "frmAreaMaster", true, true},
        {"mnuStaffMastter", "frmStaffMaster", true, false},
        {"mnuPartyMaster", "frmPartyMaster", true, true},
        {"mnuReasonMaster", "frmReasonMaster", true, true},
        {"mnuDelyAreaMaster", "frmDlyAreaMaster", true, true},
        {"mnuStatusMaster", "frmStatusMaster", false, true},
        {"mnu_OTC_Master", "frmOTCMaster", true, true},
        {"mnu_emp_master", "frmEmpMaster", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        bool shown = false;
        auto check = [&](ui::Form& screen) {
            shown = true;
            EXPECT_EQ(screen.name(), c.screen);
            EXPECT_EQ(screen.picture().has_value(), c.picture);
            if (c.picture && screen.picture()) {
                EXPECT_EQ(screen.picture()->width(), 16);
            }
            screen.unload();
        };
        if (c.modal) driver.onModal(c.screen, check);
        chooseMenu(c.item);
        if (!c.modal) check(menuScreen<ui::Form>(c.screen));
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(takePrompts().empty());
}

using RequiredScript = std::function<void(ui::headless::Driver&)>;

// Empties a box as a user does: all of it selected and erased.
void EmptyBox(ui::headless::Driver& d, const char* box) {
    d.focus(box);
    d.pressCtrl('A');
    d.press(key::Back);
}

// A save of each master screen with one required box left empty: each
// script leaves "&Save" enabled with that box blank.
struct RequiredCase {
    const char* what;
    const char* item;
    const char* form;
    RequiredScript act;
    const char* prompt;
    const char* blankBox;
    const char* countSql;
};

std::vector<RequiredCase> RequiredCases() {
    const auto blank = EmptyBox;
    return {
        {"an area without its code", "mnuAreaMaster", "frmAreaMaster",
         [](ui::headless::Driver& d) {
             d.focus("txtAreaName");
             d.type("ANNA NAGAR");
         },
         "Enter Area Code", "txtAreaCode", "SELECT COUNT(*) FROM Run_AreaMaster"},
        {"an area without its name", "mnuAreaMaster", "frmAreaMaster",
         [=](ui::headless::Driver& d) {
             d.type("AR01\r");
             d.type("X");
             blank(d, "txtAreaName");
         },
         "Enter Area Name", "txtAreaName", "SELECT COUNT(*) FROM Run_AreaMaster"},
        {"a staff member without a name", "mnuStaffMastter", "frmStaffMaster",
         [=](ui::headless::Driver& d) {
             d.type("7\r");
             d.type("X");
             blank(d, "txtStaffName");
         },
         "Enter Staff Name", "txtStaffName", "SELECT COUNT(*) FROM Run_StaffMaster"},
        {"a reason without its code", "mnuReasonMaster", "frmReasonMaster",
         [](ui::headless::Driver& d) {
             d.focus("txtReasonName");
             d.type("LATE\rLT\r");
         },
         "Enter Reason Code", "txtReasonCode", "SELECT COUNT(*) FROM Run_ReasonMaster"},
        {"a post card reason without its code", "mnuPostCardReasonMaster", "frmPostCardReasonMaster",
         [](ui::headless::Driver& d) {
             d.focus("txtReasonName");
             d.type("LATE\r");
         },
         "Enter Reason Code", "txtReasonCode", "SELECT COUNT(*) FROM PostCardReasonMaster"},
        {"a party without its code", "mnuPartyMaster", "frmPartyMaster",
         [](ui::headless::Driver& d) {
             d.pick("cboBCode", "ZNP");
             d.focus("txtPartyName");
             d.type("ACME\rMAIN ROAD\rCHENNAI\r\r");
         },
         "Enter Party Code", "txtPartyCode", "SELECT COUNT(*) FROM Run_PartyMaster"},
        {"a status without its name", "mnuStatusMaster", "frmStatusMaster",
         [=](ui::headless::Driver& d) {
             d.type("5\rDELIVERED\r");
             blank(d, "txtStatusName");
         },
         "Enter Status Name", "txtStatusName", "SELECT COUNT(*) FROM StatusMaster"},
        {"a vehicle without its name", "mnu_OTC_Master", "frmOTCMaster",
         [=](ui::headless::Driver& d) {
             d.type("BIKE\r");
             blank(d, "txtOTCName");
         },
         "Enter Vehicle Name", "txtOTCName", "SELECT COUNT(*) FROM OTCMaster"},
        {"a delivery area without its name", "mnuDelyAreaMaster", "frmDlyAreaMaster",
         [=](ui::headless::Driver& d) {
             d.pick("cboBranchName", 0);
             d.press(key::Return);
             d.type("ADYAR\r");
             blank(d, "txtDelyAreaName");
         },
         "Enter Dely. Area Name", "txtDelyAreaName", "SELECT COUNT(*) FROM DelyAreaMaster"},
    };
}

void MasterFrameTest::SaveIsRefused(const RequiredCase& c, const std::function<void()>& fill) {
    const auto save = [&](ui::Form& screen) {
        driver.click("cmdNew");
        c.act(driver);
        fill();
        driver.clearMessages();
        ASSERT_TRUE(driver.get<ui::CommandButton>("cmdSave").enabled());
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.prompt});
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), c.blankBox);
        screen.unload();
    };
    const bool modal = std::string(c.form) != "frmStatusMaster";
    if (modal) driver.onModal(c.form, save);
    chooseMenu(c.item);
    if (!modal) save(menuScreen<ui::Form>(c.form));
    EXPECT_EQ(month(c.countSql).field(0).asInteger(), 0);
}

// Save with a master row's code or name blank: the screen asks for it and
// stores nothing.
TEST_F(MasterFrameTest, NoRowIsSavedWithoutItsCodeAndName) {
    monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY')");
    common::gStatusMasterKind = "Status";
    for (const RequiredCase& c : RequiredCases()) {
        SCOPED_TRACE(c.what);
        SaveIsRefused(c, [] {});
    }
}

// A code or name pasted as characters nobody sees is refused as an empty
// one, on every master screen; such characters around a code and a name
// are not stored.
TEST_F(MasterFrameTest, ACodeOrNameOfInvisibleCharactersIsRefusedAsAnEmptyOne) {
    const struct {
        const char* kind;
        const char* text;
    } invisible[] = {
        {"a tab", "\t"},
        {"a no-break space", "\u00A0"},
        {"a zero-width space", "\u200B"},
        {"a right-to-left mark", "\u200F"},
        {"a control character (^A)", "\x01"},
        {"a mix of them with blanks", " \u00A0\t\u200B\uFEFF "},
        {"a combining grapheme joiner", "\u034F"},
        {"a variation selector", "\uFE0F"},
        {"a tag blank", "\U000E0020"},
        {"a braille blank", "\u2800"},
        {"a Hangul filler and a soft hyphen", "\u3164\u00AD"},
    };
    monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY')");
    common::gStatusMasterKind = "Status";
    for (const auto& text : invisible) {
        for (const RequiredCase& c : RequiredCases()) {
            SCOPED_TRACE(std::string(c.what) + ", pasted as " + text.kind);
            SaveIsRefused(c, [&] {
                driver.focus(c.blankBox);
                app.setClipboardText(text.text);
                driver.pressCtrl('V');
                EXPECT_EQ(driver.get<ui::TextBox>(c.blankBox).text(), text.text);
            });
        }
    }

    // Around a code and a name they are taken away.
    EXPECT_EQ(AreaSavedAsPasted("\u200BAR01\t", "\u00A0ANNA NAGAR\u200F"),
              std::vector<std::string>{"AR01|ANNA NAGAR"});
}

// A code with a character inside that does not show, or a space other than
// the blank, would stand beside the code it looks like: every master with a
// typed key refuses it with its own message and stores nothing. The same
// code with a blank is stored, and a name's other spaces become blanks.
TEST_F(MasterFrameTest, ACodeHoldsOnlyCharactersThatShow) {
    // `space`: a space other than the blank, which a name (the vehicle's
    // and the delivery area's, their keys) stores as a blank.
    const struct {
        const char* kind;
        const char* text;
        bool space;
    } hidden[] = {
        {"a zero-width space", "AR\u200B01", false},       {"a no-break space", "AR\u00A002", true},
        {"a soft hyphen", "A\u00ADR", false},              {"a word joiner", "A\u2060R", false},
        {"a byte order mark", "A\uFEFFR", false},          {"a left-to-right mark", "A\u200ER", false},
        {"a right-to-left override", "A\u202ER", false},   {"an ideographic space", "A\u3000R", true},
        {"a figure space", "A\u2007R", true},              {"a tab", "A\tR", true},
        {"a variation selector", "A\uFE0FR", false},       {"a braille blank", "A\u2800R", false},
    };
    monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY')");
    common::gStatusMasterKind = "Status";
    const std::set<std::string> codes = {"txtAreaCode", "txtReasonCode", "txtPartyCode"};
    const std::set<std::string> names = {"txtOTCName", "txtDelyAreaName"};
    int screens = 0;
    for (const RequiredCase& c : RequiredCases()) {
        const bool name = names.contains(c.blankBox);
        if (!name && !codes.contains(c.blankBox)) continue;
        ++screens;
        for (const auto& code : hidden) {
            if (name && code.space) continue;
            SCOPED_TRACE(std::string(c.what) + ", with " + code.kind);
            SaveIsRefused(c, [&] {
                driver.focus(c.blankBox);
                app.setClipboardText(code.text);
                driver.pressCtrl('V');
                EXPECT_EQ(driver.get<ui::TextBox>(c.blankBox).text(), code.text);
            });
        }
    }
    EXPECT_EQ(screens, 6);

    // Beside the refused ones: a code with a blank is stored, and the
    // name's no-break and ideographic spaces are stored as blanks.
    EXPECT_EQ(AreaSavedAsPasted("AR 02", "ANNA\u00A0NAGAR\u3000WEST"),
              std::vector<std::string>{"AR 02|ANNA NAGAR WEST"});
}

// A code is compared and stored composed: a letter pasted as its base and
// a combining mark is the precomposed letter, so it finds the code saved
// either way and is stored as one; a code beside it differing in one letter
// is a code of its own. A combining mark with no letter to sit on is no
// code: every master with a typed key asks for its code.
TEST_F(MasterFrameTest, ACodeIsComparedAndStoredInOneNormalForm) {
    monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY')");
    common::gStatusMasterKind = "Status";
    const char* const precomposed = "AR1\u00C9";
    const char* const decomposed = "AR1E\u0301";
    const char* const taken = " Area Code Already Exists, Try Again";
    const struct {
        const char* what;
        const char* first;
        const char* second;
        const char* toldSecond;
        std::vector<std::string> rows;
    } pairs[] = {
        {"precomposed, then decomposed", precomposed, decomposed, taken, {"AR1\u00C9|ANNA NAGAR"}},
        {"decomposed, then precomposed", decomposed, precomposed, taken, {"AR1\u00C9|ANNA NAGAR"}},
        {"decomposed twice", decomposed, decomposed, taken, {"AR1\u00C9|ANNA NAGAR"}},
        {"a neighbour one letter apart", decomposed, "AR2E\u0301", "Successfully Added",
         {"AR1\u00C9|ANNA NAGAR", "AR2\u00C9|ANNA NAGAR"}},
    };
    for (const auto& c : pairs) {
        SCOPED_TRACE(c.what);
        monthExec("DELETE FROM Run_AreaMaster");
        AreaSavedAsPasted(c.first, "ANNA NAGAR");
        std::vector<std::string> rows = AreaSavedAsPasted(c.second, "ANNA NAGAR", c.toldSecond);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows);
    }
    monthExec("DELETE FROM Run_AreaMaster");

    const struct {
        const char* kind;
        const char* text;
    } markOnly[] = {
        {"a lone combining mark", "\u0301"},
        {"combining marks alone", "\u0301\u0323"},
        {"a mark after a blank", " \u0301"},
        {"a mark on a blank inside", "AR \u0301"},
    };
    const std::set<std::string> codes = {"txtAreaCode", "txtReasonCode", "txtPartyCode"};
    int screens = 0;
    for (const RequiredCase& c : RequiredCases()) {
        if (!codes.contains(c.blankBox)) continue;
        ++screens;
        for (const auto& code : markOnly) {
            SCOPED_TRACE(std::string(c.what) + ", pasted as " + code.kind);
            SaveIsRefused(c, [&] {
                driver.focus(c.blankBox);
                app.setClipboardText(code.text);
                driver.pressCtrl('V');
            });
        }
    }
    EXPECT_EQ(screens, 4);
}

std::vector<std::string> MasterFrameTest::AreaSavedAsPasted(const char* code, const char* name, const char* told) {
    driver.onModal("frmAreaMaster", [&](ui::Form& screen) {
        driver.click("cmdNew");
        for (const auto& [box, typed] : {std::pair{"txtAreaCode", code}, {"txtAreaName", name}}) {
            driver.focus(box);
            app.setClipboardText(typed);
            driver.pressCtrl('V');
        }
        driver.pick("cboBCode", 0);
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts().back(), told);
        screen.unload();
    });
    chooseMenu("mnuAreaMaster");
    std::vector<std::string> rows;
    for (db::Recordset row = month("SELECT AreaCode, AreaName FROM Run_AreaMaster"); !row.eof(); row.moveNext())
        rows.push_back(row.field(0).asText() + "|" + row.field(1).asText());
    return rows;
}

// The reason screens' boxes refuse a blank text at Enter, before Save can be
// pressed: a pasted text of invisible characters is refused there alike.
TEST_F(MasterFrameTest, AReasonBoxOfInvisibleCharactersIsRefusedAtEnter) {
    const struct {
        const char* item;
        const char* form;
        const char* box;
    } cases[] = {
        {"mnuReasonMaster", "frmReasonMaster", "txtReasonCode"},
        {"mnuReasonMaster", "frmReasonMaster", "txtReasonName"},
        {"mnuPostCardReasonMaster", "frmPostCardReasonMaster", "txtReasonCode"},
        {"mnuPostCardReasonMaster", "frmPostCardReasonMaster", "txtReasonName"},
    };
    for (const auto& c : cases) {
        for (const char* text : {"\t", "\u00A0", "\u200B", "\u200F", "\x01"}) {
            SCOPED_TRACE(std::string(c.form) + " " + c.box + " " + ::testing::PrintToString(std::string(text)));
            driver.onModal(c.form, [&](ui::Form& screen) {
                driver.click("cmdNew");
                if (std::string(c.box) == "txtReasonName") driver.type("LT\r");
                driver.focus(c.box);
                app.setClipboardText(text);
                driver.pressCtrl('V');
                driver.clearMessages();
                driver.answerDefault();
                driver.press(key::Return);
                EXPECT_EQ(driver.prompts(), std::vector<std::string>{"TextBox should not be blank"});
                EXPECT_EQ(driver.focusedName(), c.box);
                EXPECT_FALSE(driver.get<ui::CommandButton>("cmdSave").enabled());
                screen.unload();
            });
            chooseMenu(c.item);
        }
    }
}

// A printer that takes the job and then fails with an error of its own.
class FailingPrinter : public gfx::RecordingPrinter {
public:
    using gfx::RecordingPrinter::RecordingPrinter;

protected:
    void submit(gfx::PrintJob) override {
        throw gfx::PrintError(gfx::PrintErrorKind::Other, 5, "Invalid procedure call or argument");
    }
};

TEST_F(MasterFrameTest, EachScreenTellsAFailedPrintWithItsOwnMessageAndIcon) {
    printers.add(std::make_unique<FailingPrinter>("Broken Laser", &printers.forms()));
    monthExec("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (1, 'ZNP', 'ANNA NAGAR')");
    monthExec("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (1, 'DELIVERED')");
    common::gStatusMasterKind = "Status";
    struct Case {
        const char* item;
        const char* screen;
        bool offline;  // else the printer fails with error 5
        const char* prompt;
        ui::MsgIcon icon;
    };
    const std::string other = "5 : Invalid procedure call or argument     ";
    const Case cases[] = {
        {"mnuDelyAreaMaster", "frmDlyAreaMaster", true, "Printer not connected contact ur Administrator",
         ui::MsgIcon::Information},
        {"mnuDelyAreaMaster", "frmDlyAreaMaster", false, other.c_str(), ui::MsgIcon::Information},
        {"mnuStatusMaster", "frmStatusMaster", true, "Printer Not Connected Contact ur Administraor",
         ui::MsgIcon::Information},
        {"mnuStatusMaster", "frmStatusMaster", false, other.c_str(), ui::MsgIcon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.offline ? ", printer offline" : ", printer error"));
        printers.setCurrent(c.offline ? "Office Laser" : "Broken Laser");
        printer->setAvailable(!c.offline);
        auto print = [&](ui::Form& screen) {
            driver.answer(MsgResult::Ok);
            driver.click("cmdPrint");
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, c.prompt);
            EXPECT_EQ(driver.messages()[0].box.icon, c.icon);
            EXPECT_EQ(driver.messages()[0].box.title, kCompany);
            driver.clearMessages();
            screen.unload();
        };
        const bool modal = std::string(c.screen) != "frmStatusMaster";
        if (modal) driver.onModal(c.screen, print);
        chooseMenu(c.item);
        if (!modal) print(menuScreen<ui::Form>(c.screen));
    }
    printer->setAvailable(true);
    EXPECT_TRUE(printer->jobs().empty());
}

} // namespace
} // namespace despatchly::testing
