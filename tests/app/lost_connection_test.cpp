// The server's connection lost in the middle of a scan or a save, on each
// entry screen as its menu command opens it on a main office's demo station
// (PostgreSQL): the operator is told, the screen stays open with its header,
// and the next scan or save is stored without a restart.

#include "demo_station.h"
#include "entry_roads.h"

#include "app/demo_program.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/office/workbook_writer.h"
#include "platform/sys/folders.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/list_controls.h"
#include "shell/menu_commands.h"
#include "shell/program_end.h"
#include "shell/screen_registry.h"
#include "support/network_namespace.h"
#include "support/open_transaction_check.h"
#include "support/server_proxy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace despatchly::app {
namespace {

constexpr const char* kLost = kLostConnection;

// The server ends the session that next writes a row of the table (once).
void EndSessionAtNextWrite(const std::string& table) {
    gMainConnection->execute("DROP TRIGGER IF EXISTS end_session ON " + table);
    gMainConnection->execute("CREATE TRIGGER end_session BEFORE INSERT OR UPDATE ON " + table +
                             " FOR EACH ROW EXECUTE FUNCTION end_session()");
    gMainConnection->execute("ALTER SEQUENCE session_ends RESTART");
}
void KeepSessions(const std::string& table) { gMainConnection->execute("DROP TRIGGER IF EXISTS end_session ON " + table); }

// A main office's masters, made on first use and kept for every case; none
// on SQLite.
DemoStation* SharedStation() {
    const char* engine = std::getenv("DESPATCHLY_TEST_DB");
    if (!engine || std::string(engine) != "postgres") return nullptr;
    static DemoStation station({"--main-office", "--masters-only"});
    return &station;
}

// One operation of an entry screen: the screen made ready for it, the
// operation done (the first and the next time), the table it writes, and a
// count of what it stored.
struct LostConnectionCase {
    const char* operation;
    const char* menuItem;
    const char* form;
    std::function<void(ScreenDriver&)> ready;
    std::function<void(ScreenDriver&, int attempt)> act;
    const char* table;
    std::string stored;
    std::vector<std::string> setUp = {};  // statements run on the month's connection first
    // The start of what the operator is told of it.
    const char* told = kLost;
};

std::ostream& operator<<(std::ostream& os, const LostConnectionCase& c) { return os << c.operation; }

class LostConnectionStation : public ::testing::Test {
protected:
    void SetUp() override {
        DemoStation* station = SharedStation();
        if (!station) GTEST_SKIP() << "the database server's connections";
        ASSERT_EQ(station->code, 0) << station->err.str();
        BeforeStart(*station);
        program = std::make_unique<DemoProgram>("ADMIN", "DEMO123");
        testing::ExpectNoTransactionWhileWaiting(program->driver());
        gMainConnection->execute("CREATE SEQUENCE IF NOT EXISTS session_ends");
        gMainConnection->execute(
            "CREATE OR REPLACE FUNCTION end_session() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF "
            "nextval(''session_ends'') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; RETURN NEW; "
            "END'");
    }
    void TearDown() override {
        program.reset();
        shell::ResetProgramEnd();
    }
    virtual void BeforeStart(DemoStation&) {}
    std::unique_ptr<DemoProgram> program;
};

class LostConnection : public LostConnectionStation, public ::testing::WithParamInterface<LostConnectionCase> {};

TEST_P(LostConnection, IsToldTheScreenStaysAndTheNextTimeIsStored) {
    const LostConnectionCase& c = GetParam();
    OnReadyScreen(*program, c.menuItem, c.form, c.setUp, c.ready, [&](ui::Form& form, ScreenDriver& screen) {
        const long long before = CountOf(c.stored);
        program->driver().clearMessages();
        EndSessionAtNextWrite(c.table);
        c.act(screen, 0);
        // An ended program has closed its connections.
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        KeepSessions(c.table);
        bool lost = false;
        for (const std::string& prompt : program->driver().prompts())
            lost = lost || prompt.find(c.told) != std::string::npos;
        EXPECT_TRUE(lost) << screen.told();
        EXPECT_TRUE(form.isLoaded() && form.visible());
        EXPECT_EQ(CountOf(c.stored), before);

        program->driver().clearMessages();
        c.act(screen, 1);
        EXPECT_EQ(CountOf(c.stored), before + 1) << screen.told() << " at " << program->driver().focusedName();
    });
}

// F6, the contact name as offered, a contact number, no print.
void SaveRunsheet(ScreenDriver& screen) {
    screen.press(ui::key::F6);
    screen.press(ui::key::Return);
    screen.driver().type("9840012345");
    screen.driver().answer(ui::MsgResult::No);
    screen.press(ui::key::Return);
}


// A return: the ND date and branch as offered, the consignment, the
// addresses, the reason offered and a remark, then Save.
void SaveReturnOf(ScreenDriver& s, const std::string& code) {
    s.walk({{}, "txtConsignNo"});
    s.driver().type(code);
    s.press(ui::key::Return);
    s.press(ui::key::Return);
    s.press(ui::key::Escape);
    for (const char* typed : {"ravi kumar", "", "abc traders", "", "", "called twice", ""}) {
        s.driver().type(typed);
        s.press(ui::key::Return);
    }
    s.click("cmdSave");
}
void SaveReturn(ScreenDriver& s, int) { SaveReturnOf(s, "MAA100081"); }

// A dummy POD typed from New and saved under a typed number.
void SaveDummyPod(ScreenDriver& s, const std::string& number) {
    s.walk({{{"txtOrigin", "ABC"}, {"txtWeight", "1.5"}, {"txtNoOfPcs", "1"}, {"txtConsignmentNo", number},
             {"txtFromAddress1", "SENDER CO"}, {"txtToAddress1", "RECEIVER LTD"}},
            "cmdSave"},
           "cmdNew");
    s.click("cmdSave");
}

// A manual sheet's save: F6, the contact, the number.
void SaveManualRunsheet(ScreenDriver& screen) {
    screen.press(ui::key::F6);
    screen.driver().type("SOMU");
    screen.press(ui::key::Return);
    screen.driver().type("9840012345");
    screen.press(ui::key::Return);
}

INSTANTIATE_TEST_SUITE_P(
    EntryScreens, LostConnection,
    ::testing::Values(
        LostConnectionCase{"scanner run sheet scan", "mnuScannerRunsheetEntry", "frmScannerRunSheet",
                           Ready(kScannerHeader), Scans(kScannerHeader, "MAA100001", "MAA100002"), "RunsheetDetails",
                           "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100001, 100002)"},
        LostConnectionCase{"scanner run sheet save", "mnuScannerRunsheetEntry", "frmScannerRunSheet",
                           Ready(kScannerHeader, "MAA100003"), [](ScreenDriver& s, int) { SaveRunsheet(s); },
                           "RunsheetMaster", "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetMode = 'Scanner'"},
        LostConnectionCase{"party run sheet scan", "mnuScannerParty", "frmScannerParty", Ready(kPartyHeader, "", true),
                           Scans(kPartyHeader, "MAA100011", "MAA100012"), "RunsheetDetails",
                           "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100011, 100012)"},
        LostConnectionCase{"party run sheet save", "mnuScannerParty", "frmScannerParty",
                           Ready(kPartyHeader, "MAA100013", true), [](ScreenDriver& s, int) { SaveRunsheet(s); },
                           "RunsheetMaster", "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetMode = 'ScannerParty'"},
        LostConnectionCase{"manual run sheet scan", "mnuScannerManualRunsheet", "frmScannerManualRunSheet",
                           Ready(kManualHeader), Scans(kManualHeader, "MAA100021", "MAA100022"), "RunsheetDetails",
                           "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100021, 100022)"},
        LostConnectionCase{"manual run sheet save", "mnuScannerManualRunsheet", "frmScannerManualRunSheet",
                           Ready(kManualHeader, "MAA100023"), [](ScreenDriver& s, int) { SaveManualRunsheet(s); },
                           "RunsheetMaster", "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = 4711"},
        LostConnectionCase{"COD run sheet scan", "mnu_Cod_runsheet", "frmCOD_RS", Ready(kCodHeader),
                           Scans(kCodHeader, "COD1234567890", "COD1234567891"), "RunsheetDetails",
                           "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetMode = 'COD'", kCodMaster},
        LostConnectionCase{"document manifest scan", "mnu_IMF_New", "frmIncMFScanner", Ready(kManifestHeader),
                           Scans(kManifestHeader, "MAA100051", "MAA100052"), "Run_Manifest",
                           "SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100051, 100052)"},
        LostConnectionCase{"local manifest scan", "mnu_local_manifest", "frmLocalManifest", Ready(kLocalHeader),
                           Scans(kLocalHeader, "MAA100061", "MAA100062"), "Run_LocalManifest",
                           "SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo IN (100061, 100062)"},
        LostConnectionCase{"non-delivery reminder scan", "mnuNonDelRem", "frmNonDelRemainder",
                           Ready(kNonDeliveryHeader), Scans(kNonDeliveryHeader, "MAA100071", "MAA100072"),
                           "tab_NonDelivery",
                           "SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo IN (100071, 100072)",
                           Undelivered(9001, {100071, 100072})},
        LostConnectionCase{"return save", "MNU_RETURN_ENTRY", "frmNonDel",
                           [](ScreenDriver& s) { s.click("cmdNew"); }, SaveReturn, "tab_NonDelivery",
                           "SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo = 100081", Undelivered(9002, {100081}),
                           "Transaction Failed. Please Try Again."},
        LostConnectionCase{"dummy POD save", "mnupod", "frmPodCreate", [](ScreenDriver&) {},
                           [](ScreenDriver& s, int attempt) {
                               // The second time the entry is still there as typed.
                               if (attempt == 0)
                                   SaveDummyPod(s, "5001");
                               else
                                   s.click("cmdSave");
                           },
                           "DummyPOD", "SELECT COUNT(*) FROM DummyPOD"},
        LostConnectionCase{"return POD scan", "mnuReturnPODCheckEntry", "frmRetPODCheckEntry", ReturnPodReady("9121"),
                           Scans(kScanBox, "MAA100401", "MAA100402"), "RunsheetDetails",
                           "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100401, 100402) AND "
                           "DRSNo = 9121",
                           ReturnedRunsheet(9121, {100401, 100402})},
        LostConnectionCase{"return POD check scan", "ShowReturnPODCheck", "frmReturnPODCheck",
                           ReturnPodCheckReady("9122"), Scans(kScanBox, "MAA100403", "MAA100404"), "ReturnPOD",
                           "SELECT COUNT(*) FROM ReturnPOD WHERE ConsignmentNo IN (100403, 100404) AND "
                           "RunSheetNo = 9122",
                           ReturnedRunsheet(9122, {100403, 100404})}),
    [](const ::testing::TestParamInfo<LostConnectionCase>& info) {
        std::string name = info.param.operation;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The program's connections go through a relay that can withhold the
// server's answer to a commit it passed on; with `listenIn`, the relay
// listens in that network namespace.
class LostAnswer : public LostConnectionStation {
protected:
    void BeforeStart(DemoStation& station) override {
        const db::ServerSettings& server = station.server.settings();
        proxy = std::make_unique<testing::ServerProxy>(server.host, server.port, std::chrono::microseconds{}, listenIn);
        serverFile = sys::configFolder() / "RSSERVER.ini";
        std::ifstream in(serverFile);
        std::stringstream text;
        text << in.rdbuf();
        kept = text.str();
        std::ofstream(serverFile, std::ios::trunc)
            << std::regex_replace(kept, std::regex("PORT=[0-9]+"), "PORT=" + proxy->port());
    }
    void TearDown() override {
        LostConnectionStation::TearDown();
        if (!kept.empty()) std::ofstream(serverFile, std::ios::trunc) << kept;
        proxy.reset();
    }
    const testing::NetworkNamespace* listenIn = nullptr;
    std::unique_ptr<testing::ServerProxy> proxy;
    std::filesystem::path serverFile;
    std::string kept;
};

// The commit reached the server, its answer did not: the program reads back
// what is stored and goes on as the commit was made.
TEST_F(LostAnswer, AScanAndASaveWhoseCommitsAnswerWasLostAreToldAsStored) {
    ScreenDriver screen(program->driver());
    bool shown = false;
    program->driver().onModal("frmScannerRunSheet", [&](ui::Form& form) {
        shown = true;
        const Road kHeader{{{"txtAreaCode", "A02"}, {"txtStaffCode", "SURESH BABU"}, {"cboVehicleType", "BIKE"}},
                           "txtConsignmentNo"};
        screen.walk(kHeader, "cmdNew");
        program->driver().clearMessages();
        proxy->withholdAnswerTo("COMMIT");
        screen.scan("txtConsignmentNo", "DEL200001", kHeader);
        EXPECT_TRUE(proxy->answerWithheld());
        EXPECT_EQ(program->driver().prompts(), std::vector<std::string>{});
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 200001 AND "
                          "RunsheetPrintStatus = 0"),
                  1);
        screen.scan("txtConsignmentNo", "DEL200002", kHeader);
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (200001, 200002)"), 2);

        program->driver().clearMessages();
        proxy->withholdAnswerTo("COMMIT");
        SaveRunsheet(screen);
        EXPECT_TRUE(proxy->answerWithheld());
        for (const std::string& prompt : program->driver().prompts())
            EXPECT_EQ(prompt.find(kLost), std::string::npos) << prompt;
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (200001, 200002) AND "
                          "RunsheetPrintStatus = 1 AND RunsheetNo <> 0"),
                  2);
        EXPECT_TRUE(form.isLoaded());
        if (form.isLoaded()) form.unload();
    });
    shell::RunMenuCommand(program->screens(), "mnuScannerRunsheetEntry");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(shell::ProgramEnded());
}

// One operation of an entry screen whose commit's answer is lost: the
// screen made ready, the operation done the first time (the answer lost)
// and the next time, and a count of what both store.
struct LostAnswerCase {
    const char* operation;
    const char* menuItem;
    const char* form;
    std::function<void(ScreenDriver&)> ready;
    std::function<void(ScreenDriver&, int attempt)> act;
    std::string stored;
    std::vector<std::string> setUp = {};
    // The start of what the operator is told of the first time; none: nothing.
    const char* told = nullptr;
    // The work's own text, where commits of other work (a number taken)
    // come first: the commit withheld is the first from there on.
    const char* write = "";
};

std::ostream& operator<<(std::ostream& os, const LostAnswerCase& c) { return os << c.operation; }

class LostAnswerOn : public LostAnswer, public ::testing::WithParamInterface<LostAnswerCase> {};

