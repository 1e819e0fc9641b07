// The non-delivery query of the main office opened by its menu command: the
// Enter path with its three look-ups and the working-month rule, the search
// by every filter, the grid of record blocks, and the search as the address
// is typed.

#include <chrono>
#include <string>
#include <vector>

#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "query_station.h"
#include "queries/nd_search.h"

#include <gtest/gtest.h>

namespace despatchly::queries {
namespace {

using namespace common;
using namespace std::chrono;
using Cells = std::vector<std::string>;
using testing::Day;
using testing::QueryStation;
using testing::TextOrNull;

// The menu command that opens the screen and the name of the form it shows; every test passes the
// pair to openFromMenu, directly or through open().
constexpr const char* kNDSearchItem = "MNU_NONDELIVERY_QUERY";
constexpr const char* kNDSearchForm = "frmNDSearch";

// One record to insert. Tests name only the fields that matter to them, in the order declared
// here, as designated initializers demand. The defaults put a record on 10 January with
// consignment 42, so records that leave these alone are all found together by those filters.
struct NDRow {
    long long ref;
    int day = 10;
    long long con = 42;
    const char* destination = "MUMBAI";
    const char* branch = "B01";
    // Naming this field in a test replaces the whole array, so the default first line does not
    // survive a partial list. A null entry stands for an address line without a value.
    const char* from[4] = {"SHREE TRADERS", nullptr, nullptr, nullptr};
    const char* to[4] = {"ABC LTD", nullptr, nullptr, nullptr};
    const char* status = "Normal";
    // Left empty, this shows as "-" in the grid, as a null fDestination does; a null destination
    // shows as an empty cell instead.
    db::Value remainderNo{};
    const char* fDestination = nullptr;
};


struct NDSearchTest : ::testing::Test, QueryStation {
    void add(const NDRow& r) {
        // Eighteen columns take seventeen parameters, because the reason code is the literal 'DA'.
        // The parameters follow the column order, so a new column needs its place in both lists.
        // The booking date is day 8 for every record, whatever its own day.
        gMainConnection->execute(
            "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
            "FromAddr1, FromAddr2, FromAddr3, FromAddr4, ToAddr1, ToAddr2, ToAddr3, ToAddr4, ReasonCode, Status, "
            "RemainderNo, FDestination) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'DA', ?, ?, ?)",
            {r.ref, Day(r.day), r.con, TextOrNull(r.destination), TextOrNull(r.branch), Day(8), TextOrNull(r.from[0]),
             TextOrNull(r.from[1]), TextOrNull(r.from[2]), TextOrNull(r.from[3]), TextOrNull(r.to[0]),
             TextOrNull(r.to[1]), TextOrNull(r.to[2]), TextOrNull(r.to[3]), TextOrNull(r.status), r.remainderNo,
             TextOrNull(r.fDestination)});
    }
    // Opens the screen and takes the Enter path to "Consign No" over the
    // dates 1 to 31 January, the statuses loaded.
    void open(const std::function<void(ui::Form&)>& then) {
        // Add the records before calling this: with none in January the second Return would raise
        // the "no data" message instead of moving on. The callback runs while the form is still
        // open, with the focus in the consignment box, so a test can type at once.
        openFromMenu(kNDSearchItem, kNDSearchForm, [&](ui::Form& form) {
            driver.setDate("dtpFromDate", At(Jan(1)));
            driver.press(ui::key::Return);
            driver.setDate("dtpToDate", At(Jan(31)));
            driver.press(ui::key::Return);
            then(form);
        });
    }
    // The reference numbers of the records in the grid, in order.
    static Cells references(ui::Form& form) {
        // Column 0 holds the serial number and column 1 the reference. A record with several
        // address lines repeats both on each of its rows, so only the row where the serial number
        // changes is counted; an empty reference marks a separator row. Serials 1, 1, 1, blank, 2
        // thus give two references.
        const auto& grid = form.get<ui::FlexGrid>("msgScreen");
        Cells refs;
        // Row 0 is the heading, so starting at 1 skips it and keeps r - 1 a valid row.
        for (int r = 1; r < grid.rows(); ++r)
            if (!grid.textMatrix(r, 1).empty() && grid.textMatrix(r, 0) != grid.textMatrix(r - 1, 0))
                refs.push_back(grid.textMatrix(r, 1));
        return refs;
    }
    // Keeps the rows in the order the statement returns them, so comparing the result also checks
    // the sorting.
    static Cells refsOf(db::Recordset rows) {
        Cells refs;
        for (; !rows.eof(); rows.moveNext()) refs.push_back(rows["ReferenceNo"].asText());
        return refs;
    }
};

TEST_F(NDSearchTest, TheEnterPathWithItsLookUpsAndKeys) {
    add({.ref = 1, .destination = "MUMBAI", .branch = "B01", .status = "Remainder"});
    add({.ref = 2, .destination = "PUNE", .branch = "B02", .status = "Return"});
    add({.ref = 3, .destination = "MUMBAI", .branch = "B03", .status = "Return"});
    // Day 20 lies outside the range up to 12 January used below, so neither Misroute nor DELHI may
    // turn up in the lists.
    add({.ref = 4, .day = 20, .destination = "DELHI", .branch = "B04", .status = "Misroute"});
    openFromMenu(kNDSearchItem, kNDSearchForm, [&](ui::Form& form) {
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_FALSE(form.get<ui::FlexGrid>("msgScreen").visible());
        // With the To Date at 15 January, the From Date of 16 January set next makes the range run
        // backwards.
        EXPECT_EQ(form.get<ui::DatePicker>("dtpToDate").date(), Jan(15));
        // A From Date after the To Date finds no statuses.
        driver.setDate("dtpFromDate", At(Jan(16)));
        // Leaving the From Date only moves the focus; the statuses are looked up on the Return in
        // the To Date.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        // The answer has to be queued before the key that raises the message, since the message is
        // shown while that key is being handled.
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Cells{"There is No Data in this Dates"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");

        driver.setDate("dtpFromDate", At(Jan(1)));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(Jan(12)));
        // PageUp does not leave the date box, though it does go back from the destination list
        // further down.
        driver.press(ui::key::PageUp);
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtConsignNo");
        const auto& statuses = form.get<ui::ComboBox>("cboStatus");
        // Records 1 to 3 carry Remainder, Return and Return, so a repeated status is listed once.
        // Nothing is preselected.
        ASSERT_EQ(statuses.listCount(), 2);
        EXPECT_EQ(statuses.listIndex(), -1);
        // The box keeps digits only, so five keys leave "000". Zeros alone do not count as a
        // number: Return goes on to the reference box, whereas "042" in the record block test
        // leads straight to the find button.
        driver.type("0a0-0");
        EXPECT_EQ(form.get<ui::TextBox>("txtConsignNo").text(), "000");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtReferenceNo");
        driver.press(ui::key::Up);
        EXPECT_EQ(driver.focusedName(), "txtConsignNo");
        // Three Backspaces clear the three zeros, so the consignment box is empty for the Returns
        // that follow and for the later searches.
        for (int i = 0; i < 3; ++i) driver.press(ui::key::Back);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboStatus");
        driver.pick("cboStatus", "Return");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboDestination");
        const auto& destinations = form.get<ui::ComboBox>("cboDestination");
        // Records 2 and 3 are the returns, giving PUNE and MUMBAI.
        ASSERT_EQ(destinations.listCount(), 2); // the returns' destinations
        driver.press(ui::key::PageUp);
        EXPECT_EQ(driver.focusedName(), "cboStatus");
        driver.focus("cboDestination");
        driver.pick("cboDestination", "MUMBAI");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        const auto& branches = form.get<ui::ComboBox>("cboBranchCode");
        // B01 comes from record 1, a Remainder, and B03 from record 3, a Return; a list narrowed
        // by the chosen status would hold B03 alone.
        ASSERT_EQ(branches.listCount(), 2); // MUMBAI's branches, whatever the status
        EXPECT_EQ(branches.list(0), "B01");
        // The Enter that brings the focus here is released in the box: a
        // search without an address, which finds MUMBAI's return.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtName");
        // No branch was picked, so status and destination decide: record 1 has the wrong status
        // and record 2 the wrong destination.
        EXPECT_EQ(references(form), Cells{"3"});
        // A search at every key typed; none matches.
        for (int i = 0; i < 8; ++i) driver.answerDefault();
        // Eight keys, of which the space, hyphen, full stop and apostrophe are dropped and the
        // letters turned into capitals. A dropped key still starts a search, hence eight answers
        // queued and eight messages expected.
        driver.type("a b-.'/[");
        EXPECT_EQ(form.get<ui::TextBox>("txtName").text(), "AB/[");
        EXPECT_EQ(takePrompts(), Cells(8, "There is No Data."));
        EXPECT_EQ(references(form), Cells{"3"}); // the grid keeps its rows
        // Four Backspaces need only three answers: "AB/", "AB" and "A" match nothing, while the
        // empty box sets no address condition and finds record 3 again.
        for (int i = 0; i < 3; ++i) driver.answerDefault();
        for (int i = 0; i < 4; ++i) driver.press(ui::key::Back);
        // The last Backspace empties the box: found again, the focus kept.
        EXPECT_EQ(takePrompts(), Cells(3, "There is No Data."));
        EXPECT_TRUE(form.get<ui::FlexGrid>("msgScreen").visible());
        EXPECT_EQ(driver.focusedName(), "txtName");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtToAddress");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtToAddress");
        // Escape only moves to the exit button here; the Return on that button is what closes the
        // form.
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.press(ui::key::Return);
        EXPECT_FALSE(form.visible());
    });
}

TEST_F(NDSearchTest, ADateOfAnotherMonthOrYearIsFirstMovedIntoTheWorkingMonth) {
    openFromMenu(kNDSearchItem, kNDSearchForm, [&](ui::Form& form) {
        // The first day differs from the working month in its month, the second only in its year,
        // so comparing month numbers alone would let the second through. Both become 10 January
        // 2025: the day is kept, and the focus stays so that the user sees the changed date.
        for (const local_days day : {local_days{year{2025} / 3 / 10}, local_days{year{2024} / 1 / 10}}) {
            driver.setDate("dtpFromDate", At(day));
            driver.press(ui::key::Return);
            EXPECT_EQ(form.get<ui::DatePicker>("dtpFromDate").date(), Jan(10));
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        }
        // The date now lies in the working month, so the same key moves on.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        // The flag is switched while the form is open, and the 10 March date then stands as
        // entered. The message follows because this test adds no records at all.
        gMainOffice = false;
        driver.setDate("dtpToDate", At(local_days{year{2025} / 3 / 10}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(form.get<ui::DatePicker>("dtpToDate").date(), local_days{year{2025} / 3 / 10});
        EXPECT_EQ(takePrompts(), Cells{"There is No Data in this Dates"});
        driver.focus("txtConsignNo");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.focus("dtpFromDate");
        // From the first box Escape closes the form directly, without passing the exit button.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(form.visible());
    });
}

TEST_F(NDSearchTest, ARecordsBlockWithItsAddressLinesAndMerging) {
    add({.ref = 5001, .con = 42, .from = {"SHREE TRADERS", nullptr, "PUNE", nullptr},
         .to = {"ABC LTD", "MG ROAD", nullptr, nullptr}, .status = "Remainder"});
    add({.ref = 5002, .from = {"SHREE TRADERS", "  ", nullptr, "LAST"}, .to = {"ABC LTD", nullptr, nullptr, nullptr},
         .remainderNo = 3, .fDestination = "DELHI"});
    add({.ref = 5003, .destination = nullptr, .from = {nullptr, nullptr, nullptr, nullptr}});
    open([&](ui::Form& form) {
        // All three records have consignment 42, which "042" must match by value rather than as
        // text.
        driver.type("042");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdFind");
        driver.press(ui::key::Return);
        const auto& grid = form.get<ui::FlexGrid>("msgScreen");
        EXPECT_TRUE(grid.visible());
        EXPECT_EQ(driver.focusedName(), "msgScreen");
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(Row(grid, 0), (Cells{"S.No", "Ref.No", "NDel Date", "Con.No", "Destination", "Branch",
                                       "Booking Date", "Consignor", "Consignee", "Reason Code", "Status", "R.No",
                                       "F.Destination"}));
        const Cells first = {"1", "5001", "10-Jan-25", "42", "MUMBAI", "B01", "08-Jan-25", "SHREE TRADERS",
                             "ABC LTD", "DA", "Remainder", "-", "-"};
        EXPECT_EQ(Row(grid, 1), first);
        // Continuation rows repeat every cell except the two address columns. The repetition is
        // what lets the grid merge the other columns down the block.
        Cells line2 = first, line3 = first;
        line2[7] = "", line2[8] = "MG ROAD";
        line3[7] = "PUNE", line3[8] = "";
        EXPECT_EQ(Row(grid, 2), line2);
        EXPECT_EQ(Row(grid, 3), line3);
        // The empty row parts two records; without it equal neighbours such as consignment 42
        // would merge across them.
        EXPECT_EQ(Row(grid, 4), Cells(13, ""));
        EXPECT_EQ(Row(grid, 5)[0], "2");
        EXPECT_EQ(Row(grid, 5)[11], "3");
        EXPECT_EQ(Row(grid, 5)[12], "DELHI");
        EXPECT_EQ(Row(grid, 6)[7], "LAST"); // the blank line 2 gets no row
        EXPECT_EQ(Row(grid, 7), Cells(13, ""));
        EXPECT_EQ(Row(grid, 8)[4], "");     // no destination: an empty cell
        EXPECT_EQ(Row(grid, 8)[7], "");
        // Heading 1, first record 3 and a separator, second record 2 and a separator, third record
        // 1, then two empty rows: 11.
        EXPECT_EQ(grid.rows(), 11);         // two empty rows after the last record
        EXPECT_EQ(Row(grid, 10), Cells(13, ""));
        EXPECT_EQ(grid.mergeCells(), ui::GridMerge::Free);
        // Columns 7 and 8 hold the addresses, whose lines must stay separate even when two of them
        // are equal.
        for (int c = 0; c < 13; ++c) EXPECT_EQ(grid.mergeCol(c), c != 7 && c != 8) << c;
        EXPECT_EQ(grid.mergedDown(1, 4), 3);
        EXPECT_EQ(grid.mergedDown(1, 7), 1);
        EXPECT_EQ(grid.colWidth(7), 3300);
        EXPECT_EQ(grid.colAlignment(0), ui::CellAlign::CenterCenter);
        EXPECT_EQ(grid.colAlignment(1), ui::CellAlign::LeftCenter);
        // Nothing found leaves the grid as it was.
        driver.press(ui::key::Escape);
        // Escape in the grid hides it but keeps its rows, which is why the count is still 11 after
        // the failed search below.
        EXPECT_FALSE(grid.visible());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        driver.focus("txtReferenceNo");
        driver.type("777");
        driver.answerDefault();
        driver.click("cmdFind");
        EXPECT_EQ(takePrompts(), Cells{"There is No Data."});
        EXPECT_FALSE(grid.visible());
        EXPECT_EQ(grid.rows(), 11);
    });
}

// The records come in pairs that differ only where a filter could go wrong, so a wrongly built
// condition returns one reference too many or too few.
TEST_F(NDSearchTest, SearchCases) {
    add({.ref = 10, .day = 3, .con = 42, .destination = "MUMBAI", .branch = "B01",
         .from = {"SHREE TRADERS", "PUNE", nullptr, nullptr}, .to = {"ABC LTD", nullptr, nullptr, nullptr}});
    // "50% OFF" is paired with "500 STORES" and "A_B CO" with "AXB CO" in the next record: if % or
    // _ acted as a wildcard, both of a pair would be found.
    add({.ref = 11, .day = 4, .con = 43, .destination = "PUNE", .branch = "B02",
         .from = {"50% OFF", nullptr, nullptr, nullptr}, .to = {"A_B CO", nullptr, nullptr, nullptr},
         .status = "Return"});
    add({.ref = 12, .day = 5, .con = 44, .destination = "PUNE", .branch = "B02",
         .from = {"500 STORES", nullptr, nullptr, nullptr}, .to = {"AXB CO", nullptr, nullptr, nullptr},
         .status = "Return"});
    // If brackets opened a character class, "[A]" would find "A TRADERS" of record 14 instead of
    // this one.
    add({.ref = 13, .day = 6, .con = 45, .destination = "DELHI", .branch = "B03",
         .from = {"[A] TRADERS", nullptr, nullptr, nullptr}, .to = {nullptr, nullptr, nullptr, nullptr},
         .status = "Misroute"});
    // SHREE stands in the second consignor line and inside the consignee line, so a prefix search
    // on either first line must pass this record over.
    add({.ref = 14, .day = 7, .con = 46, .destination = "DELHI", .branch = "B03",
         .from = {"A TRADERS", "SHREE", nullptr, nullptr}, .to = {"X SHREE", nullptr, nullptr, nullptr}});
    // Added last and dated latest, yet expected first: the order is by reference, and by number,
    // as text would put "10" before "9".
    add({.ref = 9, .day = 28, .con = 42, .destination = "MUMBAI", .branch = "B01"});
    struct Case {
        const char* name;
        NDSearchFilters filters;
        Cells refs;
    };
    const db::DateTime from = Day(1), to = Day(31);
    // The filters are filled by position: from, to, consignment, reference, status, destination,
    // branch, consignor prefix, consignee prefix. Empty or omitted texts set no condition, so each
    // case tests just the fields it fills.
    const std::vector<Case> cases = {
        {"dates only, by reference", {from, to}, {"9", "10", "11", "12", "13", "14"}},
        {"a range of days", {Day(4), Day(6)}, {"11", "12", "13"}},
        {"from after to", {Day(7), Day(3)}, {}},
        {"consignment with leading zeros", {from, to, "0042"}, {"9", "10"}},
        {"reference", {from, to, "", "13"}, {"13"}},
        {"status trimmed", {from, to, "", "", " Return "}, {"11", "12"}},
        {"destination", {from, to, "", "", "", "DELHI"}, {"13", "14"}},
        {"branch", {from, to, "", "", "", "", "B01"}, {"9", "10"}},
        {"status and branch", {from, to, "", "", "Normal", "", "B03"}, {"14"}},
        {"from address prefix, not a later line nor inside", {from, to, "", "", "", "", "", "SHREE"}, {"9", "10"}},
        {"to address prefix", {from, to, "", "", "", "", "", "", "ABC"}, {"9", "10"}},
        {"a percent sign is itself", {from, to, "", "", "", "", "", "50%"}, {"11"}},
        {"an underscore is itself", {from, to, "", "", "", "", "", "", "A_B"}, {"11"}},
        {"a bracket is itself", {from, to, "", "", "", "", "", "[A]"}, {"13"}},
        {"a bracket opens no class", {from, to, "", "", "", "", "", "[A"}, {"13"}},
        {"a null address line 1 matches no prefix", {from, to, "", "", "", "DELHI", "", "", "X"}, {"14"}},
        // Every text compares as its column does: without regard to case.
        {"a from address prefix in small letters", {from, to, "", "", "", "", "", "shree t"}, {"9", "10"}},
        {"a to address prefix in small letters", {from, to, "", "", "", "", "", "", "a_b"}, {"11"}},
        {"a destination in small letters", {from, to, "", "", "", "delhi"}, {"13", "14"}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share the same check.
        SCOPED_TRACE(c.name);
        const NDSearchStatement statement = SearchStatement(c.filters);
        EXPECT_EQ(refsOf(gMainConnection->query(statement.sql, statement.params)), c.refs);
    }
    // The screen's filters reach the statement.
    open([&](ui::Form& form) {
        driver.focus("txtName");
        // "[", "[a" and "[a]" each match record 13, so no search comes back empty and no answer
        // has to be queued.
        driver.type("[a]");
        EXPECT_EQ(references(form), Cells{"13"});
        for (int i = 0; i < 3; ++i) driver.press(ui::key::Back);
        EXPECT_EQ(references(form), (Cells{"9", "10", "11", "12", "13", "14"}));
        driver.focus("txtConsignNo");
        // The address box is empty again by now, so the consignment number is the only condition
        // besides the dates.
        driver.type("43");
        driver.click("cmdFind");
        EXPECT_EQ(references(form), Cells{"11"});
    });
}

TEST_F(NDSearchTest, EveryKeyOfTheAddressCostsOneStatementAndNoValueBecomesStatementText) {
    // Both texts hold quotes that would end a literal if they were joined into the statement.
    // Record 2 shares the dates, the status and the SHREE prefix, so it would appear beside record
    // 1 if the OR took effect.
    const char* hostile = "X' OR '1'='1'; DROP TABLE tab_NonDelivery; --";
    const char* hostileBranch = "B' OR 1=1 --";
    add({.ref = 1, .destination = hostile, .branch = hostileBranch});
    add({.ref = 2, .destination = "MUMBAI"});
    open([&](ui::Form& form) {
        driver.focus("cboStatus");
        // Return with no status picked still loads the destinations.
        driver.press(ui::key::Return);
        driver.pick("cboDestination", std::string(hostile));
        driver.press(ui::key::Return);
        driver.pick("cboBranchCode", std::string(hostileBranch));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtName");
        std::vector<long long> perKey;
        for (const char key : std::string("SHREE")) {
            // Counters are read before and after each key, so only the trips caused by that key
            // are counted.
            const auto before = gMainConnection->roundTrips();
            driver.type(std::string(1, key));
            perKey.push_back(gMainConnection->roundTrips().total() - before.total());
            EXPECT_EQ(gMainConnection->roundTrips().reads - before.reads, 1);
            EXPECT_EQ(references(form), Cells{"1"});
            EXPECT_EQ(driver.focusedName(), "txtName");
        }
        // The first key may also ready the statement on the server.
        EXPECT_LE(perKey.front(), 2);
        // One trip per key means the prepared statement is reused, which needs the same statement
        // text for "SH" as for "SHREE".
        for (std::size_t key = 1; key < perKey.size(); ++key) EXPECT_EQ(perKey[key], 1) << key;
        EXPECT_TRUE(driver.messages().empty());
        // Every filter is filled, so each condition is present in the text that is searched for
        // the values.
        const NDSearchFilters filters{Day(1), Day(31), "7", "8", "Normal", hostile, hostileBranch, "SHREE", "ABC"};
        const std::string sql = SearchStatement(filters).sql;
        for (const char* value : {"DROP", "1=1", "SHREE", "ABC", "Normal", "'1'"})
            EXPECT_EQ(sql.find(value), std::string::npos) << value;
    });
    EXPECT_TRUE(gMainConnection->tableExists("tab_NonDelivery"));
}

TEST_F(NDSearchTest, ARefusedSearchIsToldAndTheNextOneRunsNormally) {
    add({.ref = 1});
    open([&](ui::Form& form) {
        // Renaming the table makes the next search fail in the database. It has to happen after
        // open(), whose status look-up still reads the table.
        gMainConnection->execute("ALTER TABLE tab_NonDelivery RENAME TO tab_NonDeliveryAway");
        driver.answerDefault();
        driver.click("cmdFind");
        // An assertion that stops here, because the next line takes the first message and must not
        // do so on an empty list.
        ASSERT_EQ(driver.messages().size(), 1u);
        const auto& told = driver.messages().front().box;
        EXPECT_EQ(told.prompt.rfind("Error ", 0), 0u) << told.prompt;
        EXPECT_EQ(told.icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(told.title, "Despatchly");
        EXPECT_FALSE(form.get<ui::FlexGrid>("msgScreen").visible());
        // Clearing the list lets the last check prove that the second search raised no message of
        // its own.
        driver.clearMessages();
        gMainConnection->execute("ALTER TABLE tab_NonDeliveryAway RENAME TO tab_NonDelivery");
        driver.click("cmdFind");
        EXPECT_EQ(references(form), Cells{"1"});
        EXPECT_TRUE(driver.messages().empty());
    });
}

TEST_F(NDSearchTest, FortyThousandMatchingActionsAreAllShown) {
    constexpr int kActions = 40000;
    // A single recursive statement builds the rows: it starts at 1 and adds one while i is below
    // the limit, so the last is exactly 40000. The limit is bound first and the date second, in
    // the order the marks appear.
    gMainConnection->execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, FromAddr1, ToAddr1, "
        "ReasonCode, Status) SELECT i, ?, 600000 + i, 'MUMBAI', 'B01', 'SHREE TRADERS', 'ABC LTD', 'DA', 'Normal' "
        "FROM n",
        {kActions, Day(10)});
    open([&](ui::Form& form) {
        driver.click("cmdFind");
        const auto& grid = form.get<ui::FlexGrid>("msgScreen");
        ASSERT_TRUE(grid.visible());
        // Each record takes one row and a separator, 80000 in all; the heading and the extra empty
        // row at the end make 80002. Record k stands on row 2k - 1, so the last is on row 79999,
        // with serial number and reference both 40000.
        EXPECT_EQ(grid.rows(), 2 * kActions + 2);
        EXPECT_EQ(grid.textMatrix(2 * kActions - 1, 0), std::to_string(kActions));
        EXPECT_EQ(grid.textMatrix(2 * kActions - 1, 1), std::to_string(kActions));
        EXPECT_TRUE(driver.messages().empty());
    });
}

} // namespace
} // namespace despatchly::queries
