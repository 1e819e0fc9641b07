/*
 * Formats the short texts of the laser pages and computes a page's barcode number. The text
 * helpers work from their arguments alone. LaserDrsText goes through LaserDrsNumber, so the page
 * limit is checked before a DRS text exists.
 */
#include "runsheet/print/laser_fields.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/text.h"

namespace despatchly::runsheet {

std::string FormatWeight(const std::optional<db::Decimal>& weight) {
    return weight.value_or(db::Decimal{}).rescaled(3).toString();
}

std::string FormatAmount(const std::optional<db::Decimal>& amount) {
    return amount.value_or(db::Decimal{}).rescaled(2).toString();
}

bool IsZeroAmount(const db::Decimal& amount) { return amount.units() == 0; }

// A negative count gives an empty string; cast directly to size_t it would become a huge length.
std::string Spaces(int count) { return std::string(static_cast<std::size_t>(count > 0 ? count : 0), ' '); }

std::string EnteredByLine(std::string_view user, std::string_view createDate, std::string_view printLabel,
                          std::string_view printedAt) {
    return "Entered By :" + common::Trim(user) + " " + std::string(createDate) + Spaces(5) + std::string(printLabel) +
           " " + std::string(printedAt);
}

std::string SignatureLine() { return "Verified By" + Spaces(40) + "Staff Signature"; }

TooManyLaserPages::TooManyLaserPages(std::int64_t runsheetNo)
    : std::runtime_error("Runsheet No. " + std::to_string(runsheetNo) + " needs more than " +
                         std::to_string(kMaxLaserPages) +
                         " pages; its barcode DRS numbers would repeat those of Runsheet No. " +
                         std::to_string(runsheetNo + 1) + ". Nothing was printed.") {}

std::int64_t LaserDrsNumber(std::int64_t runsheetNo, int page) {
    // The check comes before the sum because the page has only two digits of the number. Run sheet
    // 12 gives 1201 for page 1 and 1299 for page 99, while page 100 would give 1300, inside run
    // sheet 13's hundred.
    if (page > kMaxLaserPages) throw TooManyLaserPages(runsheetNo);
    return runsheetNo * 100 + page;
}

std::string LaserDrsText(std::int64_t runsheetNo, int page) {
    return common::gDrsPrefix + std::to_string(LaserDrsNumber(runsheetNo, page));
}

} // namespace despatchly::runsheet
