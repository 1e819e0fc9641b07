/*
 * Prints text through a recording printer and reads it back, covering line layout, running on to a
 * new sheet, job control and the errors raised. The tests share a fixture that sets up two paper
 * forms, then check the printer's state or the recorded jobs. A job is listed in jobs() once
 * endDoc() has closed it, so a test ends the document before it reads lines back.
 */
#include <gtest/gtest.h>

#include "platform/gfx/fonts.h"
#include "platform/gfx/recording_printer.h"
#include "support/scratch_folders.h"

namespace despatchly::gfx {
namespace {

class TextModePrint : public ::testing::Test {
protected:
    void SetUp() override {
        // Form sizes are in thousandths of a millimetre: 101600 is 101.6 mm or 4 inches, which
        // gives the 4 * 1440 twips expected of VKM1 below.
        ASSERT_TRUE(forms.add("Station Laser", "VKM1", {254000, 101600}));
        ASSERT_TRUE(forms.add("Station Laser", "VKM2", {254000, 152400}));
    }

    // The declaration order matters: forms is built from folders.root() and printer keeps to the
    // address of forms, so each must exist before the next.
    despatchly::testing::ScratchFolders folders;
    PaperForms forms{sys::SettingsStore("Paper Forms", folders.root())};
    RecordingPrinter printer{"Station Laser", &forms};
};

TEST_F(TextModePrint, ReadsBackAsTheLinesPrinted) {
    const std::string margin = "  ";
    ASSERT_TRUE(printer.selectForm("VKM2"));
    printer.setFont({"Courier New", 10, true});
    printer.print(margin + "INCOMING MANIFEST");
    printer.setFont({"Courier New", 10});
    printer.print(margin + "SNo", LineEnd::No);
    printer.print("  Con. No.", LineEnd::No);
    printer.print("   Weight");
    printer.setCurrentY(printer.currentY() + 40);
    printer.print(margin + "1", LineEnd::No);
    // The 18 characters measured here put 12.5 under the start of Weight, and lineTexts() shows
    // the gap as spaces.
    printer.setCurrentX(printer.textWidth(margin + "SNo  Con. No.   "));
    printer.print("12.5");
    printer.endDoc();

    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.lineTexts(0, 0),
              (std::vector<std::string>{"  INCOMING MANIFEST", "  SNo  Con. No.   Weight", "  1               12.5"}));
    const double line = lineHeightTwips({"Courier New", 10});
    const auto lines = printer.lines(0, 0);
    EXPECT_EQ(lines[0].y, 0);
    EXPECT_TRUE(lines[0].font.bold);
    EXPECT_FALSE(lines[1].font.bold);
    EXPECT_NEAR(lines[1].y, line, 1e-9);
    // Two printed lines plus the 40 twips added to currentY by hand.
    EXPECT_NEAR(lines[2].y, 2 * line + 40, 1e-9);
    EXPECT_EQ(lines[2].font.name, "Courier New");
    // Each print call is recorded as its own text: one for the heading, three for the column
    // titles and two for the row. Only lineTexts() joins them into lines.
    EXPECT_EQ(textsOf(printer.jobs()[0].pages[0]).size(), 6u);
}

TEST_F(TextModePrint, RunsOnToANewSheetPastTheBottomOfTheForm) {
    ASSERT_TRUE(printer.selectForm("VKM1"));
    printer.setFont({"Draft 10Cpi", 10});
    const double usable = 4 * 1440 - 2 * Printer::kDefaultMarginTwips;
    // The cast rounds down because a line that fits only in part belongs on the next sheet.
    const int perPage = static_cast<int>(usable / printer.textHeight("x"));
    for (int i = 1; i <= perPage + 3; ++i) {
        printer.setCurrentX(printer.textWidth(" "));
        printer.print("Line " + std::to_string(i));
    }
    EXPECT_EQ(printer.page(), 2);
    printer.endDoc();
    EXPECT_EQ(printer.page(), 1);

    const PrintJob& job = printer.jobs().at(0);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(printer.lines(0, 0).size(), static_cast<std::size_t>(perPage));
    const auto next = printer.lines(0, 1);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0].text, "Line " + std::to_string(perPage + 1));
    EXPECT_EQ(next[0].y, 0);
    // 144 twips is one space at ten characters to the inch, 1440 / 10.
    EXPECT_NEAR(next[0].x, 144, 0.5) << "the sheet runs on with the line's own position";
    EXPECT_NEAR(job.pages[1].sheet.height, 4 * 1440, 1e-6);
}

TEST_F(TextModePrint, JobControl) {
    printer.print("first");
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    EXPECT_EQ(printer.currentY(), 0);
    printer.print("second");
    // Killing the job also drops the first page, which newPage() had already finished.
    printer.killDoc();
    EXPECT_TRUE(printer.jobs().empty());
    EXPECT_FALSE(printer.jobStarted());
    EXPECT_EQ(printer.page(), 1);

    printer.endDoc();
    EXPECT_TRUE(printer.jobs().empty()) << "nothing printed, nothing sent";
    // An empty text that does not end its line still starts a job, so one page is sent.
    printer.print("", LineEnd::No);
    EXPECT_TRUE(printer.jobStarted());
    printer.endDoc();
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0].pages.size(), 1u);
}

TEST_F(TextModePrint, FailuresComeBackAsTheirKinds) {
    printer.setOrientation(Orientation::Landscape);
    printer.print("", LineEnd::No);
    printer.setCopies(2) /* nothing drawn on the page yet */;
    printer.print("on the page");
    // With text on the page, each of these setters must throw; one that returns quietly reaches
    // ADD_FAILURE.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { printer.setOrientation(Orientation::Portrait); }, [&] { printer.setPaperSize(paper::kA4); },
             [&] { printer.setCopies(1); }, [&] { printer.setDuplex(Duplex::Vertical); }}) {
        try {
            change();
            ADD_FAILURE() << "a page property changed inside a page";
        } catch (const PrintError& e) {
            EXPECT_EQ(e.kind(), PrintErrorKind::PagePropertyInsidePage);
            EXPECT_EQ(e.number(), 396);
        }
    }
    // The refused change to portrait has left the earlier setting in place.
    EXPECT_EQ(printer.settings().orientation, Orientation::Landscape);
    printer.killDoc();

    printer.setAvailable(false);
    // Selecting a form on an unavailable printer returns false, whereas printing throws.
    EXPECT_FALSE(printer.selectForm("VKM2"));
    try {
        printer.print("nobody listens");
        ADD_FAILURE() << "printed on a printer that is not there";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.kind(), PrintErrorKind::PrinterNotAvailable);
        EXPECT_EQ(e.number(), 482);
    }
    EXPECT_FALSE(printer.jobStarted());
}

} // namespace
} // namespace despatchly::gfx
