// The letter to the origin branch on the recording printer: every line with
// its font, bold and downward steps, in both printer styles, and the runs of
// letters by destination and by reference range.

#include "nd_letter_station.h"

#include "common/shared_state.h"
#include "nondelivery/letters/nd_letter.h"
#include "platform/gfx/fonts.h"
#include "support/drawn_text.h"
#include "support/installed_faces.h"
#include "support/placed_text.h"
#include "support/printable_area.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>


namespace despatchly::testing {
namespace {

using namespace common;
using nondelivery::PrintNdLetter;

// kAny makes ExpectLetter skip the bold check for a line. Heading uses it for the two blank lines
// at the top, whose font is left open with '?' as well.
constexpr int kBold = 1, kPlain = 0, kAny = -1;

// One printed line as the layout gives it: its text, whether its first
// statement is in the title font ('T'), the body font ('N') or either
// ('?'), bold, and the downward step after it in twips.
struct Line {
    std::string text;
    char font = 'N';
    int bold = kPlain;
    // Counted on top of one body line height: 0 means the next line follows at the normal pitch,
    // 40 that it starts 40 twips lower than that. ExpectLetter compares it in the laser style
    // only, from the sixth line on.
    int step = 0;
};

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Fits text to exactly n characters, cutting or padding on the right: W("100235", 10) adds four
// blanks, while W("98765432109876", 12) drops the last two digits. It counts bytes, so it suits
// the plain ASCII values used in these layouts.
std::string W(const std::string& text, std::size_t n) {
    std::string cut = text.substr(0, n);
    cut.resize(n, ' ');
    return cut;
}
// The rule is as wide as the longest header line: "The Branch Manager" (18) or "To" (2) is filled
// up to column 64, and the 16 characters of "Date: 10-03-2025" then end at column 80.
const std::string kRule(80, '-');

// Builds the expected letters as lists of lines and compares them with a recorded job. The
// builders read gLeftMargin and ExpectLetter reads the printer style and fonts at the moment they
// are called, so UseStyle has to run before the letter is printed and must not be called again
// until that job has been checked.
class NdLetterTest : public NdLetterStation {
public:
    // Checks job `job` line by line against the layout.
    void ExpectLetter(std::size_t job, const std::vector<Line>& expected) {
        // A failed ASSERT leaves only this function, so the calling test goes on to its next
        // check. The index test comes first because everything below reads jobs()[job].
        ASSERT_LT(job, office.jobs().size());
        const bool laser = gReportPrinterType == "LASER";
        // The dot-matrix pitch is fixed: on the letter's form it runs on to
        // a second sheet, read here after the first.
        std::vector<gfx::PrintedLine> lines = office.lines(job, 0);
        if (laser) {
            // A laser letter has to fit one sheet, with nothing drawn past the printable area. The
            // dot-matrix branch makes neither demand and gathers the lines of the further sheets
            // instead.
            ASSERT_EQ(office.jobs()[job].pages.size(), 1u);
            EXPECT_EQ(ItemsPastPrintableArea(office.jobs()[job]), std::vector<std::string>{});
        } else {
            // Starts at 1 because sheet 0 is already in lines. The y values begin again on each
            // sheet, which does no harm here, as line distances are compared for the laser style
            // only.
            for (std::size_t sheet = 1; sheet < office.jobs()[job].pages.size(); ++sheet)
                for (const gfx::PrintedLine& line : office.lines(job, sheet)) lines.push_back(line);
        }
        std::vector<Line> shown;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The dot-matrix margin is the empty string, so a line made of the margin alone has no
            // text and is not expected. The laser margin is two blanks, which leaves the same line
            // non-empty and still counted. Lines of 70 blanks in the address block stay in both
            // styles.
            if (!laser && expected[i].text.empty()) continue; // a margin alone leaves no ink
            shown.push_back(expected[i]);
        }
        // The letter's last blank lines, where the sheet ends before them,
        // start no sheet: they are not printed.
        const auto blank = [](const Line& line) { return line.text.find_first_not_of(' ') == std::string::npos; };
        while (laser && shown.size() > lines.size() && blank(shown.back())) shown.pop_back();
        // From here on both lists are read with the same index, so a difference in length has to
        // stop the check.
        ASSERT_EQ(lines.size(), shown.size());
        if (laser && shown.size() < expected.size()) {
            // Blank lines may be missing only if the sheet was really full. The last printed line
            // takes one line height and the next would need a second, so y plus two heights must
            // pass the drawable height: with a line at 8000 and a height of 200, the sheet must
            // end before 8400.
            EXPECT_GT(lines.back().y + 2 * (lines[6].y - lines[5].y),
                      office.jobs()[job].pages[0].sheet.drawableHeight());
        }
        if (laser) {
            EXPECT_LE(lines[0].font.sizePoints, gLaserFontSize);
            // Doubling the size and asking for no fraction accepts whole and half points only: 9.5
            // gives 19 and passes, 9.3 gives 18.6 and fails. Together with the line above, the
            // letter may shrink below the station's size but not grow.
            EXPECT_EQ(std::fmod(lines[0].font.sizePoints * 2, 1.0), 0.0);
        }
        // One line height of the body font, as the first two body lines show.
        const double height = lines[6].y - lines[5].y;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // The number counts the lines kept in shown, so in the dot-matrix style it runs behind
            // the layout's own count by the blank lines left out above.
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + shown[i].text);
            EXPECT_EQ(lines[i].text, shown[i].text);
            if (shown[i].bold != kAny) {
                EXPECT_EQ(lines[i].font.bold, shown[i].bold == kBold);
            }
            if (shown[i].font != '?') {
                // Title and body can be told apart only in the dot-matrix style, where the names
                // are "Draft 5cpi" and "Draft 10Cpi". In the laser style both globals hold
                // "Courier New", so a 'T' and an 'N' line pass alike.
                EXPECT_EQ(lines[i].font.name, shown[i].font == 'T' ? gFontTitle : gFontNormal);
            }
            if (laser) {  // one laser size, the station's or the half point below it that fits the sheet
                EXPECT_EQ(lines[i].font.sizePoints, lines[0].font.sizePoints);
            }
            // The distance to the next line less one line height must equal the step, within half
            // a twip. The height is taken between lines[5] and lines[6], the phone and reference
            // lines, which have a step of 0. The last line has no successor, and the distances
            // among the first five lines are not checked.
            if (laser && i + 1 < shown.size() && i >= 5) {
                EXPECT_NEAR(lines[i + 1].y - lines[i].y - height, shown[i].step, 0.5);
            }
        }
    }

    // Other code depends on these being exactly seven lines: ExpectLetter measures the line height
    // between the last two, and the tests that read lines by number expect the reference at index
    // 6 and the misroute title at index 7. A line added or removed here shifts them all.
    std::vector<Line> Heading(const std::string& reference) {
        const std::string m = gLeftMargin;
        return {{m, '?', kAny},
                {m, '?', kAny},
                {m + B(12) + "TARVOLAN COURIERS", 'T'},
                {m, 'T'},
                {m + B(16) + "ORVANTA", 'T'},
                {m + B(58) + "Phone No :0422 2345678"},
                {m + "Ref. No : " + W(reference, 10)}};
    }

    // The two margin lines at the end are the ones a full laser sheet may drop, which ExpectLetter
    // allows for.
    std::vector<Line> Closing() {
        const std::string m = gLeftMargin;
        return {{m}, {m}, {m + "Thanking You" + B(50) + "Yours Faithfully,"}, {m}, {m}};
    }

    // Both columns are 30 wide with 10 blanks between, so the consignee starts at column 40, under
    // its heading: 9 letters of "Consignor" plus 31 blanks. The three lines of 70 blanks are the
    // further address lines, which the rows made by Add leave unset.
    std::vector<Line> AddressBlock(const std::string& from1, const std::string& to1) {
        const std::string m = gLeftMargin;
        return {{m + kRule},
                {m + "Consignor" + B(31) + "Consignee", 'N', kBold},
                {m + kRule},
                {m + W(from1, 30) + B(10) + W(to1, 30), 'N', kPlain, 40},
                {m + B(70), 'N', kPlain, 40},
                {m + B(70), 'N', kPlain, 40},
                {m + B(70)},
                {m + kRule}};
    }

    // The letter for the misroute row of AddScenarioRows, printed as a single letter. The margin
    // comes back inside the lines before and after the inserted values, so in the laser style
    // "contact" is followed by three blanks before "VKM/IXM" and in the dot-matrix style by one.
    std::vector<Line> MisrouteLetter(bool addressBlock) {
        const std::string m = gLeftMargin;
        std::vector<Line> lines = Heading("100235");
        const std::vector<Line> opening = {
            {m + B(12) + "MISROUTE DOCUMENT", 'T', kBold},
            {m, 'T'},
            {m + "To" + B(62) + "Date: 12-03-2025"},
            {m + B(4) + "The Manager", 'N', kPlain, 30},
            {m + B(4) + "VKM/MAA-" + W("CHENNAI", 30), 'N', kBold},
            {m},
            {m},
            {m + "Dear sir,"},
            {m},
            {m + B(9) + "You have sent the below mentioned consignment to us instead of ", 'N', kPlain, 40},
            {m + "VKM/IXM" + m + ". We have redirected the same to " + m + "VKM/IXM" + m + ". So you are ", 'N',
             kBold, 20},
            {m + "requested to contact" + m + " VKM/IXM" + m + " for future correspondence."},
            {m},
            {m},
            {m + "Consignment No. : " + W("123457", 14) + m + B(22) + "Booking Date : 11-Mar-2025", 'N', kBold}};
        lines.insert(lines.end(), opening.begin(), opening.end());
        if (addressBlock) {
            const std::vector<Line> block = AddressBlock("RAVI KUMAR", "ABC TRADERS");
            lines.insert(lines.end(), block.begin(), block.end());
        }
        const std::vector<Line> note = {{m}, {m}, {m + "This is for your kind information."}};
        lines.insert(lines.end(), note.begin(), note.end());
        const std::vector<Line> closing = Closing();
        lines.insert(lines.end(), closing.begin(), closing.end());
        return lines;
    }

    // A non-misroute letter: its title, its opening lines, consignment
    // width, reason and remarks.
    std::vector<Line> OtherLetter(const std::string& reference, const std::string& date, const std::string& code,
                                  const std::string& destination, const std::string& status,
                                  const std::string& titleLine, const std::string& consignNo, int width,
                                  const std::string& booking, bool addressBlock, const std::string& reason) {
        const std::string m = gLeftMargin;
        std::vector<Line> lines = Heading(reference);
        const std::vector<Line> opening = {{m},
                                           {m + "The Branch Manager" + B(46) + "Date: " + date, 'N', kPlain, 20},
                                           {m + "VKM/" + code + "-" + W(destination, 30), 'N', kBold},
                                           {m, 'T', kBold},
                                           {m, 'T', kBold},
                                           {m + titleLine, 'T', kBold},
                                           {m, 'T'}};
        lines.insert(lines.end(), opening.begin(), opening.end());
        // A status other than these two, such as "Normal", gets no opening sentence, and the
        // letter goes straight on to the blank line and the consignment.
        if (status == "Remainder") {
            lines.push_back({m + B(7) + "Your document having the following details has not been delivered by ", 'N',
                             kPlain, 40});
            lines.push_back({m + "us due to the following reason."});
        } else if (status == "Return") {
            lines.push_back({m + B(7) + "Your document having the following details has not been delivered and ",
                             'N', kPlain, 40});
            lines.push_back({m + "returned by us due to the following reason."});
        }
        lines.push_back({m});
        // The width depends on the way of printing: a single letter shows 14 characters of the
        // number, the reprint and the runs show 12. A shorter number is padded to that width, so
        // the booking date stands two columns further left in a run.
        lines.push_back(
            {m + "Consignment No. : " + W(consignNo, width) + m + B(22) + "Booking Date : " + booking, 'N', kBold});
        if (addressBlock) {
            const std::vector<Line> block = AddressBlock("CHENNAI", "ORVANTA");
            lines.insert(lines.end(), block.begin(), block.end());
        }
        lines.push_back({m + "Reason  :" + m + W(reason, 30), 'N', kPlain, 40});
        // The remarks are 65 blanks because the rows printed with this layout leave Remarks1 null.
        lines.push_back({m + "Remarks :" + m + B(65)});
        lines.push_back({m + kRule});
        if (status == "Remainder") {
            lines.push_back({m});
            lines.push_back(
                {m + B(7) + "Please get back to us with the details in a day or two. Otherwise", 'N', kPlain, 40});
            lines.push_back({m + "we will return back the above document."});
        }
        const std::vector<Line> closing = Closing();
        lines.insert(lines.end(), closing.begin(), closing.end());
        return lines;
    }

    // The default NdRow under reference 100241, as the run by destination prints it: a number 12
    // wide and the address block present. The title keeps two blanks after the reminder number,
    // and the comparison is exact, so they matter.
    std::vector<Line> FirstReminder() {
        return OtherLetter("100241", "10-03-2025", "MAA", "CHENNAI", "Remainder", B(7) + "NON DELIVERY REMAINDER-1  ",
                           "223344", 12, "08-Mar-2025", true, "ADDRESS REFUSED");
    }
};

