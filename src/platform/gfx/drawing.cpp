#include "platform/gfx/drawing.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace despatchly::gfx {

namespace {

struct FontHash {
    std::size_t operator()(const Font& font) const {
        const std::size_t flags = (font.bold ? 1U : 0U) | (font.italic ? 2U : 0U) | (font.underline ? 4U : 0U) |
                                  (font.strikethrough ? 8U : 0U);
        return std::hash<std::string>{}(font.name) ^ (std::hash<double>{}(font.sizePoints) * 31) ^ (flags << 1);
    }
};

// The fonts drawn so far; a program draws in a handful of them. The set's
// elements stay where they are as it grows.
const Font* Kept(const Font& font) {
    static std::mutex lock;
    static std::unordered_set<Font, FontHash> fonts;
    const std::scoped_lock held(lock);
    return &*fonts.insert(font).first;
}

} // namespace

FontRef::FontRef() {
    static const Font* const kDefault = Kept(Font{});
    font_ = kDefault;
}

FontRef::FontRef(const Font& font) : font_(Kept(font)) {}

} // namespace despatchly::gfx
