/*
 * Drives the laser print window through its own buttons and checks what reaches a CUPS queue, the
 * PDF printer and the stored run sheet lines. A test calls useStation first, because the printers
 * and screens that the other helpers use do not exist before it. It then saves run sheets, finds
 * one with openRunsheet and prints it, either through the set-up window or straight to the current
 * printer. Results are read back from the job's file, the messages the driver collected and the
 * stored lines. Tests that need the print server stop early when it is not available.
 */
#include "runsheet/print/frm_runsheet_new_print.h"

#include "common/lookup_window.h"
#include "cups_server.h"
#include "laser_station.h"
#include "platform/gfx/cups_printer.h"
#include "platform/gfx/pdf_printer.h"
#include "printing/print_preview_module.h"
#include "printing/station_printers.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/screen_registry.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

namespace despatchly::runsheet {
namespace {

using gfx::tools::quote;
using gfx::tools::run;
using testing::LaserStation;
using testing::RunDate;

// The station as the login leaves it: the program's printers (the print
// server's queues when the test server runs), the station's printer from
// the configuration, and the laser print window reached as the menu does.
class StationPrinterTest : public ::testing::Test, public LaserStation, public gfx::tools::CupsServerTest {
protected:
    StationPrinterTest() { RegisterLaserPrintScreens(); }
    // The screen registration and the saved printer live outside the fixture, so both are undone
    // here; otherwise they would carry over into the next test of the same process.
    ~StationPrinterTest() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        SetSavedRunsheetPrinter({});
    }

    // The order matters: the printers must exist before the preview services, the station's
    // printer choice and the screens are set up on them. `withServer` decides whether the print
    // server's queues are included.
    void useStation(bool withServer, const std::string& stationPrinter) {
        programPrinters = std::make_unique<gfx::Printers>(
            gfx::Printers::Options{station.folders().root() / "default-prints", station.folders().root() / "settings",
                                   withServer});
        printing::InstallPrintPreviewServices(*programPrinters);
        printing::UseStationPrinters(app, *programPrinters, stationPrinter, pdfFolder());
        screens = std::make_unique<shell::Screens>(app, *programPrinters, station.folders().root());
    }
    std::filesystem::path pdfFolder() const { return station.folders().root() / "Prints"; }

    // Opens the print window, finds run sheet `runsheetNo` of the test date.
    void openRunsheet(std::int64_t runsheetNo) {
        // The ASSERT leaves only this helper, not the test that called it.
        auto* form = dynamic_cast<frmRunsheetNewPrint*>(screens->load("frmRunsheetNewPrint"));
        ASSERT_NE(form, nullptr);
        form->show();
        driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 14}});
        // The handler is set before cmdFind is clicked, since the lookup window is modal and has
        // to be answered while that click is still running.
        driver.onModal("frmHelp3", [&, runsheetNo](ui::Form& window) {
            auto& help = dynamic_cast<common::LookupWindow&>(window);
            // The first matching row is double-clicked and the handler returns at once. Falling
            // out of the loop means no row matched, so the failure is recorded and the window
            // cancelled to let the click on cmdFind finish.
            for (int row = 0; row < help.Grid.rowCount(); ++row)
                if (help.Grid.cellText(row, 0) == std::to_string(runsheetNo)) return driver.dblClickCell("Grid", row, 0);
            ADD_FAILURE() << "run sheet " << runsheetNo << " is not listed";
            driver.click("cmd_cancel");
        });
        driver.click("cmdFind");
    }

    // "&Show", the queue picked in the printer set-up window, then Print.
    void printOn(const std::string& printer) {
        driver.onModal("frmPrinterSetUp", [&, printer](ui::Form&) {
            driver.pick("cboPrinter", printer);
            driver.click("cmdPrint");
        });
        driver.click("cmdShow");
    }

    // Declared before `screens` so that it is destroyed after it: the screens are built on these
    // printers.
    std::unique_ptr<gfx::Printers> programPrinters;
    std::unique_ptr<shell::Screens> screens;
};

