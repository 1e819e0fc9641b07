// The empty dummy POD in the dot-matrix style comes out alike whatever the
// program printed before it on the same printer: first after start-up, after
// a text report, after a laser run sheet of either layout, after the manual
// run sheet form and after the slip itself in the laser style. Its lines
// stand apart: rendered, no line's ink reaches the next.

#include "laser_station.h"
#include "text_station.h"
#include "pod/dummy_pod_slip.h"
#include "support/printed_page.h"
#include "printing/system_paper_forms.h"
#include "runsheet/print/laser_print_screens.h"
#include "runsheet/print/party_layout.h"
#include "runsheet/print/runsheet_statement_print.h"
#include "runsheet/print/scanner_layout.h"
#include "shell/screen_registry.h"
#include "tools.h"

#include "platform/gfx/job_painter.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace despatchly::runsheet {
namespace {

using gfx::tools::quote;
using gfx::tools::run;
using testing::LaserStation;
using testing::RunDate;

// A page's texts as "x y font size text", blanks-only texts left out.
std::vector<std::string> Layout(const gfx::PrintJob& job) {
    std::vector<std::string> items;
    for (std::size_t page = 0; page < job.pages.size(); ++page)
        for (const gfx::DrawOp& op : job.pages[page].ops)
            if (const auto* text = std::get_if<gfx::TextOp>(&op);
                text && std::string_view(text->text).find_first_not_of(' ') != std::string_view::npos) {
                std::ostringstream item;
                item << page << ": " << std::lround(text->x) << " " << std::lround(text->y) << " " << text->font->name
                     << " " << text->font->lineFeed << " " << std::lround(text->height) << " " << text->text;
                items.push_back(item.str());
            }
    return items;
}

// The printed lines of a page: the tops of its texts that hold ink.
std::set<long> InkedLines(const gfx::DrawnPage& page) {
    std::set<long> tops;
    for (const gfx::DrawOp& op : page.ops)
        if (const auto* text = std::get_if<gfx::TextOp>(&op);
            text && std::string_view(text->text).find_first_not_of(' ') != std::string_view::npos)
            tops.insert(std::lround(text->y));
    return tops;
}

// The bands of pixel rows with ink of a grey image (PGM), top to bottom.
struct Band {
    int first = 0, last = 0;
};
std::vector<Band> InkBands(const std::filesystem::path& pgm) {
    std::ifstream in(pgm, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, most = 0;
    in >> magic >> width >> height >> most;
    in.get();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    std::vector<Band> bands;
    for (int row = 0; row < height; ++row) {
        const auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(row) * width;
        if (std::none_of(begin, begin + width, [](unsigned char grey) { return grey < 160; })) continue;
        if (!bands.empty() && bands.back().last == row - 1)
            bands.back().last = row;
        else
            bands.push_back({row, row});
    }
    return bands;
}

class EmptyPodAfterPrintsTest : public ::testing::Test, public LaserStation {
protected:
    EmptyPodAfterPrintsTest() {
        RegisterLaserPrintScreens();
        common::gAdminConnection = station.openAdmin();
        printing::RegisterLoginPaperForms(printers);
        common::InitSpaceStrings();
        common::gBranchCode = "ZNP";
        common::gRunsheetMode = "Scanner";
    }
    ~EmptyPodAfterPrintsTest() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        shell::ScreenRegistry::Unregister("frmManualRSPrint");
    }

    // The slip in the dot-matrix style, as its button prints it.
    const gfx::PrintJob& PrintSlip() {
        testing::UseTextStyle(false);
        const std::size_t before = laser->jobs().size();
        EXPECT_TRUE(pod::PrintEmptyDummyPod(app, printers));
        EXPECT_EQ(laser->jobs().size(), before + 1);
        return laser->jobs().back();
    }

    // The page rendered at 150 pixels an inch, as a PNG beside a grey image.
    std::filesystem::path Render(const gfx::PrintJob& job, const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "empty-pod";
        std::filesystem::create_directories(folder);
        const std::filesystem::path pdf = folder / (name + ".pdf");
        QFile out(QString::fromStdString(pdf.string()));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        std::string error;
        EXPECT_TRUE(gfx::writePdf(out, job, error)) << error;
        out.close();
        run("pdftoppm -r 150 -png -singlefile " + quote(pdf) + " " + quote(folder / name));
        run("pdftoppm -r 150 -gray -singlefile " + quote(pdf) + " " + quote(folder / name));
        return folder / (name + ".pgm");
    }

    shell::Screens screens{app, printers, station.folders().root()};
};

TEST_F(EmptyPodAfterPrintsTest, TheDotMatrixSlipIsAlikeAfterEveryPrintAndItsLinesStandApart) {
    common::gAdminConnection->execute(
        "INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES (?, ?, ?, ?)",
        {"MO", "MANUAL RUNSHEET", 250001, 259999});
    saveRunsheet(7, RunDate(), "Scanner", lines(30, "BLR", 1028000000));
    saveRunsheet(8, RunDate(), "ScannerParty", lines(30, "BLR", 1028000100));
    testing::TextStation::saveRunsheet(41, testing::TextRunDate(), "Scanner", testing::TextStation::Singles(30, 5001));

    // The first print of the program's run.
    gfx::PrintJob first = PrintSlip();
    ASSERT_EQ(first.pages.size(), 1u);
    EXPECT_EQ(first.settings.formName, "VKM1");
    EXPECT_EQ(gfx::itemsPastDrawableArea(first.pages[0]), std::vector<std::string>{});

    struct Before {
        const char* name;
        std::function<void()> print;
    };
    const std::vector<Before> befores = {
        {"a text report",
         [&] {
             testing::UseTextStyle(false);
             EXPECT_TRUE(PrintRunsheetStatement({app, printers}, 41, testing::TextRunDate()));
         }},
        {"a laser scanner run sheet",
         [&] { EXPECT_EQ(PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())), LaserJobOutcome::Done); }},
        {"a laser party run sheet",
         [&] { EXPECT_EQ(PrintPartyRunsheetLaser(place(false), runsheet(8, RunDate())), LaserJobOutcome::Done); }},
        {"the manual run sheet form", [&] { printManualSheet(screens, 2); }},
        {"the slip in the laser style",
         [&] {
             testing::UseTextStyle(true);
             EXPECT_TRUE(pod::PrintEmptyDummyPod(app, printers));
         }},
    };
    gfx::PrintJob afterLaser;
    for (const Before& before : befores) {
        SCOPED_TRACE(std::string("after ") + before.name);
        const std::size_t jobs = laser->jobs().size();
        before.print();
        ASSERT_GT(laser->jobs().size(), jobs) << "nothing printed before the slip";
        const gfx::PrintJob& slip = PrintSlip();
        EXPECT_EQ(slip.settings.formName, "VKM1");
        EXPECT_EQ(Layout(slip), Layout(first));
        if (before.name == befores[1].name) afterLaser = slip;
    }

    // Rendered, each printed line is a band of ink of its own, apart from
    // the next.
    for (const auto& [job, name] : {std::pair{&first, "empty-pod-dot-matrix-first"},
                                    std::pair{&afterLaser, "empty-pod-dot-matrix-after-laser"}}) {
        SCOPED_TRACE(name);
        const std::vector<Band> bands = InkBands(Render(*job, name));
        EXPECT_EQ(bands.size(), InkedLines(job->pages[0]).size());
        for (std::size_t i = 1; i < bands.size(); ++i) EXPECT_GT(bands[i].first, bands[i - 1].last + 1);
    }
}

} // namespace
} // namespace despatchly::runsheet
