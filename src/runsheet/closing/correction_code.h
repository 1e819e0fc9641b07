#pragma once

// The consignment code as the reason and mobile number corrections read it:
// the run sheet entry's split, with punctuation taken out of the origin, and
// an origin of fewer than three characters answered "Enter Correct Origin"
// once the silent refusals are passed.

#include "runsheet/entry/consignment_code.h"

#include <functional>

namespace despatchly::ui {
class Application;
class Control;
class TextBox;
}

namespace despatchly::runsheet {

inline constexpr const char* kEnterCorrectOrigin = "Enter Correct Origin";

CheckedCode CheckCorrectionCode(std::string_view text);

// A code field of the correction screens: letters in upper case, blanks
// dropped, everything else as typed.
void CorrectionCodeKey(int& keyAscii);

// The consignment box of the reason and mobile number corrections: typed as
// CorrectionCodeKey has it, Esc sends the focus to `exit`, Enter runs
// `entered`.
void WireCorrectionCodeBox(ui::TextBox& box, ui::Control& exit, std::function<void()> entered);

} // namespace despatchly::runsheet
