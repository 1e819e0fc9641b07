/*
 * Edits a time value one field at a time, using the pieces of its formatted text as the map of
 * what can be typed into. Key presses go to typeDigit, typeLetter or moveField, and the arrow keys
 * to stepped; a changed value passes through userSetValue, which fires onChange. field_ counts
 * among the editable pieces, and typed_ holds the characters of an entry still in progress. Most
 * numeric fields change the value as digits arrive, but a four-digit year waits in typed_.
 * takeTypedInput therefore has to run before the focus, the field or a step moves on.
 */
#include "platform/ui/date_picker.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"

namespace despatchly::ui {
namespace {

using namespace std::chrono;

// Limits for years that are stepped or typed in full. Stepping the day or month does not apply
// them.
constexpr int kFirstYear = 1900, kLastYear = 9999;

unsigned lastDay(year_month ym) { return static_cast<unsigned>((ym / last).day()); }

// The same time on another day, the day fitted to the month.
local_seconds onDay(local_seconds value, year y, month m, unsigned d) {
    // Moving 31 January to February 2024 gives the 29th. The day is fitted before local_days is
    // built, or it would spill into the next month. The time of day is kept.
    const auto timeOfDay = value - floor<days>(value);
    return local_days{y / m / std::min(d, lastDay(y / m))} + timeOfDay;
}


// The time of day moved by `by`, on the same day.
local_seconds shiftedInDay(local_seconds value, seconds by) {
    const auto day = floor<days>(value);
    const seconds inDay = days{1};
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. 00:30 less one hour is -1800 s, then 84600 s, which is 23:30 on the same day.
    return day + ((value - day + by) % inDay + inDay) % inDay;
}

local_seconds stepped(local_seconds value, DateField field, int by) {
    const year_month_day ymd{floor<days>(value)};
    switch (field) {
    case DateField::Day: return value + days{by};
    case DateField::Month:
    case DateField::MonthName: {
        // Month steps carry into the year: December 2024 plus one is January 2025.
        const year_month ym = year_month{ymd.year(), ymd.month()} + months{by};
        return onDay(value, ym.year(), ym.month(), static_cast<unsigned>(ymd.day()));
    }
    case DateField::Year:
    case DateField::ShortYear: {
        const int y = std::clamp(static_cast<int>(ymd.year()) + by, kFirstYear, kLastYear);
        return onDay(value, year{y}, ymd.month(), static_cast<unsigned>(ymd.day()));
    }
    case DateField::Hour12:
    case DateField::Hour24: return shiftedInDay(value, hours{by});
    // A minute step can carry into the hour, so 10:59 goes to 11:00, but 23:59 goes to 00:00
    // without changing the date.
    case DateField::Minute: return shiftedInDay(value, minutes{by});
    case DateField::Second: return shiftedInDay(value, seconds{by});
    // Ignores the direction, since twelve hours either way within one day is the same switch.
    case DateField::AmPm: return shiftedInDay(value, hours{12});
    case DateField::None: break;
    }
    return value;
}

// The largest number the field takes; a digit typed after a number whose
// tenfold exceeds it would overflow, so the field is done.
int largest(local_seconds value, DateField field) {
    const year_month_day ymd{floor<days>(value)};
    switch (field) {
    // Depends on the month now in the value, so a 3 typed for the day in February is complete at
    // once, as 30 exceeds 29.
    case DateField::Day: return static_cast<int>(lastDay(year_month{ymd.year(), ymd.month()}));
    case DateField::Month:
    case DateField::MonthName: return 12;
    case DateField::Hour12: return 12;
    case DateField::Hour24: return 23;
    case DateField::Minute:
    case DateField::Second: return 59;
    case DateField::ShortYear: return 99;
    default: return kLastYear;
    }
}

// The value with the field set to `number`; none when the field takes no
// such number.
std::optional<local_seconds> withField(local_seconds value, DateField field, int number) {
    const auto day = floor<days>(value);
    const year_month_day ymd{day};
    const hh_mm_ss hms{value - day};
    const auto hour = static_cast<int>(hms.hours().count());
    const auto atTime = [&](int h, int m, int s) { return day + hours{h} + minutes{m} + seconds{s}; };
    const int minute = static_cast<int>(hms.minutes().count()), second = static_cast<int>(hms.seconds().count());
    if (number < 0 || number > largest(value, field)) return std::nullopt;
    switch (field) {
    case DateField::Day:
        if (number < 1) return std::nullopt;
        return onDay(value, ymd.year(), ymd.month(), static_cast<unsigned>(number));
    case DateField::Month:
    case DateField::MonthName:
        if (number < 1) return std::nullopt;
        return onDay(value, ymd.year(), month{static_cast<unsigned>(number)}, static_cast<unsigned>(ymd.day()));
    case DateField::Year:
        if (number < kFirstYear) return std::nullopt;
        return onDay(value, year{number}, ymd.month(), static_cast<unsigned>(ymd.day()));
    // Two digits are always read in this century: 24 gives 2024.
    case DateField::ShortYear: return onDay(value, year{2000 + number}, ymd.month(), static_cast<unsigned>(ymd.day()));
    case DateField::Hour12:
        if (number < 1) return std::nullopt;
        // Keeps the half of the day the value is in. A 12 typed at 15:00 gives 12:00 and at 09:00
        // gives 00:00, because 12 % 12 is 0.
        return atTime(number % 12 + (hour >= 12 ? 12 : 0), minute, second);
    case DateField::Hour24: return atTime(number, minute, second);
    case DateField::Minute: return atTime(hour, number, second);
    case DateField::Second: return atTime(hour, minute, number);
    default: return std::nullopt;
    }
}

// How many digits fill the field.
std::size_t digitsOf(DateField field) { return field == DateField::Year ? 4 : 2; }

} // namespace

DatePicker::DatePicker(Form& form, std::string name, int index)
    : Control(form, ControlKind::DatePicker, std::move(name), index),
      value_(std::chrono::floor<std::chrono::seconds>(form.app().clock().now())) {}

void DatePicker::setValue(std::chrono::local_seconds value) {
    // An unfinished entry was meant for the old value, so it is dropped. A value set from code
    // does not fire onChange.
    typed_.clear();
    assign(value_, value, Prop::Value);
}

// Leaves typed_ alone, because typeDigit and typeLetter set the value in the middle of an entry
// and go on adding to it.
void DatePicker::userSetValue(std::chrono::local_seconds value) {
    showDropDown(false);
    if (assign(value_, value, Prop::Value)) fire(onChange);
}

std::string DatePicker::pattern() const {
    switch (format_) {
    case DateFormat::LongDate: return "dddd, MMMM dd, yyyy";
    case DateFormat::ShortDate: return "dd/MM/yyyy";
    case DateFormat::Time: return "hh:mm:ss tt";
    case DateFormat::Custom: return customFormat_;
    }
    return {};
}

std::vector<DatePiece> DatePicker::pieces() const { return formatDatePieces(value_, pattern()); }

std::string DatePicker::text() const { return textAt(value_); }

std::string DatePicker::textAt(std::chrono::local_seconds value) const { return formatDateTime(value, pattern()); }

// Gives indexes into pieces(), skipping text that only reads. "dd/MM/yyyy" has five pieces and
// gives 0, 2 and 4, so a field_ of 1 means piece 2, the month.
std::vector<std::size_t> DatePicker::fields() const {
    std::vector<std::size_t> out;
    const auto all = pieces();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].field != DateField::None) out.push_back(i);
    return out;
}

