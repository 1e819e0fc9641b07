#pragma once

// The one page of a blank manual run sheet: its number as text and in two
// Code 128 barcodes, the column heading, the paper's empty entry rows, the
// totals captions and the signatures.

#include <cstdint>
#include <string>

namespace despatchly::printing {
class clsPagePreview;
}

namespace despatchly::runsheet {

struct ManualRunsheetSheet {
    std::int64_t number = 0;
    std::string dateStamp;  // the server date as "yyyymmdd"
    int entryRows = 0;
    int linesPerRow = 3;  // empty lines in each entry row
};

// The entry rows of a paper by its place in the paper list (-1: a text that
// is no list entry), and the empty lines of each row by the paper's text.
ManualRunsheetSheet ManualSheetOfPaper(int listIndex, const std::string& paperText);

// Draws the sheet's heading, column heading and entry rows on the started
// document.
void DrawManualRunsheetPage(printing::clsPagePreview& page, const ManualRunsheetSheet& sheet);
// The totals captions and the signature line below the entry rows.
void DrawManualRunsheetFoot(printing::clsPagePreview& page);

} // namespace despatchly::runsheet
