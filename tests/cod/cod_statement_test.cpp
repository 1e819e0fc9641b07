// The COD daily statement: a branch's delivered COD consignments of a range
// of days, in the grid, in its CSV file and on paper.

#include "cod_station.h"

#include "cod/frm_cod_daily_statement.h"
#include "common/grid_export.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "support/drawn_text.h"
#include "support/failing_folder.h"
#include "support/installed_faces.h"
#include "support/print_fit.h"
#include "support/placed_text.h"
#include "support/printable_area.h"
#include "tools.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace despatchly::testing {
namespace {

using gfx::tools::quote;
using gfx::tools::run;
using ui::MsgResult;

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CodStatementTest : public CodRunsheetTest {
public:
    static constexpr const char* kItem = "mnu_COD_Statement";
    static constexpr const char* kForm = "frmCODDailyStatement";

    // Two run sheets of today of the branch and one of another branch; COD
    // lines delivered and not, and a delivered line of another origin. A run
    // sheet of the day before has the number of one of today's.
    void SetUp() override {
        CodRunsheetTest::SetUp();
        Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, RunsheetMode) VALUES "
              "(4711, ?, 'ZNP', 'COD'), (4712, ?, 'ZNP', 'COD'), (4713, ?, 'BLR', 'COD'), (4711, ?, 'ZNP', 'COD')",
              {Today(), Today(), Today(), runsheet::FromLocal(runsheet::ToLocal(Today()) - std::chrono::days(1))});
        struct Line {
            long long number;
            long long runsheetNo;
            const char* reason;
            double amount;
        };
        for (const Line& l : {Line{300, 4711, "DE", 100}, Line{100, 4711, "DE", 250.5}, Line{200, 4712, "DE", 1000},
                              Line{150, 4712, "NC", 75}, Line{400, 4713, "DE", 60}}) {
            AddLine("PC-1", l.number, Today(), l.runsheetNo, "D", 1, l.reason);
            Month("UPDATE RunsheetDetails SET COD_AMOUNT = ? WHERE ConsignmentNo = ?", {l.amount, l.number});
        }
        AddLine("PC-1", 500, Today(), 4712, "D", 1, "DE");
        Month("UPDATE RunsheetDetails SET Origin = 'BLR' WHERE ConsignmentNo = 500");
        recorder = static_cast<gfx::RecordingPrinter*>(
            &printers->add(std::make_unique<gfx::RecordingPrinter>("Station Laser", &printers->forms())));
        printers->setCurrent("Station Laser");
    }
    // The branch list of the day, its branch taken, and Show.
    void ShowToday(ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCODDailyStatement&>(form);
        driver.focus("dtpRSTDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(s.cboBranch.listCount(), 1);  // a branch installation sees its own branch
        driver.pick("cboBranch", "ZNP");
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "cmdShow");
        driver.click("cmdShow");
    }
    gfx::RecordingPrinter* recorder = nullptr;
};

TEST_F(CodStatementTest, TheStatementListsTheDeliveredCodLinesRunsheetByRunsheet) {
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCODDailyStatement&>(form);
        EXPECT_EQ(s.caption(), "COD Daily Statement.");
        ShowToday(form);
        grid::CellGrid& grid = s.CellGrid1;
        ASSERT_EQ(grid.Rows(), 3);
        const char* expected[][3] = {{"1", "4711", "COD100"}, {"3", "4711", "COD300"}, {"2", "4712", "COD200"}};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid.CellText(row, 0), expected[row][0]) << row;
            EXPECT_EQ(grid.CellText(row, 3), expected[row][1]) << row;
            EXPECT_EQ(grid.CellText(row, 4), expected[row][2]) << row;
        }
        EXPECT_EQ(grid.CellText(0, 2), "COD ZONE");
        EXPECT_DOUBLE_EQ(grid.TotalsCol(5), 1350.5);

        // A new station has no export folder yet: the export makes it.
        const std::filesystem::path folder = common::ExcelExportFolder();
        ASSERT_FALSE(std::filesystem::exists(folder));
        driver.answer(MsgResult::No);
        driver.click("cmdExcel");
        const std::string day = ui::formatDateTime(runsheet::ToLocal(Today()), "dd-MMM-yyyy");
        const std::string file = "COD_Delivery_Report_ZNP_" + day + "_" + day + ".csv";
        EXPECT_EQ(LastPrompt(), "File " + file + " was saved to your Application Excel path " + folder.string() +
                                    ".\r\nDo you want to open it?");
        std::ifstream csv(folder / file);
        std::string first;
        std::getline(csv, first);
        EXPECT_EQ(first.substr(0, 19), "COD Daily Statement");

        // A range without run sheets gives no branch.
        s.dtpRSFDate.setValue(runsheet::ToLocal(db::DateTime::date(2020, 1, 1)));
        s.dtpRSTDate.setValue(runsheet::ToLocal(db::DateTime::date(2020, 1, 2)));
        driver.answerDefault();
        driver.focus("dtpRSTDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(LastPrompt(), "There is No Runsheet Details");
        s.dtpRSFDate.setValue(runsheet::ToLocal(db::DateTime::date(2020, 1, 3)));
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(LastPrompt(), "Select Correct From/To Date");
        EXPECT_EQ(Focused(), "dtpRSTDate");
    });
}