TEST_P(LostAnswerOn, IsToldAsStoredTheScreenStaysAndTheNextIsStored) {
    const LostAnswerCase& c = GetParam();
    OnReadyScreen(*program, c.menuItem, c.form, c.setUp, c.ready, [&](ui::Form& form, ScreenDriver& screen) {
        const long long before = CountOf(c.stored);
        program->driver().clearMessages();
        proxy->withholdAnswerTo("COMMIT", c.write);
        c.act(screen, 0);
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        EXPECT_TRUE(proxy->answerWithheld());
        bool told = c.told == nullptr;
        for (const std::string& prompt : program->driver().prompts()) {
            EXPECT_EQ(prompt.find(kLost), std::string::npos) << prompt;
            EXPECT_EQ(prompt.find("Transaction Failed"), std::string::npos) << prompt;
            told = told || prompt.find(c.told) != std::string::npos;
        }
        EXPECT_TRUE(told) << screen.told();
        if (!c.told) {
            EXPECT_EQ(program->driver().prompts(), std::vector<std::string>{});
        }
        EXPECT_TRUE(form.isLoaded() && form.visible());
        EXPECT_EQ(CountOf(c.stored), before + 1) << "the server made the commit";

        program->driver().clearMessages();
        c.act(screen, 1);
        EXPECT_EQ(CountOf(c.stored), before + 2) << screen.told() << " at " << program->driver().focusedName();
    });
    EXPECT_FALSE(shell::ProgramEnded());
}

// A manual sheet's header under its number.
Road ManualHeader(const char* number) {
    return {{{"txtRunSheetNoValue", number}, {"txtAreaCode", "MGR"}, {"txtStaffCode", "LAKSHMI DEVI"}, {"cboReason", "#0"}},
            "txtConsignmentNo"};
}

const std::vector<std::string> kMoreCodMaster = {
    "INSERT INTO VERURORAZIRIRE..TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, CONSIGNEE_ADDRESS1, "
    "CONSIGNEE_PHONE, CONS_VALUE, ACT_WEIGHT) VALUES ('COD1234567893', 'RANI', '4 MAIN ST', '9123400002', 700, "
    "0.5), ('COD1234567894', 'GOPAL', '5 NEW ST', '9123400003', 250, 1)"};

// The screen made ready, then two lines scanned onto it.
std::function<void(ScreenDriver&)> TwoScanned(Road road, std::string first, std::string next,
                                              bool piecesAsked = false) {
    return [=](ScreenDriver& s) {
        Ready(road, first, piecesAsked)(s);
        s.scan(road.to, next, road);
    };
}

// F3 to the grid of lines, F2 on the row (1: the newest): its line in the
// entry boxes, the first time the older of two, the next time the newer.
void TakeListedLine(ScreenDriver& s, int attempt) {
    s.press(ui::key::F3);
    dynamic_cast<ui::FlexGrid&>(s.driver().control("msgGrid")).setRow(attempt == 0 ? 2 : 1);
    s.press(ui::key::F2);
}

// A listed line taken for edit, a box of it (its weight, its remarks)
// typed over and its own code entered again.
std::function<void(ScreenDriver&, int)> TypesOver(const char* box, const char* text) {
    return [=](ScreenDriver& s, int attempt) {
        TakeListedLine(s, attempt);
        s.driver().focus(box);
        s.driver().pressCtrl('A');
        s.driver().type(text);
        s.driver().focus("txtConsignmentNo");
        s.press(ui::key::Return);
    };
}

// A listed line taken for edit and another code scanned over its own.
std::function<void(ScreenDriver&, int)> EditsCode(Road road, std::string first, std::string next) {
    return [=](ScreenDriver& s, int attempt) {
        TakeListedLine(s, attempt);
        s.driver().pressCtrl('A');
        s.scan(road.to, attempt == 0 ? first : next, road);
    };
}

// F5 on the grid's newest line, the deletion confirmed. A default answer
// an earlier key left waiting takes the question first (No): F5 again.
void DeletesNewestLine(ScreenDriver& s, int) {
    s.driver().press(ui::key::F3);
    dynamic_cast<ui::FlexGrid&>(s.driver().control("msgGrid")).setRow(1);
    const bool answerWaiting = s.driver().pendingAnswers() > 0;
    s.driver().answer(ui::MsgResult::Yes);
    s.driver().press(ui::key::F5);
    if (answerWaiting) s.driver().press(ui::key::F5);
}

// As DeletesNewestLine on a local register, which tells a deletion the
// waiting default answer refused: that told, F5 again.
void DeletesNewestLocalLine(ScreenDriver& s, int) {
    s.driver().press(ui::key::F3);
    dynamic_cast<ui::FlexGrid&>(s.driver().control("msgGrid")).setRow(1);
    if (s.driver().pendingAnswers() > 0) {
        s.driver().answer(ui::MsgResult::Ok);
        s.driver().press(ui::key::F5);
    }
    s.driver().answer(ui::MsgResult::Yes);
    s.driver().press(ui::key::F5);
}

// A manifest of today's station XYZ given another number: the first time
// 8001 becomes 8101, the next time 8002 becomes 8102.
void RenumbersManifest(ScreenDriver& s, int attempt) {
    ui::headless::Driver& d = s.driver();
    d.click("cmdNew");
    d.press(ui::key::Return);
    d.pick("cboDestination", "XYZ");
    d.press(ui::key::Return);
    d.pick("cboMFNo", attempt == 0 ? "8001" : "8002");
    d.press(ui::key::Return);
    d.press(ui::key::Right);
    if (d.focusedName() != "optMFNo") d.click("optMFNo");
    d.press(ui::key::Return);
    d.type(attempt == 0 ? "8101" : "8102");
    d.press(ui::key::Return);
    d.answer(ui::MsgResult::Yes);
    d.answer(ui::MsgResult::Ok);
    d.click("cmdChange");
}

// A parcel line taken for edit, saved through its boxes with a weight.
std::function<void(ScreenDriver&, int)> EditsParcelWeight(const char* weight) {
    return [=](ScreenDriver& s, int attempt) {
        TakeListedLine(s, attempt);
        s.press(ui::key::Return);
        s.driver().focus("txtWeight");
        s.driver().pressCtrl('A');
        s.driver().type(weight);
        s.walk({{}, "txtConsignmentNo"});
    };
}

// The row of a data grid whose column `col` shows `text`.
int GridRowOf(ScreenDriver& s, const char* grid, int col, const std::string& text) {
    auto& rows = dynamic_cast<ui::DataGrid&>(s.driver().control(grid));
    int row = 0;
    while (row < rows.rowCount() && rows.cellText(row, col) != text) ++row;
    std::string shown;
    for (int r = 0; r < rows.rowCount(); ++r) shown += rows.cellText(r, col) + " ";
    EXPECT_LT(row, rows.rowCount()) << "no row of " << text << " among " << shown;
    return row;
}

// A weight typed into the pending lines grid (F2) on the line of a
// consignment (the first time the first, the next time the second).
std::function<void(ScreenDriver&, int)> TypesPendingWeight(std::array<const char*, 2> consign, const char* weight) {
    return [=](ScreenDriver& s, int attempt) {
        if (!s.driver().control("fraRunsheet").visible()) s.press(ui::key::F2);
        s.driver().clickCell("DGDRUNSHEET", GridRowOf(s, "DGDRUNSHEET", 1, consign[attempt]), 5);
        s.driver().type(weight);
        s.press(ui::key::Return);
    };
}

const Road kComputerHeader{{{"txtAreaCode", "MGR"}, {"txtStaffCode", "1003"}}, "txtConsignmentNo"};
const Road kComputerLine{{{"txtPartyCode", "ACME"}}, "txtConsignmentNo"};
const Road kTypedSheetHeader{{{"txtRunsheetNo", "4741"}, {"txtAreaCode", "MGR"}, {"txtStaffCode", "1003"}},
                             "txtOrigin"};

// A line keyed from a paper sheet: origin, number, then a consignee and
// address without a party.
std::function<void(ScreenDriver&, int)> KeysLine(std::string first, std::string next) {
    return [=](ScreenDriver& s, int attempt) {
        s.driver().type("MAA");
        s.press(ui::key::Return);
        s.driver().type(attempt == 0 ? first : next);
        s.press(ui::key::Return);
        s.walk({{{"txtConsigneeName", "RAVI"}, {"txtAddress2", "2 HILL ST"}, {"txtAddress3", "ZENPUR"}}, "txtOrigin"});
    };
}

// A local booking whose POD came back today, delivered: its invoice and
// its run sheet line.
void LocalPodBack(long long consignmentNo) {
    gMainConnection->execute("INSERT INTO Invoice (ConsignmentNo, DeliveryStatus) VALUES (?, 'N')", {consignmentNo});
    gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                             "ReturnPODDate, PODScanTime, ReasonCode) VALUES (9121, CURRENT_DATE, 'ZNP', ?, 1, "
                             "CURRENT_DATE, '10:15:00', 'DE')",
                             {consignmentNo});
}

// The local POD update: a booking back (the first time one, the next time
// another), listed for today and updated; the list shown again is empty.
void UpdatesLocalPods(ScreenDriver& s, int attempt) {
    LocalPodBack(attempt == 0 ? 100341 : 100342);
    s.driver().click("cmdShow");
    s.driver().answerDefault();
    s.driver().answerDefault();
    s.driver().click("cmdUpdae");
}

// The return POD entry's "Change" frame: today's DRS of ZENPUR MAIN's
// ANNA NAGAR moved to T NAGAR under another number (the first time 9104 to
// 9105, the next time 9106 to 9107).
void MovesDrs(ScreenDriver& s, int attempt) {
    ui::headless::Driver& d = s.driver();
    d.click("cmdChange");
    for (auto [box, picked] : {std::pair{"dtpCRunsheet", ""}, {"cboBranch", "ZENPUR MAIN"},
                               {"cboAreaName", "ANNA NAGAR"}, {"cboDRSNo", attempt == 0 ? "9104" : "9106"},
                               {"dtpCRunsheetDate", ""}, {"cboCBranch", "ZENPUR MAIN"}, {"cboCAreaName", "T NAGAR"}}) {
        ASSERT_EQ(d.focusedName(), box) << s.told();
        if (*picked) d.pick(box, picked);
        d.press(ui::key::Return);
    }
    d.type(attempt == 0 ? "9105" : "9107");
    d.press(ui::key::Return);
    d.answer(ui::MsgResult::Yes);
    d.answerDefault();
    d.click("cmdCChange");
}

// The non-delivery print of today: a consignment's letters made returns
// (the first time the first, the next time the second), not printed.
void ReprintsAsReturn(ScreenDriver& s, int attempt) {
    ui::headless::Driver& d = s.driver();
    d.click("cmdNew");
    d.press(ui::key::Return);
    d.type(attempt == 0 ? "MAA100361" : "MAA100362");
    d.press(ui::key::Return);
    dynamic_cast<ui::ComboBox&>(d.control("cboStatus")).setListIndex(1);
    d.press(ui::key::Return);
    ASSERT_EQ(d.focusedName(), "cmdPrint") << s.told();
    d.answer(ui::MsgResult::No);
    d.click("cmdPrint");
}

// A run sheet of today of the station, so the receiving lists its branch.
std::vector<std::string> RunsheetOfToday(int runsheetNo) {
    return {"INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (" + std::to_string(runsheetNo) +
            ", CURRENT_DATE, 'ZNP')"};
}

// The branch non-delivery receiving: New, today, the first branch listed
// (the documents it has already gone on with), received by, remarks and
// the reason; then the documents scanned.
std::function<void(ScreenDriver&)> ReceivingReady(std::vector<std::string> scanned = {}) {
    return [=](ScreenDriver& s) {
        ui::headless::Driver& d = s.driver();
        d.click("cmdNew");
        d.press(ui::key::Return);
        d.focus("lstBranchName");
        dynamic_cast<ui::ListBox&>(d.control("lstBranchName")).setListIndex(0);
        if (CountOf("SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE Received_Date = CURRENT_DATE") > 0)
            d.answer(ui::MsgResult::Yes);
        d.press(ui::key::Return);
        for (const char* typed : {"RAVI", "BY HAND", "NA"}) {
            d.type(typed);
            d.press(ui::key::Return);
        }
        ASSERT_EQ(d.focusedName(), kScanBox.to) << s.told();
        for (const std::string& code : scanned) s.scan(kScanBox.to, code, kScanBox);
    };
}

// The local manifest made ready, the day's lines of this PC gone on with.
std::function<void(ScreenDriver&)> OnLocalLines(std::function<void(ScreenDriver&)> ready) {
    return [=](ScreenDriver& s) {
        if (CountOf("SELECT COUNT(*) FROM Run_LocalManifest") > 0) s.driver().answer(ui::MsgResult::Yes);
        ready(s);
    };
}

// A reference number typed into the register grid's row of a consignment
// (the first time the first, the next time the second).
std::function<void(ScreenDriver&, int)> TypesReference(std::array<long long, 2> consign,
                                                       std::array<long long, 2> number) {
    return [=](ScreenDriver& s, int attempt) {
        s.driver().clickCell("Dbg1", GridRowOf(s, "Dbg1", 2, std::to_string(consign[attempt])), 0);
        s.driver().pressCtrl('A');
        s.driver().type(std::to_string(number[attempt]));
        s.press(ui::key::Return);
    };
}

// F5 on the register grid's row of a consignment (the first time the
// first, the next time the second), the deletion confirmed.
std::function<void(ScreenDriver&, int)> DeletesRegisterRow(std::array<long long, 2> consign) {
    return [=](ScreenDriver& s, int attempt) {
        s.driver().clickCell("Dbg1", GridRowOf(s, "Dbg1", 2, std::to_string(consign[attempt])), 0);
        if (s.driver().pendingAnswers() == 0) s.driver().answer(ui::MsgResult::Yes);
        s.driver().press(ui::key::F5);
    };
}

// F2 on the date of the register grid's row of a consignment (the first
// time the first, the next time the second), the date offered modified.
std::function<void(ScreenDriver&, int)> RedatesRegisterRow(std::array<long long, 2> consign) {
    return [=](ScreenDriver& s, int attempt) {
        s.driver().clickCell("Dbg1", GridRowOf(s, "Dbg1", 2, std::to_string(consign[attempt])), 1);
        s.driver().press(ui::key::F2);
        ASSERT_EQ(s.driver().focusedName(), "dtpChangeDate") << s.told();
        s.driver().press(ui::key::Return);
        s.driver().click("cmdDateOk");
    };
}

// Two reminders of today in the register, numbered from `referenceNo`.
std::vector<std::string> TodaysRegister(long long referenceNo, std::array<long long, 2> consign) {
    std::string sql = "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, "
                      "BookingDate, FromAddr1, Status, RemainderNo) VALUES ";
    for (std::size_t i = 0; i < consign.size(); ++i)
        sql += (i ? ", (" : "(") + std::to_string(referenceNo + static_cast<long long>(i)) + ", CURRENT_DATE, " +
               std::to_string(consign[i]) + ", 'CHENNAI', 'MO', CURRENT_DATE, 'RAVI KUMAR', 'Remainder', 1)";
    return {sql};
}

