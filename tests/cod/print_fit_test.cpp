// The COD prints in the table of every print command (support/print_fit.h):
// the COD-DRS report opened by its menu command, processed and printed with
// its button; the COD daily statement opened by its menu command, shown and
// printed with its button and the printer set-up's Print.

#include "cod_report_station.h"

#include "cod/frm_cod_daily_statement.h"
#include "support/print_fit.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

class CodPrintFit;
using CodCommand = PrintCommand<CodPrintFit>;

class CodPrintFit : public CodReportStation, public ::testing::WithParamInterface<CodCommand> {};

const CodCommand kCommands[] = {
    // A consignment of today's COD master a line, each delivered on run
    // sheet 4711.
    {"CodDrsReport", 55, "SNo Con. No",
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
    // Today's COD run sheet 4711 of the branch, a delivered COD
    // consignment a line; 61 fill the printer's own paper.
    {"CodDailyStatement", 61, "SNo  DRS Date",
     [](CodPrintFit& s, int first, int last) {
         if (first == 1)
             s.Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, RunsheetMode) "
                     "VALUES (4711, ?, 'ZNP', 'COD')",
                     {s.Today()});
         for (int n = first; n <= last; ++n) {
             s.AddLine("PC-1", 2000 + n, s.Today(), 4711, "D", 1, "DE");
             s.Month("UPDATE RunsheetDetails SET COD_AMOUNT = ? WHERE ConsignmentNo = ?", {100 + n, 2000 + n});
         }
     },
     [](CodPrintFit& s) {
         s.FromMenu("mnu_COD_Statement", "frmCODDailyStatement", [&](ui::Form& form) {
             auto& screen = dynamic_cast<cod::frmCODDailyStatement&>(form);
             s.driver.focus("dtpRSTDate");
             s.driver.press(ui::key::Return);
             ASSERT_EQ(screen.cboBranch.listCount(), 1);
             s.driver.pick("cboBranch", "ZNP");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdShow");
             s.driver.onModal("frmPrinterSetUp", [&](ui::Form&) { s.driver.click("cmdPrint"); });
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
