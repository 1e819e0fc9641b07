// The dummy POD entry, opened from Dummy POD > "&Dummy POD" or by a run
// sheet screen, typed as an operator types.

#include "pod_station.h"

#include "common/dummy_pod_opener.h"
#include "pod/frm_pod_create.h"
#include "shell/program_end.h"
#include "support/form_layout.h"
#include "support/typed_values.h"

namespace despatchly::testing {
namespace {

using pod::frmPodCreate;
using ui::MsgResult;

// The tests read the result by position, from field(0) for PodDate to field(14) for CreateDate, so
// a change in the column order has to be made in those reads too.
constexpr const char* kRow =
    "SELECT PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, FromAddress3, ToAddress1, ToAddress2, "
    "ToAddress3, CreateUser, Weight, NoOfPcs, MACHINEID, BranchCode, CreateDate FROM DummyPOD";

// Base for the tests of this screen: Through() opens it and runs a body on it, Fill() types an
// entry ready for Save, and Rows() counts what was stored. A test queues the answer to a message
// before the key or click that raises it; TakePrompts() then hands over the messages shown since
// it was last called.
class DummyPodEntryTest : public PodStation {
public:
    // The body runs while the screen is open, so its checks on the boxes belong inside it and the
    // reference must not be kept after the return. The cast to a reference throws if the menu
    // opened a form of another type.
    void Through(const std::function<void(frmPodCreate&)>& body) {
        OpenFromMenu("mnupod", "frmPodCreate", [&](ui::Form& form) { body(dynamic_cast<frmPodCreate&>(form)); });
    }
    // New, the date, origin "abc", weight "1.5", the pieces, then the
    // consignment (typed unless the tick box is ticked) and the addresses up
    // to Save.
    void Fill(frmPodCreate& s, const std::string& origin, const std::string& pieces, const std::string& number) {
        driver.click("cmdNew");
        // Accepts the date as it stands and moves on to the origin.
        Enter();
        Enter(origin);
        Enter("1.5");
        Enter(pieces);
        // With the tick set the number box is locked and Enter on the pieces goes straight to the
        // first address line. A number typed then would land in the address and push the lines
        // after it one box down.
        if (!s.chkAutogenerate.checked())
            Enter(number);
        // Three From lines, then three To lines. An empty third line is passed with a bare Enter,
        // and after the sixth the focus is on Save.
        for (const char* line : {"SENDER CO", "MG ROAD", "", "RECEIVER LTD", "PARK ST", ""})
            Enter(line);
    }
    long long Rows() { return Count("SELECT COUNT(*) FROM DummyPOD"); }
};

TEST_F(DummyPodEntryTest, AnAutoNumberedDummyPodIsSavedPrintedAndTheScreenStaysForTheNext) {
    Through([&](frmPodCreate& s) {
        EXPECT_EQ(s.caption(), "The Tarvolan - Dummy POD Entry");
        EXPECT_TRUE(common::gDummyPodMode);
        // The boxes stay disabled until New is clicked, and Save until the last address line is
        // passed.
        EXPECT_FALSE(s.txtOrigin.enabled());
        EXPECT_FALSE(s.cmdSave.enabled());
        EXPECT_FALSE(s.fraReprint.visible());
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});

        driver.click("cmdNew");
        EXPECT_EQ(driver.focusedName(), "dtpPodCreateDate");
        EXPECT_FALSE(s.cmdNew.enabled());
        Enter();
        // Typed without Enter, to show that the letters turn to capitals as they are typed and not
        // on leaving the box.
        driver.type("abc");
        EXPECT_EQ(s.txtOrigin.text(), "ABC");
        Enter();
        EXPECT_EQ(driver.focusedName(), "txtWeight");
        Enter("1.5");
        // Leaving the box fills the weight up to three decimals, 1.5 to 1.500.
        EXPECT_EQ(s.txtWeight.text(), "1.500");
        driver.click("chkAutogenerate");
        // The click on the tick box took the focus away from the pieces, so it has to be put back
        // before typing.
        driver.focus("txtNoOfPcs");
        Enter("2+3");
        EXPECT_EQ(driver.focusedName(), "txtFromAddress1");
        // The tick locks the number box, which is why Enter on the pieces has just skipped it.
        EXPECT_TRUE(s.txtConsignmentNo.locked());
        for (const char* line : {"SENDER CO", "MG ROAD", "", "RECEIVER LTD", "PARK ST", ""})
            Enter(line);
        EXPECT_TRUE(s.cmdSave.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdSave");
        // Queued first, because the message comes up inside the click and needs its answer there.
        driver.answerDefault();
        driver.click("cmdSave");

        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"One Dummy POD Successfully Saved"});
        // A number drawn from the series prints one slip; a typed number prints none, as a later
        // test checks.
        EXPECT_EQ(printer->jobs().size(), 1u);
        EXPECT_FALSE(s.cmdSave.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdNew");

        db::Recordset row = common::gMainConnection->query(kRow);
        ASSERT_FALSE(row.eof());
        EXPECT_EQ(row.field(0).asDateTime().dateOnly(), db::DateTime::date(2024, 3, 7));
        // The weight is read as a decimal with three places, so the comparison is on exact text
        // and not on a floating-point value.
        const std::vector<std::string> texts = {row.field(1).asText(), std::to_string(row.field(2).asInteger()),
                                                row.field(3).asText(), row.field(4).asText(), row.field(5).asText(),
                                                row.field(6).asText(), row.field(7).asText(), row.field(8).asText(),
                                                row.field(9).asText(), row.field(10).asDecimal(3).toString(),
                                                row.field(11).asText(), row.field(12).asText(), row.field(13).asText()};
        // 5001 is the number drawn from the branch's series. The pieces are stored as the text 2+3
        // and not as their sum, and the addresses left blank are stored as empty text.
        EXPECT_EQ(texts, (std::vector<std::string>{"ABC", "5001", "SENDER CO", "MG ROAD", "", "RECEIVER LTD",
                                                    "PARK ST", "", "OPER1", "1.500", "2+3", "COUNTER-2", "B01"}));
        EXPECT_FALSE(row.field(14).isNull());
        EXPECT_EQ(Rows(), 1);

        // New after a save empties what differs from one POD to the next, the origin, number and
        // addresses, and keeps the weight, pieces and date for the next entry.
        driver.click("cmdNew");
        EXPECT_EQ(s.txtOrigin.text(), "");
        EXPECT_EQ(s.txtConsignmentNo.text(), "");
        EXPECT_EQ(s.txtFromAddress1.text(), "");
        EXPECT_EQ(s.txtToAddress1.text(), "");
        EXPECT_EQ(s.txtWeight.text(), "1.500");
        EXPECT_EQ(s.txtNoOfPcs.text(), "2+3");
        EXPECT_EQ(s.dtpPodCreateDate.text(), "07-Mar-2024");
    });
    // The flag is shared by the whole program, so it must be off again once the screen is closed.
    EXPECT_FALSE(common::gDummyPodMode);
}

