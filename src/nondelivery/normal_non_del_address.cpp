// The lower half of the non-delivery entry screen: the From and To
// addresses, the reminder number and the remarks, the keyboard chain from
// the booking date to Save.

#include "nondelivery/frm_normal_non_del.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"

#include <functional>
#include <optional>
#include <string>

namespace despatchly::nondelivery {

using namespace common;
namespace key = ui::key;

namespace {

// The last of the lines 2 to 4 that is not blank, else line 1.
ui::TextBox& LastFilled(ui::TextBox& first, ui::TextBox& second, ui::TextBox& third, ui::TextBox& fourth) {
    ui::TextBox* last = &first;
    for (ui::TextBox* line : {&second, &third, &fourth})
        if (!Blank(*line)) last = line;
    return *last;
}

// The reminder number the box holds: one digit up to 4, as typing gives it.
// A pasted sign or letter is refused as a number above 4 is.
std::optional<std::int16_t> RemainderNoOf(const ui::TextBox& box) {
    const std::string typed = Trim(box.text());
    if (typed.size() != 1 || typed[0] < '0' || typed[0] > '4') return std::nullopt;
    return static_cast<std::int16_t>(typed[0] - '0');
}

} // namespace

// Up from the reason code: the last To line filled in.
ui::Control& frmNormalNonDel::BeforeReason() { return LastFilled(txtToAddr1, txtToAddr2, txtToAddr3, txtToAddr4); }

void frmNormalNonDel::WireAddresses() {
    // Each field: where Enter and Up lead, and whether Esc keeps the search values.
    auto wire = [this](ui::TextBox& box, std::function<void()> enter, std::function<void()> up, bool keepSearch,
                       bool digits) {
        box.onGotFocus = [&box] { HighlightTextGreen(box); };
        box.onLostFocus = [&box] { UnhighlightTextWhite(box); };
        box.onKeyDown = [this, up, keepSearch](int& keyCode, int) {
            if (keyCode == key::Up) {
                up();
            } else if (keyCode == key::Escape) {
                if (!keepSearch) ResetTypeAhead();
                EnableEntryFields(false);
                cmdNew.setEnabled(true);
                cmdEdit.setEnabled(true);
                cmdExit.setFocus();
            }
        };
        box.onKeyPress = [enter, digits](int& keyAscii) {
            if (digits) {
                if (!FilterDigitKey(keyAscii)) keyAscii = 0;
            } else if (keyAscii >= 'a' && keyAscii <= 'z') {
                keyAscii -= 'a' - 'A';
            }
            if (keyAscii != ui::ascii::Return) return;
            keyAscii = 0;
            enter();
        };
    };
    auto to = [](ui::Control& control) { return [&control] { control.setFocus(); }; };
    // Enter on a blank line: `ifBlank`, else `next`.
    auto unless = [](ui::TextBox& box, std::function<void()> ifBlank, std::function<void()> next) {
        return [&box, ifBlank, next] { Blank(box) ? ifBlank() : next(); };
    };
    auto stay = [] {};
    auto reason = [this] { EnterReasonCode(); };

    wire(txtFromAddr1, unless(txtFromAddr1, stay, to(txtFromAddr2)), to(dtpBookingDate), false, false);
    wire(txtFromAddr2, unless(txtFromAddr2, to(txtToAddr1), to(txtFromAddr3)), to(txtFromAddr1), false, false);
    wire(txtFromAddr3, unless(txtFromAddr3, to(txtToAddr1), to(txtFromAddr4)), to(txtFromAddr2), false, false);
    wire(txtFromAddr4, to(txtToAddr1), to(txtFromAddr3), false, false);
    wire(txtToAddr1, unless(txtToAddr1, stay, to(txtToAddr2)),
         [this] { LastFilled(txtFromAddr1, txtFromAddr2, txtFromAddr3, txtFromAddr4).setFocus(); }, false, false);
    wire(txtToAddr2, unless(txtToAddr2, reason, to(txtToAddr3)), to(txtToAddr1), false, false);
    wire(txtToAddr3, unless(txtToAddr3, reason, to(txtToAddr4)), to(txtToAddr2), false, false);
    wire(txtToAddr4, reason, to(txtToAddr3), false, false);
    wire(txtRNo,
         [this] {
             if (Blank(txtRNo)) return;
             if (!RemainderNoOf(txtRNo)) {
                 app().msgBox("Invalid Remainder No ......!", ui::MsgIcon::Critical, gCompanyName);
                 txtRNo.setFocus();
                 return;
             }
             txtMessage1.setFocus();
         },
         to(txtReasonCode), true, true);
    wire(txtMessage1, unless(txtMessage1, [this] { EndOfEntry(); }, to(txtMessage2)),
         [this] { (gNDAction == "Remainder" ? txtRNo : txtReasonCode).setFocus(); }, true, false);
    wire(txtMessage2, [this] { EndOfEntry(); }, to(txtMessage1), false, false);
}

// The entry is complete: what the save takes, and Save offered for a
// consignment this entry accepted.
void frmNormalNonDel::EndOfEntry() {
    mRemainderNo = 0;
    if (gNDAction == "Remainder" && !Blank(txtRNo)) mRemainderNo = RemainderNoOf(txtRNo).value_or(0);
    mFDestination.clear();
    if (!consignmentAccepted_) return;
    cmdSave.setEnabled(true);
    cmdSave.setFocus();
}

} // namespace despatchly::nondelivery
