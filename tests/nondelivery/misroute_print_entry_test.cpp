// The misroute entry that prints its letter, opened through its menu
// command: its loading, the consignment field's checks, the earlier
// reminder it copies, the forward destination, each detail field's keys and
// the register grid that F2 and Edit list.

#include "non_del_station.h"

#include "common/shared_state.h"

#include <gtest/gtest.h>

#include <optional>

namespace despatchly::testing {
namespace {

using namespace common;
using namespace std::chrono;
using nondelivery::frmNonDel;
namespace key = ui::key;

db::DateTime MarchDate(int d) { return db::DateTime::date(2025, 3, d); }

class MisrouteEntry : public NonDelStation {
public:
    void OpenEntry(const std::function<void(frmNonDel&)>& script) { Open("mnu_Misroute_P", script, "frmNonDelPrint"); }
    void Row(long long ref, int day, const char* destination, const char* status, const char* from,
             const char* fDestination = "MADURAI") {
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BookingDate, FromAddr1, "
              "ToAddr1, ReasonCode, FDestination, Remarks1, Status) "
              "VALUES (?, ?, 123456, ?, ?, ?, 'ABC TRADERS', 'AR', ?, 'CALLED', ?)",
              {ref, MarchDate(day), destination, MarchDate(day - 2), from, fDestination, status});
    }
};

TEST_F(MisrouteEntry, ItOpensAsTheMisroutePrintEntry) {
    OpenEntry([&](frmNonDel& f) {
        EXPECT_EQ(f.caption(), "Misroute Entry Print");
        EXPECT_EQ(f.lblTitle.caption(), "Non Delivery - Misroute");
        EXPECT_EQ(f.lblDate.caption(), "Misroute Date");
        EXPECT_EQ(f.cmdSave.caption(), "&Save");
        EXPECT_EQ(f.cmdSave.width(), 915);
        EXPECT_FALSE(f.cmdSave.enabled());
        EXPECT_EQ(f.cmbReason.listCount(), 2);
        EXPECT_FALSE(f.cmbReason.visible());
        EXPECT_FALSE(f.txtBranchCode.visible());
        EXPECT_FALSE(f.txtRNo.visible());
        EXPECT_TRUE(f.txtFDestCode.visible());
        EXPECT_FALSE(f.fraEdit.visible());
        EXPECT_FALSE(f.txtConsignNo.enabled());
        EXPECT_EQ(Focused(), "cmdNew");
        StartEntry(kWednesday);
        EXPECT_EQ(f.dtpBookingDate.text(), "11-Mar-2025");
        EXPECT_EQ(Focused(), "txtConsignNo");
    });
}

TEST_F(MisrouteEntry, NoBranchEndsTheEntry) {
    gAdminConnection->execute("DELETE FROM BranchMaster");
    OpenEntry([&](frmNonDel& f) {
        driver.click("cmdNew");
        driver.answerDefault();  // "No Record Found" of the branch list
        driver.answerDefault();
        driver.press(key::Return);
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"No Record Found", "Branch Names Not Found.....!"}));
        EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
        EXPECT_TRUE(f.isLoaded());
        EXPECT_TRUE(f.cmdExit.enabled());
        EXPECT_EQ(Focused(), "cmdExit");
        EXPECT_FALSE(f.txtConsignNo.enabled());
        EXPECT_TRUE(f.cmdNew.enabled());
    });
}

TEST_F(MisrouteEntry, TheConsignmentFieldChecksEachCode) {
    struct Case {
        const char* code;
        const char* message;
        const char* consignAfter;
        const char* destCodeAfter;
        const char* focus;
    };
    const Case cases[] = {
        {"MAA", nullptr, "MAA", "", "txtConsignNo"},
        {"123456", nullptr, "", "", "txtConsignNo"},
        {"MAA000", nullptr, "", "MAA", "txtConsignNo"},
        {"MAA12E45", nullptr, "", "MAA", "txtConsignNo"},
        {"XYZ123456", "There is No Such Code.", "XYZ123456", "", "txtConsignNo"},
        {"maa123456", nullptr, "MAA123456", "MAA", "dtpBookingDate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        OpenEntry([&](frmNonDel& f) {
            StartEntry(kWednesday);
            if (c.message) driver.answerDefault();
            Scan(c.code);
            EXPECT_EQ(driver.prompts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            EXPECT_EQ(f.txtConsignNo.text(), c.consignAfter);
            EXPECT_EQ(f.txtDestCode.text(), c.destCodeAfter);
            EXPECT_EQ(Focused(), c.focus);
        });
        driver.clearMessages();
    }
}

