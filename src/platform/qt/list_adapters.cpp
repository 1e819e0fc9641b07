// Combo boxes, list boxes and file lists. Items, the current index and the
// marks come from the model; a pick with the mouse goes to the model, which
// decides what it selects.
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"
#include "platform/qt/text_positions.h"
#include "platform/ui/form.h"

namespace despatchly::qtui {
namespace {

// Shows a model combo box in a QComboBox. The model holds the truth: user actions are passed to it
// inside fromUser, and show() copies its state back. The combo is held by reference, so it must
// outlive the adapter.
class ComboBoxAdapter final : public ControlAdapter {
public:
    ComboBoxAdapter(FormWindow& window, ui::ComboBox& combo)
        : ControlAdapter(window, combo, new QComboBox), combo_(combo), widget_(static_cast<QComboBox*>(widget())) {
        widget_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(widget_, &QComboBox::activated, this, [this](int item) {
            fromUser([&] {
                // Focus moves first, so the form knows the active control before the pick arrives.
                // The drop-down state is cleared last, as Qt closes its own popup on a pick.
                combo_.form().userFocus(combo_);
                combo_.userPick(item);
                combo_.showDropDown(false);
            });
            // Qt has already switched to the picked item; showing the model's index again puts the
            // widget right if the model chose otherwise.
            reshow(ui::Prop::ListIndex);
        });
    }

protected:
    void show(ui::Prop prop) override {
        // The cases fall through because each step disturbs the later ones: a style change can
        // create a new line edit, refilling the items loses the current index, and setting the
        // index rewrites the edit's text. Text and selection therefore come last.
        switch (prop) {
        case ui::Prop::Style: showStyle(); [[fallthrough]];
        case ui::Prop::Items: showItems(); [[fallthrough]];
        case ui::Prop::ListIndex: widget_->setCurrentIndex(combo_.listIndex()); [[fallthrough]];
        case ui::Prop::Text:
        case ui::Prop::Selection: showText(); break;
        case ui::Prop::State:
            if (combo_.droppedDown()) widget_->showPopup();
            else widget_->hidePopup();
            break;
        default: ControlAdapter::show(prop); break;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The wheel would change the widget's item behind the model's back.
        if (event->type() == QEvent::Wheel) return true;
        return ControlAdapter::eventFilter(watched, event);
    }

private:
    void showStyle() {
        const bool editable = combo_.style() != ui::ComboStyle::DropDownList;
        // Leaving early keeps the existing line edit, so it is not watched and connected a second
        // time.
        if (widget_->isEditable() == editable) return;
        widget_->setEditable(editable);
        // Qt makes a new line edit whenever the combo becomes editable and removes it when it
        // stops being so. The settings below must be applied to each new one, and a plain
        // drop-down list gets a null pointer here.
        if (QLineEdit* edit = widget_->lineEdit()) {
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            edit->setDragEnabled(false);
            edit->setAcceptDrops(false);
            watch(edit);
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, [this] { selectionFromUser(); });
        }
    }

    void showItems() {
        // Qt may select the first item by itself when an empty combo is filled, so the model's
        // index has to be set after this.
        widget_->clear();
        for (const auto& item : combo_.items()) widget_->addItem(toQt(item.text));
    }

    void showText() {
        QLineEdit* edit = widget_->lineEdit();
        if (!edit) return;
        const std::string text = combo_.text();
        // Setting the text moves the cursor and drops the undo history, so it is done only when
        // the text differs, and before the selection is placed.
        if (edit->text() != toQt(text)) edit->setText(toQt(text));
        // Model and widget may count positions differently, so both ends are converted rather than
        // the length. Where they agree, selStart 2 and selLength 3 give 2 and 5, shown as
        // setSelection(2, 3); a length of 0 only places the cursor.
        const int start = toShownPosition(text, combo_.selStart(), false);
        const int end = toShownPosition(text, combo_.selStart() + combo_.selLength(), false);
        if (end > start) edit->setSelection(start, end - start);
        else edit->setCursorPosition(start);
    }

    void selectionFromUser() {
        const QLineEdit* edit = widget_->lineEdit();
        if (!edit) return;
        // Without a selection both ends are the cursor: at position 4 the model gets start 4 and
        // length 0.
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
        fromUser([&] {
            const std::string text = combo_.text();
            const int from = toModelPosition(text, start, false);
            const int to = toModelPosition(text, end, false);
            // A selection the model already has is not written back.
            if (from == combo_.selStart() && to - from == combo_.selLength()) return;
            combo_.setSelStart(from);
            combo_.setSelLength(to - from);
        });
    }

