/*
 * Checks the register of paper forms, the way a selected form sizes a printer's pages, and the
 * list of printers. The fixture keeps one register in a scratch folder, and recording printers
 * hold a pointer to it, so a form added there is found by a later selectForm and shows up in the
 * recorded sheets. Form sizes are in thousandths of a millimetre (25400 to the inch), while sheets
 * and scales are in twips (1440 to the inch). Reading a form back through a second register on the
 * same folder shows that it was stored and not just remembered.
 */
#include "platform/gfx/paper_forms.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "support/scratch_folders.h"

namespace despatchly::gfx {
namespace {

class PaperFormsTest : public ::testing::Test {
protected:
    // Each call opens the same named store in the same folder, so a register built on it later
    // sees what an earlier one saved.
    sys::SettingsStore store() const { return sys::SettingsStore("Paper Forms", folders.root()); }

    // Must stay declared before forms: members are initialised in order, and the initialiser of
    // forms calls store(), which reads folders.root().
    despatchly::testing::ScratchFolders folders;
    PaperForms forms{store()};
};

TEST_F(PaperFormsTest, FindAddAndKeep) {
    EXPECT_EQ(forms.find("Laser", "VKM1"), std::nullopt);
    EXPECT_TRUE(forms.add("Laser", "VKM1", {254000, 101600}));
    EXPECT_TRUE(forms.add("Laser", "VKM3", {254000, 304800}));
    // Form names are compared without regard to case, so "vkm3" is the VKM3 already there. The add
    // is refused and the old size stays, as the look-up below confirms.
    EXPECT_FALSE(forms.add("Laser", "vkm3", {100000, 100000})) << "a form keeps its size";

    // A new register is built on the same store, so the result comes from saved data and not from
    // the state of forms.
    const auto found = PaperForms(store()).find("Laser", "vkm3");
    ASSERT_TRUE(found);
    // Positions count from 1 in the order of adding, and the refused "vkm3" used none up.
    EXPECT_EQ(found->position, 2);
    EXPECT_EQ(found->size, (FormSize{254000, 304800}));
    EXPECT_EQ(forms.find("Laser", "VKM1")->position, 1);
    EXPECT_EQ(forms.find("Other printer", "VKM1"), std::nullopt) << "forms belong to one printer";

    // The longest permitted name is accepted and one character more is refused. An empty name and
    // a size with a zero side are refused as well.
    const std::string longest(PaperForms::kMaxNameLength, 'F');
    EXPECT_TRUE(forms.add("Laser", longest, {1000, 1000}));
    EXPECT_FALSE(forms.add("Laser", longest + "F", {1000, 1000}));
    EXPECT_FALSE(forms.add("Laser", "", {1000, 1000}));
    EXPECT_FALSE(forms.add("Laser", "ZERO", {0, 1000}));
}

TEST_F(PaperFormsTest, SelectedFormSizesTheNextJob) {
    RecordingPrinter printer("Laser", &forms);
    // This job runs before any form is selected, which makes its sheet the A4 reference for the
    // comparison below.
    printer.print("A4 by default");
    printer.endDoc();
    // The form is added after the printer was built. The printer still finds it, because it was
    // given the address of forms.
    ASSERT_TRUE(forms.add("Laser", "VKM2", {254000, 152400}));
    ASSERT_TRUE(printer.selectForm("vkm2"));
    EXPECT_EQ(printer.settings().paperSize, paper::kUser);
    // 152400 / 25400 = 6 inches, or 8640 twips. The scale covers the part between the margins, so
    // the margin comes off twice, top and bottom. The recorded sheet further down is the full 6
    // inches.
    EXPECT_NEAR(printer.scaleHeight(), 6 * 1440 - 2 * Printer::kDefaultMarginTwips, 1e-6);
    printer.print("half page");
    printer.endDoc();

    ASSERT_EQ(printer.jobs().size(), 2u);
    const Sheet a4 = printer.jobs()[0].pages[0].sheet;
    const Sheet half = printer.jobs()[1].pages[0].sheet;
    EXPECT_NEAR(a4.width, 210 / 25.4 * 1440, 1e-6);
    EXPECT_NEAR(half.width, 10 * 1440, 1e-6);
    EXPECT_NEAR(half.height, 6 * 1440, 1e-6);
    // The settings hold the name as it was passed to selectForm, not in the spelling it was
    // registered with.
    EXPECT_EQ(printer.jobs()[1].settings.formName, "vkm2");
}

TEST_F(PaperFormsTest, SelectInsideAPageTakesEffectOnTheNextPage) {
    ASSERT_TRUE(forms.add("Laser", "VKM1", {254000, 101600}));
    ASSERT_TRUE(forms.add("Laser", "VKM4", {381000, 304800}));
    RecordingPrinter printer("Laser", &forms);
    ASSERT_TRUE(printer.selectForm("VKM1"));
    printer.print("section one");
    // Page one is already begun, so its sheet stays 4 inches high (101600 / 25400). The 15 by 12
    // inches of VKM4 wait for newPage().
    ASSERT_TRUE(printer.selectForm("VKM4"));
    // An unknown name still returns true, so the return value doesn't tell whether the form was
    // found. It must also not cancel the pending VKM4, which the second page proves.
    ASSERT_TRUE(printer.selectForm("UNKNOWN")) << "an unknown form leaves the paper as it is";
    printer.newPage();
    printer.print("section two");
    printer.endDoc();
    const auto& pages = printer.jobs().at(0).pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(pages[0].sheet.height, 4 * 1440, 1e-6);
    EXPECT_NEAR(pages[1].sheet.width, 15 * 1440, 1e-6);
    EXPECT_NEAR(pages[1].sheet.height, 12 * 1440, 1e-6);
}

// A form selected before a job belongs to that job: whatever ends the job
// (or a print of several under a PaperKept), the next job starts on the
// printer's own paper, A4 or the standard size last set. A PaperKept under
// which no job ended leaves the paper it found.
TEST_F(PaperFormsTest, EveryJobStartsOnItsOwnFormOrThePrintersPaper) {
    ASSERT_TRUE(forms.add("Laser", "VKM2", {254000, 152400}));
    // Sheet heights in twips: A4 is 297 mm / 25.4 * 1440, about 16838, Letter is 15840 and VKM2 is
    // 8640. They lie far apart, so a wrong paper can't pass within the tolerance.
    constexpr double kA4Height = 297 / 25.4 * 1440, kLetterHeight = 11 * 1440, kVkm2Height = 6 * 1440;
    struct Case {
        const char* name;
        std::function<void(RecordingPrinter&)> before;  // what the print before did
        const char* nextForm;                          // the paper the next job starts on
        double nextHeight;
    };
    // A failed ASSERT inside these lambdas leaves only the lambda. The loop below then still runs
    // its checks for that case, under the case's name.
    const auto printed = [](RecordingPrinter& p) {
        ASSERT_TRUE(p.selectForm("VKM2"));
        p.print("on VKM2");
        p.endDoc();
    };
    const Case cases[] = {
        {"a job on the form", printed, "", kA4Height},
        {"a job thrown away", [](RecordingPrinter& p) {
             ASSERT_TRUE(p.selectForm("VKM2"));
             p.print("abandoned");
             p.killDoc();
         }, "", kA4Height},
        {"a form selected and the print ended with nothing printed", [](RecordingPrinter& p) {
             ASSERT_TRUE(p.selectForm("VKM2"));
             p.endDoc();
         }, "", kA4Height},
        {"a form selected inside the last page", [](RecordingPrinter& p) {
             p.print("page one");
             ASSERT_TRUE(p.selectForm("VKM2"));
             p.endDoc();
         }, "", kA4Height},
        {"two jobs on the form under one PaperKept", [](RecordingPrinter& p) {
             const PaperKept kept(p);
             ASSERT_TRUE(p.selectForm("VKM2"));
             for (const char* text : {"first", "second"}) {
                 p.print(text);
                 p.endDoc();
             }
             // The form outlives the end of the first job because kept is still in scope. It is
             // given back when kept is destroyed, at the end of this lambda.
             EXPECT_NEAR(p.jobs().back().pages[0].sheet.height, kVkm2Height, 1e-6) << "the second job kept the form";
         }, "", kA4Height},
        {"a job on the form after Letter was set", [&](RecordingPrinter& p) {
             p.setPaperSize(paper::kLetter);
             printed(p);
         }, "", kLetterHeight},
        // A look-up run as a print of its own before the job it is for.
        {"a form selected, then a PaperKept that ended no job", [](RecordingPrinter& p) {
             ASSERT_TRUE(p.selectForm("VKM2"));
             // Built after the selection, so the paper it found is VKM2. No job ends while it
             // lives, hence the form is still selected for the next job.
             const PaperKept kept(p);
         }, "VKM2", kVkm2Height},
        {"a form selected under a PaperKept that ended no job", [](RecordingPrinter& p) {
             // Here the order is reversed: the guard found A4 before the form was chosen, and A4
             // is what it goes back to.
             const PaperKept kept(p);
             ASSERT_TRUE(p.selectForm("VKM2"));
         }, "", kA4Height},
        {"a form selected under an inner PaperKept, jobs under the outer one", [](RecordingPrinter& p) {
             const PaperKept outer(p);
             {
                 // A job ends under the inner guard, yet its destruction must not drop the form,
                 // because the outer guard is still alive. The second job is therefore 6 inches
                 // high as well.
                 const PaperKept inner(p);
                 ASSERT_TRUE(p.selectForm("VKM2"));
                 p.print("first");
                 p.endDoc();
             }
             p.print("second");
             p.endDoc();
             EXPECT_NEAR(p.jobs().back().pages[0].sheet.height, kVkm2Height, 1e-6) << "the outer one kept the form";
         }, "", kA4Height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new printer for each case, so no paper or job is carried from one case to the next.
        // The register is shared and holds only VKM2 for "Laser".
        RecordingPrinter printer("Laser", &forms);
        c.before(printer);
        EXPECT_EQ(printer.settings().formName, c.nextForm);
        // The scale has to be right before anything is printed, since a caller may lay out its
        // page from it first.
        EXPECT_NEAR(printer.scaleHeight(), c.nextHeight - 2 * Printer::kDefaultMarginTwips, 1e-6)
            << "measured before the next job";
        printer.print("the next job, no form named");
        printer.endDoc();
        EXPECT_NEAR(printer.jobs().back().pages[0].sheet.height, c.nextHeight, 1e-6);
        // The job has ended, so the form is cleared even in the case that began this job on VKM2.
        EXPECT_EQ(printer.settings().formName, "") << "the next job gave its form back";
    }
}

TEST_F(PaperFormsTest, PrinterListHoldsPdfAndAddedPrintersAndTheCurrentOne) {
    // With the last value false, the list starts with the PDF printer alone. The second value is
    // the folder of the form register, the same one that store() uses.
    Printers printers({folders.root() / "pdf", folders.root(), false});
    EXPECT_EQ(printers.names(), std::vector<std::string>{"PDF"});
    EXPECT_EQ(printers.current().deviceName(), "PDF");
    // The list takes ownership and returns a reference to the printer it holds, so label can be
    // compared by address with current() below.
    auto& label = printers.add(std::make_unique<RecordingPrinter>("Bar Code Printer TT033-50", &printers.forms()));
    // A device name already in the list is refused with an exception, not replaced.
    EXPECT_THROW(printers.add(std::make_unique<RecordingPrinter>("PDF")), std::invalid_argument);
    EXPECT_FALSE(printers.setCurrent("bar code printer tt033-50")) << "device names match exactly";
    EXPECT_TRUE(printers.setCurrent("Bar Code Printer TT033-50"));
    EXPECT_EQ(&printers.current(), &label);

    // forms registered through the list reach the printer's selection
    ASSERT_TRUE(printers.forms().add(label.deviceName(), "VKML", {100000, 50000}));
    ASSERT_TRUE(printers.current().selectForm("VKML"));
    // 100000 / 25400 * 1440 is about 5669.3 twips of paper, less a margin on each side.
    EXPECT_NEAR(printers.current().scaleWidth(), 100000 / 25400.0 * 1440 - 2 * Printer::kDefaultMarginTwips, 1e-6);
    EXPECT_EQ(PaperForms(store()).find(label.deviceName(), "VKML")->size, (FormSize{100000, 50000}));
}

} // namespace
} // namespace despatchly::gfx

namespace despatchly::gfx {
namespace {

// Runs with the last value true, where the names depend on the machine. For that reason it checks
// only what holds anywhere: the list isn't empty, PDF comes last, and the current printer can be
// found in the list by its name.
TEST(SystemPrinters, ListEndsWithThePdfPrinterAndACurrentOneIsAlwaysChosen) {
    despatchly::testing::ScratchFolders folders;
    Printers printers({folders.root() / "pdf", folders.root(), true});
    const auto names = printers.names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "PDF");
    EXPECT_NE(printers.find(printers.current().deviceName()), nullptr);
}

} // namespace
} // namespace despatchly::gfx
