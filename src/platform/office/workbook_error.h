#pragma once

#include <stdexcept>
#include <string>

namespace despatchly::office {

// Raised when a workbook cannot be written or read; the message is meant to
// be shown to the user as it stands.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace despatchly::office
