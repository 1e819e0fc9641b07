// The delivery expenses statements' print commands in the table of every
// print command (support/print_fit.h): each screen opened by its menu
// command, its stations ticked, shown and printed with its button, one
// statement a ticked station.

#include "expenses_station.h"

#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::invoices {
namespace {

using testing::ExpensesStation;
using ExpensesCommand = testing::PrintCommand<ExpensesStation>;

// The statements' column headings begin so.
constexpr const char* kStatementHeading = "S.No Consign";

void Received(ExpensesStation& s, int first, int last) {
    for (int i = first; i <= last; ++i) s.received("MAA", 500000 + i, 1.0);
}

// The statement of each ticked station of `type`.
void PrintStatements(ExpensesStation& s, const std::string& type) {
    s.open([&](frmDeliveryExpensesRpt& screen) {
        s.chooseStations(screen, type);
        s.driver.click("cmdShow");
        s.driver.click("cmdPrint");
    });
}

const ExpensesCommand kCommands[] = {
    {"IncomingStatement", 50, kStatementHeading, Received,
     [](ExpensesStation& s) { PrintStatements(s, "Incoming"); }},
    {"OutgoingStatement", 50, kStatementHeading,
     [](ExpensesStation& s, int first, int last) {
         for (int i = first; i <= last; ++i) s.sent("MAA", 800000 + i, 1.0);
     },
     [](ExpensesStation& s) { PrintStatements(s, "Outgoing"); }},
    // The older statement, which charges service tax.
    {"CumulativeStatement", 50, kStatementHeading,
     [](ExpensesStation& s, int first, int last) {
         if (first == 1)
             common::gMainConnection->execute("INSERT INTO ServiceTax (EffectDate, TaxRate, SBC_TaxRate, KKC_TaxRate) "
                                              "VALUES (?, 14, 0.5, 0.5)",
                                              {db::DateTime::date(2016, 6, 1)});
         Received(s, first, last);
     },
     [](ExpensesStation& s) {
         s.openCumulative([&](frmDeliveryExpensesCumRpt&) {
             s.processAll();
             s.driver.click("cmdShow");
             s.driver.click("cmdPrint");
         });
     }},
};

class ExpensesPrintFit : public ::testing::TestWithParam<ExpensesCommand> {};

TEST_P(ExpensesPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpensesStation s;
    testing::ExpectEveryPageOnItsSheet(s, GetParam(), *s.printer, ExpensesStation::UseStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, ExpensesPrintFit, ::testing::ValuesIn(kCommands), testing::RowName());

} // namespace
} // namespace despatchly::invoices
