// Sorting: only the display order of the rows is permuted, by the data type
// of the sort column, and within runs of equal texts by a second column.
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "grid/cell_grid.h"

namespace despatchly::grid {

namespace {

// Reads digits from text at pos; none when there are none or too many.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max) {
    // Reading stops at max digits and pos moves only on success: "123" with max 2 yields 12 and
    // leaves the 3 for the caller's next check to refuse. Callers ask for four digits at most, so
    // value cannot overflow.
    std::size_t n = 0;
    int value = 0;
    while (pos + n < text.size() && n < max && std::isdigit(static_cast<unsigned char>(text[pos + n])))
        value = value * 10 + (text[pos + n++] - '0');
    if (n < min) return std::nullopt;
    pos += n;
    return value;
}

bool Take(std::string_view text, std::size_t& pos, char c) {
    // On a mismatch pos stays put, so callers can try one separator after another.
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

std::optional<int> MonthName(std::string_view text, std::size_t& pos) {
    static constexpr std::array<std::string_view, 12> months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Looks at three letters only, in either case: "June" gives 6 and leaves the "e", which then
    // fails as a separator.
    if (pos + 3 > text.size()) return std::nullopt;
    std::string name;
    for (std::size_t i = 0; i < 3; ++i) name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos + i])));
    for (std::size_t m = 0; m < months.size(); ++m)
        if (months[m] == name) {
            pos += 3;
            return static_cast<int>(m) + 1;
        }
    return std::nullopt;
}

// Days from 1970-01-01 of a valid civil date.
std::optional<long long> DayNumber(int y, int m, int d) {
    // February stands at 29; the leap test refuses the 29th in common years, so 1900-02-29 gives
    // none and 2000-02-29 a day.
    static constexpr std::array<int, 12> lengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (m < 1 || m > 12 || d < 1 || d > lengths[static_cast<std::size_t>(m - 1)] || (m == 2 && d == 29 && !leap))
        return std::nullopt;
    // Years are counted from March, which puts the leap day last, and grouped in eras of 400 years
    // or 146097 days. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306; the sum is 719468,
    // and the final subtraction makes it 0.
    y -= m <= 2;
    // January of year 0 arrives here as -1; subtracting 399 makes the division round down instead
    // of towards zero.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

// The forms the program shows and stores: dd-MMM-yyyy, dd-mm-yyyy,
// dd/mm/yyyy and yyyy-mm-dd, each with or without a time hh:mm[:ss[.fff]]
// (":fff" as the run sheets keep it). Seconds from 1970; none for any other text.
std::optional<double> DateValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t pos = 0;
    std::optional<int> y, m, d;
    // A dash at index 4 marks the year-first form; day-first forms with a two-digit day have
    // theirs at 2. The length test guards the index.
    if (text.size() >= 10 && text[4] == '-') {
        y = Digits(text, pos, 4, 4);
        if (!y || !Take(text, pos, '-') || !(m = Digits(text, pos, 1, 2)) || !Take(text, pos, '-')) return std::nullopt;
        d = Digits(text, pos, 1, 2);
    } else {
        d = Digits(text, pos, 1, 2);
        if (!d || pos >= text.size()) return std::nullopt;
        // The first separator also decides the second, so 01-02/2024 is refused, and month names
        // are read only after a dash.
        const char separator = text[pos++];
        if (separator != '-' && separator != '/') return std::nullopt;
        m = separator == '-' && pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]))
                ? MonthName(text, pos)
                : Digits(text, pos, 1, 2);
        if (!m || !Take(text, pos, separator)) return std::nullopt;
        y = Digits(text, pos, 4, 4);
    }
    if (!y || !m || !d) return std::nullopt;
    const auto day = DayNumber(*y, *m, *d);
    if (!day) return std::nullopt;
    double seconds = static_cast<double>(*day) * 86400;
    if (pos == text.size()) return seconds;
    if (!Take(text, pos, ' ') && !Take(text, pos, 'T')) return std::nullopt;
    const auto hh = Digits(text, pos, 1, 2);
    if (!hh || *hh > 23 || !Take(text, pos, ':')) return std::nullopt;
    const auto mm = Digits(text, pos, 2, 2);
    if (!mm || *mm > 59) return std::nullopt;
    int ss = 0, fraction = 0;
    if (Take(text, pos, ':')) {
        const auto s = Digits(text, pos, 2, 2);
        if (!s || *s > 59) return std::nullopt;
        ss = *s;
        // The fraction needs exactly three digits, read as milliseconds: 12:30:05:250 adds
        // 45005.25 seconds to the day.
        if (Take(text, pos, '.') || Take(text, pos, ':')) {
            const auto f = Digits(text, pos, 3, 3);
            if (!f) return std::nullopt;
            fraction = *f;
        }
    }
    if (pos != text.size()) return std::nullopt;
    return seconds + *hh * 3600 + *mm * 60 + ss + fraction / 1000.0;
}

