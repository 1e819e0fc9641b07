// The parcel manifest screen with the weighing scale played by the test on
// the master side of a pseudo-terminal.

#include "manifests/frm_inc_hotc_manifest.h"
#include "manifests/manifest_screens.h"

#include "manifest_station.h"
#include "shell/program_end.h"
#include "support/hostile_texts.h"
#include "support/form_layout.h"
#include "support/scan_trips.h"

#include <gtest/gtest.h>

#include <climits>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using namespace std::chrono_literals;
using ui::MsgResult;

// The scale: the screen opens the slave side as its port.
class FakeScale {
public:
    FakeScale() {
        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("no pseudo-terminal");
        char name[PATH_MAX];
        ::ttyname_r(slave_, name, sizeof name);
        device_ = name;
    }
    ~FakeScale() {
        ::close(master_);
        ::close(slave_);
    }
    const std::string& device() const { return device_; }
    void answer(const std::string& reply) const {
        ASSERT_EQ(::write(master_, reply.data(), reply.size()), ssize_t(reply.size()));
    }
    // Every byte the screen sent within `within`.
    std::string requests(std::chrono::milliseconds within = 150ms) const {
        std::string bytes;
        for (;;) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, int(within.count())) <= 0)
                return bytes;
            char chunk[64];
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n <= 0)
                return bytes;
            bytes.append(chunk, std::size_t(n));
            within = 50ms;
        }
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string device_;
};

class ParcelScreenTest : public ::testing::Test {
protected:
    void open(bool scaleOn, const std::string& scaleType = "2") {
        common::gScaleEnabled = scaleOn;
        common::gScaleComPort = 1;
        common::gScaleSettings = "9600,n,8,1";
        common::gScaleType = scaleType;
        screen = std::make_unique<frmIncHOTCManifest>(fixture.app, std::filesystem::path(),
                                                      serial::PortMap({{1, scale.device()}}));
        screen->show();
    }
    // The header of a new parcel manifest from BLR (`manifestNo` the one it
    // finds or takes), then a scan: the focus is on the weight box and the
    // scale has been asked.
    void enterHeaderAndScan(const std::string& code, const std::string& manifestNo = "7001") {
        driver.click("cmdNew");
        driver.pick("cboBranch", "BR01");
        driver.press(Return);
        driver.pick("cboOTC", "VAN-1");
        driver.press(Return);
        driver.type("blr");
        driver.press(Return);
        ASSERT_EQ(driver.get<ui::TextBox>("txtManifestNo").text(), manifestNo);
        driver.type("RAVI");
        driver.press(Return);
        driver.press(Return);
        driver.pick("cboStatus", "HOTC NORMAL");
        driver.press(Return);
        scanCode(code);
    }
    void scanCode(const std::string& code) {
        ASSERT_EQ(driver.focusedName(), "txtConsignmentNo");
        driver.type(code);
        scale.requests(20ms);  // a tick's request left over from the last weighing
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "txtWeight");
    }
    // The reading asked for on getting the focus, answered and waited for.
    void weigh(const std::string& reply) {
        EXPECT_EQ(scale.requests(), "\x11");
        scale.answer(reply);
        driver.advance(1000ms);
    }
    // Waits for the next request of the timer; false when none came.
    bool nextTickRequest() {
        for (int step = 0; step < 30; ++step) {
            driver.advance(100ms);
            const std::string sent = scale.requests(20ms);
            if (!sent.empty())
                return sent == "\x11";
        }
        return false;
    }
    std::int64_t lines(const std::string& where = "") { return fixture.count("Run_HOTCManifest", where); }

    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
    FakeScale scale;
    std::unique_ptr<frmIncHOTCManifest> screen;
};

