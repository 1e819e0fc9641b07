// The date change of the find frame: the grid's current action moved to
// another ND date, at a main office only within the open monthly database.

#include "nondelivery/non_del_entry_form.h"

#include "common/line_changed.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/ui/date_format.h"
#include "shell/server_values.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;

namespace {

// Changes the ASCII letters a to z and leaves other characters as they are, whatever the locale.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Midnight at the start of the date. The time of day in `date` is dropped, and the month and day
// are not checked here.
local_seconds SecondsOf(const db::DateTime& date) {
    return local_seconds{local_days{
        year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)}, day{static_cast<unsigned>(date.day)}}}};
}

// The month and two-digit year of the open monthly database ("ZNPJAN25").
bool InMonthDatabase(const db::DateTime& date) {
    // Eight characters are needed for the five read from position 3, and a month outside 1 to 12
    // has no name to format. Either case counts as not in the database.
    if (gMonthDatabase.size() < 8 || date.month < 1 || date.month > 12) return false;
    const std::string monthYear = Upper(ui::formatDateTime(SecondsOf(date), "MMMyy"));
    // With "ZNPJAN25" the part compared is "JAN25". 15 January 2025 formats to the same text once
    // upper-cased, while 1 February 2025 gives "FEB25" and is refused.
    return Upper(gMonthDatabase.substr(3, 5)) == monthYear;
}

} // namespace

void NonDelEntryForm::WireDateChange() {
    dtpChangeDate.onKeyDown = [this](int& keyCode, int) {
        // Enter only readies Modify; it does not press it.
        if (keyCode == ui::key::Return) {
            // OpenDateChange leaves the button disabled, so Enter in the picker is what makes the
            // change possible.
            cmdDateOk.setEnabled(true);
            cmdDateOk.setFocus();
            keyCode = 0;
        } else if (keyCode == ui::key::Escape) {
            fraDateChange.setVisible(false);
            Dbg1.setFocus();
            keyCode = 0;
        }
    };
    cmdDateExit.onClick = [this] { CloseDateChange(); };
    cmdDateOk.onClick = [this] { ModifyDate(); };
}

void NonDelEntryForm::OpenDateChange() {
    // The date comes from the text of the current grid row. If it does not parse as a date, the
    // frame stays closed.
    const auto day = db::DateTime::parse(gridRows_->text(Dbg1.row(), kNDDateCol));
    if (!day) return;
    // Kept for two uses in ModifyDate: it is passed to MoveRecordedAction as the old date, and it
    // is put back into the picker when the chosen month is refused.
    mOldNDDate = *day;
    fraDateChange.setVisible(true);
    cmdDateOk.setEnabled(false);
    dtpChangeDate.setValue(SecondsOf(mOldNDDate));
    dtpChangeDate.setFocus();
}

db::DateTime NonDelEntryForm::ModificationTime() const {
    if (!rules_.modifiedAtPcTime) return shell::GetServerDate();
    // Cut to whole seconds first, then split at midnight: the day gives the calendar date and the
    // remainder gives the clock time, so 14:05:09 becomes 14, 5 and 9.
    const auto now = floor<seconds>(app().clock().now());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    return db::DateTime::dateTime(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                                  static_cast<int>(static_cast<unsigned>(date.day())),
                                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                                  static_cast<int>(time.seconds().count()));
}

void NonDelEntryForm::CloseDateChange() {
    Dbg1.setFocus();
    fraDateChange.setVisible(false);
}

// In a main-office installation only a date of the open monthly database.
void NonDelEntryForm::ModifyDate() {
    const db::DateTime picked = PickerDayOf(dtpChangeDate);
    // The month is checked before anything is written. A refusal keeps the frame open with the old
    // date restored and the button disabled, so Enter has to be pressed in the picker again.
    if (gMainOffice && !InMonthDatabase(picked)) {
        Say("Select Correct Month / Year", "Date Selection Error");
        dtpChangeDate.setFocus();
        dtpChangeDate.setValue(SecondsOf(mOldNDDate));
        cmdDateOk.setEnabled(false);
        return;
    }
    try {
        const int row = Dbg1.row();
        // The row is identified by the reference value stored with the grid line, with "0"
        // standing in for a null. A false answer is told with the line-changed message, and an
        // exception with a critical box.
        if (!MoveRecordedAction(*gMainConnection, TypedKey(gridRows_->line(row).stored.at(kRefCol).value_or("0")),
                                mOldNDDate, picked, gUserName, ModificationTime()))
            Say(kLineChangedMessage, app().title());
    } catch (const std::exception& error) {
        app().msgBox(error.what(), ui::MsgIcon::Critical, app().title());
    }
    // Reached after success, a false answer and an exception alike, so the grid is read again from
    // the same statement and shows what the database now holds.
    LoadGrid(mRecordSource);
    fraDateChange.setVisible(false);
    Dbg1.setCol(kNDDateCol);
    Dbg1.setFocus();
}

} // namespace despatchly::nondelivery
