// One consignment's weight, pieces and branch corrected on the manifests of
// a date, from the "Incoming Consignment Weight Change" menu item.

#include "manifests/corrections/frm_imf_weight_edit.h"

#include "correction_station.h"
#include "shell/server_values.h"
#include "support/form_layout.h"

#include <gtest/gtest.h>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using common::gMainConnection;
using ui::MsgResult;

constexpr const char* kNotFound = "This Consignment No is not Found";

// The seeded lines differ from the one looked up by one key at a time: date, table, origin or
// number. A change that ignores one of these shows up in a line that should have stayed as it was.
// The constructor body can use `today` and `serial`, though they are declared at the end, because
// members are initialised before it runs.
class WeightChangeTest : public ::testing::Test {
protected:
    WeightChangeTest() {
        // The branch list is expected to offer these two. GONE, used by one line below, is left
        // out on purpose of this loop, so that line has a branch the list cannot show.
        for (const char* branch : {"ZNP", "HUB"})
            common::gAdminConnection->execute(
                "INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES (?, ?, 0)", {branch, branch});
        // Two manifests of the day carry ZNP1234567; another day and the
        // parcel manifests carry it too. Stored first: the same number under
        // another origin, on both kinds of manifest, the first by number.
        seed("Run_Manifest", today, 7000, 1234567, 0.9, 5, "HUB", "MAA");
        seed("Run_HOTCManifest", today, 8000, 1234567, 0.9, 5, "ZNP", "MAA");
        // The null pieces are stored as NULL. The screen shows them as 1, while lines() reads them
        // back as an empty text, so an untouched line is "1.200//ZNP".
        seed("Run_Manifest", today, 7001, 1234567, 1.2, nullptr, "ZNP");
        seed("Run_Manifest", today, 7002, 1234567, 1.2, 3, "ZNP");
        seed("Run_Manifest", otherDay, 7001, 1234567, 1.2, 3, "ZNP");
        seed("Run_Manifest", today, 7001, 555, 0.5, 1, "GONE");
        seed("Run_HOTCManifest", today, 8001, 1234567, 4.75, 2, "HUB");
        seed("Run_HOTCManifest", otherDay, 8001, 1234567, 4.75, 2, "HUB");
    }
    void seed(const char* table, const db::DateTime& date, long long manifestNo, long long number, double weight,
              db::Value pieces, const char* branch, const char* origin = "ZNP") {
        // A table name cannot be a bound parameter, so it is joined into the text; the values are
        // bound. The serial counts on over both tables, so no two seeded lines share one.
        gMainConnection->execute(std::string("INSERT INTO ") + table +
                                     " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                                     "Weight, NOOFPCS, BranchCode) VALUES (?, ?, 'BLR', ?, ?, ?, ?, ?, ?)",
                                 {date, manifestNo, origin, number, ++serial, weight, pieces, branch});
    }
    // "weight/pieces/branch" of each line of a table, date, number and origin.
    std::vector<std::string> lines(const char* table, const db::DateTime& date, long long number = 1234567,
                                   const char* origin = "ZNP") {
        std::vector<std::string> found;
        db::Recordset rows = gMainConnection->query(
            std::string("SELECT Weight, NOOFPCS, BranchCode FROM ") + table +
                " WHERE ManifestDate = ? AND ConsignmentNo = ? AND Origin = ? ORDER BY ManifestNo",
            {date, number, origin});
        for (; !rows.eof(); rows.moveNext()) {
            char weight[32];
            // Three fixed decimals make the texts comparable: 1.2 becomes "1.200" and 2500 becomes
            // "2500.000".
            std::snprintf(weight, sizeof weight, "%.3f", rows.field(0).asDouble());
            found.push_back(std::string(weight) + "/" + rows.field(1).asText() + "/" + rows.field(2).asText());
        }
        return found;
    }
    void open(const std::function<void(frmIMFWeightEdit&)>& script) {
        // The cast relies on the form name passed here. The expectation fails when the menu item
        // shows no screen, as the script and its checks would then not have run.
        EXPECT_TRUE(fixture.fromMenu("mnu_ImF_change", "frmIMFWeightEdit",
                                     [&](ui::Form& form) { script(static_cast<frmIMFWeightEdit&>(form)); }));
    }
    // New, the kind of manifest, the date as the picker shows it, the code.
    void lookUp(frmIMFWeightEdit& screen, const std::string& code, bool parcel = false) {
        // Checks of the outcome are left to the caller, since the last Enter may find a line,
        // refuse the code or report it missing.
        driver.click("cmdNew");
        EXPECT_EQ(driver.focusedName(), "dtpMFDate");
        if (parcel)
            driver.click("optHotc");
        // Clicking the parcel option may move the focus, so it is put back on the date, where
        // Enter leads on to the code box.
        driver.focus("dtpMFDate");
        driver.press(Return);
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        screen.txtConsignmentNo.setText("");
        driver.type(code);
        driver.press(Return);
    }
    // Weight and pieces typed with Enter, then Change answered Yes.
    void change(const std::string& weight, const std::string& pieces) {
        // The weight box must have the focus on entry. A failed ASSERT here leaves only this
        // helper, and the calling test goes on.
        driver.type(weight);
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "txtNoOfPcs");
        driver.type(pieces);
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "cmdChange");
        // Answers are used in the order they are queued: Yes for the question, Ok for the message
        // after it. A caller expecting the heavy weight warning queues one more Ok before calling,
        // because that prompt comes first.
        driver.answer(MsgResult::Yes);
        driver.answer(MsgResult::Ok);
        driver.click("cmdChange");
    }

    testing::CorrectionStation fixture;
    ui::headless::Driver& driver = fixture.driver;
    // lookUp accepts the date the screen offers without setting one, so the lines have to be
    // stored under the server's date and not under a fixed day.
    const db::DateTime today = shell::GetServerDate().dateOnly();
    const db::DateTime otherDay = db::DateTime::date(2020, 1, 15);
    int serial = 0;
};

