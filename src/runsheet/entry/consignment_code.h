#pragma once

// The consignment code as the run sheet entry screens read it: the origin
// station's letters followed by the consignment number, scanned from a label
// or typed as one text.

#include <cstdint>
#include <string>
#include <string_view>

namespace despatchly::runsheet {

// The code cut at its first digit: the characters before it are the origin
// part, the trimmed rest is the number part. A text without a digit is all
// origin. The text is trimmed first.
struct CodeParts {
    std::string origin;
    std::string number;
};
CodeParts SeparateFunction(std::string_view code);

// Which tests a screen applies after the split.
struct CodeRules {
    // Punctuation is taken out of the origin part.
    bool cleanOrigin = false;
    // The origin must be exactly three characters ("Enter Correct Origin").
    bool originOfThree = false;
    // The origin length is tested before the silent refusals, so a code of
    // digits only gets the message too.
    bool originFirst = false;
};
inline constexpr CodeRules kScannerCodeRules{true, true, false};
inline constexpr CodeRules kScannerPartyCodeRules{true, true, true};
// The scanner manual and computer run sheet screens.
inline constexpr CodeRules kManualCodeRules{false, false, false};

enum class CodeVerdict {
    Accepted,
    Blank,        // nothing was typed: the box is emptied, no message
    Refused,      // not a consignment code: the box is emptied, no message
    WrongOrigin,  // "Enter Correct Origin"
};

struct CheckedCode {
    CodeVerdict verdict = CodeVerdict::Blank;
    // The origin part cleaned and trimmed, as stored.
    std::string origin;
    // The number part with A to F turned to "S", leading zeros kept: the
    // text the status lines show.
    std::string number;
    // The number stored as ConsignmentNo; 0 unless accepted.
    std::int64_t consignmentNo = 0;
};

// Splits and tests a code. A number part is accepted when it is digits only,
// at most 14 of them, and not 0; a letter (the capitals A to F are turned to
// "S" first, so "12E45" is never read as an exponent), a point, a sign or a
// separator refuses it. The origin part, once cleaned where the rules clean
// it, is accepted only as the letters A to Z (IsStationLetters): a sign, a
// blank inside or another script's letter refuses the code, as a wrong
// origin where the rules test the origin's length.
CheckedCode CheckConsignmentCode(std::string_view text, const CodeRules& rules);

inline constexpr std::size_t kMaxConsignmentDigits = 14;
inline constexpr std::string_view kCodOrigin = "COD";
// COD consignment numbers have ten digits.
inline constexpr std::size_t kCodNumberDigits = 10;

// The code as the consignment box shows it again for editing: origin and
// number, a COD number zero-filled to ten digits.
std::string RebuildConsignmentCode(std::string_view origin, std::string_view number);

} // namespace despatchly::runsheet