    ui::ComboBox& combo_;
    QComboBox* widget_;
};

// List boxes and file lists: items in a list widget that never selects by
// itself. `marks` is the list box whose selection or check marks are shown;
// a file list has only its current item.
class ListAdapter final : public ControlAdapter {
public:
    ListAdapter(FormWindow& window, ui::ListControl& list, ui::ListBox* marks)
        : ControlAdapter(window, list, new QListWidget), list_(list), marks_(marks),
          widget_(static_cast<QListWidget*>(widget())) {
        // Clicks must not select by themselves; showMarks still sets the highlight through the
        // selection model.
        widget_->setSelectionMode(QAbstractItemView::NoSelection);
        widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QObject::connect(widget_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
            fromUser([&] {
                list_.form().userFocus(list_);
                list_.userPick(index.row());
            });
            reshow(ui::Prop::Selection);
        });
        QObject::connect(widget_, &QListWidget::doubleClicked, this, [this](const QModelIndex&) {
            fromUser([this] { list_.userDblClick(); });
        });
    }

protected:
    void show(ui::Prop prop) override {
        switch (prop) {
        // Refilling drops the rows along with their highlight and check marks, so the marks are
        // always shown again afterwards.
        case ui::Prop::Items: showItems(); [[fallthrough]];
        case ui::Prop::Style:
        case ui::Prop::ListIndex:
        case ui::Prop::Selection: showMarks(); break;
        default: ControlAdapter::show(prop); break;
        }
    }

private:
    bool checkMarks() const { return marks_ && marks_->style() == ui::ListStyle::CheckBox; }
    // A check box list is not treated as multiple: its chosen items appear as check marks, and the
    // highlight follows the list index alone. A file list has no marks, so it takes the same
    // single highlight.
    bool multiple() const { return marks_ && marks_->multiSelect() != ui::MultiSelect::None && !checkMarks(); }

    void showItems() {
        widget_->clear();
        for (const auto& item : list_.items()) {
            // Constructing the row with the widget appends it and gives the widget ownership. The
            // flags leave out ItemIsUserCheckable, so a click cannot toggle a check mark without
            // the model.
            auto* row = new QListWidgetItem(toQt(item.text), widget_);
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }

    // Rebuilds highlight, check marks, current row and scroll position from the model. In a
    // multiple list with items 0 and 2 selected and list index 1, rows 0 and 2 are highlighted
    // while row 1 becomes current.
    void showMarks() {
        QItemSelection selection;
        for (int i = 0; i < widget_->count(); ++i) {
            QListWidgetItem* row = widget_->item(i);
            const bool selected = multiple() ? marks_->selected(i) : i == list_.listIndex();
            // An invalid value removes the check box, which matters when the list leaves the check
            // box style.
            if (checkMarks()) row->setCheckState(marks_->selected(i) ? Qt::Checked : Qt::Unchecked);
            else row->setData(Qt::CheckStateRole, QVariant());
            if (selected) selection.select(widget_->model()->index(i, 0), widget_->model()->index(i, 0));
        }
        widget_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        const int current = list_.listIndex();
        // With nothing chosen the first item carries the focus mark, as on
        // the desktop.
        const int caret = current >= 0 ? current : 0;
        // NoUpdate moves the focus mark without altering the highlight just set. An empty list
        // gets an invalid index.
        widget_->selectionModel()->setCurrentIndex(caret < widget_->count() ? widget_->model()->index(caret, 0)
                                                                            : QModelIndex(),
                                                   QItemSelectionModel::NoUpdate);
        // The top row is placed first; the current item is then scrolled only as far as needed to
        // be visible, so it wins if both cannot be met.
        if (marks_ && marks_->topIndex() < widget_->count())
            widget_->scrollToItem(widget_->item(marks_->topIndex()), QAbstractItemView::PositionAtTop);
        if (current >= 0 && current < widget_->count()) widget_->scrollToItem(widget_->item(current));
    }

    ui::ListControl& list_;
    ui::ListBox* marks_;
    QListWidget* widget_;
};

} // namespace

std::unique_ptr<ControlAdapter> makeComboBoxAdapter(FormWindow& window, ui::ComboBox& combo) {
    return std::make_unique<ComboBoxAdapter>(window, combo);
}

std::unique_ptr<ControlAdapter> makeListBoxAdapter(FormWindow& window, ui::ListBox& list) {
    // The same list box is passed twice, as the source of the items and as the source of the
    // marks.
    return std::make_unique<ListAdapter>(window, list, &list);
}

std::unique_ptr<ControlAdapter> makeFileListAdapter(FormWindow& window, ui::FileList& list) {
    return std::make_unique<ListAdapter>(window, list, nullptr);
}

} // namespace despatchly::qtui
