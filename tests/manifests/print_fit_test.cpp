// The incoming manifest's half-page sheet in the table of every print
// command (support/print_fit.h): opened by "Incoming Manifest - Print",
// one manifest chosen and printed with "&Print".

#include "manifests/manifest_screens.h"

#include "manifest_station.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/print_fit.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace despatchly::testing {
namespace {

class ManifestPrintFit;
using ManifestCommand = PrintCommand<ManifestPrintFit>;

class ManifestPrintFit : public ManifestStation, public ::testing::TestWithParam<ManifestCommand> {
public:
    ManifestPrintFit() {
        common::InitSpaceStrings();
        common::gCompanyName = "Zenpur Express";
        common::gCompanyCity = "Chennai";
        common::gBranchPhone = "044-2345678";
        common::gStationCode = "MAA";
        UseLaserTextStyle();
        manifests::RegisterManifestScreens();
    }

    // Lines `first` to `last` of manifest 5001 from BLR.
    void Lines(int first, int last) {
        for (int serial = first; serial <= last; ++serial)
            month().execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                            "ConsignmentNo, SerialNo, Status, CreateUser) VALUES (?, 5001, 0.5, 'BLR', 'BLR', ?, ?, "
                            "'NORMAL', 'OPER1')",
                            {today(), 700000 + serial, serial});
    }

    // The day's manifest 5001 of BLR printed from the screen.
    void Print() {
        driver.onModal("frmManifestPrint", [&](ui::Form& form) {
            driver.press(ui::key::Return);
            driver.pick("cboOrigin", "BLR");
            driver.press(ui::key::Return);
            driver.type("5001");
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
            if (form.isLoaded()) driver.click("cmdExit");
        });
        shell::RunMenuCommand(screens, "mnuInMFPrint");
    }

    std::unique_ptr<gfx::Printers> printers = ScratchPrinters(station.folders().root());
    gfx::RecordingPrinter& printer = AddCurrentRecordingPrinter(*printers, "Office Laser");
    shell::Screens screens{app, *printers, {}};
};

// The sheet prints its lines two to a printed line with no page break.
const ManifestCommand kManifestCommands[] = {
    {"IncomingManifestSheet", 2 * 14, "SNoConsign. No",
     [](ManifestPrintFit& s, int first, int last) { s.Lines(first, last); },
     [](ManifestPrintFit& s) { s.Print(); },
     PastThreeDigits<ManifestPrintFit>{[](ManifestPrintFit& s) { s.Lines(1000, 1001); }, "1000"}},
};

TEST_P(ManifestPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<ManifestPrintFit>(*this, GetParam(), printer, UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, ManifestPrintFit, ::testing::ValuesIn(kManifestCommands), RowName());

} // namespace
} // namespace despatchly::testing
