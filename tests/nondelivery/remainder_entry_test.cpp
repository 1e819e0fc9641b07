// The bulk reminder entry through its menu command on a scratch main-office
// station: the header walk with its pickers and type-ahead, the scan with
// the previous working day's action, and the save of each reminder.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_remainder.h"
#include "runsheet/entry/box_values.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

namespace despatchly::testing {
namespace {

using namespace common;
using namespace std::chrono;
using nondelivery::frmNonDelRemainder;
namespace key = ui::key;

// January 2025, the working month: the 13th is a Monday.
constexpr year_month_day Day(unsigned d) { return year{2025} / January / day{d}; }
// The same January days as Day gives, but as the value that database rows take and return; the
// header's date field is driven with Day.
db::DateTime Jan(int d) { return db::DateTime::date(2025, 1, d); }

// Arranges a main-office station in its constructor, before a test body runs. A test adds its
// rows, opens the screen with OpenEntry, walks to the consignment field with Header and then
// scans; stored results are read back through SQL.
class RemainderEntry : public NonDelStation {
public:
    RemainderEntry() {
        gMainOffice = true;
        gCompanyCity = "ORVANTA";
        // With the counter at 100239 the first reminder of a test is numbered 100240, the number
        // the tests look rows up by.
        gAdminConnection->execute("UPDATE ReferenceNoMaster SET LastReferenceNo = 100239");
        S3Line();
    }

    // The S3 line, of Monday 13 January, beside the station's line of March.
    void S3Line() {
        // Status and reason start out null, so an 'N' and a 'DL' found on this line later can only
        // have been put there by a save.
        Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
              "DeliveryStatus, ReasonCode, RunsheetPrintStatus) VALUES (?, 5001, 7, 'MAA', 123456, NULL, NULL, 1)",
              {Jan(13)});
    }

    // An ASSERT_ that fails inside the script leaves only the lambda. Checks written after
    // OpenEntry still run, so they have to cope with a script that stopped early.
    void OpenEntry(const std::function<void(frmNonDelRemainder&)>& script) {
        OpenScreen<frmNonDelRemainder>("mnuNonDelRem", "frmNonDelRemainder", script);
    }
    // Puts in the earlier action for consignment 123456 that a scan may build on. Its reference
    // 100100 is fixed, so a second call needs the first row deleted if references are to stay
    // distinct. The db::Value parameters allow null columns. The values are bound in the order of
    // the SQL columns, which puts status and remainderNo last, unlike the parameter list.
    void Previous(int ndDay, const char* status, const db::Value& remainderNo, const db::Value& bookingDate,
                  const db::Value& fromAddr1, const db::Value& toAddr1) {
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, ToAddr1, ReasonCode, Status, RemainderNo) "
              "VALUES (100100, ?, 123456, 'CHENNAI', 'MO', ?, ?, ?, 'DL', ?, ?)",
              {Jan(ndDay), bookingDate, fromAddr1, toAddr1, status, remainderNo});
    }
    // The S3 row: a second reminder of Saturday 11 January.
    void S3Previous(int remainderNo = 2) {
        // The next scan adds one to this number: the default 2 leads to reminder 3, while 4 would
        // lead to 5, which the screen refuses.
        Previous(11, "Remainder", remainderNo, Jan(8), "CHENNAI", "ORVANTA");
    }
    // New (or New after a save), the ND date, the branch the field takes by
    // itself, the booking date: ready to scan.
    void Header(year_month_day ndDay) {
        // Relies on the branch field having filled itself with MO. The first Return then goes on
        // to the booking date and the second to the consignment field, where Scan has to start.
        StartEntry(ndDay);
        driver.press(key::Return); // the branch code and name match MO
        driver.press(key::Return); // the booking date
    }
    long long Reminders() { return Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE Status = 'Remainder'"); }
};

TEST_F(RemainderEntry, TheMenuCommandOpensTheScreenIdle) {
    OpenEntry([&](frmNonDelRemainder& f) {
        EXPECT_EQ(f.caption(), "Non Delivery-Remainder Entry");
        EXPECT_EQ(f.lblTitle.caption(), "Non Delivery Entry");
        EXPECT_EQ(f.lblDay.caption(), "Day");
        EXPECT_EQ(f.lblReferenceValue.caption(), "N");
        EXPECT_EQ(Focused(), "cmdNew");
        // The list type is spelled out because the pointers are to different control classes, from
        // which a braced list could not deduce one common type.
        for (ui::Control* hidden : std::initializer_list<ui::Control*>{
                 &f.lstBranchName, &f.lstReasonCode, &f.fraEdit, &f.Dbg1, &f.lblStat, &f.lblEsc, &f.lblDelete,
                 &f.lblStatus, &f.lblDateChange, &f.fraDateChange, &f.cmdSave, &f.txtFromAddr1})
            EXPECT_FALSE(hidden->visible()) << hidden->name();
        for (ui::Control* off : std::initializer_list<ui::Control*>{&f.dtpDate, &f.txtBranchCode, &f.txtConsign,
                                                                    &f.txtDestCode, &f.txtReasonCode, &f.txtRNo})
            EXPECT_FALSE(off->enabled()) << off->name();
        // The clock label still shows its initial "T" on opening; moving the time on by 100 ms is
        // enough for it to be filled.
        driver.advance(milliseconds(100));
        EXPECT_NE(f.lblTime.caption(), "T");
    });
}