TEST_F(DummyPodEntryTest, ASeriesWithoutANumberRangeWritesNothing) {
    // Start and end of 0 stand for a branch with no range set, so no number can be drawn at Save.
    SetSeries(0, 0);
    Through([&](frmPodCreate& s) {
        s.chkAutogenerate.setChecked(true);
        Fill(s, "ABC", "1", "");
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"There is No Starting and Ending Number Settings for this "
                                                          "Branch. Kindly Contact Administrator"});
        EXPECT_EQ(Rows(), 0);
        EXPECT_TRUE(printer->jobs().empty());
        // A refused save leaves the boxes filled and enabled, so the operator can try again
        // without typing it all anew.
        EXPECT_EQ(s.txtOrigin.text(), "ABC");
        EXPECT_EQ(s.txtToAddress1.text(), "RECEIVER LTD");
        EXPECT_TRUE(s.txtOrigin.enabled());
    });
}

TEST_F(DummyPodEntryTest, ATypedNumberIsSavedWithoutASlip) {
    Through([&](frmPodCreate& s) {
        // The space inside the number is dropped, so 12 34 is stored as 1234.
        Fill(s, "ABC", "1", "12 34");
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"One Dummy POD Successfully Saved"});
        EXPECT_TRUE(printer->jobs().empty());
        EXPECT_EQ(Count("SELECT ConsignmentNo FROM DummyPOD"), 1234);
    });
}

