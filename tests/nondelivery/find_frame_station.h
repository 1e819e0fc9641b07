#pragma once

// The scratch station with the steps every non-delivery screen's find frame
// is driven by: Edit and a date's search, a search case run and checked, a
// grid cell typed into, and what the register stored.

#include "non_del_station.h"

#include "nondelivery/non_del_entry_form.h"
#include "nondelivery/reason_code_entry_form.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::testing {

using Refs = std::vector<std::string>;

// The day of the find frames' actions.
inline constexpr std::chrono::year_month_day kThursday{std::chrono::year{2025}, std::chrono::March,
                                                       std::chrono::day{13}};

class FindFrameStation;

// A search of the frame: the steps after the date's search, and what the
// frame shows then.
struct SearchCase {
    const char* name;
    std::function<void(FindFrameStation&)> steps;
    Refs rows;
    const char* message;  // empty: none
    const char* focus;
    // The find boxes afterwards; null: not checked.
    const char* consignBox = nullptr;
    const char* originBox = nullptr;
    const char* fromBox = nullptr;
    const char* branchBox = nullptr;
};

// A grid cell typed into on one screen, and what the register keeps of it.
struct CellEditCase {
    const char* name;
    int row, col;
    const char* typed;
    const char* message;  // empty: none
    const char* cell;     // as the grid shows it afterwards
    long long storedRef;  // the action to read back
    const char* field;
    const char* stored;   // its value as stored ("" for a null)
    int rowAfter;         // the cursor
    const char* menu = nullptr;  // the screen's menu command; null: its first
};

class FindFrameStation : public NonDelStation {
public:
    // The frame's date set and its Enter.
    void SearchDate(std::chrono::year_month_day day);
    // Edit, then the search of `day`.
    void EditOn(std::chrono::year_month_day day);
    // Types a text into the focused field of the frame and presses Enter.
    static std::function<void(FindFrameStation&)> TypeEnter(const char* text);

    // Edit, a search of `day`, then the case's steps with its message
    // answered: the rows shown, the message told, the focus and the find
    // boxes checked.
    void ExpectSearch(const nondelivery::NonDelEntryForm& f, std::chrono::year_month_day day, const SearchCase& c);
    // The case's cell of the searched grid typed into and Enter pressed,
    // its message answered: the message told, the cell's text afterwards,
    // the cursor's row and the value stored checked.
    void ExpectCellEdit(const nondelivery::NonDelEntryForm& f, const CellEditCase& c);
    // The keys of the first row's cell `col` filtered to `shown`, and Esc
    // back to the frame's date, the hints shown meanwhile.
    void ExpectCellKeys(const nondelivery::NonDelEntryForm& f, int col, const char* typed, const char* shown);
    // F2 in `field` of a started entry: the ND date's `ndRows` as of
    // `dateText`, the date's Enter `dateRows`; Up and Esc back to the
    // consignment, `consign` kept.
    void ExpectF2FromEntry(const nondelivery::ReasonCodeEntryForm& f, const char* field, const Refs& ndRows,
                           const char* dateText, const Refs& dateRows, const char* consign);

    // The lines of a combo's list, sorted.
    static Refs SortedList(const ui::ComboBox& combo);
    // F5 on the first cell of `row`, the messages cleared first: the
    // question answered `answer`, and the failure told after it, when
    // `failureTold`, with its default.
    void PressF5On(int row, ui::MsgResult answer = ui::MsgResult::Yes, bool failureTold = false);
    // Esc in the frame opened by Edit: the frame closed, the entry left
    // disabled with the focus on Exit.
    void ExpectEscClosesToExit(const nondelivery::ReasonCodeEntryForm& f);
    // The prompts told since the messages were cleared: `message` alone, or
    // none when it is empty.
    void ExpectTold(const char* message);
    // The reference numbers of the grid's rows, top down.
    static Refs Shown(const nondelivery::NonDelEntryForm& f);
    // The action `ref` moved to `ndDay` by the operator OPER1, stamped
    // `modified`.
    static void ExpectMoved(long long ref, const db::DateTime& ndDay, const db::DateTime& modified);
    // A column of a recorded action as text: a date as YYYY-MM-DD, "" for a
    // null.
    static std::string StoredText(const char* field, long long ref);
};

} // namespace despatchly::testing
