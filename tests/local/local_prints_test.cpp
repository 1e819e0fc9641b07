// The local manifest prints read back from the recording office printer:
// the completion and special-documents prints on "VKM3" and the summary
// note on "VKM2", each started from the screen.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "printing/text_print.h"
#include "support/printable_area.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using local::frmLocalManifest;
using ui::MsgResult;

// Two runs of 39 dashes, one for each column of documents. The page test counts the lines equal to
// this text, so it must match the print to the character.
const std::string kRule = "  " + std::string(39, '-') + "  " + std::string(39, '-');
const std::string kHeadings = "  SNo.  RSNo  Origin      C. No.      " + std::string(12, ' ') +
                              "  SNo.  RSNo  Origin      C. No.";

class LocalPrintsTest : public LocalStationTest {
protected:
    // No row is picked: Return takes the branch the list already stands on, which the tests then
    // see as B01.
    void ChooseBranch() {
        driver.click("cmdNew");
        driver.focus("lstBranchName");
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
    }
    // "&Detail Print" or "&Spl Docs Print" answered Yes.
    void Complete(const char* button) {
        driver.answer(MsgResult::Yes);
        driver.click(button);
    }
        // Counts lines equal to the text as a whole, so indentation and anything after the number
        // matter as well.
        static long long CountOf(const std::vector<std::string>& lines, const std::string& text) {
        return std::count(lines.begin(), lines.end(), text);
    }
};

// The page number is fixed at 1, so this block fits only the first page of a print.
const std::vector<std::string> kTopBlock = {
    "",
    std::string(62, ' ') + "Page No:    1",
    "",
    std::string(35, ' ') + "TARVOLAN COURIERS",
    "",
    std::string(39, ' ') + "COIMBATORE",
    std::string(52, ' ') + "Phone No :0422-2345678",
};

// The first list is taken by value, so the shared header constants stay unchanged when lines are
// added to the copy.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Only the document count varies. The print time is fixed text, so these lines match only with the
// clock at 10:00:00 on that day.
std::vector<std::string> Footer(long long documents) {
    return {"  Total Documents        :    " + std::to_string(documents),
            "  Delivered Documents    :",
            "  Non Delivery Documents :",
            "  Entered by             :",
            "  Print Out Time :  07-03-2024 10:00:00",
            "",
            "",
            std::string(12, ' ') + "Verified by" + std::string(40, ' ') + "Staff Signature"};
}

// Built from kRule and kHeadings, so it must stay below them: objects in one source file are
// initialised in the order they are defined. It brings two rules to a page; the one closing the
// list makes three.
const std::vector<std::string> kManifestHeader = {
    std::string(34, ' ') + "LOCAL MANIFEST - B01", "  Date : 07-Mar-2024", kRule, kHeadings, kRule};

TEST_F(LocalPrintsTest, TheSummaryNoteAfterTheFirstScanThenANewManifest) {
    ThroughMenu([&](frmLocalManifest& s) {
        StartBranch("SPL");
        Scan("ABC123");
        driver.press(ui::key::F6);
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(office->jobs()[0].settings.formName, "VKM2");
        EXPECT_EQ(PrintedPage(0, 0),
                  Joined(kTopBlock, {std::string(33, ' ') + "LOCAL MANIFEST", "  Local Manifest Date : 07-Mar-2024",
                                     "  Branch:-GANDHIPURAM", "  Total No. of Local Manifest Documents Received:- 1",
                                     "", "", "  Scanned By :" + std::string(20, ' ') + "Received By:"}));
        // The note ends with a new manifest.
        EXPECT_FALSE(s.cmdNew.enabled());
        EXPECT_EQ(s.lblBranchCode.caption(), "");
        EXPECT_EQ(s.txtTotalDocs.text(), "");
    });
}