// The pickup entry: New, the staff, branch ZNP and party P9 off their
// look-ups, remarks, covers and the time offered, then Save; the next time
// Save again, which stores another pickup.
void LogsPickup(ScreenDriver& s, int attempt) {
    ui::headless::Driver& d = s.driver();
    if (attempt == 0) {
        d.click("cmdNew");
        d.type("ravi kumar");
        d.press(ui::key::Return);
        for (auto [window, code, button] : {std::tuple{"frmHelp3", "ZNP", "cmdFindBranch"},
                                            {"FrmhelpNew", "P9", "cmdPartyFind"}}) {
            d.onModal(window, [&d, code](ui::Form&) {
                d.type(code);
                d.click("cmd_ok");
            });
            d.click(button);
        }
        for (const char* typed : {"two bags", "12", ""}) {
            d.type(typed);
            d.press(ui::key::Return);
        }
    }
    ASSERT_EQ(d.focusedName(), "cmdSave") << s.told();
    d.click("cmdSave");
}

// The OTC upload: New, a workbook of one consignment browsed to (the first
// time ZNP 100391, the next time ZNP 100392), Show, Save.
void UploadsOtc(ScreenDriver& s, int attempt) {
    const double number = attempt == 0 ? 100391 : 100392;
    office::WorkbookWriter writer;
    office::WorksheetWriter& sheet = writer.addSheet("OTC");
    for (int col = 0; const char* heading : {"Sl", "Origin", "Consignment", "Pieces", "Weight"})
        sheet.writeText(0, col++, heading);
    sheet.writeNumber(1, 0, 1);
    sheet.writeText(1, 1, "ZNP");
    sheet.writeNumber(1, 2, number);
    sheet.writeNumber(1, 3, 1);
    sheet.writeNumber(1, 4, 2.5);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lost_answer_otc_" + std::to_string(attempt) + ".xlsx");
    writer.save(file);
    ui::headless::Driver& d = s.driver();
    d.click("cmdNew");
    d.answerFileOpen(file.string());
    d.click("cmdBrowse");
    d.click("cmdShow");
    d.answer(ui::MsgResult::Yes);
    d.click("cmdSave");
    std::filesystem::remove(file);
}

// Run sheet lines of today heavier than their document manifest lines, one
// each of origins JAI and PNQ.
const std::vector<std::string> kLighterManifests = {
    "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, RunsheetMode, "
    "BranchCode, Weight) VALUES (9141, CURRENT_DATE, 'A01', 'JAI', 100411, 1, 'Scanner', 'ZNP', 2.5), (9141, "
    "CURRENT_DATE, 'A01', 'PNQ', 100412, 2, 'Scanner', 'ZNP', 2.5)",
    "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight) VALUES "
    "(CURRENT_DATE, 8141, 'MAA', 'JAI', 100411, 1, 1.0), (CURRENT_DATE, 8141, 'MAA', 'PNQ', 100412, 2, 1.0)"};

// The weights of today paired (the period offered, Enter on both dates).
void PairsTodaysWeights(ScreenDriver& s) {
    ui::headless::Driver& d = s.driver();
    d.focus("dtpFromDate");
    d.press(ui::key::Return);
    d.press(ui::key::Return);
    d.click("cmdProcess");
}

// The heavier run sheet weights of one origin listed (the first time JAI,
// the next time PNQ) and written into the manifest by Update.
void CorrectsWeights(ScreenDriver& s, int attempt) {
    ui::headless::Driver& d = s.driver();
    d.pick("cboOrigin", attempt == 0 ? "JAI" : "PNQ");
    d.pick("cboType", "RS Weight - IMF Weight");
    d.pick("cboWgtOpt", "<>");
    d.click("cmdShow");
    d.answer(ui::MsgResult::Yes);
    d.answerDefault();
    d.click("cmdUpdate");
}

// Parcel lines of today lighter than their OTC weight, one each of origins
// JAI and PNQ.
const std::vector<std::string> kLighterParcels = {
    "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight) "
    "VALUES (CURRENT_DATE, 8142, 'ZNP', 'JAI', 100413, 1, 1.0), (CURRENT_DATE, 8142, 'ZNP', 'PNQ', 100414, 2, 1.0)",
    "INSERT INTO tbl_OTC_Incoming (Origin, ConsignNo, NoOfPcs, Weight) VALUES ('JAI', 100413, 1, 2.5), "
    "('PNQ', 100414, 1, 2.5)"};

// Today's period offered (Enter on both dates), the origins listed.
void OffersTodaysOrigins(ScreenDriver& s) {
    ui::headless::Driver& d = s.driver();
    d.focus("dtpFromDate");
    d.press(ui::key::Return);
    d.press(ui::key::Return);
}

// The lighter parcel line of one origin (the first time JAI, the next time
// PNQ) listed and given its OTC weight by Update.
void CorrectsOtcWeights(ScreenDriver& s, int attempt) {
    ui::headless::Driver& d = s.driver();
    d.pick("cboOrigin", attempt == 0 ? "JAI" : "PNQ");
    d.click("cmdShow");
    d.answer(ui::MsgResult::Yes);
    d.answerDefault();
    d.click("cmdUpdate");
}

