// The misroute entry screen that prints its letter, opened through its menu
// command: the save prints one letter on the current printer after the run
// sheet line is stored; a printer away is told and the action stands.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "printing/paper_form_operations.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;
using nondelivery::frmNonDel;
using ui::key::Return;

class MisroutePrint : public NonDelStation {
public:
    MisroutePrint() {
        printing::AddPaperForm(printers, kOfficePrinter, gfx::FormSize{254000, 152400}, "VKM2");
        gReportPrinterType = "LASER";
        gLaserFontSize = 10;
    }

    // The misroute of MAA123456 forwarded to MADURAI, up to Save.
    void SaveMisroute(frmNonDel& f, bool printerAway) {
        EXPECT_EQ(f.lblTitle.caption(), "Non Delivery - Misroute");
        EXPECT_EQ(f.cmdSave.caption(), "&Save");
        StartEntry(kWednesday);
        Scan("MAA123456");
        driver.press(Return);
        Enter("IXM");
        Enter();
        driver.answerDefault();
        if (printerAway) driver.answerDefault();
        driver.click("cmdSave");
    }
};

TEST_F(MisroutePrint, TheSavePrintsOneLetterAfterTheRunsheetLineIsStored) {
    Open(
        "mnu_Misroute_P", [&](frmNonDel& f) { SaveMisroute(f, false); }, "frmNonDelPrint");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Successfully Misroute Saved."});
    ASSERT_EQ(office.jobs().size(), 1u);
    EXPECT_TRUE(label.jobs().empty());
    EXPECT_EQ(office.jobs()[0].settings.formName, "VKM2");
    // The letter at the station's laser size, or the one size below it at
    // which its page fits the sheet.
    bool anyText = false;
    const std::vector<gfx::PrintedLine> lines = office.lines(0, 0);
    for (const gfx::PrintedLine& line : lines) {
        anyText = anyText || !line.text.empty();
        EXPECT_EQ(line.font.sizePoints, lines.front().font.sizePoints);
    }
    EXPECT_LE(lines.front().font.sizePoints, 10);
    EXPECT_TRUE(anyText);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 123456 AND DeliveryStatus = 'N' "
                    "AND ReasonCode = 'FD'"),
              1);
}

TEST_F(MisroutePrint, APrinterAwayIsToldAndTheActionStands) {
    office.setAvailable(false);
    Open(
        "mnu_Misroute_P", [&](frmNonDel& f) {
            SaveMisroute(f, true);
            EXPECT_EQ(Focused(), "txtConsignNo");
        },
        "frmNonDelPrint");
    EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Successfully Misroute Saved.",
                                                          "Printer not Connected. Please Contact Your Administrator"}));
    EXPECT_EQ(driver.messages().back().box.title, "Print Error");
    EXPECT_TRUE(office.jobs().empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE Status = 'Misroute'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 123456 AND ReasonCode = 'FD'"), 1);
    EXPECT_FALSE(gMainConnection->inTransaction());
}

// A printer that, as each job arrives, reads the consignment's run sheet
// line on a connection of its own, as another PC would.
class WatchingPrinter final : public gfx::RecordingPrinter {
public:
    WatchingPrinter(const gfx::PaperForms* forms, const TestStation& station)
        : RecordingPrinter("Watching Laser", forms), station_(station) {}
    std::string seen;

protected:
    void submit(gfx::PrintJob job) override {
        auto other = station_.openMonth();
        db::Recordset line = other->query("SELECT DeliveryStatus, ReasonCode FROM RunsheetDetails "
                                          "WHERE ConsignmentNo = 123456");
        seen = line.field(0).asText() + "/" + line.field(1).asText();
        RecordingPrinter::submit(std::move(job));
    }

private:
    const TestStation& station_;
};

TEST_F(MisroutePrint, AnotherPcReadsTheRunsheetLineStoredWhileTheLetterPrints) {
    auto& watching = static_cast<WatchingPrinter&>(
        printers.add(std::make_unique<WatchingPrinter>(&printers.forms(), station)));
    printing::AddPaperForm(printers, watching.deviceName(), gfx::FormSize{254000, 152400}, "VKM2");
    printers.setCurrent(watching.deviceName());
    Open(
        "mnu_Misroute_P", [&](frmNonDel& f) { SaveMisroute(f, false); }, "frmNonDelPrint");
    ASSERT_EQ(watching.jobs().size(), 1u);
    EXPECT_EQ(watching.seen, "N/FD");
}

} // namespace
} // namespace despatchly::testing