// A weight typed or pasted over what the box held, then Save: one too
// large for the weight column is asked for again and nothing is stored; the
// largest the column keeps is stored as typed.
TEST_F(DummyPodEntryTest, AWeightTooLargeForItsColumnIsRefusedAtSave) {
    const std::string tooLarge = "Weight is too large: enter at most 12 digits before the point";
    // One row: what goes into the weight box, by which way, and what Save must then say and store.
    struct Case {
        const char* weight;
        bool pasted;
        std::string prompt;
        const char* stored;  // the weight stored, none when refused
    };
    // The limit is 12 digits before the point. 1234567890123 has 13, and 999999999999.9995 rounds
    // up to 1000000000000.000, also 13, while .9994 rounds down to .999 and fits. The sign is
    // checked too, with the Unicode minus (U+2212) read like a plain one. 2e3 is read as a number
    // with an exponent, 2000.
    const Case cases[] = {
        {"99999999999999999999", false, tooLarge, nullptr},
        {"99999999999999999999", true, tooLarge, nullptr},
        {"1e308", true, tooLarge, nullptr},
        {"1234567890123", false, tooLarge, nullptr},
        {"999999999999.999", false, "One Dummy POD Successfully Saved", "999999999999.999"},
        // Rounded to the gram first: the limit holds for what is stored.
        {"999999999999.9995", true, tooLarge, nullptr},
        {"999999999999.9994", true, "One Dummy POD Successfully Saved", "999999999999.999"},
        {"-999999999999.999", true, "Weight is negative: enter a weight above 0", nullptr},
        {"\u22125", true, "Weight is negative: enter a weight above 0", nullptr},
        {"2e3", true, "One Dummy POD Successfully Saved", "2000.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pasted ? "pasted " : "typed ") + c.weight);
        // Empties the table so that Rows() counts this case alone and number 777 is free again; a
        // second 777 under ABC would be refused as already existing.
        common::gMainConnection->execute("DELETE FROM DummyPOD");
        Through([&](frmPodCreate& s) {
            // Fill() passes the weight box with a good 1.5 first. The new weight is then left by a
            // click on Save and not by Enter, so this tests the check made at Save.
            Fill(s, "ABC", "1", "777");
            driver.focus("txtWeight");
            // Selects the old weight, so that what is typed or pasted replaces it and is not added
            // to it.
            driver.pressCtrl('A');
            if (c.pasted) {
                app.setClipboardText(c.weight);
                driver.pressCtrl('V');
            } else {
                driver.type(c.weight);
            }
            // One answer is enough, as each row expects exactly one message, either the refusal or
            // the success.
            driver.answerDefault();
            driver.click("cmdSave");
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{c.prompt});
            // A null stored marks a refusal: the focus goes back to the weight, the boxes stay
            // open and the table stays empty.
            if (!c.stored) {
                EXPECT_EQ(driver.focusedName(), "txtWeight");
                EXPECT_TRUE(s.txtOrigin.enabled());
                EXPECT_EQ(Rows(), 0);
                // Leaves only this lambda; the loop goes on with the next case. The same holds for
                // the ASSERT below.
                return;
            }
            db::Recordset row = common::gMainConnection->query("SELECT Weight FROM DummyPOD");
            ASSERT_FALSE(row.eof());
            EXPECT_EQ(row.field(0).asDecimal(3).toString(), c.stored);
            EXPECT_EQ(Rows(), 1);
        });
    }
    // Checked after the loop, so it covers every weight above: none of them may end the program.
    EXPECT_FALSE(shell::ProgramEnded());
}

