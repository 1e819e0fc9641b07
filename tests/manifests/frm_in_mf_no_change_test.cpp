// A stored document manifest's number or sending station changed on all its
// lines from the change screen, opened from its menu item.

#include "manifests/frm_in_mf_no_change.h"
#include "manifests/manifest_screens.h"

#include "manifest_station.h"
#include "shell/screen_registry.h"
#include "support/form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using common::gMainConnection;
using ui::MsgResult;

// Changes the number or the station of a stored manifest through the change form and compares the
// lines in Run_Manifest before and after. The constructor seeds several manifests over two days,
// choose walks the form to the box for the new value, typeNew enters it and manifests lists the
// lines of one day. A clash with an existing manifest is looked for when the value is entered and
// once more when Change is confirmed, since the manifest chosen may differ by then.
constexpr const char* kNumberClash = "This Incoming M.F No. Already Exits! Type New M.F No.";
constexpr const char* kOriginClash = "This Incoming M.F Origin Already Exits! Type New M.F Origin";

class ManifestNoChangeTest : public ::testing::Test {
protected:
    ManifestNoChangeTest() {
        RegisterManifestScreens();
        const db::DateTime day = today();
        // A fixed day in 2020, whatever the name says; the tests need only that it differs from
        // today.
        const db::DateTime yesterday = db::DateTime::date(2020, 1, 15);
        struct Seed {
            db::DateTime date;
            const char* destination;
            long long manifestNo;
            int lines;
        };
        // Number 5001 stands at two stations and on two days, so an update that left out the day,
        // the station or the number would move lines it should not. 6001 exists on the other day
        // alone, which leaves it free for today.
        for (const Seed& seed : {Seed{day, "BLR", 5001, 3}, Seed{day, "BLR", 5002, 1}, Seed{day, "MAA", 5001, 2},
                                 Seed{day, "MAA", 5003, 1}, Seed{yesterday, "BLR", 5001, 1},
                                 Seed{yesterday, "BLR", 6001, 1}})
            for (int serial = 1; serial <= seed.lines; ++serial)
                gMainConnection->execute(
                    "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, "
                    "SerialNo) VALUES (?, ?, ?, 'BLR', ?, ?)",
                    {seed.date, seed.manifestNo, seed.destination, seed.manifestNo * 10 + serial, serial});
    }
    db::DateTime today() const { return fixture.today(); }

    void fromMenu(const std::function<void(frmInMFNoChange&)>& script) {
        EXPECT_TRUE(fixture.fromMenu("mnu_InMFNo_Change", "frmInMFNoChange", "cmdExit",
                                     [&](ui::Form& form) { script(static_cast<frmInMFNoChange&>(form)); }));
    }
    // New, the date, the station and the number, then the option.
    void choose(const std::string& destination, const std::string& number, const char* option) {
        driver.click("cmdNew");
        // These ASSERTs end only the helper, so a later failure in the test may stem from a step
        // that stopped here.
        ASSERT_EQ(driver.focusedName(), "dtpFromDate");
        // Enter takes the date as the form shows it; no test types another one.
        driver.press(Return);
        driver.pick("cboDestination", destination);
        driver.press(Return);
        driver.pick("cboMFNo", number);
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "optMFOrigin");
        // The focus arrives on the station option, so only the number option needs the arrow key.
        // The comparison goes through std::string because two char pointers would compare as
        // addresses.
        if (std::string(option) == "optMFNo")
            driver.press(Right);  // the next option of the frame
        // Clicks only if the keys did not reach the option wanted.
        if (driver.focusedName() != option)
            driver.click(option);
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "txtOption");
    }
    void typeNew(const std::string& value) {
        driver.type(value);
        driver.press(Return);
    }
    // The sorted "destination/number" of the lines of a day.
    std::vector<std::string> manifests(const db::DateTime& date) {
        std::vector<std::string> found;
        db::Recordset rows = gMainConnection->query(
            "SELECT Destination, ManifestNo FROM Run_Manifest WHERE ManifestDate = ?", {date});
        for (; !rows.eof(); rows.moveNext())
            found.push_back(rows.field(0).asText() + "/" + rows.field(1).asText());
        // Capitals sort before small letters, which is why "chn" comes after "MAA" in the expected
        // lists.
        std::sort(found.begin(), found.end());
        return found;
    }

    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
};