TEST_F(RemainderEntry, S3AScanIsNumberedFromThePreviousWorkingDayAndSavedAtOnce) {
    S3Previous();
    // Another consignment's line of Friday 10 January under the same run
    // sheet number and serial.
    Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, DeliveryStatus, "
          "ReasonCode, RunsheetPrintStatus) VALUES (?, 5001, 7, 'MAA', 654321, 'D', 'DE', 1)",
          {Jan(10)});
    OpenEntry([&](frmNonDelRemainder& f) {
        StartEntry(Day(13));
        EXPECT_EQ(f.lblDay.caption(), "Monday");
        // The default booking date is the working day before the ND date: from Monday the 13th
        // that is Saturday the 11th, not Sunday.
        EXPECT_EQ(f.dtpBookingDate.text(), "11-Jan-2025");
        // Every branch, MO first; taking MO into the field narrows the list to it.
        ASSERT_EQ(f.lstBranchName.listCount(), 1);
        // The code is padded to 10 characters and the name to 40: "MO" takes 8 spaces before the
        // dash, and the 11 letters of "MAIN OFFICE" take 29 after them.
        EXPECT_EQ(f.lstBranchName.list(0), "MO        - MAIN OFFICE" + std::string(29, ' '));
        EXPECT_EQ(Focused(), "txtBranchCode");
        EXPECT_EQ(f.txtBranchCode.text(), "MO");
        EXPECT_EQ(f.txtBranchName.text(), "MAIN OFFICE");
        // Takes the branch through the list this time, where Header lets the code field's own
        // Return do it. Both ways end on the booking date.
        driver.focus("lstBranchName");
        driver.press(key::Return);
        EXPECT_EQ(Focused(), "dtpBookingDate");
        driver.press(key::Return);
        EXPECT_EQ(Focused(), "txtConsign");
        EXPECT_TRUE(f.lblStat.visible());

        Scan("MAA123456");
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(f.lblReferenceValue.caption(), "100240");
        EXPECT_EQ(f.txtConsign.text(), "");
        EXPECT_EQ(Focused(), "txtConsign");
        // The previous row holds reminder 2, so this one is 3. Its booking date of the 8th also
        // replaces the default of the 11th set by the header.
        EXPECT_EQ(f.txtRNo.text(), "3");
        EXPECT_EQ(f.dtpBookingDate.text(), "08-Jan-2025");
    });
    db::Recordset row = gMainConnection->query(
        "SELECT NDDate, ConsignNo, Destination, BranchCode, BookingDate, FromAddr1, ToAddr1, ReasonCode, Status, "
        "RemainderNo, CreateUser, CreateDate, FromAddr2, Remarks1, FDestination FROM tab_NonDelivery "
        "WHERE ReferenceNo = 100240");
    // The checks below read fields of the current row, so the test has to stop here if the save
    // left none.
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row["NDDate"].asDateTime().dateOnly(), Jan(13));
    EXPECT_EQ(row["ConsignNo"].asInteger(), 123456);
    EXPECT_EQ(row["Destination"].asText(), "CHENNAI");
    EXPECT_EQ(row["BranchCode"].asText(), "MO");
    EXPECT_EQ(row["BookingDate"].asDateTime().dateOnly(), Jan(8));
    EXPECT_EQ(row["FromAddr1"].asText(), "CHENNAI");
    EXPECT_EQ(row["ToAddr1"].asText(), "ORVANTA");
    EXPECT_EQ(row["ReasonCode"].asText(), "DL");
    EXPECT_EQ(row["Status"].asText(), "Remainder");
    EXPECT_EQ(row["RemainderNo"].asInteger(), 3);
    EXPECT_EQ(row["CreateUser"].asText(), "OPER1");
    EXPECT_FALSE(row["CreateDate"].isNull());
    // Columns the entry has no value for stay null rather than becoming empty text.
    for (const char* unset : {"FromAddr2", "Remarks1", "FDestination"}) EXPECT_TRUE(row[unset].isNull()) << unset;

    db::Recordset line = gMainConnection->query(
        "SELECT ModiUser, ModiDate, DeliveryStatus, ReasonCode FROM RunsheetDetails WHERE RunsheetDate = ? "
        "AND RunsheetNo = 5001 AND SerialNo = 7",
        {Jan(13)});
    EXPECT_EQ(line["ModiUser"].asText(), "OPER1");
    // An exact comparison to the second: it holds as long as the application's clock has not moved
    // into another second since the save.
    EXPECT_EQ(line["ModiDate"].asDateTime(), runsheet::FromLocal(floor<seconds>(app.clock().now())));
    EXPECT_EQ(line["DeliveryStatus"].asText(), "N");
    EXPECT_EQ(line["ReasonCode"].asText(), "DL");
    // The line of the 10th shares run sheet 5001 and serial 7 with the marked one, so only the
    // date keeps them apart. A mark that left the date out of its condition would change this line
    // too and bring the count to 0.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND ModiUser IS NULL "
                    "AND DeliveryStatus = 'D' AND ReasonCode = 'DE'",
                    {Jan(10)}),
              1);
    EXPECT_TRUE(office.jobs().empty());
    EXPECT_TRUE(label.jobs().empty());
}

// One round of S3Variants: what is arranged before the screen opens, and what the last scan must
// show and leave behind. A null message stands for a scan that saves silently, in which case the
// title is not looked at.
struct S3Variant {
    const char* name;
    std::function<void(RemainderEntry&)> arrange;
    const char* message;  // none: saved without a dialog
    const char* title;
    const char* focus;
    long long reminders;  // of the 10th, after the scan
    const char* rNo;
    // Cases that leave this out scan once. With more, the expected message belongs to the last
    // scan only.
    int scans = 1;
};

