#pragma once

// The dates of one column of a report's lines written out line after line,
// each date once for the lines that repeat it.

#include <optional>
#include <string>

#include "platform/db/value.h"

namespace despatchly::reports {

class RepeatedDateText {
public:
    explicit RepeatedDateText(const char* format) : format_(format) {}

    // DateText(value, format): a missing value gives empty text.
    const std::string& operator()(const db::Value& value);

private:
    const char* format_;
    std::optional<db::Value> last_;
    std::string text_;
};

} // namespace despatchly::reports
