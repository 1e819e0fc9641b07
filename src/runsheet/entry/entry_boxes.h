#pragma once

// How the run sheet entry screens' boxes behave on the focus, and the
// screens' background picture.

#include "platform/ui/ui.h"

#include <filesystem>
#include <functional>
#include <initializer_list>

namespace despatchly::runsheet {

// Highlighted while they have the focus.
void WireHighlight(std::initializer_list<ui::TextBox*> boxes);
// Highlighted, then prepared for and formatted to `decimals` decimals.
void WireDecimalBox(ui::TextBox& box, int decimals);
// The scan box: highlighted, with its key hint shown only while it has the
// focus; each typed key goes through `filter`, a blank is refused, and Enter
// runs `entered`, after which a code left in the box is selected whole.
void WireScanBox(ui::TextBox& box, ui::Label& hint, std::function<void(int&)> filter, std::function<void()> entered);

// Key filters of the header boxes (KeyPress codes; a refused key becomes 0),
// letters in capitals. Names: letters, blank, "." and "/", Backspace, Enter
// and Esc. A contact's mobile number: anything but letters, blank, the
// apostrophe, "." and "/".
void FilterNameKey(int& key);
void FilterStaffMobileKey(int& key);
// Any key, letters in capitals.
void Capitalise(int& key);
// Codes: capitals, the characters from "A" to "z" and blank, Backspace,
// Enter and Esc; no digits.
void FilterCodeBoxKey(int& key);
// Staff codes: digits and blank, Backspace, Enter and Esc.
void FilterStaffCodeKey(int& key);
// A run sheet number: digits, Backspace, Enter and Esc.
void FilterRunsheetNoKey(int& key);
// A consignee's mobile number: digits and blank, Backspace, Enter and Esc.
void FilterConsigneeMobileKey(int& key);
// Consignee names: capitals, the characters from "A" to "z", ",", ".", "&",
// one apostrophe and blank, Backspace, Enter and Esc.
void FilterConsigneeKey(int& key, const ui::TextBox& box);

// A focus move the entry makes lands only where the operator could put it.
void FocusIfPossible(ui::Control& control);

// "backScreen.jpg" of the program folder, when there is one that reads.
void LoadBackground(ui::Form& screen, const std::filesystem::path& programFolder);

} // namespace despatchly::runsheet
