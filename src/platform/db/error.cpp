/*
 * Turns the name of a failed column check back into a refusal the user can read, since the name
 * itself carries the limit. Its beginning picks the kind of limit, and the numbers behind it are
 * then cut off the front in turn. A name of no known form gives nullopt, which leaves the caller
 * to report the failure otherwise.
 */
#include "platform/db/error.h"

#include "platform/db/dialect.h"

#include <charconv>

namespace despatchly::db {

namespace {

// The number at the start of `text`, and `text` moved past it; 0 without one.
int leadingNumber(std::string_view& text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // A number too big for int also ends here: 0, with `text` left unmoved.
    if (ec != std::errc())
        return 0;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return n;
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

} // namespace

std::optional<DbError> LimitRefusal(std::string_view check) {
    if (startsWith(check, kDecimalLimitName)) {
        check.remove_prefix(kDecimalLimitName.size());
        const int precision = leadingNumber(check);
        // Skips the "_" between the numbers; a name that ends early has nothing to skip.
        check.remove_prefix(check.empty() ? 0 : 1);
        const int scale = leadingNumber(check);
        // "decimal_digits_12_2" gives 12 - 2 = 10 digits before the point.
        return DbError(DbError::Code::TooLarge, TooLargeMessage(precision - scale));
    }
    if (startsWith(check, kWholeNumberLimitName)) {
        check.remove_prefix(kWholeNumberLimitName.size());
        return DbError(DbError::Code::TooLarge, WholeNumberTooLargeMessage(leadingNumber(check)));
    }
    if (startsWith(check, kTextLimitName)) {
        check.remove_prefix(kTextLimitName.size());
        const int length = leadingNumber(check);
        // "text_length_30_AreaName" has "_AreaName" left here; without the "_" the column stays
        // empty and the message names no limit.
        const std::string column = startsWith(check, "_") ? std::string(check.substr(1)) : std::string();
        return DbError(DbError::Code::TooLong, TooLongMessage(column, length));
    }
    // A file made before its checks had names: "length(AreaName) <= 30".
    constexpr std::string_view kLength = "length(", kAtMost = ") <= ";
    if (startsWith(check, kLength)) {
        const std::size_t close = check.find(kAtMost);
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::string column(check.substr(kLength.size(), close - kLength.size()));
        check.remove_prefix(close + kAtMost.size());
        return DbError(DbError::Code::TooLong, TooLongMessage(column, leadingNumber(check)));
    }
    return std::nullopt;
}

} // namespace despatchly::db
