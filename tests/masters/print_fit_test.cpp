// The master screens' list prints in the table of every print command
// (support/print_fit.h): each screen opened by its menu command, its list
// printed with Print and Enter in the grid.

#include "master_station.h"

#include "platform/ui/keys.h"
#include "support/print_fit.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

class MasterPrintFit;
using MasterCommand = PrintCommand<MasterPrintFit>;

class MasterPrintFit : public MasterStation, public ::testing::WithParamInterface<MasterCommand> {
public:
    MasterPrintFit() { monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY')"); }

    void add(const std::string& sql, const db::Params& params) { monthExec(sql, params); }
    // The list printed from the screen the menu item opens.
    void printList(const char* item, const char* form) {
        driver.onModal(form, [&](ui::Form& shown) {
            driver.click("cmdPrint");
            driver.press(ui::key::Return);
            shown.unload();
        });
        chooseMenu(item);
    }
    const gfx::RecordingPrinter& recorder() const { return *printer; }
};

const MasterCommand kCommands[] = {
    {"AreaMaster", 45, "S.No AreaCode", false,
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, 'ZNP')",
                   {"AR" + std::to_string(100 + i), "AREA " + std::to_string(i)});
     },
     [](MasterPrintFit& s) { s.printList("mnuAreaMaster", "frmAreaMaster"); }},
    {"StaffMaster", 45, "S.No StaffCode", false,
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode) VALUES (?, ?, 'ZNP')",
                   {1000 + i, "STAFF " + std::to_string(i)});
     },
     [](MasterPrintFit& s) { s.printList("mnuStaffMastter", "frmStaffMaster"); }},
};

TEST_P(MasterPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<MasterPrintFit>(*this, GetParam(), recorder(), UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, MasterPrintFit, ::testing::ValuesIn(kCommands), RowName());

} // namespace
} // namespace despatchly::testing
