// The delivery and proof-of-delivery report screens' print commands in the
// table of every print command (support/print_fit.h): opened by the menu
// command, printed with the print button. A new print command joins with
// one row of the table.

#include "delivery_station.h"
#include "runsheet_rows.h"

#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "reports/manifest/manifest_report_screens.h"
#include "shell/menu_commands.h"
#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using testing::DeliveryStation;
using testing::Words;

// A station with the steps many of the reports share: opening from the menu, passing the filters,
// Show and Print. The table below pairs these with functions that fill the data.
class PrintFitStation : public DeliveryStation {
public:
    PrintFitStation() {
        gAdminConnection = station.openAdmin();
        // The manifest reports at the end of the table have screens of their own to register.
        RegisterManifestReportScreens();
    }

    // The steps get no form, because they reach the controls by name through the driver.
    void openAndPrint(const std::string& item, const std::string& form, const std::function<void()>& steps) {
        openFromMenu(item, form, [&](ui::Form&) { steps(); });
    }
    // Enter through the date pickers and the lists, leaving each filter blank.
    void enterThrough(const std::string& firstPicker, int lists) {
        driver.focus(firstPicker);
        // One Enter for each of the two date pickers, then one for each list. With three lists
        // that is five, and the focus must start in the first picker for the count to come out
        // right.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        for (int i = 0; i < lists; ++i) driver.press(ui::key::Return);
    }
    // Show, Enter in the grid and Print.
    void showAndPrint() {
        driver.click("cmdShow");
        // Enter in the grid comes between Show and Print, as a user would go on to the print
        // button.
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    }
    // A return POD header of a branch of its own for each row, its branch
    // and run sheet numbered from 2001 so that neither reads as a serial.
    static void returnPodHeaders(int first, int last) {
        db::Transaction transaction(*gMainConnection);
        // Row 1 is BRANCH 2001 on run sheet 2001 and row 1001 is BRANCH 3001. No value here is
        // 1000, so only the serial of row 1000 can print as that number.
        for (int r = first; r <= last; ++r)
            gMainConnection->execute("INSERT INTO tab_ReturnPODMaster (ReturnPODDate, RunsheetDate, BranchCode, "
                                     "DlyAreaName, TotDocs, RSNo) VALUES (?, ?, ?, 'AREA', 2, ?)",
                                     {DateOf(Today() + days{1}), DateOf(Today()), "BRANCH " + std::to_string(2000 + r),
                                      2000 + r});
        transaction.commit();
    }

    // Incoming manifest lines `first` to `last` of today, of the document or
    // the parcel manifests.
    void addManifestLines(const char* table, int first, int last) {
        db::Transaction transaction(*gMainConnection);
        // The range gives the number of lines, while `next` gives their consignments and serials,
        // so these stay distinct even when a station is filled more than once.
        for (int i = first; i <= last; ++i, ++next)
            gMainConnection->execute(std::string("INSERT INTO ") + table +
                                         " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                                         "Weight, Status, Remarks) VALUES (?, 5001, 'MAA', 'ABC', ?, ?, 12.5, "
                                         "'MISROUTE', 'DAMAGED')",
                                     {DateOf(Today()), 600000 + next, next});
        transaction.commit();
    }

    // The next free number for consignments, serials and, in one report, run sheets. The filling
    // functions share it and only count it up, so their rows do not clash within a station.
    int next = 1;
};

using PrintCommand = testing::PrintCommand<PrintFitStation>;

// A day's run sheets, one for each row, each with an open line.
void OpenRunsheets(PrintFitStation& s, int first, int last) {
    // Run sheets 1001 on, with one line each so that one run sheet makes one printed row. Both the
    // non-closed and the non-printed reports are filled this way, as such a line has neither a
    // status nor a print number.
    for (int i = first; i <= last; ++i) {
        s.addRunsheet(PrintFitStation::Today(), {1000 + i});
        s.addStatusLines(PrintFitStation::Today(), 1000 + i, {{}});
    }
}

// Run sheet 7 with `count` open lines more, so that the open lines of the
// day pass 999 with no run sheet or consignment numbered 1000.
void BusyOpenRunsheet(PrintFitStation& s, int count) {
    s.addRunsheet(PrintFitStation::Today(), {7});
    // All the lines go on one run sheet, so the number of rows grows by `count` while only the
    // number 7 is added to the run sheets.
    s.addStatusLines(PrintFitStation::Today(), 7, std::vector<testing::StatusLine>(static_cast<std::size_t>(count)));
}

