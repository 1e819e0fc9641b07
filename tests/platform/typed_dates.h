#pragma once

// Dates typed into a date picker key by key, in each format the screens'
// pickers use, and the date the picker then holds: one table for the
// headless model and for the Qt front end.

#include "platform/ui/date_picker.h"
#include "platform/ui/keys.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::testing {

struct TypedDate {
    const char* format;           // as the picker shows its date
    const char* keys;             // typed; [E] Enter, [T] Tab, [L] [R] [U] [D] the arrows
    const char* date;             // the date the picker holds afterwards, in its format
    const char* shown = nullptr;  // what it shows, where that differs: a year still being typed
};

// Every case starts from this date and time, a Friday.
inline std::chrono::local_seconds TypedDateStart() {
    using namespace std::chrono;
    return local_days{year{2026} / 12 / 18} + hours{14} + minutes{7} + seconds{9};
}

inline const TypedDate kTypedDates[] = {
    // The report pickers: day, month name, year.
    {"dd-MMM-yyyy", "05/01/2026[E]", "05-Jan-2026"},   // the month by its number
    {"dd-MMM-yyyy", "2.1.2027[E]", "02-Jan-2027"},     // a separator ends a field of one digit
    {"dd-MMM-yyyy", "27-dec-25[E]", "27-Dec-2025"},    // a two-digit year taken on Enter
    {"dd-MMM-yyyy", "27-dec-25[T]", "27-Dec-2025"},    // ... or on leaving the picker
    {"dd-MMM-yyyy", "27 12 25[L]", "27-Dec-2025"},     // ... or on leaving the field
    {"dd-MMM-yyyy", "27-dec-25", "27-Dec-2026", "27-Dec-25"},  // still being typed
    {"dd-MMM-yyyy", "05/01/202[E]", "05-Jan-2026"},    // three digits are no year: the year stays
    {"dd-MMM-yyyy", "[R]05[E]", "18-May-2026"},
    {"dd-MMM-yyyy", "[R]1[E]", "18-Jan-2026"},
    {"dd-MMM-yyyy", "30/2/2026[E]", "28-Feb-2026"},    // the day fitted to the month
    {"dd-MMM-yyyy", "0[E]", "18-Dec-2026"},            // no day 0: the day stays
    {"dd-MMM-yyyy", "01", "01-Dec-2026"},
    {"dd-MMM-yyyy", "1", "01-Dec-2026"},               // waits for a second digit
    {"dd-MMM-yyyy", "01[U]", "01-Jan-2027"},           // the day done, the month follows
    {"dd-MMM-yyyy", "5[U]", "05-Jan-2027"},            // 5 takes no second digit
    {"dd-MMM-yyyy", "1-[U]", "01-Jan-2027"},           // a separator moves on
    {"dd-MMM-yyyy", "00", "18-Dec-2026"},
    {"dd-MMM-yyyy", "[U]", "19-Dec-2026"},
    {"dd-MMM-yyyy", "[R][D]", "18-Nov-2026"},
    {"dd-MMM-yyyy", "[R][L]07", "07-Dec-2026"},
    {"dd-MMM-yyyy", "[R]j", "18-Jan-2026"},
    {"dd-MMM-yyyy", "[R]jun", "18-Jun-2026"},
    {"dd-MMM-yyyy", "31f", "28-Feb-2026"},
    {"dd-MMM-yyyy", "[R][R]2025", "18-Dec-2025"},
    {"dd-MMM-yyyy", "[R][R]20", "18-Dec-2026", "18-Dec-20"},
    {"dd-MMM-yyyy", "[R][R]20[U]", "18-Dec-2021"},      // the year taken, then stepped
    {"dd-MMM-yyyy", "[R][R]1800", "18-Dec-2026"},       // no such year
    {"dd-MMM-yyyy", "[R][R][R][U]", "18-Dec-2027"},     // the last field stays
    // The cargo invoice's pickers: all digits.
    {"dd-MM-yyyy", "05/01/2026[E]", "05-01-2026"},
    {"dd-MM-yyyy", "27-12-25[E]", "27-12-2025"},
    {"dd-MM-yyyy", "2.1.27[T]", "02-01-2027"},
    // The pickers left at the short date.
    {"dd/MM/yyyy", "05/01/2026[E]", "05/01/2026"},
    {"dd/MM/yyyy", "27/12/25[E]", "27/12/2025"},
    {"dd/MM/yyyy", "2-1-7[E]", "02/01/2007"},
    {"dd/MM/yyyy", "0103", "01/03/2026"},
    {"dd/MM/yyyy", "01/3/2024", "01/03/2024"},
    // The month change's month and year.
    {"MMMM yyyy", "5 2026[E]", "May 2026"},
    {"MMMM yyyy", "march 27[E]", "March 2027"},
    {"MMMM yyyy", "12/25[E]", "December 2025"},
    // The times of day.
    {"HH:mm:ss", "09:30:15[E]", "09:30:15"},
    {"HH:mm:ss", "7:5[E]", "07:05:09"},
    {"hh:mm:ss tt", "0930", "09:30:09 PM"},
    {"hh:mm:ss tt", "[R][R][R]a", "02:07:09 AM"},
    {"hh:mm:ss tt", "[D]", "01:07:09 PM"},
};

// The picker set to show the case's format, as the screens set theirs.
inline void UseDateFormat(ui::DatePicker& picker, std::string_view format) {
    if (format == "dd/MM/yyyy") {
        picker.setFormat(ui::DateFormat::ShortDate);
    } else if (format == "hh:mm:ss tt") {
        picker.setFormat(ui::DateFormat::Time);
    } else {
        picker.setFormat(ui::DateFormat::Custom);
        picker.setCustomFormat(std::string(format));
    }
}

// One key of a case: a typed character, or else a key code.
struct TypedKey {
    char typed = 0;
    int keyCode = 0;
};

inline std::vector<TypedKey> KeysOf(std::string_view keys) {
    std::vector<TypedKey> out;
    while (!keys.empty()) {
        if (keys.front() != '[') {
            out.push_back({keys.front(), 0});
            keys.remove_prefix(1);
            continue;
        }
        int code = 0;
        switch (keys[1]) {
        case 'E': code = ui::key::Return; break;
        case 'T': code = ui::key::Tab; break;
        case 'L': code = ui::key::Left; break;
        case 'R': code = ui::key::Right; break;
        case 'U': code = ui::key::Up; break;
        default: code = ui::key::Down; break;
        }
        out.push_back({0, code});
        keys.remove_prefix(3);
    }
    return out;
}

} // namespace despatchly::testing