INSTANTIATE_TEST_SUITE_P(
    EntryScreens, LostAnswerOn,
    ::testing::Values(
        LostAnswerCase{"party run sheet scan", "mnuScannerParty", "frmScannerParty", Ready(kPartyHeader, "", true),
                       Scans(kPartyHeader, "MAA100111", "MAA100112"),
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100111, 100112)"},
        LostAnswerCase{"COD run sheet scan", "mnu_Cod_runsheet", "frmCOD_RS", Ready(kCodHeader),
                       Scans(kCodHeader, "COD1234567893", "COD1234567894"),
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetMode = 'COD'", kMoreCodMaster,
                       "Are You Sure to Print"},
        LostAnswerCase{"document manifest scan", "mnu_IMF_New", "frmIncMFScanner", Ready(kManifestHeader),
                       Scans(kManifestHeader, "MAA100151", "MAA100152"),
                       "SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100151, 100152)"},
        LostAnswerCase{"incoming manifest scan opening its manifest", "mnuIncomingManifest", "frmIncManifestScanner",
                       Ready(kIncomingHeader), Scans(kIncomingHeader, "DEL100155", "DEL100156"),
                       "SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100155, 100156) AND ManifestNo > 0"},
        LostAnswerCase{"incoming manifest scan onto its open manifest", "mnuIncomingManifest", "frmIncManifestScanner",
                       Ready(kIncomingHeader, "BOM100157"), Scans(kIncomingHeader, "BOM100158", "BOM100159"),
                       "SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100158, 100159)"},
        LostAnswerCase{"parcel manifest scan", "mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest", Ready(kParcelHeader),
                       Scans(kParcelHeader, "DEL100191", "DEL100192"),
                       "SELECT COUNT(*) FROM Run_HOTCManifest WHERE ConsignmentNo IN (100191, 100192)"},
        LostAnswerCase{"manual run sheet save", "mnuScannerManualRunsheet", "frmScannerManualRunSheet",
                       Ready(ManualHeader("4731"), "MAA100121"),
                       [](ScreenDriver& s, int attempt) {
                           if (attempt == 1) Ready(ManualHeader("4732"), "MAA100122")(s);
                           SaveManualRunsheet(s);
                       },
                       "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo IN (4731, 4732) AND Contact_Name = 'SOMU'"},
        LostAnswerCase{"local manifest scan", "mnu_local_manifest", "frmLocalManifest", OnLocalLines(Ready(kLocalHeader)),
                       Scans(kLocalHeader, "MAA100161", "MAA100162"),
                       "SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo IN (100161, 100162)"},
        LostAnswerCase{"non-delivery reminder scan", "mnuNonDelRem", "frmNonDelRemainder", Ready(kNonDeliveryHeader),
                       Scans(kNonDeliveryHeader, "MAA100171", "MAA100172"),
                       "SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo IN (100171, 100172)",
                       Undelivered(9011, {100171, 100172}), nullptr, "INSERT INTO tab_NonDelivery"},
        LostAnswerCase{"return save", "MNU_RETURN_ENTRY", "frmNonDel", [](ScreenDriver& s) { s.click("cmdNew"); },
                       [](ScreenDriver& s, int attempt) {
                           // A saved return opens the next entry by itself.
                           if (attempt == 1 && s.driver().control("cmdNew").enabled()) s.click("cmdNew");
                           SaveReturnOf(s, attempt == 0 ? "MAA100181" : "MAA100182");
                       },
                       "SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo IN (100181, 100182)",
                       Undelivered(9012, {100181, 100182}), "Successfully Return Saved.", "INSERT INTO tab_NonDelivery"},
        LostAnswerCase{"party run sheet pending line edit", "mnuScannerParty", "frmScannerParty",
                       TwoScanned(kPartyHeader, "MAA100251", "MAA100252", true),
                       TypesPendingWeight({"100251", "100252"}, "2.5"),
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100251, 100252) AND "
                       "Weight = 2.5",
                       {}, nullptr, "UPDATE RunsheetDetails SET Origin"},
        LostAnswerCase{"computer run sheet line", "MNU_RUNSHEET_ENTRY", "frmComputerRunSheet", Ready(kComputerHeader),
                       Scans(kComputerLine, "MAA100261", "MAA100262"),
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100261, 100262)", {}, nullptr,
                       "INSERT INTO RunsheetDetails"},
        LostAnswerCase{"typed manual run sheet line", "mnuManualRunsheet", "frmManualRunSheet",
                       [](ScreenDriver& s) { s.walk(kTypedSheetHeader, "cmdNew"); },
                       KeysLine("100271", "100272"),
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100271, 100272) AND "
                       "RunsheetNo = 4741",
                       {}, nullptr, "INSERT INTO RunsheetDetails"},
        LostAnswerCase{"document manifest line edit", "mnu_IMF_New", "frmIncMFScanner",
                       TwoScanned(kManifestHeader, "MAA100201", "MAA100202"), TypesOver("txtWeight", "1.5"),
                       "SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100201, 100202) AND Weight = 1.5",
                       {}, nullptr, "UPDATE Run_Manifest"},
        LostAnswerCase{"incoming manifest line edit", "mnuIncomingManifest", "frmIncManifestScanner",
                       TwoScanned(kIncomingHeader, "DEL100211", "DEL100212"), TypesOver("txtWeight", "1.5"),
                       "SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100211, 100212) AND Weight = 1.5",
                       {}, nullptr, "UPDATE Run_Manifest"},
        LostAnswerCase{"incoming manifest line edit to another consignment", "mnuIncomingManifest",
                       "frmIncManifestScanner", TwoScanned(kIncomingHeader, "DEL100213", "DEL100214"),
                       EditsCode(kIncomingHeader, "DEL100215", "DEL100216"),
                       "SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100215, 100216) AND SerialNo > 0",
                       {}, nullptr, "UPDATE Run_Manifest"},
        LostAnswerCase{"parcel manifest line edit", "mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest",
                       TwoScanned(kParcelHeader, "DEL100221", "DEL100222"), EditsParcelWeight("2.5"),
                       "SELECT COUNT(*) FROM Run_HOTCManifest WHERE ConsignmentNo IN (100221, 100222) AND Weight = 2.5",
                       {}, nullptr, "UPDATE Run_HOTCManifest"},
        LostAnswerCase{"parcel weight edit in the grid", "mnu_IncMF_WeightEdit", "frmIncMFWeightEdit",
                       [](ScreenDriver& s) {
                           s.driver().focus("dtpEntryDate");
                           s.walk({{{"cboBranch", "AAA"}, {"cboMFOrigin", "AAA"}}, "cmdEdit"});
                           s.click("cmdEdit");
                       },
                       [](ScreenDriver& s, int attempt) {
                           s.driver().clickCell("dgdIncMF", attempt, 3);
                           s.driver().type("4.5");
                           s.press(ui::key::Return);
                       },
                       "SELECT COUNT(*) FROM Run_HOTCManifest WHERE ConsignmentNo IN (100231, 100232) AND "
                       "Weight = 4.5 AND ModiUser = 'ADMIN'",
                       {"INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, SerialNo, Origin, "
                        "ConsignmentNo, Weight, Status, BranchCode) VALUES (CURRENT_DATE, 7001, 'AAA', 1, 'DEL', "
                        "100231, 2, 'HOTC NORMAL', 'AAA'), (CURRENT_DATE, 7001, 'AAA', 2, 'DEL', 100232, 2, "
                        "'HOTC NORMAL', 'AAA')"},
                       nullptr, "UPDATE Run_HOTCManifest"},
        LostAnswerCase{"reminder register reference number typed in the grid", "mnuNonDelRem", "frmNonDelRemainder",
                       [](ScreenDriver& s) {
                           s.click("cmdEdit");
                           s.press(ui::key::Return);  // the day offered: today
                       },
                       TypesReference({100241, 100242}, {100243, 100244}),
                       // The register holds the number and the range passes over it.
                       "SELECT COUNT(*) FROM tab_NonDelivery n JOIN VERURORAZIRIRE..ReferenceNoTyped t ON "
                       "t.ReferenceNo = n.ReferenceNo WHERE n.ReferenceNo IN (100243, 100244)",
                       {"INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, "
                        "BookingDate, FromAddr1, Status, RemainderNo) VALUES (90241, CURRENT_DATE, 100241, "
                        "'CHENNAI', 'MO', CURRENT_DATE, 'RAVI KUMAR', 'Remainder', 1), (90242, CURRENT_DATE, 100242, "
                        "'CHENNAI', 'MO', CURRENT_DATE, 'LATHA', 'Remainder', 1)"},
                       nullptr, "UPDATE tab_NonDelivery"},
        LostAnswerCase{"document manifest line delete", "mnu_IMF_New", "frmIncMFScanner",
                       TwoScanned(kManifestHeader, "MAA100281", "MAA100282"), DeletesNewestLine,
                       "SELECT 2 - COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100281, 100282)", {},
                       "Are u Sure to Delete this Record", "DELETE FROM Run_Manifest"},
        LostAnswerCase{"incoming manifest line delete", "mnuIncomingManifest", "frmIncManifestScanner",
                       TwoScanned(kIncomingHeader, "DEL100283", "DEL100284"), DeletesNewestLine,
                       "SELECT 2 - COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100283, 100284)", {},
                       "Are u Sure to Delete this Record", "DELETE FROM Run_Manifest"},
        LostAnswerCase{"parcel manifest line delete", "mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest",
                       TwoScanned(kParcelHeader, "DEL100285", "DEL100286"), DeletesNewestLine,
                       "SELECT 2 - COUNT(*) FROM Run_HOTCManifest WHERE ConsignmentNo IN (100285, 100286)", {},
                       "Are u Sure to Delete this Record", "DELETE FROM Run_HOTCManifest"},
        LostAnswerCase{"manifest number change", "mnu_InMFNo_Change", "frmInMFNoChange", [](ScreenDriver&) {},
                       RenumbersManifest,
                       "SELECT COUNT(DISTINCT ManifestNo) FROM Run_Manifest WHERE Destination = 'XYZ' AND "
                       "ManifestNo IN (8101, 8102)",
                       {"INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, "
                        "SerialNo) VALUES (CURRENT_DATE, 8001, 'XYZ', 'BLR', 100291, 1), (CURRENT_DATE, 8001, 'XYZ', "
                        "'BLR', 100292, 2), (CURRENT_DATE, 8002, 'XYZ', 'BLR', 100293, 1)"},
                       "Successfully M.F No. Changed...", "UPDATE Run_Manifest SET Destination"},
        LostAnswerCase{"return POD scan", "mnuReturnPODCheckEntry", "frmRetPODCheckEntry", ReturnPodReady("9101"),
                       Scans(kScanBox, "MAA100311", "MAA100312"),
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100311, 100312) AND DRSNo = 9101",
                       ReturnedRunsheet(9101, {100311, 100312}), nullptr, "UPDATE RunsheetDetails SET DeliveryStatus"},
        LostAnswerCase{"return POD scan over a listed line (F2)", "mnuReturnPODCheckEntry", "frmRetPODCheckEntry",
                       ReturnPodReady("9102", {"MAA100313", "MAA100314"}),
                       EditsCode(kScanBox, "MAA100315", "MAA100316"),
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100315, 100316) AND DRSNo = 9102",
                       ReturnedRunsheet(9102, {100313, 100314, 100315, 100316}), nullptr,
                       "UPDATE RunsheetDetails SET BranchCode"},
        LostAnswerCase{"return POD line delete", "mnuReturnPODCheckEntry", "frmRetPODCheckEntry",
                       ReturnPodReady("9103", {"MAA100317", "MAA100318"}), DeletesNewestLine,
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (100317, 100318) AND "
                       "DRSNo IS NULL",
                       ReturnedRunsheet(9103, {100317, 100318}), "Do You Want to Delete this Record",
                       "UPDATE RunsheetDetails SET ReturnPODDate = NULL"},
        LostAnswerCase{"return POD DRS change", "mnuReturnPODCheckEntry", "frmRetPODCheckEntry", [](ScreenDriver&) {},
                       MovesDrs,
                       "SELECT COUNT(*) FROM RunsheetDetails WHERE DRSNo IN (9105, 9107) AND AreaName = 'T NAGAR'",
                       {"INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
                        "BranchCode, AreaName, DeliveryStatus, DRSNo, DRSSlNo) VALUES (CURRENT_DATE, 9104, 1, 'MAA', "
                        "100321, 'ZENPUR MAIN', 'ANNA NAGAR', 'D', 9104, 1), (CURRENT_DATE, 9106, 1, 'MAA', 100322, "
                        "'ZENPUR MAIN', 'ANNA NAGAR', 'D', 9106, 1)"},
                       "Successfully Updated", "UPDATE RunsheetDetails SET RunsheetDate"},
        LostAnswerCase{"return POD check scan", "ShowReturnPODCheck", "frmReturnPODCheck", ReturnPodCheckReady("9111"),
                       Scans(kScanBox, "MAA100331", "MAA100332"),
                       "SELECT COUNT(*) FROM ReturnPOD WHERE ConsignmentNo IN (100331, 100332) AND RunSheetNo = 9111",
                       ReturnedRunsheet(9111, {100331, 100332}), nullptr, "INSERT INTO ReturnPOD"},
        LostAnswerCase{"return POD check scan over a listed line (F2)", "ShowReturnPODCheck", "frmReturnPODCheck",
                       ReturnPodCheckReady("9112", {"MAA100333", "MAA100334"}),
                       EditsCode(kScanBox, "MAA100335", "MAA100336"),
                       "SELECT COUNT(*) FROM ReturnPOD WHERE ConsignmentNo IN (100335, 100336) AND RunSheetNo = 9112",
                       ReturnedRunsheet(9112, {100333, 100334, 100335, 100336}), nullptr,
                       "UPDATE ReturnPOD SET Origin"},
        LostAnswerCase{"return POD check line delete", "ShowReturnPODCheck", "frmReturnPODCheck",
                       ReturnPodCheckReady("9113", {"MAA100337", "MAA100338"}), DeletesNewestLine,
                       "SELECT 2 - COUNT(*) FROM ReturnPOD WHERE ConsignmentNo IN (100337, 100338)",
                       ReturnedRunsheet(9113, {100337, 100338}), "Do You Want to Delete this Record",
                       "DELETE FROM ReturnPOD"},
        LostAnswerCase{"local POD update", "mnu_LocalPOD", "frmPODUpdate", [](ScreenDriver&) {}, UpdatesLocalPods,
                       "SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo IN (100341, 100342) AND DeliveryStatus = 'D'",
                       {}, "Successfully Updated", "UPDATE Invoice SET PODScanDate"},
        LostAnswerCase{"non-delivery received scan", "mnu_NonDelvy_RecEntry", "frmBranchNonDelvyEntry",
                       ReceivingReady(), Scans(kScanBox, "MAA100351", "MAA100352"),
                       "SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE ConsignmentNo IN (100351, 100352)",
                       RunsheetOfToday(9131),
                       nullptr, "INSERT INTO Run_NonDel_Received_Details"},
        LostAnswerCase{"non-delivery received document typed again (F2)", "mnu_NonDelvy_RecEntry",
                       "frmBranchNonDelvyEntry", ReceivingReady({"MAA100353", "MAA100354"}),
                       TypesOver("txtRemarks", "AGAIN"),
                       "SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE ConsignmentNo IN (100353, 100354) "
                       "AND Remarks = 'AGAIN'",
                       RunsheetOfToday(9132), nullptr, "UPDATE Run_NonDel_Received_Details SET ConsignmentNo"},
        LostAnswerCase{"non-delivery received document replaced (F2)", "mnu_NonDelvy_RecEntry",
                       "frmBranchNonDelvyEntry", ReceivingReady({"MAA100355", "MAA100356"}),
                       EditsCode(kScanBox, "MAA100357", "MAA100358"),
                       "SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE ConsignmentNo IN (100357, 100358)",
                       RunsheetOfToday(9133), nullptr, "UPDATE Run_NonDel_Received_Details SET Origin"},
        LostAnswerCase{"non-delivery received document delete", "mnu_NonDelvy_RecEntry", "frmBranchNonDelvyEntry",
                       ReceivingReady({"MAA100359", "MAA100360"}), DeletesNewestLine,
                       "SELECT 2 - COUNT(*) FROM Run_NonDel_Received_Details WHERE ConsignmentNo IN (100359, 100360)",
                       RunsheetOfToday(9134), "Are u Sure to Delete this Record",
                       "DELETE FROM Run_NonDel_Received_Details"},
        LostAnswerCase{"non-delivery letter status on its print", "mnu_NonDeliveryRemRetPrint",
                       "frmNonDeliveryReprint", [](ScreenDriver&) {}, ReprintsAsReturn,
                       "SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo IN (100361, 100362) AND Status = 'Return'",
                       TodaysRegister(90361, {100361, 100362}), "Are You Want to Print",
                       "UPDATE tab_NonDelivery SET Status"},
        LostAnswerCase{"reminder register row delete", "mnuNonDelRem", "frmNonDelRemainder",
                       [](ScreenDriver& s) {
                           s.click("cmdEdit");
                           s.press(ui::key::Return);  // the day offered: today
                       },
                       DeletesRegisterRow({100371, 100372}),
                       "SELECT 2 - COUNT(*) FROM tab_NonDelivery WHERE ConsignNo IN (100371, 100372)",
                       TodaysRegister(90371, {100371, 100372}), "Are You Sure To Delete?",
                       "DELETE FROM tab_NonDelivery"},
        LostAnswerCase{"reminder register row date change", "mnuNonDelRem", "frmNonDelRemainder",
                       [](ScreenDriver& s) {
                           s.click("cmdEdit");
                           s.press(ui::key::Return);  // the day offered: today
                       },
                       RedatesRegisterRow({100373, 100374}),
                       "SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo IN (100373, 100374) AND "
                       "ModiUser = 'ADMIN'",
                       TodaysRegister(90373, {100373, 100374}), nullptr, "UPDATE tab_NonDelivery SET NDDate"},
        LostAnswerCase{"pickup log", "mnu_PickupEntry", "frmPickupRunsheet", [](ScreenDriver&) {}, LogsPickup,
                       "SELECT COUNT(*) FROM tbl_Pickup_Runsheet WHERE StaffName = 'RAVI KUMAR' AND PartyCode = 'P9'",
                       {"INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode) VALUES ('P9', 'ACME', 'ZNP')"},
                       nullptr, "INSERT INTO tbl_Pickup_Runsheet"},
        LostAnswerCase{"OTC upload", "mnu_otc_upload", "frmOTCUpload", [](ScreenDriver&) {}, UploadsOtc,
                       "SELECT COUNT(*) FROM tbl_OTC_Incoming WHERE ConsignNo IN (100391, 100392)", {},
                       "Do You Want to Save?", "INSERT INTO tbl_OTC_Incoming"},
        LostAnswerCase{"local manifest line edit", "mnu_local_manifest", "frmLocalManifest",
                       OnLocalLines(TwoScanned(kLocalHeader, "MAA100301", "MAA100302")), TypesOver("txtWeight", "1.5"),
                       "SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo IN (100301, 100302) AND "
                       "Weight = 1.5",
                       {}, nullptr, "UPDATE Run_LocalManifest"},
        LostAnswerCase{"local manifest line delete", "mnu_local_manifest", "frmLocalManifest",
                       OnLocalLines(TwoScanned(kLocalHeader, "MAA100303", "MAA100304")), DeletesNewestLocalLine,
                       "SELECT 2 - COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo IN (100303, 100304)", {},
                       "Are u Sure to Delete this Record", "DELETE FROM Run_LocalManifest"},
        LostAnswerCase{"dummy POD save", "mnupod", "frmPodCreate", [](ScreenDriver&) {},
                       [](ScreenDriver& s, int attempt) { SaveDummyPod(s, attempt == 0 ? "5201" : "5202"); },
                       "SELECT COUNT(*) FROM DummyPOD WHERE ConsignmentNo IN (5201, 5202)", {},
                       "One Dummy POD Successfully Saved"},
        LostAnswerCase{"document weight correction", "mnu_rs_imf_mismatch", "frmWeightMismatch", PairsTodaysWeights,
                       CorrectsWeights,
                       "SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo IN (100411, 100412) AND Weight = 2.5",
                       kLighterManifests, "Weight Updated on 1 Manifest Lines", "UPDATE Run_Manifest SET Weight"},
        LostAnswerCase{"OTC weight correction", "mnu_OTC_Mismatch_Report", "frmOTCMismatch_Rpt", OffersTodaysOrigins,
                       CorrectsOtcWeights,
                       "SELECT COUNT(*) FROM Run_HOTCManifest WHERE ConsignmentNo IN (100413, 100414) AND Weight = 2.5",
                       kLighterParcels, "Successfully Saved: 1 Lines", "UPDATE Run_HOTCManifest SET Weight"}),
    [](const ::testing::TestParamInfo<LostAnswerCase>& info) {
        std::string name = info.param.operation;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A case's operation as a test name: letters and digits, "_" for the rest.
template <class Case>
std::string OperationName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.operation;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// The keys of a master or cargo save, one step each: "!name" clicks a
// control, "@name" puts the focus on it, "?Ok" (or "?Yes", "?No") answers
// the next message, "=box:entry" picks a list's entry ("#n": its n-th), "+list:n"
// marks a list's n-th line, and any other text is typed; a pick and a typed
// text end with Enter.
void RunSteps(ScreenDriver& s, const std::vector<std::string>& steps) {
    ui::headless::Driver& d = s.driver();
    for (const std::string& step : steps) {
        const std::size_t colon = step.find(':');
        if (step.starts_with("!")) {
            s.click(step.substr(1).c_str());
            continue;
        }
        if (step.starts_with("@")) {
            d.focus(step.substr(1));
            continue;
        }
        if (step.starts_with("?")) {
            d.answer(step == "?Yes" ? ui::MsgResult::Yes : step == "?Ok" ? ui::MsgResult::Ok : ui::MsgResult::No);
            continue;
        }
        if (step.starts_with("+")) {
            dynamic_cast<ui::ListBox&>(d.control(step.substr(1, colon - 1)))
                .setSelected(std::stoi(step.substr(colon + 1)), true);
            continue;
        }
        if (step.starts_with("=")) {
            const std::string box = step.substr(1, colon - 1), entry = step.substr(colon + 1);
            if (entry.starts_with("#"))
                d.pick(box, std::stoi(entry.substr(1)));
            else
                d.pick(box, entry);
        } else {
            d.type(step);
        }
        s.press(ui::key::Return);
    }
}
std::function<void(ScreenDriver&, int)> Saves(std::vector<std::string> first, std::vector<std::string> next) {
    return [=](ScreenDriver& s, int attempt) { RunSteps(s, attempt == 0 ? first : next); };
}
void NothingFirst(ScreenDriver&) {}

// An area master row from New: its code, its name, branch ZNP, the first
// area type, the active box, Save.
std::vector<std::string> AreaRow(const char* code, const char* name) {
    return {"!cmdNew", code, name, "=cboBCode:ZNP", "=cboAreaType:#0", "!chkStatus", "", "!cmdSave"};
}
// A cargo rate row from New: the branch, both types, six rates, Save.
std::vector<std::string> CargoRates(const char* branch) {
    return {"!cmdNew", std::string("=cboBCode:") + branch, "!Option3", "", "2", "1", "1", "3", "1", "1", "!cmdSave"};
}

// An incoming cargo invoice added for the town: the register's rows of
// today from its state billed; "Record Added" takes the default answer the
// last Enter left waiting, the print offered after it is refused.
std::vector<std::string> CargoInvoice(const char* town) {
    return {"@cboAction", "=cboAction:Add", "=cboType:Incoming", "", "", "", std::string("=CboInvoiceTo:") + town,
            "", "", "", "?No", "!cmdUpdate"};
}
const std::vector<std::string> kCargoRegister = {
    "INSERT INTO CityMaster (CityCode, CityName, State) VALUES ('ORV', 'Orvanta', 'KL'), ('QTA', 'Q TOWN A', 'QA'), "
    "('QTB', 'Q TOWN B', 'QB') ON CONFLICT DO NOTHING",
    "INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, CType, Delivery, "
    "Service, Transport, Total, InvoiceStatus) VALUES ('ZNP', CURRENT_DATE, 20, 'QTA', 100601, 0, 0, 0, 0, 500, 0), "
    "('ZNP', CURRENT_DATE, 20, 'QTB', 100602, 0, 0, 0, 0, 400, 0)"};

// Two branches of the cargo rates, each with an active area of its own not
// yet mapped; two parcels of today from origins no cargo day holds yet.
const std::vector<std::string> kCargoBranches = {
    "INSERT INTO CargoMaster (BranchCode, BranchName, Type, LocalDelivery, LocalService, LocalTransport, "
    "OtherDelivery, OtherService, OtherTransport) VALUES ('QMA', 'Q BRANCH A', 'Local', 1, 1, 1, 0, 0, 0), "
    "('QMB', 'Q BRANCH B', 'Local', 1, 1, 1, 0, 0, 0) ON CONFLICT DO NOTHING",
    "INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus) VALUES ('QM1', 'Q AREA ONE', 'QMA', "
    "1), ('QM2', 'Q AREA TWO', 'QMB', 1) ON CONFLICT DO NOTHING"};
const std::vector<std::string> kCargoParcels = {
    "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, SerialNo) "
    "VALUES (CURRENT_DATE, 7301, 1, 'ZNP', 'QQA', 100501, 1), (CURRENT_DATE, 7301, 1, 'ZNP', 'QQB', 100502, 2)"};

// Each master and cargo save, its commit's answer withheld: the row is
// stored, the screen tells it saved as when the answer comes, and the next
// save is stored too.
INSTANTIATE_TEST_SUITE_P(
    MasterAndCargoScreens, LostAnswerOn,
    ::testing::Values(
        LostAnswerCase{"area master", "mnuAreaMaster", "frmAreaMaster", NothingFirst,
                       Saves(AreaRow("QA91", "LOST ANSWER ONE"), AreaRow("QA92", "LOST ANSWER TWO")),
                       "SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode IN ('QA91', 'QA92')", {},
                       "Successfully Added"},
        LostAnswerCase{"area master edit", "mnuAreaMaster", "frmAreaMaster", NothingFirst,
                       [](ScreenDriver& s, int attempt) {
                           s.click("cmdEdit");
                           auto& grid = dynamic_cast<ui::FlexGrid&>(s.driver().control("msgArea"));
                           int row = 1;
                           while (row < grid.rows() && grid.textMatrix(row, 1) != (attempt == 0 ? "QE91" : "QE92"))
                               ++row;
                           grid.setRow(row);
                           RunSteps(s, {"", "", "", "=cboBCode:ZNP", "=cboAreaType:#0", "", "!cmdSave"});
                       },
                       "SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode IN ('QE91', 'QE92') AND ModiUser = 'ADMIN'",
                       {"INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus) VALUES ('QE91', "
                        "'EDITED ONE', 'ZNP', 1), ('QE92', 'EDITED TWO', 'ZNP', 1)"},
                       "Successfully Updated"},
        LostAnswerCase{"area master delete", "mnuAreaMaster", "frmAreaMaster", NothingFirst,
                       [](ScreenDriver& s, int attempt) {
                           s.driver().click("cmdDelete");  // no answer left waiting for the question
                           auto& grid = dynamic_cast<ui::FlexGrid&>(s.driver().control("msgArea"));
                           int row = 1;
                           while (row < grid.rows() && grid.textMatrix(row, 1) != (attempt == 0 ? "QD91" : "QD92"))
                               ++row;
                           grid.setRow(row);
                           RunSteps(s, {"?Yes", ""});
                       },
                       "SELECT 2 - COUNT(*) FROM Run_AreaMaster WHERE AreaCode IN ('QD91', 'QD92')",
                       {"INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus) VALUES ('QD91', "
                        "'DELETED ONE', 'ZNP', 1), ('QD92', 'DELETED TWO', 'ZNP', 1)"},
                       " Do u Wish to Delete", "DELETE FROM Run_AreaMaster"},
        LostAnswerCase{"staff master", "mnuStaffMastter", "frmStaffMaster", NothingFirst,
                       Saves({"!cmdNew", "9101", "RAJA KUMAR", "=cboBCode:ZNP", "!cmdSave"},
                             {"!cmdNew", "9102", "RANI DEVI", "=cboBCode:ZNP", "!cmdSave"}),
                       "SELECT COUNT(*) FROM Run_StaffMaster WHERE StaffCode IN (9101, 9102)", {},
                       "Successfully Added"},
        LostAnswerCase{"reason master", "mnuReasonMaster", "frmReasonMaster", NothingFirst,
                       Saves({"!cmdNew", "QA", "QUERY A", "QUERY A SMS", "!cmdSave"},
                             {"!cmdNew", "QB", "QUERY B", "QUERY B SMS", "!cmdSave"}),
                       "SELECT COUNT(*) FROM Run_ReasonMaster WHERE ReasonCode IN ('QA', 'QB')", {},
                       "Successfully Added"},
        LostAnswerCase{"party master", "mnuPartyMaster", "frmPartyMaster", NothingFirst,
                       Saves({"!cmdNew", "=cboBCode:ZNP", "QPA", "PARTY ONE", "1 MAIN ROAD", "ADYAR", "9876543210",
                              "!cmdSave"},
                             {"!cmdNew", "=cboBCode:ZNP", "QPB", "PARTY TWO", "2 MAIN ROAD", "ADYAR", "9876543211",
                              "!cmdSave"}),
                       "SELECT COUNT(*) FROM Run_PartyMaster WHERE PartyCode IN ('QPA', 'QPB')", {},
                       "Successfully Added"},
        LostAnswerCase{"post card reason master", "mnuPostCardReasonMaster", "frmPostCardReasonMaster",
                       NothingFirst,
                       Saves({"!cmdNew", "QX", "QUERY X", "!cmdSave"}, {"!cmdNew", "QY", "QUERY Y", "!cmdSave"}),
                       "SELECT COUNT(*) FROM PostCardReasonMaster WHERE ReasonCode IN ('QX', 'QY')", {},
                       "Successfully Added"},
        LostAnswerCase{"delivery area master", "mnuDelyAreaMaster", "frmDlyAreaMaster", NothingFirst,
                       Saves({"!cmdNew", "=cboBranchName:#1", "LOST ANSWER ONE", "!cmdSave"},
                             {"!cmdNew", "=cboBranchName:#1", "LOST ANSWER TWO", "!cmdSave"}),
                       "SELECT COUNT(*) FROM DelyAreaMaster WHERE DelyAreaName LIKE 'LOST ANSWER %'", {},
                       "Successfully Added"},
        LostAnswerCase{"status master", "mnuStatusMaster", "frmStatusMaster", NothingFirst,
                       Saves({"!cmdNew", "9101", "LOST ANSWER ONE", "!cmdSave"},
                             {"!cmdNew", "9102", "LOST ANSWER TWO", "!cmdSave"}),
                       "SELECT COUNT(*) FROM StatusMaster WHERE StatusId IN (9101, 9102)", {}, "Successfully Added"},
        LostAnswerCase{"OTC master", "mnu_OTC_Master", "frmOTCMaster", NothingFirst,
                       Saves({"!cmdNew", "TN09 LA 0001", "!cmdSave"}, {"!cmdNew", "TN09 LA 0002", "!cmdSave"}),
                       "SELECT COUNT(*) FROM OTCMaster WHERE VehicleName LIKE 'TN09 LA %'", {}, "Successfully Added"},
        LostAnswerCase{"employee master", "mnu_emp_master", "frmEmpMaster", NothingFirst,
                       Saves({"!cmdNew", "9301", "RAVI SHANKAR", "B9301", "", "!cmdSave"},
                             {"!cmdNew", "9302", "RANI SHANKAR", "B9302", "", "!cmdSave"}),
                       "SELECT COUNT(*) FROM RUN_EMPLOYEE_MASTER WHERE EMP_ID IN (9301, 9302)", {},
                       "Successfully Saved"},
        LostAnswerCase{"cargo rate master", "ShowCargoMaster", "frmCargoMas", NothingFirst,
                       Saves(CargoRates("ZNP"), CargoRates("ZNPN")),
                       "SELECT COUNT(*) FROM CargoMaster WHERE BranchCode IN ('ZNP', 'ZNPN')", {},
                       "Branch Cargo Details Stored Successfully."},
        LostAnswerCase{"cargo invoice", "ShowCargoInvoice", "frmGargoInvoice", NothingFirst,
                       Saves(CargoInvoice("Q TOWN A"), CargoInvoice("Q TOWN B")),
                       "SELECT COUNT(*) FROM tblCargoInvoice WHERE InvoiceTo IN ('Q TOWN A', 'Q TOWN B')",
                       kCargoRegister, "Record Added"},
        LostAnswerCase{"cargo area mapping", "ShowCargoMapping", "frmCargoMapping", NothingFirst,
                       Saves({"!cmdNew", "=cboBranch:QMA", "!cmdSave"}, {"!cmdNew", "=cboBranch:QMB", "!cmdSave"}),
                       "SELECT COUNT(*) FROM Cargo_Area_Mapping WHERE AreaCode IN ('QM1', 'QM2')", kCargoBranches,
                       "Successfully Saved"},
        LostAnswerCase{"cargo destination day", "ShowCargoDestination", "frmCargoDestination", NothingFirst,
                       Saves({"!cmdNew", "", "+lstDestination:0", "!cmdSave"},
                             {"!cmdNew", "", "+lstDestination:0", "!cmdSave"}),
                       "SELECT COUNT(*) FROM Cargo_Destination WHERE EntryDate = CURRENT_DATE", kCargoParcels,
                       "Successfully Saved..."}),
    OperationName<LostAnswerCase>);

// A master and a cargo save cut short by the server: the lost connection is
// told, nothing is stored, the screen stays and the next save is stored.
INSTANTIATE_TEST_SUITE_P(
    MasterAndCargoScreens, LostConnection,
    ::testing::Values(
        LostConnectionCase{"area master save", "mnuAreaMaster", "frmAreaMaster", NothingFirst,
                           Saves(AreaRow("QL91", "CUT SHORT ONE"), {"!cmdSave"}),
                           "Run_AreaMaster",
                           "SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode IN ('QL91', 'QL92')"},
        LostConnectionCase{"cargo rate master save", "ShowCargoMaster", "frmCargoMas", NothingFirst,
                           Saves(CargoRates("QCA"), {"!cmdSave"}), "CargoMaster",
                           "SELECT COUNT(*) FROM CargoMaster WHERE BranchCode IN ('QCA', 'QCB')",
                           {"INSERT INTO VERURORAZIRIRE..BranchMaster (BranchCode, BranchName) VALUES ('QCA', "
                            "'Q CUT A'), ('QCB', 'Q CUT B') ON CONFLICT DO NOTHING"}}),
    OperationName<LostConnectionCase>);

// A save the server refuses (its statement fails and the transaction is
// rolled back) is told "Problem in Insert and Update" and stores nothing;
// the row beside it, which the server takes, is stored and told added.
TEST_F(LostConnectionStation, AMasterSaveTheServerRefusesIsToldAsAProblemAndStoresNothing) {
    gMainConnection->execute("ALTER TABLE Run_AreaMaster ADD CONSTRAINT refused_name CHECK (AreaName <> 'REFUSED')");
    struct Case {
        const char* code;
        const char* name;
        const char* told;
        long long stored;
    };
    const Case cases[] = {{"QR92", "TAKEN", "Successfully Added", 1},
                          {"QR91", "REFUSED", "Problem in Insert and Update", 0}};
    OnReadyScreen(*program, "mnuAreaMaster", "frmAreaMaster", {}, NothingFirst, [&](ui::Form&, ScreenDriver& screen) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            program->driver().clearMessages();
            RunSteps(screen, AreaRow(c.code, c.name));
            EXPECT_EQ(program->driver().prompts(), std::vector<std::string>{c.told});
            EXPECT_EQ(CountOf(std::string("SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode = '") + c.code + "'"),
                      c.stored);
        }
    });
    gMainConnection->execute("ALTER TABLE Run_AreaMaster DROP CONSTRAINT refused_name");
    EXPECT_FALSE(shell::ProgramEnded());
}