TEST_F(RemainderEntry, S3Variants) {
    // Reminder 4 leads to 5, which is refused with the number box emptied. Without run sheet
    // details the number 3 is already shown, but nothing is saved. Scanning twice saves the first
    // and refuses the second as a duplicate, leaving one row. Without a previous row the numbering
    // starts at 1.
    const S3Variant variants[] = {
        {"a fourth reminder before", [](RemainderEntry& s) { s.S3Previous(4); }, "Invalid Remainder No ......!",
         "Tarvolan Couriers", "txtRNo", 0, ""},
        {"no run sheet details",
         [](RemainderEntry& s) {
             s.S3Previous();
             s.Month("UPDATE RunsheetDetails SET ConsignmentNo = 654321");
         },
         "There is No Runsheet Details", "Despatchly", "txtReasonCode", 0, "3"},
        {"the same scan again", [](RemainderEntry& s) { s.S3Previous(); }, "Consignment No : 123456 Already Exist.",
         "Kimbrelo", "txtConsign", 1, "3", 2},
        {"no previous row", [](RemainderEntry&) {}, nullptr, nullptr, "txtConsign", 1, "1"},
    };
    for (const S3Variant& v : variants) {
        SCOPED_TRACE(v.name);
        // Each round starts from the same rows. The 5001 line goes first and is put back by
        // S3Line, and the update returns the remaining lines to 123456, which the variant without
        // run sheet details had moved away. All this comes before arrange, which would otherwise
        // be undone.
        Month("DELETE FROM tab_NonDelivery");
        Month("DELETE FROM RunsheetDetails WHERE RunsheetNo = 5001");
        Month("UPDATE RunsheetDetails SET ConsignmentNo = 123456");
        S3Line();
        v.arrange(*this);
        // The prompts are compared as a whole list below, so none may be left over from the round
        // before.
        driver.clearMessages();
        OpenEntry([&](frmNonDelRemainder& f) {
            Header(Day(13));
            // Makes all scans but the last: none when scans is 1, one when it is 2. The answer is
            // lined up only afterwards, so the first scan of the duplicate case must pass without
            // a dialog.
            for (int scan = 1; scan < v.scans; ++scan) Scan("MAA123456");
            if (v.message) driver.answerDefault();
            Scan("MAA123456");
            if (v.message) {
                ASSERT_EQ(driver.prompts(), std::vector<std::string>{v.message});
                EXPECT_EQ(driver.messages().back().box.title, v.title);
            } else {
                EXPECT_TRUE(driver.messages().empty());
                // Nothing was found to take a booking date from, so the header's default, Saturday
                // the 11th, stays in the field.
                EXPECT_EQ(f.dtpBookingDate.text(), "11-Jan-2025");
            }
            EXPECT_EQ(Focused(), v.focus);
            EXPECT_EQ(f.txtRNo.text(), v.rNo);
        });
        // The arranged row of the 11th has the status Remainder as well; the ND date keeps it out
        // of the count.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = ? AND Status = 'Remainder'",
                        {Jan(13)}),
                  v.reminders);
        // Holds with and without a previous row: the earlier row's ToAddr1 and the company city
        // are both ORVANTA.
        if (v.reminders) {
            EXPECT_EQ(gMainConnection->query("SELECT ToAddr1 FROM tab_NonDelivery WHERE ReferenceNo = 100240")
                          .field(0)
                          .asText(),
                      "ORVANTA");
        }
        // The next round looks for its row under 100240 again, so the counter goes back. The
        // number can be reused because that round begins by deleting the rows.
        gAdminConnection->execute("UPDATE ReferenceNoMaster SET LastReferenceNo = 100239");
    }
}

// One scan and the earlier row it may find. The middle members are the columns of that row, in the
// order Previous takes them; the last four are what the new reminder must hold.
struct PreviousCase {
    unsigned ndDay;                   // January 2025: 13 is a Monday, 19 a Sunday
    // Without a value no earlier row is inserted, and the status and columns given beside it are
    // not used.
    std::optional<int> previousDay;   // of the earlier row
    const char* status;
    db::Value remainderNo, bookingDate, fromAddr1, toAddr1;
    // A "5" is never stored: it marks the case in which the scan must be refused.
    const char* rNo;                  // stored
    db::DateTime booked;
    const char* fromStored;
    const char* toStored;
};

