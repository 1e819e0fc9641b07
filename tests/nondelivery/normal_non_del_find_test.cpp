// The find frame of the non-delivery entry screen, opened by Edit or by F2
// in the consignment or origin code: the grid's layout and opening rows in
// both modes, each search as the operator runs it, how Esc closes it, the
// grid's cell rules, F5 and the date change.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/frm_normal_non_del.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;
using namespace std::chrono;
using nondelivery::frmNormalNonDel;
using ui::key::Escape;
using ui::key::Return;

using Refs = std::vector<std::string>;

constexpr year_month_day kThursday{year{2025}, March, day{13}};
constexpr year_month_day kToday{year{2025}, March, day{20}};

class NormalFindFrame : public NonDelStation {
public:
    NormalFindFrame() {
        driver.clock().setNow(local_days{kToday} + hours{10});
        Action(101, "2025-03-12", 123456, "CHENNAI", "MO", "RAVI KUMAR", "Normal", 0);
        Action(102, "2025-03-12", 123457, "MADURAI", "CBE", "RAJ TRADERS", "Remainder", 2);
        Action(103, "2025-03-12", 123456, "MADURAI", "MO", "50 PERCENT", "Return", 4);
        Action(201, "2025-03-12", 300000, "DELHI", "MO", "MISROUTED", "Misroute", 0);
        Action(104, "2025-03-13", 200000, "CHENNAI", "MO", "RAVI", "Normal", 0);
        Action(105, "2025-03-13", 200001, "CHENNAI", "MO", "RANI", "Remainder", 1);
    }

    void Action(long long ref, const char* day, long long consignNo, const char* origin, const char* branch,
                const char* from, const char* status, int remainderNo) {
        const auto date = *db::DateTime::parse(day);
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, Status, RemainderNo, Remarks1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'CALLED')",
              {ref, date, consignNo, origin, branch, date, from, status, remainderNo});
    }

    void OpenEntry(const char* menuItem, const std::function<void(frmNormalNonDel&)>& script) {
        OpenScreen<frmNormalNonDel>(menuItem, "frmNormalNonDel", script);
    }

    static Refs Shown(const frmNormalNonDel& f) {
        Refs refs;
        for (int row = 0; row < f.Dbg1.rowCount(); ++row) refs.push_back(f.Dbg1.cellText(row, 0));
        return refs;
    }

    void SearchDate(year_month_day day) {
        driver.setDate("dtpfraDate", local_seconds{local_days{day}});
        driver.press(Return);
    }
};

TEST_F(NormalFindFrame, EditListsTheModesActionsOfEveryDateInTheModesLayout) {
    struct Case {
        const char* menuItem;
        Refs rows;
        const char* reminderCell;
    };
    for (const Case& c : {Case{"mnu_NonDelivery_Entry", {"101", "104"}, "0"},
                          Case{"MNU_REMAINDER_ENTRY", {"102", "105"}, "2"}}) {
        SCOPED_TRACE(c.menuItem);
        OpenEntry(c.menuItem, [&](frmNormalNonDel& f) {
            driver.click("cmdEdit");
            EXPECT_TRUE(f.fraEdit.visible());
            EXPECT_EQ(Shown(f), c.rows);
            EXPECT_EQ(Focused(), "dtpfraDate");
            EXPECT_EQ(f.dtpfraDate.text(), "20-Mar-2025");
            EXPECT_TRUE(f.lblDelete.visible());
            EXPECT_EQ(f.txtRNo.text(), "0");
            ASSERT_EQ(f.Dbg1.columnCount(), 18);
            EXPECT_EQ(f.Dbg1.column(0).caption, "Reference No");
            EXPECT_EQ(f.Dbg1.column(1).caption, "NonDel Date");
            EXPECT_EQ(f.Dbg1.cellText(0, 1), "12-Mar-2025");
            EXPECT_EQ(f.Dbg1.column(14).caption, "Reason Code");
            EXPECT_EQ(f.Dbg1.column(15).caption, "R.No");
            EXPECT_EQ(f.Dbg1.column(15).width, 700);
            EXPECT_EQ(f.Dbg1.cellText(0, 15), c.reminderCell);
            EXPECT_EQ(f.Dbg1.column(16).caption, "Remarks1");
            EXPECT_EQ(f.Dbg1.column(17).width, 3000);
            EXPECT_EQ(f.lblfraDate.caption(), "Date");
            EXPECT_EQ(f.lblfraDest.caption(), "Destination");
            EXPECT_EQ(f.lblfraBCode.caption(), "Branch Code");

            // Closing leaves the entry disabled with the focus on Exit.
            driver.press(Escape);
            EXPECT_FALSE(f.fraEdit.visible());
            EXPECT_EQ(Focused(), "cmdExit");
            EXPECT_FALSE(f.txtConsign.enabled());
            EXPECT_FALSE(f.lblDelete.visible());
        });
    }
}

