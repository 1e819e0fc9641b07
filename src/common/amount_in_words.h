#pragma once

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

} // namespace despatchly::common