// Letters folded to capitals, then character codes: -1, 0 or 1.
int CompareText(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = std::toupper(static_cast<unsigned char>(a[i])), y = std::toupper(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

// A column of -1 keeps the one in use. A sort type of -1 steps the first column's state on, and
// gives the second column the state of the first. Records stay where they are, so the focused one
// is found again through RowOrder afterwards.
void CellGrid::Sort(int vCol1, int vCol1SortType, int vCol2, int vCol2SortType) {
    if (LastRow == -1) return;
    if (!UpdateCell(false)) return;
    if (vCol1 != -1) PrimarySortCol = vCol1;
    if (vCol2 != -1) SecondarySortCol = vCol2;
    // A second column without a first is promoted; the same column twice counts once.
    if (PrimarySortCol == -1 && SecondarySortCol != -1) {
        PrimarySortCol = SecondarySortCol;
        SecondarySortCol = -1;
    } else if (PrimarySortCol == SecondarySortCol) {
        SecondarySortCol = -1;
    }
    if (vCol1 == -1) PrimarySortCol = ColumnOrder.at(Slot(PrimarySortCol));
    if (vCol2 == -1 && SecondarySortCol != -1) SecondarySortCol = ColumnOrder.at(Slot(SecondarySortCol));
    int& state = ColumnRecords.at(Slot(PrimarySortCol)).sortState;
    // state refers into the column record, so successive calls step through 0, 2, 1 and 0 again.
    // In number and text columns 2 is smallest first and 1 largest first; 0 is the stored order.
    if (vCol1SortType != -1) state = vCol1SortType;
    else state = state == 0 ? 2 : state == 2 ? 1 : state == 1 ? 0 : state;
    if (SecondarySortCol != -1)
        ColumnRecords.at(Slot(SecondarySortCol)).sortState = vCol2SortType != -1 ? vCol2SortType : state;
    // Kept as a record number, since display positions change under the sort; without a focused
    // row, record 0 is taken.
    const int focusRow = Row_ == -1 ? 0 : RowOrder[Slot(Row_)];
    if (state != 0) {
        SortRows(0, LastRow, PrimarySortCol, state);
        SortSecondary();
    } else {
        for (int i = 0; i <= LastRow; ++i) RowOrder[Slot(i)] = i;
        PrimarySortCol = SecondarySortCol = -1;
    }
    for (int i = 0; i <= LastRow; ++i)
        if (RowOrder[Slot(i)] == focusRow) {
            RowColSet(i, -1);
            break;
        }
    Raise(events.SortComplete);
}

void CellGrid::SortRows(int first, int last, int col, int sortType) {
    switch (ColumnRecords.at(Slot(col)).dataType) {
    case data_type::CheckBox: SortCheckBoxRows(first, last, col, sortType); break;
    case data_type::Date: SortDateRows(first, last, col, sortType); break;
    case data_type::Number: SortNumberRows(first, last, col, sortType); break;
    case data_type::Custom: SortCustomRows(first, last, col, sortType); break;
    // Progress bar and button columns are ordered as text too.
    default: SortTextRows(first, last, col, sortType); break;
    }
}

template <class Before>
void CellGrid::QuickSortRows(int first, int last, Before before) {
    // The smaller part recurses and the larger one loops, so that the depth
    // stays small whatever the values.
    while (first < last) {
        // The middle row becomes the pivot, which keeps rows already in order from splitting
        // badly. With 0 and 3 the 1.5 rounds to the even 2.
        const int mid = static_cast<int>(std::nearbyint((first + last) / 2.0));
        SwapLongs(RowOrder[Slot(first)], RowOrder[Slot(mid)]);
        // Rows first + 1 to k come before the pivot, those after k seen so far do not. The last
        // swap puts the pivot at k, its final place. Equal rows may change their relative order.
        int k = first;
        for (int i = first + 1; i <= last; ++i)
            if (before(RowOrder[Slot(i)], RowOrder[Slot(first)])) SwapLongs(RowOrder[Slot(++k)], RowOrder[Slot(i)]);
        SwapLongs(RowOrder[Slot(first)], RowOrder[Slot(k)]);
        if (k - first < last - k) {
            QuickSortRows(first, k - 1, before);
            first = k + 1;
        } else {
            QuickSortRows(k + 1, last, before);
            last = k - 1;
        }
    }
}

void CellGrid::SortCheckBoxRows(int first, int last, int col, int sortType) {
    // Checked counts as -1, so type 1 puts checked rows last and other types put them first.
    auto mark = [&](int s) { return (RowRecords[Slot(s)].cells.at(Slot(col)).flags & cell_flag::Checked) ? -1 : 0; };
    QuickSortRows(first, last, [&](int x, int p) { return sortType == 1 ? mark(x) > mark(p) : mark(x) < mark(p); });
}

void CellGrid::SortNumberRows(int first, int last, int col, int sortType) {
    auto value = [&](int s) { return rVal(RowRecords[Slot(s)].cells.at(Slot(col)).text); };
    QuickSortRows(first, last, [&](int x, int p) { return sortType == 1 ? value(x) > value(p) : value(x) < value(p); });
}

void CellGrid::SortDateRows(int first, int last, int col, int sortType) {
    auto date = [&](int s) { return DateValue(RowRecords[Slot(s)].cells.at(Slot(col)).text); };
    QuickSortRows(first, last, [&](int x, int p) {
        const auto a = date(x), b = date(p);
        // An unreadable date ranks below the readable ones: last for type 1, first otherwise.
        if (sortType == 1) return a && (!b || *a > *b);
        // Two undated rows both answer true; QuickSortRows still ends because its loops run on
        // indexes, while std::sort would need a strict order.
        return !a || (b && *a < *b);
    });
}

void CellGrid::SortTextRows(int first, int last, int col, int sortType) {
    auto text = [&](int s) -> const std::string& { return RowRecords[Slot(s)].cells.at(Slot(col)).text; };
    // Relies on CompareText returning exactly 1 or -1, not just a sign.
    QuickSortRows(first, last, [&](int x, int p) { return CompareText(text(x), text(p)) == (sortType == 1 ? 1 : -1); });
}

void CellGrid::SortCustomRows(int first, int last, int col, int sortType) {
    QuickSortRows(first, last, [&](int x, int p) {
        // swap starts false, so unless a handler sets it, x does not go before the pivot p.
        bool ascending = sortType == 1, swap = false;
        // The host gets the cells' own texts: what it writes stays in them.
        Raise(events.CustomSort, ascending, col, RowRecords[Slot(x)].cells.at(Slot(col)).text,
              RowRecords[Slot(p)].cells.at(Slot(col)).text, swap);
        return swap;
    });
}

void CellGrid::SortSecondary() {
    if (SecondarySortCol == -1) return;
    const int secondary = SecondarySortCol;
    const int state = ColumnRecords.at(Slot(secondary)).sortState;
    auto key = [&](int r) -> const std::string& { return RowAt(r).cells.at(Slot(PrimarySortCol)).text; };
    for (int start = 0; start <= LastRow;) {
        int end = start;
        while (end < LastRow && key(end + 1) == key(start)) ++end;
        // Sorts each run of equal first-column texts by itself, which needs the first sort done
        // already. Texts A, A, B, C, C give the runs 0 to 1 and 3 to 4; the lone B is skipped.
        if (end > start) SortRows(start, end, secondary, state);
        start = end + 1;
    }
}

} // namespace despatchly::grid
