// The misroute letter reprint through "Misroute Reprint" at the main office:
// the date's types, the consignment's tests and the letter, as a table of
// the codes and changes an operator makes.

#include "nd_letter_station.h"

#include "nondelivery/letters/frm_misroute_reprint.h"
#include "nondelivery/reprint_receiving_screens.h"
#include "shell/menu_commands.h"

namespace despatchly::testing {
namespace {

using namespace std::chrono;
using nondelivery::frmNormalNonDelReprint;

class MisrouteReprintTest : public NdLetterStation {
public:
    MisrouteReprintTest() {
        nondelivery::RegisterReprintAndReceivingScreens();
        Add({.reference = 100301, .ndDate = "2025-01-12", .consignNo = 123, .branch = "", .status = "Misroute",
             .remainderNo = 0, .fDestination = "MADURAI", .reason = "FD"});
        Add({.reference = 100302, .ndDate = "2025-01-12", .consignNo = 223344, .status = "Remainder"});
        Add({.reference = 100303, .ndDate = "2025-01-11", .consignNo = 777, .status = "Return"});
    }
    void Reprint(const std::function<void(frmNormalNonDelReprint&)>& script) {
        OpenScreen<frmNormalNonDelReprint>("mnuMisReprint", "frmNormalNonDelReprint", script);
    }
    // New, the date, Enter, and Enter on the type.
    void ToConsignment(local_days day = kTwelfth) {
        driver.click("cmdNew");
        driver.setDate("dtpDate", local_seconds{day});
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
    }
};

TEST_F(MisrouteReprintTest, TheLetterOfAFoundConsignmentPrintsWithoutTheAddressTable) {
    Reprint([&](frmNormalNonDelReprint& s) {
        EXPECT_EQ(s.caption(), "Non Delivery - Misroute Reprint.");
        EXPECT_EQ(Focused(), "cmdNew");
        EXPECT_FALSE(s.txtCNo.enabled());
        ToConsignment();
        ASSERT_EQ(s.cboNonDeliveryType.listCount(), 1);
        EXPECT_EQ(s.cboNonDeliveryType.text(), "Misroute");
        EXPECT_EQ(Focused(), "txtCNo");
        Enter("maa000123");
        EXPECT_EQ(Focused(), "cmdPrint");
        driver.click("cmdPrint");
        EXPECT_EQ(Focused(), "dtpDate");
        EXPECT_EQ(s.cboNonDeliveryType.listCount(), 0);
        EXPECT_FALSE(s.cmdPrint.enabled());
    });
    ASSERT_EQ(office.jobs().size(), 1u);
    EXPECT_EQ(office.jobs()[0].settings.formName, "VKM2");
    bool title = false, table = false;
    for (const std::string& line : office.lineTexts(0, 0)) {
        title = title || line.find("MISROUTE DOCUMENT") != std::string::npos;
        table = table || line.find("Consignor") != std::string::npos;
    }
    EXPECT_TRUE(title);
    EXPECT_FALSE(table);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE Status = 'Misroute' AND ConsignNo = 123"), 1);
}

TEST_F(MisrouteReprintTest, WhatTheConsignmentAndPrintAnswer) {
    struct Case {
        const char* code;
        const char* message;  // after Enter in the box; empty: none
        bool printReady;
        const char* printMessage;  // after Print, when it is ready
    };
    const Case cases[] = {
        {"ABC", "", false, ""},
        {"123", "", false, ""},
        {"ABC0", "", false, ""},
        {"ABC12E4", "", false, ""},
        {"XYZ000123", "There is No Such ConsignNo in 12-Jan-2025", false, ""},
        {"MAA223344", "", true, "There is No Data to Take Print"},  // a row of another status
    };
    for (const Case& c : cases) {
        Reprint([&](frmNormalNonDelReprint& s) {
            ToConsignment();
            driver.clearMessages();
            if (*c.message)
                driver.answerDefault();
            Enter(c.code);
            EXPECT_EQ(driver.prompts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
                << c.code;
            EXPECT_EQ(s.cmdPrint.enabled(), c.printReady) << c.code;
            if (!c.printReady) {
                EXPECT_EQ(s.txtCNo.text(), "") << c.code;
                EXPECT_EQ(Focused(), "txtCNo") << c.code;
                return;
            }
            driver.answerDefault();
            driver.click("cmdPrint");
            EXPECT_EQ(driver.messages().back().box.prompt, c.printMessage) << c.code;
            EXPECT_EQ(driver.messages().back().box.title, "Kimbrelo");
            EXPECT_EQ(Focused(), "cmdExit");
        });
    }
    EXPECT_TRUE(office.jobs().empty());
}

TEST_F(MisrouteReprintTest, TheDateChangedAfterTheFindIsTheDatePrintUses) {
    Reprint([&](frmNormalNonDelReprint&) {
        ToConsignment();
        Enter("MAA123");
        driver.setDate("dtpDate", local_seconds{local_days{year{2025} / 1 / 11}});
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(driver.messages().back().box.prompt, "There is No Data to Take Print");
    });
    EXPECT_TRUE(office.jobs().empty());
}

// The type listed for the 12th, then the date moved to the 11th, which has
// a return but no misroute: the type's Enter says so.
TEST_F(MisrouteReprintTest, ATypeTakenAfterTheDateMovedToADayWithoutItSaysSo) {
    Reprint([&](frmNormalNonDelReprint&) {
        driver.click("cmdNew");
        driver.setDate("dtpDate", local_seconds{kTwelfth});
        driver.press(ui::key::Return);
        ASSERT_EQ(Focused(), "cboNonDeliveryType");
        driver.setDate("dtpDate", local_seconds{local_days{year{2025} / 1 / 11}});
        driver.focus("cboNonDeliveryType");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"There is No Misroute Records in 11-Jan-2025"});
        EXPECT_EQ(Focused(), "cboNonDeliveryType");
    });
}

TEST_F(MisrouteReprintTest, DatesWithoutRowsOrWithoutMisroutes) {
    Reprint([&](frmNormalNonDelReprint& s) {
        driver.click("cmdNew");
        driver.setDate("dtpDate", local_seconds{local_days{year{2025} / 1 / 13}});
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.messages().back().box.prompt, "There is No Records in 13-Jan-2025");
        driver.clearMessages();
        driver.setDate("dtpDate", local_seconds{local_days{year{2025} / 1 / 11}});
        driver.press(ui::key::Return);
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(Focused(), "dtpDate");
        EXPECT_EQ(s.cboNonDeliveryType.listCount(), 0);
        // Another month moves into the working month first.
        driver.setDate("dtpDate", local_seconds{local_days{year{2025} / 3 / 12}});
        driver.press(ui::key::Return);
        EXPECT_EQ(ui::formatDateTime(s.dtpDate.value(), "dd-MMM-yyyy"), "12-Jan-2025");
        EXPECT_EQ(s.cboNonDeliveryType.listCount(), 0);
        driver.press(ui::key::Escape);
        EXPECT_EQ(Focused(), "cmdNew");
        EXPECT_FALSE(s.dtpDate.enabled());
    });
}

} // namespace
} // namespace despatchly::testing