TEST_F(RemainderEntry, ThePreviousActionIsLookedForOnTheLastTwoWorkingDays) {
    // Stands for a null column, as opposed to a number 0 or an empty text, which the table uses
    // too.
    const db::Value none = nullptr;
    const db::Value b5 = Jan(8);
    // A hit shows as the earlier number plus one with the booking date of the 8th. A miss shows as
    // number 1 with the default booking date: for Monday the 13th a row of the 12th or the 9th is
    // not seen, so the 11th is stored. Tuesday does look at Sunday, which Monday skips.
    const PreviousCase cases[] = {
        // Monday: Saturday, then Friday; Sunday is passed over.
        {13, 11, "Remainder", 2, b5, "CHENNAI", "ORVANTA", "3", Jan(8), "CHENNAI", "ORVANTA"},
        {13, 10, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "2", Jan(8), "CHENNAI", "ORVANTA"},
        {13, 12, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "1", Jan(11), "CHENNAI", "ORVANTA"},
        {13, 9, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "1", Jan(11), "CHENNAI", "ORVANTA"},
        // Tuesday: Monday, then Sunday.
        {14, 13, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "2", Jan(8), "CHENNAI", "ORVANTA"},
        {14, 12, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "2", Jan(8), "CHENNAI", "ORVANTA"},
        {14, 11, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "1", Jan(13), "CHENNAI", "ORVANTA"},
        // Wednesday to Saturday: the day before, then the one before it.
        {15, 14, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "2", Jan(8), "CHENNAI", "ORVANTA"},
        {16, 14, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "2", Jan(8), "CHENNAI", "ORVANTA"},
        {17, 16, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "2", Jan(8), "CHENNAI", "ORVANTA"},
        {18, 17, "Remainder", 3, b5, "CHENNAI", "ORVANTA", "4", Jan(8), "CHENNAI", "ORVANTA"},
        // Monday the 20th: Saturday the 18th, Sunday passed over.
        {20, 18, "Remainder", 1, b5, "CHENNAI", "ORVANTA", "2", Jan(8), "CHENNAI", "ORVANTA"},
        // A row of any status counts.
        {15, 14, "Normal", 0, b5, "CHENNAI", "ORVANTA", "1", Jan(8), "CHENNAI", "ORVANTA"},
        {15, 14, "Misroute", 0, b5, "CHENNAI", "ORVANTA", "1", Jan(8), "CHENNAI", "ORVANTA"},
        // A return's row: its From address goes on, the origin stays the city.
        {15, 14, "Return", 4, b5, "RAVI KUMAR", "ABC TRADERS", "5", Jan(8), "", ""},
        {15, 14, "Return", 2, b5, "RAVI KUMAR", "ABC TRADERS", "3", Jan(8), "RAVI KUMAR", "ABC TRADERS"},
        // Columns without a value: as with no previous row.
        {15, 14, "Remainder", none, none, none, none, "1", Jan(14), "CHENNAI", "ORVANTA"},
        // None at all.
        {15, std::nullopt, "", 0, b5, "", "", "1", Jan(14), "CHENNAI", "ORVANTA"},
    };
    // All cases run in one opening of the screen, so each has to leave it in a state from which
    // Header can start again.
    OpenEntry([&](frmNonDelRemainder& f) {
        for (const PreviousCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "ND " << c.ndDay << " previous " << c.previousDay.value_or(0) << " "
                                              << c.status << " " << c.rNo);
            // Removes the reminder saved by the case before, which the next scan could take for
            // its previous action: one saved for the 14th would be found by a scan for the 15th.
            // It would also be a duplicate where two cases share an ND date.
            Month("DELETE FROM tab_NonDelivery");
            if (c.previousDay) Previous(*c.previousDay, c.status, c.remainderNo, c.bookingDate, c.fromAddr1, c.toAddr1);
            Header(Day(c.ndDay));
            ASSERT_EQ(Focused(), "txtConsign");
            // Compared as std::string, because two char pointers would be compared by address and
            // not by text.
            const bool refused = std::string(c.rNo) == "5";
            if (refused) driver.answerDefault();
            Scan("MAA123456");
            EXPECT_EQ(f.txtDestination.text(), "CHENNAI");
            if (refused) {
                EXPECT_EQ(driver.prompts().back(), "Invalid Remainder No ......!");
                // The one row is the earlier action itself; the refused reminder added none.
                EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), 1);
                // The refusal puts the focus on the reminder number. Escape from the consignment
                // field ends this entry so that the next case can start with New.
                driver.focus("txtConsign");
                driver.press(key::Escape);
                continue;
            }
            db::Recordset row = gMainConnection->query(
                "SELECT RemainderNo, BookingDate, Destination, FromAddr1, ToAddr1 FROM tab_NonDelivery "
                "WHERE NDDate = ? AND Status = 'Remainder'",
                {Jan(int(c.ndDay))});
            ASSERT_FALSE(row.eof());
            EXPECT_EQ(std::to_string(row["RemainderNo"].asInteger()), c.rNo);
            // Tells a found row from none where the number cannot: a Normal row with number 0
            // gives reminder 1, just as no row does, but its booking date of the 8th is carried
            // over instead of the default 14th.
            EXPECT_EQ(row["BookingDate"].asDateTime().dateOnly(), c.booked);
            EXPECT_EQ(row["Destination"].asText(), "CHENNAI");
            EXPECT_EQ(row["FromAddr1"].asText(), c.fromStored);
            EXPECT_EQ(row["ToAddr1"].asText(), c.toStored);
            EXPECT_EQ(Focused(), "txtConsign");
            driver.press(key::Escape);  // New, after the save, keeps the branch
        }
    });
}

// What a key leaves: the pattern, and the list's codes (empty: unchanged
// since the step before is not checked, so each step names them).
struct KeyStep {
    // Letters are given as their capitals, whose character codes are also their key codes.
    int keyCode;
    // Each accepted key adds one bracketed piece, so C followed by H makes "[C][H]". Back takes
    // off a whole piece, not one character.
    const char* pattern;
    // Compared in order, so a step checks how the list was sorted as well as what is in it.
    std::vector<std::string> listed;
    // The flag expected after the key. Up sets it on leaving the field, and the next key pressed
    // there starts the pattern afresh instead of adding to it.
    bool restart = false;
    const char* message = nullptr;
    // The code field emptied first, which lists every branch again.
    bool emptied = false;
};

