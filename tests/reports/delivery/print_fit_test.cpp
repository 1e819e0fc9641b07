// Every print command of the report screens as a station prints it: opened
// by its menu command, printed with its print button at the station's own
// printer style (laser at its 10-point size, or dot-matrix) and the paper
// the report chooses, on the recording printer, once with a full page and
// once with a line more. Each page stands on one sheet inside its printable
// area, under its heading, with something below the heading. A new print
// command joins with one row of the table.

#include "delivery_station.h"
#include "read_back.h"
#include "runsheet_rows.h"

#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "reports/manifest/manifest_report_screens.h"
#include "shell/menu_commands.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using testing::DeliveryStation;
using Lines = std::vector<std::string>;

class PrintFitStation : public DeliveryStation {
public:
    PrintFitStation() {
        gAdminConnection = station.openAdmin();
        RegisterManifestReportScreens();
    }

    void openAndPrint(const std::string& item, const std::string& form, const std::function<void()>& steps) {
        openFromMenu(item, form, [&](ui::Form&) { steps(); });
    }
    // Enter through the date pickers and the lists, leaving each filter blank.
    void enterThrough(const std::string& firstPicker, int lists) {
        driver.focus(firstPicker);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        for (int i = 0; i < lists; ++i) driver.press(ui::key::Return);
    }

    // `count` incoming manifest lines of today, of the document or the
    // parcel manifests.
    void addManifestLines(const char* table, int count) {
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < count; ++i, ++next)
            gMainConnection->execute(std::string("INSERT INTO ") + table +
                                         " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                                         "Weight, Status, Remarks) VALUES (?, 5001, 'MAA', 'ABC', ?, ?, 12.5, "
                                         "'MISROUTE', 'DAMAGED')",
                                     {DateOf(Today()), 600000 + next, next});
        transaction.commit();
    }

    int next = 1;
};

struct PrintCommand {
    const char* name;
    int pageLines;        // the body lines of a full page
    const char* heading;  // a text of the last line of every page's header
    // Whether a full page stands on its sheet at the dot-matrix pitch.
    bool fitsAtDraftPitch;
    std::function<void(PrintFitStation&, int lines)> fill;
    std::function<void(PrintFitStation&)> print;
};

