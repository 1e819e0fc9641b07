#include "runsheet/print/frm_runsheet_new_print.h"

#include "common/lookup_window.h"
#include "laser_station.h"
#include "runsheet/print/laser_print_screens.h"
#include "platform/ui/text.h"
#include "shell/screen_registry.h"
#include "support/drawn_text.h"
#include "support/installed_faces.h"
#include "support/placed_text.h"
#include "support/print_file.h"
#include "support/printable_area.h"
#include "support/scratch_folders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace despatchly::runsheet {
namespace {

using common::gMainConnection;
using testing::LaserStation;
using testing::RunDate;
using testing::SavedLine;

using Pages = std::vector<std::vector<std::string>>;

// A template whose sections show their names and the values they were sent
// with; "BODY1" is twelve lines high, so that a few lines fill a page.
constexpr const char* kEchoTemplate =
    "[TITLE]\nTITLE\n[BODYHEADER2]\nBODYHEADER2\n"
    "[BODYHEADER1]\nBODYHEADER1|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}|{9}|{10}|{11}\n"
    "[BODY1]\nBODY1|{1}|{2}|{3}\n\n\n\n\n\n\n\n\n\n\n\n"
    "[BODY2]\nBODY2|{1}|{2}\n[BODY3]\nBODY3|{1}|{2}\n[BODY4]\nBODY4\n[BODY5]\nBODY5|{1}\n"
    "[BODY5A]\nBODY5A|{1}|{2}\n[BODY6]\nBODY6\n[BODY7]\nBODY7|{1}|{2}|{3}\n[SUMMARY]\nSUMMARY|{1}|{2}\n";

const std::string kPrintedAt = "14-01-2025 18:05:09";

class TemplatePrintTest : public ::testing::Test, public LaserStation {
protected:
    TemplatePrintTest() {
        RegisterLaserPrintScreens();
        std::ofstream(station.folders().root() / "echo.tpl") << kEchoTemplate;
        common::gRtfTemplateFile = (station.folders().root() / "echo.tpl").string();
        common::gRtfPrintFile = printFile.string();
        common::gRunsheetPrinterName = kLaser;
        common::gBranchCode = "MO";
    }
    ~TemplatePrintTest() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        shell::ScreenRegistry::Unregister("frmManualRSPrint");
    }

    // The print window with the run sheet of the day found through its look-up.
    frmRunsheetNewPrint& window(bool find = true) {
        auto* form = dynamic_cast<frmRunsheetNewPrint*>(screens.load("frmRunsheetNewPrint"));
        form->show();
        if (find) {
            driver.onModal("frmHelp3", [&](ui::Form&) { driver.dblClickCell("Grid", 0, 0); });
            driver.setDate("dtpDate", std::chrono::local_days{std::chrono::year{2025} / 1 / 14});
            driver.click("cmdFind");
        }
        form->SetRtfReportProperties();
        return *form;
    }

    // The print file's pages, each the sections sent on it with their values.
    Pages sent() {
        Pages pages = testing::ReadPrintFile(printFile);
        for (auto& page : pages) {
            for (std::string& line : page) line.erase(line.find_last_not_of('|') + 1);
            std::erase(page, std::string());
        }
        return pages;
    }

    static long count(const std::vector<std::string>& page, const std::string& start) {
        return std::count_if(page.begin(), page.end(), [&](const auto& t) { return t.rfind(start, 0) == 0; });
    }

    static SavedLine line(const std::string& origin, std::int64_t no, const std::string& consignee) {
        SavedLine made;
        made.origin = origin;
        made.consignmentNo = no;
        made.consignee = consignee;
        return made;
    }

    std::filesystem::path printFile = station.folders().root() / "report.prn";
    shell::Screens screens{app, printers, station.folders().root()};
};

std::string Header(int page) {
    return "BODYHEADER1|0431-2400100|ZNP|ANNA NAGAR|7|RAVI KUMAR|14-01-2025|DZNP70" + std::to_string(page) +
           "|*DZNP00070" + std::to_string(page) + "*|.|*000007*|.";
}

