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

// One statement that writes a corrected weight, with its values, and a
// select that finds a row only once it is stored (its lines holding the
// weight written); with none, a commit whose answer was lost is not read
// back.
struct WeightCorrection {
    std::string sql;
    db::Params params;
    std::string stored = {};
    db::Params storedParams = {};
};

// Runs every correction in one transaction on the main connection and
// answers the number of manifest lines written; on a failure none is kept
// and the failure is thrown on. A commit whose answer was lost is settled
// by the last correction's `stored` (they are committed together).
long long WriteWeightCorrections(const std::vector<WeightCorrection>& corrections);

} // namespace despatchly::reports
