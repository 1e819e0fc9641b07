/*
 * Gives each printer error its kind, number and message prefix in one place, so throwing code
 * supplies only the detail.
 */
#include "platform/gfx/print_error.h"

namespace despatchly::gfx {

PrintError::PrintError(PrintErrorKind kind, int number, const std::string& text)
    : std::runtime_error(text), kind_(kind), number_(number) {}

PrintError PrintError::notAvailable(const std::string& detail, int number) {
    return PrintError(PrintErrorKind::PrinterNotAvailable, number, "Printer error: " + detail);
}

PrintError PrintError::insidePage(const std::string& property) {
    // The number is fixed here, while notAvailable() lets the caller pass one.
    return PrintError(PrintErrorKind::PagePropertyInsidePage, 396,
                      "Property cannot be set within a page: " + property);
}

} // namespace despatchly::gfx