TEST_F(TemplatePrintTest, GroupedSendsEachSectionWithItsValuesAndWritesFirstPrintsOnly) {
    saveRunsheet(7, RunDate(), "Scanner",
                 {line("BLR", 1001, "ACME"), line("BLR", 1002, "ACME"), line("BLR", 1003, "ACME"),
                  line("MAA", 1004, "BETA"), line("ZNP", 5001, "BETA"), line("ZNP", 5002, "GAMMA")});
    gMainConnection->execute("UPDATE RunsheetDetails SET CreateDate = ? WHERE ConsignmentNo = 1001",
                             {db::DateTime::dateTime(2025, 1, 14, 17, 30, 5, 123)});
    frmRunsheetNewPrint& form = window();
    ASSERT_EQ(form.PrintRunsheetRtfGrouped(), LaserJobOutcome::Done);
    const std::string enteredBy = "OPER1 2025-01-14 17:30:00";
    const Pages expected = {
        {"TITLE", "BODYHEADER2", Header(1), "BODY1|1|BLR 1001|ACME", "BODY5A|*BLR0000001001*|17:30:05.123",
         "BODY1|2|BLR 1002|--do--", "BODY5A|*BLR0000001002*", "BODY1|3|BLR 1003|--do--", "BODY5A|*BLR0000001003*",
         "BODY3|3", "BODY1|4|MAA 1004|BETA", "BODY5A|*MAA0000001004*", "BODY4",
         "BODY7|4|" + enteredBy + "|Printed on: " + kPrintedAt},
        {"BODYHEADER2", Header(2), "BODY1|5|ZNP 5001|BETA", "BODY5A|*ZNP0000005001*", "BODY4",
         "BODY1|6|ZNP 5002|GAMMA", "BODY5A|*ZNP0000005002*", "BODY4",
         "BODY7|6|" + enteredBy + "|Printed on: " + kPrintedAt, "SUMMARY"}};
    EXPECT_EQ(sent(), expected);
    ASSERT_EQ(laser->jobs().size(), 1u);
    EXPECT_EQ(laser->jobs()[0].pages.size(), 2u);
    auto lines = stored(7, RunDate());
    ASSERT_EQ(lines.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[i].serialNo, i + 1);
        EXPECT_EQ(lines[i].pageNo, i < 4 ? 1 : 2);
        EXPECT_EQ(lines[i].barRsNo, i < 4 ? 701 : 702);
        EXPECT_EQ(lines[i].printStatus, 0);
    }

    // A reprint writes nothing and says so.
    gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = 9 WHERE ConsignmentNo = 1001");
    ASSERT_EQ(form.PrintRunsheetRtfGrouped(), LaserJobOutcome::Done);
    EXPECT_EQ(sent()[0].back(), "BODY7|4|" + enteredBy + "|Reprinted on: " + kPrintedAt);
    EXPECT_EQ(stored(7, RunDate())[0].pageNo, 9);
}

TEST_F(TemplatePrintTest, ByOriginAndListedGroupConsigneesWithTheirAddresses) {
    SavedLine noAddress = line("BLR", 1003, "BETA");
    noAddress.address1 = "";
    SavedLine newAddress = line("BLR", 1002, "ACME");
    newAddress.address1 = "2 NEW ROAD";
    saveRunsheet(7, RunDate(), "Scanner", {line("ZNP", 5001, "ACME"), line("BLR", 1001, "ACME"), newAddress,
                                           noAddress});
    frmRunsheetNewPrint& form = window();

    // One list in serial order, the branch worked on in the header.
    ASSERT_EQ(form.PrintRunsheetRtf(), LaserJobOutcome::Done);
    const Pages listed = {{"TITLE", "BODYHEADER2",
                           "BODYHEADER1|0431-2400100|MO|ANNA NAGAR|7|RAVI KUMAR|14-01-2025|*DZNP701*|.",
                           "BODY1|1|ZNP 5001|ACME", "BODY2|1 MAIN ROAD", "BODY5|ZENPUR", "BODY1|2|BLR 1001|--do--",
                           "BODY1|3|BLR 1002|--do--", "BODY2|2 NEW ROAD", "BODY3|3", "BODY1|4|BLR 1003|BETA",
                           "BODY5|ZENPUR", "BODY3|1", "SUMMARY|4|OPER1 " + kPrintedAt}};
    EXPECT_EQ(sent(), listed);
    auto lines = stored(7, RunDate());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].serialNo, i + 1);
        EXPECT_EQ(lines[i].pageNo, 1);
        EXPECT_EQ(lines[i].barRsNo, 701);
    }

    // Other stations first, then the home station on a page of its own,
    // renumbered in that order.
    gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = NULL, Bar_RSNo = NULL");
    ASSERT_EQ(form.PrintRunsheetRtfByOrigin(), LaserJobOutcome::Done);
    const std::string enteredBy = "OPER1 2025-01-14 17:30:00";
    const auto header = [](int page) {
        return "BODYHEADER1|0431-2400100|ZNP|ANNA NAGAR|7|RAVI KUMAR|14-01-2025|DZNP70" + std::to_string(page) +
               "|*DZNP70" + std::to_string(page) + "*|.|*000007*|.";
    };
    const Pages byOrigin = {
        {"TITLE", "BODYHEADER2", header(1), "BODY1|1|BLR 1001|ACME", "BODY2|1 MAIN ROAD", "BODY5|ZENPUR",
         "BODY1|2|BLR 1002|--do--", "BODY2|2 NEW ROAD", "BODY3||2", "BODY1|3|BLR 1003|BETA", "BODY6", "BODY5|ZENPUR",
         "BODY3||1", "BODY7|3|" + enteredBy + "| " + kPrintedAt},
        {"BODYHEADER2", header(2), "BODY1|4|ZNP 5001|ACME", "BODY2|1 MAIN ROAD", "BODY5|ZENPUR", "BODY3||1",
         "BODY7|4|" + enteredBy, "SUMMARY"}};
    EXPECT_EQ(sent(), byOrigin);
    lines = stored(7, RunDate());
    const std::vector<std::pair<std::string, int>> order = {{"BLR", 1}, {"BLR", 1}, {"BLR", 1}, {"ZNP", 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].origin, order[i].first);
        EXPECT_EQ(lines[i].serialNo, i + 1);
        EXPECT_EQ(lines[i].pageNo, order[i].second);
        EXPECT_EQ(lines[i].barRsNo, 700 + order[i].second);
    }
}

