#pragma once

// The roads through the entry screens on a main office's demo station: the
// keys that take each screen from New to its scan box, the scans, and the
// rows a screen needs to take a scan (undelivered lines, a run sheet back
// from delivery, COD consignments).

#include "app/demo_program.h"
#include "common/shared_state.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/list_controls.h"
#include "shell/menu_commands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace despatchly::app {

using common::gMainConnection;

// How the message of a lost connection begins: a road stops at it.
inline constexpr const char* kLostConnection = "The connection to the database server was lost";

inline long long CountOf(const std::string& sql, const db::Params& params = {}) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

// The keys of a road: Enter in each box up to `to`, typing the texts given
// for boxes by name (a list takes "#n" as its n-th entry, other texts as
// its entry of that text); every message answered with its default.
struct Road {
    std::map<std::string, std::string> typed;
    const char* to;
};

class ScreenDriver {
public:
    explicit ScreenDriver(ui::headless::Driver& driver) : driver_(driver) {}
    void walk(const Road& road, const char* button = nullptr) {
        if (button) click(button);
        std::string trail;
        std::string last;
        for (int step = 0; step < 24 && driver_.focusedName() != road.to; ++step) {
            const std::string box = driver_.focusedName();
            if (box == last && step > 2 && trail.ends_with(box + " " + box + " ")) break;
            if (toldLost()) return;
            last = box;
            trail += box + " ";
            if (auto typed = road.typed.find(box); typed != road.typed.end()) {
                if (dynamic_cast<ui::ComboBox*>(&driver_.control(box))) {
                    if (typed->second.starts_with("#"))
                        driver_.pick(box, std::stoi(typed->second.substr(1)));
                    else
                        driver_.pick(box, typed->second);
                } else {
                    driver_.type(typed->second);
                }
            }
            press(ui::key::Return);
        }
        ASSERT_EQ(driver_.focusedName(), road.to) << "by " << trail << told();
    }
    void scan(const char* box, const std::string& code, const Road& back) {
        if (driver_.focusedName() != box) trail_ = "the scan began in " + driver_.focusedName();
        driver_.focus(box);
        driver_.type(code);
        press(ui::key::Return);
        walk(back);
    }
    void press(int key) {
        if (driver_.pendingAnswers() == 0) driver_.answerDefault();
        driver_.press(key);
    }
    void click(const char* button) {
        if (driver_.pendingAnswers() == 0) driver_.answerDefault();
        driver_.click(button);
    }
    bool toldLost() const {
        for (const std::string& prompt : driver_.prompts())
            if (prompt.find(kLostConnection) != std::string::npos) return true;
        return false;
    }
    std::string told() const {
        std::string told;
        for (const std::string& prompt : driver_.prompts()) told += "[" + prompt + "] ";
        return told + trail_;
    }
    ui::headless::Driver& driver() { return driver_; }

private:
    ui::headless::Driver& driver_;
    std::string trail_;
};

// The set-up statements run, the screen opened by its menu command (as a
// dialog or beside the others) and made ready, then `body` run on it; the
// screen is closed after.
inline void OnReadyScreen(DemoProgram& program, const char* menuItem, const char* formName,
                          const std::vector<std::string>& setUp, const std::function<void(ScreenDriver&)>& ready,
                          const std::function<void(ui::Form&, ScreenDriver&)>& body) {
    for (const std::string& sql : setUp) gMainConnection->execute(sql);
    ScreenDriver screen(program.driver());
    bool shown = false;
    const auto onScreen = [&](ui::Form& form) {
        shown = true;
        ready(screen);
        if (::testing::Test::HasFatalFailure()) return;
        body(form, screen);
        if (form.isLoaded()) form.unload();
    };
    program.driver().onModal(formName, onScreen);
    shell::RunMenuCommand(program.screens(), menuItem);
    if (ui::Form* beside = shown ? nullptr : program.app().findForm(formName)) onScreen(*beside);
    EXPECT_TRUE(shown);
}

// A scan into the screen's consignment box: the code, then Enter through
// the line's boxes back to it.
inline std::function<void(ScreenDriver&, int)> Scans(Road road, std::string first, std::string next) {
    return [=](ScreenDriver& s, int attempt) { s.scan(road.to, attempt == 0 ? first : next, road); };
}
inline std::function<void(ScreenDriver&)> Ready(Road road, std::string scanned = "", bool piecesAsked = false) {
    return [=](ScreenDriver& s) {
        s.walk(road, "cmdNew");
        if (piecesAsked) {
            // Enter in the empty box: the pieces are asked for first.
            s.press(ui::key::Return);
            s.walk(road);
        }
        if (!scanned.empty()) s.scan(road.to, scanned, road);
    };
}

inline const Road kScannerHeader{{{"txtAreaCode", "A01"}, {"txtStaffCode", "RAMESH KUMAR"}, {"cboVehicleType", "BIKE"}},
                          "txtConsignmentNo"};
inline const Road kPartyHeader{{{"txtAreaCode", "MGR"}, {"txtStaffCode", "LAKSHMI DEVI"}, {"cboVehicleType", "BIKE"}, {"txtPartyCode", "ACME"},
                         {"txtPieces", "1"}},
                        "txtConsignmentNo"};
inline const Road kManualHeader{{{"txtRunSheetNoValue", "4711"}, {"txtAreaCode", "MGR"}, {"txtStaffCode", "LAKSHMI DEVI"},
                          {"cboReason", "#0"}},
                         "txtConsignmentNo"};
