#pragma once

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/edit_buffer.h"

namespace despatchly::ui {

// What typing does to letters: kept, made capitals or made small.
enum class LetterCase { AsTyped, Upper, Lower };

// A text box. The model owns the text: a typed character becomes text only
// after KeyPress (whose handler may change it or cancel it with 0), then
// Change fires. Enter and the arrow keys Up and Down do nothing by
// themselves; Left, Right, Home and End move the caret, Delete and
// Backspace erase; Ctrl+A selects the whole text; Ctrl+C, Ctrl+X and
// Ctrl+V (or Shift+Insert) use the clipboard. A paste is made on the key
// down, so the box's filter of typed characters does not stop it; a pasted
// text with a NUL is refused and one longer than the box takes is cut, each
// with a message saying so.
class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index) : Control(form, ControlKind::TextBox, std::move(name), index) {}

    const std::string& text() const { return buffer_.text(); }
    // Fires Change when the text differs; the caret goes to the start.
    void setText(std::string text);
    // The text as shown: the password character in place of each character.
    std::string displayText() const;

    int selStart() const { return buffer_.selStart(); }
    int selLength() const { return buffer_.selLength(); }
    std::string selText() const { return buffer_.selText(); }
    void setSelStart(int start);
    void setSelLength(int length);
    // Replaces the selection; fires Change.
    void setSelText(const std::string& text);

    // 0: no limit. Limits typing and pasting, not text set from code.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool locked() const { return locked_; }
    void setLocked(bool locked) { assign(locked_, locked, Prop::Style); }
    const std::string& passwordChar() const { return passwordChar_; }
    void setPasswordChar(std::string c) { assign(passwordChar_, std::move(c), Prop::Style); }
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on) { assign(multiLine_, on, Prop::Style); }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { assign(alignment_, alignment, Prop::Style); }
    // Typed letters turned to capitals or small letters; text set from
    // code is kept as it is.
    LetterCase letterCase() const { return letterCase_; }
    void setLetterCase(LetterCase letterCase) { assign(letterCase_, letterCase, Prop::Style); }
    // A typed character as the letter case makes it.
    int typedAs(int keyAscii) const;
    // BorderStyle 1 (fixed single) or 0 (none).
    bool border() const { return border_; }
    void setBorder(bool on) { assign(border_, on, Prop::Style); }

    std::function<void()> onChange;

    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;

private:
    void edited(bool changed);

    EditBuffer buffer_;
    int maxLength_ = 0;
    bool locked_ = false;
    std::string passwordChar_;
    bool multiLine_ = false;
    TextAlignment alignment_ = TextAlignment::Left;
    LetterCase letterCase_ = LetterCase::AsTyped;
    bool border_ = true;
};

// The caret and clipboard keys every editable field shares; true when the
// key was one of them. `changed` tells whether the text changed.
bool editKeyDown(EditBuffer& buffer, int keyCode, int shift, bool locked, bool& changed);
// The clipboard's text pasted over the selection (a single-line field takes
// its first line): refused with a message when it holds a NUL, cut to what
// `maxLength` leaves room for with a message when longer. True when the
// text changed.
bool editPaste(Form& form, EditBuffer& buffer, int maxLength, bool multiLine);
// A typed character applied to the field; true when the text changed.
bool editKeyPress(Form& form, EditBuffer& buffer, int keyAscii, int maxLength, bool locked, bool multiLine,
                  bool secret);

} // namespace despatchly::ui
