#include "platform/ui/date_picker.h"

#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"

namespace despatchly::ui {

DatePicker::DatePicker(Form& form, std::string name, int index)
    : Control(form, ControlKind::DatePicker, std::move(name), index),
      value_(std::chrono::floor<std::chrono::seconds>(form.app().clock().now())) {}

void DatePicker::setValue(std::chrono::local_seconds value) { assign(value_, value, Prop::Value); }

void DatePicker::userSetValue(std::chrono::local_seconds value) {
    if (assign(value_, value, Prop::Value)) fire(onChange);
}

std::string DatePicker::text() const {
    switch (format_) {
    case DateFormat::LongDate: return formatDateTime(value_, "dddd, MMMM dd, yyyy");
    case DateFormat::ShortDate: return formatDateTime(value_, "dd/MM/yyyy");
    case DateFormat::Time: return formatDateTime(value_, "hh:mm:ss tt");
    case DateFormat::Custom: return formatDateTime(value_, customFormat_);
    }
    return {};
}

void DatePicker::keyDownDefault(int keyCode, int) {
    using std::chrono::days;
    if (keyCode == key::Up) userSetValue(value_ + days{1});
    else if (keyCode == key::Down) userSetValue(value_ - days{1});
}

} // namespace despatchly::ui
