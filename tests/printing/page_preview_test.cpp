#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/fonts.h"
#include "platform/gfx/print_error.h"
#include "printing/page_preview.h"
#include "printing/preview_canvas.h"
#include "printing_fixture.h"

namespace despatchly::printing {
namespace {

namespace fs = std::filesystem;
using testing::kTwips;

// What a preview window saw of the engine.
struct WindowLog {
    std::optional<PreviewLayout> layout;
    int shows = 0;
    int pageNumber = -1;
    int modal = -1;
    std::vector<fs::path> filesAtShow;
};

// Shows nothing; leaves with "Exit" as a user would, and cleans up as the
// window does when it closes.
class ExitingWindow : public PagePreviewWindow {
public:
    explicit ExitingWindow(WindowLog& log) : log_(log) {}
    void load(const PreviewLayout& layout) override { log_.layout = layout; }
    void show(clsPagePreview& engine, PreviewPages& pages, int pageNumber, int modal, ui::Form*) override {
        ++log_.shows;
        log_.pageNumber = pageNumber;
        log_.modal = modal;
        for (int page = 0; page <= pageNumber; ++page)
            if (fs::exists(pages.file(page))) log_.filesAtShow.push_back(pages.file(page));
        engine.SendToPrinter(false);
        pages.remove();
    }

private:
    WindowLog& log_;
};

class PagePreviewTest : public ::testing::Test, protected testing::PrinterFixture {
protected:
    clsPagePreview::Options options() {
        clsPagePreview::Options result;
        result.previewPageFinished = [this](int page, const gfx::ImageSurface& canvas) {
            if (static_cast<int>(previewPages.size()) <= page) previewPages.resize(page + 1);
            previewPages[page] = canvas.operations();
        };
        return result;
    }
    clsPagePreview::Options optionsWithWindow() {
        clsPagePreview::Options result = options();
        result.previewWindow = [this] { return std::make_unique<ExitingWindow>(window); };
        return result;
    }
    const gfx::DrawnPage& printedPage(std::size_t page, std::size_t job = 0) { return laser->jobs().at(job).pages.at(page); }
    template <typename Op>
    std::vector<Op> opsOf(const std::vector<gfx::DrawOp>& ops) {
        std::vector<Op> found;
        for (const gfx::DrawOp& op : ops)
            if (const Op* wanted = std::get_if<Op>(&op)) found.push_back(*wanted);
        return found;
    }

