#pragma once

#include <QString>
#include <optional>

#include "platform/ui/keys.h"
#include "platform/ui/menu.h"

class QEvent;
class QKeyEvent;

namespace despatchly::ui {
class Form;
}

namespace despatchly::qtui {

// The model's Shift argument for Qt's modifier keys.
int shiftMaskOf(Qt::KeyboardModifiers modifiers);
// The model's key code for a Qt key; none for keys the model has no code for.
std::optional<int> keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The character KeyPress receives for a key event; none when the key types
// nothing (arrows, function keys, Alt combinations).
std::optional<int> keyAsciiOf(const QKeyEvent& event, int keyCode, int shiftMask);
// "Ctrl+A", "F5", "Shift+Del" as a menu shows a shortcut.
QString shortcutText(ui::Shortcut shortcut);

// Hands a key event of a widget on `form` to the model before the widget
// can act on it: a press becomes KeyDown and KeyPress, a release KeyUp, text
// from an input method one KeyPress per character. A character outside the
// ANSI code page is not typed: a message tells the user. Qt's own shortcuts are
// kept away from keys the model takes, except Alt combinations the form's
// menus do not use, which stay with Qt's menu bar and access keys. True when
// the event was taken.
bool routeKeyEvent(ui::Form& form, QEvent* event);

} // namespace despatchly::qtui
