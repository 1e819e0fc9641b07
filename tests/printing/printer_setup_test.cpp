/*
 * Checks how the printer setup window and the print dialog choose a printer and apply and remember
 * its settings. In the setup tests, showForNewJob starts a job, opens the window modally and runs
 * a script in it through the driver; the outcome is then read from the recording printers, the
 * global engine and the settings store. The print dialog tests use clsPrintDialog directly, with a
 * handler queued beforehand that plays the system dialog. Both groups follow the same points:
 * which printer becomes current, what a cancel leaves behind, and when the "Printer" setting is
 * written.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/pdf_printer.h"
#include "platform/sys/settings_store.h"
#include "platform/ui/application.h"
#include "platform/ui/error.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/keys.h"
#include "printing/frm_printer_setup.h"
#include "printing/page_preview.h"
#include "printing/print_dialog.h"
#include "printing/print_preview_module.h"
#include "printing_fixture.h"

namespace despatchly::printing {
namespace {

using ui::headless::Driver;
constexpr const char* kBackOffice = "Back Office";

class PrinterSetUpTest : public ::testing::Test {
protected:
    PrinterSetUpTest() {
        // The printer list owns the new printer and hands back a base reference. The cast is valid
        // because the object was created as a RecordingPrinter in this same statement, and office
        // only borrows it.
        office = static_cast<gfx::RecordingPrinter*>(
            &fixture.printers.add(std::make_unique<gfx::RecordingPrinter>(kBackOffice, &fixture.printers.forms())));
        InstallPrintPreviewServices(fixture.printers);
    }
    ~PrinterSetUpTest() override { gPrintPreview().reset(); }

    // A new job shows the window and runs the script in it.
    bool showForNewJob(std::function<void()> script) {
        // The job comes first, because the window works on the engine that gPrintPreview() holds.
        // The result is that of show(): true when the user cancelled.
        NewPrintPreview();
        driver.onModal("frmPrinterSetUp", [script](ui::Form&) { script(); });
        return screen.show();
    }
    bool option(const char* name, int index) { return driver.get<ui::OptionButton>(name, index).value(); }
    std::string text(const char* name) { return driver.get<ui::TextBox>(name).text(); }
    // The "(none)" fallback lets a test tell a setting that was never saved from a saved one.
    std::string setting(const char* key) { return settings.get("Options", key, "(none)"); }

    testing::PrinterFixture fixture;
    gfx::RecordingPrinter* office = nullptr;
    ui::Application app{"Despatchly"};
    Driver driver{app};
    sys::SettingsStore settings{"Despatchly"};
    // Declared last because it is built from the application, the printers and the settings, and
    // so it is also destroyed before them.
    PrinterSetUpScreen screen{app, fixture.printers, settings};
};

TEST_F(PrinterSetUpTest, PreviewAppliesChoicesAndRemembersThemPerUser) {
    const bool cancelled = showForNewJob([&] {
        EXPECT_EQ(driver.get<ui::ComboBox>("cboPrinter").text(), testing::PrinterFixture::kLaser);
        EXPECT_EQ(text("txtCopies"), "1");
        EXPECT_TRUE(option("optOrien", 0));
        EXPECT_TRUE(option("optQuality", 1));
        auto& copies = driver.get<ui::TextBox>("txtCopies");
        driver.focus("txtCopies");
        copies.setSelLength(1); // the user selects the "1"
        // The 0 replaces the selected 1, and the copies rule turns it straight back into 1.
        driver.type("0");
        EXPECT_EQ(text("txtCopies"), "1");
        driver.press(ui::key::End);
        // The letters are dropped and the 2 is added after the 1, which gives 12.
        driver.type("ab2");
        EXPECT_EQ(text("txtCopies"), "12");
        driver.press(ui::key::Back); // only digits are typed
        EXPECT_EQ(text("txtCopies"), "12");
        // The limit holds for text set by code as well as typed text: 1000 becomes 999.
        copies.setText("1000");
        EXPECT_EQ(text("txtCopies"), "999");
        copies.setText("2");
        // The scroll bar follows the text box, so both show the same number of copies.
        EXPECT_EQ(driver.get<ScrollBar>("VScroll").value(), 2);
        driver.click("optColor", 1);
        // Option 1 on a portrait page means Duplex::Horizontal, as duplexFor works it out; the
        // printer is checked for it below.
        driver.click("optDuplex", 1);
        driver.click("cmdPreview");
    });
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(gPrintSetupCancelled());
    const gfx::PrintSettings& laser = fixture.laser->settings();
    EXPECT_EQ(laser.duplex, gfx::Duplex::Horizontal);
    EXPECT_EQ(laser.colorMode, gfx::ColorMode::Monochrome);
    EXPECT_EQ(laser.copies, 2);
    EXPECT_EQ(gPrintPreview()->ColorMode(), 1);
    // Preview leaves the flag false, while Print in the second showing sets it to true.
    EXPECT_FALSE(gPrintPreview()->SendToPrinter());
    EXPECT_EQ(setting("Printer"), testing::PrinterFixture::kLaser);
    EXPECT_EQ(setting("Copies"), "2");
    EXPECT_EQ(screen.window(), nullptr); // unloaded: the next showing starts afresh

    // Read back at the next showing, with the saved printer preselected.
    settings.save("Options", "Printer", kBackOffice);
    showForNewJob([&] {
        EXPECT_EQ(driver.get<ui::ComboBox>("cboPrinter").text(), kBackOffice);
        EXPECT_EQ(text("txtCopies"), "2");
        driver.click("cmdPrint");
    });
    EXPECT_EQ(&fixture.printers.current(), office);
    EXPECT_TRUE(gPrintPreview()->SendToPrinter());
}

TEST_F(PrinterSetUpTest, ThePdfPrinterIsListedWithTheFolderItWritesInto) {
    const auto folder = fixture.folders.root() / "station prints";
    // Set before the window opens, since the port box is expected to show this folder for the PDF
    // printer.
    fixture.printers.pdf().setFolder(folder);
    showForNewJob([&] {
        driver.pick("cboPrinter", "PDF");
        EXPECT_EQ(text("txtDriver"), "PDF writer");
        EXPECT_EQ(text("txtPort"), folder.string());
        driver.click("cmdPrint");
    });
    EXPECT_EQ(fixture.printers.current().deviceName(), "PDF");
    EXPECT_EQ(setting("Printer"), "PDF");
}

TEST_F(PrinterSetUpTest, SavedNameDifferingInCaseSelectsTheCurrentPrinter) {
    // The saved name is matched by exact case. "back office" does not find "Back Office", so the
    // list falls back to the current printer.
    settings.save("Options", "Printer", "back office");
    showForNewJob([&] {
        EXPECT_EQ(driver.get<ui::ComboBox>("cboPrinter").text(), testing::PrinterFixture::kLaser);
        driver.click("cmdPrint");
    });
}

TEST_F(PrinterSetUpTest, CancelDropsThatJobOnlyAndKeepsTheChoices) {
    const bool cancelled = showForNewJob([&] {
        driver.pick("cboPrinter", kBackOffice);
        driver.click("optColor", 1);
        driver.click("optQuality", 0);
        // Escape hides the window but keeps its state, which the second showing below relies on.
        driver.press(ui::key::Escape);
    });
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(gPrintSetupCancelled());
    // The printer chosen and the quality clicked stay, though cancelled.
    EXPECT_EQ(&fixture.printers.current(), office);
    // Picking a printer and clicking a quality take effect at once, so a cancel does not undo
    // them. The "Printer" setting is not written by a cancelled window, hence "(none)".
    EXPECT_EQ(office->settings().quality, gfx::PrintQuality::Draft);
    EXPECT_EQ(setting("Printer"), "(none)");

    // The next job that shows no window is not dropped.
    NewPrintPreview();
    EXPECT_FALSE(gPrintSetupCancelled());

    // Shown again: as it was left, still cancelled until Print or Preview.
    showForNewJob([&] {
        // Showing the window sets the flag again, although the new job had just cleared it. Only
        // Print or Preview takes it back, so leaving in another way counts as a cancel.
        EXPECT_TRUE(gPrintSetupCancelled());
        EXPECT_EQ(driver.get<ui::ComboBox>("cboPrinter").text(), kBackOffice);
        EXPECT_TRUE(option("optColor", 1));
        driver.click("cmdPreview");
    });
    EXPECT_FALSE(gPrintSetupCancelled());
    EXPECT_EQ(setting("Printer"), kBackOffice);
}

TEST_F(PrinterSetUpTest, ClosingTheWindowCountsAsCancel) {
    EXPECT_TRUE(showForNewJob([&] { driver.closeActiveForm(); }));
    // Closing unloads the window, unlike Escape, so its choices are not kept for the next showing.
    EXPECT_EQ(screen.window(), nullptr);
}

TEST_F(PrinterSetUpTest, PropertiesDialogMaySwitchThePrinter) {
    showForNewJob([&] {
        driver.answerPrintDialog([](const ui::PrintDialogRequest& request) {
            EXPECT_EQ(request.deviceName, testing::PrinterFixture::kLaser);
            EXPECT_FALSE(request.allowPrintToFile);
            // The dialog returns the name in capitals and still finds "Back Office": names from
            // the dialog are matched without regard to case, unlike the saved setting.
            ui::PrintDialogChoice choice{"BACK OFFICE", request.settings, 0, 0};
            choice.settings.orientation = gfx::Orientation::Landscape;
            choice.settings.colorMode = gfx::ColorMode::Monochrome;
            return std::optional(choice);
        });
        driver.click("cmdPrintProperties");
        EXPECT_TRUE(option("optOrien", 1));
        EXPECT_TRUE(option("optColor", 1));
        // The list keeps its printer; the dialog's printer prints this job.
        EXPECT_EQ(driver.get<ui::ComboBox>("cboPrinter").text(), testing::PrinterFixture::kLaser);
        // The setting is written as soon as the dialog is done, before the window itself is
        // confirmed.
        EXPECT_EQ(setting("Printer"), kBackOffice);
        driver.click("cmdPrint");
    });
    // The two results differ on purpose: the job goes to the dialog's printer, while Print saves
    // the one still shown in the list.
    EXPECT_EQ(&fixture.printers.current(), office);
    EXPECT_EQ(office->settings().orientation, gfx::Orientation::Landscape);
    EXPECT_EQ(office->settings().duplex, gfx::Duplex::Simplex);
    EXPECT_EQ(gPrintPreview()->Orientation(), 2);
    EXPECT_EQ(setting("Printer"), testing::PrinterFixture::kLaser);
}

TEST(PrinterSetUpMaps, DuplexByOptionAndOrientation) {
    using gfx::Duplex;
    using gfx::Orientation;
    struct Case {
        int option;
        Orientation orientation;
        Duplex expected;
    };
    // Turning the page to landscape swaps the two double-sided modes: option 1 is Horizontal in
    // portrait and Vertical in landscape, and option 2 the other way round. Option 0 is
    // single-sided either way.
    for (const Case& c : std::vector<Case>{{0, Orientation::Portrait, Duplex::Simplex},
                                           {0, Orientation::Landscape, Duplex::Simplex},
                                           {1, Orientation::Portrait, Duplex::Horizontal},
                                           {1, Orientation::Landscape, Duplex::Vertical},
                                           {2, Orientation::Portrait, Duplex::Vertical},
                                           {2, Orientation::Landscape, Duplex::Horizontal}})
        EXPECT_EQ(frmPrinterSetUp::duplexFor(c.option, c.orientation), c.expected) << c.option;
    // The rule keeps copies from 1 to 999, and an empty text counts as 1.
    EXPECT_EQ(frmPrinterSetUp::copiesRule(""), "1");
    EXPECT_EQ(frmPrinterSetUp::copiesRule("0"), "1");
    EXPECT_EQ(frmPrinterSetUp::copiesRule("1000"), "999");
    EXPECT_EQ(frmPrinterSetUp::copiesRule("25"), "25");
}

class PrintDialogTest : public ::testing::Test {
protected:
    testing::PrinterFixture fixture;
    ui::Application app{"Despatchly"};
    Driver driver{app};
    sys::SettingsStore settings{"Despatchly"};
};

TEST_F(PrintDialogTest, PageRuleKeepsTheRangeInOrder) {
    clsPrintDialog dialog(app, fixture.printers, settings);
    // A negative lowest page is raised to 0.
    dialog.MinPage(-5);
    EXPECT_EQ(dialog.MinPage(), 0);
    // The value set last wins and the others give way: From 7 pushes To and Max up to 7, while Min
    // already fits and stays 0.
    dialog.FromPage(7);
    EXPECT_EQ(dialog.ToPage(), 7);
    EXPECT_EQ(dialog.MaxPage(), 7);
    EXPECT_EQ(dialog.MinPage(), 0);
    // Lowering Max to 2 pulls To and From down from 7.
    dialog.MaxPage(2);
    EXPECT_EQ(dialog.ToPage(), 2);
    EXPECT_EQ(dialog.FromPage(), 2);
    EXPECT_EQ(dialog.MinPage(), 0);
    // Raising Min to 4 pushes From, To and Max up from 2, so Min <= From <= To <= Max holds again.
    dialog.MinPage(4);
    EXPECT_EQ(dialog.FromPage(), 4);
    EXPECT_EQ(dialog.ToPage(), 4);
    EXPECT_EQ(dialog.MaxPage(), 4);
    dialog.Copies(0);
    EXPECT_EQ(dialog.Copies(), 1);
    dialog.AllowPrintToFile(true);
    EXPECT_TRUE(dialog.AllowPrintToFile());
}

TEST_F(PrintDialogTest, CopiesAreCappedByMaxCopies) {
    auto answerCopies = [&](int copies) {
        // The number is captured by value because the handler runs later, inside ShowPrinter, when
        // answerCopies has already returned.
        driver.answerPrintDialog([copies](const ui::PrintDialogRequest& request) {
            ui::PrintDialogChoice choice{request.deviceName, request.settings, 0, 0};
            choice.settings.copies = copies;
            return std::optional(choice);
        });
    };
    // Without a call to MaxCopies the cap is 1, so the 3 copies chosen become 1. With a cap of 5
    // the same answer passes unchanged.
    clsPrintDialog capped(app, fixture.printers, settings);
    answerCopies(3);
    EXPECT_FALSE(capped.ShowPrinter(clsPrintDialog::PD_PRINTSETUP));
    EXPECT_EQ(fixture.laser->settings().copies, 1);
    clsPrintDialog five(app, fixture.printers, settings);
    five.MaxCopies(5);
    answerCopies(3);
    five.ShowPrinter(clsPrintDialog::PD_PRINTSETUP);
    EXPECT_EQ(fixture.laser->settings().copies, 3);
}

TEST_F(PrintDialogTest, CancelChangesNothing) {
    {
        clsPrintDialog dialog(app, fixture.printers, settings);
        dialog.AllowOrientation(false);
        driver.cancelPrintDialog();
        EXPECT_TRUE(dialog.ShowPrinter(clsPrintDialog::PD_PRINTSETUP));
        // With this set, a cancel raises a UiError instead of returning true. Each showing needs
        // its own queued cancel.
        dialog.CancelError = true;
        driver.cancelPrintDialog();
        try {
            dialog.ShowPrinter(clsPrintDialog::PD_PRINTSETUP);
            ADD_FAILURE() << "no error raised";
        } catch (const ui::UiError& error) {
            EXPECT_EQ(error.number(), clsPrintDialog::kCancelError);
            EXPECT_STREQ(error.what(), "Cancel.");
        }
    }
    EXPECT_EQ(fixture.laser->settings().orientation, gfx::Orientation::Portrait);
    // Releasing the dialog remembers the current printer.
    EXPECT_EQ(settings.get("Options", "Printer"), testing::PrinterFixture::kLaser);
}

// The printer chosen in the dialog becomes the current one, not the printer
// listed after it.
TEST_F(PrintDialogTest, TheChosenPrinterIsTheOneThatPrints) {
    auto& office = fixture.printers.add(std::make_unique<gfx::RecordingPrinter>("BACK OFFICE", &fixture.printers.forms()));
    // Added after the chosen printer, so that picking the next entry in the list by mistake would
    // be noticed.
    fixture.printers.add(std::make_unique<gfx::RecordingPrinter>("ZEBRA LABELS", &fixture.printers.forms()));
    clsPrintDialog dialog(app, fixture.printers, settings);
    driver.answerPrintDialog([](const ui::PrintDialogRequest& request) {
        return std::optional(ui::PrintDialogChoice{"BACK OFFICE", request.settings, 0, 0});
    });
    EXPECT_FALSE(dialog.ShowPrinter(clsPrintDialog::PD_PRINTSETUP));
    EXPECT_EQ(&fixture.printers.current(), &office);
}

TEST_F(PrintDialogTest, OrientationKeptUnlessAllowed) {
    clsPrintDialog dialog(app, fixture.printers, settings);
    dialog.AllowOrientation(false);
    driver.answerPrintDialog([](const ui::PrintDialogRequest& request) {
        // The name matches no printer, so the choices go to the current one. The duplex mode is
        // taken over, but the landscape setting is dropped because orientation is not allowed.
        ui::PrintDialogChoice choice{"No Such Printer", request.settings, 0, 0};
        choice.settings.orientation = gfx::Orientation::Landscape;
        choice.settings.duplex = gfx::Duplex::Vertical;
        return std::optional(choice);
    });
    EXPECT_FALSE(dialog.ShowPrinter(clsPrintDialog::PD_PRINTSETUP));
    EXPECT_EQ(&fixture.printers.current(), fixture.laser); // unknown printer: the current one stays
    EXPECT_EQ(fixture.laser->settings().orientation, gfx::Orientation::Portrait);
    EXPECT_EQ(fixture.laser->settings().duplex, gfx::Duplex::Vertical);
}

} // namespace
} // namespace despatchly::printing