// Takes what stands before the first space of each entry, in list order. An entry without a space
// is taken whole, since find then returns npos and substr runs to the end.
std::vector<std::string> Codes(const ui::ListBox& list) {
    std::vector<std::string> codes;
    for (const ui::ListItem& item : list.items()) codes.push_back(item.text.substr(0, item.text.find(' ')));
    return codes;
}

TEST_F(RemainderEntry, TheBranchCodeNarrowsItsListKeyByKey) {
    // A second branch beginning with C is needed to see the narrowing: C leaves CBE and CHN, and H
    // then leaves CHN alone.
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES "
                              "('CHN', 'CHENNAI NORTH', 0)");
    // The two orders show which way a full list was filled: Delete leaves the pattern's order,
    // while Back after a restart leaves the one with the main branch on top.
    const std::vector<std::string> all{"MO", "CBE", "CHN"};      // by the text: the main branch on top
    const std::vector<std::string> byPattern{"CBE", "MO", "CHN"};  // by the pattern: as the server reads them
    const std::vector<std::string> c{"CBE", "CHN"};
    // The steps build on each other and cannot be reordered: each starts from the pattern, list
    // and flag the one before left. After Z matches nothing, for example, Home still finds
    // "[C][Z]" over the list for C.
    const KeyStep steps[] = {
        {'C', "[C]", c},                                  // the text lists through Change
        {'H', "[C][H]", {"CHN"}},
        {key::Back, "[C]", c},                            // the pattern's last piece off
        {96 + 1, "[C]", c},                               // a keypad digit is no pattern key
        {'Z', "[C][Z]", c, false, "No Record Found"},     // no branch: told, the list kept
        {key::Home, "[C][Z]", c},                         // taken as Right
        {key::Delete, "", byPattern},                     // the pattern emptied, every branch
        {key::Up, "", byPattern, true},                   // back to the date: the restart flag
        {'M', "[M]", {"MO"}, false, nullptr, true},       // a new pattern after the restart
        {key::Up, "[M]", {"MO"}, true},
        {key::Back, "", all},                             // the restart: emptied, every branch
        {key::Up, "", all, true},
        {key::Right, "", all},                            // Right clears the flag
    };
    OpenEntry([&](frmNonDelRemainder& f) {
        StartEntry(Day(15));
        // The field has already taken MO and narrowed the list to it. Emptying the text brings
        // every branch back, which the next line requires before the first key.
        static_cast<ui::TextBox&>(driver.control("txtBranchCode")).setText({});
        ASSERT_EQ(Codes(f.lstBranchName), all);
        for (const KeyStep& step : steps) {
            SCOPED_TRACE(::testing::Message() << "key " << step.keyCode);
            // Up has moved the focus to the date, so the following step must return first. In the
            // other steps the focus is left alone, to keep the typing unbroken.
            if (Focused() != "txtBranchCode") driver.focus("txtBranchCode");
            // Prompts pile up over the whole script, so each step is judged by how many it added.
            const std::size_t before = driver.prompts().size();
            if (step.message) driver.answerDefault();
            if (step.emptied) f.txtBranchCode.setText({});
            driver.press(step.keyCode);
            EXPECT_EQ(f.BranchPattern(), step.pattern);
            EXPECT_EQ(Codes(f.lstBranchName), step.listed);
            EXPECT_EQ(f.BranchRestart(), step.restart);
            EXPECT_EQ(driver.prompts().size(), before + (step.message ? 1 : 0));
            if (step.keyCode == key::Up) {
                EXPECT_EQ(Focused(), "dtpDate");
            }
        }
    });
}

TEST_F(RemainderEntry, TheReasonCodeNarrowsItsListKeyByKey) {
    Month("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DN', 'DOOR NOT OPENED')");
    const std::vector<std::string> all{"DL", "AR", "DN"};
    const std::vector<std::string> d{"DL", "DN"};
    // Differs from the branch list at Z: the reason list goes empty without a message, whereas the
    // branch list keeps its last entries and tells the user.
    const KeyStep steps[] = {
        {'D', "[D]", d},
        {'L', "[D][L]", {"DL"}},
        {key::Back, "[D]", d},
        {96 + 1, "[D]", d},
        {key::Home, "[D]", d},
        {'Z', "[D][Z]", {}},       // none: the list shown empty, no message
        {key::Delete, "", all},
        {key::Up, "", all, true},  // to the booking date
        {'A', "[A]", {"AR"}},
        {key::Up, "[A]", {"AR"}, true},
        {key::Back, "", all},
        {key::Up, "", all, true},
        {key::Right, "", all},
    };
    OpenEntry([&](frmNonDelRemainder& f) {
        Header(Day(15));
        driver.press(key::Up);  // from the consignment into the reason code
        EXPECT_EQ(Focused(), "txtReasonCode");
        // Up was pressed in the consignment field, not in the branch field, yet the branch's
        // restart flag is set once the header has been walked through.
        EXPECT_TRUE(f.BranchRestart());
        for (const KeyStep& step : steps) {
            SCOPED_TRACE(::testing::Message() << "key " << step.keyCode);
            if (Focused() != "txtReasonCode") driver.focus("txtReasonCode");
            driver.press(step.keyCode);
            EXPECT_EQ(f.ReasonPattern(), step.pattern);
            EXPECT_EQ(Codes(f.lstReasonCode), step.listed);
            EXPECT_EQ(f.ReasonRestart(), step.restart);
            // Up has left the field and Right types nothing, so the list's visibility is only
            // checked after the other keys.
            if (step.keyCode != key::Up && step.keyCode != key::Right) {
                EXPECT_TRUE(f.lstReasonCode.visible());
            }
            if (step.keyCode == key::Up) {
                EXPECT_EQ(Focused(), "dtpBookingDate");
            }
        }
        EXPECT_TRUE(driver.messages().empty());
        // Enter takes the list's reason into the fields, on to the scan.
        driver.focus("txtReasonCode");
        // With the code empty, the first Return goes to the list instead of on to the scan. The
        // second takes the entry at its top, DL, and the pattern is then rebuilt from that code as
        // "[D][L]".
        static_cast<ui::TextBox&>(driver.control("txtReasonCode")).setText({});
        driver.press(key::Return);
        EXPECT_EQ(Focused(), "lstReasonCode");
        driver.press(key::Return);
        EXPECT_EQ(f.txtReasonCode.text(), "DL");
        EXPECT_EQ(f.txtReasonName.text(), "DOOR LOCKED");
        EXPECT_FALSE(f.txtReasonName.enabled());
        EXPECT_EQ(f.ReasonPattern(), "[D][L]");
        EXPECT_EQ(Focused(), "txtConsign");
    });
}