TEST_F(ManifestNoChangeTest, AChangeMovesEveryLineOfThatManifestAndNoOther) {
    struct Case {
        const char* option;
        const char* typed;
        const char* message;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        // Blanks inside the number are ignored, it ends at the first other
        // character; the same number on another day does not clash.
        {"optMFNo", "6 0 01!", "Successfully M.F No. Changed...",
         {"BLR/5002", "BLR/6001", "BLR/6001", "BLR/6001", "MAA/5001", "MAA/5001", "MAA/5003"}},
        // The new station is stored as typed.
        {"optMFOrigin", "chn", "Successfully M.F Origin Changed...",
         {"BLR/5002", "MAA/5001", "MAA/5001", "MAA/5003", "chn/5001", "chn/5001", "chn/5001"}},
    };
    // Read before any change, to show after each case that the same number on the other day was
    // left alone.
    const std::vector<std::string> otherDay = manifests(db::DateTime::date(2020, 1, 15));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        fromMenu([&](frmInMFNoChange& screen) {
            EXPECT_EQ(driver.focusedName(), "cmdNew");
            EXPECT_FALSE(screen.cmdChange.enabled());
            EXPECT_FALSE(screen.dtpFromDate.enabled());
            EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
            // Picks today's BLR manifest 5001, whose three lines must all move while the two lines
            // of MAA/5001 stay.
            choose("BLR", "5001", c.option);
            typeNew(c.typed);
            EXPECT_EQ(driver.focusedName(), "cmdChange");
            // Two boxes come up in turn: the question takes the Yes, the report of success takes
            // the Ok.
            driver.answer(MsgResult::Yes);
            driver.answer(MsgResult::Ok);
            driver.click("cmdChange");
            EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure To Change", c.message}));
            // After a change the entry is over: a second click on Change is not possible without
            // starting again from New.
            EXPECT_FALSE(screen.cmdChange.enabled());
            EXPECT_FALSE(screen.txtOption.enabled());
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
        EXPECT_EQ(manifests(today()), c.after);
        EXPECT_EQ(manifests(db::DateTime::date(2020, 1, 15)), otherDay);
        driver.clearMessages();
        // Puts the three lines back to BLR/5001, so the next case starts from the seeded state.
        // Today 6001 and "chn" come only from the cases above, so no other line is touched.
        gMainConnection->execute("UPDATE Run_Manifest SET ManifestNo = 5001, Destination = 'BLR' WHERE "
                                 "ManifestDate = ? AND (ManifestNo = 6001 OR Destination = 'chn')",
                                 {today()});
    }
}

TEST_F(ManifestNoChangeTest, AValueThatNamesAnExistingManifestIsRefused) {
    const std::vector<std::string> before = manifests(today());
    struct Case {
        const char* option;
        const char* typed;
        const char* message;
    };
    // Another manifest's number or station, or the manifest's own.
    const Case cases[] = {{"optMFNo", "5002", kNumberClash},
                          {"optMFNo", "5001", kNumberClash},
                          {"optMFOrigin", "MAA", kOriginClash},
                          {"optMFOrigin", "BLR", kOriginClash}};
    fromMenu([&](frmInMFNoChange& screen) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.option) + " " + c.typed);
            choose("BLR", "5001", c.option);
            // Queued before the value is typed, because the message comes up on the Enter that
            // ends it and not at Change.
            driver.answer(MsgResult::Ok);
            typeNew(c.typed);
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
            driver.clearMessages();
            // The refused value is cleared and the focus stays, so another can be typed at once.
            EXPECT_EQ(screen.txtOption.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtOption");
            EXPECT_FALSE(screen.cmdChange.enabled());
        }
        // A number that reads 0 counts as blank: nothing happens.
        typeNew("0");
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_FALSE(screen.cmdChange.enabled());
    });
    EXPECT_EQ(manifests(today()), before);
}

TEST_F(ManifestNoChangeTest, ChangeAfterEscAndAListChangeChecksTheManifestNowShown) {
    const std::vector<std::string> before = manifests(today());
    fromMenu([&](frmInMFNoChange& screen) {
        choose("BLR", "5001", "optMFNo");
        // Accepted here, since the check looks at the station chosen at this moment.
        typeNew("5003");  // BLR has no 5003
        ASSERT_TRUE(screen.cmdChange.enabled());
        // Another station chosen: MAA has a 5003.
        driver.click("cboDestination");
        driver.pick("cboDestination", "MAA");
        driver.click("cboMFNo");
        driver.press(Escape);
        EXPECT_FALSE(screen.txtOption.enabled());
        // Esc closes the box but leaves Change usable, with 5003 accepted for a manifest that is
        // no longer the one chosen.
        EXPECT_TRUE(screen.cmdChange.enabled());
        driver.answer(MsgResult::Yes);
        driver.answer(MsgResult::Ok);
        driver.click("cmdChange");
        // The second check comes after the question is answered: MAA/5001 would become MAA/5003,
        // which exists, so the clash is reported in place of success.
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure To Change", kNumberClash}));
        EXPECT_FALSE(screen.cmdChange.enabled());
    });
    EXPECT_EQ(manifests(today()), before);
}

TEST_F(ManifestNoChangeTest, NoToTheQuestionChangesNothingButEndsTheEntry) {
    const std::vector<std::string> before = manifests(today());
    fromMenu([&](frmInMFNoChange& screen) {
        choose("MAA", "5001", "optMFOrigin");
        // No manifest of GOA exists, so the value passes the check and the No alone stops the
        // change.
        typeNew("GOA");
        driver.answer(MsgResult::No);
        driver.click("cmdChange");
        // The form ends up as after a successful change, with its fields closed and the focus on
        // Exit.
        EXPECT_FALSE(screen.cmdChange.enabled());
        EXPECT_FALSE(screen.dtpFromDate.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    EXPECT_EQ(manifests(today()), before);
}

} // namespace
} // namespace despatchly::manifests