// Manifests 7001 and 7002 both carry the number under origin ZNP, so one change rewrites both
// lines. The line of origin MAA has the lower manifest number 7000 and was stored first, yet must
// be neither shown nor changed.
TEST_F(WeightChangeTest, AHeavyWeightIsWarnedOfThenStoredOnEveryLineOfThatDay) {
    open([&](frmIMFWeightEdit& screen) {
        EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(screen.optManifest.value());
        lookUp(screen, "ZNP1234567");
        // lookUp clicked no option here, so it is New that selected the ordinary manifest.
        EXPECT_TRUE(screen.optManifest.value());
        EXPECT_EQ(screen.txtWeight.text(), "1.200");
        EXPECT_EQ(screen.txtNoOfPcs.text(), "1");  // the first line has no pieces
        EXPECT_EQ(screen.cboBranch.text(), "ZNP");
        EXPECT_EQ(driver.focusedName(), "txtWeight");
        // Queued ahead of the two answers in change(), as 2500 is above the 2000 limit: three
        // prompts, three answers.
        driver.answer(MsgResult::Ok);
        change("2500", "2");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Weight is above 2000 Kg. Please Check it.",
                                                              "Do you want to Change the Weight",
                                                              "Successfully Updated..."}));
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(screen.cmdChange.enabled());
        EXPECT_EQ(screen.txtConsignmentNo.text(), "");
    });
    EXPECT_EQ(lines("Run_Manifest", today), (std::vector<std::string>{"2500.000/2/ZNP", "2500.000/2/ZNP"}));
    // These three reads cover the same number on another day, on the parcel manifests and under
    // another origin, none of which may follow the change.
    EXPECT_EQ(lines("Run_Manifest", otherDay), std::vector<std::string>{"1.200/3/ZNP"});
    EXPECT_EQ(lines("Run_HOTCManifest", today), std::vector<std::string>{"4.750/2/HUB"});
    EXPECT_EQ(lines("Run_Manifest", today, 1234567, "MAA"), std::vector<std::string>{"0.900/5/HUB"});
}

TEST_F(WeightChangeTest, AParcelLineIsChangedWithTheBranchChosenFromTheList) {
    open([&](frmIMFWeightEdit& screen) {
        lookUp(screen, "ZNP1234567", true);
        EXPECT_EQ(screen.txtWeight.text(), "4.750");
        EXPECT_EQ(screen.txtNoOfPcs.text(), "2");
        EXPECT_EQ(screen.cboBranch.text(), "HUB");
        driver.pick("cboBranch", "ZNP");
        // Picking the branch took the focus away, and change() types into whatever box holds it.
        driver.focus("txtWeight");
        change("6.5", "3");
        EXPECT_EQ(driver.prompts().back(), "Successfully Updated...");
    });
    EXPECT_EQ(lines("Run_HOTCManifest", today), std::vector<std::string>{"6.500/3/ZNP"});
    EXPECT_EQ(lines("Run_HOTCManifest", otherDay), std::vector<std::string>{"4.750/2/HUB"});
    EXPECT_EQ(lines("Run_HOTCManifest", today, 1234567, "MAA"), std::vector<std::string>{"0.900/5/ZNP"});
    EXPECT_EQ(lines("Run_Manifest", today), (std::vector<std::string>{"1.200//ZNP", "1.200/3/ZNP"}));
}

// The update goes by the line that was looked up, not by what the controls show when Change is
// clicked. By then the screen shows 15 January 2020, the parcel kind and ZNP999, but today's two
// ordinary lines of ZNP1234567 are the ones that become 9.000/4.
TEST_F(WeightChangeTest, ADateOrKindChangedAfterTheLookUpStillChangesTheLineFound) {
    // Read before the change, to be compared whole with the same lines afterwards.
    const std::vector<std::string> parcels = lines("Run_HOTCManifest", today);
    open([&](frmIMFWeightEdit& screen) {
        lookUp(screen, "ZNP1234567");
        driver.setDate("dtpMFDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2020} /
                                                                                       1 / 15}});
        driver.click("optHotc");
        screen.txtConsignmentNo.setText("ZNP999");  // edited, no Enter
        driver.focus("txtWeight");
        change("9", "4");
    });
    EXPECT_EQ(lines("Run_Manifest", today), (std::vector<std::string>{"9.000/4/ZNP", "9.000/4/ZNP"}));
    EXPECT_EQ(lines("Run_Manifest", otherDay), std::vector<std::string>{"1.200/3/ZNP"});
    EXPECT_EQ(lines("Run_HOTCManifest", today), parcels);
}

