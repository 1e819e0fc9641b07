#pragma once

#include <string_view>
#include <vector>

namespace despatchly::qr {

// How much of a damaged code can still be read: about 7, 15, 25 or 30 per
// cent. A higher level needs a larger code for the same text.
enum class ErrorCorrection { Low, Medium, Quartile, High };

// The modules of one QR code, without its quiet zone.
class QrSymbol {
public:
    // Encodes UTF-8 text in the smallest QR code that holds it: ASCII with
    // numeric and alphanumeric segments where they are shorter, any other
    // text as bytes marked as UTF-8 (ECI 26). Throws QrError: EmptyText,
    // InvalidText (a NUL character) or TextTooLong.
    static QrSymbol encode(std::string_view text, ErrorCorrection level);

    // Modules along one side.
    int size() const { return size_; }
    bool isDark(int x, int y) const { return dark_[static_cast<std::size_t>(y) * size_ + x]; }

private:
    QrSymbol(int size, std::vector<bool> dark) : size_(size), dark_(std::move(dark)) {}

    int size_;
    std::vector<bool> dark_;
};

} // namespace despatchly::qr