// A read whose answer is lost (a master's grid, a report's Show) changed
// nothing, and that is what is told; the screen stays and the next read
// shows what it reads.
TEST_F(LostAnswer, AReadWhoseAnswerIsLostIsToldAsChangingNothing) {
    struct Case {
        const char* read;
        const char* menuItem;
        const char* form;
        std::vector<std::string> setUp;
        std::function<void(ScreenDriver&)> ready;
        const char* marker;  // in the read's statement
        std::function<void(ScreenDriver&)> act;
        std::function<bool(ScreenDriver&)> shown;
    };
    const auto gridShown = [](const char* grid) {
        return [grid](ScreenDriver& s) {
            const auto& rows = dynamic_cast<ui::FlexGrid&>(s.driver().control(grid));
            return rows.visible() && rows.rows() > 1;
        };
    };
    const Case cases[] = {
        {"area master's grid", "mnuAreaMaster", "frmAreaMaster", {}, NothingFirst,
         "FROM Run_AreaMaster ORDER BY BranchCode, AreaCode", [](ScreenDriver& s) { s.click("cmdEdit"); },
         gridShown("msgArea")},
        {"weight mismatch report's Show", "mnu_rs_imf_mismatch", "frmWeightMismatch",
         {"INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
          "RunsheetMode, BranchCode, Weight) VALUES (9161, CURRENT_DATE, 'A01', 'QQJ', 100611, 1, 'Scanner', 'ZNP', "
          "2.5)",
          "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight) "
          "VALUES (CURRENT_DATE, 8161, 'MAA', 'QQJ', 100611, 1, 1.0)"},
         PairsTodaysWeights, "SELECT Runsheetdate, RUNSHEETNO",
         [](ScreenDriver& s) {
             ui::headless::Driver& d = s.driver();
             d.pick("cboOrigin", "QQJ");
             d.pick("cboType", "RS Weight - IMF Weight");
             d.pick("cboWgtOpt", "<>");
             s.click("cmdShow");
         },
         [](ScreenDriver& s) {
             const auto& grid = dynamic_cast<ui::FlexGrid&>(s.driver().control("msgGrid"));
             for (int row = 1; row < grid.rows(); ++row)
                 for (int col = 0; col < grid.cols(); ++col)
                     if (grid.textMatrix(row, col) == "QQJ100611") return true;
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        OnReadyScreen(*program, c.menuItem, c.form, c.setUp, c.ready, [&](ui::Form& form, ScreenDriver& screen) {
            program->driver().clearMessages();
            proxy->withholdAnswerTo(c.marker);
            c.act(screen);
            EXPECT_TRUE(proxy->answerWithheld());
            EXPECT_EQ(program->driver().prompts(), std::vector<std::string>{db::kLostNothingChanged});
            // Under the program's title on every screen, a report's too.
            for (const auto& shown : program->driver().messages()) EXPECT_EQ(shown.box.title, "Despatchly");
            EXPECT_TRUE(form.isLoaded() && form.visible());
            program->driver().clearMessages();
            c.act(screen);
            EXPECT_EQ(program->driver().prompts(), std::vector<std::string>{});
            EXPECT_TRUE(c.shown(screen)) << screen.told();
        });
        ASSERT_FALSE(shell::ProgramEnded());
    }
}

// The document manifest scanner, opened by its menu command: a scan whose
// first read (the parcel line it takes over) is lost with the server out of
// reach is told once, and the screen goes on with the code selected in the
// consignment box, so that the next scan replaces it and is stored once the
// server answers again.
TEST_F(LostAnswer, ADocumentManifestScanWithTheServerAwayIsToldOnceAndTheNextScanLands) {
    OnReadyScreen(*program, "mnu_IMF_New", "frmIncMFScanner", {}, Ready(kManifestHeader),
                  [&](ui::Form& form, ScreenDriver& screen) {
                      ui::headless::Driver& d = program->driver();
                      d.clearMessages();
                      proxy->dropTextWith("FROM Run_HOTCManifest");
                      proxy->setServerAway(true);
                      d.type("MAA100053");
                      screen.press(ui::key::Return);
                      proxy->setServerAway(false);
                      ASSERT_TRUE(proxy->answerWithheld());
                      ASSERT_FALSE(shell::ProgramEnded());
                      ASSERT_EQ(d.prompts().size(), 1u) << screen.told();
                      EXPECT_TRUE(screen.toldLost()) << screen.told();
                      EXPECT_TRUE(form.isLoaded() && form.visible());
                      ASSERT_EQ(d.focusedName(), "txtConsignmentNo");
                      const auto& box = dynamic_cast<ui::TextBox&>(d.control("txtConsignmentNo"));
                      EXPECT_EQ(box.text(), "MAA100053");
                      EXPECT_EQ(box.selLength(), static_cast<int>(box.text().size()));

                      d.clearMessages();
                      d.type("MAA100054");
                      screen.press(ui::key::Return);
                      screen.walk(kManifestHeader);
                      EXPECT_EQ(d.prompts(), std::vector<std::string>{});
                      EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo = 100054"), 1);
                      EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo = 100053"), 0);
                  });
    EXPECT_FALSE(shell::ProgramEnded());
}

// A run sheet saved while the server is out of reach a while: its commit
// reached the server, the answer did not, and nothing could be read back,
// so the operator is told that whether it was saved cannot be told. Once
// the server answers again the screen's next scan first finds the run
// sheet as it is stored: saved, its number shown and its print offered,
// before the next run sheet takes any line. Every header counts its own
// lines.
struct SaveInDoubtCase {
    const char* family;
    const char* menuItem;
    const char* form;
    std::function<void(ScreenDriver&)> ready;  // the header and the first lines
    std::function<void(ScreenDriver&)> save;   // the save whose answer is lost
    std::function<void(ScreenDriver&)> oneMore;  // the scan once the server is back
    std::function<void(ScreenDriver&)> next;   // the next run sheet, saved
    std::vector<long long> consignments;      // every line of the case
    std::vector<long long> linesEach;         // the run sheets' lines, in number order
    std::vector<std::string> setUp = {};
    // How many run sheets are offered for print once the server is back.
    int printsOffered = 1;
    // The work's own text: the commit withheld is the first from there on.
    const char* write = "";
    // False: the commit never reaches the server, which rolls the save back.
    bool committed = true;
    // The scan once the server is back cannot join the saved run sheet: it
    // is told by its code, not stored; otherwise it is stored.
    bool scanTold = false;
};

std::ostream& operator<<(std::ostream& os, const SaveInDoubtCase& c) { return os << c.family; }

class RunsheetSaveInDoubt : public LostAnswer, public ::testing::WithParamInterface<SaveInDoubtCase> {};

// F6, the contact name as offered, a contact number; what is told answered
// with its default.
void SaveWithDefaults(ScreenDriver& s) {
    s.press(ui::key::F6);
    s.press(ui::key::Return);
    s.driver().type("9840012345");
    s.press(ui::key::Return);
}

// A code scanned into the box and Enter, whatever the screen does next.
std::function<void(ScreenDriver&)> ScansOnly(std::string code) {
    return [=](ScreenDriver& s) {
        s.driver().focus("txtConsignmentNo");
        s.driver().type(code);
        s.press(ui::key::Return);
    };
}

// The run sheet starts without lines other cases left unsaved.
const char* const kNoUnsavedLines = "DELETE FROM RunsheetDetails WHERE RunsheetPrintStatus = 0 AND RunsheetNo = 0";

std::string InList(const std::vector<long long>& numbers) {
    std::string list;
    for (long long number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number);
    return "(" + list + ")";
}

// The consignments stand on one printed run sheet whose header counts
// them: the sheet saved once.
void ExpectSavedOnce(const std::vector<long long>& consignments) {
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetMaster m WHERE m.DocumentsCount = ? AND m.RunsheetNo = (SELECT "
                      "MAX(RunsheetNo) FROM RunsheetDetails WHERE ConsignmentNo IN " + InList(consignments) + ")",
                      {std::int64_t(consignments.size())}),
              1)
        << "the sheet saved once, counting its lines";
    EXPECT_EQ(CountOf("SELECT COUNT(DISTINCT RunsheetNo) FROM RunsheetDetails WHERE RunsheetPrintStatus = 1 AND "
                      "ConsignmentNo IN " + InList(consignments)),
              1);
}

// Whether the operator was told that whether it was saved cannot be told.
bool ToldCannotBeTold(const ui::headless::Driver& d) {
    for (const std::string& prompt : d.prompts())
        if (prompt.find("whether it was saved cannot be told") != std::string::npos) return true;
    return false;
}

TEST_P(RunsheetSaveInDoubt, TheScreenShowsWhatIsStoredBeforeItsNextScan) {
    const SaveInDoubtCase& c = GetParam();
    OnReadyScreen(*program, c.menuItem, c.form, c.setUp, c.ready, [&](ui::Form&, ScreenDriver& screen) {
        ui::headless::Driver& d = program->driver();
        d.clearMessages();
        if (c.committed)
            proxy->withholdAnswerTo("COMMIT", c.write);
        else
            proxy->dropTextWith("COMMIT", c.write);
        proxy->setServerAway(true);
        c.save(screen);
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        EXPECT_TRUE(proxy->answerWithheld());
        EXPECT_TRUE(ToldCannotBeTold(d)) << screen.told();

        // A scan while the server is still away is told and changes nothing.
        d.clearMessages();
        c.oneMore(screen);
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        EXPECT_FALSE(d.prompts().empty());
        for (const std::string& prompt : d.prompts()) EXPECT_NE(prompt, "Are You Sure to Print");

        proxy->setServerAway(false);
        d.clearMessages();
        for (int i = 0; i < c.printsOffered; ++i) d.answer(ui::MsgResult::No);
        if (c.scanTold) d.answerDefault();
        c.oneMore(screen);
        int offered = 0, toldNotSaved = 0;
        for (const std::string& prompt : d.prompts()) {
            offered += prompt == "Are You Sure to Print";
            toldNotSaved += prompt.starts_with("The run sheet was not saved.");
        }
        EXPECT_EQ(offered, c.printsOffered) << screen.told();
        EXPECT_EQ(toldNotSaved, c.committed ? 0 : 1) << screen.told();
        // The scan is stored, or told as not taken by its code.
        const std::string scanned = std::to_string(c.consignments.back());
        bool named = false;
        for (const std::string& prompt : d.prompts()) named = named || prompt.find(scanned) != std::string::npos;
        EXPECT_EQ(named, c.scanTold) << screen.told();
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = " + scanned), c.scanTold ? 0 : 1)
            << screen.told();
        if (c.printsOffered == 1 && c.committed) {
            const long long first = CountOf("SELECT MIN(RunsheetNo) FROM RunsheetDetails WHERE RunsheetNo <> 0 AND "
                                            "ConsignmentNo IN " + InList(c.consignments));
            EXPECT_EQ(dynamic_cast<ui::Label&>(d.control("lblRunSheetNoValue")).caption(), std::to_string(first))
                << "the first run sheet shown saved";
        }
        c.next(screen);
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
    });

    // Each run sheet of the case, with the lines under it and its count.
    std::vector<long long> lines;
    db::Recordset headers = gMainConnection->query(
        "SELECT m.RunsheetNo, m.DocumentsCount, (SELECT COUNT(*) FROM RunsheetDetails d WHERE d.RunsheetNo = "
        "m.RunsheetNo AND d.RunsheetDate = m.RunsheetDate) FROM RunsheetMaster m WHERE EXISTS (SELECT 1 FROM "
        "RunsheetDetails d WHERE d.RunsheetNo = m.RunsheetNo AND d.RunsheetDate = m.RunsheetDate AND "
        "d.ConsignmentNo IN " + InList(c.consignments) + ") ORDER BY m.RunsheetNo");
    std::string counted;
    for (; !headers.eof(); headers.moveNext()) {
        lines.push_back(headers.field(2).asInteger());
        counted += std::to_string(headers.field(0).asInteger()) + ": " + std::to_string(headers.field(1).asInteger()) +
                   " of " + std::to_string(headers.field(2).asInteger()) + " lines; ";
        EXPECT_EQ(headers.field(1).asInteger(), headers.field(2).asInteger())
            << "run sheet " << headers.field(0).asInteger() << " counts its lines";
    }
    RecordProperty("documents_counted", counted);
    EXPECT_EQ(lines, c.linesEach);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetPrintStatus = 0 AND ConsignmentNo IN " +
                      InList(c.consignments)),
              0)
        << "every line saved";
}

