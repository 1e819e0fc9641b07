/*
 * Drives the lookup windows frmHelp3 and FrmhelpNew through a headless UI over a small test table.
 * A test registers a handler with onModal and then calls GridExecute, which returns once the
 * window is closed; the handler runs while it is open, types, clicks and has to end it. The chosen
 * row travels back through the shared gLookupValue1 to gLookupValue3, which the tests read after
 * the call. Typing in the search box queries the database again, so the data may change while the
 * window is open.
 */
#include "common/help_windows.h"
#include "common/shared_state.h"

#include "platform/db/error.h"
#include "platform/ui/headless/driver.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace despatchly::common {
namespace {

using ui::headless::Driver;
namespace key = ui::key;

// Areas whose second column's name holds the word "where", listed with a
// parameter of the statement's own and an order of their own (by a column
// the list does not show, descending, so a lost order shows).
constexpr const char* kAreaQuery =
    "SELECT AreaCode, NOWHERE_NAME, Pincode FROM LookupArea WHERE Active = ? ORDER BY SortNo DESC";

// Holds the database, the application and the driver for one test. A window is built inside the
// test, so that one test can open several in turn.
class LookupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        gMainConnection = station.openMonth();
        gMainConnection->execute(
            "CREATE TABLE LookupArea (AreaCode TEXT, NOWHERE_NAME TEXT, Pincode INTEGER, Active INTEGER, SortNo INTEGER)");
        gMainConnection->execute("CREATE TABLE LookupZone (AreaCode TEXT, ZoneName TEXT)");
        // Two codes hold the LIKE wildcards '_' and '%', one area has no Pincode, and ZZ9 is
        // inactive and must stay out of the list. SortNo rises in the order of insertion, so the
        // descending list starts with C%3 and ends with A_1.
        const std::vector<db::Params> areas{
            {"A_1", "Underscore Lane", 560001, 1, 10}, {"AB1", "Abbey Road", 560002, 1, 20},
            {"BE2", "Beta Nagar", 560003, 1, 30},     {"C%3", "Percent Park", nullptr, 1, 40},
            {"ZZ9", "Closed Area", 560009, 0, 50},
        };
        for (const auto& area : areas)
            gMainConnection->execute(
                "INSERT INTO LookupArea (AreaCode, NOWHERE_NAME, Pincode, Active, SortNo) VALUES (?, ?, ?, ?, ?)",
                area);
        gMainConnection->execute("INSERT INTO LookupZone (AreaCode, ZoneName) VALUES ('AB1', 'North'), ('BE2', 'South')");
        // The lookup values are shared between tests, so they are blanked before a window can
        // write to them.
        gLookupValue1 = gLookupValue2 = gLookupValue3 = "";
    }
    void TearDown() override { ResetSharedState(); }

    // Passes the statement with its parameter, the three field names, the word for the caption,
    // the three column headings and the table. The 1 is bound to Active. The handler must be
    // registered beforehand, as the window has come and gone when this returns.
    void OpenAreas(frmHelp3& help) {
        help.GridExecute(kAreaQuery, {1}, "AreaCode", "NOWHERE_NAME", "Pincode", "Area", "Code", "Name", "Pin",
                         "LookupArea");
    }
    // The first column of every row the list shows.
    static std::vector<std::string> Codes(const LookupWindow& help) {
        std::vector<std::string> codes;
        // Reads the displayed cells and not the database, so the order of the rows is checked
        // along with their content.
        for (int row = 0; row < help.Grid.rowCount(); ++row) codes.push_back(help.Grid.cellText(row, 0));
        return codes;
    }
    std::vector<std::string> Chosen() const { return {gLookupValue1, gLookupValue2, gLookupValue3}; }

    testing::TestStation station;
    ui::Application app{"Despatchly"};
    // A problem the driver reports becomes a failure of the running test. The driver refers to app
    // and is therefore declared after it.
    Driver driver{app, [](const std::string& message) { ADD_FAILURE() << message; }};
};