const db::DateTime kMarch10 = db::DateTime::date(2025, 3, 10);
const db::DateTime kMarch12 = db::DateTime::date(2025, 3, 12);

TEST_F(NdLetterTest, MisrouteAndReminderLineByLineInBothStyles) {
    AddScenarioRows();
    for (const bool laser : {true, false}) {
        SCOPED_TRACE(laser ? "laser" : "dot-matrix");
        UseStyle(laser);
        // Jobs pile up on the printer over both styles, so each pass finds its own two letters by
        // counting from here.
        const std::size_t first = office.jobs().size();
        PrintLetter(kMarch12, "123457", "CHENNAI", "Misroute", 1);
        // PrintLetter readies the printer by itself, but the runs are called directly, so the
        // tests do it for them. It has to come after UseStyle, since it sets the form and laser
        // size for the letter.
        nondelivery::PrepareNdLetterPrinter(printers);
        nondelivery::PrintNdLettersByDestination(app, printers, kMarch10, "CBE", "CHENNAI", "Remainder");
        ASSERT_EQ(office.jobs().size(), first + 2);
        ExpectLetter(first, MisrouteLetter(true));
        ExpectLetter(first + 1, FirstReminder());
    }
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(NdLetterTest, AddressBlockOnlyForAFlagOfExactlyOne) {
    Add({.reference = 100250, .status = "Return", .remainderNo = 4});
    const struct {
        std::int16_t flag;
        bool block;
    } cases[] = {{0, false}, {1, true}, {-1, false}};
    // The flag -1 is the telling case: a test for any non-zero value would print the block there,
    // but only 1 may.
    for (const auto& c : cases) {
        SCOPED_TRACE("flag " + std::to_string(c.flag));
        const std::size_t job = office.jobs().size();
        PrintLetter(kMarch10, "223344", "CHENNAI", "Return", c.flag);
        ExpectLetter(job, OtherLetter("100250", "10-03-2025", "MAA", "CHENNAI", "Return",
                                      B(6) + "REASON FOR RETURN DOCUMENTS", "223344", 14, "08-Mar-2025", c.block,
                                      "ADDRESS REFUSED"));
    }
}

TEST_F(NdLetterTest, OtherStatusUnknownCityAndReasonAndLongNumbers) {
    Add({.reference = 100260, .consignNo = 12345678901234, .destination = "ABHAPUR", .status = "Normal",
         .remainderNo = std::nullopt, .reason = "ZZ"});
    Add({.reference = 100261, .consignNo = 98765432109876, .destination = "NOWHERE", .status = "Normal",
         .reason = "DL"});
    // The city's new name begins with the row's destination but is longer. The letter must still
    // find no code for it and print "VKM/-ABHAPUR", so a match on the beginning of a name is not
    // enough.
    Month("UPDATE CityMaster SET CityName = 'ABHAPURAM' WHERE CityCode = 'AB'");
    PrintLetter(kMarch10, "12345678901234", "ABHAPUR", "Normal", 0);
    ExpectLetter(0, OtherLetter("100260", "10-03-2025", "", "ABHAPUR", "Normal", B(20), "12345678901234", 14,
                                "08-Mar-2025", false, ""));
    // The reprint takes no address flag and prints the block. Its 14-digit number is cut to
    // "987654321098", where the single letter above shows all 14 digits.
    nondelivery::PrepareNdLetterPrinter(printers);
    nondelivery::PrintNdLetterReprint(app, printers, kMarch10, "98765432109876", "NOWHERE", "CBE", "Normal");
    ExpectLetter(1, OtherLetter("100261", "10-03-2025", "", "NOWHERE", "Normal", B(20), "987654321098", 12,
                                "08-Mar-2025", true, "DOOR LOCKED"));
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(NdLetterTest, ReprintMisrouteBreaksTheRequestAfterRequested) {
    Add({.reference = 100235, .ndDate = "2025-03-12", .consignNo = 123457, .branch = "", .status = "Misroute",
         .remainderNo = 0, .fDestination = "MADURAI", .reason = "FD"});
    // The same row goes through the reprint, the run by reference and the run by destination, and
    // each breaks the request differently. The reprint also pads the branch code with four blanks,
    // and the run by reference moves "requested" to the next line. The order here is the order of
    // the expected texts below.
    for (const std::function<void()>& print : std::initializer_list<std::function<void()>>{
             [&] { nondelivery::PrintNdLetterReprint(app, printers, kMarch12, "123457", "CHENNAI", "", "Misroute"); },
             [&] { nondelivery::PrintNdLettersByReference(app, printers, kMarch12, "", 100235, 100235); },
             [&] { nondelivery::PrintNdLettersByDestination(app, printers, kMarch12, "", "CHENNAI", "Misroute"); }}) {
        nondelivery::PrepareNdLetterPrinter(printers);
        print();
    }
    ASSERT_EQ(office.jobs().size(), 3u);
    const std::string m = gLeftMargin;
    const std::string first[] = {m + "VKM/IXM    " + m + ". We have redirected the same to " + m + "VKM/IXM    " + m +
                                     ". So you are requested",
                                 m + "VKM/IXM" + m + ". We have redirected the same to " + m + "VKM/IXM" + m +
                                     ". So you are ",
                                 m + "VKM/IXM" + m + ". We have redirected the same to " + m + "VKM/IXM" + m +
                                     ". So you are requested"};
    const std::string second[] = {m + "to contact" + m + " VKM/IXM    " + m + " for future correspondence.",
                                  m + "requested to contact" + m + " VKM/IXM" + m + " for future correspondence.",
                                  m + "to contact" + m + " VKM/IXM" + m + " for future correspondence."};
    for (std::size_t job = 0; job < 3; ++job) {
        const std::vector<std::string> texts = office.lineTexts(job, 0);
        // Indexes 17 and 18 are the two lines of the request: seven heading lines, then ten from
        // the title to "You have sent". Index 21 is the consignment line, of which the first 32
        // characters are compared: margin 2, label 18, number 12.
        EXPECT_EQ(texts.at(17), first[job]) << "job " << job;
        EXPECT_EQ(texts.at(18), second[job]) << "job " << job;
        EXPECT_EQ(texts.at(21).substr(0, 32), m + "Consignment No. : " + W("123457", job == 0 ? 12 : 12)) << job;
    }
}

TEST_F(NdLetterTest, FailuresCancelTheLetterAndAreReportedOnce) {
    // Both rows match the same run by destination, and the one with the null To line has the lower
    // consignment number. It therefore comes first and stops the run before the good row can
    // print, which is why that case expects no job.
    Add({.reference = 100270, .to1 = std::nullopt});
    Add({.reference = 100271, .consignNo = 223345});
    const struct {
        const char* what;
        std::function<void()> print;
        std::vector<std::string> prompts;
        // The total on the printer after the case, not the jobs the case adds. The fourth case
        // prints one letter and the fifth still expects 1, so the cases depend on their order.
        std::size_t jobs;
    } cases[] = {
        {"no row in the reprint",
         [&] { nondelivery::PrintNdLetterReprint(app, printers, kMarch10, "111", "CHENNAI", "CBE", ""); },
         {"3021------>Either BOF or EOF is True, or the current record has been deleted. Requested operation "
          "requires a current record."},
         0},
        {"a null To line ends the run at once",
         [&] { nondelivery::PrintNdLettersByDestination(app, printers, kMarch10, "CBE", "CHENNAI", "Remainder"); },
         {"94------>Invalid use of Null"},
         0},
        {"the same row in the reprint",
         [&] { nondelivery::PrintNdLetterReprint(app, printers, kMarch10, "223344", "CHENNAI", "CBE", "Remainder"); },
         {"94------>Invalid use of Null"},
         0},
        {"a second row prints before the null one",
         [&] { nondelivery::PrintNdLettersByReference(app, printers, kMarch10, "CBE", 100271, 100271); },
         {},
         1},
        {"a printer taken away",
         [&] {
             office.setAvailable(false);
             nondelivery::PrintNdLetterReprint(app, printers, kMarch10, "223345", "CHENNAI", "CBE", "Remainder");
             // Reached because the reprint reports the failure itself instead of throwing. The
             // printer has to be back for whatever prints next.
             office.setAvailable(true);
         },
         {"Printer not Connected. Please Contact Your Administrator"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver.clearMessages();
        // An answer is queued for each expected box before the print starts, since the box comes
        // up while the print is running.
        for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answerDefault();
        c.print();
        EXPECT_EQ(driver.prompts(), c.prompts);
        EXPECT_EQ(office.jobs().size(), c.jobs);
        EXPECT_FALSE(office.jobStarted());
        for (const auto& shown : driver.messages()) {
            const bool printer = shown.box.prompt.starts_with("Printer");
            EXPECT_EQ(shown.box.icon, printer ? ui::MsgIcon::Critical : ui::MsgIcon::None);
            EXPECT_EQ(shown.box.title, printer ? "Print Error" : "Despatchly");
        }
    }
}

TEST_F(NdLetterTest, SingleLetterPassesItsFailureToItsCaller) {
    Add({.reference = 100280, .to1 = std::nullopt});
    // The flag 0 leaves the address block out, yet a null To line still fails the letter.
    EXPECT_THROW(PrintNdLetter(printers, kMarch10, "223344", "CHENNAI", "Remainder", 0), ui::UiError);
    EXPECT_THROW(PrintNdLetter(printers, kMarch10, "223344", "CHENNAI", "remainder", 0), ui::UiError)
        << "the status matches exactly";
    // With the null gone, the printer is the only thing left to fail, so the next call must throw
    // a PrintError and not a UiError.
    Month("UPDATE tab_NonDelivery SET ToAddr1 = 'ORVANTA'");
    office.setAvailable(false);
    EXPECT_THROW(PrintNdLetter(printers, kMarch10, "223344", "CHENNAI", "Remainder", 0), gfx::PrintError);
    EXPECT_FALSE(office.jobStarted());
    office.setAvailable(true);
    driver.answerDefault();
    // RunNdLetterPrint turns the exception into one message and a false result. The first letter
    // is complete before the second finds no row, so the count of one job below also shows that
    // the earlier failed calls left none behind.
    EXPECT_FALSE(nondelivery::RunNdLetterPrint(app, printers, false, [&] {
        PrintNdLetter(printers, kMarch10, "223344", "CHENNAI", "Remainder", 0);
        PrintNdLetter(printers, kMarch10, "999", "CHENNAI", "Remainder", 0);
    }));
    EXPECT_EQ(office.jobs().size(), 1u) << "the letter before the failure stays printed";
    ASSERT_EQ(driver.prompts().size(), 1u);
    EXPECT_TRUE(driver.prompts()[0].starts_with("3021------>"));
}

// The runs: which rows print, in which order, each its own job.
TEST_F(NdLetterTest, RunsSelectTheirRowsInOrder) {
    // The rows are added so that the orders differ: the reminders go in as 7, 8, 9 by reference
    // but come out as 9, 7, 8 by consignment number. A run that kept the insertion or reference
    // order would be caught. References 10 and 11 differ in branch or destination and must stay
    // out of the CBE runs to CHENNAI.
    Add({.reference = 5, .consignNo = 300003, .branch = "CBE", .status = "Return", .remainderNo = 4});
    Add({.reference = 7, .consignNo = 300001, .branch = "CBE", .status = "Remainder", .remainderNo = 2});
    Add({.reference = 6, .consignNo = 300002, .branch = "CBE", .status = "Misroute", .remainderNo = 0,
         .fDestination = "MADURAI"});
    Add({.reference = 8, .consignNo = 300004, .branch = "CBE", .status = "Remainder", .remainderNo = 3});
    Add({.reference = 9, .consignNo = 300000, .branch = "CBE", .status = "Remainder", .remainderNo = 1});
    Add({.reference = 10, .consignNo = 300009, .branch = "MO", .status = "Remainder"});
    Add({.reference = 11, .consignNo = 300008, .destination = "MADURAI", .branch = "CBE", .status = "Remainder"});
    const struct {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> references; // each job's "Ref. No" line
        std::vector<std::string> titles;     // each job's title line, trimmed
        std::vector<std::string> prompts;
    } cases[] = {
        {"no row: no job, no message",
         [&] { nondelivery::PrintNdLettersByDestination(app, printers, kMarch12, "CBE", "CHENNAI", "Remainder"); },
         {}, {}, {}},
        {"three rows by consignment number",
         [&] { nondelivery::PrintNdLettersByDestination(app, printers, kMarch10, "CBE", "CHENNAI", "Remainder"); },
         {"9", "7", "8"}, {"NON DELIVERY REMAINDER-1", "NON DELIVERY REMAINDER-2", "NON DELIVERY REMAINDER-3"}, {}},
        {"a padded branch code",
         [&] { nondelivery::PrintNdLettersByDestination(app, printers, kMarch10, "  MO ", "CHENNAI", "Remainder"); },
         {"10"}, {"NON DELIVERY REMAINDER-1"}, {}},
        {"a mixed reference range in reference order",
         [&] { nondelivery::PrintNdLettersByReference(app, printers, kMarch10, " CBE", 5, 7); },
         {"5", "6", "7"}, {"REASON FOR RETURN DOCUMENTS", "MISROUTE DOCUMENT", "NON DELIVERY REMAINDER-2"}, {}},
        {"bounds 5 to 5", [&] { nondelivery::PrintNdLettersByReference(app, printers, kMarch10, "CBE", 5, 5); },
         {"5"}, {"REASON FOR RETURN DOCUMENTS"}, {}},
        {"reversed bounds", [&] { nondelivery::PrintNdLettersByReference(app, printers, kMarch10, "CBE", 7, 5); },
         {}, {}, {"Reference No Not Exist.......!"}},
    };
    // An empty result is treated differently by the two runs: by destination it ends in silence,
    // by reference it shows a message, as the reversed bounds do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver.clearMessages();
        for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answerDefault();
        const std::size_t first = office.jobs().size();
        c.run();
        EXPECT_EQ(driver.prompts(), c.prompts);
        ASSERT_EQ(office.jobs().size() - first, c.references.size());
        for (std::size_t i = 0; i < c.references.size(); ++i) {
            const std::vector<std::string> texts = office.lineTexts(first + i, 0);
            EXPECT_EQ(texts.at(6), "  Ref. No : " + W(c.references[i], 10));
            // The misroute title follows the seven heading lines at once. The other letters put a
            // blank line, the addressee, the branch and two more blank lines before theirs, which
            // makes it index 12.
            const std::size_t title = c.titles[i] == "MISROUTE DOCUMENT" ? 7 : 12;
            // Leading blanks are skipped and only the title's own length is compared, because the
            // printed line may carry blanks after it.
            EXPECT_EQ(texts.at(title).substr(texts.at(title).find_first_not_of(' ')).substr(0, c.titles[i].size()),
                      c.titles[i]);
        }
    }
    // Each case clears the messages first, so what is left belongs to the reversed bounds. That
    // case has to stay last in the table.
    ASSERT_FALSE(driver.messages().empty());
    EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Information);
    EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
}

// A reminder with its address block to a consignor and a consignee named
// in each script of the table, in both printer styles: every name prints
// its letters (none by a face lacking them, none as a box or a filled
// shape), the consignee from the column under its heading after a
// consignor in any script, each name's ink before what follows it.
TEST_F(NdLetterTest, ANameInAnyScriptPrintsItsLettersInItsColumnInBothStyles) {
    const std::vector<ScriptName>& names = NamesInEveryScript();
    // Each row pairs a name with the next one, and the remainder wraps the last back to the first,
    // so every name is printed once as consignor and once as consignee. The consignment number
    // 500000 + i picks the row again when the letter is printed.
    for (std::size_t i = 0; i < names.size(); ++i)
        Add({.reference = 200000 + static_cast<long long>(i), .consignNo = 500000 + static_cast<long long>(i),
             .from1 = FirstLetters(names[i].name, 30), .to1 = FirstLetters(names[(i + 1) % names.size()].name, 30)});
    for (const bool laser : {true, false}) {
        SCOPED_TRACE(laser ? "laser" : "dot-matrix");
        UseStyle(laser);
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].script);
            const std::size_t job = office.jobs().size();
            PrintLetter(kMarch10, std::to_string(500000 + i), "CHENNAI", "Remainder", 1);
            ASSERT_EQ(office.jobs().size(), job + 1);
            const gfx::PrintJob& printed = office.jobs()[job];
            const std::vector<DrawnText> drawn = TextsBeyondAscii(printed);
            // Without this, a letter with no such text would pass, as the loop below would have
            // nothing to check.
            ASSERT_FALSE(drawn.empty());
            for (const DrawnText& text : drawn) {
                EXPECT_EQ(text.lost, std::vector<std::string>{});
                // The size is read from the resolved font, not from the one asked for, and must be
                // at least 6 points.
                EXPECT_GE(gfx::resolveFont(text.item->font).sizePoints, 6);
            }
            EXPECT_EQ(InkIntoNeighbours(printed, drawn), std::vector<std::string>{});
            RecordClearances(laser ? "laser letter" : "dot-matrix letter", InkClearances(printed, drawn));
            const gfx::DrawnPage& page = printed.pages.at(0);
            const std::vector<PlacedText> heading = PlacesOf(page, "Consignee");
            ASSERT_EQ(heading.size(), 1u);
            // Within a tenth of a point: the heading is bold, and the bold
            // draft face's pitch is a hair off the regular one's.
            const std::vector<PlacedText> consignee =
                PlacesOf(page, FirstLetters(names[(i + 1) % names.size()].name, 6));
            // The name is looked up by its first six letters and must occur exactly once,
            // otherwise the position compared below could belong to other text.
            ASSERT_EQ(consignee.size(), 1u);
            EXPECT_NEAR(consignee.back().x, heading[0].x, 2) << Points(consignee.back().x - heading[0].x) << " pt";
            // Only the first name is read back from a PDF, once in each style; the others are
            // checked on the recorded job alone.
            if (i == 0) {
                const PdfFaults pdf = ReadBackPdf(printed, station.folders().root() / "letter.pdf");
                EXPECT_EQ(pdf.missingGlyphs, 0);
                EXPECT_EQ(pdf.filledShapes, 0);
                EXPECT_EQ(pdf.notEmbedded, std::vector<std::string>{});
            }
        }
    }
}

} // namespace
} // namespace despatchly::testing
