// The dummy POD slip as the printer receives it: after an auto-numbered
// save, and from the Reprint box.

#include "pod_station.h"

#include "pod/frm_pod_create.h"
#include "support/printable_area.h"

#include <algorithm>

namespace despatchly::testing {
namespace {

using pod::frmPodCreate;

// Fills up with blanks to the given length and never cuts: the larger of the two lengths is taken,
// so a text already past the column stays whole. Pad("    SENDER CO", 43) puts what follows at
// index 43.
std::string Pad(std::string text, std::size_t column) {
    text.resize(std::max(text.size(), column), ' ');
    return text;
}

class DummyPodSlipTest : public PodStation {
protected:
    // The row is dated 1 March while the slips are expected to show 07/03/24, so a slip that took
    // its date from PodDate would fail. The third address lines are NULL and must leave an empty
    // line rather than move the lines below up.
    void SetUp() override {
        PodStation::SetUp();
        common::gMainConnection->execute(
            "INSERT INTO DummyPOD (PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, FromAddress3, "
            "ToAddress1, ToAddress2, ToAddress3, Weight, NoOfPcs) "
            "VALUES (?, 'ABC', 5001, 'SENDER CO', 'MG ROAD', NULL, 'RECEIVER LTD', 'PARK ST', NULL, 1.5, '2+3')",
            {db::DateTime::date(2024, 3, 1)});
    }
    // Re&print, the text, Enter.
    void Reprint(const std::string& text) {
        // Checks the way through the frame as well as the print: the button shows it with the
        // focus in its box, and Enter hides it and moves on to cmdNew whether or not a slip was
        // found. Callers that expect a message must queue its answer first.
        OpenFromMenu("mnupod", "frmPodCreate", [&](ui::Form& form) {
            auto& s = dynamic_cast<frmPodCreate&>(form);
            driver.click("cmdReprint");
            EXPECT_TRUE(s.fraReprint.visible());
            EXPECT_EQ(driver.focusedName(), "txtRePrint");
            Enter(text);
            EXPECT_FALSE(s.fraReprint.visible());
            EXPECT_EQ(driver.focusedName(), "cmdNew");
        });
    }
    // The last job's lines, page after page.
    std::vector<gfx::PrintedLine> Printed() const {
        // Keeps the font of each line, which the tests need beside the text. There must be at
        // least one job, since back() on an empty list is undefined; the tests assert the job
        // count before they call this.
        std::vector<gfx::PrintedLine> lines;
        for (std::size_t page = 0; page < printer->jobs().back().pages.size(); ++page)
            for (const gfx::PrintedLine& line : printer->lines(printer->jobs().size() - 1, page))
                lines.push_back(line);
        return lines;
    }
};

TEST_F(DummyPodSlipTest, TheSlipsTwentyOneLinesInTheLaserStyle) {
    Reprint("ABC5001");
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM1");
    const std::string rule = "  " + std::string(80, '-');
    // The two halves are laid out by Pad, the right one starting at index 42 or 43 with the margin
    // of two blanks counted in. The asterisks round ABC5001 are the start and stop signs of Code
    // 39, without which the barcode would not scan. The stored weight 1.5 comes out with three
    // decimals.
    const std::vector<std::string> expected = {
        "  DUMMY POD" + std::string(40, ' ') + "DUMMY POD",
        rule,
        "  Shipper's  From          Date:07/03/24  Consignee's Address",
        "   Address   ZNP",
        rule,
        Pad(Pad("  M/s.", 43) + "M/s.", 67) + "No. Of Pcs :2+3",
        Pad("    SENDER CO", 43) + "RECEIVER LTD",
        Pad("    MG ROAD", 43) + "PARK ST",
        "",
        Pad("", 42) + "PIN CODE:",
        rule,
        Pad("  The Tarvolan", 42) + "Received in Good condition and order.",
        "  Orvanta",
        "",
        "  *ABC5001*",
        "  ABC5001" + std::string(30, ' ') + "Sign. & Stamp" + std::string(10, ' ') + "Weight :1.500",
        "  Consignment Number",
        Pad("", 42) + "Date and time recived",
        rule,
        Pad("", 27) + "NOT TO BE USED FOR BOOKING PURPOSES",
        "  Print Out Date/Time :  07-03-24 / 09:05:07",
    };
    EXPECT_EQ(SlipLines(), expected);
    const std::vector<gfx::PrintedLine> lines = Printed();
    ASSERT_EQ(lines.size(), 21u);
    // The body takes the laser size, or the size below it at which the
    // whole slip stands on the one "VKM1" sheet.
    const double body = lines[0].font.sizePoints;
    EXPECT_LE(body, 10);
    EXPECT_GE(body, 7);
    // Index 14 is the fifteenth line, the barcode, in its own font at 33 points; index 15 is the
    // readable number below it and the only bold line. The trace counts from 1 to match the lines
    // of the slip.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(lines[i].font.name, i == 14 ? "Free 3 of 9" : "Courier New");
        EXPECT_EQ(lines[i].font.sizePoints, i == 14 ? 33 : body);
        EXPECT_EQ(lines[i].font.bold, i == 15);
    }
    EXPECT_EQ(printer->jobs()[0].pages.size(), 1u);
    EXPECT_EQ(ItemsPastPrintableArea(printer->jobs()[0]), std::vector<std::string>{});
}

TEST_F(DummyPodSlipTest, TheDotMatrixStyleHasNoMarginAndGetsItsBodySizeBack) {
    // The style is read from these shared settings, so they must be set before the reprint.
    common::gReportPrinterType = "DOS";
    common::gFontTitle = "Draft 5cpi";
    common::gFontNormal = "Draft 10Cpi";
    common::gLeftMargin = "";
    common::gLaserFontSize = 0;
    Reprint("ABC5001");
    ASSERT_EQ(printer->jobs().size(), 1u);
    const std::vector<gfx::PrintedLine> lines = Printed();
    ASSERT_FALSE(lines.empty());
    // The title's second copy, at column 50, runs past the slip at 5
    // characters an inch: the titles print at 10.
    EXPECT_EQ(lines[0].font.name, "Draft 10Cpi");
    EXPECT_EQ(lines[0].text.substr(0, 9), "DUMMY POD");
    EXPECT_EQ(lines[1].font.name, "Draft 10Cpi");
    // Searched by its whole text, which works because this style puts no margin before it; with
    // the laser margin the same search would find nothing.
    const auto barcode = std::ranges::find(lines, std::string("*ABC5001*"), &gfx::PrintedLine::text);
    ASSERT_NE(barcode, lines.end());
    EXPECT_EQ(barcode->font.name, "Free 3 of 9");
    ASSERT_NE(barcode + 1, lines.end());
    const gfx::PrintedLine& below = *(barcode + 1);
    EXPECT_EQ(below.font.name, "Draft 10Cpi");
    EXPECT_EQ(below.font.sizePoints, lines[1].font.sizePoints);
    EXPECT_TRUE(below.font.bold);
    EXPECT_EQ(below.text.substr(0, 7), "ABC5001");
    EXPECT_EQ(SlipLines().back(), "Print Out Date/Time :  07-03-24 / 09:05:07");
}

// Reprint texts that find no slip: no job, the message, the frame hidden.
TEST_F(DummyPodSlipTest, ReprintTextsWithoutASlip) {
    // In turn: a number that is not on file, a text shorter than an origin, an origin without a
    // number, a letter among the digits, a number of thirteen digits, and the number of the stored
    // slip under another origin. The last one would print if the look-up went by number alone.
    for (const char* text : {"ABC9999", "AB", "ABC", "ABC12X", "ABC1234567890123", "XYZ5001"}) {
        SCOPED_TRACE(text);
        // One answer for each text, as each brings up its own message; TakePrompts at the end is
        // compared with a single prompt, so no message may be left over from the text before.
        driver.answerDefault();
        Reprint(text);
        EXPECT_TRUE(printer->jobs().empty());
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Consignment No. Not Found"});
    }
}

TEST_F(DummyPodSlipTest, AnUnreachablePrinterIsToldAndLeavesNoJob) {
    printer->setAvailable(false);
    driver.answerDefault();
    Reprint("ABC5001");
    EXPECT_TRUE(printer->jobs().empty());
    // Asserted rather than expected, because the lines below index the first message.
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Printer Not Connected. Please Contact Your Administrator.");
    EXPECT_EQ(driver.messages()[0].box.title, "Printer Error");
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
}

} // namespace
} // namespace despatchly::testing
