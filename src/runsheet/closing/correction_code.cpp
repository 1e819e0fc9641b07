/*
 * Checks a consignment code for the correction screens and filters and routes the keys typed into
 * its box.
 */
#include "runsheet/closing/correction_code.h"

#include "platform/ui/ui.h"

#include <cctype>

namespace despatchly::runsheet {

namespace {

constexpr CodeRules kCorrectionCodeRules{true, false, false};

} // namespace

CheckedCode CheckCorrectionCode(std::string_view text) {
    CheckedCode code = CheckConsignmentCode(text, kCorrectionCodeRules);
    // Only an accepted code is tested, so an earlier refusal keeps its own verdict. An origin "AB"
    // turns into WrongOrigin, with the number set to 0.
    if (code.verdict == CodeVerdict::Accepted && code.origin.size() < 3) {
        code.verdict = CodeVerdict::WrongOrigin;
        code.consignmentNo = 0;
    }
    return code;
}

void CorrectionCodeKey(int& keyAscii) {
    if (keyAscii == ' ')
        keyAscii = 0;
    else if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii = std::toupper(keyAscii);
}

void WireCorrectionCodeBox(ui::TextBox& box, ui::Control& exit, std::function<void()> entered) {
    // Holds exit by reference, so that control must live as long as the box can receive keys.
    box.onKeyPress = [&exit, entered = std::move(entered)](int& key) {
        CorrectionCodeKey(key);
        if (key == ui::ascii::Escape) {
            key = 0;
            exit.setFocus();
        } else if (key == ui::ascii::Return) {
            key = 0;
            entered();
        }
    };
}

} // namespace despatchly::runsheet
