// The non-delivery entry screen through its menu commands on a scratch
// station: the two modes, the dates, the consignment field with its
// refusals and the proposal from the previous working day's action, and the
// save.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_normal_non_del.h"
#include "nondelivery/pick_lines.h"
#include "support/typed_values.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;
using namespace std::chrono;
using nondelivery::frmNormalNonDel;

// Days are given by number within March 2025, where the 10th is a Monday, so 8 and 9 are the
// weekend before it and 12 is a Wednesday. The weekday matters to the tests about earlier actions.
constexpr year_month_day Day(unsigned d) { return year{2025} / March / day{d}; }

// Adds to the station fixture the steps these tests share: opening the screen from a menu command,
// scanning a consignment on a given day, and putting an earlier action into the register.
class NormalNonDel : public NonDelStation {
protected:
    // The script runs while the screen is open and gets the live form. Checks on the form belong
    // inside it, and checks on stored rows can follow after it.
    void OpenEntry(const char* menuItem, const std::function<void(frmNormalNonDel&)>& script) {
        OpenScreen<frmNormalNonDel>(menuItem, "frmNormalNonDel", script);
    }
    // New, the ND date and its Enter (the branch takes the main office by
    // itself), then the consignment.
    void ScanOn(year_month_day ndDay, const std::string& code) {
        // The date has to be entered before the scan, because the consignment field is disabled
        // until an entry has been started.
        StartEntry(ndDay);
        Scan(code);
    }
    // Writes an earlier action for consignment 123456. The number is fixed, so two actions in one
    // test differ by destination and reference, as 100100 for CHENNAI and 100101 for MADURAI.
    void RecordAction(year_month_day ndDay, const std::string& status, const db::Value& remainderNo,
                      const std::string& destination = "CHENNAI", long long reference = 100100) {
        // The reason AR, the addresses and the booking date of 1 March differ from what a scan
        // without an earlier action shows (DL, blank addresses, the day before), so a check can
        // tell where a value came from.
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, ToAddr1, ReasonCode, RemainderNo, Remarks1, Status) "
              "VALUES (?, ?, 123456, ?, 'MO', ?, 'RAVI KUMAR', 'ABC TRADERS', 'AR', ?, 'CALLED', ?)",
              {reference, db::DateTime::date(2025, 3, int(unsigned(ndDay.day()))), destination,
               db::DateTime::date(2025, 3, 1), remainderNo, status});
    }
};

struct ModeCase {
    const char* menuItem;
    const char* title;
    const char* dateLabel;
    bool reminderNumberShown;
};

TEST_F(NormalNonDel, EachMenuCommandOpensTheScreenInItsMode) {
    for (const ModeCase& c : {ModeCase{"mnu_NonDelivery_Entry", "Non Delivery - Normal", "Non Del Date", false},
                              ModeCase{"MNU_REMAINDER_ENTRY", "Non Delivery - Reminder", "Reminder Date", true}}) {
        SCOPED_TRACE(c.menuItem);
        OpenEntry(c.menuItem, [&](frmNormalNonDel& f) {
            EXPECT_EQ(f.caption(), "The Tarvolan  - Non Delivery");
            EXPECT_EQ(f.lblTitle.caption(), c.title);
            EXPECT_EQ(f.lblDate.caption(), c.dateLabel);
            EXPECT_EQ(f.txtRNo.visible(), c.reminderNumberShown);
            EXPECT_EQ(f.lblRemainderNo.visible(), c.reminderNumberShown);
            EXPECT_FALSE(f.txtFDestCode.visible());
            EXPECT_FALSE(f.fraEdit.visible());
            EXPECT_FALSE(f.lstReasonCode.visible());
            EXPECT_FALSE(f.cmdSave.enabled());
            EXPECT_FALSE(f.txtConsign.enabled());
            EXPECT_EQ(Focused(), "cmdNew");

            // Starting an entry sets the booking date from the ND date. The day before Monday 10
            // March is a Sunday, so it goes one further back to the 8th. Wednesday the 12th gives
            // the 11th in a later test.
            StartEntry(Day(10)); // a Monday: booked on the Saturday before
            EXPECT_EQ(f.dtpBookingDate.text(), "08-Mar-2025");
            EXPECT_EQ(Focused(), "txtConsign");
            // Esc in the date closes the entry again: the consignment field is disabled and New
            // can be pressed, while the focus goes to Exit.
            driver.focus("dtpDate");
            driver.press(ui::key::Escape);
            EXPECT_EQ(Focused(), "cmdExit");
            EXPECT_FALSE(f.txtConsign.enabled());
            EXPECT_TRUE(f.cmdNew.enabled());
        });
    }
}

TEST_F(NormalNonDel, AMainOfficeHoldsTheNDDateInTheWorkingMonth) {
    gMainOffice = true;
    gMonthDatabase = "ZNPAPR25";  // a month of 30 days
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        // 31 March is asked for while the working month is April. The date comes out as 30 April,
        // in the working month and no later than its last day, and the focus stays on the date so
        // that the change can be seen. A second Enter then moves on.
        StartEntry(Day(31));
        EXPECT_EQ(f.dtpDate.text(), "30-Apr-2025");
        EXPECT_EQ(Focused(), "dtpDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "txtConsign");
    });
    // A branch takes any day.
    gMainOffice = false;
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        // The month database still names April here, yet 31 March stands and one Enter is enough,
        // so the limit depends on the office flag.
        StartEntry(Day(31));
        EXPECT_EQ(f.dtpDate.text(), "31-Mar-2025");
        EXPECT_EQ(Focused(), "txtConsign");
    });
}

TEST_F(NormalNonDel, AScanWithoutAPreviousActionStartsTheFirstReminder) {
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        // The lower-case scan is raised to capitals and split into the origin code MAA and the
        // number 123456. The origin's city, CHENNAI, is filled in from the code.
        ScanOn(Day(12), "maa123456");
        EXPECT_EQ(f.txtConsign.text(), "MAA123456");
        EXPECT_EQ(f.txtDestCode.text(), "MAA");
        EXPECT_EQ(f.txtDestination.text(), "CHENNAI");
        // With no earlier action to carry on, the reason is the DL that the run sheet line of the
        // day holds.
        EXPECT_EQ(f.txtReasonCode.text(), "DL");
        EXPECT_EQ(f.txtReasonName.text(), "DOOR LOCKED");
        // Without an earlier action the reminder number starts at 1, and the focus stops at the
        // booking date, because the addresses still have to be typed.
        EXPECT_EQ(f.txtRNo.text(), "1");
        EXPECT_EQ(f.dtpBookingDate.text(), "11-Mar-2025");
        EXPECT_EQ(Focused(), "dtpBookingDate");
        EXPECT_TRUE(f.RunsheetLineFound());
        EXPECT_EQ(f.RunsheetNo(), 5012);
        EXPECT_EQ(f.RunsheetSerialNo(), 3);

        // Page Up goes back to the consignment field, while Enter in the booking date goes forward
        // to the first From line.
        driver.press(ui::key::PageUp);
        EXPECT_EQ(Focused(), "txtConsign");
        driver.focus("dtpBookingDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "txtFromAddr1");
    });
}

