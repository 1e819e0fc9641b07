#pragma once

// The one way bytes reach a PDF file: texts as Windows-1252, one byte a
// character, and raw bytes for pixel data, every byte counted so offsets and
// stream lengths come out right.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

namespace despatchly::pdf {

class PdfByteSink {
public:
    PdfByteSink() = default;
    ~PdfByteSink();
    PdfByteSink(const PdfByteSink&) = delete;
    PdfByteSink& operator=(const PdfByteSink&) = delete;

    // Creates (or empties) the file; throws PdfError when it cannot.
    void open(const std::filesystem::path& path);
    // Closes the file; nothing more is written.
    void close();
    bool isOpen() const { return file_ != nullptr; }

    // A UTF-8 text as Windows-1252 bytes; a character the code page lacks
    // becomes "?".
    void writeText(std::string_view utf8);
    void writeRaw(std::span<const std::uint8_t> bytes);
    // Bytes written since open().
    std::size_t position() const { return position_; }

private:
    void put(const char* data, std::size_t size);

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::size_t position_ = 0;
};

} // namespace despatchly::pdf
