#pragma once

// An entry line of several boxes: its scan begins in one box and the line is
// stored at Enter in a later one (the weight, the amount). A failure of the
// database there must not leave the focus in that box, or the next scan's
// letters are dropped and its digits taken for a weight.

#include <functional>

namespace despatchly::ui {
class Control;
}

namespace despatchly::common {

// Runs `store`, a handler that may store the line whose scan begins in
// `lineStart`. After a database failure (the line not stored, or its
// commit's answer lost) the focus goes back to `lineStart`, the line's other
// boxes as they were, so the next scan is taken as a scan; the failure goes
// on to be told.
void BackToLineStartOnFailure(ui::Control& lineStart, const std::function<void()>& store);

} // namespace despatchly::common
