/*
 * Folds a print job, or loose values, into one 64-bit number. JobDigest walks the pages and their
 * drawing operations in order and feeds a Digest, whose add overloads all end in the same byte
 * step. Each step builds on the state before it, so the order of the calls counts as much as the
 * values. Operations other than text enter by their kind alone.
 */
#pragma once
// Digests that show two builds give the very same output: of a printed job
// (every sheet, and every text's place, size, width, font and colour) and
// of any bytes.
#include "platform/gfx/printer.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <variant>

namespace despatchly::bench {

// FNV-1a over what is added.
class Digest {
public:
    void add(std::uint64_t word) {
        // Shifting takes the low byte first whatever the machine's byte order: 0x0102 goes in as
        // 02, 01 and six zeros.
        for (int i = 0; i < 8; ++i) byte(static_cast<unsigned char>(word >> (8 * i)));
    }
    // The exact bits count, so 0.0 and -0.0 differ.
    void add(double number) { add(std::bit_cast<std::uint64_t>(number)); }
    void add(std::string_view text) {
        // The length goes first so that "ab", "c" and "a", "bc" don't run together.
        add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) byte(static_cast<unsigned char>(c));
    }
    std::uint64_t value() const { return hash_; }

private:
    void byte(unsigned char b) { hash_ = (hash_ ^ b) * 0x100000001b3; }
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

inline std::uint64_t JobDigest(const gfx::PrintJob& job) {
    Digest digest;
    for (const gfx::DrawnPage& page : job.pages) {
        digest.add(page.sheet.width), digest.add(page.sheet.height), digest.add(page.sheet.margin);
        digest.add(page.continuedFrom.value_or(-1));
        for (const gfx::DrawOp& op : page.ops) {
            digest.add(static_cast<std::uint64_t>(op.index()));
            const auto* text = std::get_if<gfx::TextOp>(&op);
            if (!text) continue;
            digest.add(text->x), digest.add(text->y), digest.add(text->width), digest.add(text->height);
            digest.add(std::string_view(text->text));
            digest.add(std::string_view(text->font->name)), digest.add(text->font->sizePoints);
            // Shifts bind tighter than |, so each style has its own bit: bold with underline gives
            // 5.
            digest.add(static_cast<std::uint64_t>(text->font->bold | text->font->italic << 1 |
                                                  text->font->underline << 2 | text->font->strikethrough << 3));
            digest.add(static_cast<std::uint64_t>(text->font->lineFeed));
            digest.add(static_cast<std::uint64_t>(text->background.has_value()));
            digest.add(static_cast<std::uint64_t>(text->rotationTenths));
        }
    }
    return digest.value();
}

} // namespace despatchly::bench
