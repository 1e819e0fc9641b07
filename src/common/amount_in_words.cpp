#include "common/amount_in_words.h"

#include "common/shared_state.h"

#include <cstdint>
#include <optional>

namespace despatchly::common {

namespace {

constexpr const char* kUnitWords[] = {
    "",          "One ",      "Two ",     "Three ",    "Four ",     "Five ",    "Six ",
    "Seven ",    "Eight ",    "Nine ",    "Ten ",      "Eleven ",   "Twelve ",  "Thirteen ",
    "Fourteen ", "Fifteen ",  "Sixteen ", "Seventeen ", "Eighteen ", "Nineteen ",
};
constexpr const char* kTensWords[] = {
    "", "", "Twenty ", "Thirty ", "Fourty ", "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety ",
};
constexpr const char* kAnd = " and ";

constexpr std::uint64_t kLakh = 100000;
constexpr std::uint64_t kCrore = 10000000;

struct Amount {
    bool negative = false;
    std::uint64_t rupees = 0;
    int paise = 0;
};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// "[-]digits[.digits]"; the paise are the first two digits after the point.
std::optional<Amount> ParseAmount(std::string_view text) {
    text = Trim(text);
    Amount amount;
    if (!text.empty() && text.front() == '-') {
        amount.negative = true;
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.size() > 15 || (whole.empty() && fraction.empty()) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    for (char c : whole) {
        if (c < '0' || c > '9')
            return std::nullopt;
        amount.rupees = amount.rupees * 10 + static_cast<std::uint64_t>(c - '0');
    }
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        if (i < 2)
            amount.paise = amount.paise * 10 + (c - '0');
    }
    if (fraction.size() == 1)
        amount.paise *= 10;
    return amount;
}

class AmountWords {
public:
    explicit AmountWords(bool hasPaise) : hasPaise_(hasPaise) {}

    std::string take() { return std::move(words_); }

    void rupees(std::uint64_t whole) {
        if (whole >= 1 && whole <= 19)
            words_ += kUnitWords[whole];
        else if (whole >= 20 && whole <= 99)
            tens(static_cast<int>(whole));
        else if (whole >= 100 && whole <= 999)
            hundreds(static_cast<int>(whole));
        else if (whole >= 1000 && whole <= 19999)
            thousands(static_cast<int>(whole));
        else if (whole >= 20000 && whole < kLakh)
            tenThousands(static_cast<int>(whole));
        else if (whole >= kLakh)
            lakhsAndCrores(whole);
    }

    void paise(int value) {
        if (value >= 1 && value <= 19) {
            words_ += kAnd;
            words_ += kUnitWords[value];
            words_ += " Paise";
        } else if (value >= 20 && value <= 99) {
            words_ += kAnd;
            tens(value);
            words_ += "Paise";
        }
    }

private:
    void tens(int value) {
        words_ += kTensWords[value / 10];
        words_ += kUnitWords[value % 10];
    }

    void hundreds(int value) {
        words_ += kUnitWords[value / 100];
        words_ += "Hundred ";
        const int rest = value % 100;
        if (rest >= 20) {
            if (!hasPaise_)
                words_ += kAnd;
            tens(rest);
        } else if (rest >= 1) {
            words_ += kAnd;
            words_ += kUnitWords[rest];
        }
    }

    // What follows a thousand, lakh or crore when less than a thousand is
    // left. After thousands below twenty thousand (and after lakhs and
    // crores) the " and " before the tens and whole hundreds is left out
    // when paise follow; after twenty thousand and more it never is.
    void restBelowThousand(int rest, bool paiseDropsAnd) {
        const bool dropAnd = paiseDropsAnd && hasPaise_;
        if (rest >= 100) {
            if (rest % 100 == 0 && !dropAnd)
                words_ += kAnd;
            hundreds(rest);
        } else if (rest >= 20) {
            if (!dropAnd)
                words_ += kAnd;
            tens(rest);
        } else if (rest >= 1) {
            words_ += kAnd;
            words_ += kUnitWords[rest];
        }
    }

    void thousands(int whole) {
        words_ += kUnitWords[whole / 1000];
        words_ += "Thousand ";
        restBelowThousand(whole % 1000, true);
    }

    void tenThousands(int whole) {
        tens(whole / 1000);
        words_ += "Thousand ";
        restBelowThousand(whole % 1000, false);
    }

    void lakhsAndCrores(std::uint64_t whole) {
        if (const std::uint64_t crores = whole / kCrore) {
            // The number of crores is a count of its own and is worded
            // without regard to the paise.
            AmountWords count(false);
            count.rupees(crores);
            words_ += count.take();
            words_ += "Crore ";
        }
        if (const auto lakhs = whole / kLakh % 100) {
            rupees(lakhs);
            words_ += "Lakh ";
        }
        const auto rest = whole % kLakh;
        if (rest >= 1000)
            rupees(rest);
        else
            restBelowThousand(static_cast<int>(rest), true);
    }

    bool hasPaise_;
    std::string words_;
};

} // namespace

std::string ConvertAmountToWords(std::string_view amountText) {
    const auto amount = ParseAmount(amountText);
    if (!amount)
        return {};
    AmountWords words(amount->paise > 0);
    if (!amount->negative)
        words.rupees(amount->rupees);
    words.paise(amount->paise);
    std::string text = words.take();
    gAmountInWords += text;
    return text;
}

} // namespace despatchly::common
