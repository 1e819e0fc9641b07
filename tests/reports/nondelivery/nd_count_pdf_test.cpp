// The non-delivery count and period reports printed on the PDF printer
// from their screens, each opened by its menu item, and read back with the
// PDF tools: a sound file whose pages stand under their headings with
// every count in line with its caption.

#include "nd_month_station.h"

#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "support/print_fit.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace despatchly::reports {
namespace {

using testing::NDMonthStation;
using Keys = ui::headless::Driver;

// One row of the test table: the menu item to choose, the form name it must open, how to drive
// that form, and what the finished PDF must hold. `more` may be null; `print` is called unchecked,
// so a new row must set it. `name` becomes part of the test's name and has to be unique.
struct PdfCase {
    const char* name;
    const char* item;
    const char* form;
    // The register changed after the month's actions were put in.
    std::function<void(NDMonthStation&)> more;
    // The screen's boxes entered, its rows shown and printed.
    std::function<void(Keys&)> print;
    // The exact page count: 2 for the cumulative row, 1 for the others.
    std::size_t pages;
    const char* heading;
    // Texts to be found in the PDF, written with one space between columns, although the layouts
    // checked in the other tests set the columns wider apart.
    std::vector<std::string> texts;
};

// GoogleTest finds this overload by the argument's namespace and shows the row's name in its
// messages instead of a dump of its bytes, so it has to stay beside `PdfCase`.
void PrintTo(const PdfCase& c, std::ostream* out) { *out << c.name; }

auto at(unsigned day) { return NDMonthStation::At(NDMonthStation::Jan(day)); }

// The January range entered, Show, Enter in the grid, Print.
std::function<void(Keys&)> overJanuary(int lists) {
    // `lists` is captured by value because the returned function runs long after this call has
    // ended.
    return [=](Keys& driver) {
        driver.setDate("dtpFromDate", at(1));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", at(31));
        // One Enter leaves the To date, and a screen with a branch list needs another to pass it:
        // 2 for the totals by status, 1 for the branch-wise report.
        for (int i = 0; i < lists; ++i) driver.press(ui::key::Return);
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    };
}

std::function<void(Keys&)> returnsOfThe10th() {
    // These two screens take a single date, so one Enter leads straight to Show.
    return [](Keys& driver) {
        driver.setDate("dtpFromDate", at(10));
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        driver.click("cmdPrint");
    };
}

std::function<void(Keys&)> periodOverJanuary() {
    return [](Keys& driver) {
        driver.setDate("DTPFrom", at(1));
        driver.press(ui::key::Return);
        driver.setDate("DTPTo", at(31));
        for (int i = 0; i < 3; ++i) driver.press(ui::key::Return);
        driver.click("cmdShow");
        // The answer is queued ahead of the click, since the message comes up while the click is
        // still being handled.
        driver.answerDefault();  // "Print completed"
        driver.click("cmdPrint");
    };
}

// The number is padded with zeros so that sorting by name keeps numeric order: CITY 009 comes
// before CITY 010, where CITY 9 would come after it.
std::string city(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "CITY %03d", n);
    return name;
}

// The cumulative report's 56 destinations of the 10th, one action each:
// a full page and one more.
std::vector<std::string> cumulativeLines() {
    std::vector<std::string> texts = {"Non Delivery Cumulative Report as on 10-Jan-25", "SNo Origin No.of Docs"};
    // Each line reads serial, destination, count, as in "12 CITY 012 1". The serial and the city
    // number agree only because the report sorts by destination.
    for (int n = 1; n <= 56; ++n) texts.push_back(std::to_string(n) + " " + city(n) + " 1");
    texts.push_back("Total No Docs 56");
    return texts;
}