struct WalkCase {
    const char* field;
    int keyCode;
    const char* focus;
    // True when the key only moves within the header, false when it ends the entry. The
    // consignment field is checked on behalf of the others.
    bool fieldsEnabled;
};

TEST_F(RemainderEntry, TheHeaderWalksForwardAndBackAndEscLeavesIt) {
    const WalkCase cases[] = {
        {"dtpBookingDate", key::Up, "txtBranchCode", true},
        {"txtBranchCode", key::Up, "dtpDate", true},
        {"txtConsign", key::Up, "txtReasonCode", true},
        {"txtReasonCode", key::Up, "dtpBookingDate", true},
        {"txtDestCode", key::Up, "txtBranchCode", true},
        {"txtDestination", key::Up, "txtDestCode", true},
        {"txtBranchCode", key::Escape, "cmdExit", false},
        {"dtpBookingDate", key::Escape, "cmdExit", false},
        {"txtReasonCode", key::Escape, "cmdExit", false},
        {"txtConsign", key::Escape, "cmdExit", false},
        {"txtDestCode", key::Escape, "cmdExit", false},
        {"txtDestination", key::Escape, "cmdExit", false},
        {"txtRNo", key::Escape, "cmdExit", false},
        {"dtpDate", key::Escape, "cmdExit", false},
    };
    OpenEntry([&](frmNonDelRemainder& f) {
        for (const WalkCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.field << " " << c.keyCode);
            // Every case starts from a complete header, so one that ended the entry does not
            // affect the next, and the branch text is known to be MO.
            Header(Day(15));
            ASSERT_EQ(Focused(), "txtConsign");
            driver.focus(c.field);
            driver.press(c.keyCode);
            EXPECT_EQ(Focused(), c.focus);
            EXPECT_EQ(f.txtConsign.enabled(), c.fieldsEnabled);
            if (!c.fieldsEnabled) {
                EXPECT_TRUE(f.cmdNew.enabled());
                EXPECT_TRUE(f.cmdEdit.enabled());
                // Only the date's Esc clears the fields.
                EXPECT_EQ(f.txtBranchCode.text(), std::string(c.field) == "dtpDate" ? "" : "MO");
                // The pattern is dropped by every Escape, even where the branch code stays in its
                // field.
                EXPECT_EQ(f.BranchPattern(), "");
            }
            // A case that only moved the focus leaves the entry running. Escape from the date ends
            // it, so that New is available to the next Header.
            if (c.fieldsEnabled) {
                driver.focus("dtpDate");
                driver.press(key::Escape);
            }
        }
    });
}

TEST_F(RemainderEntry, AMainOfficeHoldsTheNDDateInTheWorkingMonth) {
    gMonthDatabase = "ZNPAPR25";  // a month of 30 days
    OpenEntry([&](frmNonDelRemainder& f) {
        // April has no 31st, so the day is cut to 30 while month and year come from the working
        // month.
        StartEntry(year{2025} / March / day{31});
        EXPECT_EQ(f.dtpDate.text(), "30-Apr-2025");
        EXPECT_EQ(f.lblDay.caption(), "Monday");  // of the date before the move
        // The moved date waits to be confirmed: the focus stays, and the next Return brings the
        // weekday in line and goes on. 30 April 2025 is a Wednesday, so the booking date becomes
        // Tuesday the 29th.
        EXPECT_EQ(Focused(), "dtpDate");
        driver.press(key::Return);
        EXPECT_EQ(f.lblDay.caption(), "Wednesday");
        EXPECT_EQ(f.dtpBookingDate.text(), "29-Apr-2025");
        EXPECT_EQ(Focused(), "txtBranchCode");
    });
}