DateField DatePicker::field() const {
    const auto at = fields();
    // min holds a field_ beyond the last field on that last field; a pattern without fields gives
    // None.
    return at.empty() ? DateField::None : pieces()[at[std::min(field_, at.size() - 1)]].field;
}

std::string DatePicker::shownText() const {
    auto all = pieces();
    const auto at = fields();
    // Just the four-digit year needs its typed text put in, since its digits are not yet in the
    // value. With 2 typed the text reads "05/03/2".
    if (!typed_.empty() && !at.empty() && field() == DateField::Year) all[at[std::min(field_, at.size() - 1)]].text = typed_;
    std::string out;
    for (const DatePiece& piece : all) out += piece.text;
    return out;
}

DatePicker::Span DatePicker::currentField() const {
    const auto at = fields();
    if (at.empty()) return {};
    const std::size_t current = at[std::min(field_, at.size() - 1)];
    std::string shown = shownText();
    auto all = pieces();
    Span span;
    for (std::size_t i = 0; i < current; ++i) span.start += static_cast<int>(all[i].text.size());
    // The length is what remains of the shown text once the pieces before and after are taken off,
    // so it follows a half-typed year: "05/03/2" gives start 6 and length 1.
    span.length = static_cast<int>(shown.size()) - span.start;
    for (std::size_t i = current + 1; i < all.size(); ++i) span.length -= static_cast<int>(all[i].text.size());
    return span;
}

void DatePicker::announceFocus(bool gained) {
    if (gained) {
        field_ = 0;
        typed_.clear();
        notify(Prop::Selection);
    } else {
        // Runs before the base class handles the loss of focus, so a short year is already in the
        // value by then.
        takeTypedInput();
    }
    Control::announceFocus(gained);
}

