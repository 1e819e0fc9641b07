// The local manifest's corrections and scans act on the lines of one date
// and branch. Beside branch B01's lines of 7 March stand lines that differ
// in one element: the same serials of branch B02 that day, the same
// serials and consignments of B01 the day before, another origin with the
// same number. Each correction, driven through the screen's keys, leaves
// those lines as they were.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "support/row_texts.h"

#include <map>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using local::frmLocalManifest;
using ui::MsgResult;

const db::DateTime kDayBeforeManifest = db::DateTime::date(2024, 3, 6);

class LocalNeighbours;

struct LocalCorrection {
    const char* name;
    std::function<void(LocalNeighbours&, frmLocalManifest&)> act;
    // B01's lines of the manifest day afterwards.
    std::vector<StoredLine> b01After;
};

void PrintTo(const LocalCorrection& correction, std::ostream* out) { *out << correction.name; }

// The lines left alone, by what they differ in from B01's of the day.
const std::pair<const char*, const char*> kLocalNeighbours[] = {
    {"branch B02's lines of the day", "ManifestDate <> ? AND BranchCode = 'B02'"},
    {"branch B01's lines of the day before", "ManifestDate = ?"},
    {"another origin with the number", "ManifestDate <> ? AND Origin = 'PRO' AND ConsignmentNo = 102"},
};

class LocalNeighbours : public LocalStationTest, public ::testing::WithParamInterface<LocalCorrection> {
public:
    void SetUp() override {
        LocalStationTest::SetUp();
        common::gMainOffice = true;
        common::gUserCategory = "Administrator";
        for (int serial = 1; serial <= 3; ++serial) {
            AddLine(serial, "ABC", 100 + serial);
            AddLine(serial, "ABC", 200 + serial, "B02");
            AddLine(serial, "ABC", 100 + serial, "B01", "PC-1", "", kDayBeforeManifest);
        }
        AddLine(4, "PRO", 102, "B02");
    }

    std::vector<std::string> Rows(const char* condition) {
        return RowTexts(gMainConnection->query(
            std::string("SELECT ManifestDate, BranchCode, SerialNo, Origin, ConsignmentNo, ModiUser FROM "
                        "Run_LocalManifest WHERE ") +
                condition + " ORDER BY ManifestDate, BranchCode, SerialNo",
            {kDayBeforeManifest}));
    }
    // Branch B01 taken from the main office's list (which the main office
    // heads), this PC's lines continued, the remark box left with Enter.
    void B01() {
        driver.click("cmdNew");
        driver.focus("lstBranchName");
        driver.pick("lstBranchName", 1);
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
    }
    // Then F3 and Up to the grid row of `row`.
    void B01Row(frmLocalManifest& s, int row) {
        B01();
        driver.press(ui::key::F3);
        while (s.msgGrid.row() > row) driver.press(ui::key::Up);
    }
};

// The grid lists this PC's lines newest first: row 2 is serial 2.
const LocalCorrection kLocalCorrections[] = {
    {"a line taken up and saved under another code",
     [](LocalNeighbours& s, frmLocalManifest& screen) {
         s.B01Row(screen, 2);
         s.driver.press(ui::key::F2);
         screen.txtConsignmentNo.setText("");
         s.driver.type("ABC555");
         s.driver.press(ui::key::Return);
     },
     {{1, "ABC", 101, "B01", "PC-1"}, {2, "ABC", 555, "B01", "PC-1"}, {3, "ABC", 103, "B01", "PC-1"}}},
    {"a line deleted and the gap closed",
     [](LocalNeighbours& s, frmLocalManifest& screen) {
         s.B01Row(screen, 2);
         s.driver.answer(MsgResult::Yes);
         s.driver.press(ui::key::F5);
     },
     {{1, "ABC", 101, "B01", "PC-1"}, {2, "ABC", 103, "B01", "PC-1"}}},
    {"a consignment moved to another branch",
     [](LocalNeighbours& s, frmLocalManifest&) {
         s.driver.click("cmdEdit");
         s.driver.press(ui::key::Return);
         s.Scan("ABC102");
         s.driver.onModal("FrmhelpNew", [&](ui::Form&) {
             s.driver.type("MO");
             s.driver.click("cmd_ok");
         });
         s.driver.click("cmdFind");
         s.driver.answerDefault();
         s.driver.click("cmdUpdate");
         EXPECT_EQ(s.Count("SELECT COUNT(*) FROM Run_LocalManifest WHERE BranchCode = 'MO' AND SerialNo = 1 "
                           "AND Origin = 'ABC' AND ConsignmentNo = 102"),
                   1);
     },
     {{1, "ABC", 101, "B01", "PC-1"}, {2, "ABC", 103, "B01", "PC-1"}}},
    {"a scan of another origin with a number of the day",
     [](LocalNeighbours& s, frmLocalManifest& screen) {
         s.B01();
         s.Scan("PRO101");
         EXPECT_EQ(screen.lblDisplay.caption(), "");
     },
     {{1, "ABC", 101, "B01", "PC-1"}, {2, "ABC", 102, "B01", "PC-1"}, {3, "ABC", 103, "B01", "PC-1"},
      {4, "PRO", 101, "B01", "PC-1"}}},
};