TEST_F(WeightChangeTest, CodesAreCheckedBeforeTheLookUp) {
    struct Case {
        const char* code;
        std::vector<std::string> prompts;
        const char* box;  // what the code box shows afterwards
    };
    // A code is an origin followed by a number above 0 of at most 14 digits. A blank code is asked
    // for and left in the box; a malformed one is cleared without a prompt; a well-formed one that
    // matches no line is reported and cleared.
    const Case cases[] = {
        {"   ", {"Enter Consignment No"}, "   "},
        {"ZNP12A45", {}, ""},         // A turned to S: not a number
        {"1234567", {}, ""},          // no origin
        {"ZNP", {}, ""},              // no number
        {"ZNP0000", {}, ""},          // number 0
        {"ZNP123456789012345", {}, ""},  // 15 digits
        {"ZNP12345678901234", {kNotFound}, ""},  // 14 digits are looked up
        {"ZNP7654321", {kNotFound}, ""},
    };
    open([&](frmIMFWeightEdit& screen) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            // The 5 is a marker. It outlasts New and a refused code, but a look-up that finds
            // nothing empties the box, so it tells whether the look-up was reached.
            screen.txtNoOfPcs.setText("5");
            // Prompts pile up over the loop, so they are cleared for each case to be compared on
            // its own.
            driver.clearMessages();
            for (std::size_t i = 0; i < c.prompts.size(); ++i)
                driver.answer(MsgResult::Ok);
            lookUp(screen, c.code);
            EXPECT_EQ(driver.prompts(), c.prompts);
            EXPECT_EQ(screen.txtConsignmentNo.text(), c.box);
            EXPECT_EQ(screen.txtNoOfPcs.text(), c.prompts == std::vector<std::string>{kNotFound} ? "" : "5");
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
            EXPECT_FALSE(screen.cmdChange.enabled());
            // Escape leaves the entry for Exit, and the next case starts again with New.
            driver.press(Escape);
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        }
    });
}

// The steps share one open screen and build on each other: the branch is refused first, then the
// weight, then the question is answered No, and last a change is tried with no line looked up.
TEST_F(WeightChangeTest, ChangeChecksItsFieldsAndANoWritesNothing) {
    const std::vector<std::string> before = lines("Run_Manifest", today, 555);
    open([&](frmIMFWeightEdit& screen) {
        // Before New no kind is chosen: Enter looks nothing up.
        driver.focus("txtConsignmentNo");
        driver.type("ZNP555");
        driver.press(Return);
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(screen.txtWeight.text(), "");

        // A branch the list lacks shows none, and Change asks for one.
        lookUp(screen, "ZNP555");
        // The line found is the one stored under GONE, which is not in BranchMaster.
        EXPECT_EQ(screen.cboBranch.text(), "");
        change("1", "1");
        EXPECT_EQ(driver.prompts().back(), "Select Correct Branch Code");
        EXPECT_EQ(driver.focusedName(), "cboBranch");

        // A weight the lines cannot hold.
        driver.pick("cboBranch", "ZNP");
        driver.focus("txtWeight");
        // 99999999 is also above 2000 Kg, so the warning uses up this Ok before the question and
        // the refusal take theirs.
        driver.answer(MsgResult::Ok);
        change("99999999", "1");
        EXPECT_EQ(driver.prompts().back(), "Enter Correct Weight");
        EXPECT_EQ(driver.focusedName(), "txtWeight");

        // No to the question: nothing written, New again.
        driver.answer(MsgResult::No);
        // The question comes before the field checks: the refused weight has not been typed again,
        // yet No leads to Exit and not back to the weight.
        driver.click("cmdChange");
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_TRUE(screen.cmdNew.enabled());
        EXPECT_FALSE(screen.cmdChange.enabled());

        // Weight, pieces and branch typed without a consignment looked up.
        driver.click("cmdNew");
        driver.pick("cboBranch", "ZNP");
        driver.focus("txtWeight");
        change("3", "1");
        EXPECT_EQ(driver.prompts().back(), "Enter Consignment No");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        EXPECT_FALSE(screen.cmdChange.enabled());
    });
    // None of the attempts may have written: number 555 still has its old weight, pieces and
    // branch, and the NULL pieces of 7001 are still NULL.
    EXPECT_EQ(lines("Run_Manifest", today, 555), before);
    EXPECT_EQ(lines("Run_Manifest", today), (std::vector<std::string>{"1.200//ZNP", "1.200/3/ZNP"}));
}

} // namespace
} // namespace despatchly::manifests
