// Text boxes. The model owns the text: keys reach the model before the
// widget (a paste too), and the widget only shows the model's text and
// selection. A caret
// moved or a selection made with the mouse goes back to the model.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <limits>

#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"
#include "platform/qt/text_positions.h"

namespace despatchly::qtui {
namespace {

// Keeps a QLineEdit or a QPlainTextEdit in step with the model's box. show() writes model state to
// the widget; selectionFromUser() carries the widget's caret and selection back. Positions are
// converted on both ways, since the two sides count differently.
class TextBoxAdapter final : public ControlAdapter {
public:
    TextBoxAdapter(FormWindow& window, ui::TextBox& box)
        : ControlAdapter(window, box, makeWidget(box)), box_(box), multiLine_(box.multiLine()) {
        if (multiLine_) {
            auto* edit = static_cast<QPlainTextEdit*>(widget());
            // A drop would put text into the widget without passing through the model; the
            // widget's own undo would likewise change text the model owns.
            edit->setAcceptDrops(false);
            edit->setUndoRedoEnabled(false);
            // Mouse events in a QPlainTextEdit reach its viewport, not the edit itself, so the
            // filter must watch that too.
            watch(edit->viewport());
            QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, this, [this] { selectionFromUser(); });
        } else {
            auto* edit = static_cast<QLineEdit*>(widget());
            // QLineEdit stops at 32767 characters by default and would cut a longer model text.
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setDragEnabled(false);
            edit->setAcceptDrops(false);
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, [this] { selectionFromUser(); });
            // Both signals are needed: a selection can be dropped while the caret stays where it
            // is.
            QObject::connect(edit, &QLineEdit::selectionChanged, this, [this] { selectionFromUser(); });
        }
    }

protected:
    void show(ui::Prop prop) override {
        switch (prop) {
        case ui::Prop::Text:
        // The text goes before the selection, because replacing a widget's text loses its caret
        // and selection; hence the fall through.
        case ui::Prop::Style: showLook(); showText(); [[fallthrough]];
        case ui::Prop::Selection: showSelection(); break;
        default: ControlAdapter::show(prop); break;
        }
    }

    // A double click selects a word as the widget does, and is the box's
    // DblClick. The middle button's paste of the selection is not made:
    // every paste goes through the model's keys and its rules.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Press, release and double click are all swallowed, so the widget never sees part of a
        // middle click.
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
             event->type() == QEvent::MouseButtonDblClick) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
            return true;
        if (watched == widget() && event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && box_.onDblClick)
            fromUser([&] { box_.userDblClick(); });
        return ControlAdapter::eventFilter(watched, event);
    }

private:
    // Static because it runs while the base class is being built, before box_ and multiLine_ are
    // set.
    static QWidget* makeWidget(const ui::TextBox& box) {
        if (box.multiLine()) return new QPlainTextEdit;
        return new QLineEdit;
    }

    void showLook() {
        if (multiLine_) {
            auto* edit = static_cast<QPlainTextEdit*>(widget());
            edit->setFrameShape(box_.border() ? QFrame::StyledPanel : QFrame::NoFrame);
        } else {
            auto* edit = static_cast<QLineEdit*>(widget());
            edit->setAlignment(toQt(box_.alignment()) | Qt::AlignVCenter);
            edit->setFrame(box_.border());
        }
    }

    void showText() {
        const QString text = shownText(box_.displayText(), multiLine_);
        if (multiLine_) {
            auto* edit = static_cast<QPlainTextEdit*>(widget());
            // Setting the same text again would still reset the caret and the scroll position, so
            // only a real difference is written. The comparison works because toPlainText() breaks
            // lines with "\n" and the shown text has no "\r".
            if (edit->toPlainText() != text) edit->setPlainText(text);
        } else {
            auto* edit = static_cast<QLineEdit*>(widget());
            if (edit->text() != text) edit->setText(text);
        }
    }

    void showSelection() {
        const std::string& text = box_.displayText();
        const int start = toShownPosition(text, box_.selStart(), multiLine_);
        // The end is converted as a position of its own, as a length can shrink: in the multi-line
        // text "a\r\nb", start 0 and length 4 become 0 to 3.
        const int end = toShownPosition(text, box_.selStart() + box_.selLength(), multiLine_);
        if (multiLine_) {
            auto* edit = static_cast<QPlainTextEdit*>(widget());
            QTextCursor cursor = edit->textCursor();
            // The first call moves anchor and caret together, the second only the caret, which
            // spans the selection.
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
        } else {
            auto* edit = static_cast<QLineEdit*>(widget());
            // With nothing selected, placing the caret also clears a selection the widget still
            // had.
            if (end > start) edit->setSelection(start, end - start);
            else edit->setCursorPosition(start);
        }
    }

    void selectionFromUser() {
        int start = 0;
        int end = 0;
        if (multiLine_) {
            const QTextCursor cursor = static_cast<QPlainTextEdit*>(widget())->textCursor();
            start = cursor.selectionStart();
            end = cursor.selectionEnd();
        } else {
            const auto* edit = static_cast<QLineEdit*>(widget());
            // selectionStart() is -1 when nothing is selected, so the caret then serves as both
            // ends.
            start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            end = edit->hasSelectedText() ? edit->selectionEnd() : start;
        }
        fromUser([&] {
            const std::string text = box_.displayText();
            // In the multi-line text "a\r\nb", the shown range 0 to 2 becomes 0 to 3, taking in
            // both characters of the break.
            const int from = toModelPosition(text, start, multiLine_);
            const int to = toModelPosition(text, end, multiLine_);
            // One mouse move can raise two signals; a selection the model already has is not
            // written again.
            if (from == box_.selStart() && to - from == box_.selLength()) return;
            box_.setSelStart(from);
            box_.setSelLength(to - from);
        });
    }

    ui::TextBox& box_;
    // Fixed at construction along with the widget's class. The casts to QPlainTextEdit or
    // QLineEdit rely on it.
    bool multiLine_;
};

} // namespace

std::unique_ptr<ControlAdapter> makeTextBoxAdapter(FormWindow& window, ui::TextBox& box) {
    return std::make_unique<TextBoxAdapter>(window, box);
}

} // namespace despatchly::qtui