TEST_F(LocalPrintsTest, TheCompletionAndSpecialDocumentsPrints) {
    AddLine(1, "ABC", 100);
    AddLine(2, "ABC", 300, "B01", "PC-1", "SPL");
    AddLine(3, "COD", 200);
    AddLine(1, "ABC", 400, "B02");
    ThroughMenu([&](frmLocalManifest& s) {
        ChooseBranch();
        // A No prints nothing and leaves the branch and the focus where they were, so the same
        // manifest can be completed next.
        driver.answer(MsgResult::No);
        driver.click("cmdComplete");
        EXPECT_TRUE(office->jobs().empty());
        EXPECT_EQ(driver.focusedName(), "cmdComplete");
        EXPECT_EQ(s.lblBranchCode.caption(), "B01");

        driver.clearMessages();
        Complete("cmdComplete");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Are You Sure to Complete"});
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(office->jobs()[0].settings.formName, "VKM3");
        ASSERT_EQ(office->jobs()[0].pages.size(), 1u);
        const std::string second = std::string(12, ' ') + "  ";
        // Documents fill the sheet across, two to a line: 1 on the left, 2 on the right, then 3
        // alone on the left. The number field is twelve wide, so 100 is followed by nine blanks
        // before the gap.
        EXPECT_EQ(PrintedPage(0, 0),
                  Joined(Joined(Joined(kTopBlock, kManifestHeader),
                                {"     1     1  ABC       100         " + second + "   2     2  ABC       300",
                                 "     3     3  COD       200", kRule}),
                         Footer(3)));
        EXPECT_EQ(s.lblBranchCode.caption(), "");  // a new manifest

        // The print has already begun a new manifest, so the branch is taken without the click on
        // New that ChooseBranch makes.
        driver.focus("lstBranchName");
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        driver.clearMessages();
        Complete("cmdSplPrint");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Are You Sure to Complete Spl Docs."});
        ASSERT_EQ(office->jobs().size(), 2u);
        // The first number runs afresh from 1 while the second keeps the stored serial, so 300
        // prints as 1 and 2, and COD 200 as 2 and 3. The footer counts only the two printed.
        EXPECT_EQ(PrintedPage(1, 0),
                  Joined(Joined(Joined(kTopBlock, kManifestHeader),
                                {"     1     2  ABC       300         " + second + "   2     3  COD       200", kRule}),
                         Footer(2)));
    });
}

// Per page: its number, its rules, the documents on it, whether the
// footer stands on it.
struct PageRules {
    int pageNo;
    long long rules;
    int documents;
    bool footer;
    bool operator==(const PageRules&) const = default;
    // GoogleTest finds this by argument-dependent lookup, so a failed comparison shows pages in
    // words and not as raw bytes.
    friend void PrintTo(const PageRules& p, std::ostream* os) {
        *os << "page " << p.pageNo << ": " << p.rules << " rules, " << p.documents << " documents"
            << (p.footer ? ", footer" : "");
    }
};

