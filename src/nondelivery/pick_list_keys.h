#pragma once

// The type-ahead of the branch and reason code fields: each key typed
// narrows a search pattern, and the pick lists are filled from rows of code
// and name.

#include "platform/db/recordset.h"
#include "platform/ui/ui.h"

#include <string>

namespace despatchly::nondelivery {

enum class PatternChange {
    None,   // the pattern is as it was
    Added,  // a letter or digit was added (or began a new pattern)
    Edited, // Backspace or Delete took characters off
};

// A key of a code field applied to its search pattern: a letter or a digit
// of the main keyboard adds its piece (or starts a new pattern after a
// re-entry), Backspace takes the last piece off (after a re-entry: empties
// the pattern), Delete empties it. Home and Left act as Right, which
// continues the pattern.
PatternChange TypeAheadKey(int& keyCode, std::string& pattern, bool& reentry);

// Fills a pick list from rows of code and name, the rows whose `mainColumn`
// is set on top; false (the list untouched) when there were none.
bool FillPickList(ui::ListBox& list, db::Recordset rows, const char* codeColumn, const char* nameColumn,
                  const char* mainColumn = nullptr);

// The branches whose code begins with `prefix`, the main branch on top;
// false (the list untouched) when there are none.
bool FillBranchesLike(ui::ListBox& list, const std::string& prefix);
// Every reason when `prefix` is empty, else those whose code begins with it;
// false (the list untouched) when there are none.
bool FillReasonsLike(ui::ListBox& list, const std::string& prefix);
// The branches (reasons) a type-ahead pattern matches, in the server's
// order; the list shown empty when it matches none.
void ShowBranchesOfPattern(ui::ListBox& list, const std::string& pattern);
void ShowReasonsOfPattern(ui::ListBox& list, const std::string& pattern);

} // namespace despatchly::nondelivery