// Return PODs of today, one in a delivery area of each of branches B101 on.
void ReturnPodsByBranch(PrintFitStation& s, int first, int last) {
    db::Transaction transaction(*gMainConnection);
    // The branch number doubles as the DelyId that joins a return POD to its area. It must not
    // repeat within a station, while the consignment follows the station's own counter.
    for (int b = first; b <= last; ++b, ++s.next) {
        gMainConnection->execute("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (?, ?, ?)",
                                 {b, "B" + std::to_string(100 + b), "AREA " + std::to_string(b)});
        gMainConnection->execute("INSERT INTO ReturnPOD (ReturnDate, DelyId, Origin, RunSheetNo, ConsignmentNo, "
                                 "SerialNo) VALUES (?, ?, 'BLR', 501, ?, ?)",
                                 {DateOf(PrintFitStation::Today()), b, 40000 + s.next, s.next});
    }
    transaction.commit();
}

// Delivered lines `first` to `last` of run sheet 501 whose PODs came back
// tomorrow.
void ReturnPodLines(PrintFitStation& s, int first, int last) {
    db::Transaction transaction(*gMainConnection);
    // All lines share run sheet 501, and the consignments start at 70001, so beside the serials no
    // number on the page comes near 1000.
    for (int i = first; i <= last; ++i, ++s.next)
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, StaffCode, "
            "BranchCode, AreaName, DRSNo, ReturnPODDate, ReasonCode) VALUES (501, ?, 'BLR', ?, ?, '4001', "
            "'ZENPUR MAIN', 'KORAMANGALA', 71, ?, 'DE')",
            {DateOf(PrintFitStation::Today()), 70000 + s.next, s.next, DateOf(PrintFitStation::Today() + days{1})});
    transaction.commit();
}

