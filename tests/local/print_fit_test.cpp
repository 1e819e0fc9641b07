// The local manifest's and the pending documents' print commands in the
// table of every print command (support/print_fit.h): the completion's
// detail and special documents prints, the local manifest report and the
// pending and miscellaneous documents reports, each opened by its menu
// command and printed with its button.

#include "local_station.h"

#include "common/shared_state.h"
#include "pending/pending_screens.h"
#include "support/print_fit.h"
#include "printing/system_paper_forms.h"
#include "platform/gfx/pdf_printer.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {
namespace {

using common::gMainConnection;

class LocalPrintFit;
using LocalCommand = PrintCommand<LocalPrintFit>;

class LocalPrintFit : public LocalStationTest, public ::testing::WithParamInterface<LocalCommand> {
public:
    void SetUp() override {
        LocalStationTest::SetUp();
        pending::RegisterPendingScreens();
    }
    void TearDown() override {
        for (const char* form : {"frmLocalManifestReport", "frmPendingDocReport", "frmPostCardEntry",
                                 "frmPostCardEntryReport"})
            shell::ScreenRegistry::Unregister(form);
        LocalStationTest::TearDown();
    }

    // The first listed branch taken up, then `button` answered Yes.
    void Complete(const char* button) {
        ThroughMenu([&](local::frmLocalManifest&) {
            driver.click("cmdNew");
            driver.focus("lstBranchName");
            driver.answer(ui::MsgResult::Yes);
            driver.press(ui::key::Return);
            driver.answer(ui::MsgResult::Yes);
            driver.click(button);
        });
    }
    // Runs the menu item and `steps` on its modal screen, then closes it.
    void Report(const char* item, const char* form, const std::function<void()>& steps) {
        driver.onModal(form, [&](ui::Form& screen) {
            steps();
            if (screen.isLoaded()) driver.click("cmdExit");
        });
        shell::RunMenuCommand(*screens, item);
    }
    // A documents report of the date for branch B01.
    void BranchReport(const char* item) {
        Report(item, "frmPendingDocReport", [&] {
            driver.press(ui::key::Return);
            driver.pick("cboBranchCode", 1);
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
    }
    void Documents(const char* table, int first, int last) {
        for (int serial = first; serial <= last; ++serial)
            gMainConnection->execute(std::string("INSERT INTO ") + table +
                                         " (PendingDate, Origin, ConsignmentNo, BranchCode, SerialNo, Remarks) "
                                         "VALUES (?, 'ABC', ?, 'B01', ?, 'REMARK OF 15 CH')",
                                     {kManifestDay, 1000 + serial, serial});
    }
};

// A page of the completion holds two documents a line.
const LocalCommand kCommands[] = {
    {"LocalManifestDetailPrint", 110, "SNo.  RSNo  Origin",
     [](LocalPrintFit& s, int first, int last) {
         for (int serial = first; serial <= last; ++serial) s.AddLine(serial, "ABC", 1000 + serial, "B01", "PC-2");
     },
     [](LocalPrintFit& s) { s.Complete("cmdComplete"); }},
    {"LocalManifestSpecialDocumentsPrint", 110, "SNo.  RSNo  Origin",
     [](LocalPrintFit& s, int first, int last) {
         for (int serial = first; serial <= last; ++serial)
             s.AddLine(serial, "ABC", 1000 + serial, "B01", "PC-2", "SPL");
     },
     [](LocalPrintFit& s) { s.Complete("cmdSplPrint"); }},
    {"LocalManifestReport", 60, "S No Origin Con. No",
     [](LocalPrintFit& s, int first, int last) {
         for (int serial = first; serial <= last; ++serial)
             s.AddLine(serial, "ABC", 1000 + serial, "B01", "PC-1", "SPL");
     },
     [](LocalPrintFit& s) {
         s.Report("mnu_Localmanifest_report", "frmLocalManifestReport", [&] { s.driver.click("cmdPrint"); });
     }},
    {"PendingDocumentsReport", 25, "Sl. No Origin",
     [](LocalPrintFit& s, int first, int last) { s.Documents("PendingDoc", first, last); },
     [](LocalPrintFit& s) { s.BranchReport("mnu_PendingDocs_Report"); }},
    {"MiscellaneousDocumentsReport", 25, "Sl. No Origin",
     [](LocalPrintFit& s, int first, int last) { s.Documents("Misscellaneous", first, last); },
     [](LocalPrintFit& s) { s.BranchReport("mnuMisscellaneousDocumentsRpt"); }},
};

TEST_P(LocalPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<LocalPrintFit>(*this, GetParam(), *office, UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, LocalPrintFit, ::testing::ValuesIn(kCommands), RowName());

// On the PDF printer the completion's detail print and the pending
// documents report read whole as text, a full page and the page after it.
TEST_F(LocalPrintFit, OnThePdfPrinterTheDetailPrintAndThePendingReportReadWhole) {
    ASSERT_TRUE(printers->setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(*printers);
    for (int serial = 1; serial <= 111; ++serial) AddLine(serial, "ABC", 1000 + serial, "B01", "PC-2");
    Complete("cmdComplete");
    ASSERT_EQ(printers->pdf().files().size(), 1u);
    std::vector<std::string> texts = {"LOCAL MANIFEST - B01"};
    for (int n = 1; n <= 111; ++n)
        texts.push_back(std::to_string(n) + " " + std::to_string(n) + " ABC " + std::to_string(1000 + n));
    texts.push_back("Total Documents : 111");
    texts.push_back("Verified by Staff Signature");
    ExpectPdfReadsWhole(printers->pdf().files()[0], 2, "LOCAL MANIFEST - B01", texts);

    Documents("PendingDoc", 1, 26);
    BranchReport("mnu_PendingDocs_Report");
    ASSERT_EQ(printers->pdf().files().size(), 2u);
    texts = {"Pending Documents Report As on 07-Mar-24", "Branch:-B01"};
    for (int n = 1; n <= 26; ++n)
        texts.push_back(std::to_string(n) + " ABC " + std::to_string(1000 + n) + " B01 REMARK OF 15 CH");
    texts.push_back("Print Out Time : 07-03-2024 10:00:00");
    ExpectPdfReadsWhole(printers->pdf().files()[1], 2, "Sl. No Origin", texts);
}

} // namespace
} // namespace despatchly::testing
