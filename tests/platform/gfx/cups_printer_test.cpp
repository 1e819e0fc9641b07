/*
 * Prints through a real CUPS server and checks what arrives: one test follows a page from the
 * printer list to the PDF its queue writes, the other checks the error for queues that cannot take
 * a job. Both print the same small page through the fixture, whose server names are filled in by
 * SetUp before the test body runs.
 */
#include <gtest/gtest.h>

#include "cups_server.h"
#include "platform/gfx/cups_printer.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/printers.h"
#include "support/scratch_folders.h"
#include "tools.h"

#include <algorithm>

namespace despatchly::gfx {
namespace {

using tools::quote;
using tools::run;

class CupsPrinterTest : public ::testing::Test, public tools::CupsServerTest {
protected:
    // needServer skips or fails by returning from itself alone. Nothing follows it here, and the
    // framework then leaves out the test body; any step added below must first check for both
    // outcomes.
    void SetUp() override { needServer(); }

    // A text-mode page on the "VKM3" form: title and two body lines.
    static void printPage(Printer& printer) {
        printer.selectForm("VKM3");
        printer.setFont({"Courier New", 10, true});
        printer.print("  AREA MASTER LIST");
        printer.setFont({"Courier New", 10});
        printer.print("  1   A01   ANNA NAGAR");
        printer.print("  2   A02   KK NAGAR");
        printer.endDoc();
    }

    // Declared before the printers because their options take paths from it, and members are built
    // in declaration order.
    despatchly::testing::ScratchFolders folders;
    Printers printers{Printers::Options{folders.root() / "prints", folders.root() / "settings", true}};
};

TEST_F(CupsPrinterTest, ListsTheServersQueuesAndPrintsATextModePageOnItsForm) {
    const auto names = printers.names();
    for (const std::string& queue : {server.queue, server.stopped, server.refusing})
        EXPECT_NE(std::ranges::find(names, queue), names.end()) << queue;
    EXPECT_EQ(names.back(), PdfPrinter::kDeviceName);
    // The server has no default queue: the PDF printer stands in.
    EXPECT_EQ(printers.current().deviceName(), PdfPrinter::kDeviceName);

    // The list hands out general printers; the job numbers need the CUPS type. A null here means
    // the name is unknown or belongs to another kind of printer.
    auto* queue = dynamic_cast<CupsPrinter*>(printers.find(server.queue));
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(queue->isAvailable());
    EXPECT_EQ(queue->port(), "despatchly-pdf:" + server.out.string());
    // The form must exist before printPage selects it by name. At 25400 units an inch, 254000 by
    // 304800 is 10 by 12 inches, or 720 by 864 points in the PDF.
    ASSERT_TRUE(printers.forms().add(server.queue, "VKM3", {254000, 304800}));
    printPage(*queue);

    ASSERT_EQ(queue->jobIds().size(), 1u);
    const auto file = jobFile(queue->jobIds()[0]);
    ASSERT_FALSE(file.empty()) << "no job file in " << server.out;
    // The layout option keeps the column gaps, which the lines searched for below contain.
    const std::string text = run("pdftotext -layout " + quote(file) + " -");
    for (const char* line : {"AREA MASTER LIST", "1   A01   ANNA NAGAR", "2   A02   KK NAGAR"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // 10 x 12 inches: the form, not the queue's default paper.
    EXPECT_NE(run("pdfinfo " + quote(file)).find("720 x 864 pts"), std::string::npos);
    // The job went to the queue and not to the PDF printer that stands in as the current one.
    EXPECT_TRUE(printers.pdf().files().empty());
}

TEST_F(CupsPrinterTest, AQueueThatCannotTakeTheJobGivesThePrintersError) {
    const struct {
        std::string queue;
        std::string error;
    } cases[] = {
        {server.stopped, "Printer error: the printer " + server.stopped + " is stopped"},
        {server.refusing, "Printer error: the printer " + server.refusing + " is not accepting jobs (Closed for the test)"},
        {"No Such Queue", "Printer error: the printer No Such Queue is not installed"},
    };
    for (const auto& c : cases) {
        // Built directly rather than looked up, so that a name the server does not know gets a
        // printer too.
        CupsPrinter queue(c.queue, &printers.forms());
        EXPECT_FALSE(queue.isAvailable()) << c.queue;
        try {
            printPage(queue);
            ADD_FAILURE() << c.queue << " took the job";
        } catch (const PrintError& error) {
            EXPECT_EQ(error.kind(), PrintErrorKind::PrinterNotAvailable) << c.queue;
            // Compares only the beginning; the message may go on after it.
            EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
        }
        EXPECT_TRUE(queue.jobIds().empty()) << c.queue;
        EXPECT_FALSE(queue.jobStarted()) << c.queue;
    }
}

} // namespace
} // namespace despatchly::gfx
