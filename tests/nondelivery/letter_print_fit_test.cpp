// The non-delivery letters' print commands in the table of every print
// command (support/print_fit.h): each opened by its menu command and
// printed with its print button or the save that prints. A letter is one
// page: its full page is the letter with every part it can have, the page
// with a line more a second row of the register, which the runs print as a
// second letter. The misroute covering letter's page is its listing.

#include "nd_letter_station.h"

#include "nondelivery/reprint_receiving_screens.h"
#include "platform/ui/keys.h"
#include "shell/menu_commands.h"
#include "support/print_fit.h"
#include "printing/system_paper_forms.h"
#include "platform/gfx/pdf_printer.h"
#include "support/printable_area.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

using namespace std::chrono;

constexpr const char* kLetterHeading = "Ref. No";

class LetterPrintFit;
using LetterCommand = PrintCommand<LetterPrintFit>;

class LetterPrintFit : public NdLetterStation, public ::testing::WithParamInterface<LetterCommand> {
public:
    LetterPrintFit() {
        nondelivery::RegisterReprintAndReceivingScreens();
        printing::RegisterLoginPaperForms(printers);  // the forms the prints before select
    }

    // Reminders of the 10th to CHENNAI from CBE, with their remarks.
    void Reminders(int first, int last) {
        for (int i = first; i <= last; ++i)
            Add({.reference = 100300 + i, .ndDate = "2025-01-10", .consignNo = 223300 + i,
                 .remarks1 = "CONSIGNEE NOT AVAILABLE AT THE ADDRESS GIVEN, CALLED TWICE"});
    }
    // Misroutes of the 12th to CHENNAI forwarded to MADURAI.
    void Misroutes(int first, int last) {
        for (int i = first; i <= last; ++i)
            Add({.reference = 100400 + i, .ndDate = "2025-01-12", .consignNo = 123400 + i, .branch = "",
                 .status = "Misroute", .remainderNo = 0, .fDestination = "MADURAI", .bookingDate = "2025-01-11",
                 .reason = "FD"});
    }
    // New, the date and its Enter on a reprint frame.
    void NewOn(const char* newButton, const char* picker, local_days day) {
        driver.click(newButton);
        driver.setDate(picker, local_seconds{day});
        driver.press(ui::key::Return);
    }
    void Reprint(const char* item, const std::function<void()>& steps) {
        OpenForm(item, "frmNonDeliveryReprint", [&](ui::Form&) { steps(); });
    }

    // An undelivered line of run sheet 5012 of 12 March: the station's own
    // first, then one more each time.
    long long NextUndeliveredLine() {
        const long long consignNo = nextLine_++;
        if (consignNo > kStationsLine)
            Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
                  "DeliveryStatus, ReasonCode, RunsheetPrintStatus) VALUES (?, 5012, ?, 'MAA', ?, 'N', 'DL', 1)",
                  {db::DateTime::date(2025, 3, 12), consignNo - kStationsLine + 3, consignNo});
        return consignNo;
    }

private:
    static constexpr long long kStationsLine = 123456;
    long long nextLine_ = kStationsLine;
};

// The covering letter of the 12th to CHENNAI, as a branch prints it.
void PrintCoveringLetters(LetterPrintFit& s) {
    common::gMainOffice = false;
    s.driver.clock().setNow(kTwelfth + hours{10});
    s.OpenForm("mnuMisRouteLetter", "frmMisrouteLetter", [&](ui::Form&) {
        s.driver.press(ui::key::Return);
        s.driver.pick("lstOrigin", std::string("CHENNAI"));
        s.driver.press(ui::key::Return);
        s.driver.click("cmdShow");
        s.driver.press(ui::key::Return);
        s.driver.click("cmdPrint");
    });
}

