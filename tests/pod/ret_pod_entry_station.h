/*
 * Fills a scratch station for the return POD screen and drives the screen by its keys. SetUp lays
 * down the rows and the clock; Open keeps the screen in form_, and Header and ReadyToScan build on
 * it, each taking the entry some boxes further. Line and GridRows then read back what a scan left
 * in the database and in the grid, as plain text to compare. A test that unloads the screen and
 * opens it again sets form_ to nullptr in between, or Header would go on with the unloaded one.
 */
#pragma once

// The return POD entry's scratch station: branches B01 and B02, the areas
// and reasons, run sheet 345 of 7 March 2024 with ABC123 to ABC125, and the
// screen opened through its menu item with the steps to its scan box.

#include "pod_station.h"

#include "common/shared_state.h"
#include "pod/frm_ret_pod_check_entry.h"
#include "shell/menu_commands.h"

#include <chrono>
#include <optional>

namespace despatchly::testing {

inline const db::DateTime kReturnPodDay = db::DateTime::date(2024, 3, 7);

class RetPodEntryBase : public PodStation {
protected:
    void SetUp() override {
        PodStation::SetUp();
        // At 15:00 a delivery time of 14:00 is past and one of 16:00 is still to come.
        driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{15});
        common::gBranchCode = "B01";
        common::gMachineId = "COUNTER-2";
        common::gAdminConnection = station.openAdmin();
        common::gUserName = "OPER1";
        // The codes are cleared first, so each stands for one branch name whatever the base setup
        // put in.
        admin->execute("DELETE FROM BranchMaster WHERE BranchCode IN ('B01', 'B02')");
        admin->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('B01', 'CENTRAL BRANCH'), "
                       "('B02', 'EAST BRANCH')");
        Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, Area_TypeID) VALUES ('AR1', 'NORTH ZONE', 1), "
              "('AR2', 'OUTER ZONE', 2), ('AR3', 'EAST ZONE', 1)");
        Month("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DE', 'DELIVERED'), "
              "('NA', 'NOT AVAILABLE')");
        AddRunsheet(345, kReturnPodDay, "B01", "AR1");
        // The entry times run 09:13:20, 09:14:20 and 09:15:20, so the latest, which the header
        // shows, is that of ABC125.
        for (long long number : {123, 124, 125}) AddLine(345, kReturnPodDay, "ABC", number, "AR1", 9001, "09:1" + std::to_string(number - 120) + ":20");
    }
    // The screen is unloaded and its registration dropped before the base takes the station down.
    void TearDown() override {
        if (form_ && form_->isLoaded()) form_->unload();
        shell::ScreenRegistry::Unregister("frmRetPODCheckEntry");
        PodStation::TearDown();
    }

    void Month(const std::string& sql, const db::Params& params = {}) { common::gMainConnection->execute(sql, params); }
    void AddRunsheet(long long number, const db::DateTime& day, const std::string& branch, const std::string& area,
                     int load = 1) {
        Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode, Contact_Name, LoadDetails) "
              "VALUES (?, ?, ?, ?, 'RAVI', ?)",
              {number, day, branch, area, static_cast<long long>(load)});
    }
    // Without barRs the line's Bar_RSNo is NULL. The line's branch is B01 even on a run sheet of
    // B02.
    void AddLine(long long runsheet, const db::DateTime& day, const std::string& origin, long long number,
                 const std::string& area, std::optional<long long> barRs, const std::string& entryTime) {
        Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, BranchCode, "
              "Bar_RSNo, EntryTime) VALUES (?, ?, ?, ?, ?, 'B01', ?, ?)",
              {runsheet, day, area, origin, number, barRs ? db::Value(*barRs) : db::Value(), entryTime});
    }

    pod::frmRetPODCheckEntry& Open() {
        shell::RunMenuCommand(screens, "mnuReturnPODCheckEntry");
        form_ = dynamic_cast<pod::frmRetPODCheckEntry*>(app.findForm("frmRetPODCheckEntry"));
        EXPECT_TRUE(form_ && form_->isLoaded());
        return *form_;
    }
    // New, both dates as picked, the scanner's name and the run sheet number.
    pod::frmRetPODCheckEntry& Header(const std::string& runsheet) {
        pod::frmRetPODCheckEntry& screen = form_ ? *form_ : Open();
        driver.click("cmdNew");
        Enter();
        Enter();
        Enter("OPER1");
        Enter(runsheet);
        return screen;
    }
    // The header taken and the time, points and reason entered.
    pod::frmRetPODCheckEntry& ReadyToScan(const std::string& reason = "DE") {
        pod::frmRetPODCheckEntry& screen = Header("345");
        // 14:00 lies after the last entry time, 09:15:20, and before the clock's 15:00; the second
        // Enter below takes the delivery points as offered.
        screen.dtpPTime.userSetValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{14});
        Enter();
        Enter();
        Enter(reason);
        return screen;
    }
    // The change frame's key flow down to DRS 345 of CENTRAL BRANCH, NORTH
    // ZONE, the first of each list.
    void ChooseDrs(pod::frmRetPODCheckEntry& screen) {
        Enter();
        EXPECT_EQ(screen.cboBranch.text(), "CENTRAL BRANCH");
        Enter();
        EXPECT_EQ(screen.cboAreaName.text(), "NORTH ZONE");
        Enter();
        EXPECT_EQ(screen.cboDRSNo.text(), "345");
        Enter();
    }
    // Finds the line by number alone, so a test gives each ABC line its own number. "DRSNo,
    // DRSSlNo" reads "345|1" after a first scan and "NULL|NULL" before it.
    std::string Line(long long number, const std::string& columns) {
        db::Recordset row = common::gMainConnection->query(
            "SELECT " + columns + " FROM RunsheetDetails WHERE Origin = 'ABC' AND ConsignmentNo = ?", {number});
        std::string text;
        for (std::size_t i = 0; i < row.fieldCount(); ++i)
            text += (i ? "|" : "") + (row.field(i).isNull() ? std::string("NULL") : row.field(i).asText());
        return text;
    }
    // Row 0 is passed over, and so are rows without a consignment number; a scanned row reads "1
    // ABC 123".
    std::vector<std::string> GridRows() {
        std::vector<std::string> rows;
        for (int row = 1; row < form_->msgGrid.rows(); ++row)
            if (!form_->msgGrid.textMatrix(row, 2).empty())
                rows.push_back(form_->msgGrid.textMatrix(row, 0) + " " + form_->msgGrid.textMatrix(row, 1) + " " +
                               form_->msgGrid.textMatrix(row, 2));
        return rows;
    }

    pod::frmRetPODCheckEntry* form_ = nullptr;
};

} // namespace despatchly::testing
