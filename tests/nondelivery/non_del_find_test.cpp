// The find frame of the return and misroute screen, opened by Edit or by F2
// in the origin code field: the grid's layout and rows, each search as the
// operator runs it, and how Esc closes the frame.

#include "non_del_station.h"

#include "common/shared_state.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;
using nondelivery::frmNonDel;
using ui::key::Escape;
using ui::key::Return;

constexpr std::chrono::year_month_day kThursday{std::chrono::year{2025}, std::chrono::March, std::chrono::day{13}};
constexpr std::chrono::year_month_day kEmptyDay{std::chrono::year{2025}, std::chrono::March, std::chrono::day{20}};

class FindFrame : public NonDelStation {
public:
    FindFrame() {
        Action(101, "2025-03-12", 123456, "CHENNAI", "RAVI KUMAR", "Return");
        Action(102, "2025-03-12", 123457, "MADURAI", "RAJ TRADERS", "Return");
        Action(103, "2025-03-12", 123456, "MADURAI", "50 PERCENT", "Return");
        Action(104, "2025-03-13", 200000, "CHENNAI", "RAVI", "Return");
        Action(201, "2025-03-12", 300000, "CHENNAI", "MISROUTED", "Misroute");
        Action(301, "2025-03-12", 400000, "DELHI", "NORMAL ONE", "Normal");
    }

    void Action(long long ref, const char* day, long long consignNo, const char* origin, const char* from,
                const char* status) {
        const auto date = *db::DateTime::parse(day);
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, Status, FDestination) VALUES (?, ?, ?, ?, 'MO', ?, ?, ?, ?)",
              {ref, date, consignNo, origin, date, from, status, std::string(status) == "Misroute" ? "MADURAI" : ""});
    }

    std::vector<std::string> Shown(const frmNonDel& f) {
        std::vector<std::string> refs;
        for (int row = 0; row < f.Dbg1.rowCount(); ++row) refs.push_back(f.Dbg1.cellText(row, 0));
        return refs;
    }

    void SearchDate(std::chrono::year_month_day day) {
        driver.setDate("dtpfraDate", std::chrono::local_seconds{std::chrono::local_days{day}});
        driver.press(Return);
    }
};

using Refs = std::vector<std::string>;

TEST_F(FindFrame, EditListsEveryActionOfTheModeLaidOut) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        driver.click("cmdEdit");
        EXPECT_TRUE(f.fraEdit.visible());
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_TRUE(f.lblDelete.visible());
        EXPECT_EQ(Shown(f), (Refs{"101", "102", "103", "104"}));
        ASSERT_EQ(f.Dbg1.columnCount(), 18);
        EXPECT_EQ(f.Dbg1.column(0).caption, "Ref.No");
        EXPECT_EQ(f.Dbg1.column(1).caption, "NonDel Date");
        EXPECT_EQ(f.Dbg1.cellText(0, 1), "12-Mar-2025");
        EXPECT_EQ(f.Dbg1.cellText(3, 5), "13-Mar-2025");
        EXPECT_EQ(f.Dbg1.cellText(0, 3), "CHENNAI");
        EXPECT_EQ(f.Dbg1.column(6).caption, "From Address1");
        EXPECT_EQ(f.Dbg1.column(6).width, 3500);
        EXPECT_EQ(f.Dbg1.column(16).caption, "Remarks1");
        EXPECT_EQ(f.Dbg1.column(17).caption, "Remarks2");
        EXPECT_TRUE(driver.messages().empty());
    });
    Open("mnu_Misroute", [&](frmNonDel& f) {
        driver.click("cmdEdit");
        EXPECT_EQ(Shown(f), Refs{"201"});
        EXPECT_EQ(f.Dbg1.column(15).caption, "F.Destination");
        EXPECT_EQ(f.Dbg1.column(15).width, 2500);
        EXPECT_EQ(f.Dbg1.cellText(0, 15), "MADURAI");
    });
}

