#include "platform/qt/key_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/qt/conversions.h"
#include "platform/qt/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

namespace despatchly::qtui {
namespace {

// Whether the key event types a character rather than a control character.
bool typesCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.front().unicode() >= 0x20 && text.front().unicode() != 0x7F;
}

// Keys whose code is fixed, whatever character they type.
std::optional<int> namedKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace: return ui::key::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ui::key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::key::Return;
    case Qt::Key_Shift: return ui::key::Shift;
    case Qt::Key_Control: return ui::key::Control;
    case Qt::Key_Alt: return ui::key::Menu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return ui::key::Escape;
    case Qt::Key_Space: return ui::key::Space;
    case Qt::Key_PageUp: return ui::key::PageUp;
    case Qt::Key_PageDown: return ui::key::PageDown;
    case Qt::Key_End: return ui::key::End;
    case Qt::Key_Home: return ui::key::Home;
    case Qt::Key_Left: return ui::key::Left;
    case Qt::Key_Up: return ui::key::Up;
    case Qt::Key_Right: return ui::key::Right;
    case Qt::Key_Down: return ui::key::Down;
    case Qt::Key_Insert: return ui::key::Insert;
    case Qt::Key_Delete: return ui::key::Delete;
    default: break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return ui::key::F1 + (qtKey - Qt::Key_F1);
    return std::nullopt;
}

// The number pad's own codes, as the original platform gave them.
std::optional<int> keypadKeyCode(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    default: return std::nullopt;
    }
}

// The code KeyDown gets for an event: a key that types text but has no
// code of its own (a letter of another alphabet) comes as 0, as from an
// input method, so that the text still goes through the model.
std::optional<int> modelKeyCode(const QKeyEvent& event) {
    if (const auto code = keyCodeOf(event.key(), event.modifiers())) return code;
    if (!event.text().isEmpty()) return 0;
    return std::nullopt;
}

// The boxes hold the characters of the code page only: other text is
// refused, and the user is told, rather than stored without some of it.
bool refusedUntypable(ui::Form& form, const std::string& typed) {
    if (ui::typableText(typed)) return false;
    form.app().msgBox("\"" + typed + "\" cannot be typed here: the program takes only the letters, digits and signs "
                      "of the Western European alphabet (Windows-1252). Please type the text with those characters.",
                      ui::MsgIcon::Exclamation);
    return true;
}

void deliverPress(ui::Form& form, const QKeyEvent& event) {
    const int mask = shiftMaskOf(event.modifiers());
    const auto keyCode = modelKeyCode(event);
    if (!keyCode) return;
    const auto ascii = keyAsciiOf(event, *keyCode, mask);
    form.keyDown(*keyCode, mask);
    if (ascii) form.keyPress(*ascii);
    else if (!(mask & (ui::shift::Ctrl | ui::shift::Alt)) && typesCharacter(event))
        refusedUntypable(form, fromQt(event.text()));
}

void deliverCommittedText(ui::Form& form, const QString& text) {
    const std::string utf8 = fromQt(text);
    if (refusedUntypable(form, utf8)) return;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int c = ui::nextAnsiChar(utf8, pos);
        const auto stroke = ui::keystrokeFor(c);
        const int keyCode = stroke ? stroke->keyCode : 0;
        const int mask = stroke ? stroke->shift : ui::shift::None;
        form.keyDown(keyCode, mask);
        form.keyPress(c);
        form.keyUp(keyCode, mask);
    }
}

bool menusUse(ui::Form& form, ui::Shortcut shortcut) {
    if (form.menu().findShortcut(shortcut)) return true;
    return form.mdiParent() && form.mdiParent()->menu().findShortcut(shortcut);
}

} // namespace

int shiftMaskOf(Qt::KeyboardModifiers modifiers) {
    int mask = ui::shift::None;
    if (modifiers & Qt::ShiftModifier) mask |= ui::shift::Shift;
    if (modifiers & Qt::ControlModifier) mask |= ui::shift::Ctrl;
    if (modifiers & Qt::AltModifier) mask |= ui::shift::Alt;
    return mask;
}

std::optional<int> keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (const auto named = namedKeyCode(qtKey)) return named;
    if (modifiers & Qt::KeypadModifier)
        if (const auto pad = keypadKeyCode(qtKey)) return pad;
    // Letters, digits and punctuation: the key that types the character on
    // a US keyboard (Qt names a letter key by its capital).
    if (qtKey >= 0x20 && qtKey <= 0xFF)
        if (const auto stroke = ui::keystrokeFor(qtKey)) return stroke->keyCode;
    return std::nullopt;
}

std::optional<int> keyAsciiOf(const QKeyEvent& event, int keyCode, int shiftMask) {
    if (shiftMask & (ui::shift::Ctrl | ui::shift::Alt)) return ui::charFor(keyCode, shiftMask);
    if (!typesCharacter(event)) return ui::charFor(keyCode, shiftMask);
    const std::string utf8 = fromQt(event.text());
    std::size_t pos = 0;
    const int c = ui::nextAnsiChar(utf8, pos);
    if (c < 0) return std::nullopt;
    return c;
}

QString shortcutText(ui::Shortcut shortcut) {
    QString name;
    const int code = shortcut.keyCode;
    if (code >= ui::key::F1 && code <= ui::key::F12) name = QStringLiteral("F%1").arg(code - ui::key::F1 + 1);
    else if ((code >= ui::key::A && code <= ui::key::Z) || (code >= '0' && code <= '9')) name = QChar(code);
    else if (code == ui::key::Delete) name = QStringLiteral("Del");
    else if (code == ui::key::Insert) name = QStringLiteral("Ins");
    else if (code == ui::key::Back) name = QStringLiteral("Bksp");
    if (name.isEmpty()) return {};
    QString text;
    if (shortcut.shift & ui::shift::Ctrl) text += QStringLiteral("Ctrl+");
    if (shortcut.shift & ui::shift::Shift) text += QStringLiteral("Shift+");
    if (shortcut.shift & ui::shift::Alt) text += QStringLiteral("Alt+");
    return text + name;
}

bool routeKeyEvent(ui::Form& form, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int mask = shiftMaskOf(key->modifiers());
        const auto code = modelKeyCode(*key);
        if (!code) return false;
        if ((mask & ui::shift::Alt) && !menusUse(form, ui::Shortcut{*code, mask})) return false;
        // Accepting the override makes Qt deliver the key as a key press.
        key->accept();
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!modelKeyCode(*key)) return false;
        guarded([&] { deliverPress(form, *key); });
        return true;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto code = modelKeyCode(*key);
        if (!code) return false;
        // A held key repeats KeyDown and KeyPress only; KeyUp comes once.
        if (!key->isAutoRepeat()) guarded([&] { form.keyUp(*code, shiftMaskOf(key->modifiers())); });
        return true;
    }
    case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (im->commitString().isEmpty()) return false;
        guarded([&] { deliverCommittedText(form, im->commitString()); });
        return true;
    }
    default: return false;
    }
}

} // namespace despatchly::qtui
