#include "masters/reason_list.h"

#include "platform/db/connection.h"
#include "printing/text_print.h"

#include <vector>

namespace despatchly::masters {

namespace {

const std::string kIndent(10, ' ');

} // namespace

ListMasterFrame::Layout ReasonListLayout() {
    ListMasterFrame::Layout layout;
    layout.frame.printFollowsState = false;
    layout.frame.printMessages.notConnected = "Printer Not Connected Contact ur Administraor";
    layout.frame.printMessages.showOtherErrors = true;
    layout.listName = "lstReasonMaster";
    layout.codeBoxName = "txtReasonCode";
    layout.nameBoxName = "txtReasonName";
    layout.codeLabel = "Reason Code";
    layout.emptyMessage = "There is No Reason Code Exists!";
    layout.emptyTitle = "Reason Master";
    layout.duplicateMessage = " Reason Code Already Exists, Try Again";
    layout.codeColumn = "ReasonCode";
    layout.nameColumn = "ReasonName";
    return layout;
}

void StartNewReason(ui::TextBox& codeBox, ui::TextBox& nameBox) {
    codeBox.setEnabled(true);
    nameBox.setEnabled(true);
    codeBox.setText({});
    nameBox.setText({});
    codeBox.setFocus();
}

MasterPrintLayout ReasonPrintLayout() {
    MasterPrintLayout print;
    print.title = "Reason Master Report";
    print.titleIndent = 10;
    print.rule = kIndent + std::string(57, '-');
    print.closingRule = print.rule;
    print.headingLine = kIndent + "S.No" + "  " + "Reason Code  " + std::string(5, ' ') + "Reason Name";
    print.entryLines = [](long long counter, const db::Recordset& row) {
        return std::vector<std::string>{kIndent + printing::NumberField(counter, 3) + "   " +
                                        printing::LeftField(row["ReasonCode"].asText(), 10) + std::string(8, ' ') +
                                        printing::LeftField(row["ReasonName"].asText(), 30)};
    };
    return print;
}

} // namespace despatchly::masters
