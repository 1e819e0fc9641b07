#pragma once

#include <stdexcept>
#include <string>

namespace despatchly::pdf {

// Every failure of the PDF writer reaches its caller as this error: a file
// that cannot be created or written, a write without an open file, an object
// number or page count beyond 32767, font options out of range.
class PdfError : public std::runtime_error {
public:
    explicit PdfError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace despatchly::pdf
