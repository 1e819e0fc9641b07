#pragma once

// Whether a print job's texts stay on its sheets' printable area: nothing
// running past the right edge or the bottom, where a printer would cut it.

#include "platform/gfx/printer.h"

#include <string>
#include <variant>
#include <vector>

namespace despatchly::testing {

// Every text of `job` that runs past its sheet's printable area, told as
// "page P: 'text' right edge at X of W" or "... bottom at Y of H" (twips);
// empty when every text fits.
inline std::vector<std::string> TextsPastPrintableArea(const gfx::PrintJob& job) {
    constexpr double kRounding = 0.5;
    std::vector<std::string> faults;
    for (std::size_t page = 0; page < job.pages.size(); ++page) {
        const gfx::Sheet& sheet = job.pages[page].sheet;
        for (const gfx::DrawOp& op : job.pages[page].ops) {
            const auto* text = std::get_if<gfx::TextOp>(&op);
            if (!text || text->text.find_first_not_of(' ') == std::string::npos) continue;
            const std::string where = "page " + std::to_string(page + 1) + ": '" + text->text + "' ";
            if (text->x + text->width > sheet.drawableWidth() + kRounding)
                faults.push_back(where + "right edge at " + std::to_string(text->x + text->width) + " of " +
                                 std::to_string(sheet.drawableWidth()));
            if (text->y + text->height > sheet.drawableHeight() + kRounding)
                faults.push_back(where + "bottom at " + std::to_string(text->y + text->height) + " of " +
                                 std::to_string(sheet.drawableHeight()));
        }
    }
    return faults;
}

} // namespace despatchly::testing
