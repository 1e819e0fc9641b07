/*
 * Runs the print preview window without a screen and checks its paging, printing, copying and
 * scrolling. The fixture's preview() builds a document with the engine and registers a script for
 * the window; pEndDoc then opens the window modally, and the script plays the user through the
 * driver while that call is still waiting. Results are read inside the script for the window's
 * state and after it for printer jobs, copied files and the engine's flags. Answers to message and
 * input boxes have to be queued before the click that opens them. A last test checks the number
 * helpers without a window.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/keys.h"
#include "printing/frm_page_preview.h"
#include "printing/page_preview.h"
#include "printing/preview_numbers.h"
#include "printing/print_preview_module.h"
#include "printing_fixture.h"

namespace despatchly::printing {
namespace {

namespace fs = std::filesystem;
using ui::headless::Driver;

// The current folder for a test's lifetime (the folder panel starts there).
struct ScopedCurrentFolder {
    // The old folder is stored before the change, so the destructor can restore it even when a
    // test leaves early. Declared inside a test body, it is also restored before the fixture's
    // scratch folders are destroyed.
    explicit ScopedCurrentFolder(const fs::path& folder) : saved(fs::current_path()) { fs::current_path(folder); }
    ~ScopedCurrentFolder() { fs::current_path(saved); }
    fs::path saved;
};

// Gives bare file names from the folder and everything below it, sorted because directory
// iteration has no fixed order. A folder that does not exist gives an empty list, so callers
// cannot tell it from an empty one.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().filename());
    std::ranges::sort(files);
    return files;
}

class PreviewWindowTest : public ::testing::Test {
protected:
    // The members declared further down are already built when this body runs, so the printers and
    // the application can be handed over here.
    PreviewWindowTest() { InstallPrintPreviewServices(fixture.printers, frmPagePreview::factory(app, fixture.printers)); }
    // This body runs before the members are destroyed, so the global engine goes while the
    // printers and the application are still there.
    ~PreviewWindowTest() override { gPrintPreview().reset(); }

    // Previews a document of `pages` pages ("Page 1" ...) and runs the
    // script in the preview window while it is open.
    clsPagePreview& preview(int pages, std::function<void(frmPagePreview&)> script, std::string title = {}) {
        clsPagePreview& engine = NewPrintPreview();
        engine.SendToPrinter(false);
        engine.ReportTitle(std::move(title));
        // Registered before pEndDoc, which does not return until the window closes. The script is
        // captured by value, so the handler holds its own copy.
        driver.onModal("frmPagePreview", [&, script](ui::Form& form) { script(static_cast<frmPagePreview&>(form)); });
        engine.pStartDoc();
        for (int page = 1; page <= pages; ++page) {
            // pStartDoc already provides the first page, so a break comes only between pages:
            // three pages take two calls.
            if (page > 1) engine.pNewPage();
            engine.Fontsize(48);
            engine.pPrint("Page " + std::to_string(page), 1);
        }
        engine.pEndDoc();
        return engine;
    }

    std::string caption(const char* name, int index = -1) { return driver.get<ui::Label>(name, index).caption(); }

    testing::PrinterFixture fixture;
    ui::Application app{"Despatchly"};
    Driver driver{app};
};

TEST_F(PreviewWindowTest, ThreePagesPagedPrintedCopiedAndClosed) {
    const ScopedCurrentFolder here(fixture.folders.root());
    fs::path pageFolder;
    std::vector<std::string> progress;

    clsPagePreview& engine = preview(3, [&](frmPagePreview& window) {
        // The folder is noted while the window is open, because the test looks into it again after
        // closing.
        pageFolder = gPrintPreview()->previewPages().folder();
        EXPECT_EQ(filesIn(pageFolder), (std::vector<fs::path>{"PPview0.bmp", "PPview1.bmp", "PPview2.bmp"}));
        // Labels count pages from 1 while currentPage() counts from 0, so "2 of 3" here is
        // currentPage() 1.
        EXPECT_EQ(caption("Label1"), "1\n-- of --\n3");
        EXPECT_EQ(caption("Label5"), "Goto Page#\n(1 to 3)");
        EXPECT_EQ(driver.focusedName(), "Picture1");

        driver.press(ui::key::PageDown);
        EXPECT_EQ(caption("Label1"), "2\n-- of --\n3");
        // PageDown left the window on index 1. The first click goes to 2, the last of three pages,
        // and the second changes nothing.
        driver.click("Command1", 1);
        driver.click("Command1", 1); // stays on the last page
        EXPECT_EQ(window.currentPage(), 2);
        driver.focus("Picture1"); // the button kept the focus; keys page from the page
        driver.press(ui::key::Home);
        EXPECT_EQ(window.currentPage(), 0);
        driver.press(ui::key::End);
        EXPECT_EQ(window.currentPage(), 2);
        driver.click("Command1", 0);
        EXPECT_EQ(window.currentPage(), 1);

        // Goto: a number past the last page becomes the last; 0 does nothing.
        driver.type("g");
        EXPECT_TRUE(driver.control("picGoto").visible());
        EXPECT_EQ(driver.focusedName(), "txtGoto");
        driver.type("9");
        EXPECT_EQ(driver.get<ui::TextBox>("txtGoto").text(), "3");
        driver.type("g0"); // opened again, its text selected
        driver.click("cmdGotoOK");
        // The entry 0 names no page, so the page stays at index 1 and the panel stays open for
        // another try.
        EXPECT_EQ(window.currentPage(), 1);
        EXPECT_TRUE(driver.control("picGoto").visible());
        driver.type("g1");
        // Return works like the OK button: the entry 1 goes to index 0 and closes the panel.
        driver.press(ui::key::Return);
        EXPECT_EQ(window.currentPage(), 0);
        EXPECT_FALSE(driver.control("picGoto").visible());

        // Print: "Print All" marked, To on the last page; print pages 2 to 3.
        driver.click("cmd_print");
        EXPECT_EQ(window.printOption(), frmPagePreview::PrintAll);
        EXPECT_EQ(driver.get<ui::TextBox>("txtTo").text(), "3");
        driver.click("optText", frmPagePreview::PrintRange);
        driver.focus("txtFrom");
        driver.type("2");
        auto& label = driver.get<ui::Label>("lblPrintingPg");
        // The label changes while cmdPrint is being handled, so the texts are collected by a
        // subscription; reading the caption afterwards would show at most the last one.
        const int watch = label.subscribe([&](ui::Prop prop) {
            if (prop == ui::Prop::Caption) progress.push_back(label.caption());
        });
        driver.click("cmdPrint");
        label.unsubscribe(watch);
        // Printing pages 2 and 3 does not turn the page on view, which is still the first.
        EXPECT_EQ(window.currentPage(), 0);
        EXPECT_FALSE(driver.control("picPrintOptions").visible());

        // Copy all pages into a new folder, as GIF (the starting choice).
        driver.click("cmd_print");
        driver.click("optText", frmPagePreview::CopyToFolder);
        driver.click("cmdPrint");
        EXPECT_TRUE(driver.control("picGetFolder").visible());
        EXPECT_EQ(window.folder(), fs::absolute(fixture.folders.root()).lexically_normal());
        // Queued before the click, since the input box is answered during it. The spaces around
        // the name are dropped, which gives the folder "Pages".
        driver.answerInput("  Pages  ");
        driver.click("cmdNewFolder");
        EXPECT_EQ(window.folder(), fixture.folders.root() / "Pages");
        driver.click("cmdOpen");
        EXPECT_FALSE(driver.control("picGetFolder").visible());

        driver.click("cmd_quit");
    });

    EXPECT_EQ(progress, (std::vector<std::string>{"Printing page 2 of 3", "Printing page 3 of 3"}));
    // Each page of the range goes out as its own job, so pages 2 to 3 give two jobs of one page.
    ASSERT_EQ(fixture.laser->jobs().size(), 2u);
    for (const auto& job : fixture.laser->jobs()) EXPECT_EQ(job.pages.size(), 1u);

    const fs::path copied = fixture.folders.root() / "Pages";
    // Copies are numbered from 1, unlike the preview's own files: PPview0.bmp becomes PPview1.gif.
    EXPECT_EQ(filesIn(copied), (std::vector<fs::path>{"PPview1.gif", "PPview2.gif", "PPview3.gif"}));
    const auto first = gfx::Picture::load(copied / "PPview1.gif");
    ASSERT_TRUE(first.has_value());
    EXPECT_GT(first->width(), 700);

    // Printing a range from inside the window leaves this flag false; only the Print All route in
    // the next test sets it.
    EXPECT_FALSE(engine.SendToPrinter());
    // Closing the window clears the page files, or the whole folder, since both give an empty
    // list.
    EXPECT_TRUE(filesIn(pageFolder).empty());
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(PreviewWindowTest, PrintAllClosesWithSendToPrinter) {
    const clsPagePreview& engine = preview(1, [&](frmPagePreview&) {
        EXPECT_EQ(caption("Label1"), "1\n-- of --\n1");
        EXPECT_EQ(caption("Label5"), "Goto Page#\n(1 to 1)");
        // With a single page there is nowhere to go, so neither key may change the caption.
        driver.press(ui::key::PageDown);
        driver.press(ui::key::End);
        EXPECT_EQ(caption("Label1"), "1\n-- of --\n1");
        driver.click("cmd_print");
        // Print All is already marked, so this click alone closes the window, and no cmd_quit
        // follows. The window prints nothing itself: it sets SendToPrinter and the printer has no
        // jobs yet.
        driver.click("cmdPrint");
    });
    EXPECT_TRUE(engine.SendToPrinter());
    EXPECT_TRUE(fixture.laser->jobs().empty());
}

TEST_F(PreviewWindowTest, CopyPageToClipboardAndJpegPagesNamedByTitle) {
    const ScopedCurrentFolder here(fixture.folders.root());
    preview(2, [&](frmPagePreview&) {
        driver.click("cmd_print");
        // Page choices are spread over two control names, optPrint and optText, which share the
        // index values of the option enum.
        driver.click("optPrint", frmPagePreview::CopyToClipboard);
        driver.click("cmdPrint");
        driver.click("cmd_print");
        driver.click("optText", frmPagePreview::CopyToFolder);
        driver.click("cmdPrint");
        driver.click("OptFileType", 0);
        driver.click("cmdOpen");
        // Escape closes the preview here in place of cmd_quit.
        driver.press(ui::key::Escape);
    }, " COD Statement ");
    ASSERT_TRUE(driver.clipboardPicture().has_value());
    EXPECT_GT(driver.clipboardPicture()->width(), 700);
    // The title replaces "PPview" in the file names, without its outer spaces. The names are
    // searched for one by one, so other files under the scratch root do not matter.
    const auto files = filesIn(fixture.folders.root());
    EXPECT_NE(std::ranges::find(files, "COD Statement1.jpg"), files.end());
    EXPECT_NE(std::ranges::find(files, "COD Statement2.jpg"), files.end());
}

TEST_F(PreviewWindowTest, RangeBoxesKeepFromWithinToWithinPages) {
    preview(5, [&](frmPagePreview&) {
        auto& from = driver.get<ui::TextBox>("txtFrom");
        auto& to = driver.get<ui::TextBox>("txtTo");
        driver.click("cmd_print");
        driver.focus("txtTo");
        driver.type("9");
        EXPECT_EQ(to.text(), "5");
        driver.focus("txtFrom");
        // None of these keys is a digit, so the box keeps its 1.
        driver.type("x-.");
        EXPECT_EQ(from.text(), "1");
        driver.type("4");
        // To was cut from 9 to 5, the last page, so From can climb to 5 and the second Up has no
        // room left.
        driver.press(ui::key::Up);
        EXPECT_EQ(from.text(), "5");
        driver.press(ui::key::Up); // From may not pass To
        EXPECT_EQ(from.text(), "5");
        // Deleting the only digit does not leave the box empty; it falls back to 1.
        driver.press(ui::key::Back);
        EXPECT_EQ(from.text(), "1");
        driver.focus("txtTo");
        // Lowering To to 3 also lowers the ceiling for From, so the 4 typed next becomes 3.
        driver.type("3");
        driver.focus("txtFrom");
        driver.type("4");
        EXPECT_EQ(from.text(), "3");
        // "g" opens the Goto panel; the range box takes no "g".
        driver.type("g");
        EXPECT_EQ(driver.focusedName(), "txtGoto");
        EXPECT_EQ(from.text(), "3");
        driver.click("cmd_quit");
    });
}

TEST_F(PreviewWindowTest, NarrowPageScrollsUpAndDownAndTurnsWithLeftRight) {
    preview(2, [&](frmPagePreview& window) {
        auto& page = driver.get<PageView>("Picture1");
        auto& vertical = driver.get<ScrollBar>("VScroll1");
        // A portrait page beside the toolbar: centred, no horizontal strip.
        EXPECT_FALSE(driver.control("picHScroll").visible());
        EXPECT_TRUE(vertical.visible());
        // The page is centred in the width that remains once the toolbar is taken off, with half
        // of the spare room on either side.
        EXPECT_EQ(page.left(), (window.width() - frmPagePreview::kToolbarWidth - page.width()) / 2);
        const int left = page.left();

        driver.press(ui::key::Down);
        // The page moves against the bar: its top is the bar's value with the sign turned.
        EXPECT_EQ(vertical.value(), vertical.smallChange());
        EXPECT_EQ(page.top(), -vertical.smallChange());
        driver.press(ui::key::Up);
        driver.press(ui::key::Up); // 0 is closer to -500 than one step? then refused
        // The first Up brings the bar back to 0. The second goes above the page by one step if
        // that step is at most 500: a step of 300 gives -300, while a step of 600 is refused and
        // leaves 0.
        const int expected = vertical.smallChange() > 500 ? 0 : -vertical.smallChange();
        EXPECT_EQ(vertical.value(), expected);
        // With no horizontal bar in use, Right turns the page instead of scrolling, and the new
        // page starts at its top.
        driver.press(ui::key::Right);
        EXPECT_EQ(window.currentPage(), 1);
        EXPECT_EQ(vertical.value(), 0);

        // Dragging moves the page up and down only, clamped to the bar.
        page.mouseDown(ui::mouse::Left, 0, 1000, 3000);
        page.mouseMove(ui::mouse::Left, 0, 700, 1000);
        EXPECT_EQ(page.top(), -2000);
        EXPECT_EQ(page.left(), left);
        page.mouseUp(ui::mouse::Left, 0, 700, 1000);
        EXPECT_EQ(vertical.value(), 2000);
        page.mouseDown(ui::mouse::Left, 0, 1000, 1000);
        // A drag far beyond the page stops where the bar ends, at -max.
        page.mouseMove(ui::mouse::Left, 0, 1000, -100000);
        EXPECT_EQ(page.top(), -vertical.max());
        page.mouseUp(ui::mouse::Left, 0, 1000, -100000);
        EXPECT_EQ(driver.mousePointer(), ui::MousePointer::Default);

        driver.click("cmdFullPage");
        EXPECT_TRUE(driver.control("picFullPage").visible());
        EXPECT_FALSE(page.visible());
        EXPECT_EQ(driver.focusedName(), "picFullPage");
        driver.press(ui::key::PageUp); // the fit view turns pages too
        EXPECT_EQ(window.currentPage(), 0);
        driver.click("cmdFullPage");
        EXPECT_TRUE(page.visible());
        driver.click("cmd_quit");
    });
}

TEST_F(PreviewWindowTest, NewFolderTakesOneFolderNameOnly) {
    const ScopedCurrentFolder here(fixture.folders.root());
    preview(1, [&](frmPagePreview& window) {
        driver.click("cmd_print");
        driver.click("optText", frmPagePreview::CopyToFolder);
        driver.click("cmdPrint");
        const fs::path start = window.folder();
        // Separators and ".." would lead out of the current folder or more than one level down, so
        // each of these names is refused with a message and the folder stays as it was.
        for (const char* refused : {"../outside", "a/b", "..", "x\\y"}) {
            // Two answers are needed for one click: the name for the input box, then Ok for the
            // message that refuses it.
            driver.answerInput(refused);
            driver.answer(ui::MsgResult::Ok);
            driver.click("cmdNewFolder");
            EXPECT_EQ(window.folder(), start) << refused;
        }
        EXPECT_EQ(driver.messages().size(), 4u);
        // Cancelling the input box is no error, so the message count stays at 4.
        driver.cancelInput();
        driver.click("cmdNewFolder");
        EXPECT_EQ(driver.messages().size(), 4u);
        EXPECT_EQ(driver.inputBoxes().back().prompt, "Enter Folder Name");
        EXPECT_EQ(driver.inputBoxes().back().defaultText, "New Folder");
        // cmdQuit closes the folder panel only; cmd_quit below closes the preview window.
        driver.click("cmdQuit");
        EXPECT_FALSE(driver.control("picGetFolder").visible());
        driver.click("cmd_quit");
    });
    // Besides leaving window.folder() alone, a refused name must not have created anything on
    // disk.
    EXPECT_FALSE(fs::exists(fixture.folders.root().parent_path() / "outside"));
    EXPECT_FALSE(fs::exists(fixture.folders.root() / "a"));
}

TEST_F(PreviewWindowTest, PrinterOutOfReachIsReported) {
    fixture.laser->setAvailable(false);
    preview(1, [&](frmPagePreview&) {
        driver.click("cmd_print");
        driver.click("optText", frmPagePreview::PrintCurrent);
        // The answer for the error message is queued before the click that brings it up. The
        // window stays open after the failure, so the script still has to close it.
        driver.answer(ui::MsgResult::Ok);
        driver.click("cmdPrint");
        driver.click("cmd_quit");
    });
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Printer Not Connected. Please Contact Your Administrator.");
    EXPECT_EQ(driver.messages()[0].box.title, "Printer Error");
}

TEST(PreviewNumbers, NumericKeysAndLeadingNumbers) {
    struct Case {
        const char* text;
        int key;
        int expected;
    };
    // A key that may be typed comes back unchanged and a refused one comes back as 0. With both
    // flags false, '-' and '.' are refused.
    for (const Case& c : std::vector<Case>{{"1", '2', '2'}, {"", '7', '7'}, {"1", '-', 0}, {"1", '.', 0},
                                           {"1", 'a', 0}, {"1", 8, 8}, {"1", 0, 0}, {"1", ' ', 0}})
        EXPECT_EQ(PreviewNumericKey(c.text, c.key, false, false), c.expected) << c.text << " + " << c.key;
    // The third argument lets a point through and the fourth a minus sign, shown here at the start
    // of an empty text.
    EXPECT_EQ(PreviewNumericKey("1", '.', true, false), '.');
    EXPECT_EQ(PreviewNumericKey("", '-', false, true), '-');
    // Leading blanks are skipped and reading stops at the first other character, so " 12ab" gives
    // 12. Text with no number at its start gives 0.
    EXPECT_EQ(leadingNumber(""), 0);
    EXPECT_EQ(leadingNumber(" 12ab"), 12);
    EXPECT_EQ(leadingNumber("x1"), 0);
}

} // namespace
} // namespace despatchly::printing