struct PreviousCase {
    unsigned ndDay;                // March 2025: 10 is a Monday
    // Empty means that no earlier action is put into the register at all.
    std::optional<unsigned> actionDay;
    const char* status;
    // A database value and not an int, so that a case can store NULL.
    db::Value remainderNo;
    const char* destination;
    const char* rNo;               // the proposed reminder number
    // Tells the two outcomes apart: txtReasonCode when an earlier action was proposed,
    // dtpBookingDate when there was none to propose.
    const char* focus;
};

// An earlier action counts when it lies one or two days back, except on a Monday, where the cases
// reach two and three days back across the Sunday. For Monday the 10th the 8th and the 7th count;
// for Wednesday the 12th the 11th and 10th count and the 9th does not. The proposed number is the
// stored one plus one, so 3 gives 4 and NULL gives 1. The status does not matter, but the
// destination has to match the scanned origin.
TEST_F(NormalNonDel, ThePreviousWorkingDaysActionIsProposedAsTheNextReminder) {
    const db::Value none = nullptr;
    const PreviousCase cases[] = {
        {12, 11, "Remainder", 2, "CHENNAI", "3", "txtReasonCode"},  // Wednesday: Tuesday
        {12, 10, "Normal", 0, "CHENNAI", "1", "txtReasonCode"},     // or Monday
        {12, 9, "Remainder", 2, "CHENNAI", "1", "dtpBookingDate"},  // three days back: none
        {10, 8, "Return", 1, "CHENNAI", "2", "txtReasonCode"},      // Monday: Saturday
        {10, 7, "Remainder", 3, "CHENNAI", "4", "txtReasonCode"},   // or Friday
        {11, 10, "Remainder", 1, "CHENNAI", "2", "txtReasonCode"},  // Tuesday: Monday
        {11, 9, "Remainder", 1, "CHENNAI", "2", "txtReasonCode"},   // or Sunday
        {11, 10, "Remainder", none, "CHENNAI", "1", "txtReasonCode"}, // no number: counts as 0
        {13, 12, "Misroute", 0, "CHENNAI", "1", "txtReasonCode"},   // Thursday: Wednesday, any status
        {13, 11, "Remainder", 1, "CHENNAI", "2", "txtReasonCode"},  // or Tuesday
        {14, 13, "Remainder", 2, "CHENNAI", "3", "txtReasonCode"},  // Friday: Thursday
        {14, 11, "Remainder", 2, "CHENNAI", "1", "dtpBookingDate"}, // three days back: none
        {15, 13, "Normal", 0, "CHENNAI", "1", "txtReasonCode"},     // Saturday: Friday, then Thursday
        {16, 15, "Remainder", 1, "CHENNAI", "2", "txtReasonCode"},  // Sunday: Saturday
        {16, 14, "Return", 3, "CHENNAI", "4", "txtReasonCode"},     // or Friday
        {12, 11, "Remainder", 2, "MADURAI", "1", "dtpBookingDate"}, // another origin's action
        {12, std::nullopt, "", 0, "", "1", "dtpBookingDate"},
    };
    for (const PreviousCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ND " << c.ndDay << " action " << c.actionDay.value_or(0) << " "
                                          << c.status << " " << c.destination);
        // The register is emptied for each case. An action left from the case before could fall
        // inside this case's days and be proposed instead.
        Month("DELETE FROM tab_NonDelivery");
        if (c.actionDay) RecordAction(Day(*c.actionDay), c.status, c.remainderNo, c.destination);
        OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
            ScanOn(Day(c.ndDay), "MAA123456");
            EXPECT_EQ(f.txtRNo.text(), c.rNo);
            EXPECT_EQ(Focused(), c.focus);
            // The expected focus also decides which set of values applies: those of the earlier
            // action, or blanks with the run sheet's reason DL.
            const bool proposed = std::string(c.focus) == "txtReasonCode";
            EXPECT_EQ(f.txtFromAddr1.text(), proposed ? "RAVI KUMAR" : "");
            EXPECT_EQ(f.txtMessage1.text(), proposed ? "CALLED" : "");
            EXPECT_EQ(f.txtReasonCode.text(), proposed ? "AR" : "DL");
            // The reason list is open after a proposal, because the user's next step is to confirm
            // or change the reason.
            EXPECT_EQ(f.lstReasonCode.visible(), proposed);
            if (proposed) {
                EXPECT_EQ(f.txtReasonName.text(), "ADDRESS REFUSED");
                EXPECT_EQ(f.dtpBookingDate.text(), "01-Mar-2025");
                // The proposed code is turned into a search pattern as if A and R had been typed,
                // which is why the list holds one line and Enter can take it.
                EXPECT_EQ(f.ReasonPattern(), "[A][R]");
                ASSERT_EQ(f.lstReasonCode.listCount(), 1);
                // List lines are padded to fixed columns, trailing blanks included, so the
                // comparison covers the spacing as well.
                EXPECT_EQ(f.lstReasonCode.list(0), "AR        - ADDRESS REFUSED                         ");
            }
        });
    }
}

struct RefusedCase {
    const char* code;
    // What is left in the consignment field. Some refusals empty it and others leave the typed
    // text, so each case states it.
    const char* consignAfter;
    // The origin code shown afterwards. A code can be taken over even though the number behind it
    // is refused, as with MAA000.
    const char* originAfter;
    const char* message;  // nullptr: refused without one
};

