// The hand-over of an incoming manifest recorded from the "Incoming Manifest
// Entry" menu item: giver and receiver by their employee barcodes.

#include "manifests/corrections/frm_mf_receiver_entry.h"

#include "correction_station.h"
#include "shell/server_values.h"
#include "support/form_layout.h"

#include <gtest/gtest.h>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using common::gMainConnection;
using ui::MsgResult;

// Fills in the hand-over form and checks the row it leaves in RUN_IMF_SCAN_DET. The constructor
// adds two employees; enter types the four boxes up to the Save button, save clicks it and hands
// back the last message, and rows flattens what was stored into comparable text. A manifest number
// saved again for the same day updates its row, while another day gets a row of its own. Refused
// entries must leave no row at all.
class ReceiverEntryTest : public ::testing::Test {
protected:
    ReceiverEntryTest() {
        gMainConnection->execute("INSERT INTO RUN_EMPLOYEE_MASTER (EMP_ID, EMP_NAME, BAR_CODE, ACTIVE_STATUS) VALUES "
                                 "(1, 'RAMU', 'E100', 1), (2, 'SITA', 'E200', 0)");
    }
    void open(const std::function<void(frmMF_ReceiverEntry&)>& script) {
        EXPECT_TRUE(fixture.fromMenu("mnu_IMF_Entry", "frmMF_ReceiverEntry",
                                     [&](ui::Form& form) { script(static_cast<frmMF_ReceiverEntry&>(form)); }));
    }
    // New, then each box typed with Enter; the remark's Enter leads to Save.
    void enter(const std::string& manifest, const std::string& given, const std::string& received,
               const std::string& remark) {
        driver.click("cmdNew");
        // A failed ASSERT leaves only this helper; the calling test goes on from there.
        ASSERT_EQ(driver.focusedName(), "txtManifestNo");
        // The texts go to whichever box has the focus, so their order must follow the way Enter
        // moves: manifest, giver, receiver, remark.
        for (const std::string& text : {manifest, given, received, remark}) {
            driver.type(text);
            driver.press(Return);
        }
        ASSERT_EQ(driver.focusedName(), "cmdSave");
    }
    std::string save() {
        // Messages of earlier saves are dropped, so the text returned can only come from this one;
        // "" means that no message came up.
        driver.clearMessages();
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        return driver.prompts().empty() ? "" : driver.prompts().back();
    }
    // The rows of a manifest number, each as its columns in order, the
    // stamps' times as "set" or "".
    std::vector<std::string> rows(const std::string& manifest) {
        std::vector<std::string> found;
        db::Recordset rs = gMainConnection->query(
            "SELECT * FROM RUN_IMF_SCAN_DET WHERE MANIFESTNO = ? ORDER BY TRAN_DATE", {manifest});
        for (; !rs.eof(); rs.moveNext()) {
            std::string row;
            // Columns are read by position from a SELECT *, so a change in the table's column
            // order shifts every expected string in these tests.
            for (std::size_t i = 0; i < 15; ++i) {
                std::string value = rs.field(i).asText();
                // The date column has to equal the server's day without a time; one stored with a
                // time of day would read as "other".
                if (i == 0)
                    value = rs.field(i).asDateTime() == today ? "today" : "other";
                else if ((i == 5 || i == 8) && !value.empty())
                    value = "set";
                row += (i ? "|" : "") + value;
            }
            found.push_back(row);
        }
        return found;
    }

    testing::CorrectionStation fixture;
    ui::headless::Driver& driver = fixture.driver;
    // Taken once when the fixture is built, and without its time part, so that it can be compared
    // directly with the stored date.
    const db::DateTime today = shell::GetServerDate().dateOnly();
};

