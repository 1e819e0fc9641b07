/*
 * Applies keys, typed characters and pastes to an EditBuffer and tells the control what came of
 * it. The free functions hold the editing rules and return whether the text changed; TextBox
 * passes them its limits and flags and hands the result to edited(), which notifies and fires
 * onChange. A key down is handled before its typed character, and pasting belongs to the first of
 * the two.
 */
#include "platform/ui/text_box.h"

#include "platform/ui/application.h"
#include "platform/ui/error.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

namespace despatchly::ui {

bool editKeyDown(EditBuffer& buffer, int keyCode, int shift, bool locked, bool& changed) {
    const bool extend = shift & shift::Shift;
    changed = false;
    switch (keyCode) {
    case key::Left: buffer.moveCaret(-1, extend); return true;
    case key::Right: buffer.moveCaret(1, extend); return true;
    case key::Home: buffer.caretTo(0, extend); return true;
    case key::End: buffer.caretTo(buffer.length(), extend); return true;
    // A locked field still takes the key as its own, but reports no change.
    case key::Delete: changed = !locked && buffer.eraseForward(); return true;
    default: return false;
    }
}

bool editPaste(Form& form, EditBuffer& buffer, int maxLength, bool multiLine) {
    auto& app = form.app();
    std::string pasted = app.clipboardText();
    // Without a line break the find gives npos and the whole text is kept. The cut comes before
    // the NUL test, so a NUL on a later line does not refuse a single-line paste.
    if (!multiLine) pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
    // A NUL ends a text for some of the program's readers and not for
    // others, so no box takes one.
    if (pasted.find('\0') != std::string::npos) {
        app.msgBox("The pasted text holds a NUL character, which this box cannot take; nothing was pasted.",
                   MsgIcon::Exclamation);
        return false;
    }
    const int wanted = static_cast<int>(charCount(pasted));
    // The selection is about to be replaced, so its characters count as free: a limit of 10 with 8
    // characters, 3 of them selected, leaves room for 5. The room is negative when text set from
    // code is already over the limit.
    const int room = maxLength > 0 ? maxLength - (buffer.length() - buffer.selLength()) : wanted;
    if (wanted > room) {
        const auto characters = [](int n) { return std::to_string(n) + (n == 1 ? " character" : " characters"); };
        app.msgBox("The pasted text is longer than this box takes (at most " + characters(maxLength) +
                       (room > 0 ? "): only its first " + characters(room) + " were pasted."
                                 : "): the box is full, and nothing was pasted."),
                   MsgIcon::Exclamation);
        if (room <= 0) return false;
    }
    // The text is passed on uncut, and the limit goes with it.
    return buffer.insert(pasted, maxLength);
}

bool editKeyPress(Form& form, EditBuffer& buffer, int keyAscii, int maxLength, bool locked, bool multiLine,
                  bool secret) {
    auto& app = form.app();
    if (keyAscii == ascii::CtrlC || keyAscii == ascii::CtrlX) {
        // Copying is tested before the lock, so a locked field can still be copied from; a secret
        // one gives nothing to the clipboard.
        if (secret || buffer.selLength() == 0) return false;
        app.setClipboardText(buffer.selText());
        // The cut is an empty text inserted over the selection, made only after the clipboard has
        // been set. In a locked field Ctrl+X only copies.
        return keyAscii == ascii::CtrlX && !locked && buffer.insert({}, 0);
    }
    if (locked) return false;
    if (keyAscii == ascii::CtrlV) return editPaste(form, buffer, maxLength, multiLine);
    if (keyAscii == ascii::Back) return buffer.eraseBack();
    if (keyAscii == ascii::Return) return multiLine && buffer.insert("\r\n", maxLength);
    if (keyAscii < ascii::Space || keyAscii > 255) return false;
    if (buffer.insert(ansiToUtf8(keyAscii), maxLength)) return true;
    app.beep(); // the field is full
    return false;
}

void TextBox::setText(std::string text) {
    // Compared before the move, which gives the new text away.
    const bool changed = text != buffer_.text();
    buffer_.setText(std::move(text));
    notify(Prop::Text);
    if (changed) fire(onChange);
}

std::string TextBox::displayText() const {
    if (passwordChar_.empty()) return buffer_.text();
    std::string shown;
    // Counts characters and not bytes, so a two-byte letter shows as one mark.
    for (std::size_t i = 0, n = charCount(buffer_.text()); i < n; ++i) shown += passwordChar_;
    return shown;
}

void TextBox::setSelStart(int start) {
    buffer_.setSelStart(start);
    notify(Prop::Selection);
}

void TextBox::setSelLength(int length) {
    buffer_.setSelLength(length);
    notify(Prop::Selection);
}

// The 0 lifts the limit: text set from code may pass maxLength.
void TextBox::setSelText(const std::string& text) { edited(buffer_.insert(text, 0)); }

void TextBox::setMaxLength(int length) {
    if (length < 0) throw invalidPropertyValue();
    assign(maxLength_, length, Prop::Style);
}

void TextBox::edited(bool changed) {
    // Notifies even without a change of text, as the caret or the selection may have moved.
    notify(changed ? Prop::Text : Prop::Selection);
    if (changed) fire(onChange);
}

void TextBox::keyDownDefault(int keyCode, int shift) {
    if (keyCode == 'A' && shift == shift::Ctrl) {
        // The first call drops the old selection and puts the caret at 0; the second extends from
        // there to the end.
        buffer_.caretTo(0, false);
        buffer_.caretTo(buffer_.length(), true);
        return edited(false);
    }
    // Ctrl+V and Shift+Insert paste on the key itself, whatever the box's
    // filter of typed characters lets through.
    if ((keyCode == 'V' && shift == shift::Ctrl) || (keyCode == key::Insert && shift == shift::Shift)) {
        if (!locked_) edited(editPaste(form(), buffer_, maxLength_, multiLine_));
        return;
    }
    bool changed = false;
    if (editKeyDown(buffer_, keyCode, shift, locked_, changed)) edited(changed);
}

int TextBox::typedAs(int keyAscii) const {
    if (letterCase_ == LetterCase::Upper && keyAscii >= 'a' && keyAscii <= 'z') return keyAscii - ('a' - 'A');
    if (letterCase_ == LetterCase::Lower && keyAscii >= 'A' && keyAscii <= 'Z') return keyAscii + ('a' - 'A');
    return keyAscii;
}

void TextBox::keyPressDefault(int keyAscii) {
    // Letting it through would paste a second time, since editKeyPress also answers Ctrl+V.
    if (keyAscii == ascii::CtrlV) return; // pasted on the key down
    keyAscii = typedAs(keyAscii);
    edited(editKeyPress(form(), buffer_, keyAscii, maxLength_, locked_, multiLine_, !passwordChar_.empty()));
}

} // namespace despatchly::ui