// How many lines each print puts on its first page of ten lines of one
// consignee: the page breaks after the line that reaches its limit (50, 74
// or 54 lines of 81) with this template's section heights.
TEST_F(TemplatePrintTest, PagesBreakAtEachPrintsLimit) {
    std::vector<SavedLine> lines;
    for (int i = 0; i < 10; ++i) lines.push_back(line("BLR", 1001 + i, "ACME"));
    saveRunsheet(7, RunDate(), "Scanner", lines);
    frmRunsheetNewPrint& form = window();
    struct Case {
        const char* name;
        LaserJobOutcome (frmRunsheetNewPrint::*print)();
        long firstPage;
        std::string passEnd;  // the last section of the pass: "" when none
    };
    // The listed print stamps the lines, so the others reprint them.
    const std::string ended = "BODY7|10|OPER1 2025-01-14 17:30:00|";
    const Case cases[] = {
        {"listed", &frmRunsheetNewPrint::PrintRunsheetRtf, 6, ""},
        {"by origin", &frmRunsheetNewPrint::PrintRunsheetRtfByOrigin, 6, ended + " " + kPrintedAt},
        {"grouped", &frmRunsheetNewPrint::PrintRunsheetRtfGrouped, 4, ended + "Reprinted on: " + kPrintedAt},
        {"address", &frmRunsheetNewPrint::PrintRunsheetRtfAddress, 5, ended + "Reprinted on:" + kPrintedAt},
        {"barcode", &frmRunsheetNewPrint::PrintRunsheetRtfBarcode, 4, ended + "Reprinted On: " + kPrintedAt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ((form.*c.print)(), LaserJobOutcome::Done);
        const Pages pages = sent();
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(count(pages[0], "BODY1|"), c.firstPage);
        EXPECT_EQ(pages[0].back(), "BODY4");
        if (!c.passEnd.empty()) { EXPECT_EQ(count(pages.back(), c.passEnd), 1) << pages.back().back(); }
        // The first line of the new page shows the consignee in full.
        EXPECT_EQ(count(pages[1], "BODY1|" + std::to_string(c.firstPage + 1) + "|BLR " +
                                      std::to_string(1001 + c.firstPage) + "|ACME"),
                  1);
        EXPECT_EQ(count(pages[1], "BODYHEADER1|"), 1);
    }
    // Every page's lines were stamped with that page at the first print.
    const auto stamped = stored(7, RunDate());
    EXPECT_EQ(stamped[5].pageNo, 1);
    EXPECT_EQ(stamped[6].pageNo, 2);
    EXPECT_EQ(stamped[6].barRsNo, 702);
}

TEST_F(TemplatePrintTest, NoRunsheetNumberZeroOrEmptyRunsheetSendsWhatItMay) {
    saveRunsheet(7, RunDate(), "Scanner", {});
    // Before a run sheet is found, and for number 0, nothing is sent.
    frmRunsheetNewPrint& unfound = window(false);
    EXPECT_EQ(unfound.PrintRunsheetRtfGrouped(), LaserJobOutcome::Refused);
    unfound.unload();
    frmRunsheetNewPrint& form = window();
    const std::string number = form.txtRunsheetNo.text();
    form.txtRunsheetNo.setText("0");
    EXPECT_EQ(form.PrintRunsheetRtfBarcode(), LaserJobOutcome::Refused);
    EXPECT_FALSE(std::filesystem::exists(printFile));
    EXPECT_TRUE(laser->jobs().empty());
    form.txtRunsheetNo.setText(number);

    // A run sheet without lines: the listed print sends nothing, the others
    // their summary alone.
    EXPECT_EQ(form.PrintRunsheetRtf(), LaserJobOutcome::Done);
    EXPECT_FALSE(std::filesystem::exists(printFile));
    EXPECT_EQ(form.PrintRunsheetRtfAddress(), LaserJobOutcome::Done);
    EXPECT_EQ(sent(), (Pages{{"SUMMARY"}}));
}

TEST_F(TemplatePrintTest, ARunsheetNeedingAHundredthPageIsRefusedWithNothingPrintedOrWritten) {
    // Four lines a page in the grouped print: the 397th line needs page 100.
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(400, "BLR", 100001));
    frmRunsheetNewPrint& form = window();
    driver.answerDefault();
    EXPECT_EQ(form.PrintRunsheetRtfGrouped(), LaserJobOutcome::Refused);
    ASSERT_EQ(driver.prompts().size(), 1u);
    EXPECT_NE(driver.prompts()[0].find("Runsheet No. 7"), std::string::npos) << driver.prompts()[0];
    EXPECT_TRUE(laser->jobs().empty());
    EXPECT_FALSE(std::filesystem::exists(printFile));
    const auto lines = stored(7, RunDate());
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const auto& l) { return l.pageNo.has_value(); }));

    // The next print starts a report of its own, from page 1.
    gMainConnection->execute("DELETE FROM RunsheetDetails WHERE ConsignmentNo > 100005");
    ASSERT_EQ(form.PrintRunsheetRtfGrouped(), LaserJobOutcome::Done);
    const Pages pages = sent();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0][2], Header(1));
}