inline const Road kCodHeader{{}, "txtConsignmentNo"};
inline const Road kManifestHeader{{{"cboBranch", "ZNP"}, {"txtManifestBy", "RAVI"}, {"txtTotalDocs", "10"},
                            {"cboStatus", "NORMAL"}},
                           "txtConsignmentNo"};
inline const Road kIncomingHeader{{{"cboBranch", "ZNP"}, {"txtManifestBy", "RAVI"}, {"txtNoDocs", "10"},
                            {"cboStatus", "NORMAL"}},
                           "txtConsignmentNo"};
inline const Road kLocalHeader{{{"txtRemarks", "BY VAN"}}, "txtConsignmentNo"};
inline const Road kParcelHeader{{{"cboBranch", "ZNP"}, {"cboOTC", "CHENNAI HUB VAN"}, {"txtOrigin", "DEL"}, {"txtManifestBy", "RAVI"},
                          {"cboStatus", "NORMAL"}, {"txtNoOfPcs", "1"}, {"txtWeight", "1.5"}},
                         "txtConsignmentNo"};

inline const std::vector<std::string> kCodMaster = {
    "INSERT INTO VERURORAZIRIRE..TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, CONSIGNEE_ADDRESS1, "
    "CONSIGNEE_PHONE, CONS_VALUE, ACT_WEIGHT) VALUES ('COD1234567890', 'RAVI', '1 MAIN ST', '9123456789', 1500, "
    "0.5), ('COD1234567891', 'LATHA', '2 NEW ST', '9123400000', 820.5, 1.25), ('COD1234567892', 'MANI', "
    "'3 OLD ST', '9123400001', 99, 1)"};

// The consignments a non-delivery screen takes: run sheet lines of
// yesterday that came back undelivered.
inline std::vector<std::string> Undelivered(int runsheetNo, std::vector<long long> consignments) {
    std::string sql = "INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
                      "DeliveryStatus, ReasonCode, RunsheetPrintStatus) VALUES ";
    for (std::size_t i = 0; i < consignments.size(); ++i)
        sql += (i ? ", " : "") + std::string("(CURRENT_DATE - 1, ") + std::to_string(runsheetNo) + ", " +
               std::to_string(i + 1) + ", 'MAA', " + std::to_string(consignments[i]) + ", 'N', 'DC', 1)";
    return {sql};
}
inline const Road kNonDeliveryHeader{{}, "txtConsign"};

// A run sheet of today back from delivery (its DRS allotted): the lines of
// the consignments, delivered.
inline std::vector<std::string> ReturnedRunsheet(int runsheetNo, std::vector<long long> consignments) {
    const std::string number = std::to_string(runsheetNo);
    std::string lines = "INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, AreaCode, Origin, "
                        "ConsignmentNo, BranchCode, DeliveryStatus, Bar_RSNo, EntryTime) VALUES ";
    for (std::size_t i = 0; i < consignments.size(); ++i)
        lines += (i ? ", " : "") + std::string("(CURRENT_DATE, ") + number + ", " + std::to_string(i + 1) +
                 ", 'A01', 'MAA', " + std::to_string(consignments[i]) + ", 'ZNP', 'D', " + number + ", '00:00:01')";
    return {"INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode, Contact_Name, LoadDetails) "
            "VALUES (" + number + ", CURRENT_DATE, 'ZNP', 'A01', 'RAVI', 1)",
            lines};
}

// Back to the consignment box after a scan.
inline const Road kScanBox{{}, "txtConsignmentNo"};

// The return POD entry's header: the dates offered, the scanner's name,
// the run sheet, its last delivery time now, its points, the reason
// "delivered"; then the consignments scanned.
inline std::function<void(ScreenDriver&)> ReturnPodReady(const char* runsheet,
                                                         std::vector<std::string> scanned = {}) {
    return [=](ScreenDriver& s) {
        s.walk({{{"txtManifestBy", "RAVI"}, {"txtRunSheetNo", runsheet}}, "dtpPTime"}, "cmdNew");
        const auto now = std::chrono::floor<std::chrono::seconds>(s.driver().clock().now());
        dynamic_cast<ui::DatePicker&>(s.driver().control("dtpPTime")).userSetValue(now);
        s.walk({{{"txtReasonCode", "DE"}}, kScanBox.to});
        for (const std::string& code : scanned) s.scan(kScanBox.to, code, kScanBox);
    };
}

// The older return POD entry's header: today, branch ZNP off its list, the
// manifest by the user offered, the staff, the area off its list, two
// documents, the run sheet; then the consignments scanned.
inline std::function<void(ScreenDriver&)> ReturnPodCheckReady(const char* runsheet,
                                                              std::vector<std::string> scanned = {}) {
    return [=](ScreenDriver& s) {
        ui::headless::Driver& d = s.driver();
        d.click("cmdNew");
        for (const char* typed : {"", "ZNP", "", "", "RAMESH KUMAR", "", "", "2", runsheet}) {
            d.type(typed);
            d.press(ui::key::Return);
        }
        ASSERT_EQ(d.focusedName(), kScanBox.to) << s.told();
        for (const std::string& code : scanned) s.scan(kScanBox.to, code, kScanBox);
    };
}


} // namespace despatchly::app