// The weight is checked as it is stored, to the gram: less than half a gram
// is no weight, at Enter and at Save; half a gram is one.
TEST_F(DummyPodEntryTest, AWeightUnderHalfAGramIsNoWeight) {
    // As in the test above, with one more field: where the focus is after the weight has been
    // entered and before Save is clicked.
    struct Case {
        const char* weight;
        bool pasted;
        const char* focusAfterEnter;
        std::string prompt;
        const char* stored;  // the weight stored, none when refused
    };
    // To three decimals 0.0004 becomes 0.000, which counts as no weight, and 0.0005 becomes 0.001,
    // the smallest weight that can be stored. 4e-4 is the same 0.0004 written with an exponent.
    const Case cases[] = {
        {"0.0004", true, "txtWeight", "Enter Weight", nullptr},
        {"0.0004", false, "txtWeight", "Enter Weight", nullptr},
        {"4e-4", true, "txtWeight", "Enter Weight", nullptr},
        {"0.0005", true, "txtNoOfPcs", "One Dummy POD Successfully Saved", "0.001"},
        {"0.001", false, "txtNoOfPcs", "One Dummy POD Successfully Saved", "0.001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pasted ? "pasted " : "typed ") + c.weight);
        common::gMainConnection->execute("DELETE FROM DummyPOD");
        Through([&](frmPodCreate& s) {
            Fill(s, "ABC", "1", "777");
            KeyIntoBox(driver, "txtWeight", c.weight, c.pasted ? Keyed::Pasted : Keyed::Typed);
            // At this point a weight of nothing gives no message, the focus just does not move on;
            // the message comes only at Save.
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
            EXPECT_EQ(driver.focusedName(), c.focusAfterEnter);
            driver.answerDefault();
            driver.click("cmdSave");
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{c.prompt});
            if (!c.stored) {
                EXPECT_EQ(driver.focusedName(), "txtWeight");
                EXPECT_EQ(Rows(), 0);
                return;
            }
            db::Recordset row = common::gMainConnection->query("SELECT Weight FROM DummyPOD");
            ASSERT_FALSE(row.eof());
            EXPECT_EQ(row.field(0).asDecimal(3).toString(), c.stored);
        });
    }
    EXPECT_FALSE(shell::ProgramEnded());
}

// Enter on a weight too large for its column says so and stays.
TEST_F(DummyPodEntryTest, EnterOnAWeightTooLargeSaysSoAndStays) {
    Through([&](frmPodCreate&) {
        driver.click("cmdNew");
        Enter();
        Enter("ABC");
        // 1e308 is still a valid double, so the text reads as a number and it is the size check
        // that has to refuse it.
        app.setClipboardText("1e308");
        driver.pressCtrl('V');
        driver.answerDefault();
        Enter();
        EXPECT_EQ(TakePrompts(),
                  std::vector<std::string>{"Weight is too large: enter at most 12 digits before the point"});
        EXPECT_EQ(driver.focusedName(), "txtWeight");
    });
}

TEST_F(DummyPodEntryTest, AFailingInsertIsToldAndPrintsNoSlip) {
    // A table the insert cannot write to.
    common::gMainConnection->execute("DROP TABLE DummyPOD");
    // Only two columns are left, so an insert that also writes the others fails, while Rows() can
    // still count the table.
    common::gMainConnection->execute("CREATE TABLE DummyPOD (Origin VARCHAR(3), ConsignmentNo BIGINT)");
    Through([&](frmPodCreate& s) {
        s.chkAutogenerate.setChecked(true);
        Fill(s, "ABC", "1", "");
        driver.answerDefault();
        driver.click("cmdSave");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        // The wording of the failure is left open; what matters is one critical message and not
        // the success text.
        EXPECT_NE(driver.messages()[0].box.prompt, "One Dummy POD Successfully Saved");
        driver.clearMessages();
        EXPECT_TRUE(printer->jobs().empty());
        EXPECT_EQ(Rows(), 0);
        EXPECT_TRUE(s.txtOrigin.enabled());
        EXPECT_EQ(s.txtToAddress1.text(), "RECEIVER LTD");
        // The connection is shared, so a transaction left open by the failed save would take in
        // whatever runs on it next.
        EXPECT_FALSE(common::gMainConnection->inTransaction());
    });
}

// What each field does with what is typed, and the message it gives.
struct FieldCase {
    // Shown when a case fails. KeysAndChecks also compares it with one title to decide how many
    // rows to expect, so a reworded title must be changed there too.
    const char* what;
    // Gets the test itself besides the screen, to reach its driver, Enter(), Fill() and
    // AddRunsheetLine().
    std::function<void(DummyPodEntryTest&, frmPodCreate&)> act;
    // The messages in the order they come up. Their number is also how many answers are queued
    // before act runs.
    std::vector<std::string> prompts;
    const char* focus;
    // A last check on the boxes, for what the messages and the focus do not show.
    std::function<bool(frmPodCreate&)> holds;
};

