#pragma once

// The small text rules of the laser run sheet pages: fixed-width fields,
// number formats and the barcode DRS number of a page.

#include "platform/db/value.h"
#include "printing/text_print.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace despatchly::runsheet {

// The text padded with blanks on the right, or cut to its first `width`
// characters.
using printing::LeftField;

// "0.000" (weights) and "0.00" (amounts); a missing value formats as 0.
std::string FormatWeight(const std::optional<db::Decimal>& weight);
std::string FormatAmount(const std::optional<db::Decimal>& amount);

// Whether an amount is nothing at all, whatever its scale.
bool IsZeroAmount(const db::Decimal& amount);

// `count` blanks.
std::string Spaces(int count);

// The foot lines of every laser run sheet summary: who entered the run sheet
// and when, whether this is its first print, and the PC's time of printing.
std::string EnteredByLine(std::string_view user, std::string_view createDate, std::string_view printLabel,
                          std::string_view printedAt);
std::string SignatureLine();

// A run sheet page whose barcode DRS number would run into the next run
// sheet's numbers.
class TooManyLaserPages : public std::runtime_error {
public:
    explicit TooManyLaserPages(std::int64_t runsheetNo);
};

// The most pages a laser run sheet may have: page 100 of run sheet n would
// carry the number of page 1 of run sheet n + 1.
inline constexpr int kMaxLaserPages = 99;

// The barcode DRS number of a laser page: run sheet number x 100 + page.
// Throws TooManyLaserPages past page kMaxLaserPages.
std::int64_t LaserDrsNumber(std::int64_t runsheetNo, int page);
// The page's DRS text: the DRS prefix followed by that number.
std::string LaserDrsText(std::int64_t runsheetNo, int page);

} // namespace despatchly::runsheet
