/*
 * Writes a PDF file through one stdio handle. open() sets the count to zero, writeText() and
 * writeRaw() both end in put(), and put() alone advances it, so position() is the offset of the
 * next byte.
 */
#include "pdf/pdf_bytes.h"

#include "pdf/pdf_error.h"
#include "platform/sys/code_page.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace despatchly::pdf {

PdfByteSink::~PdfByteSink() {
    if (file_) std::fclose(file_);
}

void PdfByteSink::open(const std::filesystem::path& path) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw PdfError("Cannot create the PDF file " + path.string() + ": " + std::strerror(errno));
    path_ = path;
    position_ = 0;
}

void PdfByteSink::close() {
    // A repeated close() does nothing, which lets open() call it without asking.
    if (!file_) return;
    const bool failed = std::fclose(file_) != 0;
    file_ = nullptr;
    if (failed) throw PdfError("Cannot write the PDF file " + path_.string() + ": " + std::strerror(errno));
}

void PdfByteSink::writeText(std::string_view utf8) {
    const std::string bytes = sys::toCp1252(utf8);
    put(bytes.data(), bytes.size());
}

void PdfByteSink::writeRaw(std::span<const std::uint8_t> bytes) {
    put(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void PdfByteSink::put(const char* data, std::size_t size) {
    if (!file_) throw PdfError("No PDF file is open.");
    // An empty write skips fwrite, and the count grows only after a complete write.
    if (size && std::fwrite(data, 1, size, file_) != size)
        throw PdfError("Cannot write the PDF file " + path_.string() + ": " + std::strerror(errno));
    position_ += size;
}

} // namespace despatchly::pdf
