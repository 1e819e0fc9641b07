#pragma once

#include <chrono>
#include <string>

#include "platform/ui/control.h"

namespace despatchly::ui {

enum class DateFormat { LongDate = 0, ShortDate = 1, Time = 2, Custom = 3 };

// A date picker. The value is a local date and time; the shown text follows
// the format ("dd-MMM-yyyy" and the like for Custom). Change fires when the
// user changes the date (userSetValue), not when code sets it.
class DatePicker : public Control {
public:
    DatePicker(Form& form, std::string name, int index);

    std::chrono::local_seconds value() const { return value_; }
    void setValue(std::chrono::local_seconds value);
    std::chrono::local_days date() const { return std::chrono::floor<std::chrono::days>(value_); }
    DateFormat format() const { return format_; }
    void setFormat(DateFormat format) { assign(format_, format, Prop::Style); }
    const std::string& customFormat() const { return customFormat_; }
    void setCustomFormat(std::string format) { assign(customFormat_, std::move(format), Prop::Style); }
    // The value as the control shows it.
    std::string text() const;

    std::function<void()> onChange;
    // The user chose a date in the control.
    void userSetValue(std::chrono::local_seconds value);

    // Up and Down step the day by one, as the user's date change.
    void keyDownDefault(int keyCode, int shift) override;

private:
    std::chrono::local_seconds value_;
    DateFormat format_ = DateFormat::ShortDate;
    std::string customFormat_;
};

} // namespace despatchly::ui
