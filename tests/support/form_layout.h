#pragma once

// Layout faults a screen shows its user: controls shown on top of one
// another, or standing out of the form or frame that holds them.

#include "platform/ui/form.h"

#include <string>
#include <vector>

namespace despatchly::testing {

// "a ~ b" for each pair of shown controls of one container that overlap,
// "a outside" for each shown control not wholly inside its container.
inline std::vector<std::string> LayoutFaults(const ui::Form& form) {
    std::vector<const ui::Control*> shown;
    for (const auto& control : form.controls())
        if (control->isShown())
            shown.push_back(control.get());
    auto overlap = [](const ui::Control& a, const ui::Control& b) {
        return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
               b.top() < a.top() + a.height();
    };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ui::Control& a = *shown[i];
        const int width = a.container() ? a.container()->width() : form.width();
        const int height = a.container() ? a.container()->height() : form.height();
        if (a.left() < 0 || a.top() < 0 || a.left() + a.width() > width || a.top() + a.height() > height)
            faults.push_back(a.name() + " outside");
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Control& b = *shown[j];
            if (a.container() == b.container() && overlap(a, b))
                faults.push_back(a.name() + " ~ " + b.name());
        }
    }
    return faults;
}

} // namespace despatchly::testing
