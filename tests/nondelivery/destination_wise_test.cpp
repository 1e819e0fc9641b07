// The destination-wise letter prints through their menu commands: the date,
// the status or misroute destination, the destinations left out, and what
// reaches the printer.

#include "nd_letter_station.h"

#include "nondelivery/letters/frm_destination_wise.h"
#include "shell/menu_commands.h"

namespace despatchly::testing {
namespace {

using namespace std::chrono;

// Midnight at the start of the day, the form in which the driver sets a date box.
local_seconds Day(int y, unsigned m, unsigned d) {
    return local_seconds{local_days{year_month_day{year{y}, month{m}, day{d}}}};
}

// One set of letters serves all the tests: reminders on the 10th, misroutes on the 12th, and
// neighbours that differ in one point and must stay out of the print. The tests run the screens
// from the menu and read back from the print office what was printed.
class DestinationWiseTest : public NdLetterStation {
public:
    DestinationWiseTest() {
        // Added out of order: the print has to bring 100241 of CBE before 100240 of MO, which
        // neither the order of entry by branch MO nor the reference number would give.
        Add({.reference = 100241, .ndDate = "2025-01-10", .consignNo = 223344, .branch = "CBE"});
        Add({.reference = 100240, .ndDate = "2025-01-10", .consignNo = 123456, .branch = "MO"});
        Add({.reference = 100242, .ndDate = "2025-01-10", .consignNo = 334455, .destination = "MADURAI",
             .branch = "MO"});
        // Same day and branch as a reminder but with the status Return, so it must not appear when
        // Remainder is picked.
        Add({.reference = 100243, .ndDate = "2025-01-10", .consignNo = 445566, .branch = "CBE", .status = "Return",
             .remainderNo = 4});
        // The last digit makes the reference: 123458 gives 100238 and 123457 gives 100237. The
        // higher one is added first, so the expected rising order cannot come from the order of
        // entry.
        for (const long long consignNo : {123458LL, 123457LL})
            Add({.reference = 100230 + consignNo % 10, .ndDate = "2025-01-12", .consignNo = consignNo, .branch = "",
                 .status = "Misroute", .remainderNo = 0, .fDestination = "MADURAI", .reason = "FD"});
        // Destination and fDestination are the other way round here. A search for CHENNAI in the
        // wrong one of the two would print this letter.
        Add({.reference = 100250, .ndDate = "2025-01-12", .consignNo = 500001, .destination = "MADURAI",
             .branch = "", .status = "Misroute", .remainderNo = 0, .fDestination = "CHENNAI", .reason = "FD"});
        // A reminder of CHENNAI from CBE on the day before and after the 10th.
        for (const auto& [reference, day] : {std::pair{100228LL, "2025-01-09"}, std::pair{100229LL, "2025-01-11"}})
            Add({.reference = reference, .ndDate = day, .consignNo = 223344, .branch = "CBE"});
        // A misroute of CHENNAI on the day before and after the 12th, one of
        // them the consignment misrouted again on the 12th.
        for (const auto& [reference, day, consignNo] :
             {std::tuple{100226LL, "2025-01-11", 123457LL}, std::tuple{100227LL, "2025-01-13", 123459LL}})
            Add({.reference = reference, .ndDate = day, .consignNo = consignNo, .branch = "", .status = "Misroute",
                 .remainderNo = 0, .fDestination = "MADURAI", .reason = "FD"});
    }

    // The "Ref. No" of each job printed since `first`, whether it carries
    // the address block, and the paper form and font size it printed on.
    struct Printed {
        std::string reference;
        bool addressBlock;
        std::string form;
        double fontSize;
    };
    // Callers pass the number of jobs counted before the print, so earlier jobs are left out; with
    // no new job the result is empty. Only the first sheet of each job is read.
    std::vector<Printed> PrintedSince(std::size_t first) {
        std::vector<Printed> printed;
        for (std::size_t job = first; job < office.jobs().size(); ++job) {
            const std::vector<gfx::PrintedLine> lines = office.lines(job, 0);
            bool block = false;
            // The word "Consignor" in any line of the sheet counts as the address block.
            for (const auto& line : lines) block = block || line.text.find("Consignor") != std::string::npos;
            // The reference stands in the seventh line, six characters from position 12. A sheet
            // with fewer lines makes at() throw, which fails the test instead of reading past the
            // end.
            printed.push_back({lines.at(6).text.substr(12, 6), block, office.jobs()[job].settings.formName,
                               lines.at(6).font.sizePoints});
        }
        return printed;
    }

