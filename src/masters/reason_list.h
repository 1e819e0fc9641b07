#pragma once

// What the reason masters share: a list of reason codes and names with its
// boxes, captions and messages, the fresh entry, and the printed list.

#include "masters/list_master_frame.h"
#include "masters/master_print.h"

#include <string>

namespace despatchly::masters {

// The list, box and column names, the code caption and the messages of a
// reason list; the caller adds the form, its titles, the name caption and
// the statements of its own table.
ListMasterFrame::Layout ReasonListLayout();

// "&New": both boxes open and empty, the focus on the code.
void StartNewReason(ui::TextBox& codeBox, ui::TextBox& nameBox);

// The serial, the code and the name of each reason under "Reason Master
// Report".
MasterPrintLayout ReasonPrintLayout();

} // namespace despatchly::masters
