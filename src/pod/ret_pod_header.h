#pragma once

// What the two return POD entry screens' headers share: the key filters of
// their boxes, the branch and delivery area pick lists with their items, and
// the background picture.

#include "platform/db/connection.h"
#include "platform/ui/ui.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace despatchly::pod {

// Lower-case letters become capitals.
void UpperKey(int& keyAscii);
// A name box: capitals, the apostrophe dropped.
void NameKey(int& keyAscii);
// The area search box: capitals, then only the characters 65 to 122, blank,
// Backspace, Enter and Esc.
void AreaSearchKey(int& keyAscii);
// A count or number box: digits, Backspace, Enter and Esc.
void CountKey(int& keyAscii);

// A pick list item: the name left-aligned in 40 characters, a blank, the key
// left-aligned in 10.
std::string PickItem(std::string_view name, std::string_view key);
struct PickedItem {
    std::string name;
    std::string key;
};
// The trimmed name and key of a pick list item.
PickedItem SplitPickItem(std::string_view item);

// Fills the list with the branches whose code begins with the prefix (all
// for an empty one); false when there is none.
bool FillBranchList(ui::ListBox& list, db::Connection& admin, const std::string& prefix);
// Fills the list with the delivery areas of the branch whose name begins
// with the typed text (leading blanks ignored) and offers it; false when
// there is none.
bool OfferAreaList(ui::ListBox& list, db::Connection& month, const std::string& branchCode, std::string_view typed);

// A list as the screen opens: hidden, in a fixed-width font so that its
// items' names and keys stand in columns.
void HidePickList(ui::ListBox& list);
// The list shown, with the focus.
void OfferPickList(ui::ListBox& list);
// Enter on the list takes its item; Esc hides it and goes back to its box.
void WirePickList(ui::ListBox& list, ui::TextBox& box, std::function<void()> taken);
// The picked branch: its name in the branch box, the user's name in an
// empty "manifest by" box and the focus there. Returns the branch code.
std::string TakePickedBranch(ui::ListBox& list, ui::TextBox& branchBox, ui::TextBox& manifestBy,
                             const std::string& userName);
// The picked delivery area: its name in the area box and the focus on
// `next`. Returns the area's key.
std::string TakePickedArea(ui::ListBox& list, ui::TextBox& areaBox, ui::Control& next);

// "BackScreen.jpg" of the program folder as the form's picture, when it is
// there and readable.
void ShowBackScreen(ui::Form& form, const std::filesystem::path& programFolder);

} // namespace despatchly::pod