TEST_F(LocalPrintsTest, TheCompletionPrintsPagesByItsLineCount) {
    struct Case {
        int lines;
        std::vector<PageRules> pages;
    };
    // A page with its list has three rules; one with only the footer has the header's two. With
    // 104 documents on the last page the footer moves to a page of its own, while with 110 it
    // stays. So 111 splits into 110 and 1, and 214 into 110 and 104 with the footer on page 3.
    const Case cases[] = {
        {3, {{1, 3, 3, true}}},
        {100, {{1, 3, 100, true}}},
        {104, {{1, 3, 104, false}, {2, 2, 0, true}}},
        {110, {{1, 3, 110, true}}},
        {111, {{1, 3, 110, false}, {2, 3, 1, true}}},
        {214, {{1, 3, 110, false}, {2, 3, 104, false}, {3, 2, 0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        gMainConnection->execute("DELETE FROM Run_LocalManifest");
        for (int serial = 1; serial <= c.lines; ++serial)
            AddLine(serial, "ABC", 1000 + serial, "B01", "PC-2");
        // Prints of earlier cases stay in the list, so the job of this case is found by the count
        // taken before it.
        const std::size_t job = office->jobs().size();
        ThroughMenu([&](frmLocalManifest&) {
            ChooseBranch();
            Complete("cmdComplete");
        });
        ASSERT_EQ(office->jobs().size(), job + 1);
        EXPECT_EQ(ItemsPastPrintableArea(office->jobs()[job]), std::vector<std::string>{});
        // The print's pages, each on a sheet of its own begun by its header.
        std::vector<PageRules> pages;
        for (std::size_t p = 0; p < office->jobs()[job].pages.size(); ++p) {
            for (const std::string& line : PrintedPage(job, p)) {
                // The label is 8 characters long and std::stoi skips the blanks after it, so "Page
                // No:    2" gives 2.
                if (const auto at = line.find("Page No:"); at != std::string::npos)
                    pages.push_back({std::stoi(line.substr(at + 8)), 0, 0, false});
                // The blank line above the first page number comes before any page is recorded,
                // and back() on an empty vector is undefined.
                if (pages.empty())
                    continue;
                PageRules& page = pages.back();
                page.rules += line == kRule;
                // A line with one document ends well before column 40, as its number field closes
                // at 36. The right-hand document starts only after 50, so a longer line holds two.
                if (line.find("  ABC       ") != std::string::npos)
                    page.documents += line.size() > 40 ? 2 : 1;
                // The flag is set only when the total is right as well, so a wrong count also
                // fails the page comparison.
                if (line.find("Total Documents") != std::string::npos)
                    page.footer = line == "  Total Documents        :    " + std::to_string(c.lines);
            }
        }
        EXPECT_EQ(pages, c.pages);
    }
}

TEST_F(LocalPrintsTest, APrinterNotConnectedIsToldAndTheManifestStays) {
    AddLine(1, "ABC", 100);
    office->setAvailable(false);
    struct Case {
        const char* name;
        std::function<void()> print;
    };
    const Case cases[] = {
        {"completion",
         [&] {
             // Completing raises a question and then the printer message, so two answers are lined
             // up; the summary note below asks nothing first.
             driver.answer(MsgResult::Yes);
             driver.answerDefault();
             driver.click("cmdComplete");
         }},
        {"summary note",
         [&] {
             driver.answerDefault();
             driver.press(ui::key::F6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThroughMenu([&](frmLocalManifest& s) {
            ChooseBranch();
            driver.press(ui::key::Return);
            driver.clearMessages();
            c.print();
            // Calling back() on an empty list is undefined, so the check stops the body first. The
            // branch and the grid line must remain, unlike after a print that succeeds.
            ASSERT_FALSE(driver.messages().empty());
            EXPECT_EQ(driver.messages().back().box.prompt, "Printer Not Connected Contact Ur Administrator");
            EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
            EXPECT_EQ(s.lblBranchCode.caption(), "B01");
            EXPECT_EQ(s.msgGrid.textMatrix(1, 3), "100");
        });
    }
    EXPECT_TRUE(office->jobs().empty());
}

TEST_F(LocalPrintsTest, ADocumentShowsItsRunningNumberItsSerialAndTwelveDigits) {
    // Serials 5 to 7 print with running numbers 1 to 3. The last number has 13 digits and is cut
    // to its first twelve, 123456789012.
    AddLine(5, "ABC", 100, "B01", "PC-2");
    AddLine(6, "ABC", 200, "B01", "PC-2");
    AddLine(7, "ABC", 1234567890123, "B01", "PC-2");
    ThroughMenu([&](frmLocalManifest&) {
        ChooseBranch();
        Complete("cmdComplete");
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    const std::vector<std::string> lines = PrintedPage(0, 0);
    EXPECT_EQ(CountOf(lines, "     3     7  ABC       123456789012"), 1);
}

TEST_F(LocalPrintsTest, NothingToPrintStartsANewManifest) {
    // The branch has no lines, so the Yes sends no job to the printer, yet the screen is cleared
    // just as after a real print.
    ThroughMenu([&](frmLocalManifest& s) {
        ChooseBranch();
        Complete("cmdComplete");
        EXPECT_TRUE(office->jobs().empty());
        EXPECT_FALSE(s.cmdNew.enabled());
        EXPECT_EQ(s.lblBranchCode.caption(), "");
    });
}

} // namespace
} // namespace despatchly::testing
