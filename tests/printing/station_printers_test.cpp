/*
 * Checks which printer the program ends up on when a station's own printer is installed, missing,
 * unnamed or overridden by the user. Each case builds its own application, headless driver and
 * printer list, calls UseStationPrinters and then prints twice through whatever printer is
 * current. The fallback message is tied to the first print, not to the choice of printer, because
 * it names the file that print made.
 */
#include <gtest/gtest.h>

#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "printing/station_printers.h"
#include "support/scratch_folders.h"

#include <memory>

namespace despatchly::printing {
namespace {

// One text-mode line on the program's current printer.
void printLine(gfx::Printers& printers, const std::string& text) {
    // The current printer is looked up on each call, and endDoc() closes the document, so two
    // calls make two jobs or two files.
    printers.current().print(text);
    printers.current().endDoc();
}

TEST(StationPrinters, ThePdfPrinterStandsInForAMissingStationPrinterAndSaysSoOnce) {
    const struct {
        const char* name;
        std::string stationPrinter;
        const char* chosenByUser;  // a printer picked before printing, or null
        const char* expectedPrinter;
        bool told;
    } cases[] = {
        {"station printer installed", "Counter Laser", nullptr, "Counter Laser", false},
        {"station printer missing", "EPSON M100 Series", nullptr, "PDF", true},
        {"no station printer named", "", nullptr, "PDF", true},
        {"the PDF printer named", "PDF", nullptr, "PDF", false},
        {"the PDF printer chosen by the user", "EPSON M100 Series", "PDF", "PDF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        despatchly::testing::ScratchFolders folders;
        ui::Application app{"Despatchly"};
        ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
        gfx::Printers printers{gfx::Printers::Options{folders.root() / "default", folders.root() / "settings", false}};
        auto& laser = static_cast<gfx::RecordingPrinter&>(
            printers.add(std::make_unique<gfx::RecordingPrinter>("Counter Laser", &printers.forms())));
        if (c.chosenByUser) {
            // Going to the laser first makes the user's PDF a change of printer, a pick the
            // missing station printer must not turn into a message.
            printers.setCurrent("Counter Laser");
            printers.setCurrent(c.chosenByUser);
        }
        const auto folder = folders.root() / "Prints";
        UseStationPrinters(app, printers, c.stationPrinter, folder);
        EXPECT_EQ(printers.pdf().port(), folder.string());
        EXPECT_EQ(printers.current().deviceName(), c.expectedPrinter);

        if (c.told) driver.answerDefault();
        printLine(printers, "ZNP 1001");
        printLine(printers, "ZNP 1002");
        // Comparing through std::string compares the characters; two const char pointers would
        // compare addresses.
        if (c.expectedPrinter == std::string("PDF")) {
            ASSERT_EQ(printers.pdf().files().size(), 2u);
            EXPECT_EQ(printers.pdf().files()[0].parent_path(), folder);
        } else {
            EXPECT_EQ(laser.jobs().size(), 2u);
        }
        // Two prints, at most one message, and it names the file of the first.
        ASSERT_EQ(driver.messages().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(driver.messages()[0].box.prompt, FallbackMessage(c.stationPrinter, printers.pdf().files()[0]));
            EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        }
    }
}

TEST(StationPrinters, TheMessageNamesThePrinterWantedAndTheFile) {
    EXPECT_EQ(FallbackMessage("EPSON M100 Series", "/data/Prints/print-20250114-180509-001.pdf"),
              "The printer \"EPSON M100 Series\" is not installed on this PC, so this print went to the PDF printer."
              "\n\nIts file is /data/Prints/print-20250114-180509-001.pdf"
              "\n\nThe PDF printer keeps its files in /data/Prints.");
    // rfind() with position 0 matches only at the start, so a result of 0 means the message begins
    // with this sentence.
    EXPECT_EQ(FallbackMessage("", "/data/Prints/print-20250114-180509-001.pdf").rfind(
                  "No printer is set up for this PC, so this print went to the PDF printer.", 0),
              0u);
}

} // namespace
} // namespace despatchly::printing
