#include "pod/pod_values.h"

#include <stdexcept>
#include <string>

namespace despatchly::pod {

namespace {

// The number's characters without the blanks among them.
std::string NumberPart(std::string_view text, bool withPoint) {
    std::string number;
    bool point = false;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c == '.' && withPoint && !point)
            point = true;
        else if (c < '0' || c > '9')
            break;
        number += c;
    }
    return number;
}

} // namespace

double BoxValue(std::string_view text) {
    const std::string number = NumberPart(text, true);
    return number.empty() || number == "." ? 0 : std::stod(number);
}

std::int64_t WholeValue(std::string_view text) {
    const std::string digits = NumberPart(text, false);
    if (digits.empty())
        return 0;
    try {
        return std::stoll(digits);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

} // namespace despatchly::pod