void DatePicker::takeTypedInput() {
    if (typed_.empty()) return;
    // typed_ is emptied first, so an onChange handler run by setField finds no entry in progress.
    const std::string typed = std::exchange(typed_, {});
    // A year left after one or two digits counts from 2000. Three digits are dropped and the value
    // keeps its year. Other fields need no work here, as their digits or letters were applied
    // while typing.
    const bool shortYear = field() == DateField::Year && typed.size() <= 2 &&
                           std::isdigit(static_cast<unsigned char>(typed[0]));
    if (shortYear) setField(2000 + std::stoi(typed));
    notify(Prop::Text);
}

void DatePicker::moveField(int by) {
    takeTypedInput();
    const auto count = static_cast<int>(fields().size());
    // Stops at the first and last field without wrapping round.
    field_ = static_cast<std::size_t>(std::clamp(static_cast<int>(field_) + by, 0, std::max(count - 1, 0)));
    notify(Prop::Selection);
}

void DatePicker::setField(int number) {
    // A number the field cannot take leaves the value as it was.
    if (const auto changed = withField(value_, field(), number)) userSetValue(*changed);
}

void DatePicker::typeDigit(int digit) {
    const DateField current = field();
    if (current == DateField::None || current == DateField::AmPm) return;
    // Letters left from a month name must not be mixed with digits, as stoi would fail on them.
    if (!typed_.empty() && !std::isdigit(static_cast<unsigned char>(typed_[0]))) typed_.clear();
    typed_ += static_cast<char>('0' + digit);
    const int number = std::stoi(typed_);
    // Done when the field is full or no further digit could fit. For a month, 3 is done at once
    // because 30 exceeds 12, while 1 sets January and waits, so that a 2 can make it December.
    const bool done = typed_.size() >= digitsOf(current) ||
                      (current != DateField::Year && number * 10 > largest(value_, current));
    // A first 0 is held back, as it may begin "05"; a finished 00 is passed on, which minutes
    // accept and days refuse.
    if (current != DateField::Year && (number > 0 || done)) setField(number);
    if (!done) {
        notify(Prop::Text);
        return;
    }
    if (current == DateField::Year) setField(number);
    // Cleared before the move so that takeTypedInput finds nothing left to apply.
    typed_.clear();
    moveField(1);
    notify(Prop::Text);
}

void DatePicker::typeLetter(char letter) {
    const DateField current = field();
    if (current == DateField::AmPm) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        // True from noon on, when the value is at least twelve hours past the start of its day.
        const bool pm = floor<days>(value_) + hours{12} <= value_;
        if ((upper == 'A' && pm) || (upper == 'P' && !pm)) userSetValue(stepped(value_, current, 1));
        return;
    }
    if (current != DateField::MonthName) return;
    if (!typed_.empty() && std::isdigit(static_cast<unsigned char>(typed_[0]))) typed_.clear();
    // The letter first extends the name, and if no month fits it starts a new one. "m" and "ma"
    // give March and "may" gives May, while "j" then "f" gives February. A letter that fits
    // neither way is ignored.
    auto match = monthNamed(typed_ + letter);
    if (match) typed_ += letter;
    else if ((match = monthNamed(std::string(1, letter)))) typed_ = std::string(1, letter);
    if (!match) return;
    const year_month_day ymd{floor<days>(value_)};
    userSetValue(onDay(value_, ymd.year(), month{match->month}, static_cast<unsigned>(ymd.day())));
    // Moves on once the letters leave a single month; until then more letters may still change it.
    if (match->only) {
        typed_.clear();
        moveField(1);
    }
}

void DatePicker::keyDownDefault(int keyCode, int shift) {
    // Tested ahead of the plain Down key, which would step the field.
    if (keyCode == key::F4 || (keyCode == key::Down && (shift & shift::Alt) != 0)) {
        takeTypedInput();
        return showDropDown(!droppedDown_);
    }
    if (droppedDown_ && keyCode == key::Escape) return showDropDown(false);
    if (keyCode == key::Left || keyCode == key::Right) return moveField(keyCode == key::Left ? -1 : 1);
    if (keyCode != key::Up && keyCode != key::Down) return;
    // A short year is applied first, so 24 followed by Up gives 2025.
    takeTypedInput();
    userSetValue(stepped(value_, field(), keyCode == key::Up ? 1 : -1));
}

void DatePicker::keyPressDefault(int keyAscii) {
    if (keyAscii >= '0' && keyAscii <= '9') return typeDigit(keyAscii - '0');
    if (std::isalpha(keyAscii)) return typeLetter(static_cast<char>(keyAscii));
    if (keyAscii == '/' || keyAscii == '-' || keyAscii == '.' || keyAscii == ':' || keyAscii == ' ' || keyAscii == ',') {
        // Moves on only from an unfinished entry. In "05/03/2024" the day has already moved on
        // after its second digit, and without this test the slash would skip the month.
        if (!typed_.empty()) moveField(1);
    }
}

} // namespace despatchly::ui