TEST_F(NormalFindFrame, F2FromTheEntryListsTheNDDateAndEscReturnsToTheConsignment) {
    for (const char* field : {"txtConsign", "txtDestCode"}) {
        SCOPED_TRACE(field);
        OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
            StartEntry(kThursday);
            driver.type("MAA");
            driver.click(field);
            driver.press(ui::key::F2);
            EXPECT_TRUE(f.fraEdit.visible());
            EXPECT_EQ(Shown(f), Refs{"105"});
            EXPECT_EQ(f.dtpfraDate.text(), "13-Mar-2025");
            EXPECT_EQ(f.txtRNo.text(), "0");
            EXPECT_EQ(Focused(), "dtpfraDate");
            EXPECT_FALSE(f.lblDelete.visible());

            // Every search of the date lists normal, reminder and return
            // actions alike.
            driver.press(Return);
            EXPECT_EQ(Shown(f), (Refs{"104", "105"}));
            EXPECT_EQ(Focused(), "txtfraCNo");
            driver.press(ui::key::Up);
            driver.press(Escape);
            EXPECT_FALSE(f.fraEdit.visible());
            EXPECT_EQ(Focused(), "txtConsign");
            EXPECT_EQ(f.txtConsign.text(), "MAA");
            EXPECT_TRUE(f.txtConsign.enabled());
        });
    }
}

TEST_F(NormalFindFrame, EachSearchNarrowsTheRowsOfTheDate) {
    struct Case {
        const char* name;
        std::function<void(NormalFindFrame&)> steps;
        Refs rows;
        const char* message;  // empty: none
        const char* focus;
        const char* consignBox;
        const char* originBox;
        const char* branchBox;
        const char* fromBox;
    };
    const auto typeEnter = [](const char* text) {
        return [text](NormalFindFrame& s) {
            s.driver.type(text);
            s.driver.press(Return);
        };
    };
    const auto toBranch = [&](NormalFindFrame& s) { typeEnter("")(s), typeEnter("")(s); };
    const auto toFrom = [&](NormalFindFrame& s) { toBranch(s), typeEnter("")(s); };
    const std::vector<Case> cases = {
        {"date", [](NormalFindFrame&) {}, {"101", "102", "103"}, "", "txtfraCNo", "", "", "", ""},
        {"date without actions", [](NormalFindFrame& s) { s.SearchDate(kToday); }, {}, "Record Not Found",
         "dtpfraDate", "", "", "", ""},
        {"consignment", typeEnter("123456"), {"101", "103"}, "", "cboDest", "123456", "", "", ""},
        {"consignment not recorded", typeEnter("300000"), {"101", "102", "103"}, "", "txtfraCNo", "", "", "", ""},
        {"destination with consignment",
         [&](NormalFindFrame& s) { typeEnter("123456")(s), typeEnter("madurai")(s); }, {"103"}, "", "Dbg1",
         "123456", "MADURAI", "", ""},
        {"destination alone", [&](NormalFindFrame& s) { typeEnter("")(s), typeEnter("madurai")(s); },
         {"102", "103"}, "", "cboBCode", "", "MADURAI", "", ""},
        {"destination of a misroute only", [&](NormalFindFrame& s) { typeEnter("")(s), typeEnter("DELHI")(s); },
         {"101", "102", "103"}, "", "cboDest", "", "", "", ""},
        {"branch alone", [&](NormalFindFrame& s) { toBranch(s), typeEnter("cbe")(s); }, {"102"}, "",
         "txtfraFAdd", "", "", "CBE", ""},
        {"branch with consignment",
         [&](NormalFindFrame& s) { typeEnter("123456")(s), typeEnter("")(s), typeEnter("mo")(s); },
         {"101", "103"}, "", "txtfraFAdd", "123456", "", "MO", ""},
        {"branch and destination ignore the consignment",
         [&](NormalFindFrame& s) {
             typeEnter("123457")(s), typeEnter("madurai")(s);
             s.driver.click("cboBCode");
             typeEnter("mo")(s);
         },
         {"103"}, "", "txtfraFAdd", "123457", "MADURAI", "MO", ""},
        {"branch not recorded", [&](NormalFindFrame& s) { toBranch(s), typeEnter("zz")(s); },
         {"101", "102", "103"}, "", "cboBCode", "", "", "", ""},
        {"From address key by key", [&](NormalFindFrame& s) { toFrom(s), s.driver.type("ra"); }, {"101", "102"}, "",
         "txtfraFAdd", "", "", "", "RA"},
        {"From address within a branch",
         [&](NormalFindFrame& s) { toBranch(s), typeEnter("mo")(s), s.driver.type("r"); }, {"101"}, "",
         "txtfraFAdd", "", "", "MO", "R"},
        {"From address matching nothing", [&](NormalFindFrame& s) { toFrom(s), s.driver.type("z"); }, {},
         "Record Not Found", "txtfraFAdd", "", "", "", ""},
        {"Up from the From address", [&](NormalFindFrame& s) { toFrom(s), s.driver.press(ui::key::Up); },
         {"101", "102", "103"}, "", "cboBCode", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
            driver.click("cmdEdit");
            SearchDate(kWednesday);
            driver.clearMessages();
            if (*c.message) driver.answerDefault();
            c.steps(*this);
            EXPECT_EQ(Shown(f), c.rows);
            if (*c.message)
                EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
            else
                EXPECT_TRUE(driver.prompts().empty());
            EXPECT_EQ(Focused(), c.focus);
            EXPECT_EQ(f.txtfraCNo.text(), c.consignBox);
            EXPECT_EQ(f.cboDest.text(), c.originBox);
            EXPECT_EQ(f.cboBCode.text(), c.branchBox);
            EXPECT_EQ(f.txtfraFAdd.text(), c.fromBox);
        });
    }
}

