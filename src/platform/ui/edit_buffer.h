#pragma once

#include <string>
#include <string_view>

namespace despatchly::ui {

// The text, caret and selection of an editable field, with the edits a key
// makes. Positions count characters. Shared by text boxes, editable combo
// boxes and grid cells being edited.
class EditBuffer {
public:
    const std::string& text() const { return text_; }
    // Replaces the whole text; the caret goes to the start.
    void setText(std::string text);

    int length() const;
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    std::string selText() const;
    // Clamped to the text, as the original platform did.
    void setSelStart(int start);
    void setSelLength(int length);
    void selectAll();

    // Replaces the selection with `text`, cut to what `maxLength` leaves
    // room for (0: no limit). False when nothing could be inserted.
    bool insert(std::string_view text, int maxLength = 0);
    // Backspace and Delete: the selection, or one character before or
    // after the caret. False when nothing was removed.
    bool eraseBack();
    bool eraseForward();
    // Moves the caret; with `extend` the selection grows from its anchor.
    void moveCaret(int delta, bool extend);
    void caretTo(int position, bool extend);

private:
    int caret() const { return selStart_ + selLength_ * (caretAtEnd_ ? 1 : 0); }
    int anchor() const { return caretAtEnd_ ? selStart_ : selStart_ + selLength_; }
    void select(int anchor, int caret);

    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool caretAtEnd_ = true;
};

} // namespace despatchly::ui
