#pragma once

#include <optional>

namespace despatchly::ui {

// Key codes as KeyDown and KeyUp receive them: the virtual key codes of the
// original platform. Letters are their capitals' codes (A = 65 ... Z = 90),
// digits '0' to '9' are 48 to 57.
namespace key {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int A = 65;
constexpr int Z = 90;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F5 = 116;
constexpr int F6 = 117;
constexpr int F7 = 118;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F10 = 121;
constexpr int F11 = 122;
constexpr int F12 = 123;
} // namespace key

// The Shift argument of KeyDown and KeyUp: a mask of these.
namespace shift {
constexpr int None = 0;
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
} // namespace shift

// Character codes as KeyPress receives them (the PC's ANSI code page).
namespace ascii {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int CtrlC = 3;
constexpr int CtrlV = 22;
constexpr int CtrlX = 24;
constexpr int Escape = 27;
constexpr int Space = 32;
} // namespace ascii

struct Keystroke {
    int keyCode = 0;
    int shift = shift::None;
};

// The key (on a US keyboard) that types an ANSI character; none for
// characters no key types. Characters above 127 come as a key code of 0 with
// the character alone, as an input method would send them.
std::optional<Keystroke> keystrokeFor(int ansiChar);

// The character a key with its shift state types, as KeyPress receives it:
// Enter 13, Esc 27, Backspace 8, Ctrl+letter 1 to 26; none for keys that
// type nothing (function keys, arrows, Alt combinations).
std::optional<int> charFor(int keyCode, int shiftMask);

} // namespace despatchly::ui
