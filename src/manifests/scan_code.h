#pragma once

// How the incoming-manifest screens read what the operator scanned or typed:
// the cut of a consignment code into origin and number, and the two ways a
// box's text is read as a number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::manifests {

// Origin and number of a scanned code, as cut before any test.
struct ScannedCode {
    std::string origin;
    std::string number;
};

// Only digits, at least one. A pasted "12.5", "-5" or "1,000" is not a
// consignment number.
bool IsAllDigits(std::string_view text);

// The letters before the code's first digit are the origin, the code from
// that digit on is the number (empty when it has no digit). A code of
// digits only takes `manifestOrigin` (trimmed) as its origin. Then the
// letters A to F of the number become "S" (so such a number no longer reads
// as digits) and punctuation is taken out of the origin.
ScannedCode CutScannedCode(std::string_view code, std::string_view manifestOrigin);

// A text of digits only as a stored consignment or serial number; none when
// it holds anything else or is too large for one.
std::optional<std::int64_t> StoredNumber(std::string_view digits);

// Every blank of the text removed.
std::string WithoutBlanks(std::string_view text);

// The number a text starts with: leading blanks skipped, an optional sign,
// digits with at most one point; 0 when it starts with no number.
double LeadingNumber(std::string_view text);

// Whether the whole text is one number: blanks around it and a leading sign
// allowed, digits with at most one point.
bool ReadsAsNumber(std::string_view text);

// "0.000": three decimals, rounded half away from zero.
std::string FormatWeight(double kilograms);

} // namespace despatchly::manifests