TEST_F(RemainderEntry, CodesTheScanRefusesLeaveNothingSaved) {
    struct Refusal {
        const char* code;
        const char* message;
        const char* consignAfter;
        const char* destCodeAfter;
    };
    // A scan is an origin code followed by a number. Where the origin is known it has already
    // reached the destination code when the number fails, as with MAA000. An unknown origin is
    // told to the user and leaves the scanned text in place.
    const Refusal refusals[] = {
        {"MAA", nullptr, "MAA", ""},                            // too short: Enter does nothing
        {"123456", nullptr, "", ""},                            // no origin
        {"MAA000", nullptr, "", "MAA"},                         // number 0
        {"MAA12D45", nullptr, "", "MAA"},                       // a letter after the first digit
        {"XYZ123456", "There is No Such Code.", "XYZ123456", ""},
    };
    OpenEntry([&](frmNonDelRemainder& f) {
        Header(Day(15));
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.code);
            // Some refusals leave text in these fields, such as "XYZ123456" or the code MAA. Both
            // are emptied so that each case shows only its own effect.
            f.txtConsign.setText({});
            f.txtDestCode.setText({});
            driver.clearMessages();
            if (r.message) driver.answerDefault();
            Scan(r.code);
            EXPECT_EQ(driver.prompts(), r.message ? std::vector<std::string>{r.message} : std::vector<std::string>{});
            EXPECT_EQ(f.txtConsign.text(), r.consignAfter);
            EXPECT_EQ(f.txtDestCode.text(), r.destCodeAfter);
            EXPECT_EQ(Focused(), "txtConsign");
        }
    });
    // Counted once after all the codes, so a row saved by any one of them fails the test.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), 0);
}

TEST_F(RemainderEntry, ASaveWithoutAReasonIsRefused) {
    struct Case {
        const char* lineReason;  // of the consignment's run sheet lines
        const char* message;
    };
    // Without a code on the lines the reason code is missing; with XX a code is there but no name
    // is found for it. Each case is stopped by its own message.
    for (const Case& c : {Case{nullptr, "Select Reason Code"}, Case{"XX", "Select Reason Name"}}) {
        SCOPED_TRACE(c.message);
        // There is no WHERE on purpose: the scan takes its reason from the consignment's lines, so
        // one line left with a valid reason could let the save through.
        Month("UPDATE RunsheetDetails SET ReasonCode = ?", {c.lineReason ? db::Value(c.lineReason) : db::Value()});
        OpenEntry([&](frmNonDelRemainder& f) {
            Header(Day(15));
            driver.clearMessages();
            driver.answerDefault();
            Scan("MAA123456");
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
            EXPECT_EQ(driver.messages().back().box.title, "Despatchly");
            EXPECT_EQ(f.txtConsign.text(), "");
            EXPECT_EQ(Focused(), "txtConsign");
            EXPECT_EQ(f.lblReferenceValue.caption(), "N");
        });
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), 0);
}

TEST_F(RemainderEntry, AFailingRunsheetMarkLeavesNoRowAndTheNextScanWorks) {
    // The second consignment has a run sheet line of another day only.
    Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, DeliveryStatus, "
          "ReasonCode, RunsheetPrintStatus) VALUES (?, 4001, 1, 'IXM', 777, 'N', 'AR', 1)",
          {Jan(6)});
    // Comes after the insert above, which needs the table writable.
    MakeUnwritable(*this, "RunsheetDetails");
    OpenEntry([&](frmNonDelRemainder& f) {
        Header(Day(13));
        driver.answerDefault();
        Scan("MAA123456");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(f.lblReferenceValue.caption(), "N");
        EXPECT_EQ(Focused(), "txtConsign");
        // The failure comes at the run sheet mark, yet the reminder is not there either: the two
        // are saved together or not at all.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), 0);

        // This scan can be saved although the table is still unwritable, because 777 has no line
        // on the 13th to mark. Its line of the 6th still supplies the reason AR.
        Scan("IXM777");
        EXPECT_EQ(driver.messages().size(), 1u);
        // Drawing a number is not undone along with the reminder, so a failed save leaves a gap in
        // the references.
        EXPECT_EQ(f.lblReferenceValue.caption(), "100241");  // 100240 stays spent
        EXPECT_EQ(f.txtReasonCode.text(), "AR");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo = 777 AND Destination = 'MADURAI'"), 1);
}

TEST_F(RemainderEntry, NewAfterASaveTakesTheBranchAgain) {
    OpenEntry([&](frmNonDelRemainder& f) {
        Header(Day(15));
        Scan("MAA123456");
        ASSERT_EQ(f.lblReferenceValue.caption(), "100240");
        EXPECT_FALSE(f.cmdNew.enabled());
        // Escape ends the scanning after a save. New then fetches the branch back, with its
        // pattern rebuilt from the code as "[M][O]".
        driver.press(key::Escape);
        driver.click("cmdNew");
        EXPECT_EQ(f.txtBranchCode.text(), "MO");
        EXPECT_EQ(f.txtBranchName.text(), "MAIN OFFICE");
        EXPECT_EQ(f.BranchPattern(), "[M][O]");
        EXPECT_EQ(f.txtConsign.text(), "");
        EXPECT_EQ(Focused(), "dtpDate");
        // This first New only restores the branch and stops at the date with New still enabled. It
        // takes the second click to start a fresh header, which disables New and empties the
        // branch.
        EXPECT_TRUE(f.cmdNew.enabled());
        EXPECT_TRUE(f.cmdEdit.enabled());
        driver.click("cmdNew");  // no save since: a fresh header
        EXPECT_FALSE(f.cmdNew.enabled());
        EXPECT_EQ(f.txtBranchCode.text(), "");
    });
}

// The server's connections ended, during a save and between two scans
// (PostgreSQL). The station's other lines are only read.
class LostConnection : public RemainderEntry {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running at all; the bodies use PostgreSQL
        // functions that other engines lack.
        if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the database server's connections";
    }
    // The second consignment has a run sheet line of another day only.
    void SecondConsignment() {
        Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
              "DeliveryStatus, ReasonCode, RunsheetPrintStatus) VALUES (?, 4001, 1, 'IXM', 777, 'N', 'AR', 1)",
              {Jan(6)});
    }
    // What a PC that was never cut off reads.
    long long Seen(const std::string& sql) { return station.openMonth()->query(sql).field(0).asInteger(); }
};