TEST_F(ParcelScreenTest, RepliesOfBothScaleTypesAsTheBoxShowsThem) {
    struct Case {
        std::string type;
        std::string reply;
        std::string onFocus;
        std::string onTick;
    };
    const Case cases[] = {
        {"1", "  1.250kg\r\n", "1.250", "1.250"},
        {"1", "ST,GS,  1.250", "0.000", "ST,GS, "},
        {"2", "ST,GS,+012.345kg\r\n", "12.340", "12.340"},
        {"2", "+1.2", "1.200", "1.200"},
        {"2", "1.2", "0.000", ""},
        {"2", "ST,GS,012.345", "0.000", ""},
        {"3", "+1.250", "0.000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + c.reply);
        open(true, c.type);
        scale.requests(20ms);  // what the last case's screen asked for last
        scale.answer("stale bytes");  // before the request: flushed
        driver.focus("txtWeight");
        weigh(c.reply);
        EXPECT_EQ(screen->txtWeight.text(), c.onFocus);
        EXPECT_EQ(screen->txtWeight.selLength(), int(c.onFocus.size()));
        ASSERT_TRUE(nextTickRequest());
        scale.answer(c.reply);
        driver.advance(1000ms);
        EXPECT_EQ(screen->txtWeight.text(), c.onTick);
        screen->unload();
    }
}

TEST_F(ParcelScreenTest, NoRequestOnceTheBoxHasLostTheFocus) {
    open(true);
    driver.focus("txtWeight");
    EXPECT_EQ(scale.requests(), "\x11");
    EXPECT_TRUE(screen->ScaleReadingOn());
    driver.focus("txtNoOfPcs");
    EXPECT_FALSE(screen->ScaleReadingOn());
    driver.advance(3000ms);
    EXPECT_EQ(scale.requests(), "");
}

TEST_F(ParcelScreenTest, ScaleOffNeverTouchesThePortAndTakesTypedWeights) {
    open(false);
    driver.focus("txtWeight");
    driver.advance(3000ms);
    EXPECT_EQ(scale.requests(), "");
    driver.pressCtrl('A');
    driver.type("1.2345");
    EXPECT_EQ(screen->txtWeight.text(), "1.234");
}

TEST_F(ParcelScreenTest, APortThatCannotBeOpenedClosesTheScreen) {
    common::gScaleEnabled = true;
    common::gScaleComPort = 9;
    common::gScaleSettings = "9600,n,8,1";
    frmIncHOTCManifest failing(fixture.app, {}, serial::PortMap({{9, "/nonexistent/tty"}}));
    driver.answer(MsgResult::Ok);
    failing.show();
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, " Use Comport - 9");
    EXPECT_EQ(driver.messages()[0].box.title, " Com-Port Error ");
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Exclamation);
    EXPECT_FALSE(failing.isLoaded());
}

TEST_F(ParcelScreenTest, AParcelIsStoredWithTheScalesWeight) {
    open(true);
    EXPECT_EQ(testing::LayoutFaults(*screen), std::vector<std::string>{});
    enterHeaderAndScan("BLR12345678901");
    EXPECT_EQ(testing::LayoutFaults(*screen), std::vector<std::string>{});  // the weight's hints
    weigh("ST,GS,+012.345kg\r\n");
    EXPECT_EQ(screen->txtWeight.text(), "12.340");
    driver.press(Return);
    EXPECT_TRUE(driver.prompts().empty());
    auto row = fixture.month().query(
        "SELECT ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Status, Weight, OTCVehicle, DocType, "
        "ManifestBy, MachineId, CreateUser, NOOFPCS, BranchCode, LateArrival, IMF_HUB FROM Run_HOTCManifest");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["ManifestNo"].asInteger(), 7001);
    EXPECT_EQ(row["Destination"].asText(), "BLR");
    EXPECT_EQ(row["Origin"].asText(), "BLR");
    EXPECT_EQ(row["ConsignmentNo"].asInteger(), 12345678901);
    EXPECT_EQ(row["SerialNo"].asInteger(), 1);
    EXPECT_EQ(row["Status"].asText(), "HOTC NORMAL");
    EXPECT_EQ(row["Weight"].asDecimal(3).toString(), "12.340");
    EXPECT_EQ(row["OTCVehicle"].asText(), "VAN-1");
    EXPECT_EQ(row["DocType"].asText(), "HOTC");
    testing::ExpectStationStamp(row);
    EXPECT_EQ(screen->msgGrid.textMatrix(1, 4), "12.340");
    EXPECT_EQ(screen->msgGrid.textMatrix(1, 7), "1");
    EXPECT_EQ(screen->txtWeight.text(), "0.000");  // "0", formatted as the box is left
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

    scanCode("BLR12345678901");
    weigh("+001.000");
    driver.press(Return);
    EXPECT_EQ(screen->lblMessage.caption(), "Consignment Number is Already Exists in Branch BR01");
    EXPECT_EQ(lines(), 1);
}

