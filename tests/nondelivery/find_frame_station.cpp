/*
 * Drives a find frame through the test driver and checks the screen, the prompts and the stored
 * rows of tab_NonDelivery against expected values. The search and cell checks share one order:
 * reach the starting state, clear the messages, queue an answer if one is expected, act, then
 * compare. The grid is read through Shown, the prompts through ExpectTold and the database through
 * StoredText or ExpectMoved. The cell checks do not search by themselves, so the grid must already
 * hold rows.
 */
#include "find_frame_station.h"

#include "common/shared_state.h"

#include <algorithm>

namespace despatchly::testing {

using namespace std::chrono;
using ui::key::Escape;
using ui::key::Return;

void FindFrameStation::SearchDate(year_month_day day) {
    driver.setDate("dtpfraDate", local_seconds{local_days{day}});
    driver.press(Return);
}

void FindFrameStation::EditOn(year_month_day day) {
    driver.click("cmdEdit");
    SearchDate(day);
}

// The returned step holds the pointer, not a copy of the text, so the text must outlive it; a
// string literal does.
std::function<void(FindFrameStation&)> FindFrameStation::TypeEnter(const char* text) {
    return [text](FindFrameStation& s) {
        s.driver.type(text);
        s.driver.press(Return);
    };
}

void FindFrameStation::ExpectSearch(const nondelivery::NonDelEntryForm& f, year_month_day day,
                                    const SearchCase& c) {
    EditOn(day);
    // Cleared after the date's search, so that ExpectTold counts only what the case's own steps
    // raise.
    driver.clearMessages();
    // The answer is queued before the steps because the prompt comes up while they run. The
    // message may be empty but not null, as its first character is read.
    if (*c.message) driver.answerDefault();
    c.steps(*this);
    EXPECT_EQ(Shown(f), c.rows);
    ExpectTold(c.message);
    EXPECT_EQ(Focused(), c.focus);
    if (c.consignBox) {
        EXPECT_EQ(f.txtfraCNo.text(), c.consignBox);
    }
    if (c.originBox) {
        EXPECT_EQ(f.cboDest.text(), c.originBox);
    }
    if (c.fromBox) {
        EXPECT_EQ(f.txtfraFAdd.text(), c.fromBox);
    }
    if (c.branchBox) {
        // Only the reason code entry form has cboBCode, so a case with a branch box run on another
        // form fails here instead of reading a missing control.
        const auto* withBranch = dynamic_cast<const nondelivery::ReasonCodeEntryForm*>(&f);
        ASSERT_NE(withBranch, nullptr) << "no branch box";
        EXPECT_EQ(withBranch->cboBCode.text(), c.branchBox);
    }
}

void FindFrameStation::ExpectCellEdit(const nondelivery::NonDelEntryForm& f, const CellEditCase& c) {
    driver.clickCell("Dbg1", c.row, c.col);
    driver.clearMessages();
    if (*c.message) driver.answerDefault();
    driver.type(c.typed);
    driver.press(Return);
    ExpectTold(c.message);
    EXPECT_EQ(f.Dbg1.cellText(c.row, c.col), c.cell);
    EXPECT_EQ(f.Dbg1.row(), c.rowAfter);
    EXPECT_EQ(StoredText(c.field, c.storedRef), c.stored);
}

void FindFrameStation::ExpectCellKeys(const nondelivery::NonDelEntryForm& f, int col, const char* typed,
                                      const char* shown) {
    driver.clickCell("Dbg1", 0, col);
    EXPECT_TRUE(f.lblEsc.visible());
    EXPECT_FALSE(f.lblDateChange.visible());
    driver.type(typed);
    EXPECT_EQ(f.Dbg1.editText(), shown);
    driver.press(Escape);
    EXPECT_FALSE(f.lblEsc.visible());
    EXPECT_EQ(Focused(), "dtpfraDate");
}

void FindFrameStation::ExpectF2FromEntry(const nondelivery::ReasonCodeEntryForm& f, const char* field,
                                         const Refs& ndRows, const char* dateText, const Refs& dateRows,
                                         const char* consign) {
    driver.click(field);
    driver.press(ui::key::F2);
    EXPECT_TRUE(f.fraEdit.visible());
    // The rows are compared once before the date's Enter and again after it, so a search that F2
    // already ran is told apart from the date's own.
    EXPECT_EQ(Shown(f), ndRows);
    EXPECT_EQ(f.dtpfraDate.text(), dateText);
    EXPECT_EQ(f.txtRNo.text(), "0");
    EXPECT_EQ(Focused(), "dtpfraDate");
    EXPECT_FALSE(f.lblDelete.visible());
    driver.press(Return);
    EXPECT_EQ(Shown(f), dateRows);
    EXPECT_EQ(Focused(), "txtfraCNo");
    driver.press(ui::key::Up);
    driver.press(Escape);
    EXPECT_FALSE(f.fraEdit.visible());
    EXPECT_EQ(Focused(), "txtConsign");
    EXPECT_EQ(f.txtConsign.text(), consign);
    EXPECT_TRUE(f.txtConsign.enabled());
}

Refs FindFrameStation::SortedList(const ui::ComboBox& combo) {
    Refs lines;
    for (int i = 0; i < combo.listCount(); ++i) lines.push_back(combo.list(i));
    // Plain text order, so "10" comes before "9"; duplicates stay.
    std::sort(lines.begin(), lines.end());
    return lines;
}

void FindFrameStation::PressF5On(int row, ui::MsgResult answer, bool failureTold) {
    driver.clickCell("Dbg1", row, 0);
    driver.clearMessages();
    driver.answer(answer);
    // Answers are queued in the order the prompts appear: the question's first, then the
    // failure's.
    if (failureTold) driver.answerDefault();
    driver.press(ui::key::F5);
}

void FindFrameStation::ExpectEscClosesToExit(const nondelivery::ReasonCodeEntryForm& f) {
    driver.press(Escape);
    EXPECT_FALSE(f.fraEdit.visible());
    EXPECT_EQ(Focused(), "cmdExit");
    EXPECT_FALSE(f.txtConsign.enabled());
    EXPECT_FALSE(f.lblDelete.visible());
}

void FindFrameStation::ExpectTold(const char* message) {
    // The whole list is compared, so a second or repeated prompt fails too.
    EXPECT_EQ(driver.prompts(), *message ? Refs{message} : Refs{});
}

Refs FindFrameStation::Shown(const nondelivery::NonDelEntryForm& f) {
    Refs refs;
    for (int row = 0; row < f.Dbg1.rowCount(); ++row) refs.push_back(f.Dbg1.cellText(row, 0));
    return refs;
}

void FindFrameStation::ExpectMoved(long long ref, const db::DateTime& ndDay, const db::DateTime& modified) {
    db::Recordset moved = common::gMainConnection->query(
        "SELECT NDDate, ModiUser, ModiDate FROM tab_NonDelivery WHERE ReferenceNo = ?", {ref});
    ASSERT_FALSE(moved.eof());
    // The ND date is compared by day alone, while ModiDate below must match to its full time.
    EXPECT_EQ(moved["NDDate"].asDateTime().dateOnly(), ndDay);
    EXPECT_EQ(moved["ModiUser"].asText(), "OPER1");
    EXPECT_EQ(moved["ModiDate"].asDateTime(), modified);
}

std::string FindFrameStation::StoredText(const char* field, long long ref) {
    db::Recordset stored = common::gMainConnection->query(
        std::string("SELECT ") + field + " FROM tab_NonDelivery WHERE ReferenceNo = ?", {ref});
    if (stored.eof()) {
        ADD_FAILURE() << "no action " << ref;
        // Differs from the "" of a null, so a missing row cannot pass for an empty column.
        return "(no action)";
    }
    const db::Value value = stored.field(0);
    if (value.isNull()) return "";
    // Chosen by the column's name, case-sensitively: NDDate holding 13 March 2025 gives
    // "2025-03-13", the first ten characters of the ISO text.
    if (std::string(field).find("Date") != std::string::npos)
        return value.asDateTime().dateOnly().toIsoString().substr(0, 10);
    return value.asText();
}

} // namespace despatchly::testing
