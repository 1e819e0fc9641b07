#include "platform/gfx/drawing.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <unordered_set>
#include <utility>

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

namespace detail {

// Texts' bytes one after another. Its users are the texts in it, and the
// thread that fills it while it takes more.
struct TextBlock {
    std::atomic<std::size_t> users{1};
    std::size_t used = 0;
    std::size_t size = 0;

    char* bytes() { return reinterpret_cast<char*>(this + 1); }
};

} // namespace detail

namespace {

using detail::TextBlock;

// A block holds many lines of a page; a longer text has one of its own.
constexpr std::size_t kBlockBytes = 64 * 1024;

TextBlock* NewBlock(std::size_t size) {
    void* memory = ::operator new(sizeof(TextBlock) + size);
    auto* block = new (memory) TextBlock;
    block->size = size;
    return block;
}

void Release(TextBlock* block) {
    if (block == nullptr || block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    block->~TextBlock();
    ::operator delete(block);
}

void Share(TextBlock* block) {
    if (block != nullptr) block->users.fetch_add(1, std::memory_order_relaxed);
}

// The block this thread's next texts go into.
struct Filling {
    TextBlock* block = nullptr;
    ~Filling() { Release(block); }
};
thread_local Filling filling;

} // namespace

OpText::OpText(std::string_view text) {
    if (text.empty()) return;
    if (text.size() > kBlockBytes / 4) {
        block_ = NewBlock(text.size());
    } else {
        TextBlock*& current = filling.block;
        if (current == nullptr || current->size - current->used < text.size()) {
            Release(current);
            current = NewBlock(kBlockBytes);
        }
        block_ = current;
        Share(block_);
    }
    char* at = block_->bytes() + block_->used;
    std::memcpy(at, text.data(), text.size());
    block_->used += text.size();
    std::string_view::operator=(std::string_view(at, text.size()));
}

OpText::OpText(const OpText& other) : std::string_view(other), block_(other.block_) { Share(block_); }

OpText::OpText(const OpText& whole, std::size_t length)
    : std::string_view(whole.substr(0, length)), block_(whole.block_) {
    Share(block_);
}

OpText& OpText::operator=(const OpText& other) {
    if (this != &other) {
        Share(other.block_);
        Release(block_);
        std::string_view::operator=(other);
        block_ = other.block_;
    }
    return *this;
}

OpText& OpText::operator=(OpText&& other) noexcept {
    if (this != &other) {
        Release(block_);
        std::string_view::operator=(std::exchange(static_cast<std::string_view&>(other), {}));
        block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
}

void OpText::release() { Release(block_); }

FontRef::FontRef() {
    static const Font* const kDefault = Kept(Font{});
    font_ = kDefault;
}

FontRef::FontRef(const Font& font) : font_(Kept(font)) {}

} // namespace despatchly::gfx