// Beside the manifest a scan lands on: its number at another station today,
// and at the same station on another date with the scanned consignment, both
// with higher serials. The scan starts serial 1 and the grid shows its line
// alone.
TEST_F(ParcelScreenTest, AScanReadsItsOwnDateAndStationsManifestAlone) {
    const db::DateTime today = fixture.today();
    const db::DateTime otherDay = db::DateTime::date(today.year, today.month, today.day == 1 ? 2 : 1);
    for (const auto& [day, station, number, serial] :
         {std::tuple{today, "MAA", 4243, 9}, std::tuple{otherDay, "BLR", 4242, 5}})
        fixture.month().execute(
            "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
            "Weight, Status, BranchCode) VALUES (?, 7001, ?, 'BLR', ?, ?, 1.000, 'HOTC NORMAL', 'BR01')",
            {day, station, number, serial});
    open(false);
    enterHeaderAndScan("BLR4242");
    driver.pressCtrl('A');
    driver.type("2");
    driver.press(Return);
    EXPECT_EQ(screen->lblMessage.caption(), "");
    EXPECT_EQ(fixture.count("Run_HOTCManifest", "ManifestDate = ? AND Destination = 'BLR' AND SerialNo = 1", {today}),
              1);
    EXPECT_EQ(screen->lblSerialNoValue.caption(), "1");
    EXPECT_EQ(screen->msgGrid.textMatrix(1, 1), "1");
    EXPECT_EQ(screen->msgGrid.textMatrix(2, 1), "");
    // The next scan goes on the manifest now open: serial 2.
    scanCode("BLR4244");
    driver.pressCtrl('A');
    driver.type("2");
    driver.press(Return);
    EXPECT_EQ(screen->lblSerialNoValue.caption(), "2");
    EXPECT_EQ(screen->msgGrid.textMatrix(1, 1), "2");
    EXPECT_EQ(screen->msgGrid.textMatrix(3, 1), "");
    EXPECT_EQ(lines(), 4);
}

// The header takes the station's first manifest of the day, beside a later
// one stored before it.
TEST_F(ParcelScreenTest, TheHeaderTakesTheStationsFirstManifestOfTheDay) {
    for (const int manifestNo : {6995, 6990})
        fixture.month().execute(
            "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
            "Weight, Status, BranchCode) VALUES (?, ?, 'BLR', 'BLR', ?, 1, 1.000, 'HOTC NORMAL', 'BR01')",
            {fixture.today(), manifestNo, manifestNo});
    open(false);
    enterHeaderAndScan("BLR4242", "6990");
    EXPECT_EQ(screen->lblMessage.caption(), "");
}

