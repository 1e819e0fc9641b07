/*
 * Turns a typed code prefix into fixed-width list entries and cuts a chosen entry back into code
 * and name. FillReasonList and ReasonOfEntry must agree on the widths 10 and 40.
 */
#include "runsheet/closing/reason_list.h"

#include "common/lookup_statement.h"
#include "common/shared_state.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "runsheet/entry/box_values.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kReasons =
    "SELECT ReasonCode, ReasonName FROM Run_ReasonMaster WHERE ReasonCode LIKE ? ESCAPE '!' ORDER BY ReasonCode";

} // namespace

void FillReasonList(ui::ListBox& list, std::string_view typed) {
    list.clear();
    for (db::Recordset rows = common::gMainConnection->query(kReasons, {common::PrefixPattern(TrimBlanks(typed))});
         !rows.eof(); rows.moveNext())
        list.addItem(printing::LeftField(rows.field(0).asText(), 10) + " " + printing::LeftField(rows.field(1).asText(), 40));
    list.setVisible(true);
    if (list.listCount() > 0)
        list.setListIndex(0);
}

// Lower case is folded before the range test: "d" (100) becomes "D" (68). The range also lets "["
// (91) through, while "-" (45) gives 0.
int ReasonCodeKey(int key) {
    if (key >= 'a' && key <= 'z')
        key -= 'a' - 'A';
    const bool passes = key == ui::ascii::Escape || (key >= 65 && key <= 122) || (key >= '0' && key <= '9') ||
                        key == ui::ascii::Space || key == ui::ascii::Back || key == ui::ascii::Return;
    return passes ? key : 0;
}

// Cuts from both ends, so the blank between the fields needs no position of its own.
ListedReason ReasonOfEntry(std::string_view entry) {
    return {TrimBlanks(sys::utf8Substr(entry, 0, 10)), TrimBlanks(sys::utf8Last(entry, 40))};
}

} // namespace despatchly::runsheet
