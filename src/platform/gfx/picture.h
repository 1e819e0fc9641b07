#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::gfx {

struct PictureAccess;

// The formats a picture can be written in whatever the file is named.
enum class PictureFormat { Bmp, Png, Jpeg };

// A bitmap: what a picture box shows, what a page is rendered to and what
// paintPicture() paints. Copies share the pixels until one is changed.
class Picture {
public:
    Picture();
    // A white picture of the given size in pixels.
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;

    // Reads a BMP, PNG, JPEG or GIF file; none when it cannot be read.
    static std::optional<Picture> load(const std::filesystem::path& file);

    bool isNull() const;
    int width() const;
    int height() const;
    // 0x00BBGGRR of one pixel.
    unsigned pixel(int x, int y) const;

    // Writes the picture in the format the file name's extension names
    // (".bmp", ".png", ".jpg"); `quality` 0-100 applies to JPEG, -1 is the
    // default. False when the file cannot be written.
    bool save(const std::filesystem::path& file, int quality = -1) const;
    // The same in the format given, for names whose extension does not say
    // it (".jpe", ".jfif").
    bool save(const std::filesystem::path& file, PictureFormat format, int quality = -1) const;

private:
    friend struct PictureAccess;
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace despatchly::gfx
