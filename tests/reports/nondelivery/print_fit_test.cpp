// The non-delivery daily report's print command in the table of every
// print command (support/print_fit.h): opened by its menu command, the day
// entered and printed with its button.

#include "nd_report_station.h"

#include "platform/ui/keys.h"
#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::reports {
namespace {

using testing::NDReportStation;
using NdCommand = testing::PrintCommand<NDReportStation>;

const NdCommand kCommands[] = {
    // Its last page holds the day's totals under the page header.
    {"NonDeliveryDailyReport", 12, "Date: 14-01-2025", false,
     [](NDReportStation& s, int first, int last) { s.addActions(NDReportStation::Jan(14), last - first + 1); },
     [](NDReportStation& s) {
         s.openFromMenu("MNU_NONDELIVERY_DAILY_REPORT", "frmNDDailyReport", [&](ui::Form&) {
             s.driver.setDate("dtpDate", NDReportStation::At(NDReportStation::Jan(14)));
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     },
     testing::PastThreeDigits<NDReportStation>{
         [](NDReportStation& s) { s.addActions(NDReportStation::Jan(14), 1001 - 13); }, "1000", false}},
};

class NdReportPrintFit : public ::testing::TestWithParam<NdCommand> {};

TEST_P(NdReportPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    NDReportStation s;
    testing::ExpectEveryPageOnItsSheet(s, GetParam(), *s.printer, NDReportStation::UseStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, NdReportPrintFit, ::testing::ValuesIn(kCommands), testing::RowName());

} // namespace
} // namespace despatchly::reports