TEST_F(NormalNonDel, MalformedUnknownOrRecordedCodesAreRefused) {
    // This action has the same ND day as the scans below. It is therefore a duplicate to refuse
    // and not an earlier action to propose.
    RecordAction(Day(12), "Normal", 0);
    // The cases run from no usable shape to a real duplicate: too short, digits without an origin,
    // an origin without a number, a number of zero, and a letter among the digits, where 12E4 must
    // not pass as a number in exponent form. The last case shows that duplicates are compared by
    // value: 0123456 matches the stored 123456, although the message repeats the digits as
    // scanned.
    const RefusedCase cases[] = {
        {"ABC", "ABC", "", nullptr},  // three characters: nothing happens
        {"12345", "", "", nullptr},
        {"ABCD", "", "ABCD", nullptr},
        {"MAA000", "", "MAA", nullptr},
        {"MAA12E4", "", "MAA", nullptr},
        {"XYZ123", "XYZ123", "", "There is No Such Code."},
        {"MAA0123456", "", "MAA", "Consignment No : 0123456 Already Exist."},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.code);
        OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
            // The count is taken first and compared afterwards, so the checks hold whatever
            // prompts the earlier cases have left with the driver.
            const std::size_t before = driver.prompts().size();
            // The message comes up while the scan's Enter is being handled, so its answer has to
            // be lined up before the scan.
            if (c.message) driver.answerDefault();
            ScanOn(Day(12), c.code);
            EXPECT_EQ(f.txtConsign.text(), c.consignAfter);
            EXPECT_EQ(f.txtDestCode.text(), c.originAfter);
            EXPECT_EQ(Focused(), "txtConsign");
            // A refusal must leave no accepted number and no run sheet line behind, since a later
            // save relies on both.
            EXPECT_TRUE(f.ConsignmentNo().empty());
            EXPECT_FALSE(f.RunsheetLineFound());
            if (c.message) {
                ASSERT_EQ(driver.prompts().size(), before + 1);
                EXPECT_EQ(driver.prompts().back(), c.message);
                EXPECT_EQ(driver.messages().back().box.title, "Kimbrelo");
            } else {
                EXPECT_EQ(driver.prompts().size(), before);
            }
        });
    }
    // The same number from another origin city is a different consignment.
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        // 123456 is already recorded for CHENNAI on this day. IXM stands for MADURAI, so the scan
        // is accepted: a duplicate needs the same number and the same origin.
        ScanOn(Day(12), "IXM123456");
        EXPECT_EQ(f.txtDestination.text(), "MADURAI");
        EXPECT_EQ(Focused(), "dtpBookingDate");
    });
}

TEST_F(NormalNonDel, SaveIsOfferedOnlyForAConsignmentThisEntryAccepted) {
    RecordAction(Day(12), "Normal", 0);
    OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
        // No consignment at all.
        StartEntry(Day(12));
        // The focus is moved past the consignment on purpose. A blank first remark followed by
        // Enter normally leads to Save, so this shows that the missing consignment is what holds
        // it back.
        driver.focus("txtMessage1");
        Enter();
        EXPECT_FALSE(f.cmdSave.enabled());
        // One accepted, then one refused: the first is forgotten.
        driver.focus("txtConsign");
        Scan("IXM123456");
        EXPECT_EQ(f.ConsignmentNo(), "123456");
        driver.focus("txtConsign");
        driver.answerDefault();
        Scan("MAA123456");
        EXPECT_EQ(driver.prompts().back(), "Consignment No : 123456 Already Exist.");
        // The refused scan also drops the number accepted from IXM. If it stayed, Save could be
        // offered for a consignment that the screen no longer shows.
        EXPECT_TRUE(f.ConsignmentNo().empty());
        EXPECT_FALSE(f.RunsheetLineFound());
        driver.focus("txtMessage1");
        Enter();
        EXPECT_FALSE(f.cmdSave.enabled());
        // Since Save is not offered, Enter has nowhere to lead and the focus stays in the remark.
        EXPECT_EQ(Focused(), "txtMessage1");
    });
}

TEST_F(NormalNonDel, EscInTheConsignmentFieldKeepsTheFieldsButDisablesThem) {
    OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
        ScanOn(Day(12), "MAA123456");
        driver.focus("txtConsign");
        // Esc here leaves the scanned text readable in a disabled field. Esc in the ND date is
        // different, as that empties the entry.
        driver.press(ui::key::Escape);
        EXPECT_EQ(f.txtConsign.text(), "MAA123456");
        EXPECT_FALSE(f.txtConsign.enabled());
        EXPECT_TRUE(f.cmdNew.enabled());
        EXPECT_EQ(Focused(), "cmdExit");
    });
}

} // namespace
} // namespace despatchly::testing

namespace despatchly::testing {
namespace {

struct TypeAheadStep {
    const char* keys;  // typed text, or empty for `keyCode`
    int keyCode;
    // The search pattern after the key. Letters are added one by one in square brackets, so typing
    // c and then b gives [C][B].
    const char* pattern;
    std::vector<std::string> codes;  // the list's codes after the key
};

// Returns the codes in list order, cut from the padded lines by the same function that the
// program's code offers. Callers that don't test the order sort the result.
std::vector<std::string> CodesOf(const ui::ListBox& list) {
    std::vector<std::string> codes;
    for (const ui::ListItem& item : list.items()) codes.push_back(nondelivery::CodeOfLine(item.text));
    return codes;
}

TEST_F(NormalNonDel, TheBranchCodeNarrowsItsListKeyByKey) {
    Month("DELETE FROM tab_NonDelivery");
    // CBX is added beside CBE so that the prefixes C and CB both match two branches and only the
    // third letter narrows the list to one. With MO this makes three branches in all.
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES "
                              "('CBX', 'CUDDALORE', 0)");
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        StartEntry(Day(12));
        EXPECT_EQ(f.txtBranchCode.text(), "MO");
        EXPECT_EQ(f.txtBranchName.text(), "MAIN OFFICE");
        // The code taken reloads the list by its prefix.
        EXPECT_EQ(CodesOf(f.lstBranchName), std::vector<std::string>{"MO"});
        driver.press(ui::key::Up);  // from the consignment: every branch, a new search
        EXPECT_EQ(Focused(), "txtBranchCode");
        EXPECT_EQ(f.lstBranchName.listCount(), 3);
        // The steps build on each other and can't be reordered. After c, b and e the pattern is
        // [C][B][E] with one match; Back takes off the last letter and brings CBX back; Left
        // changes nothing; Delete empties the pattern and lists every branch.
        const TypeAheadStep steps[] = {
            {"c", 0, "[C]", {"CBE", "CBX"}},
            {"b", 0, "[C][B]", {"CBE", "CBX"}},
            {"e", 0, "[C][B][E]", {"CBE"}},
            {"", ui::key::Back, "[C][B]", {"CBE", "CBX"}},
            {"", ui::key::Left, "[C][B]", {"CBE", "CBX"}},
            {"", ui::key::Delete, "", {"CBE", "CBX", "MO"}},
        };
        for (const TypeAheadStep& step : steps) {
            SCOPED_TRACE(std::string(step.keys) + "/" + std::to_string(step.keyCode));
            // An empty text marks a step that presses a key code, so exactly one of the two
            // members is used per step.
            if (*step.keys)
                driver.type(step.keys);
            else
                driver.press(step.keyCode);
            EXPECT_EQ(f.BranchPattern(), step.pattern);
            // The expected codes are written in alphabetical order, so the list is sorted before
            // comparing and its own order is not tested here.
            std::vector<std::string> codes = CodesOf(f.lstBranchName);
            std::sort(codes.begin(), codes.end());
            EXPECT_EQ(codes, step.codes);
        }
        // A keypad digit and Right leave the pattern; after Up to the date the
        // next letter starts a new pattern, unless Right continues the old one.
        driver.answerDefault();
        f.txtBranchCode.setText({});
        driver.type("c");
        driver.press(96 + 1);
        EXPECT_EQ(f.BranchPattern(), "[C]");
        driver.press(ui::key::Right);
        EXPECT_EQ(f.BranchPattern(), "[C]");
        // Up leaves the field for the date and hides the list, but the pattern [C] is remembered.
        // The key pressed on the next visit decides whether it is dropped or continued.
        driver.press(ui::key::Up);
        EXPECT_EQ(Focused(), "dtpDate");
        EXPECT_FALSE(f.lstBranchName.visible());
        driver.focus("txtBranchCode");
        // The first key after coming back is a letter, so the result is [M] and not [C][M].
        driver.type("m");
        EXPECT_EQ(f.BranchPattern(), "[M]");
        EXPECT_EQ(CodesOf(f.lstBranchName), std::vector<std::string>{"MO"});
        driver.press(ui::key::Up);
        driver.focus("txtBranchCode");
        // Right as the first key after coming back continues the old search, so the o that follows
        // gives [M][O].
        driver.press(ui::key::Right);
        driver.type("o");
        EXPECT_EQ(f.BranchPattern(), "[M][O]");
        // A prefix no branch has is told when the text changes.
        const std::size_t before = driver.prompts().size();
        driver.type("z");
        // Exactly one new message is expected, for the z. The steps before it all had matches and
        // are not meant to add any.
        ASSERT_EQ(driver.prompts().size(), before + 1);
        EXPECT_EQ(driver.prompts().back(), "No Record Found");
        EXPECT_TRUE(f.lstBranchName.items().empty());
        // Enter goes into the list; Esc there comes back.
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "lstBranchName");
        driver.press(ui::key::Escape);
        EXPECT_EQ(Focused(), "txtBranchCode");
        EXPECT_EQ(f.BranchPattern(), "");
    });
}

