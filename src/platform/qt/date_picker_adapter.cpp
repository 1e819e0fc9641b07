// Date pickers: the model's text of the date, with a calendar to choose
// another date from. Keys (Up and Down step the day) go to the model.
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <chrono>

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
        QObject::connect(drop_, &QToolButton::clicked, this, [this] { openCalendar(); });
    }

protected:
    void show(ui::Prop prop) override {
        switch (prop) {
        case ui::Prop::Value:
        case ui::Prop::Text:
        case ui::Prop::Style:
            text_->setText(toQt(picker_.text()));
            text_->setCursorPosition(0); // the date is read from its first digit
            break;
        default: ControlAdapter::show(prop); break;
        }
    }

private:
    void openCalendar() {
        bool focused = false;
        fromUser([&] { focused = picker_.form().userFocus(picker_); });
        if (!focused) return;
        auto* calendar = new QCalendarWidget(widget());
        calendar->setWindowFlags(Qt::Popup);
        calendar->setAttribute(Qt::WA_DeleteOnClose);
        calendar->setSelectedDate(toQDate(picker_.date()));
        QObject::connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](const QDate& date) {
            calendar->close();
            fromUser([&] {
                const auto timeOfDay = picker_.value() - std::chrono::local_seconds{picker_.date()};
                picker_.userSetValue(std::chrono::local_seconds{fromQDate(date)} + timeOfDay);
            });
        });
        calendar->move(widget()->mapToGlobal(QPoint(0, widget()->height())));
        calendar->show();
    }

    ui::DatePicker& picker_;
    QLineEdit* text_;
    QToolButton* drop_;
};

} // namespace

std::unique_ptr<ControlAdapter> makeDatePickerAdapter(FormWindow& window, ui::DatePicker& picker) {
    return std::make_unique<DatePickerAdapter>(window, picker);
}

} // namespace despatchly::qtui
