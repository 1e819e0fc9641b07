#include "runsheet/entry/consignment_code.h"

#include "common/text_fields.h"
#include "platform/sys/utf8.h"

#include <algorithm>
#include <cctype>

namespace despatchly::runsheet {

namespace {

// The signs taken out of a scanned origin; letters, blanks, the double quote
// and the underscore stay.
constexpr std::string_view kOriginPunctuation = "!@#$%^&*()?><~`+=|\\/.',{}[];:-";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool allDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isDigit); }

// Lengths are counted in characters: "ÉZ" is two, whatever its bytes; a byte
// that is no UTF-8 counts as one character.
std::size_t characters(std::string_view text) { return sys::decodeUtf8OrLatin1(text).size(); }

} // namespace

CodeParts SeparateFunction(std::string_view code) {
    const std::string text = trimmed(code);
    const auto digit = std::find_if(text.begin(), text.end(), isDigit);
    CodeParts parts;
    parts.origin.assign(text.begin(), digit);
    parts.number = trimmed(std::string_view(text).substr(static_cast<std::size_t>(digit - text.begin())));
    return parts;
}

CheckedCode CheckConsignmentCode(std::string_view text, const CodeRules& rules) {
    CheckedCode out;
    if (trimmed(text).empty())
        return out;
    CodeParts parts = SeparateFunction(text);
    const bool tooLong = characters(parts.number) > kMaxConsignmentDigits;
    if (tooLong && !rules.originFirst) {
        out.verdict = CodeVerdict::Refused;
        return out;
    }
    std::replace_if(parts.number.begin(), parts.number.end(), [](char c) { return c >= 'A' && c <= 'F'; }, 'S');
    if (rules.cleanOrigin)
        std::erase_if(parts.origin, [](char c) { return kOriginPunctuation.find(c) != std::string_view::npos; });
    out.origin = trimmed(parts.origin);
    out.number = parts.number;

    // An origin is a station's letters: one with a sign the screen keeps, a
    // blank inside or a letter of another script is no code of this kind.
    const bool letters = common::IsStationLetters(out.origin);
    const bool wrongOrigin = rules.originOfThree && (characters(out.origin) != 3 || !letters);
    if (wrongOrigin && rules.originFirst) {
        out.verdict = CodeVerdict::WrongOrigin;
        return out;
    }
    // The origin part holds no digit, so it never reads as a number; a
    // number part of anything but digits, or of value 0, is no consignment.
    const bool numeric = allDigits(out.number);
    const bool zero = numeric && out.number.find_first_not_of('0') == std::string::npos;
    if (out.origin.empty() || tooLong || !numeric || zero || (!rules.originOfThree && !letters)) {
        out.verdict = CodeVerdict::Refused;
        return out;
    }
    if (wrongOrigin) {
        out.verdict = CodeVerdict::WrongOrigin;
        return out;
    }
    out.verdict = CodeVerdict::Accepted;
    out.consignmentNo = std::stoll(out.number);
    return out;
}

std::string RebuildConsignmentCode(std::string_view origin, std::string_view number) {
    std::string code = trimmed(origin);
    std::string digits(number);
    if (code == kCodOrigin && digits.size() < kCodNumberDigits)
        digits.insert(0, kCodNumberDigits - digits.size(), '0');
    return code + digits;
}

} // namespace despatchly::runsheet