struct ReasonKeyStep {
    int keyCode;
    const char* pattern;
    std::vector<std::string> codes;  // sorted
    // Most steps stay in the field, so only the steps with Up have to name another one.
    const char* focusAfter = "txtReasonCode";
};

// The reason field follows the branch field's rules for its pattern, with one difference: a prefix
// without a match shows an empty list and gives no message.
TEST_F(NormalNonDel, TheReasonCodeNarrowsItsListKeyByKey) {
    using namespace ui::key;
    const std::vector<std::string> all{"AR", "DL"};
    // The steps share one visit history. After the first Up the A gives [A] and not [D][A]; after
    // the second, Right comes first and the R gives [A][R]. An Up inserted or removed would change
    // what the following key does.
    const ReasonKeyStep steps[] = {
        {'D', "[D]", {"DL"}},
        {96 + 1, "[D]", {"DL"}},  // a keypad digit is no pattern key
        {Home, "[D]", {"DL"}},    // taken as Right
        {'Z', "[D][Z]", {}},      // none: the list shown empty, no message
        {Back, "[D]", {"DL"}},
        {Up, "[D]", {"DL"}, "txtToAddr1"},
        {'A', "[A]", {"AR"}},  // after Up a new pattern
        {Up, "[A]", {"AR"}, "txtToAddr1"},
        {Right, "[A]", {"AR"}},  // Right keeps the pattern going
        {'R', "[A][R]", {"AR"}},
        {Delete, "", all},
        {'D', "[D]", {"DL"}},
        {Up, "[D]", {"DL"}, "txtToAddr1"},
        {Back, "", all},  // after Up: emptied, every reason
    };
    OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
        ScanOn(Day(12), "MAA123456");
        const std::size_t prompts = driver.prompts().size();
        for (const ReasonKeyStep& step : steps) {
            SCOPED_TRACE(::testing::Message() << "key " << step.keyCode);
            // The focus is set again only when the last step moved it away. Steps in a row then
            // belong to one visit to the field, while a step after Up begins a new one.
            if (Focused() != "txtReasonCode") driver.focus("txtReasonCode");
            driver.press(step.keyCode);
            EXPECT_EQ(f.ReasonPattern(), step.pattern);
            std::vector<std::string> codes = CodesOf(f.lstReasonCode);
            std::sort(codes.begin(), codes.end());
            EXPECT_EQ(codes, step.codes);
            EXPECT_EQ(Focused(), step.focusAfter);
        }
        // No message may have come up during the steps, not even for [D][Z], which matches
        // nothing.
        EXPECT_EQ(driver.prompts().size(), prompts);
    });
}

struct ReasonChoiceCase {
    const char* menuItem;
    // The reminder number box is hidden in normal mode, so there the reason leads straight to the
    // remarks. In reminder mode it leads to the number first.
    const char* focusAfter;
};

TEST_F(NormalNonDel, AReasonTakenFromItsListLeadsOnByMode) {
    for (const ReasonChoiceCase& c : {ReasonChoiceCase{"mnu_NonDelivery_Entry", "txtMessage1"},
                                      ReasonChoiceCase{"MNU_REMAINDER_ENTRY", "txtRNo"}}) {
        SCOPED_TRACE(c.menuItem);
        Month("DELETE FROM tab_NonDelivery");
        // An action of the day before makes the scan stop at the reason with AR proposed. Without
        // it the focus would be on the booking date.
        RecordAction(Day(11), "Remainder", 1);
        OpenEntry(c.menuItem, [&](frmNormalNonDel& f) {
            ScanOn(Day(12), "MAA123456");
            ASSERT_EQ(Focused(), "txtReasonCode");
            // The proposal left the pattern [A][R]. Back as the first key empties it completely
            // instead of cutting it to [A], and both reasons are listed again.
            driver.press(ui::key::Back);  // after a re-entry: a new, empty search
            EXPECT_EQ(f.ReasonPattern(), "");
            EXPECT_EQ(f.lstReasonCode.listCount(), 2);
            driver.type("d");
            EXPECT_EQ(f.ReasonPattern(), "[D]");
            ASSERT_EQ(CodesOf(f.lstReasonCode), std::vector<std::string>{"DL"});
            // Enter has two stages here: the first moves from the code into the narrowed list, the
            // second takes the line there, fills in code and name, and closes the list.
            driver.press(ui::key::Return);
            EXPECT_EQ(Focused(), "lstReasonCode");
            driver.press(ui::key::Return);
            EXPECT_EQ(f.txtReasonCode.text(), "DL");
            EXPECT_EQ(f.txtReasonName.text(), "DOOR LOCKED");
            EXPECT_FALSE(f.txtReasonName.enabled());
            EXPECT_FALSE(f.lstReasonCode.visible());
            EXPECT_EQ(Focused(), c.focusAfter);
        });
    }
}

} // namespace
} // namespace despatchly::testing

