#pragma once

// A value keyed into a box as an operator keys it: typed key by key (the
// box's key filter sees every key) or pasted over what the box holds, then
// Enter. The message boxes it brings are the test's to answer.

#include "platform/ui/headless/driver.h"
#include "platform/ui/keys.h"

#include <string>
#include <string_view>

namespace despatchly::testing {

enum class Keyed { Typed, Pasted };

inline const char* KeyedName(Keyed way) { return way == Keyed::Typed ? "typed" : "pasted"; }

inline void KeyIntoBox(ui::headless::Driver& driver, std::string_view box, const std::string& text, Keyed way) {
    driver.focus(box);
    driver.pressCtrl('A');
    if (way == Keyed::Typed) {
        driver.type(text);
    } else {
        driver.app().setClipboardText(text);
        driver.pressCtrl('V');
    }
    driver.press(ui::key::Return);
}

} // namespace despatchly::testing
