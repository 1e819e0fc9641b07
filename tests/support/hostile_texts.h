#pragma once

// Texts an operator's scanner, keyboard or clipboard may put into a scan
// box that no scan box may stumble over: nothing, far too much, quotes and
// SQL, the LIKE wildcards, control characters, letters beyond ASCII, and
// numbers too large for any number column.

#include "platform/ui/headless/driver.h"

#include <string>
#include <string_view>
#include <vector>

namespace despatchly::testing {

inline std::vector<std::string> HostileTexts(const std::string& origin) {
    return {
        "",
        std::string(1000, 'Z'),
        origin + std::string(997, '9'),
        origin + "'1234",
        origin + "\"1234",
        "'; DELETE FROM RunsheetDetails; --",
        "%",
        "_",
        origin + "%1234",
        origin + "_1234",
        origin + "\t12\r\n34",
        std::string("\x01\x02\x1b\x7f", 4),
        origin + "\xc3\xa9" "1234",
        "\xc3\x84\xc3\x96\xc3\x9c",
        "12345678901234567890",
        origin + "12345678901234567890",
        "1e308",
    };
}

// The text pasted over whatever the box holds, then Enter. The message boxes
// it may bring are answered with their default buttons.
inline void PasteAndEnter(ui::headless::Driver& driver, std::string_view box, const std::string& text) {
    driver.focus(box);
    driver.pressCtrl('A');
    driver.app().setClipboardText(text);
    // The paste may say it was cut or refused.
    while (driver.pendingAnswers() < 3)
        driver.answerDefault();
    driver.pressCtrl('V');
    while (driver.pendingAnswers() < 3)
        driver.answerDefault();
    driver.press(ui::key::Return);
}

// Whether a message box shows an engine's or a library's own error text
// rather than a message of the screen's.
inline bool IsRawErrorText(const std::string& prompt) {
    for (const char* raw : {"sqlite", "SQLITE", "syntax error", "ERROR:", "constraint", "stoi", "stoll", "basic_string",
                            "out of range", "not a decimal number", "out_of_range", "invalid_argument"})
        if (prompt.find(raw) != std::string::npos) return true;
    return false;
}

// Whether a scanner or a keyboard can type the text: printable ASCII only.
inline bool Typeable(const std::string& text) {
    for (const char c : text)
        if (c < ' ' || c > '~') return false;
    return true;
}

// The text typed key by key over whatever the box holds, then Enter, as a
// scanner enters it (the box's key filter sees every key). The message
// boxes it may bring are answered with their default buttons.
inline void TypeAndEnter(ui::headless::Driver& driver, std::string_view box, const std::string& text) {
    driver.focus(box);
    driver.pressCtrl('A');
    driver.type(text);
    while (driver.pendingAnswers() < 3)
        driver.answerDefault();
    driver.press(ui::key::Return);
}

} // namespace despatchly::testing