namespace despatchly::testing {
namespace {

// Follows the usual reminder from scan to Save. The stored number 1 is proposed as 2, everything
// else is carried over, and the user mainly confirms with Enter.
TEST_F(NormalNonDel, TheNextReminderIsAScanAndAFewEnters) {
    RecordAction(Day(11), "Remainder", 1);
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        ScanOn(Day(12), "MAA123456");
        // The screen after the scan: the previous action carried on.
        EXPECT_EQ(f.txtRNo.text(), "2");
        EXPECT_EQ(f.dtpBookingDate.text(), "01-Mar-2025");
        EXPECT_EQ(f.txtFromAddr1.text(), "RAVI KUMAR");
        EXPECT_EQ(f.txtToAddr1.text(), "ABC TRADERS");
        EXPECT_EQ(f.txtReasonCode.text(), "AR");
        EXPECT_EQ(f.txtReasonName.text(), "ADDRESS REFUSED");
        EXPECT_EQ(f.txtMessage1.text(), "CALLED");
        EXPECT_EQ(f.txtBranchCode.text(), "MO");
        EXPECT_EQ(Focused(), "txtReasonCode");
        driver.press(ui::key::Return);  // into the narrowed list
        driver.press(ui::key::Return);  // takes ADDRESS REFUSED
        EXPECT_EQ(Focused(), "txtRNo");
        driver.answerDefault();
        // The box holds one character and already shows the proposed 2, so Back has to make room
        // before another digit can be typed.
        driver.press(ui::key::Back);
        Enter("5");
        EXPECT_EQ(driver.prompts().back(), "Invalid Remainder No ......!");
        EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
        EXPECT_EQ(Focused(), "txtRNo");
        driver.press(ui::key::Back);
        Enter("2");
        EXPECT_EQ(Focused(), "txtMessage1");
        // A valid reminder number alone does not offer Save. It is enabled once Enter has passed
        // the remarks.
        EXPECT_FALSE(f.cmdSave.enabled());
        EXPECT_EQ(f.txtMessage1.text(), "CALLED");  // proposed from the previous action
        Enter();
        EXPECT_EQ(Focused(), "txtMessage2");
        Enter();
        EXPECT_TRUE(f.cmdSave.enabled());
        EXPECT_EQ(Focused(), "cmdSave");
        EXPECT_EQ(f.RemainderNo(), 2);
        EXPECT_EQ(f.FDestination(), "");
    });
}

// The reminder number's one character, typed or pasted: a sign or a letter
// that only a paste brings is refused as a number above 4 is (a paste cut
// to the box is told first), and the program goes on; 0 to 4 lead on to the
// remarks and are what the save takes.
TEST_F(NormalNonDel, AReminderNumberIsADigitUpToFourTypedOrPasted) {
    RecordAction(Day(11), "Remainder", 1);
    // This message belongs to the text box and comes before the screen's own refusal, so the
    // pasted -1 brings two messages in this order.
    const std::string cut =
        "The pasted text is longer than this box takes (at most 1 character): only its first 1 character were pasted.";
    const std::string invalid = "Invalid Remainder No ......!";
    struct Case {
        const char* text;
        Keyed way;
        std::vector<std::string> prompts;
        int remainderNo;  // what the save takes when accepted
    };
    // The way of entry matters for -1. Pasted, it is cut to the single character - and refused.
    // Typed, the sign is not taken, the 1 arrives, and the number is 1. None of the accepted cases
    // uses 2, the number proposed after the stored 1, so a value left over from the proposal would
    // fail the check.
    const Case cases[] = {
        {"-1", Keyed::Pasted, {cut, invalid}, 0}, {"-", Keyed::Pasted, {invalid}, 0},
        {"x", Keyed::Pasted, {invalid}, 0},       {"5", Keyed::Pasted, {invalid}, 0},
        {"5", Keyed::Typed, {invalid}, 0},        {"9", Keyed::Typed, {invalid}, 0},
        {"-1", Keyed::Typed, {}, 1},              {"0", Keyed::Pasted, {}, 0},
        {"4", Keyed::Pasted, {}, 4},              {"3", Keyed::Typed, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KeyedName(c.way)) + " " + c.text);
        OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
            ScanOn(Day(12), "MAA123456");
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            ASSERT_EQ(Focused(), "txtRNo");
            // Clears what was recorded up to here, so that the whole list of prompts can be
            // compared with the case and not just its end.
            driver.clearMessages();
            // One answer is lined up per expected message, two for the cut paste, because the
            // messages come up while the text is being entered.
            for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answerDefault();
            KeyIntoBox(driver, "txtRNo", c.text, c.way);
            EXPECT_EQ(driver.prompts(), c.prompts);
            if (!c.prompts.empty()) {
                EXPECT_EQ(Focused(), "txtRNo");
                // Leaves this script only. The screen closes and the loop goes on with the next
                // case.
                return;
            }
            EXPECT_EQ(Focused(), "txtMessage1");
            // The first remark holds the proposed CALLED, so one Enter goes to the second remark
            // and another to Save.
            Enter();
            Enter();
            EXPECT_EQ(Focused(), "cmdSave");
            EXPECT_EQ(f.RemainderNo(), c.remainderNo);
        });
    }
}

struct ChainStep {
    const char* field;  // where the key is pressed
    // An empty string and nullptr mean different things here: the first empties the field, the
    // second keeps what an earlier step put there.
    const char* text;   // put into the field first (nullptr: left as it is)
    int keyCode;
    const char* focusAfter;
};

