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
    {"NotReceivedList", 51, "Branch - ", false,
     [](ReceivingPrintFit& s, int first, int last) { s.Awaited(first, last); },
     [](ReceivingPrintFit& s) { s.Complete(); }},
    // Received under B01 and on none of its run sheets.
    {"ExcessList", 51, "Branch - ", false,
     [](ReceivingPrintFit& s, int first, int last) {
         if (first == 1) {
             s.AddRunsheet(1, "B01");
             s.AddLine(1, "ABC", 1, "DE");
         }
         for (int n = first; n <= last; ++n) s.AddReceived("B01", n, "XYZ", n);
     },
     [](ReceivingPrintFit& s) { s.Complete(true); }},
    // A branch a line, each with a run sheet of the day.
    {"ReceivingCumulative", 52, "Branch Tot ND Doc", false,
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
    {"BranchReportReceived", 50, "Sl. No Origin", false,
     [](ReceivingPrintFit& s, int first, int last) {
         for (int n = first; n <= last; ++n) s.AddReceived("B01", n, "ABC", 100 + n);
     },
     [](ReceivingPrintFit& s) { s.Report("OptReceived"); }},
};

TEST_P(ReceivingPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<ReceivingPrintFit>(*this, GetParam(), *office, [](bool laser) {
        if (laser)
            UseLaserTextStyle();
        else
            UseDotMatrixTextStyle();
    });
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, ReceivingPrintFit, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace despatchly::testing
