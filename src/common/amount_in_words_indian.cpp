#include "common/amount_in_words.h"

#include <cstdint>

namespace despatchly::common {

namespace {

constexpr const char* kUnits[] = {"",        "One",     "Two",       "Three",    "Four",     "Five",    "Six",
                                  "Seven",   "Eight",   "Nine",      "Ten",      "Eleven",   "Twelve",  "Thirteen",
                                  "Fourteen", "Fifteen", "Sixteen",  "Seventeen", "Eighteen", "Nineteen"};
constexpr const char* kTens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// The word of 0 to 99 (empty for 0).
std::string below100(std::uint64_t n) {
    if (n < 20) return kUnits[n];
    std::string word = kTens[n / 10];
    if (n % 10) word += std::string(" ") + kUnits[n % 10];
    return word;
}

// The groups of a whole number: crores (themselves worded by these rules),
// lakhs, thousands, hundreds and units.
std::string wholeWords(std::uint64_t n) {
    std::string words;
    const std::uint64_t crores = n / 10000000, lakhs = n / 100000 % 100, thousands = n / 1000 % 100,
                        hundreds = n / 100 % 10, units = n % 100;
    if (crores > 0) words += wholeWords(crores) + " Crore ";
    if (lakhs > 0) words += below100(lakhs) + " Lakh ";
    if (thousands > 0) words += below100(thousands) + " Thousand ";
    if (hundreds > 0) words += below100(hundreds) + " Hundred ";
    if (units > 0) words += below100(units);
    return words;
}

} // namespace

std::string ConvertAmountToWordsIndian(const db::Decimal& amount) {
    const db::Decimal paiseUnits = amount.rounded(2, db::Decimal::Rounding::HalfEven);
    if (paiseUnits < db::Decimal()) return " ";
    const auto all = static_cast<std::uint64_t>(paiseUnits.units());
    std::string words = wholeWords(all / 100);
    if (all % 100 > 0) words += " and Paise " + below100(all % 100);
    return words + " ";
}

} // namespace despatchly::common