TEST_F(NormalNonDel, EnterAndUpWalkTheAddressesAndRemarks) {
    using ui::key::Return;
    using ui::key::Up;
    const ChainStep common[] = {
        {"txtFromAddr1", "", Return, "txtFromAddr1"},
        {"txtFromAddr1", "RAVI", Return, "txtFromAddr2"},
        {"txtFromAddr1", nullptr, Up, "dtpBookingDate"},
        {"txtFromAddr2", "", Return, "txtToAddr1"},
        {"txtFromAddr2", "LINE 2", Return, "txtFromAddr3"},
        {"txtFromAddr3", "", Return, "txtToAddr1"},
        {"txtFromAddr3", nullptr, Up, "txtFromAddr2"},
        {"txtFromAddr4", "LINE 4", Return, "txtToAddr1"},
        {"txtToAddr1", nullptr, Up, "txtFromAddr4"},  // lines 2 and 4 filled, 3 blank
        {"txtToAddr1", "", Return, "txtToAddr1"},
        {"txtToAddr1", "ABC", Return, "txtToAddr2"},
        {"txtToAddr2", "", Return, "txtReasonCode"},
        {"txtToAddr2", "T2", Return, "txtToAddr3"},
        {"txtToAddr3", "", Return, "txtReasonCode"},
        {"txtToAddr4", "", Return, "txtReasonCode"},
        {"txtToAddr4", nullptr, Up, "txtToAddr3"},
        {"txtReasonCode", nullptr, Up, "txtToAddr2"},  // the last To line filled
        {"txtMessage1", "CALLED", Return, "txtMessage2"},
        {"txtMessage2", nullptr, Up, "txtMessage1"},
        {"txtMessage2", "", Return, "cmdSave"},
        {"txtMessage1", "", Return, "cmdSave"},  // a blank first line passes over the second
    };
    struct Mode {
        const char* menuItem;
        const char* upFromRemarks;
        int remainderNo;  // handed to the save
    };
    for (const Mode& mode :
         {Mode{"mnu_NonDelivery_Entry", "txtReasonCode", 0}, Mode{"MNU_REMAINDER_ENTRY", "txtRNo", 1}}) {
        SCOPED_TRACE(mode.menuItem);
        OpenEntry(mode.menuItem, [&](frmNormalNonDel& f) {
            ScanOn(Day(12), "MAA123456");
            ASSERT_EQ(Focused(), "dtpBookingDate");
            std::vector<ChainStep> steps(std::begin(common), std::end(common));
            // Puts the step that differs by mode in front of the last three, right after CALLED is
            // entered in the first remark. A row added at the end of the shared table would shift
            // this place.
            steps.insert(steps.end() - 3, ChainStep{"txtMessage1", nullptr, Up, mode.upFromRemarks});
            for (const ChainStep& step : steps) {
                SCOPED_TRACE(std::string(step.field) + " " + std::to_string(step.keyCode));
                driver.focus(step.field);
                if (step.text) {
                    // The text is set directly, without key strokes. Steps that carry a text must
                    // therefore name a text box, which the cast takes for granted.
                    static_cast<ui::TextBox&>(driver.control(step.field)).setText(step.text);
                }
                driver.press(step.keyCode);
                EXPECT_EQ(Focused(), step.focusAfter);
            }
            // The walk never presses a key in the reminder number box, so the value is the one the
            // scan proposed: 1 for a first reminder and 0 in normal mode.
            EXPECT_EQ(f.RemainderNo(), mode.remainderNo);
            EXPECT_TRUE(f.cmdSave.enabled());
        });
    }
}

} // namespace
} // namespace despatchly::testing

namespace despatchly::testing {
namespace {

TEST_F(NormalNonDel, EscInAnyEntryFieldDisablesTheFieldsAndGoesToExit) {
    struct EscCase {
        const char* field;
        const char* focusAfter;
        bool keepsSearch;  // the reason's type-ahead pattern survives
        bool keepsTexts;   // the fields keep what they hold
        // Set for the reminder number, whose box is not shown in normal mode.
        bool reminderOnly = false;
    };
    // Two fields stand out. Esc in the ND date is the one case that empties the entry, and Esc in
    // the booking date goes to New where the others go to Exit. The search pattern survives only
    // from the reminder number and the first remark.
    const EscCase cases[] = {
        {"dtpDate", "cmdExit", false, false},  // the entry ends emptied
        {"txtBranchCode", "cmdExit", false, true},
        {"txtConsign", "cmdExit", false, true},
        {"txtDestCode", "cmdExit", false, true},
        {"txtDestination", "cmdExit", false, true},
        {"dtpBookingDate", "cmdNew", false, true},
        {"txtFromAddr1", "cmdExit", false, true},
        {"txtFromAddr4", "cmdExit", false, true},
        {"txtToAddr1", "cmdExit", false, true},
        {"txtToAddr4", "cmdExit", false, true},
        {"txtReasonCode", "cmdExit", false, true},
        {"txtRNo", "cmdExit", true, true, true},
        {"txtMessage1", "cmdExit", true, true},
        {"txtMessage2", "cmdExit", false, true},
    };
    // One action serves every case, since none of them saves. It fills the addresses and sets the
    // pattern [A][R], so there is something that Esc could keep or clear.
    RecordAction(Day(11), "Remainder", 1);
    for (const char* menuItem : {"mnu_NonDelivery_Entry", "MNU_REMAINDER_ENTRY"}) {
        for (const EscCase& c : cases) {
            if (c.reminderOnly && std::string(menuItem) != "MNU_REMAINDER_ENTRY") continue;
            SCOPED_TRACE(std::string(menuItem) + " " + c.field);
            OpenEntry(menuItem, [&](frmNormalNonDel& f) {
                ScanOn(Day(12), "MAA123456");
                ASSERT_EQ(f.ReasonPattern(), "[A][R]");  // the previous action's reason
                driver.focus(c.field);
                driver.press(ui::key::Escape);
                EXPECT_EQ(Focused(), c.focusAfter);
                EXPECT_EQ(f.ReasonPattern(), c.keepsSearch ? "[A][R]" : "");
                EXPECT_FALSE(f.txtFromAddr1.enabled());
                EXPECT_FALSE(f.txtConsign.enabled());
                EXPECT_EQ(f.txtConsign.text(), c.keepsTexts ? "MAA123456" : "");
                EXPECT_EQ(f.txtFromAddr1.text(), c.keepsTexts ? "RAVI KUMAR" : "");
                EXPECT_TRUE(f.cmdNew.enabled());
                EXPECT_TRUE(f.cmdEdit.enabled());
                // The list has to be hidden only when Esc was pressed in the reason field itself.
                // For the other fields the check passes whether the list is shown or not.
                EXPECT_FALSE(f.lstReasonCode.visible() && c.field == std::string("txtReasonCode"));
            });
        }
    }
}

} // namespace
} // namespace despatchly::testing

namespace despatchly::testing {
namespace {

struct OriginCase {
    const char* field;
    const char* typed;
    const char* codeAfter;
    const char* nameAfter;
    const char* focusAfter;
    const char* message;  // nullptr: none
};

TEST_F(NormalNonDel, TheOriginIsTakenByItsCodeOrByItsCityName) {
    // The two ways in lead to different places: a code goes on to the booking date, a city name
    // goes back to the consignment. A blank code moves over to the city name. An unknown code is
    // refused with a message and an unknown city without one, and both leave the fields empty.
    const OriginCase cases[] = {
        {"txtDestCode", "ixm", "IXM", "MADURAI", "dtpBookingDate", nullptr},
        {"txtDestCode", "", "", "", "txtDestination", nullptr},
        {"txtDestCode", "xyz", "", "", "txtDestCode", "There is No Such Code."},
        {"txtDestination", "madurai", "IXM", "MADURAI", "txtConsign", nullptr},
        {"txtDestination", "nowhere", "", "", "txtDestination", nullptr},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
            StartEntry(Day(12));
            driver.focus(c.field);
            const std::size_t before = driver.prompts().size();
            if (c.message) driver.answerDefault();
            Enter(c.typed);
            EXPECT_EQ(f.txtDestCode.text(), c.codeAfter);
            EXPECT_EQ(f.txtDestination.text(), c.nameAfter);
            EXPECT_EQ(Focused(), c.focusAfter);
            // The count is exact, so a message in one of the silent cases fails the test too.
            EXPECT_EQ(driver.prompts().size(), before + (c.message ? 1 : 0));
            if (c.message) {
                EXPECT_EQ(driver.prompts().back(), c.message);
            }
        });
    }
}

