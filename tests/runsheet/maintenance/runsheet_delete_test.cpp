// The run sheet consignment delete, opened from "Runsheet Docs Delete".

#include "maintenance_station.h"

#include "common/shared_state.h"
#include "runsheet/maintenance/frm_runsheet_delete.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using runsheet::frmRunsheetDelete;
using ui::MsgResult;

constexpr const char* kItem = "mnu_RunsheetDoc_Delete";
constexpr const char* kForm = "frmRunsheetDelete";

class RunsheetDeleteTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        AddRunsheet(7, 3);
        AddLine({.runsheetNo = 7, .number = 1234});
        AddLine({.runsheetNo = 7, .number = 1111, .returnPod = db::DateTime::date(2024, 12, 18)});
        AddLine({.runsheetNo = 9, .number = 5678, .load = 2});
    }
    void Through(const std::function<void(frmRunsheetDelete&)>& body) {
        ThroughMenu(kItem, kForm, [&](ui::Form& form) { body(dynamic_cast<frmRunsheetDelete&>(form)); });
    }
    // The date's loads, then the load chosen.
    void ChooseLoad(const std::string& load) {
        driver.focus("dtpRunsheetDate");
        driver.press(ui::key::Return);
        driver.pick("cboLoad", load);
        driver.press(ui::key::Return);
    }
    void Scan(const std::string& code) {
        driver.type(code);
        driver.press(ui::key::Return);
    }
    std::vector<std::string> Values(frmRunsheetDelete& s) {
        return {s.lblRunsheet.caption(),   s.lblStaffCode.caption(), s.lblReturnPODDate.caption(),
                s.lblBranchCode.caption(), s.lblAreaName.caption(),  s.lblDRS.caption()};
    }
    long long Lines(long long runsheetNo, long long number) {
        return Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND ConsignmentNo = ?",
                     {runsheetNo, number});
    }
    long long Documents(long long runsheetNo) {
        return Count("SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ?", {runsheetNo});
    }
};