TEST_F(NormalFindFrame, TheListsOfferEveryDestinationOfTheDateAndEveryBranch) {
    OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
        driver.click("cmdEdit");
        SearchDate(kWednesday);
        driver.press(Return);
        Refs origins;
        for (int i = 0; i < f.cboDest.listCount(); ++i) origins.push_back(f.cboDest.list(i));
        std::sort(origins.begin(), origins.end());
        EXPECT_EQ(origins, (Refs{"CHENNAI", "DELHI", "MADURAI"}));
        driver.press(Return);
        Refs branches;
        for (int i = 0; i < f.cboBCode.listCount(); ++i) branches.push_back(f.cboBCode.list(i));
        std::sort(branches.begin(), branches.end());
        EXPECT_EQ(branches, (Refs{"CBE", "MO"}));
        driver.type("cb");
        driver.press(Escape);
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_EQ(f.cboBCode.text(), "");
        EXPECT_EQ(f.cboDest.text(), "");
        EXPECT_EQ(f.txtRNo.text(), "0");
    });
}

TEST_F(NormalFindFrame, EachCellEditIsCheckedCorrectedAndStored) {
    struct Case {
        const char* name;
        const char* menu;
        int row, col;
        const char* typed;
        const char* message;  // empty: none
        const char* cell;     // as the grid shows it afterwards
        long long storedRef;  // the action to read back
        const char* field;
        const char* stored;   // its value as stored ("" for a null)
        int rowAfter;         // the cursor
    };
    const char* reminder = "MNU_REMAINDER_ENTRY";
    const char* normal = "mnu_NonDelivery_Entry";
    const std::vector<Case> cases = {
        {"own reference retyped", normal, 0, 0, "101", "Reference No : 101  Already Exist.", "101", 101,
         "ReferenceNo", "101", 0},
        {"new reference on the last row: the cursor wraps", normal, 2, 0, "555", "", "555", 555, "ConsignNo",
         "123456", 0},
        {"consignment recorded on the day with that destination", normal, 2, 2, "123457",
         "Consignment No : 123457  Already Exist.", "123456", 103, "ConsignNo", "123456", 2},
        {"new consignment on the last row: the cursor wraps", normal, 2, 2, "654321", "", "654321", 103,
         "ConsignNo", "654321", 0},
        {"destination recorded for the consignment", normal, 0, 3, "madurai",
         "Destination : MADURAI  Already Exist.", "CHENNAI", 101, "Destination", "CHENNAI", 0},
        {"destination no city", normal, 0, 3, "nowhere", "", "CHENNAI", 101, "Destination", "CHENNAI", 1},
        {"branch unknown", normal, 0, 4, "zz", "Type Correct Branch Code", "MO", 101, "BranchCode", "MO", 0},
        {"booking date of a later year", normal, 0, 5, "01/02/2027", "Type Correct Date", "12-Mar-2025", 101,
         "BookingDate", "2025-03-12", 0},
        {"booking date", normal, 0, 5, "01/02/2025", "", "01-Feb-2025", 101, "BookingDate", "2025-02-01", 1},
        {"From Address1 emptied", normal, 0, 6, " ", "", "RAVI KUMAR", 101, "FromAddr1", "RAVI KUMAR", 0},
        {"To Address2 in upper case", normal, 0, 11, "lake view", "", "LAKE VIEW", 101, "ToAddr2", "LAKE VIEW", 1},
        {"reason unknown", normal, 0, 14, "qq", "Type Correct Reason Code", "", 101, "ReasonCode", "", 0},
        {"reason known", normal, 0, 14, "ar", "", "AR", 101, "ReasonCode", "AR", 1},
        {"reminder 4 refused", reminder, 1, 15, "4", "Enter Valid Remainder No", "2", 102, "RemainderNo", "2", 1},
        {"reminder blank", reminder, 1, 15, " ", "", "2", 102, "RemainderNo", "2", 1},
        {"reminder 3", reminder, 1, 15, "3", "", "3", 102, "RemainderNo", "3", 2},
        {"reminder column without a rule in the normal mode", normal, 0, 15, "7", "", "7", 101, "RemainderNo", "7",
         0},
        {"remarks 2 in upper case", normal, 0, 17, "called", "", "CALLED", 101, "Remarks2", "CALLED", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEntry(c.menu, [&](frmNormalNonDel& f) {
            driver.click("cmdEdit");
            SearchDate(kWednesday);
            driver.clickCell("Dbg1", c.row, c.col);
            driver.clearMessages();
            if (*c.message) driver.answerDefault();
            driver.type(c.typed);
            driver.press(Return);
            if (*c.message)
                EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
            else
                EXPECT_TRUE(driver.prompts().empty());
            EXPECT_EQ(f.Dbg1.cellText(c.row, c.col), c.cell);
            EXPECT_EQ(f.Dbg1.row(), c.rowAfter);
        });
        db::Recordset stored = gMainConnection->query(
            std::string("SELECT ") + c.field + " FROM tab_NonDelivery WHERE ReferenceNo = ?", {c.storedRef});
        ASSERT_FALSE(stored.eof());
        const db::Value value = stored.field(0);
        const std::string text = value.isNull()                                           ? ""
                                 : std::string(c.field).find("Date") != std::string::npos
                                     ? value.asDateTime().dateOnly().toIsoString().substr(0, 10)
                                     : value.asText();
        EXPECT_EQ(text, c.stored);
        // Each case on the fixture's rows as they were.
        Month("UPDATE tab_NonDelivery SET ReferenceNo = 103 WHERE ReferenceNo = 555");
        Month("UPDATE tab_NonDelivery SET RemainderNo = 2 WHERE ReferenceNo = 102");
        Month("UPDATE tab_NonDelivery SET ConsignNo = 123456 WHERE ReferenceNo = 103");
        Month("UPDATE tab_NonDelivery SET RemainderNo = 0, FromAddr1 = 'RAVI KUMAR', ToAddr2 = NULL "
              "WHERE ReferenceNo = 101");
        Month("UPDATE tab_NonDelivery SET BookingDate = NDDate, ReasonCode = NULL, Remarks2 = NULL");
    }
}

TEST_F(NormalFindFrame, TheGridFiltersKeysByColumnAndMode) {
    struct Case {
        const char* menu;
        int col;
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"mnu_NonDelivery_Entry", 2, "12a3", "123"},
                          Case{"mnu_NonDelivery_Entry", 5, "01a/02", "01/02"},
                          Case{"mnu_NonDelivery_Entry", 14, "dl", "DL"},
                          Case{"mnu_NonDelivery_Entry", 15, "x", "x"},
                          Case{"MNU_REMAINDER_ENTRY", 15, "x3", "3"},
                          Case{"mnu_NonDelivery_Entry", 17, "ab", "AB"}}) {
        SCOPED_TRACE(::testing::Message() << c.menu << " column " << c.col);
        OpenEntry(c.menu, [&](frmNormalNonDel& f) {
            driver.click("cmdEdit");
            SearchDate(kWednesday);
            driver.clickCell("Dbg1", 0, c.col);
            EXPECT_TRUE(f.lblEsc.visible());
            EXPECT_EQ(f.lblDateChange.visible(), false);
            driver.type(c.typed);
            EXPECT_EQ(f.Dbg1.editText(), c.shown);
            driver.press(Escape);
            EXPECT_FALSE(f.lblEsc.visible());
            EXPECT_EQ(Focused(), "dtpfraDate");
        });
    }
}