INSTANTIATE_TEST_SUITE_P(
    RunsheetFamilies, RunsheetSaveInDoubt,
    ::testing::Values(
        SaveInDoubtCase{"scanner run sheet", "mnuScannerRunsheetEntry", "frmScannerRunSheet",
                        TwoScanned(kScannerHeader, "MAA100501", "MAA100502"), SaveWithDefaults,
                        ScansOnly("MAA100503"),
                        [](ScreenDriver& s) {
                            Ready(kScannerHeader, "MAA100503")(s);
                            SaveRunsheet(s);
                        },
                        {100501, 100502, 100503}, {2, 1}, {kNoUnsavedLines}, 1, "", true, true},
        SaveInDoubtCase{"scanner run sheet not saved", "mnuScannerRunsheetEntry", "frmScannerRunSheet",
                        TwoScanned(kScannerHeader, "MAA100531", "MAA100532"), SaveWithDefaults,
                        // Its lines still unsaved, the scan goes on to join them.
                        [](ScreenDriver& s) { s.scan(kScannerHeader.to, "MAA100533", kScannerHeader); },
                        SaveRunsheet, {100531, 100532, 100533}, {3}, {kNoUnsavedLines}, 0, "", false},
        SaveInDoubtCase{"party run sheet", "mnuScannerParty", "frmScannerParty",
                        TwoScanned(kPartyHeader, "MAA100511", "MAA100512", true), SaveWithDefaults,
                        ScansOnly("MAA100513"),
                        [](ScreenDriver& s) {
                            Ready(kPartyHeader, "MAA100513", true)(s);
                            SaveRunsheet(s);
                        },
                        {100511, 100512, 100513}, {2, 1}, {kNoUnsavedLines}, 1, "", true, true},
        SaveInDoubtCase{"COD run sheet", "mnu_Cod_runsheet", "frmCOD_RS", Ready(kCodHeader),
                        // Each COD line is saved as its run sheet as it is stored.
                        [](ScreenDriver& s) { s.scan(kCodHeader.to, "COD1234567895", kCodHeader); },
                        [](ScreenDriver& s) { s.scan(kCodHeader.to, "COD1234567896", kCodHeader); },
                        [](ScreenDriver&) {}, {1234567895, 1234567896}, {1, 1},
                        {kNoUnsavedLines, "INSERT INTO VERURORAZIRIRE..TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, "
                         "CONSIGNEE_ADDRESS1, CONSIGNEE_PHONE, CONS_VALUE, ACT_WEIGHT) VALUES ('COD1234567895', "
                         "'RANI', '4 MAIN ST', '9123400004', 700, 0.5), ('COD1234567896', 'GOPAL', '5 NEW ST', "
                         "'9123400005', 250, 1)"},
                        2, "INSERT INTO RunsheetMaster"},
        SaveInDoubtCase{"manual run sheet", "mnuScannerManualRunsheet", "frmScannerManualRunSheet",
                        Ready(ManualHeader("4761"), "MAA100521"), SaveManualRunsheet,
                        [](ScreenDriver& s) { s.scan(kManualHeader.to, "MAA100522", ManualHeader("4761")); },
                        SaveManualRunsheet, {100521, 100522}, {2}, {}, 0}),
    [](const ::testing::TestParamInfo<SaveInDoubtCase>& info) {
        std::string name = info.param.family;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });


// A line whose commit's answer is lost while the server cannot be reached;
// while it is still away, each later consignment keyed as the scanner keys
// it, and F6: each told once, none stored, the focus back in the box a line
// starts in. Then, the server back, that consignment again, the later ones
// again, and the save: every run sheet numbers its lines 1 to n once each.
struct LineInDoubtCase {
    const char* family;
    const char* menuItem;
    const char* form;
    std::function<void(ScreenDriver&)> ready;  // the header
    std::function<void(ScreenDriver&, const std::string&)> line;  // one line, as keyed
    // The lines; the third's answer is lost, those after it are keyed first
    // while the server is away.
    std::vector<std::string> codes;
    std::vector<long long> consignments;
    std::function<void(ScreenDriver&)> save;  // none where each line saves itself
    std::vector<long long> linesEach;  // the run sheets' lines, in number order
    std::vector<std::string> setUp = {kNoUnsavedLines};
    // The work's own text: the commit withheld is the first from there on.
    const char* write = "";
    bool listsLines = true;  // the screen's grid shows its lines
    // The third consignment keyed again, up to its refusal; as a line where
    // none is given. Also how a consignment is keyed while the server is
    // away; where none is given, its code and Enter in the focused box.
    std::function<void(ScreenDriver&, const std::string&)> again = nullptr;
    // The box a line starts in.
    const char* lineStart = "txtConsignmentNo";
};

std::ostream& operator<<(std::ostream& os, const LineInDoubtCase& c) { return os << c.family; }

class RunsheetLineInDoubt : public LostAnswer, public ::testing::WithParamInterface<LineInDoubtCase> {};

