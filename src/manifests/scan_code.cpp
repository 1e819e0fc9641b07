/*
 * Turns scanned or typed text into origins, consignment numbers and weights. CutScannedCode splits
 * a code into two texts, and StoredNumber converts a digit string to the integer form that is
 * stored. LeadingNumber and ReadsAsNumber share one number scanner: the first takes the number a
 * text starts with, the second demands that the whole trimmed text is one.
 */
#include "manifests/scan_code.h"

#include "common/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace despatchly::manifests {

namespace {

// Taken out of a scanned origin: what a scanner or a paste may bring along.
constexpr std::string_view kOriginPunctuation = "!@#$%^&*()?><~`+=|\\/.',{}[];:-";

// The cast matters because isdigit is undefined for negative char values.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the number at the start of `text` (sign, digits, one
// point), 0 when there is none.
std::size_t numberLength(std::string_view text) {
    // "12.5kg" gives 4; "-." gives 0, as no digit was seen.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i]))
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    return digits ? i : 0;
}

std::string_view skipLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

} // namespace

bool IsAllDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isDigit); }

// "DL-12A4" becomes origin "DL" and number "12S4". A code of digits alone takes the manifest's
// origin; one without digits leaves the number empty.
ScannedCode CutScannedCode(std::string_view code, std::string_view manifestOrigin) {
    ScannedCode cut;
    if (IsAllDigits(code)) {
        cut.origin = common::Trim(manifestOrigin);
        cut.number = std::string(code);
    } else {
        auto firstDigit = std::ranges::find_if(code, isDigit);
        cut.origin.assign(code.begin(), firstDigit);
        cut.number.assign(firstDigit, code.end());
    }
    for (char& c : cut.number)
        if (c >= 'A' && c <= 'F')
            c = 'S';
    std::erase_if(cut.origin, [](char c) { return kOriginPunctuation.find(c) != std::string_view::npos; });
    return cut;
}

std::optional<std::int64_t> StoredNumber(std::string_view digits) {
    if (!IsAllDigits(digits))
        return std::nullopt;
    std::int64_t value = 0;
    // A number beyond 64 bits reports an error and yields nothing; leading zeros are lost, so
    // "007" gives 7.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::string WithoutBlanks(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

double LeadingNumber(std::string_view text) {
    text = skipLeadingBlanks(text);
    std::size_t length = numberLength(text);
    if (length == 0)
        return 0.0;
    // Only the measured prefix reaches strtod, so "1e5" reads as 1, not 100000.
    return std::strtod(std::string(text.substr(0, length)).c_str(), nullptr);
}

bool ReadsAsNumber(std::string_view text) {
    std::string trimmed = common::Trim(text);
    return !trimmed.empty() && numberLength(trimmed) == trimmed.size();
}

std::string FormatWeight(double kilograms) {
    double rounded = std::round(kilograms * 1000.0) / 1000.0;
    char text[32];
    // Negative zero equals 0.0 and is replaced, so -0.0004 prints as "0.000" without a minus sign.
    std::snprintf(text, sizeof text, "%.3f", rounded == 0.0 ? 0.0 : rounded);
    return text;
}

} // namespace despatchly::manifests