TEST_F(LookupWindowTest, OpensOnTheStatementsRowsInItsOrderWithTheSearchBoxFocused) {
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        EXPECT_EQ(help.caption(), "Area - Help ");
        // SortNo runs 40, 30, 20, 10, and ZZ9 is left out by Active = 1.
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"C%3", "BE2", "AB1", "A_1"}));
        EXPECT_EQ(driver.focusedName(), "txtSearch");
        EXPECT_TRUE(help.OptSearch[0]->value());
        EXPECT_EQ(help.OptSearch[1]->caption(), "Name");
        EXPECT_EQ(help.Grid.row(), 0);
        EXPECT_EQ(app.mousePointer(), ui::MousePointer::Default);
        // The window is modal, so the handler has to close it or the call below would not return.
        driver.click("cmd_cancel");
    });
    OpenAreas(help);
    // Checked after the window has closed, so that it covers what happened inside the handler too.
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(LookupWindowTest, TypingNarrowsTheListThroughTheDatabase) {
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        // A row added after the window opened can only appear if the
        // database is asked again.
        gMainConnection->execute("INSERT INTO LookupArea (AreaCode, NOWHERE_NAME, Pincode, Active, SortNo) VALUES "
                                 "('AC7', 'Late Row', 560007, 1, 25)");
        driver.type("a");
        // The box turns typed letters into capitals.
        EXPECT_EQ(help.txtSearch.text(), "A");
        // The late row has SortNo 25, between BE2 with 30 and AB1 with 20, so the narrowed list
        // keeps the statement's order.
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"AC7", "AB1", "A_1"}));
        driver.type("B");
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"AB1"}));
        driver.press(key::Back);
        driver.press(key::Back);
        // With the search text gone, the five active rows are back, the late one among them.
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"C%3", "BE2", "AC7", "AB1", "A_1"}));
        driver.click("cmd_cancel");
    });
    OpenAreas(help);
}

TEST_F(LookupWindowTest, TypedWildcardsMatchOnlyThemselves) {
    struct Case {
        const char* typed;
        std::vector<std::string> codes;
    };
    // Unescaped, "A_" would match AB1 as well, and a lone "%" or "_" would match the whole list.
    const std::vector<Case> cases{
        {"A_", {"A_1"}},
        {"C%", {"C%3"}},
        {"%", {}},
        {"_", {}},
    };
    for (const auto& c : cases) {
        frmHelp3 help(app);
        driver.onModal("frmHelp3", [&](ui::Form&) {
            driver.type(c.typed);
            EXPECT_EQ(Codes(help), c.codes) << c.typed;
            driver.click("cmd_cancel");
        });
        OpenAreas(help);
    }
}

// A search far longer than any column holds finds nothing, alike on both
// engines, and tells nothing of the engine; a search of the letters the
// rows begin with beside it still narrows the list.
TEST_F(LookupWindowTest, ASearchLongerThanAnyColumnFindsNothingOnEveryEngine) {
    const struct {
        const char* what;
        std::string pasted;
        std::vector<std::string> codes;
    } cases[] = {
        {"50 001 letters", std::string(50001, 'A'), {}},
        {"50 001 percent signs", std::string(50001, '%'), {}},
        {"the beginning of two codes", "A", {"AB1", "A_1"}},
    };
    for (const auto& c : cases) {
        frmHelp3 help(app);
        driver.onModal("frmHelp3", [&](ui::Form&) {
            app.setClipboardText(c.pasted);
            // The search box has the focus when the window opens, so the paste goes there without
            // a click.
            driver.pressCtrl('V');
            EXPECT_TRUE(driver.prompts().empty()) << c.what;
            EXPECT_EQ(Codes(help), c.codes) << c.what;
            driver.click("cmd_cancel");
        });
        OpenAreas(help);
    }
}

