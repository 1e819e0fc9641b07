// The text-mode run sheet prints of the run sheet preview in the table of
// every print command (support/print_fit.h): the statement, the statement
// from a later screen page, the plain run sheet and the local manifest,
// each opened by its reprint menu item and printed with "&Print".

#include "preview_station.h"

#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

class PreviewPrintFit;
using PreviewCommand = PrintCommand<PreviewPrintFit>;

constexpr std::int64_t kFitRunsheet = 61;

class PreviewPrintFit : public PreviewStation, public ::testing::TestWithParam<PreviewCommand> {
public:
    // Run sheet 61 of `mode` saved afresh with `lines` single lines.
    void Runsheet(const std::string& mode, int lines) {
        common::gMainConnection->execute("DELETE FROM RunsheetDetails WHERE RunsheetNo = ?", {kFitRunsheet});
        common::gMainConnection->execute("DELETE FROM RunsheetMaster WHERE RunsheetNo = ?", {kFitRunsheet});
        saveRunsheet(kFitRunsheet, TextRunDate(), mode, Singles(lines, 70001));
    }

    // The preview of the menu item, "&All Pages" and "&Print".
    void PrintAll(const char* item) {
        preview(item, kFitRunsheet, [&](runsheet::frmRunsheetReport&) {
            driver.focus("optAllPages");
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
    }

    // The preview of the party run sheets, "&Selected Page" from screen page
    // 2 to the last printable one, and "&Print".
    void PrintFromPageTwo() {
        preview("mnuReprint", kFitRunsheet, [&](runsheet::frmRunsheetReport& window) {
            driver.focus("optSelectPage");
            driver.press(ui::key::Return);
            driver.type("2");
            driver.press(ui::key::Return);
            driver.get<ui::TextBox>("txtEdPgNo").setText("");
            driver.type(std::to_string(window.PrintPageCount()));
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
    }
};

// The single lines the first screen page of a party run sheet shows.
constexpr int kFirstScreenPageLines = 6;

const PreviewCommand kPreviewCommands[] = {
    {"RunsheetStatement", 5, "Runsheet Statement",
     [](PreviewPrintFit& s, int, int last) { s.Runsheet("ScannerParty", last); },
     [](PreviewPrintFit& s) { s.PrintAll("mnuReprint"); }},
    {"RunsheetStatementFromPage", 5, "Runsheet Statement",
     [](PreviewPrintFit& s, int, int last) { s.Runsheet("ScannerParty", kFirstScreenPageLines + last); },
     [](PreviewPrintFit& s) { s.PrintFromPageTwo(); }},
    {"PlainRunsheet", 11, "Runsheet Statement",
     [](PreviewPrintFit& s, int, int last) { s.Runsheet("Scanner", last); },
     [](PreviewPrintFit& s) { s.PrintAll("mnuScannerReprint"); },
     PastThreeDigits<PreviewPrintFit>{[](PreviewPrintFit& s) { s.Runsheet("Scanner", 1001); }, "1000"}},
    {"LocalManifestRunsheet", 110, "LOCAL MANIFEST",
     [](PreviewPrintFit& s, int, int last) { s.Runsheet("Scanner", last); },
     [](PreviewPrintFit& s) { s.PrintAll("mnu_RunsheetPickupCenterReprint"); }},
};

TEST_P(PreviewPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<PreviewPrintFit>(*this, GetParam(), *printer, UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, PreviewPrintFit, ::testing::ValuesIn(kPreviewCommands), RowName());

} // namespace
} // namespace despatchly::testing
