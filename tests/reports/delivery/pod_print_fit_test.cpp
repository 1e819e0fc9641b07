// The area-wise delivery, non-delivery documents and mobile number reports
// in the table of every print command (support/print_fit.h), and these and
// the return POD count by branch printed on the PDF printer: each file sound
// and read whole as text, page by page.

#include "delivery_station.h"
#include "sound_pdf.h"

#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;

// The grid rows of the area-wise report below its area rows when the day
// has no non-delivery reason.
constexpr int kAreaWiseClosingRows = 9;

// Data and steps for the reports, in pairs of one method that fills and one that prints. It is a
// plain class and not a test fixture, because the functions in the tables below take it by
// reference and each test makes its own. The filling methods take a range of rows, so that a later
// call can add to what an earlier one put in.
class PodPrintStation : public testing::DeliveryStation {
public:
    PodPrintStation() { gAdminConnection = station.openAdmin(); }

    // Branch ZNP's run sheets of today in areas A101 on, one delivered line
    // each, so that the grid holds `last` rows to print.
    void areaDay(int first, int last) {
        db::Transaction transaction(*gMainConnection);
        // The closing rows count towards `last`, so the area rows stop nine short of it. Rows 1 to
        // 56 need areas 1 to 47, A101 to A147; a further call for 57 to 60 adds areas 48 to 51. A
        // `last` of 9 or less adds none.
        for (int a = std::max(1, first - kAreaWiseClosingRows); a <= last - kAreaWiseClosingRows; ++a) {
            // Starting from 100 keeps the codes at three digits, so their order as text is their
            // order as numbers up to A999.
            const std::string area = "A" + std::to_string(100 + a);
            addRunsheet(Today(), {1000 + a, area});
            gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, "
                                     "ConsignmentNo, SerialNo, ReasonCode, BranchCode) "
                                     "VALUES (?, ?, ?, 'BLR', ?, 1, 'DE', 'ZNP')",
                                     {1000 + a, DateOf(Today()), area, 30000 + a});
        }
        transaction.commit();
    }
    void printAreaWise() {
        openFromMenu("mnuAreaWiseDeliveryReport", "frmAreaWiseNDRpt", [&](ui::Form&) {
            driver.focus("dtpFromDate");
            driver.press(ui::key::Return);
            // ZNP is the branch areaDay files its run sheets under; another choice would leave the
            // report without them.
            driver.pick("cboBCode", "ZNP");
            driver.press(ui::key::Return);
            driver.click("cmdShow");
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
    }

    // One return POD of the older entry in each of the delivery areas of
    // branches B101 on.
    void returnPodsByBranch(int first, int last) {
        // The branches go in through the admin connection and are outside the transaction, which
        // is opened after them on the main connection.
        for (int b = first; b <= last; ++b)
            gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)",
                                      {"B" + std::to_string(100 + b), "BRANCH " + std::to_string(100 + b)});
        db::Transaction transaction(*gMainConnection);
        for (int b = first; b <= last; ++b) {
            const std::string branch = "B" + std::to_string(100 + b);
            // DelyId ties the return POD to its area and through it to the branch. One area and
            // one POD for each branch make every count 1, so the total equals the number of
            // branches.
            gMainConnection->execute("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (?, ?, ?)",
                                     {b, branch, "AREA " + std::to_string(b)});
            gMainConnection->execute("INSERT INTO ReturnPOD (ReturnDate, DelyId, Origin, RunSheetNo, ConsignmentNo, "
                                     "SerialNo) VALUES (?, ?, 'BLR', 501, ?, ?)",
                                     {DateOf(Today()), b, 40000 + b, b});
        }
        transaction.commit();
    }
    void printReturnPodCount() {
        // Print is pressed straight after opening; this report needs no Show first.
        openFromMenu("mnuReturnPODCumulativeReport", "frmRetunPODReport", [&](ui::Form&) { driver.click("cmdPrint"); });
    }

    // Lines of today come back with a non-delivery reason, line i on run
    // sheet `runsheets` + i.
    void notDeliveredLines(int first, int last, int runsheets = 500) {
        db::Transaction transaction(*gMainConnection);
        for (int i = first; i <= last; ++i)
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, AreaCode, "
                "StaffCode, BranchCode, AreaName, DRSNo, ReasonCode, LoadDetails, Mobile_No) "
                "VALUES (?, ?, 'BLR', ?, ?, 'A01', '4001', 'ZENPUR MAIN', 'KORAMANGALA', 71, 'NA', 1, '9800012345')",
                {runsheets + i, DateOf(Today()), 80000 + i, i});
        transaction.commit();
    }
    void printNotDelivered() {
        openFromMenu("mnuNDDocumentsRpt", "frmNDDocumentsRpt", [&](ui::Form&) {
            driver.focus("dtpFromDate");
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            // Enter is pressed only in a list that has the focus. The lists are tried in this
            // order, and one the screen passes over gets no Enter, which would otherwise land on
            // the control after it.
            for (const char* list : {"cboBranch", "cboAreaName", "cboRSNo", "cboOrigin"})
                if (driver.focusedName() == list) driver.press(ui::key::Return);
            driver.click("cmdShow");
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
    }

    // Mobile numbers entered today against run sheet 1201 of HOSUR.
    void mobileEntries(int first, int last) {
        // The run sheet goes in with the first range only, since a later range adds lines to the
        // same sheet. A range that does not start at 1 therefore needs an earlier one that did.
        if (first == 1)
            gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode, "
                                     "StaffCode) VALUES (1201, ?, 'HOSUR', 'A01', '4001')",
                                     {DateOf(Today())});
        db::Transaction transaction(*gMainConnection);
        for (int i = first; i <= last; ++i)
            gMainConnection->execute("INSERT INTO TBL_ND_MOBILE_UPDATE (TRAN_DATE, DRS_NO, CONSIGNMENTNO, MOBILE_NO, "
                                     "CREATE_USER, CREATE_DATE, CREATE_MACHINE) "
                                     "VALUES (?, 1201, ?, '9800000000', 'RAVI', ?, 'PC-07')",
                                     {DateOf(Today()), "BLR" + std::to_string(70000 + i), DateOf(Today())});
        transaction.commit();
    }
    void printMobileNumbers() {
        openFromMenu("ShowMobileNoReport", "frmMobileNoRpt", [&](ui::Form&) {
            driver.focus("dtpFromDate");
            driver.press(ui::key::Return);
            // The second Enter leaves the later date picker, and Print follows without a Show.
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
    }
};

using PodPrintCommand = testing::PrintCommand<PodPrintStation>;

const PodPrintCommand kPodPrintCommands[] = {
    {"AreaWiseDeliveryReport", 55, "S.No BCode  ACode",
     [](PodPrintStation& s, int first, int last) { s.areaDay(first, last); },
     [](PodPrintStation& s) { s.printAreaWise(); }},
    {"NonDeliveryDocumentsReport", 55, "SNo Origin Con. No",
     [](PodPrintStation& s, int first, int last) { s.notDeliveredLines(first, last); },
     [](PodPrintStation& s) { s.printNotDelivered(); },
     // Past 999 on run sheets numbered past 2000, so that none reads as a serial.
     testing::PastThreeDigits<PodPrintStation>{[](PodPrintStation& s) { s.notDeliveredLines(57, 1001, 2000); },
                                               "1000"}},
    {"MobileNumberReport", 55, "SNo Entry Date",
     [](PodPrintStation& s, int first, int last) { s.mobileEntries(first, last); },
     [](PodPrintStation& s) { s.printMobileNumbers(); }},
};

class PodReportPrintFit : public ::testing::TestWithParam<PodPrintCommand> {};

TEST_P(PodReportPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    // A new station for each row of the table keeps the data of one report out of the next.
    PodPrintStation s;
    testing::ExpectEveryPageOnItsSheet(s, GetParam(), *s.printer, PodPrintStation::UseStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, PodReportPrintFit, ::testing::ValuesIn(kPodPrintCommands),
                         testing::RowName());

// A report printed on the PDF printer with a page and a line: the file,
// its pages, the heading each stands under and texts read in order.
struct PodPdfPrint {
    const char* name;
    // Fills the data and prints it in one step, 56 rows where a page takes 55.
    std::function<void(PodPrintStation&)> printPageAndALine;
    std::size_t pages;
    const char* heading;
    // These are looked for in this order, so a text that stands on both pages is listed once at
    // each place.
    std::vector<std::string> texts;
};

// GoogleTest finds this by its name in the namespace of the type. Without it a failing case would
// be shown as the bytes of the struct.
void PrintTo(const PodPdfPrint& print, std::ostream* out) { *out << print.name; }

class PodReportPdf : public ::testing::TestWithParam<PodPdfPrint> {};

TEST_P(PodReportPdf, APageAndALineReadWholeFromASoundFile) {
    PodPrintStation s;
    // The PDF printer must be the current one before the report prints, or no file would be
    // written for the checks below.
    ASSERT_TRUE(s.printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(s.printers);
    GetParam().printPageAndALine(s);
    // The assertion also guards the [0] below: a print that wrote no file stops the test here.
    ASSERT_EQ(s.printers.pdf().files().size(), 1u);
    const std::filesystem::path& pdf = s.printers.pdf().files()[0];
    // Called for the checks it makes on the file; the text it may give back is not needed.
    testing::SoundPdfText(pdf);
    testing::ExpectPdfReadsWhole(pdf, GetParam().pages, GetParam().heading, GetParam().texts);
}

const PodPdfPrint kPodPdfPrints[] = {
    {"AreaWiseDeliveryReport",
     [](PodPrintStation& s) {
         // 56 rows are 47 areas and nine closing rows. With one delivered line each, both totals
         // read 47 and 100 percent. Page 1 takes 55 rows, so only the last closing row, Branch
         // Local Manifest Doc, goes over to page 2.
         s.areaDay(1, 56);
         s.printAreaWise();
     },
     2,
     "S.No BCode",
     {"Page No: 1", "Branch Wise Delivery Report : 14-Jan-25", "Branch: ZNP", "1 ZNP A101 1 1 0 0 100",
      "47 ZNP A147 1 1 0 0 100", "Sub Total 47 47 0 0", "Grand Total 47 47 0 0 100", "Non Delivery -Reason wise",
      "2nd Load Entries 0", "Local Manifest Docs 0", "Page No: 2", "Branch: ZNP", "Branch Local Manifest Doc 0",
      "Print Out Time :"}},
    {"ReturnPodCountByBranch",
     [](PodPrintStation& s) {
         // Branches 101 to 155 fill page 1, and 156 goes to page 2 with the total. This report is
         // told apart by its title on each page, so the title is listed twice.
         s.returnPodsByBranch(1, 56);
         s.printReturnPodCount();
     },
     2,
     "SNo Branch Name",
     {"ReturnPOD Cumulative Report as on 14-Jan-2025", "1 BRANCH 101 1", "55 BRANCH 155 1",
      "ReturnPOD Cumulative Report as on 14-Jan-2025", "56 BRANCH 156 1", "Total No.Docs 56"}},
    {"NonDeliveryDocumentsReport",
     [](PodPrintStation& s) {
         // Run sheets 501 to 556. The rows are stored under ZENPUR MAIN, and the printed line is
         // expected to read ZENPUR.
         s.notDeliveredLines(1, 56);
         s.printNotDelivered();
     },
     2,
     "SNo Origin",
     {"Page No: 1", "Runsheet Non Delivery Documents Report From : 14-Jan-25 To : 14-Jan-25",
      "1 BLR 80001 501 ZENPUR KORAMANGALA NA 1 9800012345", "55 BLR 80055 555 ZENPUR KORAMANGALA NA 1 9800012345",
      "Page No: 2", "56 BLR 80056 556 ZENPUR KORAMANGALA NA 1 9800012345", "No.of Docs : 56", "Print Out Time :"}},
    {"MobileNumberReport",
     [](PodPrintStation& s) {
         // Area and staff on each line come from the one run sheet, 1201, which this range
         // starting at 1 also creates.
         s.mobileEntries(1, 56);
         s.printMobileNumbers();
     },
     2,
     "SNo Entry Date",
     {"Page No: 1", "Mobile No Entry Report : 14-Jan-25 To : 14-Jan-25",
      "1 14-01-2025 HOSUR 1201 A01 4001 BLR70001 9800000000", "Page No: 2",
      "56 14-01-2025 HOSUR 1201 A01 4001 BLR70056 9800000000", "No.of Docs : 56", "Print Out Time :"}},
};

// The names become part of the test names, so each must be unique and made of letters, digits and
// underscores alone.
INSTANTIATE_TEST_SUITE_P(OnThePdfPrinter, PodReportPdf, ::testing::ValuesIn(kPodPdfPrints),
                         [](const ::testing::TestParamInfo<PodPdfPrint>& row) { return std::string(row.param.name); });

} // namespace
} // namespace despatchly::reports
