// Edits and deletes through the masters' menu items: the picked row
// changes, the row beside it (another code of the same branch) keeps what it
// held, and an edit that keeps its code runs no duplicate check.

#include "master_station.h"

#include "masters/frm_dly_area_master.h"
#include "masters/frm_otc_master.h"
#include "platform/ui/keys.h"

#include <functional>

namespace despatchly::testing {
namespace {

using ui::MsgResult;
namespace key = ui::key;

class MasterNeighbours : public MasterStation {
protected:
    // The table's rows as "code name", by code.
    std::vector<std::string> rowsOf(const std::string& sql) {
        std::vector<std::string> rows;
        for (db::Recordset r = month(sql); !r.eof(); r.moveNext())
            rows.push_back(r.field(0).asText() + " " + r.field(1).asText());
        return rows;
    }
};

struct NeighbourCase {
    const char* what;
    const char* item;
    const char* form;
    std::vector<std::string> seed;
    std::function<void(ui::headless::Driver&, ui::Form&)> act;
    std::vector<std::string> prompts;
    const char* rowsSql;
    std::vector<std::string> rows;
};

// Keys of an edit picked on the grid's first row that keeps the code and
// types a new name; `fieldsAfterName` Enters lead from the name to "&Save".
using Act = std::function<void(ui::headless::Driver&, ui::Form&)>;

Act EditKeepingTheCode(const std::string& nameBox, const std::string& name, int fieldsAfterName, bool pickBranch) {
    return [=](ui::headless::Driver& d, ui::Form&) {
        d.click("cmdEdit");
        d.clickCell("msgArea", 1, 1);
        d.press(key::Return);
        d.press(key::Return);  // the code as it stands
        EXPECT_EQ(d.focusedName(), nameBox);
        d.type(name);
        d.press(key::Return);
        if (pickBranch) d.pick("cboBCode", "ZNP");
        for (int i = 0; i < fieldsAfterName; ++i) d.press(key::Return);
        d.answer(MsgResult::Ok);
        d.click("cmdSave");
    };
}

Act DeleteFirstRow() {
    return [](ui::headless::Driver& d, ui::Form&) {
        d.click("cmdDelete");
        d.answer(MsgResult::Yes);
        d.clickCell("msgArea", 1, 1);
        d.press(key::Return);
    };
}

TEST_F(MasterNeighbours, ThePickedRowChangesAndTheNextRowOfItsBranchStays) {
    monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY')");
    const std::string staff = "INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode) VALUES ";
    const std::string area = "INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus, Area_TypeID) "
                             "VALUES ";
    const char* staffRows = "SELECT StaffCode, StaffName FROM Run_StaffMaster ORDER BY StaffCode";
    const char* areaRows = "SELECT AreaCode, AreaName FROM Run_AreaMaster ORDER BY AreaCode";
    const std::string party =
        "INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2, MobileNo, BranchCode) VALUES ";
    const char* partyRows = "SELECT PartyCode, PartyName FROM Run_PartyMaster ORDER BY PartyCode";
    const NeighbourCase cases[] = {
        {"a staff member edited under his own code",
         "mnuStaffMastter",
         "frmStaffMaster",
         {staff + "(7, 'RAMU', 'ZNP')", staff + "(8, 'SOMU', 'ZNP')"},
         EditKeepingTheCode("txtStaffName", "RAMESH", 1, true),
         {"Successfully Updated"},
         staffRows,
         {"7 RAMESH", "8 SOMU"}},
        {"a staff member deleted",
         "mnuStaffMastter",
         "frmStaffMaster",
         {staff + "(7, 'RAMU', 'ZNP')", staff + "(8, 'SOMU', 'ZNP')"},
         DeleteFirstRow(),
         {" Do u Wish to Delete"},
         staffRows,
         {"8 SOMU"}},
        {"an area edited under its own code",
         "mnuAreaMaster",
         "frmAreaMaster",
         {area + "('AR01', 'ANNA NAGAR', 'ZNP', 1, 1)", area + "('AR02', 'BESANT NAGAR', 'ZNP', 1, 1)"},
         EditKeepingTheCode("txtAreaName", "ADYAR", 3, false),
         {"Successfully Updated"},
         areaRows,
         {"AR01 ADYAR", "AR02 BESANT NAGAR"}},
        {"an area deleted",
         "mnuAreaMaster",
         "frmAreaMaster",
         {area + "('AR01', 'ANNA NAGAR', 'ZNP', 1, 1)", area + "('AR02', 'BESANT NAGAR', 'ZNP', 1, 1)"},
         DeleteFirstRow(),
         {" Do u Wish to Delete"},
         areaRows,
         {"AR02 BESANT NAGAR"}},
        {"a party edited under its own code",
         "mnuPartyMaster",
         "frmPartyMaster",
         {party + "('AC', 'ACME TRADERS', 'MAIN ROAD', 'CHENNAI', '9876543210', 'ZNP')",
          party + "('ZZ', 'ZED CO', 'MAIN ROAD', 'CHENNAI', '9876543211', 'ZNP')"},
         [](ui::headless::Driver& d, ui::Form&) {
             d.click("cmdEdit");
             d.press(key::Return);
             d.type("AC");
             d.press(key::Return);
             d.press(key::End);
             d.type(" CO\r");
             d.answer(MsgResult::Ok);
             d.click("cmdSave");
         },
         {"Successfully Updated"},
         partyRows,
         {"AC ACME TRADERS CO", "ZZ ZED CO"}},
        {"a party deleted",
         "mnuPartyMaster",
         "frmPartyMaster",
         {party + "('AC', 'ACME TRADERS', 'MAIN ROAD', 'CHENNAI', '9876543210', 'ZNP')",
          party + "('ZZ', 'ZED CO', 'MAIN ROAD', 'CHENNAI', '9876543211', 'ZNP')"},
         [](ui::headless::Driver& d, ui::Form&) {
             d.click("cmdDelete");
             d.answer(MsgResult::Yes);
             d.answer(MsgResult::Ok);
             d.press(key::Return);
         },
         {"Are you Sure You want to Delete ACME TRADERS ?", "Record Deleted Successfully"},
         partyRows,
         {"ZZ ZED CO"}},
        {"a delivery area edited",
         "mnuDelyAreaMaster",
         "frmDlyAreaMaster",
         {"INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (1, 'ZNP', 'ANNA NAGAR'), "
          "(2, 'ZNP', 'KK NAGAR')"},
         [](ui::headless::Driver& d, ui::Form& form) {
             d.click("cmdEdit");
             d.press(key::Return);
             d.pick("cboBranchName", 0);
             d.press(key::Return);
             dynamic_cast<masters::frmDlyAreaMaster&>(form).txtDelyAreaName.setText({});
             d.type("ADYAR");
             d.press(key::Return);
             d.answer(MsgResult::Ok);
             d.click("cmdSave");
         },
         {"Successfully Updated"},
         "SELECT DelyId, DelyAreaName FROM DelyAreaMaster ORDER BY DelyId",
         {"1 ADYAR", "2 KK NAGAR"}},
        {"a delivery area deleted",
         "mnuDelyAreaMaster",
         "frmDlyAreaMaster",
         {"INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (1, 'ZNP', 'ANNA NAGAR'), "
          "(2, 'ZNP', 'KK NAGAR')"},
         [](ui::headless::Driver& d, ui::Form&) {
             d.click("cmdDelete");
             d.answer(MsgResult::Yes);
             d.answer(MsgResult::Ok);
             d.press(key::Return);
         },
         {"Are you Sure You want to Delete ANNA NAGAR ?", "Record Deleted Successfully"},
         "SELECT DelyId, DelyAreaName FROM DelyAreaMaster ORDER BY DelyId",
         {"2 KK NAGAR"}},
        {"a vehicle renamed",
         "mnu_OTC_Master",
         "frmOTCMaster",
         {"INSERT INTO OTCMaster (VehicleName) VALUES ('BIKE'), ('VAN')"},
         [](ui::headless::Driver& d, ui::Form& form) {
             d.click("cmdEdit");
             d.press(key::Return);
             dynamic_cast<masters::frmOTCMaster&>(form).txtOTCName.setText({});
             d.type("AUTO");
             d.press(key::Return);
             d.answer(MsgResult::Ok);
             d.click("cmdSave");
         },
         {"Successfully Updated"},
         "SELECT VehicleName, VehicleName FROM OTCMaster ORDER BY VehicleName",
         {"AUTO AUTO", "VAN VAN"}},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"Run_StaffMaster", "Run_AreaMaster", "Run_PartyMaster", "DelyAreaMaster", "OTCMaster"})
            monthExec(std::string("DELETE FROM ") + table);
        for (const std::string& sql : c.seed) monthExec(sql);
        bool shown = false;
        driver.onModal(c.form, [&](ui::Form& screen) {
            shown = true;
            c.act(driver, screen);
            EXPECT_EQ(takePrompts(), c.prompts);
            screen.unload();
        });
        chooseMenu(c.item);
        EXPECT_TRUE(shown);
        EXPECT_EQ(rowsOf(c.rowsSql), c.rows);
    }
}

} // namespace
} // namespace despatchly::testing
