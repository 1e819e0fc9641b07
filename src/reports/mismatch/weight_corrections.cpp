/*
 * Wires a text box for three-decimal weights and writes a batch of weight corrections in one
 * transaction, adding up the line counts of the statements: two that change 3 and 2 lines answer
 * 5.
 */
#include "reports/mismatch/weight_corrections.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/db/lost_commit.h"

namespace despatchly::reports {

namespace {
constexpr int kWeightDecimals = 3;
}

void WireWeightBox(ui::TextBox& box) {
    box.onKeyPress = [&box](int& key) { common::FilterDecimalKey(key, box, kWeightDecimals); };
    box.onGotFocus = [&box] {
        common::HighlightText(box);
        common::FocusDecimalField(box, kWeightDecimals);
    };
    box.onLostFocus = [&box] {
        common::UnhighlightText(box);
        common::FormatDecimalField(box, kWeightDecimals);
    };
}

long long WriteWeightCorrections(const std::vector<WeightCorrection>& corrections) {
    db::Transaction transaction(*common::gMainConnection);
    long long written = 0;
    for (const WeightCorrection& correction : corrections)
        written += common::gMainConnection->execute(correction.sql, correction.params);
    // The empty test must come first, as back() on an empty vector is undefined. An empty batch
    // commits nothing and answers 0.
    if (corrections.empty() || corrections.back().stored.empty()) {
        transaction.commit();
        return written;
    }
    // Only the last correction is looked at, so a caller that wants a lost commit settled must
    // fill `stored` there.
    const WeightCorrection& last = corrections.back();
    db::CommitOrReadBack(*common::gMainConnection, {last.stored, last.storedParams}, [&] { transaction.commit(); });
    return written;
}

} // namespace despatchly::reports
