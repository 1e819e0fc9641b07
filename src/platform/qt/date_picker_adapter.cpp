// Date pickers: the model's text of the date with the field the keys work
// on selected, and the calendar the model opens (F4, Alt+Down or the arrow
// button) to choose another date from. Keys go to the model; the calendar
// takes its own while it is open.
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QEvent>
#include <chrono>
#include <utility>

#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"
#include "platform/ui/form.h"

namespace despatchly::qtui {
namespace {

QDate toQDate(std::chrono::local_days day) {
    const std::chrono::year_month_day date{day};
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

std::chrono::local_days fromQDate(const QDate& date) {
    return std::chrono::local_days{std::chrono::year{date.year()} / date.month() / date.day()};
}

class DatePickerAdapter final : public ControlAdapter {
public:
    DatePickerAdapter(FormWindow& window, ui::DatePicker& picker)
        : ControlAdapter(window, picker, new QWidget), picker_(picker), text_(new QLineEdit(widget())),
          drop_(new QToolButton(widget())) {
        auto* layout = new QHBoxLayout(widget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(text_, 1);
        layout->addWidget(drop_);
        text_->setReadOnly(true);
        text_->setFocusPolicy(Qt::ClickFocus);
        text_->setContextMenuPolicy(Qt::NoContextMenu);
        widget()->setFocusProxy(text_);
        drop_->setArrowType(Qt::DownArrow);
        drop_->setFocusPolicy(Qt::NoFocus);
        watch(text_);
        QObject::connect(drop_, &QToolButton::clicked, this, [this] {
            fromUser([&] {
                if (picker_.form().userFocus(picker_)) picker_.showDropDown(true);
            });
        });
    }

protected:
    void show(ui::Prop prop) override {
        switch (prop) {
        case ui::Prop::Value:
        case ui::Prop::Text:
        case ui::Prop::Style:
        case ui::Prop::Selection: showText(); break;
        case ui::Prop::State:
            if (picker_.droppedDown()) openCalendar();
            else if (calendar_) std::exchange(calendar_, nullptr)->close();
            break;
        default: ControlAdapter::show(prop); break;
        }
    }

    // The calendar hidden by the user (Esc, a click elsewhere) is closed for
    // the model too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == calendar_ && event->type() == QEvent::Hide) {
            calendar_ = nullptr;
            if (picker_.droppedDown()) fromUser([&] { picker_.showDropDown(false); });
            return false;
        }
        return ControlAdapter::eventFilter(watched, event);
    }

private:
    // The date is read from its first digit: the field is selected from its
    // end back to its start.
    void showText() {
        text_->setText(toQt(picker_.shownText()));
        const auto field = picker_.currentField();
        const int start = static_cast<int>(toQt(picker_.shownText().substr(0, field.start)).size());
        const int length = static_cast<int>(toQt(picker_.shownText().substr(field.start, field.length)).size());
        text_->setCursorPosition(0);
        if (length > 0) text_->setSelection(start + length, -length);
    }

    void openCalendar() {
        if (calendar_) return;
        calendar_ = new QCalendarWidget(widget());
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setAttribute(Qt::WA_DeleteOnClose);
        calendar_->setSelectedDate(toQDate(picker_.date()));
        const auto choose = [this](const QDate& date) {
            fromUser([&] {
                const auto timeOfDay = picker_.value() - std::chrono::local_seconds{picker_.date()};
                picker_.userSetValue(std::chrono::local_seconds{fromQDate(date)} + timeOfDay);
            });
        };
        // A click or Enter chooses; Esc or a click elsewhere closes it.
        QObject::connect(calendar_, &QCalendarWidget::clicked, this, choose);
        QObject::connect(calendar_, &QCalendarWidget::activated, this, choose);
        calendar_->installEventFilter(this);
        calendar_->move(widget()->mapToGlobal(QPoint(0, widget()->height())));
        calendar_->show();
        calendar_->setFocus();
    }

    // First, as the widgets' events reach eventFilter while they are made.
    QPointer<QCalendarWidget> calendar_;
    ui::DatePicker& picker_;
    QLineEdit* text_;
    QToolButton* drop_;
};

} // namespace

std::unique_ptr<ControlAdapter> makeDatePickerAdapter(FormWindow& window, ui::DatePicker& picker) {
    return std::make_unique<DatePickerAdapter>(window, picker);
}

} // namespace despatchly::qtui
