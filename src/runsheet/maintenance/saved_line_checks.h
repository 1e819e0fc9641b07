#pragma once

// What the screens that correct saved run sheet lines share: the consignment
// field's keys, the picker's day, and the tests a consignment moved onto a
// line of a day must pass.

#include "platform/db/connection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace despatchly::ui {
class DatePicker;
}

namespace despatchly::runsheet {

// A key typed into a consignment field: letters in capitals, a blank dropped.
void FilterConsignmentKey(int& keyAscii);

// A load as a load list shows it, read as a number (0 for none).
std::int64_t LoadValue(std::string_view text);

// A key typed into a cell of a saved line's grid, by the cell's column:
// origin (0) letters in capitals only, number (1) digits and the blank only,
// consignee name and address lines (2 to 4) in capitals, the weight (5) as
// typed. Backspace, Enter and Esc always pass.
void FilterLineCellKey(int column, int& keyAscii);

// The day a date picker shows, as the lines store it.
db::DateTime PickerDay(const ui::DatePicker& picker);
// A day shown with a date format ("dd-MMM-yyyy", "dd-MM-yyyy").
std::string FormatDay(const db::DateTime& day, std::string_view format);

// At the main office, Enter in a run sheet date: true when the picker's day
// lies in the working month; otherwise the picker moves to its day in that
// month (the month's last day where the month is shorter) and false.
bool InWorkingMonth(ui::DatePicker& picker);

// Why a consignment may not be moved onto a line of the day.
enum class MoveCheck {
    Allowed,
    NotOnLocalManifest,  // the local-manifest check is on and the day's local manifest lacks it
    AlreadyOnDay,        // a line of the day already holds it
};
// In that order. Run it in the transaction that writes the move, after
// TakeScanLock, so no two screens give two lines one code.
MoveCheck CheckMovedConsignment(db::Connection& month, const std::string& origin, std::int64_t number,
                                const db::DateTime& day, bool localManifestCheck);

// "This Consignment Number : 123 Not Scanned in Local Manifest".
std::string NotInLocalManifestText(std::int64_t number);
// "Consignment Number : 123 Not Scanned in Local Manifest", the number as given.
std::string LocalManifestText(const std::string& number);

// The digits of a number box as a consignment number; 0 for none.
std::int64_t BoxConsignmentNo(const std::string& text);

} // namespace despatchly::runsheet
