// The post card report's print command in the table of every print command
// (support/print_fit.h): opened by its menu command, a month shown and
// printed with its button.

#include "../masters/master_station.h"

#include "pending/pending_screens.h"
#include "platform/ui/keys.h"
#include "support/print_fit.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

using namespace std::chrono;

class PendingPrintFit;
using PendingCommand = PrintCommand<PendingPrintFit>;

class PendingPrintFit : public MasterStation, public ::testing::WithParamInterface<PendingCommand> {
public:
    PendingPrintFit() { pending::RegisterPendingScreens(); }

    void add(const std::string& sql, const db::Params& params) { monthExec(sql, params); }
    // March 2024 shown, then Print.
    void printMonth() {
        driver.onModal("frmPostCardEntryReport", [&](ui::Form& shown) {
            driver.setDate("DTPFrom", local_seconds{local_days{year{2024} / 3 / 1}});
            driver.press(ui::key::Return);
            driver.setDate("DTPTo", local_seconds{local_days{year{2024} / 3 / 31}});
            driver.press(ui::key::Return);
            driver.click("cmdShow");
            driver.answer(ui::MsgResult::Ok);
            driver.click("cmdPrint");
            shown.unload();
        });
        chooseMenu("mnuPostCardEntryReport");
    }
    gfx::RecordingPrinter& recorder() { return *printer; }
};

// A reason a line, one card in the month.
const PendingCommand kCommands[] = {
    {"PostCardReport", 45, "S.No Reason Desc",
     [](PendingPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)",
                   {"R" + std::to_string(i), "REASON " + std::to_string(100 + i)});
         if (first == 1)
             s.add("INSERT INTO PostCardEntry (EntryDate, Orgin, ConsignmentNo, BranchCode, PostCardReason) "
                   "VALUES (?, 'ZNP', '1', 'ZNP', 'REASON 101')",
                   {db::DateTime::date(2024, 3, 1)});
     },
     [](PendingPrintFit& s) { s.printMonth(); },
     // Reasons up to the 1001st, whose names hold no "1000" of their own.
     PastThreeDigits<PendingPrintFit>{
         [](PendingPrintFit& s) {
             s.add("INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName) WITH RECURSIVE n(i) AS (SELECT 47 "
                   "UNION ALL SELECT i + 1 FROM n WHERE i < 1001) SELECT 'R' || i, 'REASON ' || (i * 10 + 7) FROM n",
                   {});
         },
         "1000"}},
};

TEST_P(PendingPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<PendingPrintFit>(*this, GetParam(), recorder(), UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, PendingPrintFit, ::testing::ValuesIn(kCommands), RowName());

} // namespace
} // namespace despatchly::testing
