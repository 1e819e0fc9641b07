// The run sheet lines on no incoming manifest printed through the screen's
// Print on the PDF printer: a full page and the page after it read back
// whole, every line in its place.

#include "mismatch_station.h"

#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_runvs_imf.h"
#include "support/print_fit.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::MismatchStation;

// Enters 56 run sheet lines, one more than the 55 a page holds, then shows and prints them through
// the screen with the PDF printer in place before it opens. The one file that results is read back
// as two pages, against texts counted out the same way as the rows, so that a lost or repeated
// line shows.
class RunvsImfPdfTest : public ::testing::Test, public MismatchStation {};

TEST_F(RunvsImfPdfTest, AFullPageAndThePageAfterItReadWhole) {
    {
        db::Transaction transaction(*gMainConnection);
        for (int i = 1; i <= 56; ++i)
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
                "SerialNo, RunsheetMode, BranchCode, Weight, Bar_RSNo, PageNo) VALUES (15, ?, 'A1', 'S7', 'DEL', ?, "
                "?, 'Scanner', 'B01', 0.25, 9001, 1)",
                {testing::DateOf(Today()), 5000 + i, i});
        transaction.commit();
    }
    usePdfPrinter();
    openFromMenu("mnuRuns_MFDAte", "frmRunvsIMF", [&](ui::Form& form) {
        auto& screen = static_cast<frmRunvsIMF&>(form);
        screen.dtpFromDate.setValue(At(Today() - days{2}));
        screen.dtpToDate.setValue(At(Today()));
        driver.focus("dtpFromDate");
        // Four Enters pass the two dates, the origin and the branch; both lists are left unchosen,
        // so neither narrows the lines.
        for (int enter = 0; enter < 4; ++enter) driver.press(ui::key::Return);
        driver.click("cmdShow");
        driver.click("cmdPrint");
        EXPECT_TRUE(driver.messages().empty());
    });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    std::vector<std::string> texts = {
        "Incoming Manifest - Missing weighted Consignment details report : 12-Jan-25 To : 14-Jan-25"};
    for (int i = 1; i <= 56; ++i)
        texts.push_back(std::to_string(i) + " DEL " + std::to_string(5000 + i) + " 0.250 15 9001 1");
    texts.push_back("No.of Docs : 56");
    texts.push_back("Print Out Time :");
    testing::ExpectPdfReadsWhole(printers.pdf().files()[0], 2, "SNo Origin", texts);
}

} // namespace
} // namespace despatchly::reports