// Whether a cell of the screen's grid holds the text.
bool GridHolds(ui::headless::Driver& d, const std::string& text) {
    auto& grid = dynamic_cast<ui::FlexGrid&>(d.control("msgGrid"));
    for (int row = 1; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            if (grid.textMatrix(row, col) == text) return true;
    return false;
}

// The texts of the screen's boxes, by name, but those named.
std::map<std::string, std::string> LineBoxesBut(ui::headless::Driver& d, const std::vector<std::string>& but) {
    std::map<std::string, std::string> texts;
    for (const auto& control : d.activeForm().controls())
        if (auto* box = dynamic_cast<ui::TextBox*>(control.get());
            box && std::find(but.begin(), but.end(), box->name()) == but.end())
            texts[box->name()] = box->text();
    return texts;
}

// A code and Enter, as a scanner keys them, in whatever box has the focus.
void KeysWhereFocused(ScreenDriver& s, const std::string& code) {
    s.driver().type(code);
    s.press(ui::key::Return);
}

std::function<void(ScreenDriver&, const std::string&)> ScanLine(Road road) {
    return [=](ScreenDriver& s, const std::string& code) { s.scan(road.to, code, road); };
}

TEST_P(RunsheetLineInDoubt, TheLinesAfterItTakeTheNextSerialNumbers) {
    const LineInDoubtCase& c = GetParam();
    const std::string consignments = InList(c.consignments);
    const auto pending = [&] {
        return std::to_string(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetPrintStatus = 0 AND "
                                      "ConsignmentNo IN " + consignments));
    };
    std::string shown;
    OnReadyScreen(*program, c.menuItem, c.form, c.setUp, c.ready, [&](ui::Form&, ScreenDriver& screen) {
        ui::headless::Driver& d = program->driver();
        const auto count = [&] { return dynamic_cast<ui::Label&>(d.control("lblNoOfDocumentsValue")).caption(); };
        c.line(screen, c.codes[0]);
        c.line(screen, c.codes[1]);
        d.clearMessages();
        proxy->withholdAnswerTo("COMMIT", c.write);
        proxy->setServerAway(true);
        c.line(screen, c.codes[2]);
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        EXPECT_TRUE(proxy->answerWithheld());
        EXPECT_TRUE(ToldCannotBeTold(d)) << screen.told();

        EXPECT_EQ(d.focusedName(), c.lineStart) << "after the lost answer " << screen.told();

        // The server still away: one message per action, what was keyed kept
        // in the box, the focus where the next consignment is keyed.
        const std::string shownCount = count();
        const std::map<std::string, std::string> otherBoxes = LineBoxesBut(d, {c.lineStart, "txtConsignmentNo"});
        const std::vector<std::string> later(c.codes.begin() + 3, c.codes.end());
        for (const std::string& code : later) {
            d.clearMessages();
            if (c.again)
                c.again(screen, code);
            else
                KeysWhereFocused(screen, code);
            shown += code + " away: told " + std::to_string(d.prompts().size()) + ", at " + d.focusedName() + "; ";
            EXPECT_EQ(d.prompts().size(), 1u) << code << " " << screen.told();
            EXPECT_EQ(d.focusedName(), c.lineStart) << code;
            EXPECT_EQ(dynamic_cast<ui::TextBox&>(d.control("txtConsignmentNo")).text(), code) << "kept as keyed";
            EXPECT_EQ(LineBoxesBut(d, {c.lineStart, "txtConsignmentNo"}), otherBoxes) << "the other boxes as they were";
            EXPECT_EQ(count(), shownCount);
        }
        d.clearMessages();
        screen.press(ui::key::F6);
        shown += "F6 away: told " + std::to_string(d.prompts().size()) + ", at " + d.focusedName() + "; ";
        EXPECT_EQ(d.prompts().size(), 1u) << "F6 " << screen.told();
        EXPECT_EQ(d.focusedName(), c.lineStart) << "after F6";
        EXPECT_EQ(LineBoxesBut(d, {c.lineStart, "txtConsignmentNo"}), otherBoxes) << "F6 changed no box";
        EXPECT_EQ(count(), shownCount);

        // Once the server is back, the consignment again: the screen shows
        // its line as stored.
        proxy->setServerAway(false);
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = " +
                          std::to_string(c.consignments[2])),
                  1)
            << "the server made the commit";
        const std::vector<long long> laterNumbers(c.consignments.begin() + 3, c.consignments.end());
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN " + InList(laterNumbers)), 0)
            << "none stored while the server was away";
        d.clearMessages();
        EXPECT_EQ(d.focusedName(), c.lineStart) << "the server back";
        (c.again ? c.again : c.line)(screen, c.codes[2]);
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        EXPECT_EQ(count(), pending()) << screen.told();
        if (c.listsLines) {
            EXPECT_TRUE(GridHolds(d, std::to_string(c.consignments[2]))) << "the third line listed";
        }
        shown += "after the third again " + count();
        for (const std::string& code : later) c.line(screen, code);
        if (c.save) {
            EXPECT_EQ(count(), pending()) << screen.told();
            shown += ", before the save " + count();
            c.save(screen);
        }
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
    });

    // Each run sheet of the case: its serial numbers, its count, its lines.
    std::vector<long long> lines;
    std::string figures;
    db::Recordset headers = gMainConnection->query(
        "SELECT m.RunsheetNo, m.RunsheetDate, m.DocumentsCount FROM RunsheetMaster m WHERE EXISTS (SELECT 1 FROM "
        "RunsheetDetails d WHERE d.RunsheetNo = m.RunsheetNo AND d.RunsheetDate = m.RunsheetDate AND "
        "d.ConsignmentNo IN " + consignments + ") ORDER BY m.RunsheetNo");
    for (; !headers.eof(); headers.moveNext()) {
        const long long number = headers.field(0).asInteger();
        std::vector<long long> serials, expected;
        for (db::Recordset line = gMainConnection->query(
                 "SELECT SerialNo FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? ORDER BY SerialNo",
                 {number, headers.field(1).asDateTime()});
             !line.eof(); line.moveNext()) {
            serials.push_back(line.field(0).asInteger());
            expected.push_back(static_cast<long long>(serials.size()));
        }
        std::string listed;
        for (long long serial : serials) listed += (listed.empty() ? "" : ",") + std::to_string(serial);
        figures += std::to_string(number) + ": serials " + listed + ", DocumentsCount " +
                   std::to_string(headers.field(2).asInteger()) + ", lines " + std::to_string(serials.size()) + "; ";
        EXPECT_EQ(serials, expected) << "run sheet " << number << " numbers each line once";
        EXPECT_EQ(headers.field(2).asInteger(), static_cast<long long>(serials.size()))
            << "run sheet " << number << " counts its lines";
        lines.push_back(static_cast<long long>(serials.size()));
    }
    RecordProperty("run_sheets", figures + "screen " + shown);
    // Every line of the case on a run sheet.
    EXPECT_EQ(lines, c.linesEach) << figures;
}

const Road kTypedLineSheetHeader{{{"txtRunsheetNo", "4781"}, {"txtAreaCode", "MGR"}, {"txtStaffCode", "1003"}},
                                 "txtOrigin"};

INSTANTIATE_TEST_SUITE_P(
    RunsheetFamilies, RunsheetLineInDoubt,
    ::testing::Values(
        LineInDoubtCase{"scanner run sheet", "mnuScannerRunsheetEntry", "frmScannerRunSheet", Ready(kScannerHeader),
                        ScanLine(kScannerHeader),
                        {"MAA100701", "MAA100702", "MAA100703", "MAA100704", "MAA100705", "MAA100706"},
                        {100701, 100702, 100703, 100704, 100705, 100706}, SaveRunsheet, {6}},
        LineInDoubtCase{"party run sheet", "mnuScannerParty", "frmScannerParty", Ready(kPartyHeader, "", true),
                        ScanLine(kPartyHeader), {"MAA100711", "MAA100712", "MAA100713", "MAA100714", "MAA100715"},
                        {100711, 100712, 100713, 100714, 100715}, SaveRunsheet, {5}},
        LineInDoubtCase{"computer run sheet", "MNU_RUNSHEET_ENTRY", "frmComputerRunSheet", Ready(kComputerHeader),
                        ScanLine(kComputerLine), {"MAA100721", "MAA100722", "MAA100723", "MAA100724", "MAA100725"},
                        {100721, 100722, 100723, 100724, 100725},
                        [](ScreenDriver& s) { s.press(ui::key::F6); }, {5}, {kNoUnsavedLines}, "", false},
        LineInDoubtCase{"typed manual run sheet", "mnuManualRunsheet", "frmManualRunSheet",
                        [](ScreenDriver& s) { s.walk(kTypedLineSheetHeader, "cmdNew"); },
                        [](ScreenDriver& s, const std::string& number) {
                            s.driver().focus("txtOrigin");
                            KeysLine(number, number)(s, 0);
                        },
                        {"100731", "100732", "100733", "100734", "100735"}, {100731, 100732, 100733, 100734, 100735},
                        [](ScreenDriver& s) { s.press(ui::key::F6); }, {5}, {kNoUnsavedLines}, "", false,
                        // Refused as the number is entered.
                        [](ScreenDriver& s, const std::string& number) {
                            s.driver().type("MAA");
                            s.press(ui::key::Return);
                            s.driver().type(number);
                            s.press(ui::key::Return);
                        },
                        "txtOrigin"},
        LineInDoubtCase{"scanner manual run sheet", "mnuScannerManualRunsheet", "frmScannerManualRunSheet",
                        Ready(ManualHeader("4771")), ScanLine(ManualHeader("4771")),
                        {"MAA100741", "MAA100742", "MAA100743", "MAA100744", "MAA100745"},
                        {100741, 100742, 100743, 100744, 100745}, SaveManualRunsheet, {5}, {}},
        LineInDoubtCase{"COD run sheet", "mnu_Cod_runsheet", "frmCOD_RS", Ready(kCodHeader), ScanLine(kCodHeader),
                        {"COD2234567801", "COD2234567802", "COD2234567803", "COD2234567804", "COD2234567805"},
                        {2234567801, 2234567802, 2234567803, 2234567804, 2234567805}, nullptr,
                        // Each COD line is saved as its run sheet as it is stored, with the lines left
                        // unsaved before it.
                        {1, 1, 2, 1},
                        {kNoUnsavedLines,
                         "INSERT INTO VERURORAZIRIRE..TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, "
                         "CONSIGNEE_ADDRESS1, CONSIGNEE_PHONE, CONS_VALUE, ACT_WEIGHT) VALUES ('COD2234567801', "
                         "'RANI', '4 MAIN ST', '9123400011', 700, 0.5), ('COD2234567802', 'GOPAL', '5 NEW ST', "
                         "'9123400012', 250, 1), ('COD2234567803', 'MANI', '6 OLD ST', '9123400013', 300, 1), "
                         "('COD2234567804', 'LATHA', '7 HILL ST', '9123400014', 450, 1), ('COD2234567805', "
                         "'SOMU', '8 LAKE ST', '9123400015', 99, 1)"}}),
    [](const ::testing::TestParamInfo<LineInDoubtCase>& info) {
        std::string name = info.param.family;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A parcel line is stored at Enter in its weight box. Its commit's answer
// lost while the server cannot be reached: the focus goes back to the
// consignment box, the code kept there selected and the line's other boxes
// as they were, so the next consignment the scanner keys is taken as a scan,
// never as a weight, and is weighed anew. Once the server is back the line in doubt, scanned
// again, is found stored, and the next one is stored.
TEST_F(LostAnswer, TheParcelScreensNextScanAfterALostAnswerIsTakenAsAScan) {
    OnReadyScreen(*program, "mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest", {}, Ready(kParcelHeader, "DEL100801"),
                  [&](ui::Form&, ScreenDriver& screen) {
        ui::headless::Driver& d = program->driver();
        const auto& code = dynamic_cast<ui::TextBox&>(d.control("txtConsignmentNo"));
        const auto& weight = dynamic_cast<ui::TextBox&>(d.control("txtWeight"));
        d.clearMessages();
        proxy->withholdAnswerTo("COMMIT");
        proxy->setServerAway(true);
        screen.scan("txtConsignmentNo", "DEL100802", kParcelHeader);
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        EXPECT_TRUE(proxy->answerWithheld());
        EXPECT_TRUE(ToldCannotBeTold(d)) << screen.told();
        EXPECT_EQ(d.prompts().size(), 1u) << screen.told();
        EXPECT_EQ(d.focusedName(), "txtConsignmentNo") << "after the lost answer";
        EXPECT_EQ(code.text(), "DEL100802");
        EXPECT_EQ(code.selStart(), 0);
        EXPECT_EQ(code.selLength(), static_cast<int>(code.text().size())) << "the code kept is selected whole";
        const std::string weighed = weight.text();
        const std::map<std::string, std::string> otherBoxes = LineBoxesBut(d, {"txtConsignmentNo"});

        // The next consignment, keyed where the focus is, is scanned: the
        // server is not asked until its weight's Enter.
        d.clearMessages();
        KeysWhereFocused(screen, "DEL100803");
        EXPECT_EQ(d.prompts(), std::vector<std::string>{});
        EXPECT_EQ(code.text(), "DEL100803") << "taken as a scan";
        EXPECT_EQ(d.focusedName(), "txtWeight");
        EXPECT_EQ(weight.text(), "0.000") << "another consignment is weighed anew, as after a saved line";
        d.pressCtrl('A');
        d.type(weighed);
        d.clearMessages();
        screen.press(ui::key::Return);
        EXPECT_EQ(d.prompts().size(), 1u) << screen.told();
        EXPECT_EQ(d.focusedName(), "txtConsignmentNo") << "after the server was still away";
        EXPECT_EQ(code.text(), "DEL100803") << "kept as keyed";
        EXPECT_EQ(LineBoxesBut(d, {"txtConsignmentNo"}), otherBoxes) << "the line's other boxes as they were";

        proxy->setServerAway(false);
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Run_HOTCManifest WHERE ConsignmentNo = 100802"), 1)
            << "the server made the commit";
        d.clearMessages();
        screen.scan("txtConsignmentNo", "DEL100802", kParcelHeader);
        EXPECT_EQ(d.prompts(), std::vector<std::string>{});
        EXPECT_TRUE(dynamic_cast<ui::Label&>(d.control("lblMessage"))
                        .caption()
                        .starts_with("Consignment Number is Already Exists in Branch "))
            << "the line in doubt found stored";
        screen.scan("txtConsignmentNo", "DEL100803", kParcelHeader);
        EXPECT_EQ(d.prompts(), std::vector<std::string>{});
    });
    EXPECT_FALSE(shell::ProgramEnded());
    for (const char* number : {"100801", "100802", "100803"})
        EXPECT_EQ(CountOf(std::string("SELECT COUNT(*) FROM Run_HOTCManifest WHERE ConsignmentNo = ") + number), 1)
            << number;
}

// The controls of a screen the operator can reach now, by name.
std::vector<std::string> ReachableControls(const ui::Form& form) {
    std::vector<std::string> reachable;
    for (const auto& control : form.controls())
        if (control->canFocusNow()) reachable.push_back(control->name());
    return reachable;
}

// New R.Sheet whose reads fail, the server away: told once, and the screen
// is as it was before New, its entry boxes off and New on with the focus.
// Once the server is back, New starts the sheet.
TEST_F(LostAnswer, ANewRunsheetWhoseReadsFailLeavesTheScreenAsBeforeNew) {
    struct Case {
        const char* sheet;
        const char* menuItem;
        const char* form;
        const char* firstBox;  // where a sheet started by New begins
    };
    const Case cases[] = {
        {"scanner run sheet", "mnuScannerRunsheetEntry", "frmScannerRunSheet", "txtAreaCode"},
        {"party run sheet", "mnuScannerParty", "frmScannerParty", "txtAreaCode"},
        {"computer run sheet", "MNU_RUNSHEET_ENTRY", "frmComputerRunSheet", "txtAreaCode"},
        {"COD run sheet", "mnu_Cod_runsheet", "frmCOD_RS", "txtBranch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        OnReadyScreen(*program, c.menuItem, c.form, {kNoUnsavedLines}, NothingFirst,
                      [&](ui::Form& form, ScreenDriver& screen) {
            ui::headless::Driver& d = program->driver();
            const std::vector<std::string> before = ReachableControls(form);
            ASSERT_EQ(d.focusedName(), "cmdNew");
            d.clearMessages();
            proxy->dropNextText();
            proxy->setServerAway(true);
            screen.click("cmdNew");
            proxy->setServerAway(false);
            ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
            EXPECT_TRUE(proxy->answerWithheld());
            EXPECT_EQ(d.prompts().size(), 1u) << screen.told();
            EXPECT_EQ(ReachableControls(form), before) << "as before New";
            EXPECT_EQ(d.focusedName(), "cmdNew");

            d.clearMessages();
            screen.click("cmdNew");
            EXPECT_EQ(d.prompts(), std::vector<std::string>{});
            EXPECT_EQ(d.focusedName(), c.firstBox);
            EXPECT_FALSE(d.control("cmdNew").enabled());
        });
        ASSERT_FALSE(shell::ProgramEnded());
    }
}

// The program's connections through the relay, with the waits of a session
// set short: a statement waits half a second for a lock, the server ends a
// session idle inside its transaction after two seconds.
class HalfOpenSession : public LostAnswer {
protected:
    void BeforeStart(DemoStation& station) override {
        waits.set("DESPATCHLY_LOCK_TIMEOUT_MS", "500");
        waits.set("DESPATCHLY_IDLE_IN_TRANSACTION_TIMEOUT_MS", "2000");
        LostAnswer::BeforeStart(station);
    }
    testing::ScopedEnv waits;
};

// The server's sessions connected from the relay's port given.
constexpr const char* kSessionsFromPort = "FROM pg_stat_activity WHERE client_port = ?";

// Once `after` has passed, ends the session the relay holds half open, from
// a connection of its own, unless it is ended first: a test waiting for the
// server to end it fails instead of hanging when it does not.
class SessionWatchdog {
public:
    SessionWatchdog(std::unique_ptr<db::Connection> outside, const testing::ServerProxy& relay,
                    std::chrono::seconds after)
        : outside_(std::move(outside)), thread_([this, &relay, after] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, after, [this] { return done_; }))
                  outside_->execute(std::string("SELECT pg_terminate_backend(pid) ") + kSessionsFromPort,
                                    {std::int64_t(relay.heldSessionPort())});
          }) {}
    ~SessionWatchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }
    SessionWatchdog(const SessionWatchdog&) = delete;
    SessionWatchdog& operator=(const SessionWatchdog&) = delete;

