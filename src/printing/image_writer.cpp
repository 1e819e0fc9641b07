/*
 * Saves a picture in the format that its file name's extension selects. The constructor fills a
 * table from upper-case patterns such as "*.JPG" to encoders, and PictureBoxToFile builds the same
 * kind of pattern from the name to look one up. GIF goes to writeGifFile and the other formats to
 * the picture's own save.
 */
#include "printing/image_writer.h"

#include <array>
#include <cctype>

#include "printing/gif_file.h"

namespace despatchly::printing {

namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // letters outside ASCII can have.
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

} // namespace

// "scan.v2.png" gives "png", "png" gives "png" too, and a name ending in a dot gives an empty
// text.
std::string FileExtensionOf(std::string_view name) {
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

cGdiPlus::cGdiPlus() {
    AddEncoderExtensions("*.BMP", ';', Encoder::Bmp);
    AddEncoderExtensions("*.JPG;*.JPEG;*.JPE;*.JFIF", ';', Encoder::Jpeg);
    AddEncoderExtensions("*.GIF", ';', Encoder::Gif);
    AddEncoderExtensions("*.PNG", ';', Encoder::Png);
}

void cGdiPlus::AddEncoderExtensions(std::string_view patterns, char separator, Encoder encoder) {
    while (true) {
        const auto at = patterns.find(separator);
        const std::string_view piece = at == std::string_view::npos ? trimmed(patterns) : patterns.substr(0, at);
        // Empty pieces, as after a trailing separator, are skipped. try_emplace leaves an existing
        // entry alone, so the order of the calls decides who owns a pattern.
        if (!piece.empty()) mExtensionIndex.try_emplace(upper(piece), encoder);
        if (at == std::string_view::npos) return;
        patterns.remove_prefix(at + 1);
    }
}

// The pointer leads into the map and stays valid while its entry exists.
const cGdiPlus::Encoder* cGdiPlus::EncoderIndexOf(std::string_view pattern) const {
    const auto found = mExtensionIndex.find(upper(pattern));
    return found == mExtensionIndex.end() ? nullptr : &found->second;
}

void cGdiPlus::raise(long status) {
    if (onError) onError(status, GdiErrorString(status));
}

bool cGdiPlus::PictureBoxToFile(const gfx::Picture& pic, const std::filesystem::path& sFilename, int lQuality) {
    // Only the last part of the path is used, so a dot in a folder name is not taken for an
    // extension. This lookup comes before the null test: a null picture with an unknown extension
    // answers false without an error.
    const Encoder* encoder = EncoderIndexOf("*." + FileExtensionOf(sFilename.filename().string()));
    if (!encoder) return false;
    if (pic.isNull()) {
        raise(kInvalidParameter);
        return false;
    }
    bool saved = false;
    // The quality matters to JPEG alone. Whatever the format, a failed write is reported as
    // kWin32Error.
    switch (*encoder) {
    case Encoder::Jpeg: saved = pic.save(sFilename, gfx::PictureFormat::Jpeg, lQuality); break;
    case Encoder::Gif: saved = writeGifFile(pic, sFilename); break;
    case Encoder::Bmp: saved = pic.save(sFilename, gfx::PictureFormat::Bmp); break;
    case Encoder::Png: saved = pic.save(sFilename, gfx::PictureFormat::Png); break;
    }
    if (!saved) raise(kWin32Error);
    return saved;
}

std::string cGdiPlus::GdiErrorString(long lError) {
    // The position is the meaning: status codes start at 1, so code 7 reads entry 6, "Win32
    // Error". Codes such as 0 or 21 fall outside and get the unknown text.
    static constexpr std::array<const char*, 20> kTexts = {
        "Generic Error",        "Invalid Parameter",       "Out Of Memory",
        "Object Busy",          "Insufficient Buffer",     "Not Implemented",
        "Win32 Error",          "Wrong State",             "Aborted",
        "File Not Found",       "Value Overflow",          "Access Denied",
        "Unknown Image Format", "FontFamily Not Found",    "FontStyle Not Found",
        "Not TrueType Font",    "Unsupported Gdiplus Version", "Gdiplus Not Initialized",
        "Property Not Found",   "Property Not Supported",
    };
    if (lError < 1 || lError > static_cast<long>(kTexts.size())) return "Unknown GDI+ Error";
    return kTexts[static_cast<std::size_t>(lError - 1)];
}

} // namespace despatchly::printing