TEST_F(NormalFindFrame, F5DeletesOnlyTheActionOfTheRowAndLogsIt) {
    Action(106, "2025-03-12", 123456, "CHENNAI", "MO", "SAME ONE", "Return", 4);
    OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
        driver.click("cmdEdit");
        SearchDate(kWednesday);
        ASSERT_EQ(Shown(f), (Refs{"101", "102", "103", "106"}));
        driver.clickCell("Dbg1", 0, 0);
        driver.answer(ui::MsgResult::Yes);
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.messages().back().box.title, "Deletion Operation");
        EXPECT_EQ(Shown(f), (Refs{"102", "103", "106"}));

        // An action deleted meanwhile on another PC: told, nothing logged.
        Month("DELETE FROM tab_NonDelivery WHERE ReferenceNo = 106");
        driver.clickCell("Dbg1", 2, 0);
        driver.clearMessages();
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure To Delete?", "Consign No. Not Found"}));
        EXPECT_EQ(Shown(f), (Refs{"102", "103"}));
        EXPECT_EQ(Focused(), "Dbg1");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 101"), 0);
    db::Recordset log = gMainConnection->query("SELECT Origin, ConsignmentNo, Remarks, EntryType FROM tab_Deleted");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log["Origin"].asText(), "MAA");
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 123456);
    EXPECT_EQ(log["Remarks"].asText(), "Reference No 101");
    EXPECT_EQ(log["EntryType"].asText(), "Non Delivery - Normal");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 1);
    EXPECT_EQ(Trim(gMainConnection->query("SELECT ReasonCode FROM RunsheetDetails").field(0).asText()), "");
}

