// The local manifest's completion and special-documents prints beside lines
// of the same branch on another date and of another branch on the date:
// only the chosen branch's lines of the manifest day are printed.

#include "local_station.h"

#include "local/frm_local_manifest.h"

#include <algorithm>

namespace despatchly::testing {
namespace {

using ui::MsgResult;

// The printed consignment numbers of a page, in the order they stand.
std::vector<std::string> PrintedNumbers(const std::vector<std::string>& page) {
    std::vector<std::string> numbers;
    for (const std::string& line : page)
        for (const char* number : {"100", "200", "300", "400", "500", "600"})
            for (std::size_t at = line.find(std::string("       ") + number); at != std::string::npos;
                 at = line.find(std::string("       ") + number, at + 1))
                numbers.push_back(number);
    return numbers;
}

class LocalPrintNeighbours : public LocalStationTest {};

TEST_F(LocalPrintNeighbours, ThePrintsTakeTheChosenBranchsLinesOfTheDayAlone) {
    const db::DateTime otherDay = db::DateTime::date(2024, 3, 6);
    AddLine(1, "ABC", 100);
    AddLine(2, "COD", 200);
    AddLine(1, "ABC", 400, "B02");                               // another branch, the same day
    AddLine(3, "COD", 500, "B02");
    AddLine(1, "ABC", 300, "B01", "PC-1", "", otherDay);         // the branch on another day
    AddLine(2, "COD", 600, "B01", "PC-1", "SPL", otherDay);
    ThroughMenu([&](local::frmLocalManifest&) {
        for (const char* button : {"cmdComplete", "cmdSplPrint"}) {
            SCOPED_TRACE(button);
            if (office->jobs().empty()) driver.click("cmdNew");  // after a print the next manifest is open
            driver.focus("lstBranchName");
            driver.answer(MsgResult::Yes);
            driver.press(ui::key::Return);
            driver.answer(MsgResult::Yes);
            driver.click(button);
        }
    });
    ASSERT_EQ(office->jobs().size(), 2u);
    EXPECT_EQ(PrintedNumbers(PrintedPage(0, 0)), (std::vector<std::string>{"100", "200"}));
    EXPECT_EQ(PrintedNumbers(PrintedPage(1, 0)), (std::vector<std::string>{"200"}));
}

} // namespace
} // namespace despatchly::testing
