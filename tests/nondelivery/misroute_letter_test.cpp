// The misroute covering letters through "Misroute Letter" on a branch
// installation: the destinations of a date, Show with its count, and one
// letter a selected destination, each headed from its own first row.

#include "nd_letter_station.h"

#include "nondelivery/letters/frm_misroute_letter.h"
#include "nondelivery/reprint_receiving_screens.h"
#include "support/printed_page.h"
#include "shell/menu_commands.h"
#include "support/printable_area.h"


namespace despatchly::testing {
namespace {

using namespace std::chrono;
using nondelivery::frmMisrouteLetter;

class MisrouteLetterTest : public NdLetterStation {
public:
    MisrouteLetterTest() {
        nondelivery::RegisterReprintAndReceivingScreens();
        common::gMainOffice = false;
        common::gCompanyName = "Tarvolan Couriers";
        driver.clock().setNow(local_days{year{2025} / 1 / 12} + hours{10});
        long long reference = 100301;
        for (long long consignNo : {123457LL, 123458LL})
            Add({.reference = reference++, .ndDate = "2025-01-12", .consignNo = consignNo, .branch = "",
                 .status = "Misroute", .remainderNo = 0, .fDestination = "MADURAI", .bookingDate = "2025-01-11",
                 .reason = "FD"});
        for (long long consignNo : {500001LL, 500002LL, 500003LL})
            Add({.reference = reference++, .ndDate = "2025-01-12", .consignNo = consignNo, .destination = "MADURAI",
                 .branch = "", .status = "Misroute", .remainderNo = 0, .fDestination = "CHENNAI",
                 .bookingDate = "2025-01-10", .reason = "FD"});
        Add({.reference = 100399, .ndDate = "2025-01-12", .consignNo = 999, .status = "Remainder"});
        // Misroutes of another day: CHENNAI's the day after, TRICHY's only on
        // the 10th.
        Add({.reference = 100395, .ndDate = "2025-01-13", .consignNo = 123459, .branch = "", .status = "Misroute",
             .remainderNo = 0, .fDestination = "MADURAI", .bookingDate = "2025-01-11", .reason = "FD"});
        Add({.reference = 100396, .ndDate = "2025-01-10", .consignNo = 700001, .destination = "TRICHY", .branch = "",
             .status = "Misroute", .remainderNo = 0, .fDestination = "CHENNAI", .bookingDate = "2025-01-09",
             .reason = "FD"});
    }
    void Letters(const std::function<void(frmMisrouteLetter&)>& script) {
        OpenScreen<frmMisrouteLetter>("mnuMisRouteLetter", "frmMisrouteLetter", script);
    }
    // The lines of a job, sheet after sheet, each from column 1 (the
    // margin's blanks included), trailing blanks cut.
    std::vector<std::string> Job(std::size_t job) {
        std::vector<std::string> lines;
        for (const gfx::DrawnPage& sheet : office.jobs().at(job).pages)
            for (std::string& line : PageLines(sheet))
                lines.push_back(std::move(line));
        return lines;
    }
};

TEST_F(MisrouteLetterTest, TwoSelectedDestinationsGiveTwoLettersEachFromItsOwnRows) {
    Letters([&](frmMisrouteLetter& s) {
        EXPECT_EQ(Focused(), "dtpFromDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(s.lstOrigin.listCount(), 2);
        EXPECT_EQ(Focused(), "lstOrigin");
        s.lstOrigin.setSelected(0, true);
        s.lstOrigin.setSelected(1, true);
        s.lstOrigin.setListIndex(-1);
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "cmdShow");
        driver.click("cmdShow");
        ASSERT_EQ(s.msgReturn.rows(), 7);
        EXPECT_EQ(s.msgReturn.textMatrix(1, 0), "1");
        EXPECT_EQ(s.msgReturn.textMatrix(5, 0), "5");
        EXPECT_EQ(s.msgReturn.textMatrix(1, 1), "11-01-2025");
        EXPECT_EQ(s.msgReturn.textMatrix(6, 2), "No.of Docs");
        EXPECT_EQ(s.msgReturn.textMatrix(6, 3), "5");
        EXPECT_EQ(Focused(), "msgReturn");
        EXPECT_FALSE(s.proBar.visible());
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "cmdPrint");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(office.jobs().size(), 2u);
    auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    auto letter = [&](const char* reference, const char* addressee, std::vector<std::string> rows) {
        std::vector<std::string> lines = {
            "", "", blanks(14) + "TARVOLAN COURIERS", "", blanks(18) + "ORVANTA",
            blanks(60) + "Phone No :0422 2345678", "  Ref. No : " + std::string(reference),
            blanks(14) + "MISROUTE DOCUMENT", "", "  To" + blanks(62) + "Date: 12-01-2025", "      The Manager",
            "      " + std::string(addressee), "", "", "  Dear sir,", "",
            blanks(11) + "You have sent the below mentioned consignment to us instead of", "",
            "  the following VKM Destinations. We have redirected the same to the following", "",
            "  VKM Destinations. So you are requsted to contact the following", "",
            "  VKM Destinations for future correspondence.", "", "  " + std::string(80, '-'),
            "  SNo Booking    Consignment No     Destination", "  " + std::string(80, '-')};
        for (const std::string& row : rows) {
            lines.push_back(row);
            lines.push_back("");  // the margin that ends the row 50 twips lower
        }
        lines.push_back("  " + std::string(80, '-'));
        for (const char* closing : {"", "This is for your kind information.", ""})
            lines.push_back(*closing ? "  " + std::string(closing) : "");
        lines.push_back("  Thanking You" + blanks(50) + "Yours Faithfully,");
        lines.push_back("");
        lines.push_back("");
        return lines;
    };
    EXPECT_EQ(Job(0), letter("100301", "VKM/MAA-CHENNAI",
                             {"    1 11-01-2025   123457          MADURAI", "    2 11-01-2025   123458          MADURAI"}));
    EXPECT_EQ(Job(1), letter("100303", "VKM/IXM-MADURAI",
                             {"    1 10-01-2025   500001          CHENNAI", "    2 10-01-2025   500002          CHENNAI",
                              "    3 10-01-2025   500003          CHENNAI"}));
    for (const gfx::PrintJob& job : office.jobs()) {
        EXPECT_EQ(job.settings.formName, "VKM2");
        EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
    }
}

// A busy station's letters, their listings too long to stand on one sheet
// at any size, one row longer each time: where the closing ends at the foot
// of a sheet, its two blank lines start no sheet of their own; every sheet
// of every letter carries ink.
TEST_F(MisrouteLetterTest, TheClosingAtTheFootOfASheetLeavesNoBlankSheet) {
    constexpr int kShortest = 60, kLetters = 32;
    int rows = 3;  // MADURAI's of the fixture
    const auto addRow = [&] {
        Add({.reference = 200000 + rows, .ndDate = "2025-01-12", .consignNo = 600000 + rows, .destination = "MADURAI",
             .branch = "", .status = "Misroute", .remainderNo = 0, .fDestination = "CHENNAI",
             .bookingDate = "2025-01-10", .reason = "FD"});
        ++rows;
    };
    while (rows < kShortest) addRow();
    Letters([&](frmMisrouteLetter& s) {
        driver.press(ui::key::Return);
        s.lstOrigin.setListIndex(1);
        s.lstOrigin.setSelected(1, true);
        driver.click("cmdShow");
        driver.press(ui::key::Return);  // in the grid: Print enabled
        for (int i = 0; i < kLetters; ++i) {
            driver.click("cmdPrint");
            addRow();
        }
    });
    ASSERT_EQ(office.jobs().size(), static_cast<std::size_t>(kLetters));
    const auto inked = [](const gfx::DrawnPage& sheet) {
        return std::ranges::any_of(sheet.ops, [](const gfx::DrawOp& op) {
            const auto* text = std::get_if<gfx::TextOp>(&op);
            return !text || std::string_view(text->text).find_first_not_of(' ') != std::string_view::npos;
        });
    };
    int closedAtTheFoot = 0;
    for (std::size_t job = 0; job < office.jobs().size(); ++job) {
        const std::vector<gfx::DrawnPage>& sheets = office.jobs()[job].pages;
        for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet)
            EXPECT_TRUE(inked(sheets[sheet])) << "letter " << job + 1 << ", sheet " << sheet + 1 << " of "
                                              << sheets.size();
        for (const gfx::DrawOp& op : sheets.back().ops)
            if (const auto* text = std::get_if<gfx::TextOp>(&op);
                text && std::string_view(text->text).find("Thanking You") != std::string_view::npos &&
                text->y + 2 * text->height > sheets.back().sheet.drawableHeight())
                ++closedAtTheFoot;
    }
    EXPECT_GE(closedAtTheFoot, 1);  // the case was met
}

TEST_F(MisrouteLetterTest, ADateWithoutMisroutesAndShowOfOneDestination) {
    Letters([&](frmMisrouteLetter& s) {
        driver.setDate("dtpFromDate", local_seconds{local_days{year{2025} / 1 / 11}});
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.messages().back().box.prompt, "Record Not Found ........!");
        EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
        EXPECT_EQ(s.lstOrigin.listCount(), 0);
        driver.setDate("dtpFromDate", local_seconds{local_days{year{2025} / 1 / 12}});
        driver.press(ui::key::Return);
        s.lstOrigin.setListIndex(1);
        s.lstOrigin.setSelected(1, true);
        driver.click("cmdShow");
        EXPECT_EQ(s.msgReturn.rows(), 5);  // MADURAI's three and the count
        EXPECT_EQ(s.msgReturn.textMatrix(4, 3), "3");
        driver.press(ui::key::Return);  // in the grid: Print enabled
        // Listed but none selected: nothing printed, nothing said.
        s.lstOrigin.setSelected(1, false);
        const std::size_t messages = driver.messages().size();
        driver.click("cmdPrint");
        EXPECT_TRUE(office.jobs().empty());
        EXPECT_EQ(driver.messages().size(), messages);
    });
}

TEST_F(MisrouteLetterTest, APrinterTakenAwayEndsThePrintingAndClosesTheWindow) {
    Letters([&](frmMisrouteLetter& s) {
        driver.press(ui::key::Return);
        s.lstOrigin.setSelected(0, true);
        s.lstOrigin.setSelected(1, true);
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        office.setAvailable(false);
        driver.answerDefault();
        driver.click("cmdPrint");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages().back().box.prompt, "Printer Not Connected. Please Contact Your Administrator.");
        EXPECT_EQ(driver.messages().back().box.title, "Printer Error");
        EXPECT_FALSE(s.isLoaded());
    });
    EXPECT_TRUE(office.jobs().empty());
}

TEST_F(MisrouteLetterTest, AtTheMainOfficeTheDateMovesIntoTheWorkingMonthWithTodaysDayClamped) {
    common::gMainOffice = true;
    driver.clock().setNow(local_days{year{2025} / 1 / 31} + hours{10});
    Letters([&](frmMisrouteLetter& s) {
        common::gMonthDatabase = "ZNPNOV24";
        driver.setDate("dtpFromDate", local_seconds{local_days{year{2025} / 1 / 12}});
        driver.press(ui::key::Return);
        EXPECT_EQ(ui::formatDateTime(s.dtpFromDate.value(), "dd-MMM-yyyy"), "30-Nov-2024");
        EXPECT_EQ(Focused(), "dtpFromDate");
        EXPECT_EQ(s.lstOrigin.listCount(), 0);
        EXPECT_TRUE(driver.messages().empty());
        common::gMonthDatabase = kTestMonth;
    });
}

} // namespace
} // namespace despatchly::testing
