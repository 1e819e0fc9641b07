// The manifest query printout in the table of every print command
// (support/print_fit.h): opened by its menu command, the filters walked
// with Enter and printed with its button.

#include "report_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "queries/query_screens.h"
#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::queries {
namespace {

using testing::ReportStation;
using QueryCommand = testing::PrintCommand<ReportStation>;

// The row carries two callbacks: the first fills the database with manifest rows for a range of
// serials, the second opens the screen and prints. The amount of data can thus change without
// touching the walk through the form.
const QueryCommand kCommands[] = {
    {"ManifestQueryPrintout", 55, "Con. No",
     [](ReportStation&, int first, int last) {
         // One transaction spans the loop, so the rows are committed together after the last
         // insert.
         db::Transaction transaction(*common::gMainConnection);
         // Both ends count: 1 to 3 adds consignments 5001, 5002 and 5003, all on manifest 21 and
         // dated today.
         for (int serial = first; serial <= last; ++serial)
             common::gMainConnection->execute(
                 "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                 "Weight, Status, Remarks, BranchCode, CreateUser) VALUES (?, 21, 'OTC', 'BLR', ?, ?, 0.25, 'NORMAL', "
                 "'OK', 'ZNP', 'ADMIN')",
                 {testing::DateOf(ReportStation::Today()), 5000 + serial, serial});
         transaction.commit();
     },
     [](ReportStation& s) {
         s.openFromMenu("mnuIncMFRpt", "frmManifestQuery", [&](ui::Form&) {
             s.driver.focus("dtpFromDate");
             // The rows carry today's date, so the range starts and ends on that same day to take
             // them in.
             s.driver.setDate("dtpFromDate", ReportStation::At(ReportStation::Today()));
             s.driver.press(ui::key::Return);
             s.driver.setDate("dtpToDate", ReportStation::At(ReportStation::Today()));
             s.driver.press(ui::key::Return);
             // Five Enters pass the five filter lists with their choices left as they stand,
             // before the button is clicked.
             for (int list = 0; list < 5; ++list) s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
};

class QueryPrintFit : public ::testing::TestWithParam<QueryCommand> {};

TEST_P(QueryPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ReportStation s;
    RegisterQueryScreens();
    testing::ExpectEveryPageOnItsSheet(s, GetParam(), *s.printer, ReportStation::UseStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, QueryPrintFit, ::testing::ValuesIn(kCommands), testing::RowName());

} // namespace
} // namespace despatchly::queries
