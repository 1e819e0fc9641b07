/*
 * Edits a text by character position, so every position is turned into a byte offset before the
 * string is changed. The selection is kept as a start and a length plus a flag for which end holds
 * the caret. select() is the one place that sets both ends from an anchor and a caret, and
 * insert() is the one place that changes part of the text, with erasing done as an insert of
 * nothing.
 */
#include "platform/ui/edit_buffer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/text.h"

namespace despatchly::ui {

void EditBuffer::setText(std::string text) {
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    caretAtEnd_ = true;
}

int EditBuffer::length() const { return static_cast<int>(charCount(text_)); }

std::string EditBuffer::selText() const { return substrChars(text_, selStart_, selLength_); }

// Drops any selection, so the start has to be set before the length, which setSelLength cuts to
// what follows the start.
void EditBuffer::setSelStart(int start) {
    selStart_ = std::clamp(start, 0, length());
    selLength_ = 0;
    caretAtEnd_ = true;
}

void EditBuffer::setSelLength(int count) {
    selLength_ = std::clamp(count, 0, length() - selStart_);
    caretAtEnd_ = true;
}

void EditBuffer::selectAll() { select(0, length()); }

// An anchor of 3 and a caret of 1 give start 1, length 2 and the caret at the front.
void EditBuffer::select(int anchorPos, int caretPos) {
    anchorPos = std::clamp(anchorPos, 0, length());
    caretPos = std::clamp(caretPos, 0, length());
    selStart_ = std::min(anchorPos, caretPos);
    selLength_ = std::abs(caretPos - anchorPos);
    caretAtEnd_ = caretPos >= anchorPos;
}

bool EditBuffer::insert(std::string_view text, int maxLength) {
    auto count = static_cast<int>(charCount(text));
    // The selected characters make room: 5 characters with 2 selected and a limit of 6 leave room
    // for 3.
    if (maxLength > 0) count = std::min(count, maxLength - (length() - selLength_));
    // An empty text over a selection is a deletion and goes on; a text for which no room is left
    // returns here with the selection untouched.
    if (count <= 0 && !(count == 0 && text.empty() && selLength_ > 0)) return false;
    const std::string piece = substrChars(text, 0, static_cast<std::size_t>(std::max(count, 0)));
    const auto from = byteOffset(text_, selStart_);
    const auto to = byteOffset(text_, selStart_ + selLength_);
    text_.replace(from, to - from, piece);
    selStart_ += static_cast<int>(charCount(piece));
    selLength_ = 0;
    caretAtEnd_ = true;
    return true;
}

bool EditBuffer::eraseBack() {
    if (selLength_ == 0) {
        if (selStart_ == 0) return false;
        select(selStart_, selStart_ - 1);
    }
    return insert({}, 0);
}

bool EditBuffer::eraseForward() {
    if (selLength_ == 0) {
        if (selStart_ >= length()) return false;
        select(selStart_, selStart_ + 1);
    }
    return insert({}, 0);
}

void EditBuffer::moveCaret(int delta, bool extend) {
    // A plain move with a selection only collapses it to the edge on that side, whatever the size
    // of delta.
    if (!extend && selLength_ > 0) {
        caretTo(delta < 0 ? selStart_ : selStart_ + selLength_, false);
        return;
    }
    caretTo(caret() + delta, extend);
}

void EditBuffer::caretTo(int position, bool extend) {
    select(extend ? anchor() : position, position);
}

} // namespace despatchly::ui