// The parameter is an index into FieldCases().
class DummyPodFieldTest : public DummyPodEntryTest, public ::testing::WithParamInterface<int> {};

// The table is built on the first call and kept, so the reference stays valid. The first call
// comes from the test registration at namespace level, which needs the size before any test runs;
// a function-local static is ready then.
const std::vector<FieldCase>& FieldCases() {
    static const std::vector<FieldCase> cases = {
        {"blank origin, then XXX accepted",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             // The first Enter leaves the date. The second, on the blank origin, brings the
             // message and the origin becomes XXX; the third accepts it and moves to the weight.
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter();
             t.Enter();
         },
         {"Origin Should not be Blank"}, "txtWeight", [](frmPodCreate& s) { return s.txtOrigin.text() == "XXX"; }},
        {"signs after Z and digits are refused in the origin",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             t.driver.click("cmdNew");
             t.Enter();
             // In ASCII the signs [, _ and ` lie between Z and a, so a filter that only compared
             // with A and z would let them through. Of the six characters only a and b are kept,
             // as AB.
             t.driver.type("[a_1`b");
         },
         {}, "txtOrigin", [](frmPodCreate& s) { return s.txtOrigin.text() == "AB"; }},
        {"weight 0 does nothing",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter("ABC");
             // The focus does not leave the box, so the text stays 0 and is not filled up to
             // 0.000.
             t.Enter("0");
         },
         {}, "txtWeight", [](frmPodCreate& s) { return s.txtWeight.text() == "0"; }},
        {"pieces 0+3 refused",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter("ABC");
             t.Enter("1");
             // Refused although the sum is 3: the part before the plus is zero. The next case has
             // 2+3, which passes.
             t.Enter("0+3");
         },
         {"Enter No. of Pieces"}, "txtNoOfPcs", [](frmPodCreate&) { return true; }},
        {"pieces 2+3 with the tick clear opens the number",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter("ABC");
             t.Enter("1");
             t.Enter("2+3");
         },
         {}, "txtConsignmentNo", [](frmPodCreate& s) { return !s.txtConsignmentNo.locked(); }},
        {"a number on a run sheet under the same origin",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             // The run sheet line is stored before the number is typed. A number counts as taken
             // only together with its origin, here ABC; the next case uses the same number under
             // XYZ and passes.
             t.AddRunsheetLine("ABC", 778899);
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter("ABC");
             t.Enter("1");
             t.Enter("1");
             t.Enter("778899");
         },
         {"778899 from the origin ABC already exists "}, "txtConsignmentNo",
         [](frmPodCreate& s) { return s.txtConsignmentNo.text().empty(); }},
        {"a number on a run sheet under another origin",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             t.AddRunsheetLine("XYZ", 778899);
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter("ABC");
             t.Enter("1");
             t.Enter("1");
             t.Enter("778899");
         },
         {}, "txtFromAddress1", [](frmPodCreate& s) { return s.txtConsignmentNo.text() == "778899"; }},
        {"a number of an existing dummy POD",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             // The row is put in directly and stays, so this is the one case that ends with a row
             // in DummyPOD.
             common::gMainConnection->execute("INSERT INTO DummyPOD (Origin, ConsignmentNo) VALUES ('ABC', 4400)");
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter("ABC");
             t.Enter("1");
             t.Enter("1");
             t.Enter("4400");
         },
         {"4400 from the origin ABC already exists "}, "txtConsignmentNo", [](frmPodCreate&) { return true; }},
        {"a zero number",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter("ABC");
             t.Enter("1");
             t.Enter("1");
             // Without its space this is 00, so it counts as zero and not as text that cannot be
             // read.
             t.Enter("0 0");
         },
         {"Consignment Should not be blank/Zero Value"}, "txtConsignmentNo", [](frmPodCreate&) { return true; }},
        {"a run sheet number typed and Save reached by the mouse",
         [](DummyPodEntryTest& t, frmPodCreate& s) {
             t.AddRunsheetLine("ABC", 778899);
             // Fills in a free number first, so that the entry is complete and Save can be
             // clicked. 778899 then replaces it without an Enter, and the clash must still be
             // found before anything is stored.
             t.Fill(s, "ABC", "1", "1");
             t.driver.focus("txtConsignmentNo");
             t.driver.type("778899");
             t.driver.click("cmdSave");
         },
         {"778899 from the origin ABC already exists "}, "txtConsignmentNo",
         [](frmPodCreate&) { return true; }},
        {"a blank To line 1 at Save",
         [](DummyPodEntryTest& t, frmPodCreate& s) {
             t.Fill(s, "ABC", "1", "55");
             // Set from code after the line was passed, so only the check at Save can find it. A
             // single space counts as blank.
             s.txtToAddress1.setText(" ");
             t.driver.click("cmdSave");
         },
         {"Enter To Address1"}, "txtToAddress1", [](frmPodCreate&) { return true; }},
        {"Esc in the weight keeps the other boxes",
         [](DummyPodEntryTest& t, frmPodCreate&) {
             t.driver.click("cmdNew");
             t.Enter();
             t.Enter("ABC");
             // No Enter follows, so the weight is still being edited when Esc is pressed.
             t.driver.type("2");
             t.driver.press(ui::key::Escape);
         },
         {}, "cmdNew",
         [](frmPodCreate& s) {
             // Emptied, then zero-filled as the focus leaves it.
             return s.txtWeight.text() == "0.000" && s.txtOrigin.text() == "ABC" && !s.txtOrigin.enabled() &&
                    !s.txtWeight.enabled() && s.cmdNew.enabled();
         }},
    };
    return cases;
}