const LetterCommand kCommands[] = {
    {"RemindersExcludingDestinations", 1, kLetterHeading,
     [](LetterPrintFit& s, int first, int last) { s.Reminders(first, last); },
     [](LetterPrintFit& s) {
         shell::RunMenuCommand(s.screens, "mnuExcludingDesrtnWise");
         s.driver.click("CmdNew");
         s.driver.setDate("DtpDate", local_seconds{kTenth});
         s.driver.press(ui::key::Return);
         s.driver.pick("cboStatus", std::string("Remainder"));
         s.driver.press(ui::key::Return);
         s.driver.press(ui::key::Return);
         s.driver.answer(ui::MsgResult::Yes);
         s.driver.click("CmdPrint");
         s.driver.click("CmdExit");
     }},
    {"MisrouteLettersOfADestination", 1, kLetterHeading,
     [](LetterPrintFit& s, int first, int last) { s.Misroutes(first, last); },
     [](LetterPrintFit& s) {
         s.OpenForm("mnuMisDestnWise", "frmNonDelDestnWise", [&](ui::Form&) {
             s.driver.click("cmdNew");
             s.driver.setDate("dtpDate", local_seconds{kTwelfth});
             s.driver.press(ui::key::Return);
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    {"NormalPrint", 1, kLetterHeading,
     [](LetterPrintFit& s, int first, int last) { s.Reminders(first, last); },
     [](LetterPrintFit& s) {
         s.Reprint("mnu_NonDeliveryRemRetPrint", [&] {
             s.NewOn("cmdNew", "dtpDate", kTenth);
             s.Enter("maa223301");
             s.driver.press(ui::key::Return);
             if (s.Focused() == "txtRemainderNo") s.driver.press(ui::key::Return);
             s.driver.answer(ui::MsgResult::Yes);
             s.driver.click("cmdPrint");
         });
     }},
    {"ConsignmentWiseReprint", 1, kLetterHeading,
     [](LetterPrintFit& s, int first, int last) { s.Reminders(first, last); },
     [](LetterPrintFit& s) {
         s.Reprint("mnu_NonDelivery_ConsignPrint", [&] {
             s.NewOn("cmdNewC", "dtpDateC", kTenth);
             s.driver.press(ui::key::Return);
             s.Enter("MAA223301");
             s.driver.click("cmdPrintC");
         });
     }},
    {"OriginWisePrint", 1, kLetterHeading,
     [](LetterPrintFit& s, int first, int last) { s.Reminders(first, last); },
     [](LetterPrintFit& s) {
         s.Reprint("mnu_NonDelivery_DestPrint", [&] {
             s.NewOn("cmdNewD", "dtpDateD", kTenth);
             s.driver.pick("cboStatusD", std::string("Remainder"));
             s.driver.press(ui::key::Return);
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrintD");
         });
     }},
    {"ReferenceWiseReprint", 1, kLetterHeading,
     [](LetterPrintFit& s, int first, int last) { s.Reminders(first, last); },
     [](LetterPrintFit& s) {
         s.Reprint("mnu_NonDelivery_RefNoPrint", [&] {
             s.NewOn("cmdNewR", "dtpDateR", kTenth);
             s.driver.press(ui::key::Return);
             s.Enter("100301");
             s.Enter("100399");
             s.driver.answer(ui::MsgResult::Yes);
             s.driver.click("cmdPrintR");
         });
     }},
    {"MisrouteReprint", 1, kLetterHeading,
     [](LetterPrintFit& s, int first, int last) { s.Misroutes(first, last); },
     [](LetterPrintFit& s) {
         s.OpenForm("mnuMisReprint", "frmNormalNonDelReprint", [&](ui::Form&) {
             s.NewOn("cmdNew", "dtpDate", kTwelfth);
             s.driver.press(ui::key::Return);
             s.Enter("maa123401");
             s.driver.click("cmdPrint");
         });
     }},
    // Each save stores the misroute of a run sheet line of its own, as a
    // branch does.
    {"MisroutePrintEntry", 1, kLetterHeading,  [](LetterPrintFit&, int, int) {},
     [](LetterPrintFit& s) {
         common::gMainOffice = false;
         const long long consignNo = s.NextUndeliveredLine();
         s.Open(
             "mnu_Misroute_P",
             [&](nondelivery::frmNonDel&) {
                 s.StartEntry(kWednesday);
                 s.Scan("MAA" + std::to_string(consignNo));
                 s.driver.press(ui::key::Return);
                 s.Enter("IXM");
                 s.Enter();
                 s.driver.answerDefault();
                 s.driver.click("cmdSave");
             },
             "frmNonDelPrint");
     }},
    {"MisrouteCoveringLetter", 10, "SNo Booking",
     [](LetterPrintFit& s, int first, int last) { s.Misroutes(first, last); }, PrintCoveringLetters},
};

TEST_P(LetterPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<LetterPrintFit>(*this, GetParam(), office, [this](bool laser) { UseStyle(laser); });
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, LetterPrintFit, ::testing::ValuesIn(kCommands), RowName());

// A listing longer than the sheet holds at the smallest laser size runs on
// to the next sheet of the job, as the letter has no page breaks of its
// own: every line printed, none past a sheet's printable area.
TEST_F(LetterPrintFit, ACoveringLetterTooLongForItsSheetRunsOnToTheNextOneWithEveryLine) {
    Misroutes(1, 60);
    PrintCoveringLetters(*this);
    ASSERT_EQ(office.jobs().size(), 1u);
    const gfx::PrintJob& job = office.jobs()[0];
    EXPECT_GT(job.pages.size(), 1u);
    std::string printed;
    for (const gfx::DrawnPage& sheet : job.pages) {
        EXPECT_EQ(gfx::itemsPastDrawableArea(sheet), std::vector<std::string>{});
        for (const std::string& line : PageLines(sheet)) printed += line + "\n";
    }
    for (int i = 1; i <= 60; ++i)
        EXPECT_NE(printed.find(" " + std::to_string(123400 + i) + " "), std::string::npos) << i << "\n" << printed;
    EXPECT_NE(printed.find("Yours Faithfully,"), std::string::npos) << printed;
}

// A busy station's covering letter of every length from 20 to 95 rows, in
// both styles, on its form: each row printed once, and the closing; no
// sheet draws a character below a 6-point face or anything past its
// printable area. A page too long for its sheet at that face runs on to
// further sheets. The rows of another destination and of another day are
// printed in none.
TEST_F(LetterPrintFit, TheCoveringLetterOfAnyLengthPrintsEachRowOnceInReadableCharacters) {
    constexpr int kFewest = 20, kMost = 95;
    constexpr long long kFirstNumber = 9876500000;
    const auto busyRows = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            Add({.reference = 700000 + i, .ndDate = "2025-01-12", .consignNo = kFirstNumber + i, .branch = "",
                 .status = "Misroute", .remainderNo = 0, .fDestination = "THIRUVANANTHAPURAM RLY",
                 .bookingDate = "2025-01-11", .reason = "FD"});
    };
    constexpr long long kOtherDestination = 9876599998, kOtherDay = 9876599999;
    Add({.reference = 799998, .ndDate = "2025-01-12", .consignNo = kOtherDestination, .destination = "MADURAI",
         .branch = "", .status = "Misroute", .remainderNo = 0, .fDestination = "CHENNAI", .bookingDate = "2025-01-11",
         .reason = "FD"});
    Add({.reference = 799999, .ndDate = "2025-01-13", .consignNo = kOtherDay, .branch = "", .status = "Misroute",
         .remainderNo = 0, .fDestination = "MADURAI", .bookingDate = "2025-01-11", .reason = "FD"});
    const auto count = [](const std::string& text, const std::string& word) {
        int found = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++found;
        return found;
    };
    busyRows(1, kFewest - 1);
    for (int rows = kFewest; rows <= kMost; ++rows) {
        busyRows(rows, rows);
        for (const bool laser : {true, false}) {
            SCOPED_TRACE(std::to_string(rows) + (laser ? " rows, laser" : " rows, dot-matrix"));
            UseStyle(laser);
            const std::size_t before = office.jobs().size();
            PrintCoveringLetters(*this);
            ASSERT_EQ(office.jobs().size(), before + 1);
            const gfx::PrintJob& job = office.jobs().back();
            EXPECT_EQ(job.settings.formName, "VKM2");
            EXPECT_EQ(SheetsBelowReadableSize(job), std::vector<std::string>{});
            std::string printed;
            for (const gfx::DrawnPage& sheet : job.pages) {
                EXPECT_EQ(gfx::itemsPastDrawableArea(sheet), std::vector<std::string>{});
                for (const std::string& line : PageLines(sheet)) printed += line + "\n";
            }
            for (int i = 1; i <= rows; ++i)
                ASSERT_EQ(count(printed, " " + std::to_string(kFirstNumber + i) + " "), 1) << i << "\n" << printed;
            EXPECT_EQ(count(printed, std::to_string(kOtherDestination)), 0);
            EXPECT_EQ(count(printed, std::to_string(kOtherDay)), 0);
            EXPECT_EQ(count(printed, "Yours Faithfully,"), 1) << printed;
        }
    }
}

// On the PDF printer each letter of a run and the covering letter read
// whole as text, each on its page.
TEST_F(LetterPrintFit, OnThePdfPrinterTheLettersReadWhole) {
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    Reminders(1, 2);
    kCommands[0].print(*this);
    ASSERT_EQ(printers.pdf().files().size(), 2u);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        ExpectPdfReadsWhole(printers.pdf().files()[static_cast<std::size_t>(i - 1)], 1, kLetterHeading,
                            {"TARVOLAN COURIERS", "Ref. No : 10030" + std::to_string(i),
                             "NON DELIVERY REMAINDER-1", "Consignor Consignee", "CHENNAI ORVANTA",
                             "Remarks : CONSIGNEE NOT AVAILABLE AT THE ADDRESS GIVEN, CALLED TWICE",
                             "Thanking You Yours Faithfully,"});
    }
    Misroutes(1, 11);
    PrintCoveringLetters(*this);
    ASSERT_EQ(printers.pdf().files().size(), 3u);
    std::vector<std::string> texts = {"Ref. No : 100401", "MISROUTE DOCUMENT",
                                      "SNo Booking Consignment No Destination"};
    for (int i = 1; i <= 11; ++i)
        texts.push_back(std::to_string(i) + " 11-01-2025 " + std::to_string(123400 + i) + " MADURAI");
    texts.push_back("This is for your kind information.");
    texts.push_back("Thanking You Yours Faithfully,");
    ExpectPdfReadsWhole(printers.pdf().files().back(), 1, kLetterHeading, texts);
}

} // namespace
} // namespace despatchly::testing
