// Edits and deletes through the grid masters' menu items: the picked row
// changes, the row beside it (another code of the same branch) keeps what it
// held, and an edit that keeps its code runs no duplicate check.

#include "master_station.h"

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
    std::function<void(ui::headless::Driver&)> act;
    std::vector<std::string> prompts;
    const char* rowsSql;
    std::vector<std::string> rows;
};

// Keys of an edit picked on the grid's first row that keeps the code and
// types a new name; `fieldsAfterName` Enters lead from the name to "&Save".
std::function<void(ui::headless::Driver&)> EditKeepingTheCode(const std::string& nameBox, const std::string& name,
                                                              int fieldsAfterName, bool pickBranch) {
    return [=](ui::headless::Driver& d) {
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

std::function<void(ui::headless::Driver&)> DeleteFirstRow() {
    return [](ui::headless::Driver& d) {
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
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.what);
        monthExec("DELETE FROM Run_StaffMaster");
        monthExec("DELETE FROM Run_AreaMaster");
        for (const std::string& sql : c.seed) monthExec(sql);
        bool shown = false;
        driver.onModal(c.form, [&](ui::Form& screen) {
            shown = true;
            c.act(driver);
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