TEST_P(DummyPodFieldTest, KeysAndChecks) {
    const FieldCase& c = FieldCases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.what);
    Through([&](frmPodCreate& s) {
        // Queued before act, because the messages come up while its keys are being handled.
        for (std::size_t i = 0; i < c.prompts.size(); ++i)
            driver.answerDefault();
        c.act(*this, s);
        EXPECT_EQ(TakePrompts(), c.prompts);
        EXPECT_EQ(driver.focusedName(), c.focus);
        EXPECT_TRUE(c.holds(s));
        // No case may store a new row; the one row allowed is the POD that case put in itself.
        EXPECT_EQ(Rows(), c.what == std::string("a number of an existing dummy POD") ? 1 : 0);
    });
}

// Range leaves out its upper end, so the indexes run from 0 to size - 1 and a case added to the
// table is run without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, DummyPodFieldTest, ::testing::Range(0, static_cast<int>(FieldCases().size())));

// A run sheet screen as it opens the entry: its own boxes, the entry told
// who opened it, the hand-back into those boxes.
class TestOpener {
public:
    // The manual screen has a date and an origin of its own to hand to the entry; the computer
    // screen has neither and leaves those two pointers unset.
    TestOpener(ui::Application& app, bool manual) : form(app, manual ? "frmManualRunSheet" : "frmComputerRunSheet") {
        opener.manual = manual;
        if (manual) {
            opener.runsheetDate = &form.add<ui::DatePicker>("dtpRunsheetDate");
            opener.origin = &form.add<ui::TextBox>("txtOrigin");
            // A day before the 7 March the entry shows otherwise, so the test can tell which date
            // was taken.
            opener.runsheetDate->setValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 6});
            opener.origin->setText("XYZ");
        }
        // The opener holds plain pointers to boxes created on the form, so they are good only as
        // long as the form lives.
        opener.consignmentNo = &form.add<ui::TextBox>("txtConsignmentNo");
        opener.consigneeName = &form.add<ui::TextBox>("txtConsigneeName");
        opener.address2 = &form.add<ui::TextBox>("txtAddress2");
        opener.address3 = &form.add<ui::TextBox>("txtAddress3");
    }
    // The entry is shown modal, so this returns once it is closed and Boxes() can then be read for
    // what was handed back.
    void Open(shell::Screens& screens) {
        screens.open("frmPodCreate", ui::ShowMode::Modal, [this](ui::Form& entry) {
            dynamic_cast<common::DummyPodEntry&>(entry).OpenedBy(opener);
        });
    }
    std::vector<std::string> Boxes() const {
        return {opener.consignmentNo->text(), opener.consigneeName->text(), opener.address2->text(),
                opener.address3->text()};
    }

    ui::Form form;
    // Declared after the form, so it is destroyed first and its pointers do not outlive the boxes.
    common::DummyPodOpener opener;
};

