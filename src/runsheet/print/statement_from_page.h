#pragma once

// The run sheet statement printed from a later screen page of the preview:
// it begins with the first consignment the preview grid shows on the start
// page and goes on, page by page, up to the end page, with the totals when
// the run sheet ends inside the range. The pre-printed variant prints the
// same rows without borders under the pre-printed DRS header.

#include "platform/ui/flex_grid.h"
#include "runsheet/print/text_runsheet.h"

#include <string>

namespace despatchly::runsheet {

// What the preview hands to the statement print.
struct StatementFromPageRequest {
    const ui::FlexGrid& grid; // the preview's grid, in screen pages of 55 rows
    int startPage = 0;
    int endPage = 0;
    std::string createUser; // the run sheet's, as the preview read them
    std::string createDate;
};

// Prints gSelectedRunsheetNo of gSelectedRunsheetDate and gRunsheetMode
// into the open job of `out`; ends no job. A missing run sheet is told
// ("Runsheet Not exists"), and so is a start page without a consignment;
// nothing is printed then. Printer and database failures reach the caller.
// True when it printed.
bool PrintStatementFromPage(ui::Application& app, printing::TextPrint& out, const StatementFromPageRequest& request);
bool PrintStatementFromPagePreprint(ui::Application& app, printing::TextPrint& out,
                                    const StatementFromPageRequest& request);

// The message of a start page that shows no consignment.
std::string NoConsignmentOnPageMessage(int page);

} // namespace despatchly::runsheet
