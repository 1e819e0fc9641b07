// The half-page manifest print, the control sheet and the action letter
// printed on the PDF printer from their menu commands: each file passes
// qpdf's check and reads whole as text, a full first page and the page
// after it.

#include "manifest_station.h"

#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "support/print_fit.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <functional>

namespace despatchly::reports {
namespace {

using testing::DocLine;
using testing::ManifestStation;
using Lines = std::vector<std::string>;

// A test prints exactly once, because onlyFile() expects a single file among those the PDF printer
// has written.
class ManifestPdfTest : public ::testing::Test, public ManifestStation {
protected:
    // The station code set here is the ZNP that the half-page print must show after ORGIN. A
    // failed ASSERT in SetUp keeps the test body from running, so nothing prints to another
    // device.
    void SetUp() override {
        common::gStationCode = "ZNP";
        ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
        printing::RegisterLoginPaperForms(printers);
    }

    // The screen of `item` opened, `choose` run on it, then Show, Enter in
    // the grid and Print; the file it wrote.
    std::filesystem::path shownAndPrinted(const char* item, const char* form, const std::function<void()>& choose) {
        // The script runs while the screen is open, and the file is looked for after openFromMenu
        // returns. The check on prompts makes a message box during Show or Print fail the test
        // even if a file was written.
        openFromMenu(item, form, [&](ui::Form&) {
            choose();
            driver.click("cmdShow");
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
            EXPECT_TRUE(takePrompts().empty());
        });
        return onlyFile();
    }

    // The one file the test has written, checked by qpdf.
    std::filesystem::path onlyFile() {
        // With no file or several, the path comes back empty, so callers assert that it is not
        // empty before reading it. The early return also keeps back() off an empty list.
        const auto& files = printers.pdf().files();
        EXPECT_EQ(files.size(), 1u);
        if (files.size() != 1) return {};
        // Starting at -1 means a status that is never filled in counts as a failure. The output of
        // qpdf is thrown away and its exit status alone decides, so warnings, which also exit
        // non-zero, fail too.
        int status = -1;
        gfx::tools::run("qpdf --check " + gfx::tools::quote(files.back()) + " >/dev/null 2>&1", &status);
        EXPECT_EQ(status, 0) << files.back();
        return files.back();
    }
};

TEST_F(ManifestPdfTest, TheHalfPagePrintOfEachManifestReadsWhole) {
    std::vector<DocLine> lines;
    // Both numbers come from s, so the last line has serial 105 and consignment 7105 and is
    // expected below as "105 ABC 7105".
    for (int s = 1; s <= 105; ++s)
        lines.push_back({.station = "BLR", .manifestNo = 6, .origin = "ABC", .consignmentNo = 7000 + s, .serial = s});
    addDocLines(lines);
    // The steps are written out because this screen is printed straight from the list, without the
    // Show and grid steps of shownAndPrinted(). The added lines make up one manifest, so entry 0
    // must lead to number 6 from BLR.
    openFromMenu("mnuIncMFDestnWise", "frmInMFOriginWiseRpt", [&](ui::Form&) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.pick("lstDestn", 0);
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
    });
    const std::filesystem::path pdf = onlyFile();
    ASSERT_FALSE(pdf.empty());
    Lines texts = {"INCOMING COURIER MANIFEST", "MF.No. : 6", "ORGIN : ZNP DESTINATION : BLR"};
    for (int s = 1; s <= 105; ++s) texts.push_back(std::to_string(s) + " ABC " + std::to_string(7000 + s));
    texts.push_back("Tot No. Doc : 105");
    // The exact second can be expected only because the station's clock stands at 10:00:00 on 14
    // January 2025.
    texts.push_back("Print Out Time : 14-01-2025 10:00:00");
    // The forms after the first go on without a heading.
    const std::size_t forms = testing::PdfTextPages(pdf).size();
    // The number of forms is read from the file itself, so this check is what proves that the
    // print ran past its first form.
    EXPECT_GT(forms, 1u);
    testing::ExpectPdfReadsWhole(pdf, forms, "", texts);
}

TEST_F(ManifestPdfTest, TheControlSheetOfSixtyOneRowsReadsWhole) {
    int id = 1;
    for (const char* status : {"NORMAL", "MISROUTE"})
        common::gMainConnection->execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (?, ?)",
                                         {id++, status});
    std::vector<DocLine> lines;
    // Each manifest gets a single line, so 61 manifests give 61 rows and a total of 61. The last
    // row reads "61 BLR 1061 - 1".
    for (int m = 1; m <= 61; ++m) lines.push_back({.station = "BLR", .manifestNo = 1000 + m});
    addDocLines(lines);
    const std::filesystem::path pdf = shownAndPrinted("mnuManifestDocsOriginReport", "frmManifestDocsReport", [&] {
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
    });
    ASSERT_FALSE(pdf.empty());
    Lines texts;
    for (int m = 1; m <= 61; ++m) texts.push_back(std::to_string(m) + " BLR " + std::to_string(1000 + m) + " - 1");
    texts.push_back("Total - 61");
    texts.push_back("Print Out Time : 14-01-2025 10:00:00");
    // Here the page count is fixed at 2 and the column heading is passed along, unlike the
    // half-page print.
    testing::ExpectPdfReadsWhole(pdf, 2, "SNo Origin Manifest No", texts);
}

TEST_F(ManifestPdfTest, TheLetterOfFortyOneLinesReadsWhole) {
    // The consignment numbers are left at 0, so the station hands them out, and the returned list
    // is the only way to know what the letter must show.
    const auto numbers = addDocLines(std::vector<DocLine>(41, DocLine{.origin = "ABC", .status = "MISROUTE"}));
    const std::filesystem::path pdf = shownAndPrinted("mnu_IMF_Action", "frmIncMFLetterRpt", [&] {
        driver.focus("dtpManifestDate");
        driver.press(ui::key::Return);
        // Origin and status must match the added lines, or the letter would have nothing to list.
        driver.pick("cboOrigin", "ABC");
        driver.press(ui::key::Return);
        driver.pick("cboStatus", "MISROUTE");
        driver.press(ui::key::Return);
    });
    ASSERT_FALSE(pdf.empty());
    Lines texts = {"The Manager,", "VKM/ABC", "Kindly take note of the Status for the following Consignments"};
    // Rows count from 1 and the list from 0, so row 41 reads numbers[40]. The 11 is the manifest
    // number a DocLine has by default.
    for (int n = 1; n <= 41; ++n)
        texts.push_back(std::to_string(n) + " ABC " + std::to_string(numbers[static_cast<std::size_t>(n - 1)]) +
                        " 11 MISROUTE");
    // The letter writes its date as 14-Jan-25, where the other two prints use 14-01-2025.
    texts.push_back("Print Out Date/Time 14-Jan-25 10:00:00");
    texts.push_back("Manager.");
    testing::ExpectPdfReadsWhole(pdf, 2, "S No Consignment No.", texts);
}

} // namespace
} // namespace despatchly::reports
