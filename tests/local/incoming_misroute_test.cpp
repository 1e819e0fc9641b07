// The incoming misroute entry, opened from "Incoming Misroute Entry": the
// destination list, the consignment checks, the entry row with its misroute
// action in the non-delivery register, the day's grid and its CSV file.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_imf_misroute_entry.h"
#include "platform/sys/utf8.h"
#include "shell/program_end.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using local::frmIMF_Misroute_Entry;
using ui::MsgResult;

// Drives the misroute screen through its menu command with the clock, the cities, one manifest and
// the reference counter fixed, so that dates and numbers can be expected exactly.
class IncomingMisrouteTest : public LocalStationTest {
protected:
    void SetUp() override {
        LocalStationTest::SetUp();
        // A Sunday, which the screen's day box is checked against; the date also goes into the
        // name of the CSV file.
        clock->setNow(db::DateTime::dateTime(2025, 1, 5, 9, 30, 0));
        common::gStationCode = "ZNP";
        // M_X is there for its underscore, which SQL's LIKE reads as any one character: typing m_
        // must list this city and not MAA and MAD with it.
        gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('MAA', 'CHENNAI'), "
                                 "('M_X', 'UNDERSCORE'), ('MAD', 'MADURAI'), ('DEL', 'DELHI')");
        // The one manifest holding consignment 12345678. Its 2 pieces, 0.25 kg and date of 4
        // January are what the entry and the register row are expected to take over.
        gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                                 "ConsignmentNo, SerialNo, NOOFPCS) VALUES (?, 1, 0.25, 'ZNP', 'DEL', 12345678, 1, 2)",
                                 {db::DateTime::date(2025, 1, 4)});
        // The last number used is 100233, so the first register row must get 100234.
        common::gAdminConnection->execute("INSERT INTO ReferenceNoMaster (ReferenceStartNo, ReferenceEndNo, "
                                          "LastReferenceNo) VALUES (100000, 199999, 100233)");
    }
    void TearDown() override {
        shell::ScreenRegistry::Unregister("frmIMF_Misroute_Entry");
        LocalStationTest::TearDown();
    }
    void ThroughMisrouteMenu(const std::function<void(frmIMF_Misroute_Entry&)>& body) {
        // Stays false when the menu command opens nothing; without it the body and its checks
        // would be skipped and the test would pass.
        bool shown = false;
        // The handler is set before the menu command runs, since that call shows the screen
        // modally and the body has to run inside it.
        driver.onModal("frmIMF_Misroute_Entry", [&](ui::Form& screen) {
            shown = true;
            // A cast to a reference throws when another form came up under this name.
            body(dynamic_cast<frmIMF_Misroute_Entry&>(screen));
            // The body may have closed the screen itself, and then there is no Exit button to
            // click.
            if (screen.isLoaded())
                driver.click("cmdExit");
        });
        shell::RunMenuCommand(*screens, "mnu_MisrouteEntry");
        EXPECT_TRUE(shown);
    }
    // "ma", Enter, the first listed station, Enter.
    void ChooseChennai() {
        // The prefix lists MAA and MAD, in that order, so entry 0 is CHENNAI.
        driver.focus("txtCityCode");
        driver.type("ma");
        driver.press(ui::key::Return);
        driver.pick("lstDestination", 0);
        driver.press(ui::key::Return);
    }
};

