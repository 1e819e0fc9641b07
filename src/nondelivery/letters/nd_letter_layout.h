#pragma once

// The one builder of the non-delivery letter that the single letter, its
// reprint and the runs share; each says how its letter differs.

#include <string>

#include "platform/db/recordset.h"
#include "printing/text_print.h"

namespace despatchly::nondelivery::letters {

struct LetterForm {
    int consignWidth = 14;
    int forwardWidth = 0;           // 0: the forward code as found
    bool requestedOnFirstLine = false; // ". So you are requested" / "to contact"
    bool addressBlock = true;
};

// The style every letter prints in.
printing::TextPrintStyle LetterStyle();

// Works out the values of the row's current record, then prints the letter
// of kind `status` and ends its job. A value the letter needs and the row
// lacks is an error; nothing is printed then.
void PrintLetterOfRow(printing::TextPrint& out, const db::Recordset& row, const std::string& status,
                      const LetterForm& form);

// The head of the misroute letter from the row's current record, from the
// company's name to "Dear sir," and the blank line after it: the lines the
// misroute covering letters share with the single misroute letter. Neither
// selects paper nor ends the job.
void PrintMisrouteHeadOfRow(printing::TextPrint& out, const db::Recordset& row);

} // namespace despatchly::nondelivery::letters
