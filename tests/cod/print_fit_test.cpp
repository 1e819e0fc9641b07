// The COD-DRS report's print command in the table of every print command
// (support/print_fit.h): opened by its menu command, processed and printed
// with its button.

#include "cod_report_station.h"

#include "support/print_fit.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

class CodPrintFit;
using CodCommand = PrintCommand<CodPrintFit>;

class CodPrintFit : public CodReportStation, public ::testing::WithParamInterface<CodCommand> {};

// A consignment of today's COD master a line, each delivered on run sheet
// 4711.
const CodCommand kCommands[] = {
    {"CodDrsReport", 55, "SNo Con. No", false,
     [](CodPrintFit& s, int first, int last) {
         for (int n = first; n <= last; ++n) {
             s.Master(1000000000 + n, s.Today(), 100 + n);
             s.Carried(1000000000 + n, 4711, "DE", 100 + n, s.Today());
         }
     },
     [](CodPrintFit& s) {
         s.FromMenu("mnu_cod_rpt03", "frmCOD_CumRpt", [&](ui::Form& form) {
             auto& screen = dynamic_cast<cod::frmCOD_CumRpt&>(form);
             s.Process(screen);
             screen.cboReport.setListIndex(0);
             s.driver.click("cmdPrint");
         });
     }},
};

TEST_P(CodPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<CodPrintFit>(*this, GetParam(), *recorder, UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, CodPrintFit, ::testing::ValuesIn(kCommands), RowName());

} // namespace
} // namespace despatchly::testing