TEST_F(IncomingMisrouteTest, AKnownConsignmentIsRecordedWithItsRegisterRowAndExported) {
    // The same consignment already recorded on the day before: no bar to today's entry.
    gMainConnection->execute("INSERT INTO tbl_Incoming_Misroute_Entry (Imf_Date, ConsignmentNo, Origin, ConNo) "
                             "VALUES (?, 'DEL12345678', 'DEL', 12345678)",
                             {db::DateTime::date(2025, 1, 4)});
    // One long pass through a single screen: the steps build on each other, and the later row
    // counts include what the earlier steps wrote.
    ThroughMisrouteMenu([&](frmIMF_Misroute_Entry& s) {
        EXPECT_EQ(s.caption(), "Incoming Misroute Entry");
        EXPECT_EQ(s.dtpManifestDate.text(), "05-Jan-2025");
        EXPECT_EQ(s.txtMFDay.text(), "Sunday");
        // The consignment box opens with New, so nothing can be scanned before it.
        EXPECT_FALSE(s.txtConsignmentNo.enabled());

        driver.click("cmdNew");
        EXPECT_TRUE(s.chkDestLock.checked());
        EXPECT_EQ(driver.focusedName(), "txtCityCode");

        // No destination chosen yet: refused.
        driver.focus("txtConsignmentNo");
        driver.answerDefault();
        Scan("DEL12345678");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter or Select Correct destination"});

        // Prompts pile up in the driver, so they are cleared before the next step compares them.
        driver.clearMessages();
        driver.focus("txtCityCode");
        driver.type("m_");
        ASSERT_EQ(s.lstDestination.listCount(), 1);
        EXPECT_EQ(s.lstDestination.list(0).substr(0, 3), "M_X");
        s.txtCityCode.setText("");
        driver.type("ma");
        EXPECT_EQ(s.txtCityCode.text(), "MA");
        ASSERT_EQ(s.lstDestination.listCount(), 2);
        // The code filled to 10 characters, a bar, and the name filled to 40: CHENNAI has 7
        // letters, so 33 blanks follow.
        EXPECT_EQ(s.lstDestination.list(0), "MAA       |CHENNAI" + std::string(33, ' '));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "lstDestination");
        driver.answerDefault();
        // Enter in the list with no entry picked is refused and also empties the typed code, so
        // the choice starts over.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter or Select Correct destination"});
        EXPECT_EQ(s.txtCityCode.text(), "");
        ChooseChennai();
        EXPECT_EQ(s.txtCityCode.text(), "MAA");
        EXPECT_EQ(s.txtDestination.text(), "CHENNAI");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

        // The point and the dash are dropped before the number is stored as DEL12345678.
        Scan("D.E-L12345678");
        // The date in the condition leaves out the row of 4 January inserted at the start; the
        // count further down sees both rows.
        db::Recordset entry = gMainConnection->query(
            "SELECT Imf_Date, ConsignmentNo, Origin, ConNo, NoOfPcs, Weight, Misroute_Code, Misroute_Destn, "
            "CREATE_USER, CREATE_DATE, CREATE_MACHINE, Tran_Date FROM tbl_Incoming_Misroute_Entry WHERE Imf_Date = ?",
            {db::DateTime::date(2025, 1, 5)});
        ASSERT_FALSE(entry.eof());
        EXPECT_EQ(entry.field(0).asDateTime(), db::DateTime::date(2025, 1, 5));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_Incoming_Misroute_Entry"), 2);
        EXPECT_EQ(entry.field(1).asText(), "DEL12345678");
        EXPECT_EQ(entry.field(2).asText(), "DEL");
        EXPECT_EQ(entry.field(3).asInteger(), 12345678);
        // Pieces and weight were not typed in: they come from the manifest row.
        EXPECT_EQ(entry.field(4).asInteger(), 2);
        EXPECT_DOUBLE_EQ(entry.field(5).asDouble(), 0.25);
        EXPECT_EQ(entry.field(6).asText(), "MAA");
        EXPECT_EQ(entry.field(7).asText(), "CHENNAI");
        EXPECT_EQ(entry.field(8).asText(), "OPER1");
        EXPECT_FALSE(entry.field(9).isNull());
        EXPECT_FALSE(entry.field(11).isNull());
        EXPECT_FALSE(entry.field(10).asText().empty());
        db::Recordset action = gMainConnection->query(
            "SELECT ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, ReasonCode, Remarks1, "
            "Status, FDestination, FromAddr1, ToAddr1, Weight, NoOfPcs, CreateUser FROM tab_NonDelivery");
        ASSERT_FALSE(action.eof());
        // One above the last reference number, 100233.
        EXPECT_EQ(action.field(0).asInteger(), 100234);
        EXPECT_EQ(action.field(1).asDateTime(), db::DateTime::date(2025, 1, 5));
        EXPECT_EQ(action.field(2).asInteger(), 12345678);
        // This column receives the origin DEL, while the misroute destination CHENNAI goes into
        // FDestination.
        EXPECT_EQ(action.field(3).asText(), "DEL");
        EXPECT_EQ(action.field(4).asText(), "ZNP");
        // The booking date is the manifest's date, one day before the date of the register row.
        EXPECT_EQ(action.field(5).asDateTime(), db::DateTime::date(2025, 1, 4));
        EXPECT_EQ(action.field(6).asText(), "MR");
        EXPECT_EQ(action.field(7).asText(), "DOC");
        EXPECT_EQ(action.field(8).asText(), "Misroute");
        EXPECT_EQ(action.field(9).asText(), "CHENNAI");
        EXPECT_EQ(action.field(10).asText(), "-");
        EXPECT_EQ(action.field(11).asText(), "-");
        EXPECT_DOUBLE_EQ(action.field(12).asDouble(), 0.25);
        EXPECT_EQ(action.field(13).asInteger(), 2);
        // The grid lists the entries of the screen's day, so the one from 4 January is not in it.
        EXPECT_EQ(s.CellGrid1.Rows(), 1);
        EXPECT_EQ(s.CellGrid1.CellText(0, 1), "DEL12345678");
        EXPECT_EQ(s.txtConsignmentNo.text(), "");
        // The box is emptied and keeps the focus, ready for the next scan.
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

        struct Refusal {
            const char* code;
            std::vector<std::string> prompts;
        };
        // The first code is refused as a repeat on the same day. An origin must have three
        // letters, so DE and DELH are told so. A letter among the digits, a number of zero and one
        // of 15 digits are turned down without a prompt.
        const Refusal refusals[] = {
            {"DEL12345678", {"This Consignment No. is Already Exist."}},
            {"DE12345678", {"Enter Correct Origin"}},
            {"DELH12345678", {"Enter Correct Origin"}},
            {"DEL12A45", {}},
            {"DEL0", {}},
            {"DEL123456789012345", {}},
            {"   ", {"Enter Consignment No."}},
        };
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.code);
            driver.clearMessages();
            // As many answers are queued as prompts are expected.
            for (std::size_t i = 0; i < r.prompts.size(); ++i)
                driver.answerDefault();
            Scan(r.code);
            EXPECT_EQ(driver.prompts(), r.prompts);
            // Both counts stay where the first scan left them, so a refused code writes neither an
            // entry nor a register row.
            EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_Incoming_Misroute_Entry"), 2);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), 1);
            // Emptied by hand so that text left by a refused scan does not run into the next one.
            s.txtConsignmentNo.setText("");
        }

        // A consignment no manifest holds: one piece and 0.250 offered,
        // nothing written.
        driver.clearMessages();
        Scan("DEL555");
        EXPECT_EQ(s.txtNoOfPcs.text(), "1");
        EXPECT_EQ(s.txtWeight.text(), "0.250");
        // The weight is open for typing, as there is no manifest to take it from; the entry waits
        // for the clerk.
        EXPECT_FALSE(s.txtWeight.locked());
        EXPECT_EQ(driver.focusedName(), "txtWeight");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_Incoming_Misroute_Entry"), 2);

        const std::filesystem::path folder = station.folders().dataDir() / "ConvertedExcelFile";
        // Answers the question at the end of the export, whether to open the file, so no other
        // program is started.
        driver.answer(MsgResult::No);
        driver.click("cmdExcel");
        std::ifstream csv(folder / "IMF_Misrout_Report_As_on_2025_Jan_05.csv");
        std::string first;
        std::getline(csv, first);
        // The first 23 characters are the length of the title; what follows it on that line is not
        // checked.
        EXPECT_EQ(first.substr(0, 23), "Incoming Misroute Entry");
        EXPECT_EQ(driver.prompts().back(), "File IMF_Misrout_Report_As_on_2025_Jan_05.csv was saved to your "
                                           "Application Excel path " + folder.string() + ".\r\nDo you want to open it?");
    });
}

