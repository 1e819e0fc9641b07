// The non-delivery daily report's print command in the table of every
// print command (support/print_fit.h): opened by its menu command, the day
// entered and printed with its button.

#include "nd_month_station.h"
#include "nd_report_station.h"

#include "platform/ui/keys.h"
#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace despatchly::reports {
namespace {

using testing::NDReportStation;
using NdCommand = testing::PrintCommand<NDReportStation>;

const NdCommand kCommands[] = {
    // Its last page holds the day's totals under the page header.
    {"NonDeliveryDailyReport", 12, "Date: 14-01-2025",
     [](NDReportStation& s, int first, int last) { s.addActions(NDReportStation::Jan(14), last - first + 1); },
     [](NDReportStation& s) {
         s.openFromMenu("MNU_NONDELIVERY_DAILY_REPORT", "frmNDDailyReport", [&](ui::Form&) {
             s.driver.setDate("dtpDate", NDReportStation::At(NDReportStation::Jan(14)));
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     },
     testing::PastThreeDigits<NDReportStation>{
         [](NDReportStation& s) { s.addActions(NDReportStation::Jan(14), 1001 - 13); }, "1000"}},
};

class NdReportPrintFit : public ::testing::TestWithParam<NdCommand> {};

TEST_P(NdReportPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    NDReportStation s;
    testing::ExpectEveryPageOnItsSheet(s, GetParam(), *s.printer, NDReportStation::UseStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, NdReportPrintFit, ::testing::ValuesIn(kCommands), testing::RowName());

using testing::NDMonthStation;
using PeriodCommand = testing::PrintCommand<NDMonthStation>;

// The period report's consignment-wise print: a branch's door-locked
// actions of the month, the period and the two lists entered, Show, Print.
const PeriodCommand kPeriodCommands[] = {
    {"NonDeliveryPeriodReportConsignmentWise", 45, "S.No Branch",
     [](NDMonthStation& s, int first, int last) {
         for (int i = first; i <= last; ++i) s.add(NDReportStation::Jan(10), "Normal", "MADURAI", "B10", "DL");
     },
     [](NDMonthStation& s) {
         s.openFromMenu("mnuNonDeliveryReportConsignmentwise", "frmNonDelReport", [&](ui::Form&) {
             s.driver.setDate("DTPFrom", NDReportStation::At(NDReportStation::Jan(1)));
             s.driver.press(ui::key::Return);
             s.driver.setDate("DTPTo", NDReportStation::At(NDReportStation::Jan(31)));
             s.driver.press(ui::key::Return);
             s.driver.pick("cboBCode", "B10");
             s.driver.press(ui::key::Return);
             s.driver.pick("cboReason", "DOOR LOCKED");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdShow");
             s.driver.answerDefault();
             s.driver.click("cmdPrint");
             EXPECT_EQ(s.takePrompts(), std::vector<std::string>{"Print completed"});
         });
     }},
};

class NdPeriodPrintFit : public ::testing::TestWithParam<PeriodCommand> {};

TEST_P(NdPeriodPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    NDMonthStation s;
    testing::ExpectEveryPageOnItsSheet(s, GetParam(), *s.printer, NDReportStation::UseStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, NdPeriodPrintFit, ::testing::ValuesIn(kPeriodCommands),
                         testing::RowName());

} // namespace
} // namespace despatchly::reports
