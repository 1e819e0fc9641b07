#pragma once

#include "platform/db/value.h"

#include <string>
#include <string_view>

namespace despatchly::common {

// A rupee amount in English words for printed statements and invoices, such
// as "One Hundred  and Five " for "105.00" or "One Thousand Two Hundred
// Thirty Four  and Fifty Paise" for "1234.50". Every word keeps its own
// blanks, so the joined text can hold two blanks in a row; callers print it
// after their own leading text.
//
// amountText is the amount with a point and two paise digits ("1500.10"),
// blanks around it allowed. Amounts of 1,00,000 rupees and more are written
// in lakhs and crores in the same style ("One Lakh Fifty Thousand "). A
// zero amount, a text that is not an amount or more than 15 rupee digits
// give an empty text; a negative amount gives only its paise words.
//
// The words are appended to gAmountInWords, which the caller empties before
// the first amount (a second call adds its words to the first's), and are
// also returned for a caller that wants this amount's text alone.
std::string ConvertAmountToWords(std::string_view amountText);

// A rupee amount in words grouped the Indian way, as the cargo invoice shows
// it: "One Thousand Two Hundred Thirty Four and Paise Fifty " for 1234.50.
// Each group word is followed by its scale word with a blank either side
// (" Crore ", " Lakh ", " Thousand ", " Hundred "), then " and Paise " and
// the paise when there are any, then one blank; so 100 gives "One Hundred  "
// and 0 gives " ". Crores beyond 99 are worded by the same rules ("One
// Hundred Twenty Three Crore "); paise are rounded half to even, and 100 of
// them carried into the rupees. A negative amount gives " ".
std::string ConvertAmountToWordsIndian(const db::Decimal& amount);

} // namespace despatchly::common