// The expected counts belong to the month that `addMonth` puts in and change with it. The totals
// by status give 2 + 4 + 4 = 10, while the branch-wise row gives 8, as it leaves out the 2
// misroutes.
const PdfCase kCases[] = {
    {"TotalsByStatus", "MNU_ND_TOTAL_REPORT", "frmNDReport", nullptr, overJanuary(2), 1, "Total Documents",
     {"Page No : 1", "ZENPUR EXPRESS CARGOS", "Non Delivery Report : 01-Jan-2025 - 31-Jan-2025",
      "Sl.No Non Delivery Type Total Documents", "1 Misroute 2", "2 Normal 4", "3 Return 4", "Non Delivery Total 10"}},
    {"ReasonWise", "mnu_NonDel_ReasonWise_Report", "frmNonDelReasonWiseRpt", nullptr,
     [](Keys& driver) {
         driver.setDate("dtpNonDelDate", at(10));
         // The three Enters confirm the date, pass the branch list and run Show, which has the
         // focus by then.
         for (int i = 0; i < 3; ++i) driver.press(ui::key::Return);
         // Show has put the focus in the grid; this Enter leaves it.
         driver.press(ui::key::Return);
         driver.click("cmdPrint");
     },
     1, "Total Documents",
     {"Non Delivery Reason Wise Report : 10-Jan-2025", "Sl.No Reason Code Reason Name Total Documents",
      "1 AI ADDRESS INCOMPLETE 2", "2 DL DOOR LOCKED 3", "3 RF REFUSED 1", "4 SH SHIFTED 1", "Grand Total 7"}},
    {"BranchWise", "mnu_NDBranchwiseReport", "frmNDBranchReport", nullptr, overJanuary(1), 1, "Local Documents",
     {"Non Delivery Report : 01-Jan-2025 - 31-Jan-2025", "Sl.No Branch Name No.of Docs Local Documents",
      "1 NORTH BRANCH 4 1", "2 SOUTH BRANCH 4 1", "Grand Total 8 2", "Normal : 4", "Return : 4", "Total 8"}},
    {"ReturnDocuments", "mnu_ND_Retrun_Report", "frmNDReturnReport", nullptr, returnsOfThe10th(), 1, "Consign No",
     {"Non Delivery Return Documents Report as on - 10-Jan-2025", "Sl.No Orgin Consign No", "1 MDU 700003",
      "2 700005"}},
    {"MisrouteDocuments", "mnu_NonDel_Misroute_Report", "frmNDReturnReport", nullptr, returnsOfThe10th(), 1,
     "Consign No", {"Non Delivery Misroute Documents Report as on - 10-Jan-2025", "1 CBE 700006"}},
    {"Cumulative", "mnuNDCumRpt", "frmNonDelCumRpt",
     [](NDMonthStation& s) {
         // The month's own ten actions go first, or their destinations would mix with the 56 and
         // shift the serials and the total.
         s.clearActions();
         for (int n = 1; n <= 56; ++n) s.add(NDMonthStation::Jan(10), "Normal", city(n), "B10", "DL");
     },
     [](Keys& driver) {
         driver.setDate("dtpNDDate", at(10));
         // The first Enter confirms the date and fills the status list, the second passes the list
         // with no status chosen, so the report counts them all.
         driver.press(ui::key::Return);
         driver.press(ui::key::Return);
         driver.click("cmdShow");
         driver.press(ui::key::Return);
         driver.click("cmdPrint");
     },
     2, "No.of Docs", cumulativeLines()},
    {"PeriodReasonWise", "mnuNonDeliveryReportReasonwise", "frmNonDelReport", nullptr, periodOverJanuary(), 1,
     "Others",
     {"Non Delivery Report", "1 AI ADDRESS INCOMPLETE 1 2 3", "2 DL DOOR LOCKED 1 2 3", "3 RF REFUSED 0 2 2",
      "4 SH SHIFTED 1 1 2", "Total No.Docs : 4"}},
    {"PeriodConsignmentWise", "mnuNonDeliveryReportConsignmentwise", "frmNonDelReport", nullptr,
     periodOverJanuary(), 1, "ConsignmentNo",
     {"S.No Branch Branch Name Orgin ConsignmentNo Reason", "1 B10 NORTH BRANCH 700005 SHIFTED",
      "2 B10 NORTH BRANCH MDU 700001 DOOR LOCKED", "10 B20 SOUTH BRANCH ZNP 700004 DOOR LOCKED",
      "Total No.Docs : 10"}},
};

// GoogleTest builds a new fixture for each row, so the actions cleared by one row are back for the
// next.
class NDCountPdfTest : public ::testing::TestWithParam<PdfCase>, public NDMonthStation {};

TEST_P(NDCountPdfTest, ThePrintoutReadsWholeFromASoundPdf) {
    const PdfCase& c = GetParam();
    addMonth();
    // Runs after `addMonth`, because the change works on the month already stored. Calling an
    // empty `std::function` would throw, hence the test for null.
    if (c.more) c.more(*this);
    // The printer is chosen before the screen opens; if that fails there is no PDF to look at, so
    // the test stops here.
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    openFromMenu(c.item, c.form, [&](ui::Form&) { c.print(driver); });
    // Has to be an assertion that stops the test, as the first file is read next.
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starts at a value that is not success, so a command that never sets it fails the check
    // below.
    int status = -1;
    // The tool's output is thrown away and its exit status decides. qpdf ends with a status other
    // than 0 for warnings too, so a PDF it merely had to repair also fails.
    gfx::tools::run("qpdf --check " + gfx::tools::quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    testing::ExpectPdfReadsWhole(pdf, c.pages, c.heading, c.texts);
}

INSTANTIATE_TEST_SUITE_P(EachPrintingReport, NDCountPdfTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PdfCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace despatchly::reports
