/*
 * Searches one column for a text, and hides or shows rows by the same kind of test. FindItem and
 * FilterOn bring both sides to ASCII upper case unless MatchCase is set, then leave the comparison
 * to Matches. FilterOn and FilterOff suspend painting while they change rows and paint once at the
 * end.
 */
#include <stdexcept>

#include "grid/cell_grid.h"
#include "platform/ui/text.h"

namespace despatchly::grid {

namespace {

// Whether cell text t matches search text s (both already in the case
// compared) by the search mode.
bool Matches(std::string_view t, std::string_view s, int mode) {
    switch (mode) {
    case 0: return t == s;
    case 1: return t >= s;
    case 2: return t.find(s) != std::string_view::npos;
    // Accepts a text at or after s that shares its first character: for "BO", "BP" matches, while
    // "BA" and "C" do not.
    case 4: return !t.empty() && t >= s && !s.empty() && t.front() == s.front();
    case 5: return t.size() >= s.size() && t.substr(0, s.size()) == s;
    case 6: return t.size() >= s.size() && t.substr(t.size() - s.size()) == s;
    default: return false;
    }
}

} // namespace

int CellGrid::FindItem(std::string_view SearchText, int SearchColumn, int SearchMode, bool MatchCase,
                       int StartingRow) {
    if (LastRow == -1 || SearchText.empty()) return -1;
    // A start outside the rows means a search from row 0, whereas FilterOn gives up on one.
    if (StartingRow < 0 || StartingRow > LastRow) StartingRow = 0;
    if (SearchColumn == -1) SearchColumn = SearchColumn_;
    if (SearchColumn < 0) return -1;
    if (SearchColumn >= Cols()) throw std::out_of_range("Subscript out of range");
    const std::string wanted = MatchCase ? std::string(SearchText) : ui::asciiUpper(SearchText);
    for (int r = StartingRow; r <= LastRow; ++r) {
        const std::string& text = CellAt(r, SearchColumn).text;
        if (Matches(MatchCase ? text : ui::asciiUpper(text), wanted, SearchMode)) return r;
    }
    return -1;
}

void CellGrid::FilterOn(std::string_view FilterText, int SearchColumn, int SearchMode, bool MatchCase,
                        int StartingRow) {
    if (LastRow == -1 || StartingRow < 0 || StartingRow > LastRow) return;
    if (SearchColumn < 0 || SearchColumn >= Cols()) throw std::out_of_range("Subscript out of range");
    SetPaintingOn(false);
    const std::string wanted = MatchCase ? std::string(FilterText) : ui::asciiUpper(FilterText);
    for (int r = StartingRow; r <= LastRow; ++r) {
        const std::string& text = CellAt(r, SearchColumn).text;
        // Rows are hidden here but never shown, so a second filter narrows the first one further.
        if (!Matches(MatchCase ? text : ui::asciiUpper(text), wanted, SearchMode)) RowVisible(r, false);
    }
    SetPaintingOn(true);
    PaintGrid(PaintingOn);
}

void CellGrid::FilterOff(int StartingRow) {
    if (LastRow == -1) return;
    // A start past either end is clamped, not refused: 99 with LastRow 5 still handles row 5.
    StartingRow = std::clamp(StartingRow, 0, LastRow);
    SetPaintingOn(false);
    for (int r = StartingRow; r <= LastRow; ++r)
        if (!RowAt(r).visible) RowVisible(r, true);
    SetPaintingOn(true);
    SetScrollValue(1, Row_);
    PaintGrid(PaintingOn);
}

} // namespace despatchly::grid