// At the main office the branch list holds every branch with a run sheet of
// the range, none of the day before or after.
TEST_F(CodStatementTest, AtTheMainOfficeTheBranchesAreThoseOfTheRange) {
    common::gMainOffice = true;
    const std::chrono::local_seconds today = runsheet::ToLocal(Today());
    Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, RunsheetMode) VALUES "
          "(4714, ?, 'CJB', 'COD'), (4715, ?, 'MYS', 'COD')",
          {runsheet::FromLocal(today - std::chrono::days(1)), runsheet::FromLocal(today + std::chrono::days(1))});
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCODDailyStatement&>(form);
        driver.focus("dtpRSTDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(s.cboBranch.listCount(), 2);
        EXPECT_EQ(s.cboBranch.list(0), "BLR");
        EXPECT_EQ(s.cboBranch.list(1), "ZNP");
    });
}

// The Excel button again after an earlier export: a full disk or a
// read-only folder is told with the file and its cause, and the earlier file
// stays as it was, with no part of the new one beside it.
TEST_F(CodStatementTest, AFailedExportKeepsTheEarlierFileWhole) {
    using despatchly::testing::FailingFolder;
    namespace fs = std::filesystem;
    const std::string day = ui::formatDateTime(runsheet::ToLocal(Today()), "dd-MMM-yyyy");
    const std::string file = "COD_Delivery_Report_ZNP_" + day + "_" + day + ".csv";
    struct Case {
        FolderFault fault;
        const char* error;
    };
    for (const Case& c : {Case{FolderFault::DiskFull, "Error# 61\r\nDisk full"},
                          Case{FolderFault::ReadOnly, "Error# 70\r\nPermission denied"}}) {
        SCOPED_TRACE(c.error);
        FromMenu(kItem, kForm, [&](ui::Form& form) {
            ShowToday(form);
            driver.answer(MsgResult::No);
            driver.click("cmdExcel");
            const fs::path folder = common::ExcelExportFolder();
            const std::string earlier = FileText(folder / file);
            ASSERT_FALSE(earlier.empty());
            Month("UPDATE RunsheetDetails SET COD_AMOUNT = 999 WHERE ConsignmentNo = 300");
            driver.click("cmdShow");
            driver.answerDefault();
            {
                FailingFolder failing(folder, c.fault);
                driver.click("cmdExcel");
            }
            EXPECT_EQ(LastPrompt(), std::string(c.error) + "\r\n" + file + " was not saved in " + folder.string() +
                                        ": " + FailingFolder::cause(c.fault) + ".");
            EXPECT_EQ(FileText(folder / file), earlier);
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
            EXPECT_EQ(names, std::vector<std::string>{file});
        });
    }
}

// A route name typed as a formula reaches the file as text.
TEST_F(CodStatementTest, ARouteNameThatReadsAsAFormulaIsWrittenAsText) {
    Month("UPDATE Run_AreaMaster SET AreaName = ? WHERE AreaCode = 'C01'", {std::string("=HYPERLINK(\"http://x\")")});
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        ShowToday(form);
        driver.answer(MsgResult::No);
        driver.click("cmdExcel");
    });
    const std::string day = ui::formatDateTime(runsheet::ToLocal(Today()), "dd-MMM-yyyy");
    const std::string csv =
        FileText(common::ExcelExportFolder() / ("COD_Delivery_Report_ZNP_" + day + "_" + day + ".csv"));
    EXPECT_NE(csv.find(",\"'=HYPERLINK(\"\"http://x\"\")\","), std::string::npos) << csv;
    EXPECT_EQ(csv.find(",=HYPERLINK"), std::string::npos) << csv;
}

