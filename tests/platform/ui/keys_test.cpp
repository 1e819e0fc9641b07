/*
 * Types and presses keys through a headless driver and checks what the text boxes, buttons and
 * menus of a form make of them. A fixture shows a form whose handlers append to one log, so the
 * order of events can be compared as a list of strings. Tests that need other behaviour replace a
 * handler, and the replaced event then no longer appears in the log. Handlers take the key or
 * character by reference, and writing 0 to it stops the key there. Later tests cover pasting,
 * default buttons, menu shortcuts and the tables between characters and keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

namespace despatchly::ui {
namespace {

using headless::Driver;

// A form with two text boxes whose events are written to a log.
struct LoggedForm : Form {
    // The members below are initialised before this body runs, so both boxes exist when the loop
    // takes their addresses. The name and the box pointer are captured by value because the loop
    // variables are gone by the time a key arrives.
    explicit LoggedForm(Application& app) : Form(app, "frmLog") {
        for (auto* box : {&first, &second}) {
            const std::string n = box->name();
            box->onKeyDown = [this, n](int& code, int shift) { log.push_back(n + ".KeyDown " + std::to_string(code) + "," + std::to_string(shift)); };
            box->onKeyPress = [this, n](int& c) { log.push_back(n + ".KeyPress " + std::to_string(c)); };
            box->onKeyUp = [this, n](int& code, int) { log.push_back(n + ".KeyUp " + std::to_string(code)); };
            box->onChange = [this, n, box] { log.push_back(n + ".Change " + box->text()); };
            box->onGotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
            box->onLostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
        }
    }
    // This box is added first and holds the focus once the form is shown; the tests type without
    // choosing a control and rely on that.
    TextBox& first = add<TextBox>("txtFirst");
    TextBox& second = add<TextBox>("txtSecond");
    std::vector<std::string> log;
};

// The application is declared first because the driver and the form are built on it, and members
// are destroyed in reverse order, so it also outlives them.
struct KeysTest : ::testing::Test {
    Application app{"Despatchly"};
    Driver driver{app};
    LoggedForm form{app};
    void SetUp() override {
        form.show();
        // Drops whatever showing the form logged, so that a test can compare the whole log with
        // its own keys.
        form.log.clear();
    }
};

TEST_F(KeysTest, TypedCharacterFiresKeyDownKeyPressChangeKeyUpInOrder) {
    driver.type("aB");
    // KeyDown and KeyUp carry the key and KeyPress the character: "a" is key 65 without shift and
    // character 97, while "B" is key 66 with shift 1 and character 66. Change comes between
    // KeyPress and KeyUp and already sees the new text.
    EXPECT_EQ(form.log, (std::vector<std::string>{
                            "txtFirst.KeyDown 65,0", "txtFirst.KeyPress 97", "txtFirst.Change a", "txtFirst.KeyUp 65",
                            "txtFirst.KeyDown 66,1", "txtFirst.KeyPress 66", "txtFirst.Change aB", "txtFirst.KeyUp 66"}));
}

TEST_F(KeysTest, KeyPressHandlerRewritesOrCancelsTheCharacterBeforeTheTextChanges) {
    form.first.onKeyPress = [](int& c) {
        // Zero cancels the character, and taking 32 off turns "a" (97) into "A" (65). So "ab c"
        // gives A, B, nothing, C, which makes three changes for four keys.
        if (c == ' ') c = 0;
        else if (c >= 'a' && c <= 'z') c -= 32;
    };
    int changes = 0;
    form.first.onChange = [&] { ++changes; };
    driver.type("ab c");
    EXPECT_EQ(form.first.text(), "ABC");
    EXPECT_EQ(changes, 3); // the cancelled blank changed nothing
}

TEST_F(KeysTest, KeyPreviewShowsTheFormEachKeyFirstAndAZeroCodeStopsIt) {
    form.setKeyPreview(true);
    form.onKeyDown = [&](int& code, int) {
        form.log.push_back("Form.KeyDown " + std::to_string(code));
        if (code == key::F2) code = 0;
    };
    form.onKeyPress = [&](int& c) {
        form.log.push_back("Form.KeyPress " + std::to_string(c));
        if (c == 'x') c = 0;
    };
    driver.press(key::F2);
    driver.type("x");
    // F2 is zeroed in the form's KeyDown, so the box sees just its release. For "x" the form lets
    // key 88 through to the box but zeroes character 120, so the box logs neither KeyPress nor
    // Change. KeyUp still arrives in both cases.
    EXPECT_EQ(form.log, (std::vector<std::string>{"Form.KeyDown 113", "txtFirst.KeyUp 113", "Form.KeyDown 88",
                                                  "txtFirst.KeyDown 88,0", "Form.KeyPress 120", "txtFirst.KeyUp 88"}));
    EXPECT_EQ(form.first.text(), "");
}

TEST_F(KeysTest, EnterAndArrowsDoNothingByThemselvesInATextBox) {
    driver.type("12");
    // The form has a second text box but no default button, so this also shows that Enter and the
    // arrows do not move the focus on to it.
    for (int k : {key::Return, key::Up, key::Down}) driver.press(k);
    EXPECT_EQ(form.first.text(), "12");
    EXPECT_EQ(driver.focusedName(), "txtFirst");
}

TEST_F(KeysTest, EditingKeysHonourMaxLengthLockedAndTheSelection) {
    struct Case {
        std::string start;
        // A maxLength of 0 sets no limit. In the typed text "\b" stands for the Backspace key.
        int selStart, selLength, maxLength;
        bool locked;
        std::string typed;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"", 0, 0, 3, false, "abcd", "abc"},        // full: refused
        {"abc", 1, 1, 3, false, "X", "aXc"},        // a selection is replaced even when full
        {"abc", 0, 3, 0, false, "Z", "Z"},          // selected all, typed over
        {"abc", 0, 0, 0, true, "Z\b", "abc"},       // locked: nothing changes
        {"abc", 3, 0, 0, false, "\b\b", "a"},       // backspace before the caret
        {"abc", 1, 0, 0, false, "\b", "bc"},
    };
    for (const auto& c : cases) {
        form.first.setText(c.start);
        form.first.setMaxLength(c.maxLength);
        form.first.setLocked(c.locked);
        // The selection is set after the text because its positions refer to that text. With
        // "abc", start 1 and length 1 select the "b", so typing X gives "aXc" and the length stays
        // at 3.
        form.first.setSelStart(c.selStart);
        form.first.setSelLength(c.selLength);
        driver.type(c.typed);
        EXPECT_EQ(form.first.text(), c.expected) << c.start << " + " << c.typed;
    }
    // Beeps add up over all the cases, so this also proves that typing into the locked box made no
    // sound.
    EXPECT_EQ(driver.beeps(), 1); // the refused "d"
}

TEST_F(KeysTest, CaretKeysAndDeleteAndClipboard) {
    driver.type("abcd");
    // From "abcd", Home and Delete leave "bcd" with the caret at 0, and Shift+Right selects "b".
    // Cutting it leaves "cd", and pasting at the end gives "cdb".
    driver.press(key::Home);
    driver.press(key::Delete);
    driver.press(key::Right, shift::Shift);
    EXPECT_EQ(form.first.selText(), "b");
    driver.pressCtrl('X');
    EXPECT_EQ(form.first.text(), "cd");
    driver.press(key::End);
    driver.pressCtrl('V');
    EXPECT_EQ(form.first.text(), "cdb");
}

// Ctrl+V and Shift+Insert paste on the key, past a filter that refuses
// every typed character; a NUL is refused and a text too long for the box
// cut, each with a message saying so; a locked box and a KeyDown handler
// that takes the key keep the text.
TEST_F(KeysTest, APasteIsTakenWholeOrToldCutOrRefused) {
    struct Case {
        const char* name;
        std::string start;
        int maxLength;
        std::string clipboard;
        std::string expected;
        const char* told;  // the start of the message; none when nothing is told
        bool locked = false;
        bool keyTaken = false;
    };
    // The blank in "RAVI KUMAR" would be refused if typed, so its arrival shows that pasted text
    // skips the filter. "XYZ" in a box of 5 leaves room for 2, hence "XYZAB". The NUL text is
    // built with an explicit length of 5, since otherwise the string would end at "AB".
    const std::vector<Case> cases{
        {"a name", "", 30, "RAVI KUMAR", "RAVI KUMAR", nullptr},
        {"its first line", "", 0, "ABC\r\nDEF", "ABC", nullptr},
        {"a NUL", "XY", 30, std::string("AB\0CD", 5), "XY",
         "The pasted text holds a NUL character, which this box cannot take; nothing was pasted."},
        {"too long", "", 5, "ABCDEFGH", "ABCDE",
         "The pasted text is longer than this box takes (at most 5 characters): only its first 5 characters were "
         "pasted."},
        {"too long for what is left", "XYZ", 5, "ABCD", "XYZAB",
         "The pasted text is longer than this box takes (at most 5 characters): only its first 2 characters"},
        {"into a full box", "XYZ", 3, "A", "XYZ",
         "The pasted text is longer than this box takes (at most 3 characters): the box is full, and nothing was "
         "pasted."},
        {"locked", "XY", 0, "AB", "XY", nullptr, true},
        {"taken by the screen", "XY", 0, "AB", "XY", nullptr, false, true},
    };
    // A name box's filter: letters only.
    form.first.onKeyPress = [](int& c) {
        // The character that Ctrl+V types is not among those let through, so the paste must not
        // depend on KeyPress.
        if (!(c >= 'A' && c <= 'Z') && c != ascii::Back && c != ascii::Return) c = 0;
    };
    for (const Case& c : cases)
        for (const bool shiftInsert : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (shiftInsert ? " by Shift+Insert" : " by Ctrl+V"));
            // Set anew in each round because it refers to that round's case.
            form.first.onKeyDown = [&](int& code, int) {
                if (c.keyTaken) code = 0;
            };
            form.first.setText(c.start);
            form.first.setMaxLength(c.maxLength);
            form.first.setLocked(c.locked);
            // The caret goes to the end, so that pasted text follows the starting text.
            form.first.setSelStart(static_cast<int>(c.start.size()));
            app.setClipboardText(c.clipboard);
            // Messages of the previous round are dropped, so the count of prompts below belongs to
            // this paste alone.
            driver.clearMessages();
            // An answer is queued just for the cases that expect a message. A box without a queued
            // answer fails the test, and an unused answer would be left over for a later round.
            if (c.told) driver.answerDefault();
            if (shiftInsert) driver.press(key::Insert, shift::Shift);
            else driver.pressCtrl('V');
            EXPECT_EQ(form.first.text(), c.expected);
            const std::vector<std::string> prompts = driver.prompts();
            if (c.told) {
                // Stops the test here if there is no prompt, because front() on an empty vector is
                // undefined.
                ASSERT_EQ(prompts.size(), 1u);
                EXPECT_TRUE(prompts.front().starts_with(c.told)) << prompts.front();
            } else {
                EXPECT_TRUE(prompts.empty());
            }
        }
}

TEST_F(KeysTest, KeyPressGoesToTheControlOfItsKeyDownAndKeyUpToTheNewFocus) {
    // Replaces the logging handler, which is why no KeyDown appears in the expected log. The focus
    // moves while the key is still going down: KeyPress 13 stays with the first box, and the
    // release goes to the second.
    form.first.onKeyDown = [&](int& code, int) {
        if (code == key::Return) form.second.setFocus();
    };
    driver.press(key::Return);
    EXPECT_EQ(form.log, (std::vector<std::string>{"txtFirst.LostFocus", "txtSecond.GotFocus", "txtFirst.KeyPress 13",
                                                  "txtSecond.KeyUp 13"}));
}

TEST_F(KeysTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
    auto& ok = form.add<CommandButton>("cmdOk");
    auto& cancel = form.add<CommandButton>("cmdCancel");
    ok.setDefault(true);
    cancel.setCancel(true);
    std::vector<std::string> clicks;
    ok.onClick = [&] { clicks.push_back("ok"); };
    cancel.onClick = [&] { clicks.push_back("cancel"); };
    driver.press(key::Return);
    driver.press(key::Escape);
    // With the default button disabled, Enter passes on to the text box, which accounts for the
    // single KeyPress 13 counted below.
    ok.setEnabled(false);
    driver.press(key::Return); // a disabled default button is not pressed
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel"}));
    // The swallowed Enter and Esc never reach the text box's KeyPress.
    EXPECT_EQ(std::ranges::count(form.log, std::string("txtFirst.KeyPress 13")), 1);
    EXPECT_EQ(std::ranges::count(form.log, std::string("txtFirst.KeyPress 27")), 0);
}

TEST_F(KeysTest, MenuShortcutIsTakenBeforeAnyKeyDownWhenTheItemIsReachable) {
    auto& master = form.menu().add("mnuMaster", "&Master");
    auto& area = master.add("mnuArea", "&Area Master", Shortcut{key::A, shift::Ctrl});
    int clicks = 0;
    area.onClick = [&] { ++clicks; };
    driver.pressCtrl('A');
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.log, (std::vector<std::string>{"txtFirst.KeyUp 65"})); // only the release is seen
    form.log.clear();
    // Disabling the parent menu is enough to put the shortcut out of reach, although the item
    // itself stays enabled. Ctrl+A then reaches the box as an ordinary key, 65 with shift 2.
    master.setEnabled(false);
    driver.pressCtrl('A');
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.log.front(), "txtFirst.KeyDown 65,2");
    // The access key is the letter after "&" in the caption, and the plain caption is the same
    // text without that mark.
    EXPECT_EQ(area.accessKey(), 'A');
    EXPECT_EQ(area.plainCaption(), "Area Master");
}

TEST(KeyTables, CharactersMapToKeysAndBack) {
    // Covers printable ASCII, 32 to 126. Each character must come back from its own key and shift:
    // "a" becomes key 65 without shift and then "a" again.
    for (int c = 32; c < 127; ++c) {
        const auto stroke = keystrokeFor(c);
        // The result is optional and must hold a value before the next line reads through it.
        ASSERT_TRUE(stroke) << c;
        EXPECT_EQ(charFor(stroke->keyCode, stroke->shift), c) << c;
    }
    // Ctrl with a letter gives a control character, while a function key or a letter with Alt
    // gives no character at all.
    EXPECT_EQ(charFor('V', shift::Ctrl), ascii::CtrlV);
    EXPECT_FALSE(charFor(key::F3, 0));
    EXPECT_FALSE(charFor(key::A, shift::Alt));
}

// Ctrl+A selects the whole text, also where the key filter refuses the
// character Ctrl+A types and keeps the caret away from the start.
TEST_F(KeysTest, CtrlASelectsTheWholeTextWhateverTheFilter) {
    // Home and Left are turned into Right, so a selection made by sending those keys to the box
    // would fail here.
    form.first.onKeyDown = [](int& code, int) {
        if (code == key::Home || code == key::Left) code = key::Right;
    };
    form.first.onKeyPress = [](int& c) {
        if (c < ascii::Space && c != ascii::Back && c != ascii::Return) c = 0;
    };
    driver.type("ZNP");
    driver.pressCtrl('A');
    EXPECT_EQ(form.first.selText(), "ZNP");
    // The "B" replaces the selected "ZNP", and the other letters follow it.
    driver.type("BLR");
    EXPECT_EQ(form.first.text(), "BLR");
}

} // namespace
} // namespace despatchly::ui
