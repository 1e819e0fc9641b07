#include "platform/ui/packed_rows.h"

#include <algorithm>
#include <cstring>

namespace despatchly::ui {
namespace {
// Blocks double from the first size to the largest; a row longer than that
// has a block of its own size.
constexpr std::size_t kFirstBlock = 256, kLargestBlock = 64 * 1024;
} // namespace

PackedRows::Slot PackedRows::reserve(std::size_t bytes) {
    if (bytes == 0) return {};
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < bytes) {
        const std::size_t grown =
            blocks_.empty() ? kFirstBlock : std::min<std::size_t>(kLargestBlock, std::size_t{blocks_.back().capacity} * 2);
        const std::size_t capacity = std::max(grown, bytes);
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, static_cast<std::uint32_t>(capacity)});
    }
    Block& block = blocks_.back();
    const Slot slot{static_cast<std::uint32_t>(blocks_.size() - 1), block.used, static_cast<std::uint32_t>(bytes)};
    block.used += slot.size;
    used_ += slot.size;
    return slot;
}

void PackedRows::compactIfSparse() {
    if (idle_ < kLargestBlock || idle_ * 2 < used_) return;
    std::vector<Block> old;
    old.swap(blocks_);
    used_ = idle_ = 0;
    for (Slot& slot : slots_) {
        if (slot.size == 0) continue;
        const char* from = old[slot.block].bytes.get() + slot.at;
        slot = reserve(slot.size);
        std::memcpy(blocks_[slot.block].bytes.get() + slot.at, from, slot.size);
    }
}

void PackedRows::resize(std::size_t rows) {
    if (rows == slots_.size() + 1) {
        slots_.emplace_back();
        return;
    }
    if (rows >= slots_.size()) {
        slots_.resize(rows);
        return;
    }
    for (std::size_t r = rows; r < slots_.size(); ++r) idle_ += slots_[r].size;
    slots_.resize(rows);
    compactIfSparse();
}

void PackedRows::insert(std::size_t at, std::string_view texts) {
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), Slot{});
    assign(at, texts);
}

void PackedRows::erase(std::size_t at) {
    idle_ += slots_[at].size;
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(at));
    compactIfSparse();
}

std::string_view PackedRows::row(std::size_t at) const {
    const Slot& slot = slots_[at];
    if (slot.size == 0) return {};
    return {blocks_[slot.block].bytes.get() + slot.at, slot.size};
}

void PackedRows::assign(std::size_t at, std::string_view texts) {
    char* to = room(at, texts.size());
    if (!texts.empty()) std::memcpy(to, texts.data(), texts.size());
}

char* PackedRows::room(std::size_t at, std::size_t bytes) {
    Slot& slot = slots_[at];
    // The row last placed (as a row filled cell by cell is) is written
    // again where it stands, when it still fits.
    if (slot.size > 0 && slot.block + 1 == blocks_.size() && slot.at + slot.size == blocks_.back().used) {
        blocks_.back().used = slot.at;
        used_ -= slot.size;
    } else {
        idle_ += slot.size;
    }
    slot = {};
    compactIfSparse();
    slot = reserve(bytes);
    return bytes == 0 ? nullptr : blocks_[slot.block].bytes.get() + slot.at;
}

void PackedRows::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    blocks_.clear();
    used_ = idle_ = 0;
}

} // namespace despatchly::ui
