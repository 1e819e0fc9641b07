#pragma once

namespace despatchly::common {

// A line taken from a grid that another workstation changed or deleted in
// the meantime: nothing was written.
inline constexpr const char* kLineChangedMessage =
    "This line was changed on another workstation. Nothing was saved; the list is shown again.";

} // namespace despatchly::common
