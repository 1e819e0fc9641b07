#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace despatchly::ui {

// The texts of a table's rows, each row's packed one after another
// (packed_texts.h) and kept with many other rows' in a few large blocks, so
// a long table costs few allocations and little more than its texts' bytes.
// A row holds nothing until written. A row written again takes new room;
// the room given up is won back once it is half of all.
class PackedRows {
public:
    std::size_t size() const { return slots_.size(); }
    // Rows added are empty.
    void resize(std::size_t rows);
    void insert(std::size_t at, std::string_view texts);
    void erase(std::size_t at);
    // The row's packed texts, as they stand until the next change.
    std::string_view row(std::size_t at) const;
    // Replaces the row's texts; `texts` must lie outside these rows.
    void assign(std::size_t at, std::string_view texts);
    // Gives the row `bytes` bytes of new room for its packed texts, which
    // the caller writes at once; its old texts are gone.
    char* room(std::size_t at, std::size_t bytes);
    // Empties every row; the rows stay.
    void clear();

private:
    struct Slot {
        std::uint32_t block = 0, at = 0, size = 0;
    };
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::uint32_t used = 0, capacity = 0;
    };
    Slot reserve(std::size_t bytes);
    void compactIfSparse();

    std::vector<Slot> slots_;
    std::vector<Block> blocks_;
    std::size_t used_ = 0;  // bytes placed in the blocks
    std::size_t idle_ = 0;  // of them, those no row holds any more
};

} // namespace despatchly::ui