TEST_F(LookupWindowTest, SearchesTheColumnWhoseNameHoldsWhereIgnoringLetterCase) {
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        // The second option searches NOWHERE_NAME, so "be" finds Beta Nagar by its name and not
        // BE2 by its code. The search box is given the focus again before typing because the click
        // was on the option.
        driver.click("OptSearch", 1);
        driver.focus("txtSearch");
        driver.type("be");
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"BE2"}));
        driver.press(key::Return);
    });
    OpenAreas(help);
    // Pincode is an integer in the table and reaches the caller as text.
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"BE2", "Beta Nagar", "560003"}));
}

TEST_F(LookupWindowTest, ANumberColumnIsSearchedAsText) {
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        driver.click("OptSearch", 2);
        driver.focus("txtSearch");
        driver.type("56000");
        // C%3 has no Pincode and cannot match. ZZ9, with 560009, would match but is inactive.
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"BE2", "AB1", "A_1"}));
        driver.type("2");
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"AB1"}));
        driver.click("cmd_cancel");
    });
    OpenAreas(help);
}

TEST_F(LookupWindowTest, EnterDoubleClickAndOkReturnTheChosenRow) {
    struct Case {
        const char* how;
        std::function<void()> choose;
        std::vector<std::string> chosen;
    };
    // The list opens on its first row, so Enter and Ok without a move return C%3, whose missing
    // Pincode comes back as an empty text.
    const std::vector<Case> cases{
        {"Enter in the search box", [&] { driver.press(key::Return); }, {"C%3", "Percent Park", ""}},
        {"Down in the list, then Enter there and Enter in the search box",
         [&] {
             // The first Down moves the focus into the list and leaves the row where it was. The
             // second goes on to row 1, which is BE2.
             driver.press(key::Down);
             EXPECT_EQ(driver.focusedName(), "Grid");
             driver.press(key::Down);
             driver.press(key::Return);
             EXPECT_EQ(driver.focusedName(), "txtSearch") << "Enter in the list only goes back to the search box";
             driver.press(key::Return);
         },
         {"BE2", "Beta Nagar", "560003"}},
        {"double-click", [&] { driver.dblClickCell("Grid", 2, 1); }, {"AB1", "Abbey Road", "560002"}},
        {"Ok", [&] { driver.click("cmd_ok"); }, {"C%3", "Percent Park", ""}},
    };
    for (const auto& c : cases) {
        // The values are blanked so that a result left over from the case before cannot pass for
        // this one.
        gLookupValue1 = gLookupValue2 = gLookupValue3 = "";
        frmHelp3 help(app);
        driver.onModal("frmHelp3", [&](ui::Form&) { c.choose(); });
        OpenAreas(help);
        EXPECT_EQ(Chosen(), c.chosen) << c.how;
        // Once a row is chosen, the window is unloaded and not just hidden.
        EXPECT_FALSE(help.isLoaded()) << c.how;
    }
}

