/*
 * Turns a picture into a GIF file with giflib. The pixels are split into three colour planes,
 * reduced to one palette with an index per pixel, and written line by line. Guard objects free the
 * palette, close the file and remove an unfinished one on every early return, so a false answer
 * needs no clearing up by the caller.
 */
#include "printing/gif_file.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace despatchly::printing {

namespace {

struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct FreeColorMap {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The size of a giflib colour map must be a power of two; 256 is the most that 8-bit indexes can
// address.
constexpr int kPaletteSize = 256;

} // namespace

bool writeGifFile(const gfx::Picture& picture, const std::filesystem::path& file) {
    if (picture.isNull()) return false;
    const auto width = static_cast<unsigned>(picture.width());
    const auto height = static_cast<unsigned>(picture.height());
    // Widened before multiplying, so that a large picture does not overflow unsigned arithmetic.
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<GifByteType> red(count), green(count), blue(count), indexes(count);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const unsigned pixel = picture.pixel(static_cast<int>(x), static_cast<int>(y));
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            // Red is in the lowest byte: 0xC84000 splits into red 0x00, green 0x40 and blue 0xC8.
            red[at] = static_cast<GifByteType>(pixel & 0xFF);
            green[at] = static_cast<GifByteType>((pixel >> 8) & 0xFF);
            blue[at] = static_cast<GifByteType>((pixel >> 16) & 0xFF);
        }
    }

    std::unique_ptr<ColorMapObject, FreeColorMap> palette(GifMakeMapObject(kPaletteSize, nullptr));
    if (!palette) return false;
    // Goes in as the most colours allowed and comes back as the number found; the map itself keeps
    // its 256 entries.
    int used = kPaletteSize;
    if (GifQuantizeBuffer(width, height, &used, red.data(), green.data(), blue.data(), indexes.data(),
                          palette->Colors) != GIF_OK)
        return false;

    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(EGifOpenFileName(file.c_str(), false, &error));
    // Returns before the removing guard exists, so a path that could not be opened is not deleted.
    if (!gif) return false;
    // A file not written to its end is no picture: it goes.
    struct RemoveUnlessDone {
        const std::filesystem::path& file;
        bool done = false;
        ~RemoveUnlessDone() {
            std::error_code ignored;
            if (!done) std::filesystem::remove(file, ignored);
        }
    } partial{file};
    // The palette is the file's global map; the image passes no map of its own and so uses it.
    // giflib wants the screen first, then the image, then its lines from top to bottom.
    if (EGifPutScreenDesc(gif.get(), static_cast<int>(width), static_cast<int>(height), 8, 0, palette.get()) !=
            GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, static_cast<int>(width), static_cast<int>(height), false, nullptr) !=
            GIF_OK)
        return false;
    for (unsigned y = 0; y < height; ++y)
        if (EGifPutLine(gif.get(), indexes.data() + static_cast<std::size_t>(y) * width, static_cast<int>(width)) !=
            GIF_OK)
            return false;
    // Closing writes the end of the file; a failure there is a failed write.
    partial.done = EGifCloseFile(gif.release(), &error) == GIF_OK;
    return partial.done;
}

} // namespace despatchly::printing