// From the reason proposed by the previous action to Save: the reason taken
// from its list, the reminder number kept, the remarks.
void ProposedEntryToSave(NonDelStation& s) {
    // The focus must already be on the reason with its list narrowed to the proposed one, so the
    // caller needs a recorded action that the scan picks up. The first Return enters the list and
    // the second takes the line.
    s.driver.press(ui::key::Return);
    s.driver.press(ui::key::Return);
    // The shared mode tells whether the reminder number box is on the way. It needs one Enter
    // more, which keeps the proposed number.
    if (gNDAction == "Remainder") s.Enter();
    // Two Enters pass the two remarks. This counts on the first holding CALLED, because a blank
    // first remark leads to Save after a single Enter.
    s.Enter();
    s.Enter();
}

struct SavedCase {
    const char* menuItem;
    const char* previousStatus;
    int previousNo;
    const char* message;
    const char* status;
    // The number expected in the stored row, one above previousNo in reminder mode and 0 in normal
    // mode.
    int remainderNo;
};

TEST_F(NormalNonDel, ASaveStoresTheActionMarksTheLineAndKeepsTheBranch) {
    // The main office, working in the month of its monthly database.
    gMainOffice = true;
    // A main office's ND date is held in the working month, so the test uses January and not the
    // Day helper. The 15th is a Wednesday, which makes the action of Tuesday the 14th one to
    // propose.
    const year_month_day ndDay = year{2025} / January / day{15};
    // The run sheet line is moved to the ND day, so that the scan finds a line of the day for the
    // save to mark.
    Month("UPDATE RunsheetDetails SET RunsheetDate = ?", {db::DateTime::date(2025, 1, 15)});
    // In reminder mode the number also decides the stored status: after 1 the action is saved as
    // reminder 2, while after 3 it becomes number 4 and is stored as Return. The message is the
    // same for both.
    for (const SavedCase& c :
         {SavedCase{"mnu_NonDelivery_Entry", "Normal", 0, "Successfully Saved...", "Normal", 0},
          SavedCase{"MNU_REMAINDER_ENTRY", "Remainder", 1, "Successfully Remainder Saved....", "Remainder", 2},
          SavedCase{"MNU_REMAINDER_ENTRY", "Remainder", 3, "Successfully Remainder Saved....", "Return", 4}}) {
        SCOPED_TRACE(::testing::Message() << c.menuItem << " after " << c.previousNo);
        Month("DELETE FROM tab_NonDelivery");
        // Undoes the marks of the previous case. Otherwise its reason AR and its names would still
        // be there and the checks on the line would pass without a new save.
        Month("UPDATE RunsheetDetails SET ReasonCode = 'DL', ConsigneeName = NULL, ConsignorName = NULL");
        // Winds the counter back to 100233, so that every case draws 100234 and the row can be
        // looked up by a fixed number.
        gAdminConnection->execute("UPDATE ReferenceNoMaster SET LastReferenceNo = 100233");
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, FromAddr1, "
              "ToAddr1, ReasonCode, RemainderNo, Remarks1, Status) "
              "VALUES (100100, ?, 123456, 'CHENNAI', 'MO', 'RAVI KUMAR', 'ABC TRADERS', 'AR', ?, 'CALLED', ?)",
              {db::DateTime::date(2025, 1, 14), c.previousNo, c.previousStatus});
        OpenEntry(c.menuItem, [&](frmNormalNonDel& f) {
            ScanOn(ndDay, "MAA123456");
            ProposedEntryToSave(*this);
            ASSERT_TRUE(f.cmdSave.enabled());
            driver.clearMessages();
            driver.answerDefault();
            driver.click("cmdSave");
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
            EXPECT_EQ(driver.messages().back().box.title, "Kimbrelo");
            EXPECT_EQ(f.lblReferenceValue.caption(), "100234");
            EXPECT_EQ(f.txtBranchCode.text(), "MO");
            EXPECT_EQ(f.txtBranchName.text(), "MAIN OFFICE");
            // Date, branch and the branch's pattern stay while the consignment's fields are
            // emptied, so the next consignment can be scanned at once without pressing New.
            EXPECT_EQ(f.BranchPattern(), "[M][O]");
            EXPECT_EQ(f.txtConsign.text(), "");
            EXPECT_EQ(f.txtFromAddr1.text(), "");
            EXPECT_EQ(f.dtpDate.text(), "15-Jan-2025");
            EXPECT_EQ(Focused(), "txtConsign");
            EXPECT_TRUE(f.cmdNew.enabled());
            EXPECT_TRUE(f.cmdEdit.enabled());
            EXPECT_FALSE(f.cmdSave.enabled());
        });
        // The stored row is read back from the database, which shows that the values went into the
        // register and not just onto the screen.
        db::Recordset row = gMainConnection->query(
            "SELECT NDDate, ConsignNo, Destination, BranchCode, FromAddr1, ToAddr1, ReasonCode, Remarks1, Status, "
            "RemainderNo FROM tab_NonDelivery WHERE ReferenceNo = 100234");
        ASSERT_FALSE(row.eof());
        EXPECT_EQ(row["NDDate"].asDateTime().dateOnly(), db::DateTime::date(2025, 1, 15));
        EXPECT_EQ(row["ConsignNo"].asInteger(), 123456);
        EXPECT_EQ(row["Destination"].asText(), "CHENNAI");
        EXPECT_EQ(row["BranchCode"].asText(), "MO");
        EXPECT_EQ(row["FromAddr1"].asText(), "RAVI KUMAR");
        EXPECT_EQ(row["ToAddr1"].asText(), "ABC TRADERS");
        EXPECT_EQ(row["ReasonCode"].asText(), "AR");
        EXPECT_EQ(row["Remarks1"].asText(), "CALLED");
        EXPECT_EQ(row["Status"].asText(), c.status);
        EXPECT_EQ(row["RemainderNo"].asInteger(), c.remainderNo);
        db::Recordset line = gMainConnection->query(
            "SELECT DeliveryStatus, ReasonCode, ConsigneeName, ConsignorName FROM RunsheetDetails");
        EXPECT_EQ(line["DeliveryStatus"].asText(), "N");
        EXPECT_EQ(line["ReasonCode"].asText(), "AR");
        EXPECT_EQ(line["ConsigneeName"].asText(), "RAVI KUMAR");
        EXPECT_EQ(line["ConsignorName"].asText(), "ABC TRADERS");
    }
}

