// Every consignment the COD run sheet screen refuses, on both trips, with
// the words the operator sees; none of them writes anything.

#include "cod_station.h"

#include <functional>

namespace despatchly::testing {
namespace {

using common::gMainConnection;

// Where the operator reads the refusal. A box has to be answered and leaves the status line empty;
// a status line refusal needs no answer and empties the consignment box for the next scan.
enum class Shown { Box, StatusLine };

// One refusal, played in the order of its fields: before, the screen and its header, onScreen, the
// scan, afterScan, then the second step. Empty functions are skipped.
struct Refusal {
    const char* name;
    const char* menuItem;
    std::function<void(CodRunsheetTest&)> before;  // on the station, before the screen opens
    std::function<void(CodRunsheetTest&)> onScreen;  // after the header, before the scan
    const char* scan;
    std::function<void(CodRunsheetTest&)> afterScan;  // before the second step
    // False when the scan itself is refused, as with a nine digit COD number. True when the
    // refusal comes only as the amount is entered, as with a consignment already delivered.
    bool secondStep;  // Enter in the COD amount after the scan
    Shown shown;
    const char* words;
    // The box that must have the focus afterwards, normally the one the operator has to correct.
    const char* focus;
};

// Menu items that open the screen for the first trip and for the re-delivery trip; short names
// keep the table readable.
constexpr const char* kFirst = CodRunsheetTest::kFirstLoad;
constexpr const char* kSecond = CodRunsheetTest::kRedelivery;

void setText(CodRunsheetTest&, ui::TextBox& box, const std::string& text) { box.setText(text); }

// All cases share one station and one database, so each round clears what the last one planted
// before it starts. SCOPED_TRACE names the case in a failure.
TEST_F(CodRunsheetTest, EveryRefusalIsToldAndWritesNothing) {
    const Refusal cases[] = {
        {"no staff", kFirst, {}, [](auto& t) { setText(t, t.screen().txtStaffCode, ""); }, kCode, {}, false,
         Shown::Box, "Enter Staff Name", "txtStaffCode"},
        {"no area", kFirst, {}, [](auto& t) { setText(t, t.screen().txtAreaCode, ""); }, kCode, {}, false, Shown::Box,
         "Enter Area Code", "txtAreaCode"},
        {"no area name", kFirst, {}, [](auto& t) { t.screen().lblAreaNameValue.setCaption(""); }, kCode, {}, false,
         Shown::Box, "Enter Area Code", "txtAreaCode"},
        {"a weight above 2000 kg", kFirst, {}, [](auto& t) { setText(t, t.screen().txtWeight, "2000.001"); }, kCode, {},
         false, Shown::Box, "Weight is Greater than 2000 kg. Enter Correct Weight.", "txtWeight"},
        {"no vehicle type", kFirst, {}, [](auto& t) { t.screen().cboVehicleType.setListIndex(-1); }, kCode, {}, false,
         Shown::Box, "Select Vehicle Type", "cboVehicleType"},
        {"an area of another branch", kFirst, {}, [](auto& t) { setText(t, t.screen().txtAreaCode, "CB1"); }, kCode, {},
         false, Shown::Box, "Area Code Not Found. Select Correct Branch Code", "txtAreaCode"},
        {"an origin of two letters", kFirst, {}, {}, "CO1234567890", {}, false, Shown::Box, "Enter Correct Origin",
         "txtConsignmentNo"},
        {"a COD number of nine digits", kFirst, {}, {}, "COD123456789", {}, false, Shown::Box,
         "Enter Correct 10 Digit COD Consignment No.", "txtConsignmentNo"},
        {"a cancelled booking", kFirst,
         [](auto& t) { t.Month("INSERT INTO Invoice (ConsignmentNo, BookingMode, CancelStatus) VALUES (77, 'Computer', 1)"); },
         {}, "ZNP77", {}, false, Shown::StatusLine, "This Consignment is Cancelled!. Kindly Check ConsignmentNo",
         "txtConsignmentNo"},
        {"no COD amount", kFirst, {}, {}, "COD1234567899", {}, true, Shown::Box, "Enter COD Amount", "txtCODAmount"},
        {"a COD amount beyond its column", kFirst, {},
         [](auto& t) { setText(t, t.screen().txtCODAmount, "99999999999999999999"); }, "COD1234567899", {}, true,
         Shown::Box, "COD Amount is too large: enter at most 10 digits before the point", "txtCODAmount"},
        {"no consignee", kFirst, {}, [](auto& t) { setText(t, t.screen().txtCODAmount, "10"); }, "BLR55", {}, true,
         Shown::Box, "Enter Consignee Name", "txtConsigneeName"},
        {"not on the local manifest", kFirst, [](auto&) { common::gLocalManifestCheck = true; }, {}, kCode, {}, true,
         Shown::Box, "Consignment Number : 1234567890 Not Scanned in Local Manifest", "txtConsignmentNo"},
        {"delivered this month", kFirst,
         [](auto& t) { t.AddLine("PC-2", kNumber, db::DateTime::date(2025, 1, 15), 4711, "D", 1, "DE"); }, {},
         kCode, {}, true, Shown::StatusLine,
         "Consignment Number : 1234567890 Already Delivered in R.S No.4711 15-Jan-25", "txtConsignmentNo"},
        {"pending on another PC today", kFirst, [](auto& t) { t.AddLine("PC-2", kNumber, t.Today()); }, {}, kCode, {},
         true, Shown::StatusLine, "Alreary Scanned : 1234567890 ........!", "txtConsignmentNo"},
        {"on a run sheet of the day", kFirst, [](auto& t) { t.AddLine("PC-2", kNumber, t.Today(), 4711); }, {},
         kCode, {}, true, Shown::StatusLine, "Consignment Number : 1234567890 Already Scanned in R.S No.4711",
         "txtConsignmentNo"},
        {"a first trip not delivered, on the first trip", kFirst,
         [](auto& t) { t.AddLine("PC-2", kNumber, t.Today(), 4711, "N", 1, "DC"); }, {}, kCode, {}, true,
         Shown::StatusLine, "Consignment Number : 1234567890 Already Scanned in R.S No.4711", "txtConsignmentNo"},
        {"a re-delivery of a consignment on no run sheet", kSecond, {}, {}, kCode, {}, true, Shown::StatusLine,
         "Consignment Number : 1234567890 Not Found in I Load", "txtConsignmentNo"},
        {"a re-delivery of a re-delivery", kSecond,
         [](auto& t) { t.AddLine("PC-2", kNumber, t.Today(), 4711, "N", 2, "DC"); }, {}, kCode, {}, true,
         Shown::StatusLine, "Consignment Number : 1234567890 Already Scanned in R.S No.4711", "txtConsignmentNo"},
        {"a re-delivery with another line still out", kSecond,
         [](auto& t) {
             // Two lines of one consignment: a first trip not delivered on 4711 and a line still
             // out on 4712. The refusal must name 4712, which shows that the open line decides and
             // not the first one found.
             t.AddLine("PC-2", kNumber, t.Today(), 4711, "N", 1, "DC");
             t.AddLine("PC-2", kNumber, t.Today(), 4712, "D", 1, "", "COD", 2);
         },
         {}, kCode, {}, true, Shown::StatusLine, "Consignment Number : 1234567890 Already Scanned in R.S No.4712",
         "txtConsignmentNo"},
        {"a short mobile number", kFirst, {}, {}, kCode, [](auto& t) { setText(t, t.screen().txtMobileNo, "98765"); }, true,
         Shown::Box, "Enter Correct 10 digit Mobile No", "txtMobileNo"},
        {"a weight area without the manifest's weight", kFirst,
         [](auto& t) { t.Month("INSERT INTO tbl_IMF_Weight_Update_Area VALUES ('ZNP', 'C02', 1)"); }, {}, kCode, {},
         true, Shown::StatusLine, "Consignment Number Not In Incoming Manifest", "txtConsignmentNo"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // A line left from an earlier case would be refused for the wrong reason. RunsheetMaster
        // is not cleared, because it must still be empty after every case.
        for (const char* table : {"RunsheetDetails", "Invoice", "tbl_IMF_Weight_Update_Area"})
            Month(std::string("DELETE FROM ") + table);
        // Reset ahead of `before`, since one case turns the global check on there and the
        // following ones must not inherit it.
        common::gLocalManifestCheck = false;
        if (c.before)
            c.before(*this);
        // Counted after `before`, so the planted lines are part of the starting number. The case
        // with two planted lines must end with two.
        const long long linesBefore = Count("SELECT COUNT(*) FROM RunsheetDetails");
        // The driver keeps adding to one list of beeps, so the present length marks where this
        // case's own begin.
        const std::size_t beepsBefore = driver.beepsHeard().size();
        OnScreen(
            [&] {
                // The header is filled in correctly first; onScreen then spoils one part of it, so
                // that a single thing is wrong.
                StartSheet();
                if (c.onScreen)
                    c.onScreen(*this);
                // Queued before the scan because the box may open during the scan itself or only
                // at the second step. Status line cases queue nothing.
                if (c.shown == Shown::Box)
                    driver.answerDefault();
                Scan(c.scan);
                // Lets a case change a box once the consignment is on the screen, such as cutting
                // the mobile number to 98765 before the save is tried.
                if (c.afterScan)
                    c.afterScan(*this);
                if (c.secondStep) {
                    // Enter in the COD amount starts the checks that come before a line is saved,
                    // the last point at which a consignment can be refused here.
                    driver.focus("txtCODAmount");
                    driver.press(ui::key::Return);
                }
                if (c.shown == Shown::Box) {
                    EXPECT_EQ(LastPrompt(), c.words);
                    EXPECT_EQ(Status(), "");
                } else {
                    EXPECT_EQ(Status(), c.words);
                    EXPECT_EQ(screen().txtConsignmentNo.text(), "");
                }
                EXPECT_EQ(Focused(), c.focus);
            },
            c.menuItem);
        // Holds for both kinds of refusal: no line added, and no run sheet started in
        // RunsheetMaster.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), linesBefore);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
        const std::vector<ui::headless::Driver::Beep> beeps(driver.beepsHeard().begin() + beepsBefore,
                                                            driver.beepsHeard().end());
        // Of all the refusals in the table, only the missing manifest weight is also sounded, with
        // exactly one beep. The others must stay silent.
        const bool beeped = std::string(c.words) == "Consignment Number Not In Incoming Manifest";
        if (beeped) {
            EXPECT_EQ(beeps, (std::vector<ui::headless::Driver::Beep>{{1200, 1000}}));
        } else {
            EXPECT_TRUE(beeps.empty());
        }
    }
}

// Return in the box either moves on to the consignee name or keeps the focus where it is, so the
// focus shows whether the number was taken.
TEST_F(CodRunsheetTest, TheMobileNumberBoxRefusesShortAndInvalidNumbers) {
    struct Case {
        const char* typed;
        const char* message;  // none: accepted
        const char* left;     // the box afterwards
    };
    // 98765 is too short and stays in the box to be completed. 5876543210 has ten digits but
    // starts with 5, so it is refused and the box is emptied. 6876543210 passes, and so do an
    // empty box and seven zeros, although neither has ten digits.
    const Case cases[] = {{"98765", "Enter Correct 10 digit Mobile No", "98765"},
                          {"5876543210", "Enter Valid Mobile No", ""},
                          {"6876543210", nullptr, "6876543210"},
                          {"", nullptr, ""},
                          {"0000000", nullptr, "0000000"}};
    OnScreen([&] {
        StartSheet();
        // One scan serves all cases, since none of them saves the consignment.
        Scan("BLR55");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // An accepted number has moved the focus on, so each case has to return to the box.
            driver.focus("txtMobileNo");
            // Emptied first because the refused 98765 is still there and typing would add to it.
            screen().txtMobileNo.setText("");
            driver.type(c.typed);
            // An answer is queued only when a box is expected, so none is left over for a later
            // case.
            if (c.message)
                driver.answerDefault();
            driver.press(ui::key::Return);
            if (c.message) {
                EXPECT_EQ(LastPrompt(), c.message);
            }
            EXPECT_EQ(Focused(), c.message ? "txtMobileNo" : "txtConsigneeName");
            EXPECT_EQ(screen().txtMobileNo.text(), c.left);
        }
        driver.focus("txtMobileNo");
        screen().txtMobileNo.setText("");
        // Neither a letter nor a point gets into the box: both are dropped as they are typed,
        // before Return is pressed.
        driver.type("x.");
        EXPECT_EQ(screen().txtMobileNo.text(), "");
    });
}

} // namespace
} // namespace despatchly::testing
