#pragma once

// The value of an entry box: the number its text starts with, blanks
// anywhere skipped and reading stopped at the first character that cannot
// continue the number; an empty text reads 0 ("2+3" reads 2, "12 34" 1234).

#include <cstdint>
#include <string_view>

namespace despatchly::pod {

double BoxValue(std::string_view text);
// The whole-number part of BoxValue, for consignment numbers.
std::int64_t WholeValue(std::string_view text);

} // namespace despatchly::pod