    std::string Focused() { return NonDelStation::Focused(); }
};

TEST_F(DestinationWiseTest, ExcludingMarkedDestinationsPrintsTheOthersBranchByBranch) {
    // Marked destinations are left out: with MADURAI marked two CHENNAI letters remain, with both
    // marked none, and with no mark 100242 joins them, after 100240 of the same branch MO.
    const struct {
        const char* what;
        std::vector<std::string> marked;
        std::vector<std::string> references;
    } cases[] = {
        {"MADURAI marked", {"MADURAI"}, {"100241", "100240"}},
        {"every line marked", {"CHENNAI", "MADURAI"}, {}},
        {"nothing marked", {}, {"100241", "100240", "100242"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver.clearMessages();
        // Jobs pile up over the cases, so each case counts from here.
        const std::size_t first = office.jobs().size();
        shell::RunMenuCommand(screens, "mnuExcludingDesrtnWise");
        ui::Form* shown = screens.loaded("frmNonDeliveryDestnWise");
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(app.activeForm(), shown);
        // The cast rests on the name the screen was looked up by just above.
        auto& f = static_cast<nondelivery::frmNonDeliveryDestnWise&>(*shown);
        EXPECT_EQ(Focused(), "CmdNew");
        EXPECT_FALSE(f.DtpDate.enabled());
        driver.click("CmdNew");
        EXPECT_EQ(Focused(), "DtpDate");
        driver.setDate("DtpDate", Day(2025, 1, 10));
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "cboStatus");
        EXPECT_EQ(f.cboStatus.listCount(), 2);
        driver.pick("cboStatus", std::string("Remainder"));
        driver.press(ui::key::Return);
        ASSERT_EQ(f.lstDestination.listCount(), 2);
        EXPECT_EQ(f.lstDestination.list(0), "CHENNAI");
        EXPECT_EQ(f.lstDestination.list(1), "MADURAI");
        EXPECT_FALSE(f.DtpDate.enabled()) << "the date is fixed once destinations are listed";
        for (const std::string& destination : c.marked) driver.pick("lstDestination", destination);
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "CmdPrint");
        // The first try takes the preselected button, which has to be No: the question is asked
        // but no job is printed.
        driver.answerDefault();
        driver.click("CmdPrint");
        EXPECT_TRUE(office.jobs().size() == first) << "No is preselected";
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Do You Want to Print");
        EXPECT_EQ(driver.messages()[0].box.buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(driver.messages()[0].box.defaultButton, 2);
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        // The lines are gone through a second time before the real print, so the check of the
        // marks further down covers this pass as well.
        driver.focus("lstDestination");
        driver.press(ui::key::Return);
        driver.answer(ui::MsgResult::Yes);
        driver.click("CmdPrint");
        // The two messages are the question asked twice. This holds even with every line marked,
        // where Yes prints nothing and says nothing.
        EXPECT_EQ(driver.messages().size(), 2u) << "no message after the print";
        EXPECT_FALSE(f.CmdPrint.enabled());
        EXPECT_EQ(Focused(), "CmdExit");
        const std::vector<Printed> printed = PrintedSince(first);
        // Stops the test on a wrong count, since the loop uses the same index for both lists.
        ASSERT_EQ(printed.size(), c.references.size());
        for (std::size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed[i].reference, c.references[i]);
            EXPECT_TRUE(printed[i].addressBlock);
            EXPECT_EQ(printed[i].form, "VKM2");
            // The largest half point at which the letter with its address
            // block stands on one sheet of the form.
            EXPECT_EQ(printed[i].fontSize, 9.5);
        }
        // Each line is marked exactly if the case marked it, whatever the moves and the print in
        // between.
        for (int line = 0; line < f.lstDestination.listCount(); ++line)
            EXPECT_EQ(f.lstDestination.selected(line),
                      std::find(c.marked.begin(), c.marked.end(), f.lstDestination.list(line)) != c.marked.end())
                << "moving through the lines keeps the marks";
        // Closes the screen so that the next case starts again from New.
        driver.click("CmdExit");
    }
}

TEST_F(DestinationWiseTest, MisrouteLettersOfADestinationOnePerConsignment) {
    // With the printer at hand the two misroutes of CHENNAI on the 12th are printed, by rising
    // reference. With it away nothing is printed and the message has to appear.
    const struct {
        const char* what;
        bool printerAway;
        std::vector<std::string> references;
        std::vector<std::string> prompts;
    } cases[] = {
        {"the printer at hand", false, {"100237", "100238"}, {}},
        {"the printer taken away", true, {}, {"Printer not Connected. Please Contact Your Administrator"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver.clearMessages();
        const std::size_t first = office.jobs().size();
        office.setAvailable(!c.printerAway);
        // Set up before the menu command, which opens the screen modally and returns after Exit is
        // clicked in here.
        driver.onModal("frmNonDelDestnWise", [&](ui::Form& form) {
            auto& f = static_cast<nondelivery::frmNonDelDestnWise&>(form);
            EXPECT_EQ(Focused(), "cmdNew");
            EXPECT_FALSE(f.cmdPrint.enabled());
            driver.click("cmdNew");
            driver.setDate("dtpDate", Day(2025, 1, 12));
            driver.press(ui::key::Return);
            EXPECT_EQ(Focused(), "cboDestn");
            // The destination is filled in without a pick, so Return alone goes on to Print.
            EXPECT_EQ(f.cboDestn.text(), "CHENNAI");
            driver.press(ui::key::Return);
            EXPECT_EQ(Focused(), "cmdPrint");
            // As many answers as messages expected: none with the printer at hand, one with it
            // away.
            for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answerDefault();
            driver.click("cmdPrint");
            // Print goes off and the focus returns to the date in both cases, after a print and
            // after the message.
            EXPECT_FALSE(f.cmdPrint.enabled());
            EXPECT_EQ(Focused(), "dtpDate");
            driver.click("cmdExit");
        });
        shell::RunMenuCommand(screens, "mnuMisDestnWise");
        // Given back before the checks, so that the next case and test do not find the printer
        // away.
        office.setAvailable(true);
        EXPECT_EQ(driver.prompts(), c.prompts);
        // No job may be left begun, above all when the printer was away.
        EXPECT_FALSE(office.jobStarted());
        const std::vector<Printed> printed = PrintedSince(first);
        ASSERT_EQ(printed.size(), c.references.size());
        for (std::size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed[i].reference, c.references[i]);
            // Misroute letters carry no address block, unlike the reminders of the other screen.
            EXPECT_FALSE(printed[i].addressBlock);
            EXPECT_EQ(printed[i].form, "VKM2");
        }
    }
}

TEST_F(DestinationWiseTest, MisrouteReprintDatesWithoutRowsOrWithoutMisroutes) {
    common::gMainOffice = false; // no working-month hold: any day can be picked
    driver.onModal("frmNonDelDestnWise", [&](ui::Form& form) {
        auto& f = static_cast<nondelivery::frmNonDelDestnWise&>(form);
        driver.click("cmdNew");
        // No letter was seeded for this day, so the date itself is refused with a message and
        // keeps the focus.
        driver.setDate("dtpDate", Day(2024, 3, 5));
        driver.answerDefault();
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "There is No Records in 05-Mar-2024");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::None);
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        EXPECT_EQ(Focused(), "dtpDate");
        // This day has reminders and a return but no misroute. The message is for days without any
        // row, so the list merely stays empty.
        driver.setDate("dtpDate", Day(2025, 1, 10));
        driver.press(ui::key::Return);
        // The messages were not cleared, so the one counted here is still that of the first date.
        EXPECT_EQ(driver.messages().size(), 1u) << "a date without misroutes says nothing";
        EXPECT_EQ(f.cboDestn.listCount(), 0);
        // Escape leads from the date back to New, without a destination having been chosen.
        driver.press(ui::key::Escape);
        EXPECT_EQ(Focused(), "cmdNew");
        driver.click("cmdExit");
    });
    shell::RunMenuCommand(screens, "mnuMisDestnWise");
    EXPECT_TRUE(office.jobs().empty());
}

} // namespace
} // namespace despatchly::testing
