/*
 * Carries out the small steps the scanning screens share: filling and selecting lists, filtering
 * keys, converting picker dates and moving the focus. The lists are read through gMainConnection,
 * and the branch list also depends on gMainOffice and gUserBranchCode, so these must be set before
 * a list is filled. LateArrivalBox alone keeps state between calls, a flag that tells its own
 * changes of the box from the operator's clicks.
 */
#include "manifests/entry_helpers.h"

#include "common/decimal_fields.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "server/database_names.h"
#include "shell/screen_guard.h"
#include "shell/server_values.h"

#include <chrono>
#include <cstdio>
#include <limits>

namespace despatchly::manifests {

using namespace common;

namespace {

constexpr std::string_view kAllBranches = "SELECT BranchCode FROM VERURORAZIRIRE..BranchMaster ORDER BY BranchCode";
constexpr std::string_view kOwnBranch = "SELECT BranchCode FROM VERURORAZIRIRE..BranchMaster WHERE BranchCode = ?";

// The test for no rows comes before clear(), so a failed refill keeps the entries the list had.
void fillList(ui::ComboBox& list, const db::Recordset& rows, const std::string& emptyMessage, bool blankFirst) {
    if (rows.eof()) {
        list.form().app().msgBox(emptyMessage, ui::MsgIcon::Critical);
        return;
    }
    list.clear();
    if (blankFirst)
        list.addItem("");
    for (const auto& row : rows.rows())
        list.addItem(row.at(0).asText());
}

} // namespace

void FocusOn(ui::Control& control) {
    if (!control.enabled())
        control.setEnabled(true);
    // A control that cannot take the focus now is left enabled without it.
    if (control.canFocusNow())
        control.setFocus();
}

namespace {

// The shared body knows the box only as a ui::Control, so emptying it comes in as a callback.
// `text` may view the box's own text and must not be read after empty() has run.
bool ManifestNoFits(ui::Control& box, std::string_view text, const std::function<void()>& empty) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (TypedWhole(text, kLargest))
        return true;
    box.form().app().msgBox(WholeTooLargeText("Manifest No.", kLargest), ui::MsgIcon::Information);
    empty();
    FocusOn(box);
    return false;
}

} // namespace

bool ManifestNoFits(ui::TextBox& box) {
    return ManifestNoFits(box, box.text(), [&] { box.setText(""); });
}

bool ManifestNoFits(ui::ComboBox& box) {
    return ManifestNoFits(box, box.text(), [&] { box.setText(""); });
}

bool FillListFromTable(ui::ComboBox& list, std::string_view select, const std::string& emptyMessage, bool blankFirst,
                       const db::Params& params) {
    db::Recordset rows = gMainConnection->query(select, params);
    fillList(list, rows, emptyMessage, blankFirst);
    // fillList goes through rows() of a const recordset and does not move it, so eof() still means
    // that the query found nothing.
    return !rows.eof();
}

void SelectEqualItem(ui::ComboBox& list, const std::string& text) {
    if (Trim(text).empty()) {
        list.setListIndex(-1);
        return;
    }
    // Each step really selects the entry, which is why the last one stays selected without a
    // match. With "", "AB" and "CD" in the list, "CD" stops at index 2 and "XY" ends at index 2 as
    // well. The comparison is exact, spaces and case included.
    for (int i = 0; i < list.listCount(); ++i) {
        list.setListIndex(i);
        if (list.list(i) == text)
            return;
    }
}

// An index of -1, nothing chosen, counts as the first item too.
bool OnFirstItem(const ui::ComboBox& list) { return list.listIndex() <= 0; }

void FilterStationKey(int& key) {
    // Raising the case must come before the test, which knows capitals only: 'b' (98) becomes 'B'
    // (66) and passes, while '5' becomes 0.
    if (key >= 'a' && key <= 'z')
        key -= 32;
    const bool passes = (key >= 'A' && key <= 'Z') || key == '/' || key == '\\' || key == '^' || key == '_' ||
                        key == '`' || key == ' ' || key == ui::ascii::Back;
    if (!passes)
        key = 0;
}

void FilterNumberKey(int& key) {
    if (!((key >= '0' && key <= '9') || key == '.' || key == ' ' || key == ui::ascii::Back))
        key = 0;
}

void FilterPiecesKey(int& key) {
    if (!((key >= '0' && key <= '9') || key == ' ' || key == ui::ascii::Back))
        key = 0;
}

void FillBranchList(ui::ComboBox& list) {
    db::Recordset rows = gMainOffice ? gMainConnection->query(kAllBranches)
                                     : gMainConnection->query(kOwnBranch, {gUserBranchCode});
    fillList(list, rows, "There is No Branch information", false);
}

// The handler keeps `this`, so the object must stay at its address for as long as the box can be
// clicked.
LateArrivalBox::LateArrivalBox(ui::CheckBox& box) : box_(box) {
    box_.onClick = [this] { clicked(); };
}

void LateArrivalBox::clicked() {
    // Ends the click that setChecked may raise while set() is running; without it the question
    // could be asked again for the answer just given.
    if (setting_)
        return;
    ui::Application& app = box_.form().app();
    // The first 8 characters drop the milliseconds: "18:30:05:120" becomes "18:30:05". The times
    // are compared as text, which needs zero-padded hours first; against a limit of "18:00:00"
    // this asks the question, while a time equal to the limit is still too early.
    const std::string now = shell::GetServerTime().substr(0, 8);
    if (gLateArrivalTime < now) {
        set(app.msgBox("Are You Sure to Change Late Arrival Status", ui::MsgIcon::Question, {},
                       ui::MsgButtons::YesNo) == ui::MsgResult::Yes);
    } else {
        app.msgBox("Late Arrival Time is " + gLateArrivalTime + " Please Check it", ui::MsgIcon::Information);
        set(false);
    }
}

void LateArrivalBox::set(bool on) {
    setting_ = true;
    box_.setChecked(on);
    setting_ = false;
}

db::DateTime PickerDay(const ui::DatePicker& picker) {
    const std::chrono::year_month_day day{picker.date()};
    return db::DateTime::date(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
}

void SetPickerDay(ui::DatePicker& picker, const db::DateTime& day) {
    const std::chrono::year_month_day date{std::chrono::year{day.year}, std::chrono::month{unsigned(day.month)},
                                           std::chrono::day{unsigned(day.day)}};
    // The picker is set to midnight of the day; a time of day in `day` is not carried over.
    picker.setValue(std::chrono::local_seconds{std::chrono::local_days{date}});
}

std::string DayText(const db::DateTime& date) { return date.dateOnly().toIsoString(); }

void OnGuardedKeyDown(ui::Application& app, ui::Control& control, std::function<void(int& keyCode)> handler) {
    // Replaces the control's earlier onKeyDown and holds `app` by reference. The key code is
    // passed by reference, so a handler that zeroes it stops the key for the control too.
    // EndEnterHere stands outside the guarded call so that it also runs after a failure handled
    // there.
    control.onKeyDown = [&app, handler = std::move(handler)](int& keyCode, int) {
        shell::RunGuarded(app, [&] { handler(keyCode); });
        EndEnterHere(keyCode);
    };
}

} // namespace despatchly::manifests
