/*
 * Reads entry-box text as numbers through the shared typed-number readers, and tells a negative
 * entry apart, which BoxValue alone cannot do.
 */
#include "pod/pod_values.h"

#include "common/typed_numbers.h"

#include <limits>

namespace despatchly::pod {

double BoxValue(std::string_view text) { return common::TypedValue(text); }

std::int64_t WholeValue(std::string_view text) {
    return common::TypedWhole(text, std::numeric_limits<std::int64_t>::max()).value_or(0);
}

std::optional<db::Decimal> WeightValue(std::string_view text) {
    return common::TypedDecimal(text, 3, kWeightWholeDigits);
}

bool NegativeText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text.remove_prefix(first);
    constexpr std::string_view kMinusSign = "\u2212";
    const bool minus = text.front() == '-' || text.substr(0, kMinusSign.size()) == kMinusSign;
    // A value above 0 must follow the sign: "-5" is negative, "-0" and a lone "-" are not. The
    // typographic minus is longer than one char, so its whole size is cut.
    return minus && BoxValue(text.substr(text.front() == '-' ? 1 : kMinusSign.size())) > 0;
}

} // namespace despatchly::pod
