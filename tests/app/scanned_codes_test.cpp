// A text pasted into a scanning screen's consignment box is taken only as a
// code that screen's scan takes: a sign for an origin, a blank or an
// invisible character inside, another script's letters or digits make no
// code, and each screen refuses them as it refuses a wrong code (its own
// message, or the box emptied without one), writing no line; the code beside
// them is stored. Every scanning screen opened by its menu command on a main
// office's demo station, on either engine.

#include "demo_station.h"
#include "entry_roads.h"

#include "platform/ui/keys.h"
#include "shell/program_end.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace despatchly::app {
namespace {

// Pasted into the box, each is no consignment code of any screen.
const std::vector<std::pair<const char*, std::string>>& NotCodes() {
    static const std::vector<std::pair<const char*, std::string>> texts = {
        {"a plus sign for the origin", "+7"},
        {"a minus sign for the origin", "-1"},
        {"signs alone before the number", "+-100"},
        {"full-width letters", "\uFF2D\uFF21\uFF21300001"},
        {"Cyrillic letters that look Latin", "\u041C\u0410\u0410300001"},
        {"Arabic-Indic digits", "MAA\u0663\u0660\u0660"},
        {"full-width digits", "MAA\uFF13\uFF10\uFF10"},
        {"a no-break space inside the origin", "MA\u00A0A300001"},
        {"a zero-width space inside the origin", "MA\u200BA300001"},
    };
    return texts;
}

// How the notice of a paste the box itself refused begins.
constexpr const char* kPasteNotice = "The pasted text";

struct ScanningScreen {
    const char* name;
    const char* menuItem;
    const char* form;
    std::function<void(ScreenDriver&)> ready;
    Road back;         // after a scan, through the line's boxes back to the scan box
    const char* lines; // counts what the screen stores
    std::set<std::string> wrongCode;  // what the screen tells of a wrong code
    std::string code;  // the code beside the refused ones
    std::vector<std::string> setUp = {};
};

std::ostream& operator<<(std::ostream& os, const ScanningScreen& c) { return os << c.name; }

class ScannedCodes : public ::testing::TestWithParam<ScanningScreen> {
protected:
    void SetUp() override {
        ASSERT_EQ(SharedMainOffice().code, 0) << SharedMainOffice().err.str();
        program = std::make_unique<DemoProgram>("ADMIN", "DEMO123");
    }
    void TearDown() override {
        program.reset();
        shell::ResetProgramEnd();
    }
    std::unique_ptr<DemoProgram> program;
};

// The text pasted over whatever the box holds, then Enter; what the paste or
// the scan asks is answered with its default.
void PasteAndScan(ui::headless::Driver& d, const char* box, const std::string& text) {
    d.focus(box);
    d.pressCtrl('A');
    d.app().setClipboardText(text);
    d.answerDefault();
    d.pressCtrl('V');
    while (d.pendingAnswers() < 2) d.answerDefault();
    d.press(ui::key::Return);
}

TEST_P(ScannedCodes, ATextThatIsNoCodeOfTheScreensKindIsRefusedAndTheCodeBesideItStored) {
    const ScanningScreen& c = GetParam();
    const char* const box = c.back.to;
    OnReadyScreen(*program, c.menuItem, c.form, c.setUp, c.ready, [&](ui::Form&, ScreenDriver& screen) {
        ui::headless::Driver& d = program->driver();
        const long long before = CountOf(c.lines);
        for (const auto& [kind, text] : NotCodes()) {
            SCOPED_TRACE(kind);
            d.clearMessages();
            PasteAndScan(d, box, text);
            ASSERT_FALSE(shell::ProgramEnded());
            const std::vector<std::string> told = d.prompts();
            EXPECT_LE(told.size(), 1u) << screen.told();
            for (const std::string& prompt : told)
                EXPECT_TRUE(c.wrongCode.contains(prompt) || prompt.starts_with(kPasteNotice)) << prompt;
            EXPECT_EQ(d.focusedName(), box);
            EXPECT_EQ(CountOf(c.lines), before);
        }
        d.clearMessages();
        PasteAndScan(d, box, c.code);
        screen.walk(c.back);
        EXPECT_EQ(CountOf(c.lines), before + 1) << screen.told();
    });
}

const std::set<std::string> kWrongOrigin = {"Enter Correct Origin"};

INSTANTIATE_TEST_SUITE_P(
    ScanningScreens, ScannedCodes,
    ::testing::Values(
        ScanningScreen{"scanner run sheet", "mnuScannerRunsheetEntry", "frmScannerRunSheet", Ready(kScannerHeader),
                       kScannerHeader, "SELECT COUNT(*) FROM RunsheetDetails", kWrongOrigin, "MAA300001"},
        ScanningScreen{"party run sheet", "mnuScannerParty", "frmScannerParty", Ready(kPartyHeader, "", true),
                       kPartyHeader, "SELECT COUNT(*) FROM RunsheetDetails", kWrongOrigin, "MAA300011"},
        ScanningScreen{"scanner manual run sheet", "mnuScannerManualRunsheet", "frmScannerManualRunSheet",
                       Ready(kManualHeader), kManualHeader, "SELECT COUNT(*) FROM RunsheetDetails", {}, "MAA300021"},
        ScanningScreen{"COD run sheet", "mnu_Cod_runsheet", "frmCOD_RS", Ready(kCodHeader), kCodHeader,
                       "SELECT COUNT(*) FROM RunsheetDetails", kWrongOrigin, "COD1234567890", kCodMaster},
        ScanningScreen{"second document manifest", "mnu_IMF_New", "frmIncMFScanner", Ready(kManifestHeader),
                       kManifestHeader, "SELECT COUNT(*) FROM Run_Manifest", {}, "MAA300051"},
        ScanningScreen{"document manifest", "mnuIncomingManifest", "frmIncManifestScanner", Ready(kIncomingHeader),
                       kIncomingHeader, "SELECT COUNT(*) FROM Run_Manifest",
                       {"Consignment Origin Must be 3 Characters. Please Check Consignment Origin Code",
                        "Enter Correct Consignment Origin Code"},
                       "DEL300031"},
        ScanningScreen{"parcel manifest", "mnu_IncomingHOTC_Manifest", "frmIncHOTCManifest", Ready(kParcelHeader),
                       kParcelHeader, "SELECT COUNT(*) FROM Run_HOTCManifest",
                       {"Enter Correct Origin", "Enter Consignment No"}, "DEL300041"},
        ScanningScreen{"local manifest", "mnu_local_manifest", "frmLocalManifest", Ready(kLocalHeader), kLocalHeader,
                       "SELECT COUNT(*) FROM Run_LocalManifest", kWrongOrigin, "MAA300061"},
        ScanningScreen{"non-delivery reminder", "mnuNonDelRem", "frmNonDelRemainder", Ready(kNonDeliveryHeader),
                       kNonDeliveryHeader, "SELECT COUNT(*) FROM tab_NonDelivery", {}, "MAA300071",
                       Undelivered(9031, {300071})},
        ScanningScreen{"return POD entry", "mnuReturnPODCheckEntry", "frmRetPODCheckEntry", ReturnPodReady("9131"),
                       kScanBox, "SELECT COUNT(*) FROM RunsheetDetails WHERE DRSNo = 9131", {}, "MAA300101",
                       ReturnedRunsheet(9131, {300101})},
        ScanningScreen{"return POD check", "ShowReturnPODCheck", "frmReturnPODCheck", ReturnPodCheckReady("9132"),
                       kScanBox, "SELECT COUNT(*) FROM ReturnPOD", {}, "MAA300111",
                       ReturnedRunsheet(9132, {300111})}),
    [](const ::testing::TestParamInfo<ScanningScreen>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

} // namespace
} // namespace despatchly::app