// Codes and names beyond ASCII take their width in characters: each entry
// is valid text, the code in 10 characters and the name in 40, a longer
// name cut after a whole character.
TEST_F(IncomingMisrouteTest, TheDestinationListCountsCharactersNotBytes) {
    const std::string longName = "नमस्ते नगर पुरानी बस्ती का बहुत लंबा नाम है जी";  // 46 characters
    // The Devanagari code has 7 characters but far more bytes in UTF-8, so padding by bytes would
    // add no blanks and move the bar.
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ÉB1', 'ÉVORA BAIXA'), (?, ?)",
                             {"नमस्ते7", longName});
    ThroughMisrouteMenu([&](frmIMF_Misroute_Entry& s) {
        driver.click("cmdNew");
        driver.focus("txtCityCode");
        driver.type(" ");  // a blank prefix lists every station
        // Maps each entry to its index, so the test does not depend on where these cities sort in
        // the list.
        std::map<std::string, int> entries;
        for (int i = 0; i < s.lstDestination.listCount(); ++i) entries[s.lstDestination.list(i)] = i;
        const std::string devanagari = "नमस्ते7   |" + sys::utf8Substr(longName, 0, 40);
        const std::string accented = "ÉB1       |ÉVORA BAIXA" + std::string(29, ' ');
        ASSERT_TRUE(entries.contains(devanagari));
        ASSERT_TRUE(entries.contains(accented));
        EXPECT_TRUE(entries.contains("MAA       |CHENNAI" + std::string(33, ' ')));
        for (const auto& [entry, index] : entries) {
            SCOPED_TRACE(entry);
            // 10 for the code, 1 for the bar and 40 for the name, counted in characters.
            EXPECT_EQ(sys::utf8Length(entry), 51u);
            EXPECT_EQ(sys::utf8Substr(entry, 10, 1), "|");
        }
        // Picks each entry and checks that code and name are cut out of it again without padding.
        // The long name comes back with its first 40 characters, as the list holds no more.
        for (const auto& [entry, code, name] :
             {std::tuple{devanagari, "नमस्ते7", sys::utf8Substr(longName, 0, 40)},
              std::tuple{accented, "ÉB1", std::string("ÉVORA BAIXA")}}) {
            driver.focus("txtCityCode");
            driver.type(" ");
            // The index was taken from the earlier listing and holds because the same blank prefix
            // lists the same cities again.
            driver.pick("lstDestination", entries.at(entry));
            driver.press(ui::key::Return);
            EXPECT_EQ(s.txtCityCode.text(), code);
            EXPECT_EQ(s.txtDestination.text(), name);
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        }
    });
}

