/*
 * Turns keystrokes in a code field into a search pattern, and rows of code and name into the lines
 * of a pick list. A handler passes its key to TypeAheadKey and, when the pattern changed, has the
 * list filled again from PrefixOfPattern's plain prefix. The pattern and the re-entry flag belong
 * to the caller; nothing is kept here between calls. Branch rows come over the admin connection,
 * reason rows over the main one.
 */
#include "nondelivery/pick_list_keys.h"

#include "common/lookup_statement.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/consignment_lookups.h"
#include "nondelivery/pick_lines.h"

#include <algorithm>

namespace despatchly::nondelivery {

namespace key = ui::key;

namespace {

// Prefix matches, the prefix a bound parameter.
constexpr const char* kBranchesLike =
    "SELECT BranchCode, BranchName, MainBranch FROM BranchMaster WHERE BranchCode LIKE ? ESCAPE '!'";
constexpr const char* kReasonsLike =
    "SELECT ReasonCode, ReasonName FROM Run_ReasonMaster WHERE ReasonCode LIKE ? ESCAPE '!'";
constexpr const char* kReasons = "SELECT ReasonCode, ReasonName FROM Run_ReasonMaster";

// FillPickList leaves the list alone when there are no rows, so without this the lines of the
// previous pattern would stay and could still be picked.
void ShowEmpty(ui::ListBox& list) {
    list.clear();
    list.setVisible(true);
}

} // namespace

PatternChange TypeAheadKey(int& keyCode, std::string& pattern, bool& reentry) {
    const bool letter = keyCode >= 'A' && keyCode <= 'Z';
    const bool digit = keyCode >= '0' && keyCode <= '9';
    if (letter || digit) {
        const std::string piece = SearchPattern(std::string(1, char(keyCode)));
        // Typing D then L gives "[D][L]"; after a re-entry the next key, say M, replaces that with
        // "[M]".
        pattern = reentry ? piece : pattern + piece;
        reentry = false;
        return PatternChange::Added;
    }
    switch (keyCode) {
    case key::Back:
        if (reentry) {
            pattern.clear();
            reentry = false;
            return PatternChange::Edited;
        }
        // With nothing to take off the answer is None, so WireBranch hands the key on to
        // BranchCodeMoveKey instead of querying again.
        if (pattern.empty()) return PatternChange::None;
        // A piece is three characters long, so "[D][L]" becomes "[D]".
        pattern.erase(pattern.size() - std::min<std::size_t>(3, pattern.size()));
        return PatternChange::Edited;
    case key::Delete:
        pattern.clear();
        return PatternChange::Edited;
    case key::Home:
    case key::Left:
        // The key is held by reference, so the caller goes on with Right. Only a Right that
        // arrives as such clears the re-entry flag.
        keyCode = key::Right;
        return PatternChange::None;
    case key::Right:
        reentry = false;
        return PatternChange::None;
    default:
        return PatternChange::None;
    }
}

bool FillPickList(ui::ListBox& list, db::Recordset rows, const char* codeColumn, const char* nameColumn,
                  const char* mainColumn) {
    if (rows.eof()) return false;
    list.clear();
    for (; !rows.eof(); rows.moveNext()) {
        const std::string line =
            PickLine(common::Trim(TextOf(rows[codeColumn])), common::Trim(TextOf(rows[nameColumn])));
        const bool main = mainColumn && !rows[mainColumn].isNull() && rows[mainColumn].asBool();
        // A main row goes in at index 0 and the others are appended: rows A, B (main), C are
        // listed as B, A, C. A null flag counts as not main.
        list.addItem(line, main ? 0 : -1);
    }
    list.setVisible(true);
    list.setListIndex(0);
    return true;
}

bool FillBranchesLike(ui::ListBox& list, const std::string& prefix) {
    return FillPickList(list, common::gAdminConnection->query(kBranchesLike, {common::PrefixPattern(prefix)}), "BranchCode",
                        "BranchName", "MainBranch");
}

bool FillReasonsLike(ui::ListBox& list, const std::string& prefix) {
    db::Recordset rows = prefix.empty() ? common::gMainConnection->query(kReasons)
                                        : common::gMainConnection->query(kReasonsLike, {common::PrefixPattern(prefix)});
    return FillPickList(list, std::move(rows), "ReasonCode", "ReasonName");
}

void ShowBranchesOfPattern(ui::ListBox& list, const std::string& pattern) {
    // "[D][L]" is reduced to "DL" before it is bound, since the brackets belong to the pattern and
    // not to the code.
    const db::Params prefix{common::PrefixPattern(PrefixOfPattern(pattern))};
    if (!FillPickList(list, common::gAdminConnection->query(kBranchesLike, prefix), "BranchCode", "BranchName"))
        ShowEmpty(list);
}

void ShowReasonsOfPattern(ui::ListBox& list, const std::string& pattern) {
    const db::Params prefix{common::PrefixPattern(PrefixOfPattern(pattern))};
    if (!FillPickList(list, common::gMainConnection->query(kReasonsLike, prefix), "ReasonCode", "ReasonName"))
        ShowEmpty(list);
}

} // namespace despatchly::nondelivery