TEST_F(ReceiverEntryTest, ASecondSaveUpdatesTheRowAndKeepsItsCreation) {
    open([&](frmMF_ReceiverEntry& screen) {
        EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(screen.cmdSave.enabled());
        for (ui::TextBox* box : {&screen.txtManifestNo, &screen.txtGivenBy, &screen.txtReceivedBy, &screen.txtRemarks})
            EXPECT_FALSE(box->enabled()) << box->name();
        // Typed in lower case to show that the boxes turn it into capitals: "mf123" is stored as
        // MF123 and "e100" finds E100.
        enter("mf123", "e100", "e200", " ");
        EXPECT_EQ(screen.txtManifestNo.text(), "MF123");
        EXPECT_EQ(save(), "SUCCESSFULLY SAVED");
        EXPECT_EQ(driver.focusedName(), "txtManifestNo");
        EXPECT_EQ(screen.txtGivenBy.text(), "");
        EXPECT_FALSE(screen.cmdSave.enabled());
    });
    // The receiver comes first, then who created the row, when and where, then three empty columns
    // for the update, then the giver. The blank remark is stored as "-".
    const std::string created = "today|MF123|E200|2|SITA|set|OPER1|PC07||||E100|1|RAMU|-";
    EXPECT_EQ(rows("MF123"), std::vector<std::string>{created});
    // Another computer name lets the update's stamp be told from the creation's: PC07 must stay
    // and PC09 must appear beside it.
    driver.setComputerName("PC09");
    open([&](frmMF_ReceiverEntry&) {
        // One employee both gives and receives; an inactive one counts.
        enter("MF123", "E200", "E200", "late");
        EXPECT_EQ(save(), "SUCCESSFULLY UPDATED");
    });
    EXPECT_EQ(rows("MF123"),
              std::vector<std::string>{"today|MF123|E200|2|SITA|set|OPER1|PC07|set|OPER1|PC09|E200|2|SITA|LATE"});
}

TEST_F(ReceiverEntryTest, AMovedPickerSavesAndUpdatesUnderItsOwnDay) {
    open([&](frmMF_ReceiverEntry&) {
        enter("MF9", "E100", "E200", "A");
        EXPECT_EQ(save(), "SUCCESSFULLY SAVED");
        // The first round finds no MF9 row for 15 January 2020 and adds one, though today's
        // exists; the second finds that row and updates it.
        for (const char* outcome : {"SUCCESSFULLY SAVED", "SUCCESSFULLY UPDATED"}) {
            enter("MF9", "E200", "E100", "B");
            // Set after enter, which clicks New, and set again in each round.
            driver.setDate("dtpTranDate",
                           std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2020} / 1 / 15}});
            EXPECT_EQ(save(), outcome);
        }
    });
    const std::vector<std::string> found = rows("MF9");
    // Three saves but two rows, the 2020 one first by date.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].substr(0, 10), "other|MF9|");
    // The stamp directly before the giver is the update's. Had the second save not filled it, the
    // giver would follow empty columns, as in "PC07||||E200".
    EXPECT_NE(found[0].find("|set|OPER1|PC07|E200|"), std::string::npos);
    EXPECT_EQ(found[1], "today|MF9|E200|2|SITA|set|OPER1|PC07||||E100|1|RAMU|A");
}

TEST_F(ReceiverEntryTest, BlankBoxesAndUnknownBarcodesAreRefused) {
    struct Case {
        const char* box;  // the box emptied or changed just before Save
        const char* text;
        const char* message;
    };
    // E10 is only the beginning of E100 and E200, so its refusal shows that a barcode must match
    // as a whole.
    const Case cases[] = {
        {"txtManifestNo", " ", "Enter Manifest No"},
        {"txtGivenBy", "", "Enter Issued Staff Barcode"},
        {"txtReceivedBy", "", "Enter Received Staff Barcode"},
        {"txtGivenBy", "X999", "Enter Correct Issued Staff Barcode"},
        {"txtReceivedBy", "E10", "Enter Correct Received Staff Barcode"},
    };
    open([&](frmMF_ReceiverEntry& screen) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            // Each case starts from a complete, valid entry and spoils a single box, so the
            // message can come from no other box.
            enter("MF5", "E100", "E200", "");
            // Set directly, without Enter, so it is the check made by Save that has to catch the
            // bad value.
            screen.get<ui::TextBox>(c.box).setText(c.text);
            EXPECT_EQ(save(), c.message);
            EXPECT_EQ(driver.focusedName(), c.box);
        }
        // Enter in a blank box stays there with its message.
        driver.click("cmdNew");
        driver.answer(MsgResult::Ok);
        driver.press(Return);
        EXPECT_EQ(driver.prompts().back(), "Enter Manifest No");
        EXPECT_EQ(driver.focusedName(), "txtManifestNo");
    });
    EXPECT_EQ(rows("MF5"), std::vector<std::string>{});
}

} // namespace
} // namespace despatchly::manifests
