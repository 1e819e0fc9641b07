#include "platform/qr/qr_symbol.h"

#include "platform/qr/qr_error.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include <qrencode.h>

namespace despatchly::qr {

namespace {

QRecLevel toLibraryLevel(ErrorCorrection level) {
    switch (level) {
    case ErrorCorrection::Low: return QR_ECLEVEL_L;
    case ErrorCorrection::Medium: return QR_ECLEVEL_M;
    case ErrorCorrection::Quartile: return QR_ECLEVEL_Q;
    case ErrorCorrection::High: return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

const char* levelName(ErrorCorrection level) {
    switch (level) {
    case ErrorCorrection::Low: return "L";
    case ErrorCorrection::Medium: return "M";
    case ErrorCorrection::Quartile: return "Q";
    case ErrorCorrection::High: return "H";
    }
    return "M";
}

struct FreeCode {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

struct FreeInput {
    void operator()(QRinput* input) const { QRinput_free(input); }
};

// No QR code holds more characters than this (all digits, error correction
// L); a longer text is refused before it reaches the encoder.
constexpr std::size_t kMostCharacters = 7089;

// The ECI assignment number that marks the bytes that follow as UTF-8.
constexpr unsigned kEciUtf8 = 26;

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ASCII reads the same in every character set, so it needs no marking and
// can use the shorter numeric and alphanumeric segments where they fit.
QRcode* encodeAscii(std::string_view text, QRecLevel level) {
    const std::string terminated(text);
    return QRcode_encodeString(terminated.c_str(), 0, level, QR_MODE_8, 1);
}

// Other text goes in as bytes behind a UTF-8 marker; without it readers
// guess the character set, and short texts are often taken for Shift JIS.
QRcode* encodeUtf8(std::string_view text, QRecLevel level) {
    const std::unique_ptr<QRinput, FreeInput> input(QRinput_new2(0, level));
    if (!input || QRinput_appendECIheader(input.get(), kEciUtf8) != 0 ||
        QRinput_append(input.get(), QR_MODE_8, static_cast<int>(text.size()),
                       reinterpret_cast<const unsigned char*>(text.data())) != 0)
        return nullptr;
    return QRcode_encodeInput(input.get());
}

} // namespace

QrSymbol QrSymbol::encode(std::string_view text, ErrorCorrection level) {
    if (text.empty())
        throw QrError(ErrorKind::EmptyText, "There is no text to put in the QR code");
    if (text.find('\0') != std::string_view::npos)
        throw QrError(ErrorKind::InvalidText, "The text for the QR code holds a NUL character");

    const auto tooLong = [&] {
        return QrError(ErrorKind::TextTooLong, "The text of " + std::to_string(text.size()) +
                                                   " bytes is too long for a QR code with error correction " +
                                                   levelName(level));
    };
    if (text.size() > kMostCharacters)
        throw tooLong();

    errno = 0;
    const std::unique_ptr<QRcode, FreeCode> code(isAscii(text) ? encodeAscii(text, toLibraryLevel(level))
                                                               : encodeUtf8(text, toLibraryLevel(level)));
    if (!code) {
        const int error = errno;
        if (error == ERANGE)
            throw tooLong();
        if (error == ENOMEM)
            throw std::bad_alloc();
        throw std::system_error(error, std::generic_category(), "QR code encoding failed");
    }

    const int size = code->width;
    std::vector<bool> dark(static_cast<std::size_t>(size) * size);
    // The lowest bit of each byte is the module's colour; the others
    // describe what the module is part of.
    for (std::size_t i = 0; i < dark.size(); ++i)
        dark[i] = (code->data[i] & 1) != 0;
    return QrSymbol(size, std::move(dark));
}

} // namespace despatchly::qr
