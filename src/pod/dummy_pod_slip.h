#pragma once

// The dummy POD slip: one text-mode page on paper form "VKM1" with the
// shipper's and the consignee's addresses side by side, the pieces and the
// weight, and the origin and number as a Code 39 barcode; and the empty slip
// the staff fill in by hand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::ui {
class Application;
}

namespace despatchly::pod {

// Prints the slip of the dummy POD of that origin and number on the current
// printer. A missing record is told "Consignment No. Not Found"; a printer
// or database failure is told and its job cancelled. True when a slip was
// sent to the printer.
bool PrintDummyPod(ui::Application& app, gfx::Printers& printers, std::string_view origin,
                   std::int64_t consignmentNo);

// Prints one empty slip as one job on the current printer. A printer
// failure is told and its job cancelled. True when the slip was sent.
bool PrintEmptyDummyPod(ui::Application& app, gfx::Printers& printers);

// A reprint text: three characters of origin, then the number's digits.
struct ReprintCode {
    std::string origin;
    std::int64_t consignmentNo = 0;
};
std::optional<ReprintCode> ParseReprintCode(std::string_view text);

} // namespace despatchly::pod
