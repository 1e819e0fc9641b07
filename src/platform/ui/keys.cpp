/*
 * Translates between characters and US keyboard strokes in both directions, using two shared
 * tables for digits and punctuation. One function finds the key and Shift state that type a
 * character; the other finds the character a key and its mask produce. They are not full inverses:
 * Ctrl+C gives character 3, but character 3 gives no keystroke.
 */
#include "platform/ui/keys.h"

#include <array>
#include <utility>

namespace despatchly::ui {
namespace {

// Punctuation keys of a US keyboard: the key code, the character typed
// without Shift and the one typed with it.
struct PunctuationKey {
    int keyCode;
    char plain;
    char shifted;
};
constexpr std::array<PunctuationKey, 11> kPunctuation{{
    {186, ';', ':'},
    {187, '=', '+'},
    {188, ',', '<'},
    {189, '-', '_'},
    {190, '.', '>'},
    {191, '/', '?'},
    {192, '`', '~'},
    {219, '[', '{'},
    {220, '\\', '|'},
    {221, ']', '}'},
    {222, '\'', '"'},
}};
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

} // namespace

std::optional<Keystroke> keystrokeFor(int c) {
    if (c >= 'a' && c <= 'z') return Keystroke{c - 'a' + key::A, shift::None};
    if (c >= 'A' && c <= 'Z') return Keystroke{c, shift::Shift};
    if (c >= '0' && c <= '9') return Keystroke{c, shift::None};
    // The bound of 10 keeps the string's closing zero out of the search. For '%' the match is at d
    // = 5, giving Shift with the '5' key.
    for (int d = 0; d < 10; ++d)
        if (kShiftedDigits[d] == c) return Keystroke{'0' + d, shift::Shift};
    for (const auto& k : kPunctuation) {
        if (k.plain == c) return Keystroke{k.keyCode, shift::None};
        if (k.shifted == c) return Keystroke{k.keyCode, shift::Shift};
    }
    switch (c) {
    case ' ': return Keystroke{key::Space, shift::None};
    case ascii::Return: return Keystroke{key::Return, shift::None};
    case ascii::Back: return Keystroke{key::Back, shift::None};
    case ascii::Escape: return Keystroke{key::Escape, shift::None};
    case ascii::Tab: return Keystroke{key::Tab, shift::None};
    default: break;
    }
    if (c >= 128 && c <= 255) return Keystroke{0, shift::None};
    return std::nullopt;
}

// Alt is tested first, so Ctrl+Alt+A types nothing.
std::optional<int> charFor(int keyCode, int mask) {
    if (mask & shift::Alt) return std::nullopt;
    const bool shifted = mask & shift::Shift;
    switch (keyCode) {
    case key::Return: return ascii::Return;
    case key::Escape: return ascii::Escape;
    case key::Back: return ascii::Back;
    case key::Tab: return ascii::Tab;
    case key::Space: return ascii::Space;
    default: break;
    }
    if (keyCode >= key::A && keyCode <= key::Z) {
        // Ctrl wins over Shift here: C is 67 - 65 + 1 = 3 either way. Enter, Esc, Backspace, Tab
        // and Space were answered above, so Ctrl leaves them unchanged.
        if (mask & shift::Ctrl) return keyCode - key::A + 1;
        return shifted ? keyCode : keyCode - key::A + 'a';
    }
    if (mask & shift::Ctrl) return std::nullopt;
    if (keyCode >= '0' && keyCode <= '9') return shifted ? kShiftedDigits[keyCode - '0'] : keyCode;
    for (const auto& k : kPunctuation)
        if (k.keyCode == keyCode) return shifted ? k.shifted : k.plain;
    return std::nullopt;
}

} // namespace despatchly::ui