const PrintCommand kCommands[] = {
    {"delivery report", 60, "SNo RSNo.", false,
     [](PrintFitStation& s, int lines) {
         s.addArea("A01", "KORAMANGALA");
         for (int i = 1; i <= lines; ++i) {
             s.addRunsheet(PrintFitStation::Today(), {1000 + i, "A01", "Scanner", 1, "ZNP", "4001"});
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
    {"return POD report", 55, "SNo Origin  Con. No", false,
     [](PrintFitStation& s, int lines) {
         db::Transaction transaction(*gMainConnection);
         for (int i = 0; i < lines; ++i, ++s.next)
             gMainConnection->execute(
                 "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, StaffCode, "
                 "BranchCode, AreaName, DRSNo, ReturnPODDate, ReasonCode) VALUES (501, ?, 'BLR', ?, ?, '4001', "
                 "'ZENPUR MAIN', 'KORAMANGALA', 71, ?, 'DE')",
                 {DateOf(PrintFitStation::Today()), 70000 + s.next, s.next,
                  DateOf(PrintFitStation::Today() + days{1})});
         transaction.commit();
     },
     [](PrintFitStation& s) {
         s.openAndPrint("mnuRetPODReport", "frmReturnPODRpt", [&] {
             s.enterThrough("dtpFromDate", 3);
             s.driver.click("cmdShow");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    {"branch-wise delivery report", 55, "S.No BCode", false,
     [](PrintFitStation& s, int lines) {
         for (int b = 1; b <= lines; ++b)
             gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, "
                                      "DocumentsCount) VALUES (?, ?, ?, 2)",
                                      {s.next++, DateOf(PrintFitStation::Today()), "BRANCH" + std::to_string(100 + b)});
     },
     [](PrintFitStation& s) {
         s.openAndPrint("mnuBranchWiseDelRpt", "frmBranchWiseNDRpt", [&] {
             s.driver.click("cmdShow");
             s.driver.click("cmdPrint");
         });
     }},
    {"branch-wise delivery against local manifests", 55, "S.No BCode", false,
     [](PrintFitStation& s, int lines) {
         for (int b = 1; b <= lines; ++b) {
             const std::string code = "BRANCH" + std::to_string(100 + b);
             gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, "
                                      "BranchCode) VALUES (?, 'MAA', ?, ?)",
                                      {DateOf(PrintFitStation::Today()), 60000 + s.next++, code});
         }
     },
     [](PrintFitStation& s) {
         s.openAndPrint("mnu_Branch_Delivery_Report", "frmBranchWiseLocalNDRpt", [&] {
             s.driver.click("cmdShow");
             s.driver.click("cmdPrint");
         });
      }},
    {"incoming manifest details report", 55, "SNo MF.Date", false,
     [](PrintFitStation& s, int lines) { s.addManifestLines("Run_Manifest", lines); },
     [](PrintFitStation& s) { s.openAndPrint("mnu_IMF_Report", "frmIMFReport", [&] { s.driver.click("cmdPrint"); }); }},
    {"incoming HOTC manifest report", 55, "S No M.F No.", false,
     [](PrintFitStation& s, int lines) { s.addManifestLines("Run_HOTCManifest", lines); },
     [](PrintFitStation& s) {
         s.openAndPrint("mnu_IncMF_Hotc_Report", "frmManifestHOTCPrint", [&] { s.driver.click("cmdPrint"); });
     }},
    // The window stays open beside the main window.
    {"origin-wise incoming manifest report", 55, "S.No Origin", false,
     [](PrintFitStation& s, int lines) { s.addManifestLines("Run_Manifest", lines); },
     [](PrintFitStation& s) {
         shell::RunMenuCommand(s.screens, "mnuIncMFDestinationWiseRpt");
         s.driver.focus("dtpIncManifestDestnWise");
         s.driver.press(ui::key::Return);
         s.driver.click("cmdShow");
         s.driver.click("cmdPrint");
         s.driver.click("cmdExit");
     }},
    // A day line for each day of the range: a month is its fullest page.
    {"run sheet monthly report", 30, "Date      Branch Code", true,
     [](PrintFitStation&, int lines) {
         for (int d = 1; d <= lines; ++d) {
             const local_days date{year{2025} / 1 / day{static_cast<unsigned>(d)}};
             testing::AddRunsheet(date, d, "B1");
             testing::AddLine({date, 1, "D", "TRZ", 1000 + d, d, "DE"});
         }
     },
     [](PrintFitStation& s) {
         s.openAndPrint("mnu_RunsheetMonthlyReport", "frmRunMonthlyRpt", [&] {
             s.driver.setDate("dtpFromDate", PrintFitStation::At(local_days{year{2025} / 1 / 1}));
             s.driver.press(ui::key::Return);
             s.driver.setDate("dtpToDate", PrintFitStation::At(local_days{year{2025} / 1 / 31}));
             s.driver.press(ui::key::Return);
             s.driver.focus("cboBranchCode");
             s.driver.type("B1");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdShow");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
};

// Each page under its heading with something below it.
void ExpectHeadedPages(const std::vector<Lines>& pages, const std::string& heading) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const Lines& page = pages[p];
        std::size_t at = 0;
        while (at < page.size() && page[at].find(heading) == std::string::npos) ++at;
        ASSERT_LT(at, page.size()) << "no heading";
        bool body = false;
        for (std::size_t i = at + 1; i < page.size(); ++i)
            body = body || page[i].find_first_not_of(" -") != std::string::npos;
        EXPECT_TRUE(body) << "only the heading";
    }
}

TEST(PrintFitTest, EveryPrintCommandPrintsEachPageOnOneSheetAtTheStationsSettings) {
    for (const bool laser : {true, false}) {
        for (const PrintCommand& command : kCommands) {
            for (const int lines : {command.pageLines, command.pageLines + 1}) {
                SCOPED_TRACE(std::string(command.name) + (laser ? ", laser, " : ", dot-matrix, ") +
                             std::to_string(lines) + " lines");
                PrintFitStation s;
                if (!laser) PrintFitStation::UseDotMatrixStyle();
                command.fill(s, lines);
                command.print(s);
                ASSERT_FALSE(s.printer->jobs().empty());
                const gfx::PrintJob& job = s.printer->jobs().back();
                if (!laser && !command.fitsAtDraftPitch) {
                    // The fixed pitch runs on to more sheets than pages.
                    EXPECT_GT(gfx::overflowPages(job), 0);
                    continue;
                }
                EXPECT_EQ(testing::ItemsPastPrintableArea(job), std::vector<std::string>{});
                ExpectHeadedPages(s.pages(), command.heading);
            }
        }
    }
}

// The run sheet daily report chooses "VKM2"; the delivery report after it
// chooses none and so prints on the PDF printer's own paper, each page on
// a sheet of its own that reads whole as text.
TEST(PrintFitTest, TheDeliveryReportAfterTheDailyReportPrintsEachPageOnItsOwnSheetOfThePdfPrinter) {
    PrintFitStation s;
    s.printers.setCurrent(gfx::PdfPrinter::kDeviceName);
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
    EXPECT_EQ(s.printers.current().settings().formName, "VKM2");
    kCommands[0].fill(s, 61);
    kCommands[0].print(s);
    ASSERT_EQ(s.printers.pdf().files().size(), 2u);
    const std::vector<Lines> pages = testing::PdfTextPages(s.printers.pdf().files().back());
    ASSERT_EQ(pages.size(), 2u);
    ExpectHeadedPages(pages, "SNo RSNo.");
    const auto words = testing::Words;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(words(pages[p][0]), "Page No : " + std::to_string(p + 1));
        EXPECT_EQ(words(pages[p][1]), "ZENPUR EXPRESS");
    }
    EXPECT_EQ(words(pages[0][pages[0].size() - 1]), "60 1060 KORAMANGALA 4001 1 1 2") << "page 1 ends with line 60";
    EXPECT_EQ(words(pages[1][7]), "1 1061 KORAMANGALA 4001 1 1 2") << "page 2 takes line 61 whole, numbered anew";
    EXPECT_EQ(words(pages[1].back()), "Print Out Time : 14-01-2025 10:00:00");
}

} // namespace
} // namespace despatchly::reports