// Each row gives a name, the rows a full page takes, the start of the column heading, how to fill
// and how to print. Where serials can pass 999 a last member fills up to 1001 rows and names the
// serial to look for; it starts from 57, so it counts on 56 rows being there. The delivery report
// must stay first, because the two tests at the end use kCommands[0].
const PrintCommand kCommands[] = {
    {"DeliveryReport", 60, "SNo RSNo.",
     [](PrintFitStation& s, int first, int last) {
         // The area is added with the first range only; later ranges on the same station use it
         // again.
         if (first == 1) s.addArea("A01", "KORAMANGALA");
         for (int i = first; i <= last; ++i) {
             s.addRunsheet(PrintFitStation::Today(), {1000 + i, "A01", "Scanner", 1, "ZNP", "4001"});
             // One delivered line and one not, so each run sheet prints as 1, 1 and a total of 2.
             s.addLines(PrintFitStation::Today(), 1000 + i, {"DE", "NA"});
         }
     },
     [](PrintFitStation& s) {
         s.openAndPrint(DeliveryStation::kItem, DeliveryStation::kForm, [&] {
             s.enterFilters();
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    {"ReturnPodReport", 55, "SNo Origin  Con. No", ReturnPodLines,
     [](PrintFitStation& s) {
         s.openAndPrint("mnuRetPODReport", "frmReturnPODRpt", [&] {
             // Five Enters in all, two for the dates and three for the lists.
             s.enterThrough("dtpFromDate", 3);
             s.showAndPrint();
         });
     },
     testing::PastThreeDigits<PrintFitStation>{[](PrintFitStation& s) { ReturnPodLines(s, 57, 1001); }, "1000"}},
    {"BranchWiseDeliveryReport", 55, "S.No BCode",
     [](PrintFitStation& s, int first, int last) {
         // Each branch gets one run sheet, numbered from the station's counter, so one run sheet
         // again makes one printed row.
         for (int b = first; b <= last; ++b)
             gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, "
                                      "DocumentsCount) VALUES (?, ?, ?, 2)",
                                      {s.next++, DateOf(PrintFitStation::Today()), "BRANCH" + std::to_string(100 + b)});
     },
     [](PrintFitStation& s) {
         s.openAndPrint("mnuBranchWiseDelRpt", "frmBranchWiseNDRpt", [&] {
             // No filter is touched, so the report runs with the dates it opens with.
             s.driver.click("cmdShow");
             s.driver.click("cmdPrint");
         });
     }},
    {"NonClosedRunsheetDetails", 55, "SNo Origin  Consign. No", OpenRunsheets,
     [](PrintFitStation& s) {
         s.openAndPrint("mnuNonclosed", "frmNonClosedRunDetails", [&] {
             s.driver.focus("dtpRunsheetDate");
             s.driver.press(ui::key::Return);
             // ZNP is the branch a run sheet gets when none is named, as in OpenRunsheets.
             s.driver.pick("cboBranch", "ZNP");
             s.driver.press(ui::key::Return);
             s.driver.press(ui::key::Return);
             // The Enters alone bring up the rows here; there is no Show before Print.
             s.driver.click("cmdPrint");
         });
     },
     testing::PastThreeDigits<PrintFitStation>{[](PrintFitStation& s) { BusyOpenRunsheet(s, 1001 - 56); }, "1000"}},
    {"RunsheetAreaNameWiseReport", 55, "SNo Origin Con.No.",
     [](PrintFitStation& s, int first, int last) {
         // The area and the one run sheet are made with the first range. Later ranges only add
         // lines to sheet 1001, so they rely on that first call.
         if (first == 1) {
             s.addArea("A01", "KORAMANGALA");
             s.addRunsheet(PrintFitStation::Today(), {1001});
         }
         // The range counts both ends: 57 to 60 adds four lines.
         s.addStatusLines(PrintFitStation::Today(), 1001,
                          std::vector<testing::StatusLine>(static_cast<std::size_t>(last - first + 1)));
     },
     [](PrintFitStation& s) {
         s.openAndPrint("mnuRunsheetAreaWiseReport", "frmRunSheetAreaRpt", [&] {
             s.driver.focus("dtpRunSheetDate");
             s.driver.press(ui::key::Return);
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    {"NonPrintedRunsheets", 60, "S No DRS No", OpenRunsheets,
     [](PrintFitStation& s) {
         s.openAndPrint("mnu_NonPrinted_DRS", "frmNonPrintedRS", [&] {
             // The day is set outright, and the two Enters after it pass the date and leave the
             // branch blank, so the run sheets of all branches are printed.
             s.driver.setDate("dtpFromDate", PrintFitStation::At(PrintFitStation::Today()));
             s.driver.focus("dtpFromDate");
             s.driver.press(ui::key::Return);
             s.driver.press(ui::key::Return);
             s.driver.click("cmdShow");
             s.driver.click("cmdPrint");
         });
     }},
    {"ReturnPodCumulativeAreaWise", 55, "SNo Branch Del. AreaName",
     [](PrintFitStation&, int first, int last) { PrintFitStation::returnPodHeaders(first, last); },
     [](PrintFitStation& s) {
         s.openAndPrint("mnuRetAreaWise", "frmReturnPODCumulativeRpt", [&] { s.showAndPrint(); });
     },
     testing::PastThreeDigits<PrintFitStation>{[](PrintFitStation&) { PrintFitStation::returnPodHeaders(57, 1001); },
                                               "1000"}},
    {"ReturnPodCumulativeBranchWise", 55, "SNo Branch Name Inc.Docs",
     [](PrintFitStation&, int first, int last) { PrintFitStation::returnPodHeaders(first, last); },
     [](PrintFitStation& s) {
         // The same form as in the row above, opened by another menu item; the item decides
         // whether it reports by area or by branch.
         s.openAndPrint("mnuBranchWiseRpt", "frmReturnPODCumulativeRpt", [&] { s.showAndPrint(); });
     },
     testing::PastThreeDigits<PrintFitStation>{[](PrintFitStation&) { PrintFitStation::returnPodHeaders(57, 1001); },
                                               "1000"}},
    {"ReturnPodCountByBranch", 55, "SNo Branch Name    No.of.Docs", ReturnPodsByBranch,
     [](PrintFitStation& s) {
         // Print works straight after opening, without Show.
         s.openAndPrint("mnuReturnPODCumulativeReport", "frmRetunPODReport", [&] { s.driver.click("cmdPrint"); });
     },
     testing::PastThreeDigits<PrintFitStation>{[](PrintFitStation& s) { ReturnPodsByBranch(s, 57, 1001); }, "1000"}},
    {"BranchWiseDeliveryAgainstLocalManifests", 55, "S.No BCode",
     [](PrintFitStation& s, int first, int last) {
         // One manifest line for each branch gives one printed row each, with consignments counted
         // on from 60001.
         for (int b = first; b <= last; ++b)
             gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, "
                                      "BranchCode) VALUES (?, 'MAA', ?, ?)",
                                      {DateOf(PrintFitStation::Today()), 60000 + s.next++,
                                       "BRANCH" + std::to_string(100 + b)});
     },
     [](PrintFitStation& s) {
         s.openAndPrint("mnu_Branch_Delivery_Report", "frmBranchWiseLocalNDRpt", [&] {
             s.driver.click("cmdShow");
             s.driver.click("cmdPrint");
         });
     }},
    {"IncomingManifestDetailsReport", 55, "SNo MF.Date",
     [](PrintFitStation& s, int first, int last) { s.addManifestLines("Run_Manifest", first, last); },
     [](PrintFitStation& s) { s.openAndPrint("mnu_IMF_Report", "frmIMFReport", [&] { s.driver.click("cmdPrint"); }); }},
    {"IncomingHotcManifestReport", 55, "S No M.F No.",
     [](PrintFitStation& s, int first, int last) { s.addManifestLines("Run_HOTCManifest", first, last); },
     [](PrintFitStation& s) {
         // This report too prints with the dates it opens with.
         s.openAndPrint("mnu_IncMF_Hotc_Report", "frmManifestHOTCPrint", [&] { s.driver.click("cmdPrint"); });
     }},
    // The window stays open beside the main window.
    {"OriginWiseIncomingManifestReport", 55, "S.No Origin",
     [](PrintFitStation& s, int first, int last) { s.addManifestLines("Run_Manifest", first, last); },
     [](PrintFitStation& s) {
         // The command is run directly, not through openFromMenu, because it returns while the
         // window is still open. The steps therefore follow it instead of running inside a script.
         shell::RunMenuCommand(s.screens, "mnuIncMFDestinationWiseRpt");
         s.driver.focus("dtpIncManifestDestnWise");
         s.driver.press(ui::key::Return);
         s.driver.click("cmdShow");
         s.driver.click("cmdPrint");
         // The window has to be closed by hand here, or it would still be open when the report is
         // printed again.
         s.driver.click("cmdExit");
     }},
};

class ReportPrintFit : public ::testing::TestWithParam<PrintCommand> {};

TEST_P(ReportPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    // Each report starts with an empty day and with the counter at 1.
    PrintFitStation s;
    testing::ExpectEveryPageOnItsSheet(s, GetParam(), *s.printer, PrintFitStation::UseStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, ReportPrintFit, ::testing::ValuesIn(kCommands), testing::RowName());

// The run sheet daily report chooses "VKM2"; the delivery report after it
// chooses none and so prints on the PDF printer's own paper (A4), each page on
// a sheet of its own that reads whole as text.
TEST(PrintFitTest, TheDeliveryReportAfterTheDailyReportPrintsEachPageOnItsOwnSheetOfThePdfPrinter) {
    PrintFitStation s;
    s.printers.setCurrent(gfx::PdfPrinter::kDeviceName);
    // The printer gets the paper forms before anything prints, as the daily report asks for one of
    // them by name.
    printing::RegisterLoginPaperForms(s.printers);
    gBranchCode = "ZNP";
    testing::AddLine({PrintFitStation::Today(), 1, "D", "BLR", 1001});
    s.openAndPrint("mnu_RunsheetDailyReport", "frmRunSheetDailyReport", [&] {
        s.driver.setDate("dtpDate", PrintFitStation::At(PrintFitStation::Today()));
        s.driver.press(ui::key::Return);
        s.driver.press(ui::key::Return);
        s.driver.click("cmdPrint");
    });
    ASSERT_EQ(s.printers.pdf().files().size(), 1u);
    const std::vector<testing::MeasuredPdfPage> daily = testing::MeasurePdfPages(s.printers.pdf().files().back());
    ASSERT_EQ(daily.size(), 1u);
    // PDF sizes are in points, 72 to the inch, so this sheet is 6 inches or 432 points high.
    EXPECT_NEAR(daily[0].height, 6 * 72, 0.5) << "the daily report prints on VKM2";
    // 61 run sheets are one more than a page takes. They are printed from the same station and
    // printer as the daily report, so a paper choice carried over from it would show in the sheet
    // sizes below.
    kCommands[0].fill(s, 1, 61);
    kCommands[0].print(s);
    ASSERT_EQ(s.printers.pdf().files().size(), 2u);
    for (const testing::MeasuredPdfPage& sheet : testing::MeasurePdfPages(s.printers.pdf().files().back())) {
        // A4 is 210 by 297 mm. Divided by 25.4 and multiplied by 72 that is about 595.3 by 841.9
        // points, and half a point is allowed for rounding.
        EXPECT_NEAR(sheet.width, 210 / 25.4 * 72, 0.5);
        EXPECT_NEAR(sheet.height, 297 / 25.4 * 72, 0.5);
        EXPECT_EQ(sheet.wordsOutside, std::vector<std::string>{});
    }
    const testing::TextPages pages = testing::PdfTextPages(s.printers.pdf().files().back());
    // Both pages must be there before they are indexed below.
    ASSERT_EQ(pages.size(), 2u);
    testing::ExpectHeadedPages(pages, "SNo RSNo.");
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(Words(pages[p][0]), "Page No : " + std::to_string(p + 1));
        EXPECT_EQ(Words(pages[p][1]), "ZENPUR EXPRESS");
    }
    EXPECT_EQ(Words(pages[0][pages[0].size() - 1]), "60 1060 KORAMANGALA 4001 1 1 2") << "page 1 ends with line 60";
    // Seven heading lines stand above the first row, so it has index 7. The serial starts again at
    // 1 on each page while the run sheet number goes on to 1061.
    EXPECT_EQ(Words(pages[1][7]), "1 1061 KORAMANGALA 4001 1 1 2") << "page 2 takes line 61 whole, numbered anew";
    EXPECT_EQ(Words(pages[1].back()), "Print Out Time : 14-01-2025 10:00:00");
}

// In the dot-matrix style the delivery report's line is wider than A4 at
// 10 characters an inch: it prints at a narrower pitch, each page on a sheet
// of its own, every column on the sheet, the run sheets' Out and In Times
// among them.
TEST(PrintFitTest, InTheDotMatrixStyleTheDeliveryReportPrintsEveryColumnOnItsA4Sheets) {
    PrintFitStation s;
    s.printers.setCurrent(gfx::PdfPrinter::kDeviceName);
    printing::RegisterLoginPaperForms(s.printers);
    // The style is switched before the report is opened, so that it is laid out in the dot-matrix
    // style from the start.
    PrintFitStation::UseStyle(false);
    kCommands[0].fill(s, 1, 61);
    // 1001 is the first row of page 1 and 1061 the first of page 2, so the two time columns at the
    // right edge are checked on both sheets.
    s.addTimes(PrintFitStation::Today(), 1001, "09:15:00", "18:40:00");
    s.addTimes(PrintFitStation::Today(), 1061, "10:05:00", "19:55:00");
    kCommands[0].print(s);
    ASSERT_EQ(s.printers.pdf().files().size(), 1u);
    // The reference points into the printer's list of files and is used only while nothing more is
    // printed.
    const std::filesystem::path& file = s.printers.pdf().files().back();
    const std::vector<testing::MeasuredPdfPage> sheets = testing::MeasurePdfPages(file);
    ASSERT_EQ(sheets.size(), 2u) << "one sheet for each of the two pages";
    for (const testing::MeasuredPdfPage& sheet : sheets) {
        EXPECT_NEAR(sheet.width, 210 / 25.4 * 72, 0.5);
        EXPECT_NEAR(sheet.height, 297 / 25.4 * 72, 0.5);
        EXPECT_EQ(sheet.wordsOutside, std::vector<std::string>{});
    }
    const testing::TextPages pages = testing::PdfTextPages(file);
    ASSERT_EQ(pages.size(), 2u);
    testing::ExpectHeadedPages(pages, "SNo RSNo.");
    // Finds the first line of a page that begins with `start` once its blanks are evened out. The
    // callers end a run sheet number with a blank, so 1001 cannot match a longer number. When no
    // line fits, the text returned names the missing start, and the comparison fails with a
    // readable message. The page must exist, as the assertion above makes sure.
    const auto lineOf = [&](std::size_t page, const std::string& start) {
        for (const std::string& line : pages[page])
            if (Words(line).rfind(start, 0) == 0) return Words(line);
        return std::string("no line ") + start;
    };
    for (std::size_t p = 0; p < pages.size(); ++p)
        EXPECT_EQ(lineOf(p, "SNo RSNo."), "SNo RSNo. Area Name Staff Name Dely. NDely Total Out Time In Time");
    // The times were stored with seconds and print without them, 09:15:00 as 09:15.
    EXPECT_EQ(lineOf(0, "1 1001 "), "1 1001 KORAMANGALA 4001 1 1 2 09:15 18:40");
    EXPECT_EQ(lineOf(0, "2 1002 "), "2 1002 KORAMANGALA 4001 1 1 2") << "a run sheet without times beside it";
    // The serial is 1 again because the numbering starts anew on page 2.
    EXPECT_EQ(lineOf(1, "1 1061 "), "1 1061 KORAMANGALA 4001 1 1 2 10:05 19:55");
}

} // namespace
} // namespace despatchly::reports