TEST_F(ParcelScreenTest, TheThreeWeightRefusals) {
    open(true);
    enterHeaderAndScan("BLR2");
    struct Case {
        std::string reply;
        std::string message;
    };
    const Case cases[] = {
        {"AB", "Weight is Negative Values. Check Your Weight Scale"},
        {"+0.050", "Weight is Below 0.100gm. Please Check Consignment Weight Or Consignment Type (Document/Parcel)"},
        {"+600.00", "Kindly Check Consignment Weight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        driver.clearMessages();
        driver.focus("txtConsignmentNo");
        scale.requests();
        driver.focus("txtWeight");
        weigh(c.reply);
        driver.answer(MsgResult::Ok);
        driver.press(Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(lines(), 0);
    }
}

TEST_F(ParcelScreenTest, TypedWeightsNeedOnlyBeAboveZero) {
    open(false);
    enterHeaderAndScan("BLR3");
    driver.pressCtrl('A');
    driver.type("0");
    driver.answer(MsgResult::Ok);
    driver.clearMessages();
    driver.press(Return);
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Weight is Negative Values. Enter Correct Weight"});
    driver.pressCtrl('A');
    driver.type("0.05");  // typed by hand a small weight passes
    driver.press(Return);
    EXPECT_EQ(lines("ConsignmentNo = 3"), 1);
}

// Opened by its menu command, the manifest number box takes any number the
// manifest column keeps and refuses a larger one at the box, by its label
// and the largest, without a line; the header stays where it was.
TEST_F(ParcelScreenTest, AManifestNumberPastTheColumnIsRefusedAtItsBox) {
    common::gScaleEnabled = false;
    RegisterManifestScreens();
    struct Case {
        std::string typed;
        bool refused;
    };
    const Case cases[] = {
        {"2147483648", false},
        {"9223372036854775807", false},
        {"9223372036854775808", true},
        {"99999999999999999999", true},
        {std::string(100000, '9'), true},
    };
    const std::string refusal = "Manifest No. is too large: enter at most 9223372036854775807";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 24));
        std::vector<std::string> told;
        std::string focused, left;
        EXPECT_TRUE(fixture.fromMenu("mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest", "cmdReturn",
                                     [&](ui::Form& form) {
                                         driver.click("cmdNew");
                                         driver.focus("txtManifestNo");
                                         driver.app().setClipboardText(c.typed);
                                         driver.pressCtrl('V');
                                         driver.clearMessages();
                                         if (c.refused)
                                             driver.answerDefault();
                                         driver.press(Return);
                                         told = driver.prompts();
                                         focused = driver.focusedName();
                                         left = static_cast<frmIncHOTCManifest&>(form).txtManifestNo.text();
                                     }));
        EXPECT_FALSE(shell::ProgramEnded());
        EXPECT_EQ(told, c.refused ? std::vector<std::string>{refusal} : std::vector<std::string>{});
        EXPECT_EQ(focused, c.refused ? "txtManifestNo" : "txtManifestBy");
        EXPECT_EQ(left, c.refused ? "" : c.typed);
        EXPECT_EQ(lines(), 0);
    }
}

