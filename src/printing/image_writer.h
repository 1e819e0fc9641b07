#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/gfx/picture.h"

namespace despatchly::printing {

// The image writer: saves a picture as an image file whose format the file
// name's extension chooses (BMP, JPEG with a quality, PNG, GIF). Failures
// of a writer are reported through onError with an image status code (the
// codes GdiErrorString names) and make the save answer false; a name whose
// extension no writer claims answers false without an error.
class cGdiPlus {
public:
    cGdiPlus();

    // True when the file was written.
    bool PictureBoxToFile(const gfx::Picture& pic, const std::filesystem::path& sFilename, int lQuality);
    // The text of an image status code.
    static std::string GdiErrorString(long lError);

    std::function<void(long lGdiError, const std::string& sErrorDesc)> onError;

    // The image status codes the writer reports.
    static constexpr long kInvalidParameter = 2;
    static constexpr long kWin32Error = 7;

private:
    enum class Encoder { Bmp, Jpeg, Png, Gif };

    // Files named by each pattern of `patterns` ("*.JPG;*.JPEG") go to the
    // encoder; a pattern claimed already keeps its first encoder.
    void AddEncoderExtensions(std::string_view patterns, char separator, Encoder encoder);
    // None when no encoder claims the pattern ("*.jpg"; letter case aside).
    const Encoder* EncoderIndexOf(std::string_view pattern) const;
    void raise(long status);

    std::map<std::string, Encoder> mExtensionIndex; // keys in upper case
};

// The text after the last "." of a name; the whole name when it has none.
std::string FileExtensionOf(std::string_view name);

} // namespace despatchly::printing