TEST_P(LocalNeighbours, LeaveTheLinesOfOtherDatesBranchesAndOriginsAlone) {
    const LocalCorrection& correction = GetParam();
    std::map<const char*, std::vector<std::string>> before;
    for (const auto& [differs, condition] : kLocalNeighbours) before[condition] = Rows(condition);
    ThroughMenu([&](frmLocalManifest& s) { correction.act(*this, s); });
    std::vector<StoredLine> b01;
    for (const StoredLine& line : Lines())
        if (line.branch == "B01") b01.push_back(line);
    EXPECT_EQ(b01, correction.b01After);
    for (const auto& [differs, condition] : kLocalNeighbours) EXPECT_EQ(Rows(condition), before[condition]) << differs;
}

INSTANTIATE_TEST_SUITE_P(LocalManifest, LocalNeighbours, ::testing::ValuesIn(kLocalCorrections),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// An incoming misroute gathers the consignment's lines of the date from the
// other branches; its line of the day before and another origin's line with
// its number stay where they are, unstamped.
TEST_F(LocalStationTest, AnIncomingMisrouteGathersOnlyTheConsignmentsLinesOfTheDate) {
    common::gUserBranchName = "GANDHIPURAM";
    const struct {
        const char* origin;
        const db::DateTime& day;
    } misroutes[] = {{"ABC", kManifestDay}, {"ABC", kDayBeforeManifest}, {"PRO", kManifestDay}};
    for (const auto& m : misroutes)
        gMainConnection->execute(
            "INSERT INTO Run_LocalMisroute (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, Weight, "
            "Remarks, MachineId, CreateUser, DOC_STATUS, MisrouteType) VALUES (?, ?, 123, 'B02', "
            "(SELECT COUNT(*) + 1 FROM Run_LocalMisroute WHERE ManifestDate = ?), 0.5, 'X', 'PC-2', 'OPER2', "
            "'Normal', 'Outgoing')",
            {m.day, m.origin, m.day});
    driver.onModal("frmLocalMisrouteEntry", [&](ui::Form& screen) {
        driver.click("cmdNew");
        driver.click("optIncoming");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        Scan("ABC123");
        driver.click("cmdReturn");
        EXPECT_FALSE(screen.isLoaded());
    });
    shell::RunMenuCommand(*screens, "mnu_LocalMisroute_Entry");
    shell::ScreenRegistry::Unregister("frmLocalMisrouteEntry");

    std::vector<std::string> lines;
    for (db::Recordset r = gMainConnection->query(
             "SELECT ManifestDate, Origin, BranchCode, SerialNo, ModiUser FROM Run_LocalMisroute "
             "ORDER BY ManifestDate, Origin, BranchCode, SerialNo");
         !r.eof(); r.moveNext())
        lines.push_back(r.field(0).asDateTime().dateOnly().toIsoString().substr(0, 10) + " " + r.field(1).asText() +
                        " " + r.field(2).asText() + "/" + r.field(3).asText() + " " +
                        (r.field(4).isNull() ? "-" : r.field(4).asText()));
    EXPECT_EQ(lines, (std::vector<std::string>{"2024-03-06 ABC B02/1 -", "2024-03-07 ABC B01/1 OPER1",
                                               "2024-03-07 ABC B01/2 OPER1", "2024-03-07 PRO B02/1 -"}));
}

} // namespace
} // namespace despatchly::testing
