// The text prints of a run sheet beside lines that differ from its own in
// one element: the same number on another date, the same number and date
// under another mode. The local manifest and the plain list print the
// run sheet's own lines alone.

#include "runsheet/print/local_manifest_print.h"
#include "runsheet/print/runsheet_plain_print.h"

#include "text_station.h"

#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using testing::TextRunDate;
using testing::TextStation;

class TextPrintNeighbours : public ::testing::Test, public TextStation {
protected:
    TextPrintNeighbours() { common::gRunsheetMode = "Scanner"; }
    // The consignment numbers of the seeded lines that stand on the printed pages.
    std::vector<std::string> printedNumbers() const {
        std::vector<std::string> found;
        for (const char* number : {"5001", "5002", "6001", "7001"})
            for (const std::string& line : joined())
                if (line.find(number) != std::string::npos) {
                    found.push_back(number);
                    break;
                }
        return found;
    }
};

TEST_F(TextPrintNeighbours, OnlyTheRunsheetsOwnLinesArePrinted) {
    saveRunsheet(41, TextRunDate(), "Scanner", Singles(2, 5001));
    saveRunsheet(41, db::DateTime::date(2025, 1, 15), "Scanner", Singles(1, 6001));
    common::gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, RunsheetMode, Origin, ConsignmentNo, SerialNo, "
        "GroupNo, RunsheetPrintStatus) VALUES (41, ?, 'ScannerParty', 'BLR', 7001, 3, 3, 1)",
        {TextRunDate()});
    struct Print {
        const char* what;
        std::function<bool(int&, int&)> run;
    };
    const Print prints[] = {
        {"local manifest", [&](int& from, int& to) { return PrintLocalManifest(place(), 41, "Print", TextRunDate(), from, to); }},
        {"plain list", [&](int& from, int& to) { return PrintRunsheetPlain(place(), 41, "Print", TextRunDate(), from, to); }},
    };
    for (const Print& p : prints) {
        SCOPED_TRACE(p.what);
        int from = 0, to = 0;
        ASSERT_TRUE(p.run(from, to));
        EXPECT_EQ(printedNumbers(), (std::vector<std::string>{"5001", "5002"}));
        EXPECT_EQ(to, 1);
    }
}

} // namespace
} // namespace despatchly::runsheet