// The codes a barcode reader finds on the first page of a PDF file.
std::set<std::string> firstPageCodes(const std::filesystem::path& pdf, const std::filesystem::path& image) {
    // With -singlefile, pdftoppm adds no page number, so the picture is `image` plus ".png", the
    // name the decoder is given below.
    run("pdftoppm -r 300 -gray -png -f 1 -l 1 -singlefile " + quote(pdf) + " " + quote(image));
    std::set<std::string> codes;
    std::istringstream lines(gfx::tools::decodeBarcodes(image.string() + ".png"));
    // The prefix "CODE-128:" is nine characters long, so "CODE-128:BLR1001" yields "BLR1001".
    // Other kinds of barcode are passed over, and a code read twice counts once.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("CODE-128:", 0) == 0) codes.insert(line.substr(9));
    return codes;
}

TEST_F(StationPrinterTest, TheRunsheetPrintedOnAQueueComesOutWithItsNumberAndAReadableDrsBarcode) {
    needServer();
    // A skip or fatal failure inside needServer ends only that call, so the test has to return by
    // itself.
    if (IsSkipped() || HasFatalFailure()) return;
    useStation(true, server.queue);
    // With no default queue on the server, the station's printer is the current one.
    EXPECT_EQ(programPrinters->current().deviceName(), server.queue);
    // Three lines numbered from 1001, which gives the BLR 1001 to BLR 1003 looked for in the
    // print.
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(3, "BLR", 1001));
    common::gPrintBarcode = "YES";
    openRunsheet(7);

    driver.onModal("frmPrinterSetUp", [&](ui::Form&) {
        const auto& list = driver.get<ui::ComboBox>("cboPrinter");
        std::set<std::string> listed;
        for (int i = 0; i < list.listCount(); ++i) listed.insert(list.list(i));
        for (const std::string& name : {server.queue, server.stopped, server.refusing, std::string("PDF")})
            EXPECT_TRUE(listed.count(name)) << name;
        EXPECT_EQ(list.text(), server.queue);
        // The PDF printer is named with the folder its files go to.
        driver.pick("cboPrinter", "PDF");
        EXPECT_EQ(driver.get<ui::TextBox>("txtDriver").text(), "PDF writer");
        EXPECT_EQ(driver.get<ui::TextBox>("txtPort").text(), pdfFolder().string());
        driver.pick("cboPrinter", server.queue);
        EXPECT_EQ(driver.get<ui::TextBox>("txtPort").text(), "despatchly-pdf:" + server.out.string());
        driver.click("cmdPrint");
    });
    driver.click("cmdShow");

    // The job numbers are read from the CUPS printer type, hence the cast from the general printer
    // that find returns.
    auto* queue = dynamic_cast<gfx::CupsPrinter*>(programPrinters->find(server.queue));
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->jobIds().size(), 1u);
    const auto file = jobFile(queue->jobIds()[0]);
    ASSERT_FALSE(file.empty()) << "no job file in " << server.out;
    const std::string text = run("pdftotext -layout " + quote(file) + " -");
    for (const char* expected : {"DRS No.: DZNP701", "RS Date: 14-Jan-2025", "BLR 1001", "BLR 1003"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Comparing whole sets also catches a surplus barcode. The codes carry no space, unlike the
    // printed text "BLR 1001".
    EXPECT_EQ(firstPageCodes(file, station.folders().root() / "page1"),
              (std::set<std::string>{"DZNP701", "BLR1001", "BLR1002", "BLR1003"}));
    for (const auto& line : stored(7, RunDate())) {
        EXPECT_EQ(line.printStatus, 1);
        // Run sheet 7 gets 701, the same number that follows "DZNP" in the barcode.
        EXPECT_EQ(line.barRsNo, 701);
    }
    // The job went to the queue alone: no file from the PDF printer and no message to the user.
    EXPECT_TRUE(programPrinters->pdf().files().empty());
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(StationPrinterTest, AQueueThatCannotTakeTheJobShowsThePrintErrorAndLeavesTheRunsheetUnprinted) {
    needServer();
    if (IsSkipped() || HasFatalFailure()) return;
    useStation(true, server.queue);
    const struct {
        std::string queue;
        std::int64_t runsheetNo;
        std::string why;
    } cases[] = {
        {server.stopped, 8, " is stopped"},
        {server.refusing, 9, " is not accepting jobs"},
    };
    for (const auto& c : cases) {
        // The start number moves with the run sheet, 2081 for sheet 8 and 2091 for sheet 9, so the
        // two cases share no line numbers.
        saveRunsheet(c.runsheetNo, RunDate(), "Scanner", LaserStation::lines(2, "BLR", 2001 + 10 * c.runsheetNo));
        openRunsheet(c.runsheetNo);
        // Messages are cleared so that the count of one below belongs to this case, and the
        // default answer is set before printing because the error box appears during it.
        driver.clearMessages();
        driver.answerDefault();
        printOn(c.queue);

        ASSERT_EQ(driver.messages().size(), 1u) << c.queue;
        const std::string prompt = driver.messages()[0].box.prompt;
        // Searching backwards from position 0 can match only at the start, so this is a "begins
        // with" test that allows further text after the reason.
        EXPECT_EQ(prompt.rfind("Runsheet No. " + std::to_string(c.runsheetNo) +
                                   " could not be printed; its lines are as they were: Printer error: the printer " +
                                   c.queue + c.why,
                               0),
                  0u)
            << prompt;
        // A failed print must leave no trace: status 0, and neither page number nor barcode number
        // set.
        for (const auto& line : stored(c.runsheetNo, RunDate())) {
            EXPECT_EQ(line.printStatus, 0) << c.queue;
            EXPECT_FALSE(line.pageNo) << c.queue;
            EXPECT_FALSE(line.barRsNo) << c.queue;
        }
        EXPECT_TRUE(dynamic_cast<gfx::CupsPrinter&>(*programPrinters->find(c.queue)).jobIds().empty());
    }
}

// The station's printer is not installed: prints go to the PDF printer, and
// the first one tells the user where its file is. With the test server the
// server's queues are there too, none of them the default.
TEST_F(StationPrinterTest, WithTheStationPrinterMissingThePrintGoesToThePdfPrinterAndTheUserIsToldOnce) {
    // The test runs with or without the server; the variable only decides whether its queues are
    // included.
    const bool withServer = std::getenv("DESPATCHLY_TEST_CUPS_QUEUE") != nullptr;
    useStation(withServer, "EPSON M100 Series");
    EXPECT_EQ(programPrinters->current().deviceName(), gfx::PdfPrinter::kDeviceName);
    saveRunsheet(11, RunDate(), "Scanner", LaserStation::lines(2, "BLR", 3001));
    saveRunsheet(12, RunDate(), "Scanner", LaserStation::lines(2, "BLR", 4001));
    common::gPrintBarcode = "YES";

    openRunsheet(11);
    driver.answerDefault();
    // Print is clicked without the set-up window, so the job goes to the current printer, here the
    // PDF one.
    driver.click("cmdPrint");
    ASSERT_EQ(programPrinters->pdf().files().size(), 1u);
    const auto file = programPrinters->pdf().files()[0];
    EXPECT_EQ(file.parent_path(), pdfFolder());
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt,
              "The printer \"EPSON M100 Series\" is not installed on this PC, so this print went to the PDF printer."
              "\n\nIts file is " +
                  file.string() + "\n\nThe PDF printer keeps its files in " + pdfFolder().string() + ".");
    EXPECT_NE(run("pdftotext -layout " + quote(file) + " -").find("DRS No.: DZNP1101"), std::string::npos);
    EXPECT_EQ(stored(11, RunDate())[0].barRsNo, 1101);

    // Told once: the next print goes to the PDF printer without a word.
    openRunsheet(12);
    driver.click("cmdPrint");
    EXPECT_EQ(programPrinters->pdf().files().size(), 2u);
    // The messages were not cleared since the first print, so a count still at one shows that the
    // second added none.
    EXPECT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(stored(12, RunDate())[0].barRsNo, 1201);
}

} // namespace
} // namespace despatchly::runsheet
