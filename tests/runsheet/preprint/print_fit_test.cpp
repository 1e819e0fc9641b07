// The pre-printed run sheet prints in the table of every print command
// (support/print_fit.h): a first print of a scanner and of a party run
// sheet on the DRS stationery from "Runsheet Print - Preprint", eighteen
// lines a form. At the dot-matrix pitch the totals under a full form run
// past its foot; under a form's single line they fit.

#include "preprint_station.h"

#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

class PreprintPrintFit;
using PreprintCommand = PrintCommand<PreprintPrintFit>;

constexpr std::int64_t kFitRunsheetNo = 12;

class PreprintPrintFit : public PreprintTest, public ::testing::WithParamInterface<PreprintCommand> {
public:
    void SetUp() override {
        AddSeries(7000, 7900);
        SetCurrent(7000);
    }

    // The mode and the number of lines of the run sheet each print saves.
    void Lines(const std::string& mode, int lines) {
        mode_ = mode;
        lines_ = lines;
    }

    // The run sheet saved afresh, unprinted, and printed a first time.
    void FirstPrint() {
        common::gMainConnection->execute("DELETE FROM RunsheetDetails WHERE RunsheetNo = ?", {kFitRunsheetNo});
        common::gMainConnection->execute("DELETE FROM RunsheetMaster WHERE RunsheetNo = ?", {kFitRunsheetNo});
        common::gRunsheetMode = mode_;
        SaveRunsheet(kFitRunsheetNo, lines_, mode_);
        FirstPrintThroughMenu();
    }

private:
    std::string mode_;
    int lines_ = 0;
};

PreprintCommand FirstPrintRow(const char* name, const char* mode) {
    return {name, 18, "ZNP",  [mode](PreprintPrintFit& s, int, int last) { s.Lines(mode, last); },
            [](PreprintPrintFit& s) { s.FirstPrint(); }};
}

const PreprintCommand kPreprintCommands[] = {
    FirstPrintRow("PreprintedRunsheet", "Scanner"),
    FirstPrintRow("PreprintedPartyRunsheet", "ScannerParty"),
};

TEST_P(PreprintPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<PreprintPrintFit>(*this, GetParam(), *printer, UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, PreprintPrintFit, ::testing::ValuesIn(kPreprintCommands), RowName());

} // namespace
} // namespace despatchly::testing
