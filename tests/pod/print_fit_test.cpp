// The dummy POD slips in the table of every print command
// (support/print_fit.h): each a fixed form of one slip a sheet, printed
// from its screen opened by its menu command, every item inside the
// printable area of the "VKM1" sheet the slip selects.

#include "pod_station.h"

#include "support/print_fit.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

class PodPrintFit;
using PodCommand = PrintCommand<PodPrintFit>;

class PodPrintFit : public PodStation, public ::testing::WithParamInterface<PodCommand> {
public:
    // The slip of consignment ABC`number`, saved on 1 March 2024.
    void Slip(int number) {
        common::gMainConnection->execute(
            "INSERT INTO DummyPOD (PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, FromAddress3, "
            "ToAddress1, ToAddress2, ToAddress3, Weight, NoOfPcs) VALUES (?, 'ABC', ?, 'SENDER CO', 'MG ROAD', "
            "'NORTH TOWN', 'RECEIVER LTD', 'PARK ST', 'SOUTH TOWN', 1.5, '2+3')",
            {db::DateTime::date(2024, 3, 1), 5000 + number});
        last = number;
    }
    int last = 0;
};

// A slip is the whole page: one slip, then the next. At the dot-matrix
// pitch the title line's 5 characters an inch run past the sheet's right
// edge and the slip's last lines on to a second sheet.
const PodCommand kCommands[] = {
    {"EmptyPodSlip", 1, "DUMMY POD",  [](PodPrintFit&, int, int) {},
     [](PodPrintFit& s) {
         s.OpenFromMenu("mnu_Empty_POd", "frmEmptyPODPrint", [&](ui::Form&) {
             s.driver.click("cmdPrint");
             s.driver.click("cmdExit");
         });
     }},
    {"DummyPodSlipReprint", 1, "DUMMY POD",
     [](PodPrintFit& s, int first, int last) {
         for (int n = first; n <= last; ++n) s.Slip(n);
     },
     [](PodPrintFit& s) {
         s.OpenFromMenu("mnupod", "frmPodCreate", [&](ui::Form&) {
             s.driver.click("cmdReprint");
             s.Enter("ABC" + std::to_string(5000 + s.last));
         });
     }},
};

TEST_P(PodPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<PodPrintFit>(*this, GetParam(), *printer, UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, PodPrintFit, ::testing::ValuesIn(kCommands), RowName());

} // namespace
} // namespace despatchly::testing
