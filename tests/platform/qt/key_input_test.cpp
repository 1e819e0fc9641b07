/*
 * Pins down how Qt key events translate into the model's key codes, shift masks and characters,
 * and how shortcuts are spelled as text. The first test runs a table of presses through keyCodeOf
 * and shiftMaskOf, then hands both results to keyAsciiOf along with the event. The second checks
 * shortcutText on its own.
 */
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "platform/qt/key_input.h"

namespace despatchly::qtui {
namespace {

// A Qt key press as it arrives, and what KeyDown and KeyPress receive.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // Empty means the key has no code at all, which differs from 0: é expects code 0 and still
    // yields character 0xE9.
    std::optional<int> keyCode;
    int shift;
    std::optional<int> keyAscii;
};

TEST(KeyInput, QtKeysBecomeTheModelsKeyCodesAndCharacters) {
    // Neither result can be copied straight from Qt. Key_Percent must map back to '5' (53), while
    // keypad 5 gives 101. Ctrl+V arrives with empty text yet expects a character, whereas Delete
    // and Alt+X carry text and expect none.
    const KeyCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", ui::key::A, ui::shift::None, 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", ui::key::A, ui::shift::Shift, 'A'},
        {Qt::Key_A, Qt::ControlModifier, "\x01", ui::key::A, ui::shift::Ctrl, 1},
        {Qt::Key_V, Qt::ControlModifier, "", 'V', ui::shift::Ctrl, ui::ascii::CtrlV},
        {Qt::Key_5, Qt::NoModifier, "5", '5', ui::shift::None, '5'},
        {Qt::Key_Percent, Qt::ShiftModifier, "%", '5', ui::shift::Shift, '%'},
        {Qt::Key_5, Qt::KeypadModifier, "5", 101, ui::shift::None, '5'},
        {Qt::Key_Period, Qt::NoModifier, ".", 190, ui::shift::None, '.'},
        {Qt::Key_Return, Qt::NoModifier, "\r", ui::key::Return, ui::shift::None, ui::ascii::Return},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", ui::key::Return, ui::shift::None, ui::ascii::Return},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", ui::key::Escape, ui::shift::None, ui::ascii::Escape},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", ui::key::Back, ui::shift::None, ui::ascii::Back},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", ui::key::Delete, ui::shift::None, std::nullopt},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", ui::key::Tab, ui::shift::Shift, ui::ascii::Tab},
        {Qt::Key_F3, Qt::NoModifier, "", ui::key::F3, ui::shift::None, std::nullopt},
        {Qt::Key_Up, Qt::NoModifier, "", ui::key::Up, ui::shift::None, std::nullopt},
        {Qt::Key_X, Qt::AltModifier, "x", 'X', ui::shift::Alt, std::nullopt},
        {Qt::Key_Eacute, Qt::NoModifier, "\u00e9", 0, ui::shift::None, 0xE9},
        {Qt::Key_Launch0, Qt::NoModifier, "", std::nullopt, ui::shift::None, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qtKey);
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.text);
        EXPECT_EQ(keyCodeOf(c.qtKey, c.modifiers), c.keyCode);
        const int mask = shiftMaskOf(c.modifiers);
        EXPECT_EQ(mask, c.shift);
        // Guards the dereference: the Key_Launch0 row has no code, so its keyAscii is never
        // compared.
        if (c.keyCode) { EXPECT_EQ(keyAsciiOf(event, *c.keyCode, mask), c.keyAscii); }
    }
}

TEST(KeyInput, ShortcutsReadAsMenusShowThem) {
    EXPECT_EQ(shortcutText({ui::key::F5, 0}), "F5");
    EXPECT_EQ(shortcutText({ui::key::A, ui::shift::Ctrl}), "Ctrl+A");
    EXPECT_EQ(shortcutText({ui::key::Delete, ui::shift::Shift}), "Shift+Del");
    // A default shortcut must give empty text, not a stray key name or "+".
    EXPECT_EQ(shortcutText({}), "");
}

} // namespace
} // namespace despatchly::qtui