TEST_F(CodStatementTest, PrintPrintsOncePreviewAndPrintAllOnceCancelNever) {
    struct Case {
        const char* name;
        const char* setUpButton;
        bool printAll;
        std::size_t jobs;
    };
    const Case cases[] = {{"Preview, then Print All", "cmdPreview", true, 1},
                          {"Print", "cmdPrint", false, 1},
                          {"Preview, then leave", "cmdPreview", false, 0},
                          {"Cancel", "cmdQuit", false, 0}};
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        ShowToday(form);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::size_t before = recorder->jobs().size();
            driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click(c.setUpButton); });
            if (std::string(c.setUpButton) == "cmdPreview")
                driver.onModal("frmPagePreview", [&](ui::Form&) {
                    if (c.printAll) {
                        driver.click("cmd_print");
                        driver.click("cmdPrint");
                    } else {
                        driver.click("cmd_quit");
                    }
                });
            driver.click("cmdPrint");
            ASSERT_EQ(recorder->jobs().size(), before + c.jobs);
        }
        const auto lines = recorder->lineTexts(0, 0);
        auto has = [&](const std::string& text) {
            for (const auto& line : lines)
                if (line.find(text) != std::string::npos)
                    return true;
            return false;
        };
        EXPECT_TRUE(has("Tarvolan Couriers,Zenpur"));
        EXPECT_TRUE(has("COD Delivery Statement - Branch: ZNP"));
        EXPECT_TRUE(has("Page No.1"));
        EXPECT_TRUE(has("SNo  DRS Date   Area Name"));
        EXPECT_TRUE(has("COD100"));
        EXPECT_TRUE(has("Total"));
        EXPECT_TRUE(has("1350.50"));
        EXPECT_TRUE(has("Printed Date & Time:"));
    });
}

// Every amount and the total end where the amount column ends, under the
// end of its heading: the column's largest amount and one of twelve
// characters beside a small one, and a total wider still, each whole, a
// wider one set smaller down to a readable face.
TEST_F(CodStatementTest, AmountsAndTheTotalKeepTheirRightEdgeAtTheColumnsLargest) {
    Month("UPDATE RunsheetDetails SET COD_AMOUNT = 9999999999.99 WHERE ConsignmentNo = 200");
    Month("UPDATE RunsheetDetails SET COD_AMOUNT = 123456789.5 WHERE ConsignmentNo = 100");
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        ShowToday(form);
        driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPrint"); });
        driver.click("cmdPrint");
    });
    ASSERT_EQ(recorder->jobs().size(), 1u);
    const gfx::PrintJob& job = recorder->jobs()[0];
    const gfx::DrawnPage& page = job.pages.at(0);
    const std::vector<PlacedText> heading = PlacesOf(page, "COD Amount");
    ASSERT_EQ(heading.size(), 1u);
    for (const char* amount : {"100.00", "123456789.50", "9999999999.99", "10123456889.49"}) {
        SCOPED_TRACE(amount);
        const std::vector<PlacedText> places = PlacesOf(page, amount);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_NEAR(places[0].right, heading[0].right, 0.5)
            << Points(places[0].right - heading[0].right) << " pt to the right of the column's edge at "
            << Points(heading[0].right) << " pt";
        // Its nine characters' field and the blank before it, in the
        // statement's face of one width a character: clear of the
        // consignment number's field.
        const double fieldLeft = heading[0].right - 10 * gfx::textWidthTwips(heading[0].font, "0");
        EXPECT_GE(places[0].x, fieldLeft - 0.5)
            << Points(fieldLeft - places[0].x) << " pt into the consignment number's field";
    }
    EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
    EXPECT_EQ(SheetsBelowReadableSize(job), std::vector<std::string>{});
}