TEST_F(RunsheetDeleteTest, ScenarioDeletesTheLineLogsItAndLowersTheRunsheetsCount) {
    Through([&](frmRunsheetDelete& s) {
        EXPECT_EQ(s.caption(), "Runsheet Delete.");
        EXPECT_EQ(s.lblHeading.caption(), "Runsheet Delete");
        EXPECT_EQ(Values(s), std::vector<std::string>(6, " -"));
        EXPECT_FALSE(s.cmdDelete.enabled());
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});

        driver.focus("dtpRunsheetDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(s.cboLoad.listCount(), 2);
        EXPECT_EQ(s.cboLoad.list(0), "1");
        EXPECT_EQ(s.cboLoad.list(1), "2");
        EXPECT_EQ(driver.focusedName(), "cboLoad");
        driver.pick("cboLoad", "1");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtConsignNo");
        driver.type("abc1234");
        EXPECT_EQ(s.txtConsignNo.text(), "ABC1234");
        driver.press(ui::key::Return);
        EXPECT_EQ(Values(s), (std::vector<std::string>{"7", "RAMU", "-", "ZNP", "MG ROAD", "4401"}));
        EXPECT_TRUE(s.cmdDelete.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdDelete");

        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdDelete");
        ASSERT_EQ(driver.prompts(),
                  (std::vector<std::string>{"Are u Sure to Delete this Record", "Successfully Deleted..."}));
        const ui::MessageBox& question = driver.messages()[0].box;
        EXPECT_EQ(question.icon, ui::MsgIcon::Question);
        EXPECT_EQ(question.buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(question.defaultButton, 2);
        EXPECT_EQ(question.title, kCompany);
        EXPECT_EQ(driver.messages()[1].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(Values(s), std::vector<std::string>(6, ""));
        EXPECT_EQ(s.txtConsignNo.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtConsignNo");
        EXPECT_FALSE(s.cmdDelete.enabled());
        EXPECT_EQ(s.cboLoad.text(), "1");  // the next consignment of the load follows at once
    });
    EXPECT_EQ(Lines(7, 1234), 0);
    EXPECT_EQ(Lines(7, 1111), 1);
    EXPECT_EQ(Documents(7), 2);
    db::Recordset log = common::gMainConnection->query(
        "SELECT EntryDate, origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser FROM tab_Deleted");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log.field(0).asDateTime().dateOnly(), kRunsheetDay);
    EXPECT_EQ(log.field(1).asText(), "ABC");
    EXPECT_EQ(log.field(2).asInteger(), 1234);
    EXPECT_EQ(log.field(3).asText(), "Runsheet Entry");
    EXPECT_EQ(log.field(4).asText(), "7");
    EXPECT_EQ(log.field(5).asText(), "PC-1");
    EXPECT_EQ(log.field(6).asText(), "ADMIN");
    log.moveNext();
    EXPECT_TRUE(log.eof());
}

TEST_F(RunsheetDeleteTest, AFoundLineShowsItsReturnPodDate) {
    Through([&](frmRunsheetDelete& s) {
        ChooseLoad("1");
        Scan("ABC1111");
        EXPECT_EQ(s.lblReturnPODDate.caption(), "18-12-2024");
    });
}

TEST_F(RunsheetDeleteTest, CodesThatAreNoConsignmentAreClearedWithoutAMessage) {
    const char* codes[] = {"ABC0", "123", "ABC", "ABC12X", "ABC1E5", "ABC123456789012345", "  "};
    Through([&](frmRunsheetDelete& s) {
        ChooseLoad("1");
        for (const char* code : codes) {
            SCOPED_TRACE(code);
            Scan(code);
            EXPECT_TRUE(driver.prompts().empty());
            EXPECT_EQ(s.txtConsignNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtConsignNo");
            EXPECT_FALSE(s.cmdDelete.enabled());
            EXPECT_EQ(Values(s), std::vector<std::string>(6, " -"));
        }
    });
}

TEST_F(RunsheetDeleteTest, AConsignmentNotOnTheLoadIsNotInRunsheet) {
    struct Case {
        const char* code;
        const char* prompt;
    };
    const Case cases[] = {{"ABC5678", "Consignment Number : 5678 Not in Runsheet."},  // on load 2
                          {"ABC01235", "Consignment Number : 01235 Not in Runsheet."},
                          {"XYZ1234", "Consignment Number : 1234 Not in Runsheet."}};
    Through([&](frmRunsheetDelete& s) {
        ChooseLoad("1");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            driver.clearMessages();
            driver.answerDefault();
            Scan(c.code);
            ASSERT_EQ(driver.prompts(), std::vector<std::string>{c.prompt});
            EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
            EXPECT_EQ(s.txtConsignNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtConsignNo");
        }
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 3);
}

TEST_F(RunsheetDeleteTest, AnsweringNoAbortsAndKeepsTheLineShown) {
    Through([&](frmRunsheetDelete& s) {
        ChooseLoad("1");
        Scan("ABC1234");
        driver.answer(MsgResult::No);
        driver.answerDefault();
        driver.click("cmdDelete");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are u Sure to Delete this Record",
                                                              "Process Aborted ......................"}));
        EXPECT_EQ(s.lblRunsheet.caption(), "7");
        EXPECT_FALSE(s.cmdDelete.enabled());
        EXPECT_EQ(driver.focusedName(), "txtConsignNo");
    });
    EXPECT_EQ(Lines(7, 1234), 1);
    EXPECT_EQ(Documents(7), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 0);
}

TEST_F(RunsheetDeleteTest, ADateWithoutLinesHasNoLoadDetails) {
    Through([&](frmRunsheetDelete& s) {
        ChooseLoad("2");
        driver.setDate("dtpRunsheetDate", std::chrono::local_days{std::chrono::year{2024} / 12 / 17});
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"There is No Load Details"});
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        EXPECT_EQ(s.cboLoad.listCount(), 2);  // as it was
    });
}

