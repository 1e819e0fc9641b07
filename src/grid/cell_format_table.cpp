/*
 * Stores cell looks as counted entries: share scans from the front for an equal or free entry and
 * moves the caller's reference to it, while release only lowers the count and leaves the look in
 * place for a later match.
 */
#include "grid/cell_format_table.h"


namespace despatchly::grid {

namespace {

bool SameLook(const CellFormat& a, const CellFormat& b) {
    return a.foreColor == b.foreColor && a.backColor == b.backColor && a.handPointer == b.handPointer &&
           a.fontName == b.fontName && a.image == b.image;
}

// The count is left alone; share adjusts it once the entry is chosen.
void CopyLook(CellFormat& to, const CellFormat& from) {
    to.backColor = from.backColor;
    to.foreColor = from.foreColor;
    to.fontName = from.fontName;
    to.handPointer = from.handPointer;
    to.image = from.image;
}

} // namespace

std::int32_t CellFormats::share(std::int32_t current, const CellFormat& wanted) {
    // The scan ends at the first free entry: an equal entry after it is not
    // found, and the free one is filled with a duplicate.
    std::size_t chosen = entries_.size();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (SameLook(entries_[i], wanted)) {
            chosen = i;
            break;
        }
        if (entries_[i].referenceCount == 0) {
            CopyLook(entries_[i], wanted);
            chosen = i;
            break;
        }
    }
    if (chosen == entries_.size()) {
        // With only entry 0 in use, the table grows to 11 and entry 1 is filled.
        entries_.resize(entries_.size() + 10);
        CopyLook(entries_[chosen], wanted);
    }
    const auto index = static_cast<std::int32_t>(chosen);
    // An unchanged index keeps its count, so reapplying a look adds no second reference for one
    // cell.
    if (index != current) {
        ++entries_[chosen].referenceCount;
        if (current >= 0) release(current);
    }
    return index;
}

void CellFormats::release(std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < entries_.size()) --entries_[static_cast<std::size_t>(index)].referenceCount;
}

} // namespace despatchly::grid