// The program's log, read while the test runs.
class LogRead {
public:
    // Works only while log_ is declared before kept_: members are initialised in the order of
    // declaration, and this needs the buffer of log_ to exist.
    LogRead() : kept_(std::cerr.rdbuf(log_.rdbuf())) {}
    // Runs before log_ is destroyed, so std::cerr is not left writing to a buffer that is gone.
    ~LogRead() { std::cerr.rdbuf(kept_); }
    std::string text() const { return log_.str(); }

private:
    std::stringstream log_;
    std::streambuf* kept_;
};

constexpr const char* kConnectionLost = "The connection to the database server was lost before this was finished, "
                                        "and nothing of it was saved. Please try again";

TEST_F(LostConnection, EndedDuringASaveIsToldPlainlyAndTheNextScanSavesWithoutARestart) {
    // The first mark of a run sheet line ends the server's connection that
    // makes it, inside the reminder's transaction.
    Month("CREATE SEQUENCE line_marks");
    // A sequence is not rolled back with its transaction, which makes it usable as the counter
    // here. The first mark draws 1 and is cut off; the repeated scan draws 2 and passes. A count
    // kept in a table would be undone each time, and every mark would be the first.
    Month("CREATE FUNCTION end_first_mark() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF nextval(''line_marks'') = 1 "
          "THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; RETURN NEW; END'");
    Month("CREATE TRIGGER end_first_mark BEFORE UPDATE ON RunsheetDetails FOR EACH ROW EXECUTE FUNCTION "
          "end_first_mark()");
    // Declared outside the script so that the log is still being collected when it is checked
    // after the screen has closed.
    LogRead log;
    OpenEntry([&](frmNonDelRemainder& f) {
        Header(Day(13));
        driver.answerDefault();
        Scan("MAA123456");
        ASSERT_EQ(driver.prompts().size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this checks the
        // beginning of the message and allows more text after it.
        EXPECT_EQ(driver.prompts().back().rfind(kConnectionLost, 0), 0u) << driver.prompts().back();
        EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(f.lblReferenceValue.caption(), "N");
        EXPECT_EQ(Focused(), "txtConsign");
        EXPECT_EQ(Seen("SELECT COUNT(*) FROM tab_NonDelivery"), 0);
        // The line's mark went with the broken connection too, so neither half of the save
        // remains.
        EXPECT_EQ(Seen("SELECT COUNT(*) FROM RunsheetDetails WHERE ModiUser IS NOT NULL"), 0);

        // The very same scan is accepted and not refused as a duplicate, since the first attempt
        // left no row.
        Scan("MAA123456");
        EXPECT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(f.lblReferenceValue.caption(), "100241");  // 100240 stays spent
    });
    // The technical wording of the client library belongs in the log, while the user is shown the
    // plain sentence.
    EXPECT_NE(log.text().find("server closed the connection"), std::string::npos) << log.text();
    EXPECT_EQ(Seen("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 100241"), 1);
    EXPECT_EQ(Seen("SELECT COUNT(*) FROM tab_NonDelivery"), 1);
    // Only the line of the ND date carries the mark, and only once.
    EXPECT_EQ(Seen("SELECT COUNT(*) FROM RunsheetDetails WHERE DeliveryStatus = 'N' AND ModiUser = 'OPER1'"), 1);
}

TEST_F(LostConnection, EndedBetweenScansAreOpenedAgainByTheNextScan) {
    SecondConsignment();
    OpenEntry([&](frmNonDelRemainder& f) {
        Header(Day(13));
        Scan("MAA123456");
        ASSERT_EQ(f.lblReferenceValue.caption(), "100240");
        // Every connection of the station, with the statements it readied
        // and its session settings, ended while the screen waits.
        const long long ended =
            station.openAdmin()
                ->query("SELECT SUM(CASE WHEN pg_terminate_backend(pid, 5000) THEN 1 ELSE 0 END) FROM "
                        "pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()")
                .field(0)
                .asInteger();
        // At least the administration and the month connection must have been ended, or the scan
        // below would prove nothing. The asking connection is excluded by its pid, and the 5000 ms
        // wait counts a connection only once it is really gone.
        EXPECT_GE(ended, 2);
        Scan("IXM777");
        // No save was under way when the connections ended, so the scan opens them again without a
        // word to the user.
        EXPECT_EQ(driver.messages().size(), 0u);
        EXPECT_EQ(f.lblReferenceValue.caption(), "100241");
        EXPECT_EQ(f.txtReasonCode.text(), "AR");
    });
    // The reminder saved before the cut is kept, and the one after it is stored once.
    EXPECT_EQ(Seen("SELECT COUNT(*) FROM tab_NonDelivery"), 2);
    EXPECT_EQ(Seen("SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo = 777 AND ReferenceNo = 100241"), 1);
}

} // namespace
} // namespace despatchly::testing
