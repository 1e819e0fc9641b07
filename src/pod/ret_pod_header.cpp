/*
 * Filters typed characters and runs the pick lists of the return POD headers. A fill function
 * turns query rows into fixed-width items with PickItem and selects the first; WirePickList passes
 * Enter to a callback; the TakePicked functions cut the selected item apart again with
 * SplitPickItem, fill the boxes and hand back the key. Between filling and picking the key is kept
 * in the item's text alone, so both ends must agree on the column widths.
 */
#include "pod/ret_pod_header.h"

#include "common/lookup_statement.h"
#include "common/text_fields.h"
#include "platform/ui/error.h"
#include "platform/ui/keys.h"
#include "pod/ret_pod_values.h"
#include "printing/text_print.h"
#include "platform/sys/utf8.h"

namespace despatchly::pod {

namespace {

constexpr std::string_view kBranchList = "SELECT BranchCode, BranchName FROM BranchMaster WHERE BranchCode LIKE ? ESCAPE '!'";
constexpr std::string_view kAreaList =
    "SELECT DelyId, DelyAreaName FROM DelyAreaMaster WHERE BranchCode = ? AND DelyAreaName LIKE ? ESCAPE '!'";

constexpr std::size_t kNameWidth = 40;
constexpr std::size_t kKeyWidth = 10;

bool Select(ui::ListBox& list) {
    if (list.listCount() == 0) return false;
    list.setListIndex(0);
    return true;
}

} // namespace

void UpperKey(int& keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
}

void NameKey(int& keyAscii) {
    UpperKey(keyAscii);
    if (keyAscii == '\'') keyAscii = 0;
}

void AreaSearchKey(int& keyAscii) {
    // Capitals come first, so 'n' is tested as 78. The range also lets through the signs between
    // 'Z' and 'a', such as '_' (95), while digits are dropped: '5' is 53 and becomes 0.
    UpperKey(keyAscii);
    const bool passes = (keyAscii >= 65 && keyAscii <= 122) || keyAscii == ' ' || keyAscii == ui::ascii::Back ||
                        keyAscii == ui::ascii::Return || keyAscii == ui::key::Escape;
    if (!passes) keyAscii = 0;
}

void CountKey(int& keyAscii) {
    const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ui::ascii::Back ||
                        keyAscii == ui::ascii::Return || keyAscii == ui::key::Escape;
    if (!passes) keyAscii = 0;
}

std::string PickItem(std::string_view name, std::string_view key) {
    return printing::LeftField(name, kNameWidth) + " " + printing::LeftField(key, kKeyWidth);
}

PickedItem SplitPickItem(std::string_view item) {
    PickedItem picked;
    picked.name = common::Trim(sys::utf8Substr(item, 0, kNameWidth));
    // The name fills characters 0 to 39 and the blank is character 40, so the key starts at 41.
    // Cutting by position keeps names that contain blanks whole.
    picked.key = common::Trim(sys::utf8Substr(item, kNameWidth + 1, std::string::npos));
    return picked;
}

bool FillBranchList(ui::ListBox& list, db::Connection& admin, const std::string& prefix) {
    list.clear();
    for (db::Recordset rows = admin.query(kBranchList, {common::PrefixPattern(prefix)}); !rows.eof(); rows.moveNext())
        list.addItem(PickItem(rows["BranchName"].asText(), rows["BranchCode"].asText()));
    return Select(list);
}

bool OfferAreaList(ui::ListBox& list, db::Connection& month, const std::string& branchCode, std::string_view typed) {
    list.clear();
    const std::size_t first = typed.find_first_not_of(' ');
    // Blanks alone give an empty prefix, which lists the branch's areas without a name filter; "
    // NO" searches for "NO".
    const std::string search(first == std::string_view::npos ? std::string_view{} : typed.substr(first));
    for (db::Recordset rows = month.query(kAreaList, {branchCode, common::PrefixPattern(search)}); !rows.eof(); rows.moveNext())
        list.addItem(PickItem(rows["DelyAreaName"].asText(), std::to_string(rows["DelyId"].asInteger())));
    if (!Select(list)) return false;
    OfferPickList(list);
    return true;
}

void HidePickList(ui::ListBox& list) {
    list.setFontName("Courier New");
    list.setVisible(false);
}

void OfferPickList(ui::ListBox& list) {
    list.setVisible(true);
    list.setFocus();
}

void WirePickList(ui::ListBox& list, ui::TextBox& box, std::function<void()> taken) {
    // The handler keeps references to both controls, so they must outlive it. Hiding the list
    // after Enter is left to `taken`.
    list.onKeyDown = [&list, &box, taken = std::move(taken)](int& keyCode, int) {
        if (keyCode == ui::key::Return) taken();
        if (keyCode == ui::key::Escape) {
            list.setVisible(false);
            box.setFocus();
        }
    };
}

std::string TakePickedBranch(ui::ListBox& list, ui::TextBox& branchBox, ui::TextBox& manifestBy,
                             const std::string& userName) {
    PickedItem picked = SplitPickItem(list.text());
    list.setVisible(false);
    branchBox.setText(picked.name);
    if (common::Trim(manifestBy.text()).empty()) manifestBy.setText(userName);
    manifestBy.setFocus();
    // A member of a local object is not moved implicitly on return, so std::move spares a copy.
    return std::move(picked.key);
}

std::string TakePickedArea(ui::ListBox& list, ui::TextBox& areaBox, ui::Control& next) {
    PickedItem picked = SplitPickItem(list.text());
    list.setVisible(false);
    areaBox.setText(picked.name);
    next.setFocus();
    return std::move(picked.key);
}

void ShowBackScreen(ui::Form& form, const std::filesystem::path& programFolder) {
    const std::filesystem::path picture = programFolder / "BackScreen.jpg";
    // With an empty folder the path would be relative and be looked up in the current directory.
    if (programFolder.empty() || !std::filesystem::exists(picture)) return;
    try {
        form.loadPicture(picture.string());
    } catch (const ui::UiError&) {
    }
}

} // namespace despatchly::pod
