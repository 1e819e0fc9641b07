#pragma once

// What the incoming-manifest scanning screens share beyond the manifest
// lines: their lists, the late-arrival box, the main office's month rule,
// the picker's day, and the rule for unexpected failures.

#include "common/line_changed.h"
#include "platform/db/value.h"
#include "platform/db/connection.h"
#include "platform/ui/ui.h"

#include <exception>
#include <functional>
#include <string>

namespace despatchly::manifests {

// Gives the control the focus, enabling it first: a focus move the entry
// makes must land even when the operator went back past a field.
void FocusOn(ui::Control& control);

// The manifest number typed in the box lies within what the manifest column
// keeps; otherwise the operator is told so with the largest, the box is
// emptied and takes the focus, and the answer is false.
bool ManifestNoFits(ui::TextBox& box);
bool ManifestNoFits(ui::ComboBox& box);

// Fills the list with the first column of `select` (a constant statement),
// after a blank first item when asked. No row: the message (critical icon)
// and the list stays as it was; false then.
bool FillListFromTable(ui::ComboBox& list, std::string_view select, const std::string& emptyMessage, bool blankFirst,
                       const db::Params& params = {});

// Selects the first entry equal to `text`, going through them in order;
// with none equal the last one stays selected. A blank text unselects.
void SelectEqualItem(ui::ComboBox& list, const std::string& text);
// No entry or the first one chosen: Up arrow leaves the list.
bool OnFirstItem(const ui::ComboBox& list);

// Enter has been handled by the field's KeyDown: it goes no further (a
// button the handler gave the focus to must not take it as a click).
inline void EndEnterHere(int& keyCode) {
    if (keyCode == ui::key::Return)
        keyCode = 0;
}

// Key filters of the header boxes (KeyPress codes; a refused key becomes 0).
// Station and "Manifest By" boxes: upper-case letters, "/", "\", "^", "_",
// the grave accent, blank and Backspace.
void FilterStationKey(int& key);
// Number boxes: digits, point, blank and Backspace.
void FilterNumberKey(int& key);
// Pieces are whole numbers: digits, blank and Backspace.
void FilterPiecesKey(int& key);

// The branch codes the user may enter lines for: every branch at the main
// office, else the user's own. No row: "There is No Branch information".
void FillBranchList(ui::ComboBox& list);

// A click on "Load Late Arrival": after the station's late-arrival time by
// the server's clock the operator confirms ("Are You Sure to Change Late
// Arrival Status", Yes ticks, No clears); before it the box is cleared with
// "Late Arrival Time is <time> Please Check it".
class LateArrivalBox {
public:
    explicit LateArrivalBox(ui::CheckBox& box);

private:
    void clicked();
    void set(bool on);

    ui::CheckBox& box_;
    bool setting_ = false;
};

// The picker's day, and the picker set to a day.
db::DateTime PickerDay(const ui::DatePicker& picker);
void SetPickerDay(ui::DatePicker& picker, const db::DateTime& day);
// "yyyy-mm-dd" of a date, as the screens compare dates.
std::string DayText(const db::DateTime& date);

using common::kLineChangedMessage;

// A field's KeyDown run under the program's rule for failures no screen
// handles (shell/screen_guard.h), Enter going no further after a failure
// too.
void OnGuardedKeyDown(ui::Application& app, ui::Control& control, std::function<void(int& keyCode)> handler);

} // namespace despatchly::manifests