// An area name in any script of the table (cut to the 30 characters the
// area master keeps) prints its letters within its field, and the DRS
// number, the consignment and the amount after it stand at their columns
// as after a Latin name: from columns 48 and 61, the amount ending at 86.
TEST_F(CodStatementTest, EachFieldStandsAtItsColumnAfterAnAreaNameInAnyScript) {
    Month("DELETE FROM RunsheetDetails");
    const std::vector<ScriptName>& names = NamesInEveryScript();
    struct Row {
        std::string area, consignment;
    };
    std::vector<Row> rows;
    long long number = 9000;
    for (std::size_t i = 0; i <= names.size(); ++i) {
        // The table's names, then a Latin one beside them.
        const std::string name = i < names.size() ? std::string(names[i].name) : "ANNA NAGAR WEST EXTENSION";
        const std::string area = FirstLetters(name, 30);
        const std::string code = "S" + std::to_string(i);
        Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
              "VALUES (?, ?, 'ZNP', 1, 1)",
              {code, area});
        AddLine("PC-1", ++number, Today(), 4711, "D", 1, "DE");
        Month("UPDATE RunsheetDetails SET AreaCode = ?, COD_AMOUNT = 1234.5 WHERE ConsignmentNo = ?", {code, number});
        rows.push_back({area, "COD" + std::to_string(number)});
    }
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        ShowToday(form);
        driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPrint"); });
        driver.click("cmdPrint");
    });
    ASSERT_EQ(recorder->jobs().size(), 1u);
    const gfx::PrintJob& job = recorder->jobs()[0];
    const PdfFaults pdf = ReadBackPdf(job, station.folders().root() / "statement.pdf");
    EXPECT_EQ(pdf.missingGlyphs, 0);
    EXPECT_EQ(pdf.filledShapes, 0);
    EXPECT_EQ(pdf.notEmbedded, std::vector<std::string>{});
    const std::vector<DrawnText> drawn = TextsBeyondAscii(job);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.area);
        std::vector<PlacedText> consignment;
        const gfx::DrawnPage* page = nullptr;
        for (const gfx::DrawnPage& each : job.pages)
            if (consignment = PlacesOf(each, row.consignment); !consignment.empty()) {
                page = &each;
                break;
            }
        ASSERT_EQ(consignment.size(), 1u);
        const std::vector<PlacedText> heading = PlacesOf(*page, "SNo  DRS Date");
        ASSERT_EQ(heading.size(), 1u);
        const double margin = heading[0].x, pitch = gfx::textWidthTwips(heading[0].font, "0");
        const auto column = [&](int at) { return margin + at * pitch; };
        const double y = consignment[0].y;
        EXPECT_NEAR(consignment[0].x, column(61), 0.5) << Points(consignment[0].x - column(61)) << " pt off";
        const std::vector<PlacedText> runsheetNo = PlacesOnLine(*page, "4711", y);
        ASSERT_EQ(runsheetNo.size(), 1u);
        EXPECT_NEAR(runsheetNo[0].x, column(49), 0.5) << Points(runsheetNo[0].x - column(49)) << " pt off";
        const std::vector<PlacedText> amount = PlacesOnLine(*page, "1234.50", y);
        ASSERT_EQ(amount.size(), 1u);
        EXPECT_NEAR(amount[0].right, column(86), 0.5) << Points(amount[0].right - column(86)) << " pt off";
        // The area from its column; drawn apart from the line (its faces
        // do not measure its columns), its ink within its field, the two
        // blanks after it clear.
        const std::string start = FirstLetters(row.area, 6);
        const std::vector<PlacedText> area = PlacesOnLine(*page, start, y);
        ASSERT_EQ(area.size(), 1u) << "the area not on its line";
        EXPECT_NEAR(area[0].x, column(16), 0.5) << Points(area[0].x - column(16)) << " pt off";
        for (const DrawnText& text : drawn) {
            if (std::abs(text.item->y - y) > 60 || !std::string_view(text.item->text).starts_with(start)) continue;
            EXPECT_EQ(text.lost, std::vector<std::string>{});
            ASSERT_TRUE(text.ink.any);
            EXPECT_GE(text.ink.left, column(16) - 20) << Points(column(16) - text.ink.left) << " pt before its field";
            EXPECT_LE(text.ink.right, column(46)) << Points(text.ink.right - column(46)) << " pt past its field";
        }
    }
    EXPECT_EQ(InkIntoNeighbours(job, drawn), std::vector<std::string>{});
    RecordClearances("statement", InkClearances(job, drawn));
    EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
    EXPECT_EQ(SheetsBelowReadableSize(job), std::vector<std::string>{});
}

// The closing rule, total and print time follow the last row on its page
// while they fit above the room the page keeps at its foot; a page a row
// or two short of full sends them under the next page's header instead of
// past its sheet.
TEST_F(CodStatementTest, TheClosingLinesStayOnASheetUnderAHeader) {
    int added = 3;  // the branch's delivered lines of the day
    for (const int rows : {59, 60, 61}) {
        SCOPED_TRACE(rows);
        for (; added < rows; ++added) {
            AddLine("PC-1", 1000 + added, Today(), 4711, "D", 1, "DE");
            Month("UPDATE RunsheetDetails SET COD_AMOUNT = 10 WHERE ConsignmentNo = ?", {1000 + added});
        }
        FromMenu(kItem, kForm, [&](ui::Form& form) {
            ShowToday(form);
            driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPrint"); });
            driver.click("cmdPrint");
        });
        const gfx::PrintJob& job = recorder->jobs().back();
        EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
        ExpectHeadedPages(PagesOf(job), "SNo  DRS Date");
        EXPECT_EQ(PagesOf(job).back().back().rfind(" Printed Date & Time:", 0), 0u);
    }
}

TEST_F(CodStatementTest, OnThePdfPrinterTheStatementIsASoundPdf) {
    ASSERT_TRUE(printers->setCurrent(gfx::PdfPrinter::kDeviceName));
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        ShowToday(form);
        driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPrint"); });
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printers->pdf().files().size(), 1u);
    const auto pdf = printers->pdf().files()[0];
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const char* expected : {"COD Delivery Statement - Branch: ZNP", "COD ZONE", "COD300", "1000.00", "Total",
                                 "1350.50"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
} // namespace despatchly::testing
