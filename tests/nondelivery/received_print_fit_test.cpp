// The main-office receiving's print commands in the table of every print
// command (support/print_fit.h): the completion's lists of not-received and
// excess documents, the cumulative counts and the branch report (its
// options share one print), each
// opened by its menu command and printed with its button.

#include "received_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "platform/ui/date_picker.h"
#include "support/print_fit.h"
#include "printing/system_paper_forms.h"
#include "platform/gfx/pdf_printer.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

class ReceivingPrintFit;
using ReceivingCommand = PrintCommand<ReceivingPrintFit>;

class ReceivingPrintFit : public ReceivingStationTest, public ::testing::WithParamInterface<ReceivingCommand> {
public:
    // Complete on B01, answered Yes; with `received`, taking up the branch
    // with received rows too.
    void Complete(bool received = false) {
        ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry&) {
            if (received) driver.answer(ui::MsgResult::Yes);
            TakeBranch(0);
            driver.answer(ui::MsgResult::Yes);
            driver.click("cmdComplete");
        });
    }
    // The branch report: the option, the date, every branch, Show, Enter in
    // the grid and Print.
    void Report(const char* option) {
        driver.onModal("frmBranchNonDelvyReport", [&](ui::Form& form) {
            driver.click(option);
            driver.focus(form.get<ui::Control>(option));
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            driver.click("cmdShow");
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
            driver.click("cmdExit");
        });
        shell::RunMenuCommand(*screens, "mnu_branch_nondelivery_Report");
    }
    // Lines of B01's run sheet 1 not delivered.
    void Awaited(int first, int last) {
        if (first == 1) AddRunsheet(1, "B01");
        for (int n = first; n <= last; ++n) AddLine(1, "ABC", n, "NA");
    }
};

const ReceivingCommand kCommands[] = {
    {"NotReceivedList", 51, "Branch - ",
     [](ReceivingPrintFit& s, int first, int last) { s.Awaited(first, last); },
     [](ReceivingPrintFit& s) { s.Complete(); }},
    // Received under B01 and on none of its run sheets.
    {"ExcessList", 51, "Branch - ",
     [](ReceivingPrintFit& s, int first, int last) {
         if (first == 1) {
             s.AddRunsheet(1, "B01");
             s.AddLine(1, "ABC", 1, "DE");
         }
         for (int n = first; n <= last; ++n) s.AddReceived("B01", n, "XYZ", n);
     },
     [](ReceivingPrintFit& s) { s.Complete(true); }},
    // A branch a line, each with a run sheet of the day.
    {"ReceivingCumulative", 52, "Branch Tot ND Doc",
     [](ReceivingPrintFit& s, int first, int last) {
         for (int b = first; b <= last; ++b) s.AddRunsheet(100 + b, "C" + std::to_string(100 + b));
     },
     [](ReceivingPrintFit& s) {
         s.ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry&) {
             s.driver.click("cmdCumulative");
             dynamic_cast<ui::DatePicker&>(s.driver.control("dtpPrintDate"))
                 .setValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 7});
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    {"BranchReportReceived", 50, "Sl. No Origin",
     [](ReceivingPrintFit& s, int first, int last) {
         for (int n = first; n <= last; ++n) s.AddReceived("B01", n, "ABC", 100 + n);
     },
     [](ReceivingPrintFit& s) { s.Report("OptReceived"); }},
};

TEST_P(ReceivingPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<ReceivingPrintFit>(*this, GetParam(), *office, UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, ReceivingPrintFit, ::testing::ValuesIn(kCommands), RowName());

// On the PDF printer the completion's lists read whole as text: a full
// page of documents not received, the next page with the last of them and
// the excess documents.
TEST_F(ReceivingPrintFit, OnThePdfPrinterTheCompletionListsReadWhole) {
    ASSERT_TRUE(printers->setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(*printers);
    Awaited(1, 52);
    for (int n = 1; n <= 3; ++n) AddReceived("B01", n, "XYZ", n);
    Complete(true);
    ASSERT_EQ(printers->pdf().files().size(), 1u);
    std::vector<std::string> texts = {"Branch Non Delivery Document Not Received Details Report As on 07-Mar-24"};
    for (int n = 1; n <= 52; ++n) texts.push_back(std::to_string(n) + " ABC " + std::to_string(n) + " NA 1");
    texts.push_back("Branch Non Delivery Documents Excess Details Report As on 07-Mar-24");
    for (int n = 1; n <= 3; ++n) texts.push_back(std::to_string(n) + " XYZ " + std::to_string(n) + " ");
    texts.push_back("Print Out Time : 07-03-2024 10:00:00");
    ExpectPdfReadsWhole(printers->pdf().files()[0], 2, "Branch - ", texts);
}

} // namespace
} // namespace despatchly::testing