// Entry and register row are written together or not at all: when the second fails, the first must
// not remain.
TEST_F(IncomingMisrouteTest, AFailedRegisterRowLeavesNeitherRow) {
    ThroughMisrouteMenu([&](frmIMF_Misroute_Entry&) {
        driver.click("cmdNew");
        ChooseChennai();
        // The register's table is away, so its row cannot be written.
        gMainConnection->execute("ALTER TABLE tab_NonDelivery RENAME TO tab_NonDelivery_away");
        // Queued for the error message that the failing scan brings up.
        driver.answerDefault();
        Scan("DEL12345678");
        // Put back before the checks, because the count of the register below needs the table
        // under its own name.
        gMainConnection->execute("ALTER TABLE tab_NonDelivery_away RENAME TO tab_NonDelivery");
        ASSERT_EQ(driver.messages().size(), 1u);
        // A result of 0 means the prompt begins with this text; the reason that follows it is left
        // open.
        EXPECT_EQ(driver.messages()[0].box.prompt.rfind("The misroute was not recorded: ", 0), 0u);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_Incoming_Misroute_Entry"), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), 0);
        // The failure is handled inside the screen: the program goes on and the clerk can scan
        // again.
        EXPECT_FALSE(shell::ProgramEnded());
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    });
}

} // namespace
} // namespace despatchly::testing
