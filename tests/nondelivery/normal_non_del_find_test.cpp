// The find frame of the non-delivery entry screen, opened by Edit or by F2
// in the consignment or origin code: the grid's layout and opening rows in
// both modes, each search as the operator runs it, and how Esc closes it.

#include "non_del_station.h"

#include "common/shared_state.h"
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

} // namespace
} // namespace despatchly::testing