    std::vector<std::vector<gfx::DrawOp>> previewPages;
    WindowLog window;
};

// Where an operation put things, in twips; pen widths differ by design (the
// canvas draws at half the printer's width).
std::vector<std::string> placements(const std::vector<gfx::DrawOp>& ops) {
    const auto at = [](double v) { return std::to_string(std::lround(v * 1000)); };
    std::vector<std::string> result;
    for (const gfx::DrawOp& op : ops) {
        if (const auto* t = std::get_if<gfx::TextOp>(&op))
            result.push_back("text " + at(t->x) + "," + at(t->y) + " " + std::string(t->text));
        else if (const auto* l = std::get_if<gfx::LineOp>(&op))
            result.push_back("line " + at(l->x1) + "," + at(l->y1) + "-" + at(l->x2) + "," + at(l->y2));
        else if (const auto* b = std::get_if<gfx::BoxOp>(&op))
            result.push_back("box " + at(b->x1) + "," + at(b->y1) + "-" + at(b->x2) + "," + at(b->y2));
        else if (const auto* e = std::get_if<gfx::EllipseOp>(&op))
            result.push_back("circle " + at(e->cx) + "," + at(e->cy) + " " + at(e->rx));
        else if (const auto* p = std::get_if<gfx::PictureOp>(&op))
            result.push_back("picture " + at(p->x) + "," + at(p->y) + " " + at(p->width) + "x" + at(p->height));
    }
    return result;
}

// A run sheet as the print procedures draw one: a heading per page, rows
// until pEndOfPage says the page is full, a wrapped remark, column rules,
// a logo, a box and a circle.
void drawRunSheet(clsPagePreview& engine, const gfx::Picture& logo) {
    engine.Orientation(1);
    engine.pStartDoc();
    const auto heading = [&] {
        engine.FontName("Times New Roman");
        engine.Fontsize(14);
        engine.FontBold(true);
        engine.pCenter("DELIVERY RUN SHEET - PAGE " + std::to_string(engine.GetPage()));
        engine.FontBold(false);
        engine.pLine(-1, -1, 2, true);
        engine.FontName("Courier New");
        engine.Fontsize(10);
    };
    heading();
    double width = 0.8, height = 0;
    bool fit = false;
    engine.pPrintPicture(logo, 6.0, 0.1, width, height, fit, true);
    for (int row = 1; row <= 150; ++row) {
        engine.pPrint(std::to_string(row) + ".", 0.2, true);
        engine.pPrint("MAA" + std::to_string(40000 + row) + "  CONSIGNEE " + std::to_string(row), 0.8, true);
        engine.pRightJust(std::to_string(row * 3) + ".250", 6.5, false);
        if (row % 40 == 0)
            engine.pMultiline("Remark: delivered to the neighbour at the gate, receipt signed by the security guard "
                              "on duty after two attempts on the previous day",
                              0.8, 4.0, "    ", false, true);
        if (engine.pEndOfPage(0, false)) {
            engine.pVerticalLine(0.7, 0.5, -1, 1);
            engine.pNewPage();
            heading();
        }
    }
    engine.pBox(0.2, -1, 3, 0.5, -1, gfx::rgb(220, 220, 220), 0);
    engine.pCircle(5, engine.CurrentY() + 1, 0.3);
    engine.pEndDoc(1, nullptr);
}

bool inkInside(const gfx::Picture& picture, const gfx::TextOp& text, double pixelsPerInch) {
    const double perTwip = pixelsPerInch / kTwips;
    for (int y = static_cast<int>(text.y * perTwip); y < (text.y + text.height) * perTwip; ++y)
        for (int x = static_cast<int>(text.x * perTwip); x < (text.x + text.width) * perTwip; ++x)
            if (picture.pixel(x, y) != gfx::kWhite) return true;
    return false;
}

TEST_F(PagePreviewTest, ADocumentHasTheSamePagesOnThePrinterAndInThePreview) {
    clsPagePreview engine(printers, options());
    const gfx::Picture logo(200, 100);
    drawRunSheet(engine, logo); // a new engine prints
    ASSERT_EQ(laser->jobs().size(), 1u);
    EXPECT_FALSE(engine.SendToPrinter());
    drawRunSheet(engine, logo); // and then previews

    ASSERT_EQ(laser->jobs().size(), 1u) << "the preview went to the printer";
    const auto& printed = laser->jobs()[0].pages;
    ASSERT_GE(printed.size(), 3u);
    ASSERT_EQ(previewPages.size(), printed.size());
    for (std::size_t page = 0; page < printed.size(); ++page) {
        EXPECT_EQ(placements(previewPages[page]), placements(printed[page].ops)) << "page " << page + 1;
        EXPECT_FALSE(opsOf<gfx::LineOp>(printed[page].ops).empty()) << "page " << page + 1;
    }
    EXPECT_EQ(opsOf<gfx::PictureOp>(printed[0].ops).size(), 1u);
    EXPECT_EQ(opsOf<gfx::BoxOp>(printed.back().ops).size(), 1u);

    // The page images hold what was drawn.
    const PreviewPages& pages = engine.previewPages();
    ASSERT_EQ(pages.pages().size(), printed.size());
    for (std::size_t page = 0; page < printed.size(); ++page) {
        const auto image = gfx::Picture::load(pages.file(static_cast<int>(page)));
        ASSERT_TRUE(image) << "page " << page + 1;
        const auto texts = opsOf<gfx::TextOp>(previewPages[page]);
        ASSERT_FALSE(texts.empty());
        EXPECT_TRUE(inkInside(*image, texts.front(), 96)) << "page " << page + 1;
    }
}

TEST_F(PagePreviewTest, TextPastTheBottomRunsOnToANewPageOnBothTargets) {
    clsPagePreview engine(printers, options());
    for (int run = 0; run < 2; ++run) {
        engine.pStartDoc();
        engine.Fontsize(12);
        for (int line = 0; line < 120; ++line) engine.pPrint("line " + std::to_string(line));
        engine.pEndDoc();
    }
    const auto& printed = laser->jobs().at(0).pages;
    ASSERT_GE(printed.size(), 2u);
    ASSERT_EQ(previewPages.size(), printed.size());
    for (std::size_t page = 0; page < printed.size(); ++page)
        EXPECT_EQ(placements(previewPages[page]), placements(printed[page].ops)) << "page " << page + 1;
}

TEST_F(PagePreviewTest, APreviewWritesOnePageFilePerPageInItsOwnFolderAndShowsThem) {
    const fs::path temp = folders.tempDir();
    fs::create_directories(temp);
    std::ofstream(temp / "PPview0.bmp") << "another program's page";

    clsPagePreview engine(printers, optionsWithWindow());
    engine.SendToPrinter(false);
    engine.pStartDoc();
    std::vector<int> pageNumbers;
    for (int page = 0; page < 3; ++page) {
        if (page > 0) engine.pNewPage();
        pageNumbers.push_back(engine.GetPage());
        engine.pPrint("Page " + std::to_string(page + 1), 1);
    }
    const fs::path folder = engine.previewPages().folder();
    engine.pEndDoc(1, nullptr);

    EXPECT_EQ(pageNumbers, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(laser->jobs().empty());
    EXPECT_EQ(folder.parent_path(), temp);
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.pageNumber, 2);
    EXPECT_EQ(window.modal, 1);
    EXPECT_EQ(window.filesAtShow,
              (std::vector<fs::path>{folder / "PPview0.bmp", folder / "PPview1.bmp", folder / "PPview2.bmp"}));
    // The window cleaned up after itself, and only the engine's own files.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(temp / "PPview0.bmp"));

    // The page view is the printable area at its true size.
    ASSERT_TRUE(window.layout);
    const PreviewLayout& layout = *window.layout;
    EXPECT_NEAR(layout.canvasWidthTwips, engine.GetPaperWidth() * kTwips, 15);
    EXPECT_NEAR(layout.canvasHeightTwips, engine.GetPaperHeight() * kTwips, 15);
    EXPECT_EQ(layout.vertical.max, std::lround(layout.canvasHeightTwips * 0.5));
    EXPECT_EQ(layout.vertical.min, -500);
    EXPECT_EQ(layout.vertical.smallChange, std::lround(layout.vertical.max * 0.1));
    EXPECT_EQ(layout.vertical.largeChange, std::lround(layout.vertical.max * 0.5));
    EXPECT_EQ(layout.horizontal.max, std::lround(layout.canvasWidthTwips * 0.25));
    EXPECT_EQ(layout.horizontal.min, -500);
}

TEST_F(PagePreviewTest, PagesNotShownAreRemovedWithTheEngine) {
    fs::path folder;
    const gfx::ScaleMode printerUnit = laser->scaleMode();
    {
        clsPagePreview engine(printers, options());
        engine.SendToPrinter(false);
        engine.pStartDoc();
        engine.pPrint("Only page");
        engine.pEndDoc();
        EXPECT_EQ(laser->scaleMode(), printerUnit);
        folder = engine.previewPages().folder();
        ASSERT_TRUE(fs::exists(folder / "PPview0.bmp"));
        // A second document starts afresh in a folder of its own.
        engine.pStartDoc();
        EXPECT_FALSE(fs::exists(folder));
        EXPECT_NE(engine.previewPages().folder(), folder);
        folder = engine.previewPages().folder();
        engine.pEndDoc();
        ASSERT_TRUE(fs::exists(folder / "PPview0.bmp"));
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(PagePreviewTest, ANewEnginePrintsInPortraitWithOneCopy) {
    laser->setOrientation(gfx::Orientation::Landscape);
    laser->setCopies(3);
    clsPagePreview engine(printers);
    EXPECT_TRUE(engine.SendToPrinter());
    EXPECT_EQ(engine.Orientation(), 1);
    EXPECT_EQ(engine.ColorMode(), 2);
    EXPECT_EQ(engine.PrintCopies(), 1);
    EXPECT_EQ(engine.GetPaperWidth(), 0);
    EXPECT_EQ(laser->settings().orientation, gfx::Orientation::Portrait);

    const gfx::ScaleMode before = laser->scaleMode();
    engine.pStartDoc();
    engine.pPrint("Straight to the printer");
    engine.pEndDoc();
    ASSERT_EQ(laser->jobs().size(), 1u);
    EXPECT_EQ(laser->jobs()[0].settings.copies, 1);
    EXPECT_EQ(laser->scaleMode(), before);
    EXPECT_FALSE(engine.SendToPrinter());
}

TEST_F(PagePreviewTest, ColourModeReachesThePrinterOnlyWhenPrinting) {
    clsPagePreview engine(printers);
    engine.SendToPrinter(false);
    engine.ColorMode(1);
    EXPECT_EQ(engine.ColorMode(), 1);
    EXPECT_EQ(laser->settings().colorMode, gfx::ColorMode::Color);
    engine.SendToPrinter(true);
    engine.ColorMode(1);
    EXPECT_EQ(laser->settings().colorMode, gfx::ColorMode::Monochrome);
}

TEST_F(PagePreviewTest, AnUnpluggedPrinterFailsAtTheFirstDrawingNotAtTheStart) {
    laser->setAvailable(false);
    clsPagePreview engine(printers);
    EXPECT_NO_THROW(engine.pStartDoc());
    EXPECT_NO_THROW(engine.pNewPage());
    try {
        engine.pPrint("lost");
        ADD_FAILURE() << "printed on a printer that is not there";
    } catch (const gfx::PrintError& error) {
        EXPECT_EQ(error.kind(), gfx::PrintErrorKind::PrinterNotAvailable);
    }
}

TEST_F(PagePreviewTest, EndOfPageKeepsTheSameRoomOnBothTargets) {
    for (const bool toPrinter : {true, false}) {
        SCOPED_TRACE(toPrinter ? "printer" : "preview");
        clsPagePreview engine(printers, options());
        engine.SendToPrinter(toPrinter);
        engine.pStartDoc();
        engine.Fontsize(12);
        const double height = engine.GetPaperHeight();
        const double line = engine.GetTextHeight("TextString");
        engine.Fontsize(10);
        const double footerLine = engine.GetTextHeight("TextString");
        engine.Fontsize(12);

        struct Case {
            double y, less;
            bool footer, full;
        };
        const Case cases[] = {
            {height - 2 * line, 0, false, true},
            {height - 2 * line - 0.001, 0, false, false},
            {height - 2 * line - 0.5, 0.5, false, true},
            {height - line - 2 * footerLine, 0, true, true},
            {height - line - 2 * footerLine - 0.001, 0, true, false},
        };
        for (const Case& c : cases) {
            engine.CurrentY(c.y);
            EXPECT_EQ(engine.pEndOfPage(c.less, c.footer), c.full) << "y " << c.y << " footer " << c.footer;
        }
        EXPECT_EQ(engine.Fontsize(), 12);
        engine.pEndDoc();
    }
}

TEST_F(PagePreviewTest, DrawWidthIsHalvedOnTheCanvas) {
    clsPagePreview engine(printers);
    engine.DrawWidth(0);
    EXPECT_EQ(laser->drawWidth(), 1);
    engine.DrawWidth(3);
    EXPECT_EQ(engine.DrawWidth(), 3);

    engine.SendToPrinter(false);
    engine.pStartDoc();
    const struct {
        int set, canvas, read;
    } cases[] = {{3, 2, 4}, {1, 1, 2}, {5, 2, 4}, {4, 2, 4}, {0, 1, 2}};
    for (const auto& c : cases) {
        engine.DrawWidth(c.set);
        EXPECT_EQ(engine.canvas()->drawWidth(), c.canvas) << c.set;
        EXPECT_EQ(engine.DrawWidth(), c.read) << c.set;
    }
    engine.DrawWidth(1);
    engine.pLine(-1, -1, 3);
    EXPECT_EQ(engine.DrawWidth(), 2);
}

} // namespace
} // namespace despatchly::printing
