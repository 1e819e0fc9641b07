#pragma once

#include <stdexcept>
#include <string>

namespace despatchly::qr {

// Why no QR code image was made.
enum class ErrorKind {
    EmptyText,       // there is nothing to encode
    TextTooLong,     // the text does not fit in the largest QR code
    InvalidText,     // the text holds a NUL character
    InvalidOptions,  // a module size out of range
    WriteFailed,     // the image file cannot be written
};

class QrError : public std::runtime_error {
public:
    QrError(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    ErrorKind kind() const { return kind_; }

private:
    ErrorKind kind_;
};

} // namespace despatchly::qr
