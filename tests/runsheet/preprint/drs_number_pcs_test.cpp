// Two PCs writing the same barcode DRS numbers at the same moment: prints
// from a number, the scanning screen's Save and its Update. Each number ends
// on one run sheet; the PC that came second is told and writes nothing.

#include "preprint_station.h"

#include "runsheet/preprint/page_numbers.h"
#include "runsheet/preprint/preprint_print.h"
#include "support/pc_processes.h"

#include <fstream>
#include <map>
#include <set>

namespace despatchly::testing {
namespace {

using common::gMainConnection;

constexpr int kPcs = 2;
constexpr int kRounds = 15;
constexpr std::int64_t kPrinted = 8001;   // the numbers both PCs print from, one a round
constexpr std::int64_t kScanned = 9001;   // the numbers both PCs save from the scanning screen
constexpr std::int64_t kReplaced = 9501;  // the numbers both PCs put in place of a page's number
constexpr const char* kAlreadyExists = "This DRS No is Already Exists";

// Run sheets of a PC, one of each a round: the one it prints, the printed
// one it scans and the numbered one whose page number it replaces.
std::int64_t PrintedSheet(int pc, int round) { return 100 * (pc + 1) + round; }
std::int64_t ScannedSheet(int pc, int round) { return 500 + 100 * (pc + 1) + round; }
std::int64_t ReplacedSheet(int pc, int round) { return 1000 + 100 * pc + round; }

class DrsNumberPcs : public PreprintTest {
protected:
    DrsNumberPcs() {
        AddSeries(8000, 9999);
        for (int pc = 0; pc < kPcs; ++pc) {
            for (int round = 0; round < kRounds; ++round) {
                SaveRunsheet(PrintedSheet(pc, round), 3);
                SaveRunsheet(ScannedSheet(pc, round), 3);
                SaveRunsheet(ReplacedSheet(pc, round), 3);
            }
        }
        gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = 1 WHERE RunsheetNo >= 600");
        gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = RunsheetNo WHERE RunsheetNo >= 1000");
    }

    std::filesystem::path Folder() const { return station.folders().tempDir() / "pcs"; }
    std::filesystem::path WonFile(int pc) const { return Folder() / ("won-" + std::to_string(pc)); }

    // One PC on connections of its own: each round prints, saves and
    // replaces a number the other PC writes too, and notes each it wrote.
    void Work(int pc) {
        // The parent's connections are the parent's: left alone, not closed.
        common::gMainConnection.release();
        common::gAdminConnection.release();
        common::gMainConnection = station.openMonth();
        common::gAdminConnection = station.openAdmin();
        common::gMachineId = "PC-" + std::to_string(pc + 1);
        db::Connection& month = *gMainConnection;
        std::ofstream won(WonFile(pc));
        for (int round = 0; round < kRounds; ++round) {
            driver.answerDefault();
            int first = 0, last = 0;
            const bool printed =
                runsheet::PrintRunsheetPreprint(place(), PrintedSheet(pc, round), "Print", TextRunDate(), first,
                                                last, kPrinted + round);
            const std::vector<std::string> told = takePrompts();
            if (printed != told.empty() || (!printed && told != std::vector<std::string>{kAlreadyExists}))
                throw std::runtime_error("a print neither wrote nor was told");
            if (printed) won << kPrinted + round << '\n';

            if (!runsheet::SavePageNumbers(month, {ScannedSheet(pc, round), TextRunDate()}, {kScanned + round}))
                won << kScanned + round << '\n';

            if (runsheet::ReplacePageNumber(month, {ReplacedSheet(pc, round), TextRunDate()}, 1,
                                            ReplacedSheet(pc, round), kReplaced + round))
                won << kReplaced + round << '\n';
        }
        if (!won.good()) throw std::runtime_error("the numbers written could not be noted");
    }
};

TEST_F(DrsNumberPcs, TwoPcsWritingOneNumberAtOnceLeaveItOnOneRunsheet) {
    const auto failures = RunOnPcs(kPcs, Folder(), [&](int pc) { Work(pc); });
    ASSERT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

    std::map<std::int64_t, int> writer;  // number -> the PC that wrote it
    for (int pc = 0; pc < kPcs; ++pc) {
        std::ifstream won(WonFile(pc));
        for (std::int64_t number; won >> number;)
            EXPECT_TRUE(writer.emplace(number, pc).second) << number << " written by both PCs";
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(writer.contains(kPrinted + round));
        EXPECT_TRUE(writer.contains(kScanned + round));
        EXPECT_TRUE(writer.contains(kReplaced + round));
        // The print or save refused wrote nothing on its run sheet.
        const int printer = writer[kPrinted + round], scanner = writer[kScanned + round],
                  replacer = writer[kReplaced + round];
        EXPECT_EQ(Stamps(PrintedSheet(printer, round)), Repeat(3, 1, kPrinted + round));
        EXPECT_EQ(Stamps(PrintedSheet(1 - printer, round)), std::vector<LineStamp>(3));
        EXPECT_EQ(Stamps(ScannedSheet(scanner, round)), Repeat(3, 1, kScanned + round));
        EXPECT_EQ(Stamps(ScannedSheet(1 - scanner, round)), std::vector<LineStamp>(3, LineStamp{1, std::nullopt}));
        EXPECT_EQ(Stamps(ReplacedSheet(replacer, round)), Repeat(3, 1, kReplaced + round));
        EXPECT_EQ(Stamps(ReplacedSheet(1 - replacer, round)), Repeat(3, 1, ReplacedSheet(1 - replacer, round)));
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM (SELECT Bar_RSNo FROM RunsheetDetails WHERE Bar_RSNo IS NOT NULL "
                    "GROUP BY Bar_RSNo HAVING COUNT(DISTINCT RunsheetNo) > 1) twice"),
              0);
}

} // namespace
} // namespace despatchly::testing
