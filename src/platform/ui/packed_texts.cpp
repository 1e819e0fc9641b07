#include "platform/ui/packed_texts.h"

namespace despatchly::ui::packed {
namespace {

// The length at `at`, which moves past it.
std::size_t readLength(std::string_view from, std::size_t& at) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(from[at++]);
        length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (byte < 0x80) return length;
    }
}

} // namespace

void append(std::string& to, std::string_view text) {
    const std::size_t at = to.size();
    to.resize(at + size(text));
    put(to.data() + at, text);
}

std::size_t advance(std::string_view texts, std::size_t& at, std::size_t count) {
    std::size_t passed = 0;
    for (; passed < count && at < texts.size(); ++passed) {
        const std::size_t length = readLength(texts, at);
        at += length;
    }
    return passed;
}

std::string_view at(std::string_view texts, std::size_t index) {
    std::size_t from = 0;
    if (advance(texts, from, index) < index || from >= texts.size()) return {};
    const std::size_t length = readLength(texts, from);
    return texts.substr(from, length);
}

} // namespace despatchly::ui::packed