// Pieces past the screen's largest either way are refused at the save, the
// box set back to one piece; the largest is stored.
TEST_F(ParcelScreenTest, PiecesPastTheLargestAreRefusedEitherWay) {
    open(false);
    enterHeaderAndScan("BLR71");
    struct Case {
        std::string pasted;
        bool refused;
    };
    const Case cases[] = {
        {"2001", true},
        {"-99999999999", true},
        {"99999999999999999999", true},
        {"2000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        driver.focus("txtNoOfPcs");
        driver.pressCtrl('A');
        driver.app().setClipboardText(c.pasted);
        driver.pressCtrl('V');
        driver.focus("txtWeight");
        driver.pressCtrl('A');
        driver.type("1");
        driver.clearMessages();
        if (c.refused)
            driver.answerDefault();
        driver.press(Return);
        EXPECT_FALSE(shell::ProgramEnded());
        EXPECT_EQ(driver.prompts(),
                  c.refused ? std::vector<std::string>{"Enter Correct No. Of Pieces"} : std::vector<std::string>{});
        if (c.refused) {
            EXPECT_EQ(driver.focusedName(), "txtNoOfPcs");
            EXPECT_EQ(screen->txtNoOfPcs.text(), "1");
        }
        EXPECT_EQ(lines(), c.refused ? 0 : 1);
    }
    EXPECT_EQ(lines("ConsignmentNo = 71 AND NOOFPCS = 2000"), 1);
}

// The server refuses to store a line of consignment `number` until
// `AllowParcelLines`: its insert writes a note too long for the note's
// column, a refusal the screen tells and goes on after.
void RefuseParcelLinesOf(db::Connection& month, int number) {
    const bool postgres = month.engine() == db::Engine::Postgres;
    month.execute("CREATE TABLE RefusedNote (Note TEXT CONSTRAINT text_length_1_Note CHECK (length(Note) <= 1))");
    const std::string when = "NEW.ConsignmentNo = " + std::to_string(number);
    if (postgres) {
        month.execute("CREATE FUNCTION refuse_parcel() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF " + when +
                      " THEN INSERT INTO RefusedNote VALUES (''full''); END IF; RETURN NEW; END'");
        month.execute("CREATE TRIGGER refuse_parcel BEFORE INSERT ON Run_HOTCManifest FOR EACH ROW EXECUTE "
                      "FUNCTION refuse_parcel()");
    } else {
        month.execute("CREATE TRIGGER refuse_parcel BEFORE INSERT ON Run_HOTCManifest WHEN " + when +
                      " BEGIN INSERT INTO RefusedNote VALUES ('full'); END");
    }
}
void AllowParcelLines(db::Connection& month) {
    const bool postgres = month.engine() == db::Engine::Postgres;
    month.execute(postgres ? "DROP TRIGGER refuse_parcel ON Run_HOTCManifest" : "DROP TRIGGER refuse_parcel");
    if (postgres)
        month.execute("DROP FUNCTION refuse_parcel()");
    month.execute("DROP TABLE RefusedNote");
}

// After a save that failed at the weight box, with the focus back in the
// consignment box, the failed line's weight is kept for its own consignment
// scanned again; another consignment starts with the box as after a saved
// line, so Enter twice stores nothing until a weight is typed. Opened by
// the menu command; the failures are one the server gives and a duplicate.
TEST_F(ParcelScreenTest, AFailedLinesWeightStaysOnlyWithItsOwnConsignment) {
    common::gScaleEnabled = false;
    RegisterManifestScreens();
    struct Case {
        const char* failure;
        const char* failed;  // the code whose save fails at the weight box
        const char* next;    // scanned next, Enter twice
        bool keepsWeight;
    };
    const Case cases[] = {
        {"server", "BLR900", "BLR900", true},
        {"server", "BLR901", "BLR902", false},
        {"server", "BLR903", "MAA903", false},
        {"duplicate", "BLR50", "BLR904", false},
    };
    int manifestNo = 7001;  // each case's manifest the next of the series
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failure) + " " + c.failed + " then " + c.next);
        fixture.month().execute("DELETE FROM Run_HOTCManifest");
        std::string shownAfterSaved, shownNext, focusedAfterFailure;
        std::vector<std::string> toldAtFailure;
        EXPECT_TRUE(fixture.fromMenu("mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest", "cmdReturn", [&](ui::Form&) {
            enterHeaderAndScan("BLR50", std::to_string(manifestNo++));
            driver.pressCtrl('A');
            driver.type("1.5");
            driver.press(Return);  // saved: the box holds 0
            ASSERT_EQ(lines("ConsignmentNo = 50"), 1);
            scanCode("BLR51");
            shownAfterSaved = driver.get<ui::TextBox>("txtWeight").text();
            driver.press(Up);

            if (std::string(c.failure) == "server")
                RefuseParcelLinesOf(fixture.month(), std::stoi(std::string(c.failed).substr(3)));
            scanCode(c.failed);
            driver.pressCtrl('A');
            driver.type("7.25");
            driver.clearMessages();
            if (std::string(c.failure) == "server")
                driver.answerDefault();
            driver.press(Return);
            toldAtFailure = driver.prompts();
            focusedAfterFailure = driver.focusedName();
            if (std::string(c.failure) == "server")
                AllowParcelLines(fixture.month());
            ASSERT_EQ(driver.get<ui::TextBox>("txtWeight").text(), "7.250");

            driver.pressCtrl('A');
            scanCode(c.next);
            shownNext = driver.get<ui::TextBox>("txtWeight").text();
            driver.clearMessages();
            if (!c.keepsWeight)
                driver.answerDefault();
            driver.press(Return);
            EXPECT_EQ(driver.prompts(), c.keepsWeight ? std::vector<std::string>{}
                                                      : std::vector<std::string>{
                                                            "Weight is Negative Values. Enter Correct Weight"});
        }));
        EXPECT_FALSE(shell::ProgramEnded());
        EXPECT_EQ(toldAtFailure.size(), std::string(c.failure) == "server" ? 1u : 0u);
        EXPECT_EQ(focusedAfterFailure, "txtConsignmentNo");
        EXPECT_EQ(shownNext, c.keepsWeight ? "7.250" : shownAfterSaved);
        const std::string origin = std::string(c.next).substr(0, 3), number = std::string(c.next).substr(3);
        EXPECT_EQ(lines("Origin = '" + origin + "' AND ConsignmentNo = " + number + " AND Weight = 7.25"),
                  c.keepsWeight ? 1 : 0);
        EXPECT_EQ(lines(), c.keepsWeight ? 2 : 1);
    }
}