// The shipped template on the laser: every field stands at its column,
// whatever the script of the value before it, and a value wider in its own
// face than its field stays within it: the header's run sheet number and
// date after a Devanagari area and a CJK contact, the consignees and
// addresses of a Devanagari and a CJK line from their columns.
TEST_F(TemplatePrintTest, TheShippedTemplateSetsEachFieldAtItsColumnInAnyScript) {
    const std::string devanagari = "\u0930\u093e\u092e \u0915\u0941\u092e\u093e\u0930 \u0928\u0917\u0930";
    std::string cjk;
    for (int i = 0; i < 60; ++i) cjk += "\u6771";
    gMainConnection->execute("UPDATE Run_AreaMaster SET AreaName = ? WHERE AreaCode = 'A01'", {devanagari});
    SavedLine hindi = line("BLR", 1001, devanagari), chinese = line("BLR", 1002, cjk);
    hindi.address1 = devanagari;
    chinese.address1 = cjk;
    saveRunsheet(7, RunDate(), "Scanner", {hindi, chinese}, "A01", "ZNP", ui::substrChars(cjk, 0, 50));
    testing::ScopedEnv home;
    home.set("DESPATCHLY_HOME", PROGRAM_FOLDER);
    common::gRtfTemplateFile.clear();
    frmRunsheetNewPrint& form = window();
    ASSERT_EQ(form.PrintRunsheetRtf(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs().size(), 1u);
    const gfx::PrintJob& job = laser->jobs()[0];
    const gfx::DrawnPage& page = job.pages.at(0);
    const std::vector<testing::PlacedText> title = testing::PlacesOf(page, "DELIVERY RUNSHEET");
    ASSERT_EQ(title.size(), 1u);
    const double pitch = gfx::textWidthTwips(title[0].font, "M");
    const auto startsAt = [&](const std::string& text, std::size_t occurrences, std::size_t column) {
        const std::vector<testing::PlacedText> places = testing::PlacesOf(page, text);
        ASSERT_EQ(places.size(), occurrences) << text;
        for (const testing::PlacedText& place : places)
            EXPECT_NEAR(place.x, static_cast<double>(column) * pitch, 0.5)
                << text.substr(0, 12) << " at " << testing::Points(place.x) << " pt";
    };
    // "Area : {3,-30}  RS No.: {4}", "Staff : {5,-29}  RS Date: {6}".
    startsAt("RS No.:", 1, 39);
    startsAt("RS Date:", 1, 39);
    // The area name from column 7, the contact from 8, each consignee
    // ("{1,-4}  {2,-18}  {3,-40}") and address ("{1}  {2}" after 26
    // blanks) from 26, each within its field.
    struct Value {
        std::size_t column, end;
    };
    const auto valuesOf = [&](const std::string& first) {
        std::vector<Value> values;
        for (const gfx::PrintedText& piece : gfx::textsOf(page)) {
            if (!piece.text.starts_with(first)) continue;
            const double end = piece.x + gfx::textWidthTwips(piece.font, piece.text);
            values.push_back({static_cast<std::size_t>(std::lround(piece.x / pitch)),
                              static_cast<std::size_t>(std::ceil(end / pitch - 0.01))});
            EXPECT_NEAR(piece.x, static_cast<double>(values.back().column) * pitch, 0.5) << piece.text;
        }
        return values;
    };
    const auto expect = [](const std::vector<Value>& values, const std::vector<Value>& fields) {
        ASSERT_EQ(values.size(), fields.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(values[i].column, fields[i].column);
            EXPECT_LE(values[i].end, fields[i].end);
        }
    };
    expect(valuesOf("\u0930"), {{7, 37}, {26, 66}, {26, 26 + ui::charCount(devanagari)}});
    expect(valuesOf("\u6771"), {{8, 37}, {26, 66}, {26, 86}});
    EXPECT_EQ(testing::ItemsPastPrintableArea(job), std::vector<std::string>{});
    EXPECT_EQ(testing::SheetsBelowReadableSize(job), std::vector<std::string>{});
}

// The shipped template on the laser with a consignee and an address in
// every script of the table, a Bengali area and a Telugu contact on the
// "Staff :" line: every value prints its letters (none by a face lacking
// them, none as a box or a filled shape, every face in the PDF) and its ink
// ends before what stands after it on its line.
TEST_F(TemplatePrintTest, EveryValuePrintsItsLettersWithinItsFieldInAnyScript) {
    const std::vector<testing::ScriptName>& names = testing::NamesInEveryScript();
    const std::string bengali = names.front().name;
    const std::string area = testing::FirstLetters(bengali, 30);
    gMainConnection->execute("UPDATE Run_AreaMaster SET AreaName = ? WHERE AreaCode = 'A01'", {area});
    std::vector<SavedLine> lines;
    std::int64_t number = 3000;
    for (const testing::ScriptName& name : names) {
        SavedLine saved = line("BLR", ++number, name.name);
        saved.address1 = name.name;
        lines.push_back(saved);
    }
    const std::string telugu = "\u0c30\u0c3e\u0c2e\u0c3e\u0c30\u0c3e\u0c35\u0c41 \u0c17\u0c3e\u0c30\u0c41";
    saveRunsheet(7, RunDate(), "Scanner", lines, "A01", "ZNP", telugu);
    testing::ScopedEnv home;
    home.set("DESPATCHLY_HOME", PROGRAM_FOLDER);
    common::gRtfTemplateFile.clear();
    frmRunsheetNewPrint& form = window();
    ASSERT_EQ(form.PrintRunsheetRtf(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs().size(), 1u);
    const gfx::PrintJob& job = laser->jobs()[0];
    const testing::PdfFaults pdf = testing::ReadBackPdf(job, station.folders().root() / "template.pdf");
    EXPECT_EQ(pdf.missingGlyphs, 0);
    EXPECT_EQ(pdf.filledShapes, 0);
    EXPECT_EQ(pdf.notEmbedded, std::vector<std::string>{});
    const std::vector<testing::DrawnText> drawn = testing::TextsBeyondAscii(job);
    std::size_t staff = 0;
    for (const testing::DrawnText& text : drawn) {
        EXPECT_EQ(text.lost, std::vector<std::string>{}) << text.item->text;
        EXPECT_GE(text.item->font->sizePoints, 6) << text.item->text;
        if (std::string_view(telugu).starts_with(std::string_view(text.item->text).substr(0, 9))) ++staff;
    }
    EXPECT_GE(staff, 1u);  // on every page's header
    EXPECT_EQ(testing::InkIntoNeighbours(job, drawn), std::vector<std::string>{});
    testing::RecordClearances("template", testing::InkClearances(job, drawn));
    EXPECT_EQ(testing::ItemsPastPrintableArea(job), std::vector<std::string>{});
    EXPECT_EQ(testing::SheetsBelowReadableSize(job), std::vector<std::string>{});
}

} // namespace
} // namespace despatchly::runsheet
