// The master screens' list prints in the table of every print command
// (support/print_fit.h): each screen opened by its menu command, its list
// printed with Print (and Enter in the grid of the grid screens).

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
    // How the screen the menu item opens prints its list.
    enum class Screen { Grid, List, ModelessList };
    void printList(const char* item, const char* form, Screen screen = Screen::Grid) {
        const auto print = [&](ui::Form& shown) {
            driver.click("cmdPrint");
            if (screen == Screen::Grid) driver.press(ui::key::Return);
            shown.unload();
        };
        if (screen != Screen::ModelessList) driver.onModal(form, print);
        chooseMenu(item);
        if (screen == Screen::ModelessList) print(menuScreen<ui::Form>(form));
    }
    gfx::RecordingPrinter& recorder() { return *printer; }
};

const MasterCommand kCommands[] = {
    {"AreaMaster", 45, "S.No AreaCode",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, 'ZNP')",
                   {"AR" + std::to_string(100 + i), "AREA " + std::to_string(i)});
     },
     [](MasterPrintFit& s) { s.printList("mnuAreaMaster", "frmAreaMaster"); },
     // Areas up to the 1001st, whose codes and names hold no "1000" of their
     // own.
     PastThreeDigits<MasterPrintFit>{[](MasterPrintFit& s) {
                                         s.add("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) "
                                               "WITH RECURSIVE n(i) AS (SELECT 47 UNION ALL SELECT i + 1 FROM n "
                                               "WHERE i < 1001) SELECT 'A' || (i * 10 + 7), 'AREA ' || (i * 10 + 7), "
                                               "'ZNP' FROM n",
                                               {});
                                     },
                                     "1000"}},
    {"StaffMaster", 45, "S.No StaffCode",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode) VALUES (?, ?, 'ZNP')",
                   {1000 + i, "STAFF " + std::to_string(i)});
     },
     [](MasterPrintFit& s) { s.printList("mnuStaffMastter", "frmStaffMaster"); }},
    {"ReasonMaster", 45, "S.No  Reason Code",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName, SMS_DESC, DISP_RS_STATUS) "
                   "VALUES (?, ?, 'SMS', 1)",
                   {"R" + std::to_string(100 + i), "REASON " + std::to_string(i)});
     },
     [](MasterPrintFit& s) { s.printList("mnuReasonMaster", "frmReasonMaster", MasterPrintFit::Screen::List); }},
    {"PostCardReasonMaster", 45, "S.No  Reason Code",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)",
                   {"P" + std::to_string(100 + i), "REASON " + std::to_string(i)});
     },
     [](MasterPrintFit& s) {
         s.printList("mnuPostCardReasonMaster", "frmPostCardReasonMaster", MasterPrintFit::Screen::List);
     }},
    // Three lines a party: its name and first address line, the second
    // address line and an empty one.
    {"PartyMaster", 18, "S.No  Party Code",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2, MobileNo, BranchCode) "
                   "VALUES (?, ?, 'MAIN ROAD', 'CHENNAI', '9876543210', 'ZNP')",
                   {"P" + std::to_string(100 + i), "PARTY " + std::to_string(i)});
     },
     [](MasterPrintFit& s) { s.printList("mnuPartyMaster", "frmPartyMaster", MasterPrintFit::Screen::List); }},
    {"StatusMaster", 50, "S.No  Status",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (?, ?)",
                   {i, "STATUS " + std::to_string(100 + i)});
     },
     [](MasterPrintFit& s) {
         s.printList("mnuStatusMaster", "frmStatusMaster", MasterPrintFit::Screen::ModelessList);
     }},
    {"RemarksMaster", 50, "S.No  Remarks Name",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO RemarksMaster (StatusId, Remarks) VALUES (?, ?)",
                   {i, "REMARK " + std::to_string(100 + i)});
     },
     [](MasterPrintFit& s) {
         s.printList("mnuremarksmaster", "frmStatusMaster", MasterPrintFit::Screen::ModelessList);
     }},
    {"OtcMaster", 45, "S.No  OTC Vehicle Name",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO OTCMaster (VehicleName) VALUES (?)", {"VEHICLE " + std::to_string(100 + i)});
     },
     [](MasterPrintFit& s) { s.printList("mnu_OTC_Master", "frmOTCMaster", MasterPrintFit::Screen::List); }},
    {"DeliveryAreaMaster", 45, "S.No  BranchCode",
     [](MasterPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.add("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (?, 'ZNP', ?)",
                   {i, "AREA " + std::to_string(100 + i)});
     },
     [](MasterPrintFit& s) {
         s.printList("mnuDelyAreaMaster", "frmDlyAreaMaster", MasterPrintFit::Screen::List);
     }},
};

TEST_P(MasterPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<MasterPrintFit>(*this, GetParam(), recorder(), UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, MasterPrintFit, ::testing::ValuesIn(kCommands), RowName());

} // namespace
} // namespace despatchly::testing
