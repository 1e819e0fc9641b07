#pragma once

// The older return POD entry's scratch station: the return POD station of
// 7 March 2024, the screen opened by its command, the header along its key
// flow and what the entry stored.

#include "pod_station.h"

#include "common/shared_state.h"
#include "pod/frm_return_pod_check.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace despatchly::testing {

class ReturnPodCheck : public PodStation {
protected:
    void SetUp() override {
        PodStation::SetUp();
        common::gMachineId = "COUNTER-2";
        SeedReturnPodStation();
    }
    void TearDown() override {
        shell::ScreenRegistry::Unregister("frmReturnPODCheck");
        PodStation::TearDown();
    }

    // The screen opened by its command; `script` works it while it is shown.
    void Run(const std::function<void(pod::frmReturnPODCheck&)>& script) {
        OpenFromMenu("ShowReturnPODCheck", "frmReturnPODCheck", [&](ui::Form& form) {
            auto* screen = dynamic_cast<pod::frmReturnPODCheck*>(&form);
            ASSERT_NE(screen, nullptr);
            script(*screen);
        });
    }
    // New and the header along its key flow: the date as shown, branch B01,
    // the user name as "Manifest By", the area found by its first letters.
    void Header(const std::string& runsheet, const std::string& area = "NORTH", bool clickNew = true) {
        if (clickNew) driver.click("cmdNew");
        Enter();
        Enter("B01");
        Enter();
        Enter();
        Enter("ravi");
        Enter(area);
        Enter();
        Enter("5");
        Enter(runsheet);
    }
    // F1 from the consignment box and a new header.
    void Again(const std::string& runsheet, const std::string& area = "NORTH") {
        driver.press(ui::key::F1);
        Header(runsheet, area, false);
    }
    void Keys(std::initializer_list<int> keys) {
        for (int key : keys) driver.press(key);
    }
    std::vector<std::string> GridRows(const pod::frmReturnPODCheck& screen) {
        std::vector<std::string> rows;
        for (int row = 1; row < screen.msgGrid.rows(); ++row)
            if (!screen.msgGrid.textMatrix(row, 3).empty())
                rows.push_back(screen.msgGrid.textMatrix(row, 1) + " " + screen.msgGrid.textMatrix(row, 2) + " " +
                               screen.msgGrid.textMatrix(row, 3));
        return rows;
    }
    // The stored lines as "area:serial:origin+number", by area and serial.
    std::vector<std::string> Stored() {
        std::vector<std::string> lines;
        for (db::Recordset rows = common::gMainConnection->query(
                 "SELECT DelyId, SerialNo, Origin, ConsignmentNo FROM ReturnPOD "
                 "ORDER BY DelyId, SerialNo, ConsignmentNo");
             !rows.eof(); rows.moveNext())
            lines.push_back(std::to_string(rows["DelyId"].asInteger()) + ":" +
                            std::to_string(rows["SerialNo"].asInteger()) + ":" + rows["Origin"].asText() +
                            std::to_string(rows["ConsignmentNo"].asInteger()));
        return lines;
    }
    std::string Status(long long number) {
        db::Recordset row = common::gMainConnection->query(
            "SELECT DeliveryStatus, ReasonCode FROM RunsheetDetails WHERE Origin = 'ABC' AND ConsignmentNo = ?",
            {number});
        return row["DeliveryStatus"].asText() + "|" + (row["ReasonCode"].isNull() ? "" : row["ReasonCode"].asText());
    }
};

} // namespace despatchly::testing
