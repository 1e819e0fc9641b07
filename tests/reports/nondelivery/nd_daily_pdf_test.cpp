// The non-delivery daily report on the PDF printer, read back with the PDF
// tools: a sound file whose 136 columns line up under their captions.

#include "nd_report_station.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "support/printable_area.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::reports {
namespace {

using gfx::tools::quote;
using gfx::tools::run;

std::vector<std::string> linesWith(const std::string& text, const std::string& needle) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(needle) != std::string::npos) found.push_back(line);
    return found;
}

struct Column {
    const char* caption;
    const char* value;
};

struct NDDailyPdfTest : ::testing::Test, testing::NDReportStation {
    // The printout of menu item `item` on 15 January: on the recording
    // printer inside its sheets' printable area, then on the PDF printer,
    // as the text of a sound file.
    std::string printedText(const char* item, const char* form, bool branchList = false) {
        const auto print = [&] {
            onDay(item, form, Jan(15), [&] {
                if (branchList) driver.press(ui::key::Return);
                driver.click("cmdPrint");
            });
        };
        print();
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
        EXPECT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
        printing::RegisterLoginPaperForms(printers);
        print();
        EXPECT_EQ(printers.pdf().files().size(), 1u);
        if (printers.pdf().files().empty()) return {};
        const auto pdf = printers.pdf().files()[0];
        int status = -1;
        run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
        EXPECT_EQ(status, 0);
        return run("pdftotext -layout -fixed 5.4 " + quote(pdf) + " -");
    }
};

// Where each value of `line` starts, counted from column 1 at `left`.
void expectColumns(const std::string& line, std::size_t left,
                   std::initializer_list<std::pair<const char*, std::size_t>> columns, const std::string& text) {
    for (const auto& [value, column] : columns) {
        SCOPED_TRACE(value);
        EXPECT_EQ(line.find(value) - left + 1, column) << text;
    }
}

TEST_F(NDDailyPdfTest, FortyActionsMakeASoundPdfWithTheirColumnsInLine) {
    addActions(Jan(15), 39);
    testing::NDAction reminder{Jan(15), "Remainder", "CHENNAI", "ZNP01", 3};
    reminder.referenceNo = 109999;
    addAction(reminder);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    openFromMenu("MNU_NONDELIVERY_DAILY_REPORT", "frmNDDailyReport", [&](ui::Form&) {
        driver.setDate("dtpDate", At(Jan(15)));
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);

    // The report prints at 9 points, the size at which a full page stands
    // on its sheet: a character is 0.6 of that wide.
    const std::string text = run("pdftotext -layout -fixed 5.4 " + quote(pdf) + " -");
    const std::vector<std::string> captions = linesWith(text, "Ref.No");
    ASSERT_EQ(captions.size(), 4u) << text;
    const std::string& heading = captions[0];
    const std::size_t left = heading.find("S.No");
    const std::vector<std::string> last = linesWith(text, "109999");
    ASSERT_EQ(last.size(), 1u) << text;
    const std::string& action = last[0];
    for (const Column c :
         {Column{"Ref.No", "109999"}, Column{"Con.No", "609999"}, Column{"Destination", "CHENNAI"},
          Column{"B.Date", "10-Jan-25"}, Column{"Consignor", "SENDER"}, Column{"Consignee", "RECEIVER"},
          Column{"Reason", "DL"}, Column{"Re.No", "3 "}, Column{"Status", "Remainder"}, Column{"BCode", "ZNP01"}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(action.find(c.value), heading.find(c.caption)) << text;
    }
    EXPECT_EQ(action.find("40") + 2, left + 3) << "the serial ends in column 3\n" << text;
    EXPECT_EQ(heading.find("BCode") + 5 - left, 136u) << text;
    const std::vector<std::string> dashes = linesWith(text, std::string(136, '-'));
    ASSERT_FALSE(dashes.empty());
    EXPECT_EQ(dashes[0].find('-'), left) << text;
    EXPECT_EQ(linesWith(text, "Page No: 4").size(), 1u) << text;
    EXPECT_EQ(linesWith(text, "Total Non Delivery   : 40").size(), 1u) << text;
}

TEST_F(NDDailyPdfTest, FortyMisroutesFillTheirHundredAndThirtySixColumns) {
    db::Transaction transaction(*common::gMainConnection);
    for (int i = 0; i < 40; ++i) {
        testing::NDAction a{Jan(15), "Misroute", "MADURAI", "B1"};
        a.fDestination = i == 39 ? "FORWARDED TO STATION" : "CHENNAI";
        addAction(a);
    }
    transaction.commit();
    const std::string text = printedText("MNU_MISROUTE_DAILY_REPORT", "frmDailyReport");
    const std::vector<std::string> captions = linesWith(text, "Ref.No");
    ASSERT_EQ(captions.size(), 4u) << text;
    const std::size_t left = captions[0].find("S.No");
    const std::vector<std::string> last = linesWith(text, "100040");
    ASSERT_EQ(last.size(), 1u) << text;
    expectColumns(last[0], left,
                  {{"40", 3}, {"MADURAI", 7}, {"100040", 28}, {"600040", 37}, {"10-Jan-25", 50}, {"SENDER", 61},
                   {"RECEIVER", 89}, {"FORWARDED TO STATION", 117}},
                  text);
    expectColumns(captions[0], left,
                  {{"Destination", 6}, {"Ref.No", 28}, {"Con.No", 37}, {"B.Date", 50}, {"Consignor", 61},
                   {"Consignee", 90}, {"Forward To", 119}},
                  text);
    const std::vector<std::string> dashes = linesWith(text, std::string(136, '-'));
    ASSERT_FALSE(dashes.empty());
    EXPECT_EQ(dashes[0].find('-'), left) << text;
    EXPECT_EQ(linesWith(text, "Total No. Of Documents :  40").size(), 1u) << text;
}

TEST_F(NDDailyPdfTest, FortyEntriesWithoutAPendingDocumentLineUpUnderTheirCaptions) {
    addCity("MDU", "MADURAI");
    addActions(Jan(15), 39);
    testing::NDAction reminder{Jan(15), "Remainder", "MADURAI", "ZNP01", 3};
    reminder.referenceNo = 109999;
    addAction(reminder);
    const std::string text = printedText("mnu_NonDelPendingMisMatch_Report", "frmNonDelPendingMismatchReport", true);
    const std::vector<std::string> captions = linesWith(text, "Ref.No");
    ASSERT_EQ(captions.size(), 4u) << text;
    const std::string& heading = captions[0];
    const std::size_t left = heading.find("S.No");
    const std::vector<std::string> last = linesWith(text, "109999");
    ASSERT_EQ(last.size(), 1u) << text;
    for (const Column c : {Column{"Ref.No", "109999"}, Column{"Con.No", "609999"}, Column{"Destination", "MADURAI"},
                           Column{"B.Date", "10/01/2025"}, Column{"Consignor", "SENDER"},
                           Column{"Consignee", "RECEIVER"}, Column{"ReasonCode", "DL"}, Column{"Detail", "Remainder"},
                           Column{"BCode", "ZNP01"}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(last[0].find(c.value), heading.find(c.caption)) << text;
    }
    EXPECT_EQ(heading.find("BCode") + 5 - left, 134u) << text;
    EXPECT_EQ(linesWith(text, "Print Out Time :").size(), 1u) << text;
    EXPECT_EQ(linesWith(text, "Page No: 4").size(), 1u) << text;
}

} // namespace
} // namespace despatchly::reports