TEST_F(LookupWindowTest, InTheListOnlyItsMovesStayThereAndEveryOtherKeyGoesBackToTheSearchBox) {
    struct Case {
        const char* key;
        std::function<void()> press;
        const char* focused;
    };
    // Moves keep the focus in the list; Enter, a letter and F5 give it back to the search box
    // without choosing a row.
    const Case cases[] = {
        {"Up", [&] { driver.press(key::Up); }, "Grid"},
        {"Down", [&] { driver.press(key::Down); }, "Grid"},
        {"Page Up", [&] { driver.press(key::PageUp); }, "Grid"},
        {"Page Down", [&] { driver.press(key::PageDown); }, "Grid"},
        {"Enter", [&] { driver.press(key::Return); }, "txtSearch"},
        {"a letter", [&] { driver.type("B"); }, "txtSearch"},
        {"F5", [&] { driver.press(key::F5); }, "txtSearch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        gLookupValue1 = gLookupValue2 = gLookupValue3 = "";
        frmHelp3 help(app);
        driver.onModal("frmHelp3", [&](ui::Form&) {
            // Brings the focus into the list first, which the key under test needs.
            driver.press(key::Down);
            ASSERT_EQ(driver.focusedName(), "Grid");
            c.press();
            EXPECT_EQ(driver.focusedName(), c.focused);
            EXPECT_TRUE(help.visible()) << "nothing is chosen from the list";
            // Ends the window with blank values, so the check below also shows that the key before
            // it chose nothing.
            driver.press(key::Escape);
        });
        OpenAreas(help);
        EXPECT_EQ(Chosen(), (std::vector<std::string>{"", "", ""}));
    }
}

TEST_F(LookupWindowTest, EscAnywhereGivesBlanksAndTheCloseBoxLeavesTheValues) {
    struct Case {
        const char* how;
        std::function<void()> leave;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases{
        {"Esc in the search box", [&] { driver.press(key::Escape); }, {"", "", ""}},
        {"Esc in the list",
         [&] {
             driver.press(key::Down);
             driver.press(key::Escape);
         },
         {"", "", ""}},
        {"Cancel", [&] { driver.click("cmd_cancel"); }, {"", "", ""}},
        {"close box", [&] { driver.closeActiveForm(); }, {"x", "y", "z"}},
    };
    for (const auto& c : cases) {
        // Values that are not blank tell the two ways of leaving apart: Esc and Cancel overwrite
        // them with blanks, the close box does not touch them.
        gLookupValue1 = "x", gLookupValue2 = "y", gLookupValue3 = "z";
        frmHelp3 help(app);
        driver.onModal("frmHelp3", [&](ui::Form&) { c.leave(); });
        OpenAreas(help);
        EXPECT_EQ(Chosen(), c.after) << c.how;
    }
}

TEST_F(LookupWindowTest, AStatementWithoutRowsShowsNoWindow) {
    gLookupValue1 = "kept";
    frmHelp3 help(app);
    // No area has Active = 7, so the statement gives no rows. The call returns without opening a
    // window, which is why no handler is registered, and the earlier lookup value survives.
    help.GridExecute(kAreaQuery, {7}, "AreaCode", "NOWHERE_NAME", "Pincode", "Area", "Code", "Name", "Pin",
                     "LookupArea");
    EXPECT_FALSE(help.visible());
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(gLookupValue1, "kept");
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(LookupWindowTest, AFailingStatementReachesTheCaller) {
    frmHelp3 help(app);
    // The error passes through GridExecute to the caller. The mouse pointer must be back to its
    // default even on that path.
    EXPECT_THROW(help.GridExecute("SELECT NoSuchColumn FROM LookupArea", {}, "NoSuchColumn", "", "", "Area", "Code",
                                  "", "", "LookupArea"),
                 db::DbError);
    EXPECT_FALSE(help.visible());
    EXPECT_EQ(app.mousePointer(), ui::MousePointer::Default);
}

TEST_F(LookupWindowTest, AnEmptiedListShowsEverythingAgainAtTheNextKeyAndOkOnItIsAnInvalidSearch) {
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        // No code starts with Q, so the list is empty. The next key typed on an empty list shows
        // the four rows again, and the key after that narrows it once more.
        driver.type("Q");
        EXPECT_EQ(help.Grid.rowCount(), 0);
        driver.type("X");
        EXPECT_EQ(help.Grid.rowCount(), 4);
        driver.type("Y");
        EXPECT_EQ(help.Grid.rowCount(), 0);
        // The answer is set before the key is pressed because the message box opens while the
        // press is being handled.
        driver.answer(ui::MsgResult::Ok);
        driver.press(key::Return);
    });
    gLookupValue3 = "kept";
    OpenAreas(help);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Invalid Search Code");
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
    // An invalid search blanks the first two values and leaves the third alone.
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"", "", "kept"}));
}

TEST_F(LookupWindowTest, AListThatCannotBeReadAgainIsReportedAndKeepsItsRows) {
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        // The table vanishes after the list was filled, so the read caused by the next letter
        // fails.
        gMainConnection->execute("DROP TABLE LookupArea");
        driver.answer(ui::MsgResult::Ok);
        driver.type("A");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        // After the message the list still holds its old rows, and Enter can choose from them.
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"C%3", "BE2", "AB1", "A_1"}));
        driver.press(key::Return);
    });
    OpenAreas(help);
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"C%3", "Percent Park", ""}));
}