TEST_F(MisrouteEntry, AnEarlierReminderOfTheLastTwoDaysIsCopied) {
    struct Case {
        const char* name;
        std::function<void(MisrouteEntry&)> rows;
        const char* from;   // "": nothing copied
        const char* message;
        const char* booked = "11-Mar-2025";  // the default: the day before
    };
    const Case cases[] = {
        {"a reminder of the day before", [](MisrouteEntry& s) { s.Row(1, 11, "CHENNAI", "Remainder", "DAY BEFORE"); },
         "DAY BEFORE", nullptr, "09-Mar-2025"},
        {"a reminder of two days before", [](MisrouteEntry& s) { s.Row(1, 10, "CHENNAI", "Remainder", "TWO DAYS"); },
         "TWO DAYS", nullptr, "08-Mar-2025"},
        {"the day before wins",
         [](MisrouteEntry& s) {
             s.Row(1, 10, "CHENNAI", "Remainder", "TWO DAYS");
             s.Row(2, 11, "CHENNAI", "Remainder", "DAY BEFORE");
         },
         "DAY BEFORE", nullptr, "09-Mar-2025"},
        {"three days before", [](MisrouteEntry& s) { s.Row(1, 9, "CHENNAI", "Remainder", "THREE DAYS"); }, "",
         nullptr},
        {"a return of the day before", [](MisrouteEntry& s) { s.Row(1, 11, "CHENNAI", "Return", "RETURNED"); }, "",
         nullptr},
        {"a misroute of the day before", [](MisrouteEntry& s) { s.Row(1, 11, "CHENNAI", "Misroute", "SENT ON"); }, "",
         nullptr},
        {"a reminder of another origin", [](MisrouteEntry& s) { s.Row(1, 11, "MADURAI", "Remainder", "ELSEWHERE"); },
         "", nullptr},
        {"a row of the day itself", [](MisrouteEntry& s) { s.Row(1, 12, "CHENNAI", "Normal", "TODAY"); }, "",
         "Consignment No : 123456 Already Exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Month("DELETE FROM tab_NonDelivery");
        c.rows(*this);
        OpenEntry([&](frmNonDel& f) {
            StartEntry(kWednesday);
            if (c.message) driver.answerDefault();
            Scan("MAA123456");
            EXPECT_EQ(driver.prompts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            EXPECT_EQ(f.txtFromAddr1.text(), c.from);
            const bool copied = *c.from;
            EXPECT_EQ(f.txtToAddr1.text(), copied ? "ABC TRADERS" : "");
            EXPECT_EQ(f.txtFDestination.text(), copied ? "MADURAI" : "");
            EXPECT_EQ(f.txtFDestCode.text(), "");
            EXPECT_EQ(f.txtMessage1.text(), copied ? "CALLED" : "");
            EXPECT_EQ(Focused(), c.message ? "txtConsignNo" : copied ? "txtFDestCode" : "dtpBookingDate");
            EXPECT_EQ(f.dtpBookingDate.text(), c.booked);
        });
        driver.clearMessages();
    }
}

TEST_F(MisrouteEntry, TheForwardDestinationIsTakenByCodeOrByName) {
    struct Case {
        const char* code;
        const char* city;  // nullptr: not reached
        const char* message;
        const char* codeAfter;
        const char* cityAfter;
        const char* focus;
    };
    const Case cases[] = {
        {"ixm", nullptr, nullptr, "IXM", "MADURAI", "txtMessage1"},
        {"zzz", nullptr, "There is No Such Code.", "", "", "txtFDestCode"},
        {"", "madurai", nullptr, "IXM", "MADURAI", "txtMessage1"},
        {"", "nowhere", nullptr, "", "NOWHERE", "txtFDestination"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << "/" << (c.city ? c.city : ""));
        OpenEntry([&](frmNonDel& f) {
            StartEntry(kWednesday);
            Scan("MAA123456");
            driver.press(key::Return);  // the booking date: to the forward destination code
            ASSERT_EQ(Focused(), "txtFDestCode");
            if (c.message) driver.answerDefault();
            Enter(c.code);
            if (c.city) Enter(c.city);
            EXPECT_EQ(driver.prompts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            EXPECT_EQ(f.txtFDestCode.text(), c.codeAfter);
            EXPECT_EQ(f.txtFDestination.text(), c.cityAfter);
            EXPECT_EQ(Focused(), c.focus);
        });
        driver.clearMessages();
    }
    // The city with the code already filled does nothing.
    OpenEntry([&](frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        driver.press(key::Return);
        Enter("ixm");
        driver.focus("txtFDestination");
        f.txtFDestination.setText("CHENNAI");
        driver.press(key::Return);
        EXPECT_EQ(f.txtFDestCode.text(), "IXM");
        EXPECT_EQ(Focused(), "txtFDestination");
    });
}

struct KeyCase {
    const char* field;
    std::optional<const char*> text;  // set before the key; none: as it is
    int keyCode;
    const char* focus;
};

TEST_F(MisrouteEntry, EachDetailFieldWalksOnEnterUpAndEsc) {
    const KeyCase cases[] = {
        {"txtFromAddr1", "", key::Return, "txtFromAddr1"},
        {"txtFromAddr1", "RAVI", key::Return, "txtFromAddr2"},
        {"txtFromAddr2", "", key::Return, "txtToAddr1"},
        {"txtFromAddr2", "STREET", key::Return, "txtFromAddr3"},
        {"txtFromAddr3", "", key::Return, "txtToAddr1"},
        {"txtFromAddr4", "", key::Return, "txtToAddr1"},
        {"txtToAddr1", "", key::Return, "txtToAddr1"},
        {"txtToAddr1", "ABC", key::Return, "txtToAddr2"},
        {"txtToAddr2", "", key::Return, "txtFDestCode"},
        {"txtToAddr3", "", key::Return, "txtFDestCode"},
        {"txtToAddr4", "", key::Return, "txtFDestCode"},
        {"txtMessage1", "", key::Return, "cmdSave"},
        {"txtMessage1", "CALLED", key::Return, "txtMessage2"},
        {"txtMessage2", "", key::Return, "cmdSave"},
        {"txtFromAddr1", std::nullopt, key::Up, "dtpBookingDate"},
        {"txtFromAddr3", std::nullopt, key::Up, "txtFromAddr2"},
        {"txtToAddr2", std::nullopt, key::Up, "txtToAddr1"},
        {"txtMessage1", std::nullopt, key::Up, "txtFDestination"},
        {"txtMessage2", std::nullopt, key::Up, "txtMessage1"},
        {"txtFDestination", std::nullopt, key::Up, "txtFDestCode"},
        {"txtDestination", std::nullopt, key::Up, "txtDestCode"},
        {"txtDestCode", std::nullopt, key::Up, "dtpDate"},
        {"txtFDestCode", std::nullopt, key::Escape, "txtFromAddr1"},
        {"txtDestCode", "IXM", key::Return, "txtConsignNo"},
        {"dtpBookingDate", std::nullopt, key::PageUp, "txtConsignNo"},
        {"dtpBookingDate", std::nullopt, key::Return, "txtFDestCode"},
        {"dtpBookingDate", std::nullopt, key::Escape, "cmdExit"},
        {"txtConsignNo", std::nullopt, key::Up, "dtpDate"},
        {"txtConsignNo", std::nullopt, key::Escape, "cmdExit"},
        {"txtDestination", "MADURAI", key::Return, "txtConsignNo"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.field << " " << c.keyCode);
        OpenEntry([&](frmNonDel&) {
            StartEntry(kWednesday);
            Scan("MAA123456");
            driver.focus(c.field);
            if (c.text) static_cast<ui::TextBox&>(driver.control(c.field)).setText(*c.text);
            driver.press(c.keyCode);
            EXPECT_EQ(Focused(), c.focus);
        });
    }
    // Up from To line 1 and from the forward destination code: the last
    // filled line above.
    OpenEntry([&](frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        f.txtFromAddr3.setText("LINE 3");
        driver.focus("txtToAddr1");
        driver.press(key::Up);
        EXPECT_EQ(Focused(), "txtFromAddr3");
        f.txtToAddr2.setText("LINE 2");
        driver.focus("txtFDestCode");
        driver.press(key::Up);
        EXPECT_EQ(Focused(), "txtToAddr2");
    });
    // Esc in any other detail field cancels the entry, the texts kept.
    for (const char* field : {"txtFromAddr2", "txtToAddr4", "txtFDestination", "txtMessage2", "txtDestination"}) {
        SCOPED_TRACE(field);
        OpenEntry([&](frmNonDel& f) {
            StartEntry(kWednesday);
            Scan("MAA123456");
            driver.focus(field);
            driver.press(key::Escape);
            EXPECT_EQ(Focused(), "cmdExit");
            EXPECT_FALSE(f.txtFromAddr1.enabled());
            EXPECT_EQ(f.txtDestination.text(), "CHENNAI");
        });
    }
}

TEST_F(MisrouteEntry, F2AndEditListTheMisroutesByReference) {
    Row(103, 12, "CHENNAI", "Misroute", "A");
    Row(101, 12, "MADURAI", "Misroute", "B");
    Row(102, 11, "CHENNAI", "Misroute", "C");
    Row(104, 12, "DELHI", "Return", "D");
    OpenEntry([&](frmNonDel& f) {
        StartEntry(kWednesday);
        driver.focus("txtDestCode");
        driver.press(key::F2);
        EXPECT_TRUE(f.fraEdit.visible());
        ASSERT_EQ(f.Dbg1.rowCount(), 2);
        EXPECT_EQ(f.Dbg1.cellText(0, 0), "101");
        EXPECT_EQ(f.Dbg1.cellText(1, 0), "103");
        EXPECT_EQ(f.Dbg1.column(0).caption, "Ref.No");
        EXPECT_EQ(f.Dbg1.column(15).caption, "F.Destination");
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_TRUE(driver.messages().empty());
    });
    OpenEntry([&](frmNonDel& f) {
        driver.click("cmdEdit");
        ASSERT_EQ(f.Dbg1.rowCount(), 3);
        EXPECT_EQ(f.Dbg1.cellText(0, 0), "101");
        EXPECT_EQ(f.Dbg1.cellText(1, 0), "102");
        EXPECT_EQ(f.Dbg1.cellText(2, 0), "103");
    });
}

} // namespace
} // namespace despatchly::testing