TEST_F(ParcelScreenTest, DeleteClosesTheSerialsUp) {
    open(false);
    enterHeaderAndScan("BLR31");
    for (int i = 1; i <= 5; ++i) {
        if (i > 1)
            scanCode("BLR3" + std::to_string(i));
        driver.pressCtrl('A');
        driver.type("1");
        driver.press(Return);
    }
    ASSERT_EQ(lines(), 5);
    driver.press(F3);
    EXPECT_EQ(testing::LayoutFaults(*screen), std::vector<std::string>{});  // the grid's hints
    screen->msgGrid.setRow(3);  // serial 3
    ASSERT_EQ(screen->msgGrid.textMatrix(3, 1), "3");
    driver.answer(MsgResult::Yes);
    driver.press(F5);
    EXPECT_EQ(lines(), 4);
    EXPECT_EQ(lines("ConsignmentNo = 33"), 0);
    EXPECT_EQ(lines("SerialNo = 4 AND ConsignmentNo = 35"), 1);
    EXPECT_EQ(fixture.count("tab_Deleted", "EntryType = 'Incoming HOTC Manifest - Scanner' AND Remarks = 'ManifestNo 7001'"),
              1);
    EXPECT_EQ(screen->lblSerialNoValue.caption(), "4");
}

TEST_F(ParcelScreenTest, TheSaveTestsAndStoresTheCodeTheBoxHolds) {
    open(false);
    enterHeaderAndScan("BLR5001");
    struct Case {
        std::string typed;  // over the scanned code, without Enter
        int maxLength;
        std::string message;  // "" when the line is stored
    };
    const Case cases[] = {
        {"BLR123456789012", 14, "Consignment No. Length is High. Enter Correct Consignment No."},
        {"12345678901234567890", 30, "Consignment No. Length is High. Enter Correct Consignment No."},
        {"BL5003", 14, "Enter Correct Origin"},
        {"BLR5002", 14, ""},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        common::gMaxConsignmentLength = c.maxLength;
        if (!first)
            scanCode("BLR5001");
        first = false;
        driver.press(Up);  // back to the code, which is selected
        driver.type(c.typed);
        driver.focus("txtWeight");
        // After a refused line another consignment's weight is typed anew.
        driver.pressCtrl('A');
        driver.type("0.25");
        driver.clearMessages();
        if (!c.message.empty())
            driver.answerDefault();
        driver.press(Return);
        EXPECT_FALSE(shell::ProgramEnded());
        EXPECT_EQ(driver.prompts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    }
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(lines("Origin = 'BLR' AND ConsignmentNo = 5002"), 1);
}

TEST_F(ParcelScreenTest, EditingARowWithoutARemarkKeepsTheRemarkChosen) {
    open(false);
    enterHeaderAndScan("BLR61");
    driver.press(Return);  // saved without a remark
    ASSERT_EQ(lines("ConsignmentNo = 61 AND Remarks = ''"), 1);
    driver.pick("cboRemarks", "DAMAGED");
    driver.focus("txtConsignmentNo");
    driver.press(F3);
    driver.press(F2);
    EXPECT_EQ(screen->txtConsignmentNo.text(), "BLR61");
    EXPECT_EQ(screen->cboRemarks.text(), "DAMAGED");
    EXPECT_EQ(screen->cboBranch.text(), "BR01");
}

TEST_F(ParcelScreenTest, HostileTextsNeitherEndTheProgramNorWriteHalfALine) {
    open(false);
    enterHeaderAndScan("BLR5001");
    std::int64_t number = 6000;
    for (const std::string& text : testing::HostileTexts("BLR")) {
        SCOPED_TRACE(text.substr(0, 40));
        testing::PasteAndEnter(driver, "txtConsignmentNo", text);
        ASSERT_FALSE(shell::ProgramEnded());
        // Another code typed over it without Enter, and saved from the
        // weight box: the code the box holds is the one stored.
        driver.focus("txtConsignmentNo");
        driver.pressCtrl('A');
        driver.type("BLR" + std::to_string(++number));
        driver.focus("txtWeight");
        driver.pressCtrl('A');
        driver.type("1");
        while (driver.pendingAnswers() < 3)
            driver.answerDefault();
        driver.press(Return);
        ASSERT_FALSE(shell::ProgramEnded());
        EXPECT_EQ(lines("Origin = 'BLR' AND ConsignmentNo = " + std::to_string(number)), 1);
    }
    EXPECT_EQ(lines("Origin <> 'BLR' OR ConsignmentNo IS NULL OR ConsignmentNo <= 6000 OR SerialNo IS NULL "
                    "OR ManifestNo IS NULL OR Destination IS NULL OR BranchCode IS NULL"),
              0);
}


TEST_F(ParcelScreenTest, AScanTakesFewTripsToTheEngine) {
    const db::DateTime today = fixture.today();
    fixture.month().execute(
        "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
        "Weight, Status, BranchCode) VALUES (?, 7001, 'BLR', 'BLR', 5004, 1, 1.000, 'HOTC NORMAL', 'BR01')",
        {db::DateTime::date(today.year, today.month, today.day == 1 ? 2 : 1)});
    open(false);
    // The first parcel readies the statements.
    enterHeaderAndScan("BLR5001");
    driver.pressCtrl('A');
    driver.type("1");
    driver.press(Return);
    ASSERT_EQ(lines(), 2);  // and the other date's
    // A parcel: its code with Enter, then its weight with Enter: the server's
    // clock and the duplicate look-up without the lock in one trip (where a
    // duplicate ends the scan), then the lock, the look-up again and the
    // line that takes its serial itself, with the commit. The grid takes the
    // new line without reading the manifest again.
    auto scan = [&](const std::string& code) {
        scanCode(code);
        driver.pressCtrl('A');
        driver.type("1");
        driver.press(Return);
    };
    testing::ExpectScanTrips(scan, {{"accepted", "BLR5002", 2, 3},
                                    {"refused: in the branch already", "BLR5002", 1, 1},
                                    {"accepted again", "BLR5003", 2, 3},
                                    {"accepted: on another date's manifest", "BLR5004", 2, 3}});
    EXPECT_EQ(lines(), 5);
}

TEST_F(ParcelScreenTest, AScanOnABusyDayTakesNoMoreWorkThanOnAQuietOne) {
    if (!testing::EngineCountsSteps())
        GTEST_SKIP() << "the engine does not count its work";
    open(false);
    auto scan = [&](const std::string& code) {
        scanCode(code);
        driver.pressCtrl('A');
        driver.type("1");
        driver.press(Return);
    };
    enterHeaderAndScan("BLR5001");
    driver.pressCtrl('A');
    driver.type("1");
    driver.press(Return);
    scan("BLR5002");
    // Four thousand parcels more on this manifest, and three thousand
    // documents of the day.
    auto busyDay = [&] {
        const db::DateTime day = fixture.today();
        const std::string columns =
            "ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, BranchCode";
        testing::AddNumberedRows(fixture.month(), "Run_HOTCManifest", columns,
                                 "?, 7001, 'BLR', 'BLR', 200000000 + i, 10 + i, 'BR01'", {day}, 4000);
        testing::AddNumberedRows(fixture.month(), "Run_Manifest", columns,
                                 "?, 5001, 'BLR', 'BLR', 300000000 + i, i, 'BR01'", {day}, 3000);
    };
    testing::ExpectScanWorkDoesNotGrowWithTheDay(scan, "BLR5003", busyDay, "BLR5004");
    EXPECT_EQ(lines("ConsignmentNo = 5004 AND ManifestNo = 7001 AND SerialNo = 4011"), 1);
}

} // namespace
} // namespace despatchly::manifests