TEST_F(FindFrame, EachSearchNarrowsTheRowsOfTheDate) {
    struct Case {
        const char* name;
        std::function<void(FindFrame&)> steps;
        Refs rows;
        const char* message;  // empty: none
        const char* focus;
        const char* consignBox;
        const char* originBox;
        const char* fromBox;
    };
    const auto typeEnter = [](const char* text) {
        return [text](FindFrame& s) {
            s.driver.type(text);
            s.driver.press(Return);
        };
    };
    const std::vector<Case> cases = {
        {"date", [](FindFrame&) {}, {"101", "102", "103"}, "", "txtfraCNo", "", "", ""},
        {"date without actions", [](FindFrame& s) { s.SearchDate(kEmptyDay); }, {}, "Record Not Found",
         "dtpfraDate", "", "", ""},
        {"consignment", typeEnter("123456"), {"101", "103"}, "", "cboDest", "123456", "", ""},
        {"consignment not recorded", typeEnter("999"), {"101", "102", "103"}, "", "txtfraCNo", "", "", ""},
        {"blank consignment", typeEnter(""), {"101", "102", "103"}, "", "cboDest", "", "", ""},
        {"origin with consignment",
         [&](FindFrame& s) { typeEnter("123456")(s), typeEnter("madurai")(s); }, {"103"}, "", "Dbg1", "123456",
         "MADURAI", ""},
        {"origin alone",
         [&](FindFrame& s) { typeEnter("")(s), typeEnter("madurai")(s); }, {"102", "103"}, "", "txtfraFAdd", "",
         "MADURAI", ""},
        {"origin of another status only",
         [&](FindFrame& s) { typeEnter("")(s), typeEnter("DELHI")(s); }, {"101", "102", "103"}, "", "cboDest", "",
         "", ""},
        {"From address key by key",
         [&](FindFrame& s) { typeEnter("")(s), typeEnter("")(s), s.driver.type("ra"); }, {"101", "102"}, "",
         "txtfraFAdd", "", "", "RA"},
        {"From address with a pattern sign",
         [&](FindFrame& s) { typeEnter("")(s), typeEnter("")(s), s.driver.type("5%t"); }, {"103"}, "",
         "txtfraFAdd", "", "", "5%T"},
        {"From address ignores the consignment beside an origin",
         [&](FindFrame& s) {
             typeEnter("123457")(s), typeEnter("madurai")(s);
             s.driver.click("txtfraFAdd");
             s.driver.type("5");
         },
         {"103"}, "", "txtfraFAdd", "123457", "MADURAI", "5"},
        {"From address matching nothing",
         [&](FindFrame& s) { typeEnter("")(s), typeEnter("")(s), s.driver.type("z"); }, {}, "Record Not Found",
         "txtfraFAdd", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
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
            EXPECT_EQ(f.txtfraFAdd.text(), c.fromBox);
        });
    }
}

TEST_F(FindFrame, TheOriginListOffersEveryStatusOfTheDate) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        driver.click("cmdEdit");
        SearchDate(kWednesday);
        driver.press(Return);
        std::vector<std::string> origins;
        for (int i = 0; i < f.cboDest.listCount(); ++i) origins.push_back(f.cboDest.list(i));
        std::sort(origins.begin(), origins.end());
        EXPECT_EQ(origins, (std::vector<std::string>{"CHENNAI", "DELHI", "MADURAI"}));
        driver.type("xx");
        driver.press(Escape);
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_EQ(f.cboDest.text(), "");
        EXPECT_EQ(f.cboDest.listCount(), 3);
    });
}

TEST_F(FindFrame, EscInTheDateClosesTheFrameByHowItWasOpened) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        driver.click("cmdEdit");
        SearchDate(kWednesday);
        driver.type("123");
        driver.press(Escape);
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_EQ(f.txtfraCNo.text(), "");
        driver.press(Escape);
        EXPECT_FALSE(f.fraEdit.visible());
        EXPECT_EQ(Focused(), "cmdExit");
        EXPECT_FALSE(f.txtConsignNo.enabled());
        EXPECT_TRUE(f.cmdNew.enabled());
        EXPECT_TRUE(f.cmdEdit.enabled());

        StartEntry(kThursday);
        driver.click("txtDestCode");
        driver.press(ui::key::F2);
        EXPECT_TRUE(f.fraEdit.visible());
        EXPECT_EQ(Shown(f), Refs{"104"});
        EXPECT_EQ(Focused(), "dtpfraDate");
        driver.press(Escape);
        EXPECT_FALSE(f.fraEdit.visible());
        EXPECT_EQ(Focused(), "txtDestCode");
        EXPECT_TRUE(f.txtConsignNo.enabled());
    });
}

} // namespace
} // namespace despatchly::testing