TEST_F(RunsheetDeleteTest, OneCodeOnTwoRunsheetsOfTheLoadLeavesTheOtherRunsheetsLine) {
    AddRunsheet(8, 1);
    AddLine({.runsheetNo = 8, .number = 1234});
    Through([&](frmRunsheetDelete& s) {
        ChooseLoad("1");
        Scan("ABC1234");
        EXPECT_EQ(s.lblRunsheet.caption(), "7");  // the first line
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdDelete");
        EXPECT_EQ(driver.prompts().back(), "Successfully Deleted...");
    });
    EXPECT_EQ(Lines(7, 1234), 0);
    EXPECT_EQ(Lines(8, 1234), 1);
    EXPECT_EQ(Documents(7), 2);
    EXPECT_EQ(Documents(8), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted WHERE Remarks = '7' AND ConsignmentNo = 1234"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 1);
}

TEST_F(RunsheetDeleteTest, ALineGoneBeforeTheDeleteIsSaidAndNothingIsLogged) {
    Through([&](frmRunsheetDelete&) {
        ChooseLoad("1");
        Scan("ABC1234");
        common::gMainConnection->execute("DELETE FROM RunsheetDetails WHERE ConsignmentNo = 1234");
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdDelete");
        EXPECT_EQ(driver.prompts().back(), "Consignment Number : 1234 Not in Runsheet.");
    });
    EXPECT_EQ(Documents(7), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 0);
}

TEST_F(RunsheetDeleteTest, AFailedLogWriteLeavesTheLineAndTheCountAndIsShown) {
    Through([&](frmRunsheetDelete& s) {
        ChooseLoad("1");
        Scan("ABC1234");
        common::gMainConnection->execute("DROP TABLE tab_Deleted");
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdDelete");
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages()[1].box.icon, ui::MsgIcon::Critical);
        EXPECT_NE(driver.prompts()[1], "Successfully Deleted...");
        EXPECT_EQ(s.lblRunsheet.caption(), "7");
        EXPECT_EQ(driver.focusedName(), "txtConsignNo");
    });
    EXPECT_EQ(Lines(7, 1234), 1);
    EXPECT_EQ(Documents(7), 3);
}

TEST_F(RunsheetDeleteTest, ChangingTheDateOrLoadAfterALookUpDeletesTheLineShown) {
    Through([&](frmRunsheetDelete&) {
        ChooseLoad("1");
        Scan("ABC1234");
        driver.pick("cboLoad", "2");
        driver.setDate("dtpRunsheetDate", std::chrono::local_days{std::chrono::year{2024} / 12 / 17});
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdDelete");
        EXPECT_EQ(driver.prompts().back(), "Successfully Deleted...");
    });
    EXPECT_EQ(Lines(7, 1234), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 2);
}

TEST_F(RunsheetDeleteTest, TheConsignmentFieldTakesCapitalsAndNoBlanks) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"abc1234", "ABC1234"}, {"a b c 1", "ABC1"}, {"Zz9-", "ZZ9-"}, {" ", ""}};
    Through([&](frmRunsheetDelete& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            s.txtConsignNo.setText("");
            driver.focus("txtConsignNo");
            driver.type(c.typed);
            EXPECT_EQ(s.txtConsignNo.text(), c.shown);
        }
    });
}

TEST_F(RunsheetDeleteTest, NewClearsTheLineAndStartsAtTheDate) {
    Through([&](frmRunsheetDelete& s) {
        ChooseLoad("1");
        Scan("ABC1234");
        driver.click("cmdNew");
        EXPECT_EQ(Values(s), std::vector<std::string>(6, ""));
        EXPECT_EQ(s.cboLoad.listCount(), 0);
        EXPECT_FALSE(s.cmdDelete.enabled());
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
    });
}

TEST_F(RunsheetDeleteTest, EscInEachFieldGoesToExit) {
    const char* fields[] = {"dtpRunsheetDate", "cboLoad", "txtConsignNo"};
    Through([&](frmRunsheetDelete&) {
        for (const char* field : fields) {
            SCOPED_TRACE(field);
            driver.focus(field);
            driver.press(ui::key::Escape);
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        }
    });
}

} // namespace
} // namespace despatchly::testing
