#pragma once

// What the weight mismatch screens share: their weight difference box and
// the writing of corrected manifest weights.

#include <string>
#include <vector>

#include "platform/db/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_box.h"

namespace despatchly::reports {

// A box for a weight in kilograms with three decimals: highlighted and
// prepared while it has the focus, formatted on leaving, only digits and
// one point let through.
void WireWeightBox(ui::TextBox& box);

// One statement that writes a corrected weight, with its values.
struct WeightCorrection {
    std::string sql;
    db::Params params;
};

// Runs every correction in one transaction on the main connection and
// answers the number of manifest lines written; on a failure none is kept
// and the failure is thrown on.
long long WriteWeightCorrections(const std::vector<WeightCorrection>& corrections);

} // namespace despatchly::reports
