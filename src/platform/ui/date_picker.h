#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/date_format.h"

namespace despatchly::ui {

enum class DateFormat { LongDate = 0, ShortDate = 1, Time = 2, Custom = 3 };

// A date picker. The value is a local date and time; the shown text follows
// the format ("dd-MMM-yyyy" and the like for Custom). Change fires when the
// user changes the date (userSetValue), not when code sets it.
//
// The keys work on one field of the shown text at a time (day, month,
// year, hour ...), the first when the picker gains the focus: Left and
// Right move between the fields, Up and Down step the field by one, digits
// type its number (a month shown by its name too; a field that can take no
// further digit is done and the next field follows; a separator "/", "-",
// ".", ":", "," or a blank also moves on), letters type a month's name or
// AM/PM. A year of four digits is taken at once; one of one or two digits
// is taken as 20yy when the field is left (another field, another control,
// Enter), one of three is dropped. F4 or Alt+Down opens the calendar.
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
    // Another value as the control would show it.
    std::string textAt(std::chrono::local_seconds value) const;
    // What the control shows while the user types: the year field shows
    // the digits typed so far.
    std::string shownText() const;
    // Where the field the keys work on stands in shownText().
    struct Span {
        int start = 0, length = 0;
    };
    Span currentField() const;

    // The calendar; a date the user chooses closes it.
    bool droppedDown() const { return droppedDown_; }
    void showDropDown(bool show) { assign(droppedDown_, show, Prop::State); }

    std::function<void()> onChange;
    // The user chose a date in the control.
    void userSetValue(std::chrono::local_seconds value);

    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;
    void takeTypedInput() override;

protected:
    void announceFocus(bool gained) override;

private:
    std::string pattern() const;
    std::vector<DatePiece> pieces() const;
    // The pieces a user types into, by their index in pieces().
    std::vector<std::size_t> fields() const;
    DateField field() const;
    void moveField(int by);
    void typeDigit(int digit);
    void typeLetter(char letter);
    void setField(int number);

    std::chrono::local_seconds value_;
    DateFormat format_ = DateFormat::ShortDate;
    std::string customFormat_;
    bool droppedDown_ = false;
    std::size_t field_ = 0;  // among fields()
    std::string typed_;      // what has been typed into the field so far
};

} // namespace despatchly::ui