TEST_F(DummyPodEntryTest, TheManualRunsheetGetsItsDateOriginAndFourBoxes) {
    AddRunsheetLine("XYZ", 778899);
    TestOpener manual(app, true);
    manual.form.show();
    // Set inside the script and checked at the end. Without it the test would pass over the checks
    // in the script if that did not run.
    bool shown = false;
    driver.onModal("frmPodCreate", [&](ui::Form& form) {
        shown = true;
        auto& s = dynamic_cast<frmPodCreate&>(form);
        driver.click("cmdNew");
        EXPECT_EQ(s.dtpPodCreateDate.text(), "06-Mar-2024");
        EXPECT_EQ(s.txtOrigin.text(), "XYZ");
        // The date and origin were filled in from the run sheet, so two bare Enters accept them
        // and lead to the weight.
        Enter();
        Enter();
        Enter("0.25");
        EXPECT_EQ(s.txtWeight.text(), "0.250");
        Enter("1");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        driver.answerDefault();
        Enter("778899");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::None);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"778899 from the origin XYZ already exists "});
        // The refused number was cleared from the box, so the new one is typed into an empty box.
        Enter("778900");
        for (const char* line : {"SENDER CO", "", "", "RECEIVER LTD", "PARK ST", "TOWN"})
            Enter(line);
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"One Dummy POD Successfully Saved"});
        // Opened by a run sheet, the entry closes itself after a save, where the one opened from
        // the menu stays for the next.
        EXPECT_FALSE(form.isLoaded());
    });
    manual.Open(screens);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(printer->jobs().empty());
    // The consignee boxes get the three To lines, not the From lines. The printer has no job, as
    // the number was typed.
    EXPECT_EQ(manual.Boxes(), (std::vector<std::string>{"778900", "RECEIVER LTD", "PARK ST", "TOWN"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DummyPOD WHERE Origin = 'XYZ' AND ConsignmentNo = 778900 AND "
                    "PodDate = ?",
                    {db::DateTime::date(2024, 3, 6)}),
              1);
}

TEST_F(DummyPodEntryTest, TheComputerRunsheetGetsItsOwnBoxesAndNothingIsCopied) {
    // The menu screen closed by the window's own close first.
    OpenFromMenu("mnupod", "frmPodCreate", [&](ui::Form&) { driver.closeActiveForm(); });
    // Closing by the window's own close must clear the flag as well, or the entry opened next
    // would start in the wrong mode.
    EXPECT_FALSE(common::gDummyPodMode);
    TestOpener computer(app, false);
    // Has boxes of the same names, so a hand-back that looked them up by name instead of through
    // the opener could fill these.
    TestOpener manual(app, true);  // open, but not the opener
    computer.form.show();
    driver.onModal("frmPodCreate", [&](ui::Form& form) {
        auto& s = dynamic_cast<frmPodCreate&>(form);
        driver.click("cmdNew");
        EXPECT_EQ(s.txtOrigin.text(), "");
        EXPECT_EQ(s.dtpPodCreateDate.text(), "07-Mar-2024");
        // Set before the keys below, so that Enter on the pieces skips the number box and the
        // address lines land where they belong.
        s.chkAutogenerate.setChecked(true);
        Enter();
        Enter("QRS");
        Enter("2");
        Enter("3");
        for (const char* line : {"SENDER CO", "", "", "RECEIVER LTD", "", ""})
            Enter(line);
        driver.answerDefault();
        driver.click("cmdSave");
    });
    computer.Open(screens);
    EXPECT_EQ(printer->jobs().size(), 1u);
    // The number handed back is the one drawn from the series at Save, 5001, since none was typed.
    EXPECT_EQ(computer.Boxes(), (std::vector<std::string>{"5001", "RECEIVER LTD", "", ""}));
    EXPECT_EQ(manual.Boxes(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_FALSE(common::gDummyPodMode);
}

} // namespace
} // namespace despatchly::testing