TEST_F(LookupWindowTest, TheSearchBoxRefusesQuotesAndSemicolons) {
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        driver.type("a';\"b");
        // The quote, the semicolon and the double quote are dropped, and the letters around them
        // still arrive.
        EXPECT_EQ(help.txtSearch.text(), "AB");
        driver.click("cmd_cancel");
    });
    OpenAreas(help);
}

TEST_F(LookupWindowTest, Help3ShowsTheColumnAfterATablePrefixAndSearchesIt) {
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        EXPECT_EQ(help.backColor(), ui::colors::Menu);
        const std::vector<int> widths{help.Grid.column(0).width, help.Grid.column(1).width, help.Grid.column(2).width};
        EXPECT_EQ(widths, (std::vector<int>{2600, 3000, 1800}));
        // Headings are trimmed and given one space at the end: "  Code  " becomes "Code ". An
        // empty heading stays empty.
        EXPECT_EQ(help.Grid.column(0).caption, "Code ");
        EXPECT_EQ(help.Grid.column(1).caption, "Zone ");
        EXPECT_EQ(help.Grid.column(2).caption, "");
        // The third field name is empty, so there is no column to search by and its option is
        // disabled.
        EXPECT_FALSE(help.OptSearch[2]->enabled());
        // The field was given as "ZM.ZoneName" while the result column is plain ZoneName, so the
        // search has to find it without the table prefix.
        driver.click("OptSearch", 1);
        driver.focus("txtSearch");
        driver.type("SO");
        EXPECT_EQ(Codes(help), (std::vector<std::string>{"BE2"}));
        driver.press(key::Return);
    });
    help.GridExecute("SELECT AM.AreaCode, ZM.ZoneName FROM LookupArea AM JOIN LookupZone ZM ON ZM.AreaCode = "
                     "AM.AreaCode ORDER BY AM.AreaCode",
                     {}, "AM.AreaCode", "ZM.ZoneName", "", "Zone", "  Code  ", "Zone", "", "LookupZone");
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"BE2", "South", ""}));
}

TEST_F(LookupWindowTest, HelpNewTakesTheCallersWidthsAndLeavesUnnamedColumnsAlone) {
    FrmhelpNew help(app);
    driver.onModal("FrmhelpNew", [&](ui::Form&) {
        EXPECT_EQ(help.caption(), "Branch - Help ");
        EXPECT_EQ(help.backColor(), gfx::rgb(224, 224, 224));
        EXPECT_EQ(help.Grid.column(0).width, 1300);
        EXPECT_EQ(help.Grid.column(1).width, 3000);
        // The third field has no name, so its column does not take the 1300 that the caller
        // passed. Its heading stays untrimmed as " Spare ", and its cells are empty although the
        // statement selects Pincode.
        EXPECT_NE(help.Grid.column(2).width, 1300);
        EXPECT_EQ(help.Grid.column(1).caption, "Name ");
        EXPECT_EQ(help.Grid.column(2).caption, " Spare ");
        EXPECT_EQ(help.Grid.cellText(0, 2), "");
        driver.type("BE");
        driver.press(key::Return);
    });
    help.GridExecute(kAreaQuery, {1}, "AreaCode", "NOWHERE_NAME", "", "Branch", "Code", " Name", " Spare ", 1300, 3000,
                     1300, "LookupArea");
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"BE2", "Beta Nagar", ""}));
}

TEST_F(LookupWindowTest, TheWindowIsCentredOnTheScreen) {
    // The screen size must be set before the window opens. Half of 15000 by 12000 is 7500 by 6000,
    // and the window's own half is taken off each.
    driver.setScreenSize(15000, 12000);
    frmHelp3 help(app);
    driver.onModal("frmHelp3", [&](ui::Form&) {
        EXPECT_EQ(help.left(), 7500 - help.width() / 2);
        EXPECT_EQ(help.top(), 6000 - help.height() / 2);
        driver.click("cmd_cancel");
    });
    OpenAreas(help);
}

} // namespace
} // namespace despatchly::common