TEST_F(NormalNonDel, AConsignmentWithoutARunsheetLineTouchesNoLine) {
    RecordAction(Day(11), "Normal", 0);
    // The second action has the same consignment number but another origin and its own reference.
    // It lets the later IXM scan get a proposal, which ProposedEntryToSave needs.
    RecordAction(Day(11), "Normal", 0, "MADURAI", 100101);
    OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
        ScanOn(Day(12), "MAA123456");
        ProposedEntryToSave(*this);
        driver.answerDefault();
        driver.click("cmdSave");
        // Writes a marker over the name that the first save stored. If the second save touched the
        // line, the marker would be gone.
        Month("UPDATE RunsheetDetails SET ConsigneeName = 'KEPT'");
        // The next consignment of the kept branch has no line of the day.
        Scan("IXM123456");
        EXPECT_FALSE(f.RunsheetLineFound());
        ProposedEntryToSave(*this);
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts().back(), "Successfully Saved...");
        // The first save took 100234, so the second, made on the same open screen, gets 100235.
        EXPECT_EQ(f.lblReferenceValue.caption(), "100235");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 100235 AND Destination = 'MADURAI'"), 1);
    EXPECT_EQ(gMainConnection->query("SELECT ConsigneeName FROM RunsheetDetails").field(0).asText(), "KEPT");
}

TEST_F(NormalNonDel, AFailedInsertIsToldAndClearsTheEntry) {
    RecordAction(Day(11), "Remainder", 1);
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        ScanOn(Day(12), "MAA123456");
        ProposedEntryToSave(*this);
        // The table is blocked only now, with the entry complete, so that the failure comes from
        // the save and not from the scan.
        MakeUnwritable(*this, "tab_NonDelivery");
        driver.clearMessages();
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Transaction Failed. Please Try Again."});
        EXPECT_EQ(driver.messages().back().box.title, "Kimbrelo");
        EXPECT_EQ(f.lblReferenceValue.caption(), "N");
        // After a failure the branch is cleared as well and the focus goes back to the date. A
        // successful save keeps both branch and date and returns to the consignment.
        EXPECT_EQ(f.txtBranchCode.text(), "");
        EXPECT_EQ(f.txtConsign.text(), "");
        EXPECT_EQ(Focused(), "dtpDate");
        EXPECT_TRUE(f.cmdNew.enabled());
        EXPECT_TRUE(f.cmdEdit.enabled());
        EXPECT_FALSE(f.cmdSave.enabled());
        // The blocked table's rows are found under the _Kept name. Only the earlier action is
        // there, so nothing of the failed save was stored.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery_Kept"), 1);
        // The line still has DL and not the entry's AR, so a failed insert leaves the run sheet
        // unmarked too.
        EXPECT_EQ(gMainConnection->query("SELECT ReasonCode FROM RunsheetDetails").field(0).asText(), "DL");

        // The number drawn is used up: the next save draws a fresh one.
        Month("DROP VIEW tab_NonDelivery");
        Month("ALTER TABLE tab_NonDelivery_Kept RENAME TO tab_NonDelivery");
        // The failed save emptied the entry, so it starts again from New and the date, not just
        // from the scan.
        ScanOn(Day(12), "MAA123456");
        ProposedEntryToSave(*this);
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts().back(), "Successfully Remainder Saved....");
        // 100234 went to the failed save and is not given out again, so gaps in the reference
        // numbers are to be expected.
        EXPECT_EQ(f.lblReferenceValue.caption(), "100235");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 100235"), 1);
}

// A line that cannot be marked keeps the action out of the register too.
TEST_F(NormalNonDel, ANumberNotDrawnOrALineNotMarkedIsTold) {
    struct Case {
        const char* what;
        // Chooses the failure: with true, no number can be drawn and the save stops there; with
        // false, a number is drawn and the run sheet update fails.
        bool noRange;  // else the run sheet refuses the update
        const char* firstPrompt;
        long long registerRows;
        bool saveStillEnabled;
    };
    // The two failures leave the screen in different states. Without a number range Save stays
    // enabled, while a refused update ends with Save disabled. In both cases the register holds
    // just the one earlier action.
    for (const Case& c :
         {Case{"no reference range", true,
               "There is no non-delivery reference number range: ReferenceNoMaster is empty.", 1, true},
          Case{"run sheet refuses the update", false, "Transaction Failed. Please Try Again.", 1, false}}) {
        SCOPED_TRACE(c.what);
        Month("DELETE FROM tab_NonDelivery");
        RecordAction(Day(11), "Normal", 0);
        gAdminConnection->execute("DELETE FROM ReferenceNoMaster");
        if (!c.noRange)
            gAdminConnection->execute("INSERT INTO ReferenceNoMaster (ReferenceStartNo, ReferenceEndNo, "
                                      "LastReferenceNo) VALUES (100000, 199999, 100233)");
        // Follows the table through its renaming, so that the check after the screen has closed
        // reads the real rows in either case.
        std::string runsheetTable = "RunsheetDetails";
        OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
            ScanOn(Day(12), "MAA123456");
            ProposedEntryToSave(*this);
            if (!c.noRange) {
                MakeUnwritable(*this, runsheetTable);
                runsheetTable += "_Kept";
            }
            driver.clearMessages();
            // One answer more than the single expected message. An extra message would then be
            // answered and show up in the comparison of the prompts.
            driver.answerDefault();
            driver.answerDefault();
            driver.click("cmdSave");
            const std::vector<std::string> prompts = driver.prompts();
            // Stops the script here if no message came, because front() below must not be called
            // on an empty list.
            ASSERT_FALSE(prompts.empty());
            EXPECT_EQ(prompts, std::vector<std::string>{c.firstPrompt});
            EXPECT_EQ(driver.messages().front().box.title, "Kimbrelo");
            EXPECT_EQ(f.cmdSave.enabled(), c.saveStillEnabled);
        });
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), c.registerRows);
        EXPECT_EQ(gMainConnection->query("SELECT ReasonCode FROM " + runsheetTable).field(0).asText(), "DL");
        // Gives the run sheet table its own name back, dropping the view first, so that the
        // database is whole again when the case ends.
        if (!c.noRange) {
            Month("DROP VIEW RunsheetDetails");
            Month("ALTER TABLE RunsheetDetails_Kept RENAME TO RunsheetDetails");
        }
    }
}

} // namespace
} // namespace despatchly::testing