private:
    std::unique_ptr<db::Connection> outside_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

constexpr const char* kRunsheetCounter =
    "SELECT COALESCE(MAX(LastRunsheetNo), 0) FROM VERURORAZIRIRE..RunsheetNoCounter WHERE CounterId = 1";

// Another PC's save whose COMMIT never reaches the server, its connection
// held half open: the server keeps that session inside its transaction, the
// run sheet counter's row locked. F6 waits for the lock only as long as a
// statement may, and is told that another PC holds what it needs, nothing
// of it saved, the counter as it was. Once the server has ended the session
// gone away, F6 saves the sheet, once.
TEST_F(HalfOpenSession, ASaveBehindASessionGoneAwayIsToldAndSavedWhenTriedAgain) {
    // Should the session never end, it is ended from outside after a minute.
    const SessionWatchdog watchdog(
        db::Connection::open(SharedStation()->server.settings(), common::gMonthDatabase, std::chrono::seconds(10)),
        *proxy, std::chrono::seconds(60));
    // The sessions inside a transaction held half open by the relay.
    const auto heldInTransaction = [&] {
        return CountOf(std::string("SELECT COUNT(*) ") + kSessionsFromPort + " AND state LIKE 'idle in transaction%'",
                       {std::int64_t(proxy->heldSessionPort())});
    };
    const std::vector<long long> consignments = {100811, 100812};
    std::string figures;
    OnReadyScreen(*program, "mnuScannerRunsheetEntry", "frmScannerRunSheet", {kNoUnsavedLines},
                  TwoScanned(kScannerHeader, "MAA100811", "MAA100812"), [&](ui::Form&, ScreenDriver& screen) {
        ui::headless::Driver& d = program->driver();
        const long long counter = CountOf(kRunsheetCounter);
        // The other PC, through the relay, takes the next number and goes
        // away before its COMMIT reaches the server.
        db::ServerSettings otherPc = SharedStation()->server.settings();
        otherPc.port = proxy->port();
        const std::unique_ptr<db::Connection> other =
            db::Connection::open(otherPc, common::gMonthDatabase, std::chrono::seconds(10));
        {
            db::Transaction save(*other);
            other->execute("UPDATE VERURORAZIRIRE..RunsheetNoCounter SET LastRunsheetNo = LastRunsheetNo + 1 "
                           "WHERE CounterId = 1");
            proxy->holdHalfOpen("COMMIT");
            EXPECT_THROW(save.commit(), db::DbError);
        }
        ASSERT_TRUE(proxy->answerWithheld());
        EXPECT_EQ(heldInTransaction(), 1) << "the session gone away holds its transaction";

        d.clearMessages();
        const auto start = std::chrono::steady_clock::now();
        SaveWithDefaults(screen);
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        figures = "F6 behind the session gone away: " + std::to_string(waited.count()) + " ms; ";
        RecordProperty("f6_wait_ms", std::to_string(waited.count()));
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        ASSERT_EQ(d.prompts().size(), 1u) << screen.told();
        EXPECT_NE(d.prompts().front().find(db::kLockWaitTooLong), std::string::npos) << screen.told();
        EXPECT_EQ(d.focusedName(), "txtConsignmentNo");
        EXPECT_EQ(CountOf(kRunsheetCounter), counter) << "the counter as it was";
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetPrintStatus = 0 AND RunsheetNo = 0 AND "
                          "ConsignmentNo IN " + InList(consignments)),
                  2)
            << "nothing half saved";

        // The server ends the session gone away.
        const auto gone = std::chrono::steady_clock::now();
        while (heldInTransaction() > 0 && std::chrono::steady_clock::now() - gone < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        figures += "the server ended it " +
                   std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - start)
                                      .count()) +
                   " ms after that F6 began; ";
        ASSERT_EQ(heldInTransaction(), 0);

        d.clearMessages();
        d.answer(ui::MsgResult::No);  // no print
        SaveWithDefaults(screen);
        const std::vector<std::string> told = d.prompts();
        EXPECT_EQ(std::count(told.begin(), told.end(), "Are You Sure to Print"), 1) << screen.told();
        for (const std::string& prompt : told) {
            EXPECT_EQ(prompt.find(kLost), std::string::npos) << prompt;
            EXPECT_EQ(prompt.find(db::kLockWaitTooLong), std::string::npos) << prompt;
        }
        const std::string saved = dynamic_cast<ui::Label&>(d.control("lblRunSheetNoValue")).caption();
        EXPECT_EQ(std::to_string(CountOf(kRunsheetCounter)), saved) << "the number the counter gave last";
        EXPECT_GT(CountOf(kRunsheetCounter), counter) << "one number taken";
    });
    RecordProperty("waits", figures);
    EXPECT_FALSE(shell::ProgramEnded());
    // Lines a failure left unsaved would be offered to the next test's New.
    gMainConnection->execute(kNoUnsavedLines);
    ExpectSavedOnce(consignments);
}

// A save whose COMMIT is still on its way when its connection is given up
// (held half open by the relay, the server's session inside its
// transaction): the operator is told nothing was saved, so the commit, let
// go on to the server after that, must never be made. The sheet is saved
// once when tried again, the counter's numbers taken once.
TEST_F(LostAnswer, ACommitStillOnItsWayWhenToldNothingSavedIsNeverMade) {
    const std::vector<long long> consignments = {100821, 100822};
    const auto sessionsHeld = [&](const char* state) {
        return CountOf(std::string("SELECT COUNT(*) ") + kSessionsFromPort + " AND state LIKE ?",
                       {std::int64_t(proxy->heldSessionPort()), std::string(state)});
    };
    const auto pending = [&] {
        return CountOf("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetPrintStatus = 0 AND RunsheetNo = 0 AND "
                       "ConsignmentNo IN " + InList(consignments));
    };
    OnReadyScreen(*program, "mnuScannerRunsheetEntry", "frmScannerRunSheet", {kNoUnsavedLines},
                  TwoScanned(kScannerHeader, "MAA100821", "MAA100822"), [&](ui::Form&, ScreenDriver& screen) {
        ui::headless::Driver& d = program->driver();
        const long long counter = CountOf(kRunsheetCounter);
        d.clearMessages();
        proxy->holdHalfOpen("COMMIT");
        SaveWithDefaults(screen);
        ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
        ASSERT_TRUE(proxy->answerWithheld());
        ASSERT_EQ(d.prompts().size(), 1u) << screen.told();
        EXPECT_NE(d.prompts().front().find(db::kLostNothingSaved), std::string::npos) << screen.told();
        EXPECT_EQ(d.focusedName(), "txtConsignmentNo");

        // The COMMIT reaches the server late; the server has its answer
        // ready (or no session for it) within seconds.
        proxy->releaseHeld();
        const auto released = std::chrono::steady_clock::now();
        while ((sessionsHeld("idle in transaction%") > 0 || sessionsHeld("active") > 0) &&
               std::chrono::steady_clock::now() - released < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(sessionsHeld("%"), 0) << "the session gone ended";
        EXPECT_EQ(CountOf(kRunsheetCounter), counter) << "the counter as it was";
        EXPECT_EQ(pending(), 2) << "nothing saved";

        d.clearMessages();
        d.answer(ui::MsgResult::No);  // no print
        SaveWithDefaults(screen);
        const std::vector<std::string> told = d.prompts();
        EXPECT_EQ(told, std::vector<std::string>{"Are You Sure to Print"}) << screen.told();
        const std::string saved = dynamic_cast<ui::Label&>(d.control("lblRunSheetNoValue")).caption();
        EXPECT_EQ(std::to_string(CountOf(kRunsheetCounter)), saved) << "the number the counter gave last";
        EXPECT_EQ(CountOf("SELECT MAX(RunsheetNo) FROM RunsheetDetails WHERE ConsignmentNo IN " + InList(consignments)),
                  CountOf(kRunsheetCounter))
            << "the sheet under the one number taken";
    });
    EXPECT_FALSE(shell::ProgramEnded());
    gMainConnection->execute(kNoUnsavedLines);
    ExpectSavedOnce(consignments);
}

// The program on a network of the test's own (a network namespace the
// test's thread is inside, so the program's connections, and those it opens
// again, are there), its bounds set short: bytes unacknowledged for 1.5 s
// end a connection, a connect gives up after 1.5 s.
class DeadNetwork : public LostAnswer {
protected:
    void SetUp() override {
        if (!SharedStation()) GTEST_SKIP() << "the database server's network";
        std::string why;
        network = testing::NetworkNamespace::Make(why);
        if (!network)
            GTEST_SKIP() << "no network of the test's own to drop packets on (" << why
                         << "); SocketBoundsTest reads the socket's bounds back instead";
        LostAnswer::SetUp();
    }
    void BeforeStart(DemoStation& station) override {
        bounds.set("DESPATCHLY_TCP_USER_TIMEOUT_MS", std::to_string(kUnacknowledgedMs));
        bounds.set("DESPATCHLY_CONNECT_TIMEOUT_MS", std::to_string(kConnectMs));
        listenIn = network.get();
        LostAnswer::BeforeStart(station);
        inside.emplace(*network);
    }
    void TearDown() override {
        LostAnswer::TearDown();
        inside.reset();
    }
    static constexpr int kUnacknowledgedMs = 1500;
    static constexpr int kConnectMs = 1500;
    // What the kernel's retransmission timer and a loaded machine add.
    static constexpr std::chrono::milliseconds kSlack{3000};
    // An outage lasts at most this long: a wait no bound ends shows as this.
    static constexpr std::chrono::seconds kLongestOutage{20};
    testing::ScopedEnv bounds;
    std::unique_ptr<testing::NetworkNamespace> network;
    std::optional<testing::NetworkNamespace::Inside> inside;
};

// The scanner run sheet, its network dead (nothing refused, nothing coming
// back): F6, and a scan on a connection idle when the network died, are
// each told once within the bound that the connection was lost, the focus
// in the consignment box; a scan while the network is still dead, whose
// connect gets no answer, is told once within the connect's bound that the
// server cannot be reached. Once the network is back the next scan lands,
// and F6 saves the sheet, once.
TEST_F(DeadNetwork, AnF6AndAScanSentIntoADeadNetworkAreToldWithinTheBoundAndTheNextScanLands) {
    const std::vector<long long> consignments = {100831, 100832, 100833};
    std::string figures;
    OnReadyScreen(*program, "mnuScannerRunsheetEntry", "frmScannerRunSheet", {kNoUnsavedLines},
                  Ready(kScannerHeader, "MAA100831"), [&](ui::Form& form, ScreenDriver& screen) {
        ui::headless::Driver& d = program->driver();
        // The operator's action, told once within `bound` what `told` says.
        const auto toldOnce = [&](const char* what, const std::function<void()>& action, const char* told,
                                  int boundMs) {
            SCOPED_TRACE(what);
            d.clearMessages();
            const auto start = std::chrono::steady_clock::now();
            action();
            const auto waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            figures += std::string(what) + ": " + std::to_string(waited.count()) + " ms; ";
            ASSERT_FALSE(shell::ProgramEnded()) << screen.told();
            ASSERT_EQ(d.prompts().size(), 1u) << screen.told();
            EXPECT_NE(d.prompts().front().find(told), std::string::npos) << screen.told();
            EXPECT_LT(waited, std::chrono::milliseconds(boundMs) + kSlack);
            EXPECT_TRUE(form.isLoaded() && form.visible());
            EXPECT_EQ(d.focusedName(), "txtConsignmentNo");
        };
        const auto lands = [&](const char* code) {
            d.clearMessages();
            screen.scan("txtConsignmentNo", code, kScannerHeader);
            EXPECT_EQ(d.prompts(), std::vector<std::string>{}) << code;
        };
        {
            const testing::NetworkNamespace::Outage outage(*network, kLongestOutage);
            toldOnce("F6", [&] { SaveWithDefaults(screen); }, kLost, kUnacknowledgedMs);
        }
        lands("MAA100832");
        {
            const testing::NetworkNamespace::Outage outage(*network, kLongestOutage);
            const auto scan = [&] { screen.scan("txtConsignmentNo", "MAA100833", kScannerHeader); };
            toldOnce("a scan", scan, kLost, kUnacknowledgedMs);
            toldOnce("a scan connecting again", scan, "cannot be reached", kConnectMs);
        }
        lands("MAA100833");
        d.clearMessages();
        d.answer(ui::MsgResult::No);  // no print
        SaveWithDefaults(screen);
        EXPECT_EQ(d.prompts(), std::vector<std::string>{"Are You Sure to Print"}) << screen.told();
    });
    RecordProperty("waits", figures);
    EXPECT_FALSE(shell::ProgramEnded());
    gMainConnection->execute(kNoUnsavedLines);
    ExpectSavedOnce(consignments);
}

} // namespace
} // namespace despatchly::app
