/*
 * Turns bitmap bytes into the arrays a PDF image needs and encodes bytes as ASCII base-85 text.
 * ReadBmpFile loads the whole file, checks the header fields and the palette and row sizes against
 * the bytes there, and copies palette and rows into a local image that reaches the caller's only
 * at the end. GreyLevel serves palette entries and 24-bit pixels alike.
 */
#include "pdf/bmp_file.h"

#include "pdf/pdf_error.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace despatchly::pdf {

namespace {

constexpr std::int64_t kMaxPixels = 100'000'000;
constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;

// Bitmap numbers are stored low byte first. Neither reader checks bounds; ReadBmpFile tests for 54
// bytes before it reads up to offset 33.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

} // namespace

std::uint8_t GreyLevel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The weights add up to 1.03, so white comes to 262.65 and must be capped before the cast to a
    // byte, which cannot hold it.
    const double grey = std::nearbyint(0.33 * red + 0.59 * green + 0.11 * blue);
    return grey > 255 ? 255 : std::uint8_t(grey);
}

bool ReadBmpFile(const std::string& FileName, BmpImage& image, std::int32_t ColorSpace) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::exists(FileName, error)) {
        // A bare file name has no folder part and simply returns false.
        const fs::path folder = fs::path(FileName).parent_path();
        if (!folder.empty() && !fs::is_directory(folder, error))
            throw PdfError("Cannot open the picture " + FileName + ": the folder does not exist.");
        return false;
    }
    std::ifstream in(FileName, std::ios::binary);
    if (!in) throw PdfError("Cannot open the picture " + FileName + ": " + std::strerror(errno));
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < kFileHeader + kInfoHeader || file[0] != 'B' || file[1] != 'M') return false;
    const std::uint32_t pixelOffset = u32(file, 10);
    const std::uint32_t infoSize = u32(file, 14);
    const std::int32_t width = std::int32_t(u32(file, 18)), height = std::int32_t(u32(file, 22));
    const std::uint16_t depth = u16(file, 28);
    const std::uint32_t compression = u32(file, 30);
    // Rows stored top first have a negative height and are refused here.
    if (infoSize != kInfoHeader || compression != 0 || width <= 0 || height <= 0) return false;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return false;
    if (std::int64_t(width) * height > kMaxPixels) return false;

    BmpImage out;
    out.ImgWidth = width;
    out.ImgHeight = height;
    out.ImgBPP = std::uint8_t(depth);
    if (depth != 24) {
        const std::size_t entries = std::size_t(1) << depth;
        const std::size_t start = kFileHeader + kInfoHeader;
        if (start + entries * 4 > file.size()) return false;
        for (std::size_t i = 0; i < entries; ++i) {
            const std::uint8_t blue = file[start + i * 4], green = file[start + i * 4 + 1],
                               red = file[start + i * 4 + 2];
            if (ColorSpace == 0)
                out.ImgColor.insert(out.ImgColor.end(), {red, green, blue});
            else
                out.ImgColor.push_back(GreyLevel(red, green, blue));
        }
    }
    // File rows are padded to 4 bytes, kept rows to whole bytes: 5 pixels of depth 24 take 16 and
    // 15, 10 pixels of depth 1 take 4 and 2.
    const std::size_t fileRow = (std::size_t(width) * depth + 31) / 32 * 4;
    const std::size_t keptRow = (std::size_t(width) * depth + 7) / 8;
    // The offset is tested first, so the subtraction cannot wrap below zero.
    if (pixelOffset > file.size() || fileRow * std::size_t(height) > file.size() - pixelOffset) return false;
    for (std::int32_t row = 0; row < height; ++row) {
        const std::uint8_t* p = file.data() + pixelOffset + fileRow * std::size_t(row);
        if (depth != 24) {
            out.ImgBuf.insert(out.ImgBuf.end(), p, p + keptRow);
            continue;
        }
        for (std::int32_t x = 0; x < width; ++x, p += 3) {
            if (ColorSpace == 0)
                out.ImgBuf.insert(out.ImgBuf.end(), {p[2], p[1], p[0]});
            else
                out.ImgBuf.push_back(GreyLevel(p[2], p[1], p[0]));
        }
    }
    image = std::move(out);
    return true;
}

std::string Ascii85Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 3) / 4 * 5 + 2);
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        const std::size_t k = std::min<std::size_t>(4, bytes.size() - at);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | (i < k ? bytes[at + i] : 0);
        // The short form z stands for four zero bytes, so a shorter last group of zeros is written
        // out as digits.
        if (k == 4 && value == 0) {
            out.push_back('z');
            continue;
        }
        char digits[5];
        for (int i = 4; i >= 0; --i) {
            digits[i] = char(value % 85 + 33);
            value /= 85;
        }
        // A last group of k bytes, filled up with zeros, keeps k + 1 digits: the single byte 2
        // gives !W.
        out.append(digits, k + 1);
    }
    out += "~>";
    return out;
}

} // namespace despatchly::pdf