TEST_F(NormalFindFrame, F2OnTheNDDateMovesTheActionByThePcClock) {
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        driver.click("cmdEdit");
        SearchDate(kWednesday);
        driver.clickCell("Dbg1", 0, 1);
        EXPECT_TRUE(f.lblDateChange.visible());
        driver.type("13");
        driver.press(Return);
        EXPECT_EQ(f.Dbg1.cellText(0, 1), "12-Mar-2025");  // the date changes only here:
        driver.press(ui::key::F2);
        EXPECT_TRUE(f.fraDateChange.visible());
        EXPECT_FALSE(f.cmdDateOk.enabled());
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Mar-2025");
        EXPECT_EQ(Focused(), "dtpChangeDate");

        // Esc and Return write nothing.
        driver.press(Escape);
        EXPECT_FALSE(f.fraDateChange.visible());
        EXPECT_EQ(Focused(), "Dbg1");
        driver.press(ui::key::F2);
        driver.setDate("dtpChangeDate", local_seconds{local_days{kThursday}});
        driver.press(Return);
        driver.click("cmdDateExit");
        EXPECT_FALSE(f.fraDateChange.visible());
        EXPECT_EQ(Focused(), "Dbg1");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ModiUser IS NOT NULL"), 0);

        // At the main office only a date of the open monthly database (January 2025).
        gMainOffice = true;
        driver.press(ui::key::F2);
        driver.setDate("dtpChangeDate", local_seconds{local_days{kThursday}});
        driver.press(Return);
        EXPECT_TRUE(f.cmdDateOk.enabled());
        driver.clearMessages();
        driver.answerDefault();
        driver.click("cmdDateOk");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Select Correct Month / Year"});
        EXPECT_EQ(driver.messages().back().box.title, "Date Selection Error");
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Mar-2025");
        EXPECT_FALSE(f.cmdDateOk.enabled());
        EXPECT_EQ(Focused(), "dtpChangeDate");

        gMainOffice = false;
        driver.setDate("dtpChangeDate", local_seconds{local_days{kThursday}});
        driver.press(Return);
        driver.click("cmdDateOk");
        EXPECT_FALSE(f.fraDateChange.visible());
        EXPECT_EQ(Shown(f), (Refs{"102", "103"}));
        EXPECT_EQ(f.Dbg1.col(), 1);
        EXPECT_EQ(Focused(), "Dbg1");
    });
    db::Recordset moved =
        gMainConnection->query("SELECT NDDate, ModiUser, ModiDate FROM tab_NonDelivery WHERE ReferenceNo = 101");
    EXPECT_EQ(moved["NDDate"].asDateTime().dateOnly(), db::DateTime::date(2025, 3, 13));
    EXPECT_EQ(moved["ModiUser"].asText(), "OPER1");
    EXPECT_EQ(moved["ModiDate"].asDateTime(), db::DateTime::dateTime(2025, 3, 20, 10, 0, 0));
}

} // namespace
} // namespace despatchly::testing
