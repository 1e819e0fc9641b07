#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace despatchly::printing {

// The text with every CR and LF gone: a CR LF pair becomes one blank, a
// single CR or LF one blank, and an LF at the very start disappears.
std::string GetRemoveCRLF(std::string_view text);

// Name case: "NEW O'ROAD-SIDE MCBLOCK" becomes "New O'Road-Side McBlock".
// The first letter and every letter after a blank, a full stop, "Mc", "O'" or
// a hyphen is a capital, all others small; leading blanks are removed.
std::string GetFormalCase(std::string_view text);

// The text without one enclosing pair of double quotes (either end alone is
// stripped as well).
std::string GetStripQuotes(std::string_view text);

// The text without leading and trailing spaces (other blanks stay).
std::string TrimSpaces(std::string_view text);

// "Printed: Fri. Mar. 15, 2024 @ 3:05 PM" for that local time.
std::string FormatPrintedDate(const std::tm& time);

} // namespace despatchly::printing
