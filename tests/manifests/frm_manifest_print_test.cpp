// The incoming manifest view and its half-page sheet, opened from the menu
// and printed on a recording printer in both printer styles.

#include "manifests/frm_manifest_print.h"
#include "manifests/manifest_screens.h"

#include "manifest_station.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/print_error.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "printing/system_paper_forms.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/form_layout.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <functional>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using common::gMainConnection;
using ui::MsgResult;

// Both folders lie under the fixture's scratch root, so PDF files and printer settings stay out of
// the user's own folders.
gfx::Printers::Options PrinterOptions(const testing::ScratchFolders& folders) {
    gfx::Printers::Options options;
    options.pdfFolder = folders.root() / "pdf";
    options.settingsFolder = folders.root() / "printer-settings";
    options.systemPrinters = false;
    return options;
}

// One Run_Manifest row as the tests spell it. The fields stand in the order of the brace lists
// below, so moving one shifts the values of every list; otherDay comes last and has a default, so
// a list may leave it out.
struct Line {
    const char* destination;
    long long manifestNo;
    int serialNo;
    const char* origin;
    long long consignmentNo;
    const char* weight;
    const char* remarks;  // null: none
    const char* status;
    bool otherDay = false;  // another date than the one the screen opens on
};

class ManifestPrintTest : public ::testing::Test {
protected:
    // The printers member is already built when this body runs, so the recording printer can share
    // its paper forms. The spaces are set up before setStyle copies gSpaces0 or gSpaces2 into the
    // margin.
    ManifestPrintTest() {
        using namespace common;
        InitSpaceStrings();
        // The sheet prints this name in capitals, while the box for a refused job has it as its
        // title in this spelling.
        gCompanyName = "Zenpur Express";
        gCompanyCity = "Chennai";
        gBranchPhone = "044-2345678";
        gStationCode = "maa";
        auto recording = std::make_unique<gfx::RecordingPrinter>("Office Laser", &printers.forms());
        // The plain pointer is taken before the move; afterwards the list owns the object and the
        // pointer stays good as long as the list keeps it.
        printer = recording.get();
        printers.add(std::move(recording));
        printers.setCurrent("Office Laser");
        printing::RegisterLoginPaperForms(printers);
        RegisterManifestScreens();
    }

    // Sets the globals that separate the two printer styles. The tests call it before opening the
    // screen, and the expected fonts and margin in the sheet test repeat these values.
    void setStyle(bool laser) {
        using namespace common;
        gReportPrinterType = laser ? "LASER" : "DMP";
        gFontTitle = laser ? "Courier New" : "Draft 5cpi";
        gFontNormal = laser ? "Courier New" : "Draft 10Cpi";
        // The laser margin is two spaces, so in that style each expected text starts with them;
        // the dot-matrix margin adds nothing.
        gLeftMargin = laser ? gSpaces2 : gSpaces0;
        gLaserFontSize = 10;
    }

    // Writes one row through the main connection. A null remark is stored as a database null, and
    // an empty one as an empty string. The user is made from the serial, so serial 100 gives
    // OPER100, which lets the footer show whose line it took.
    void store(const Line& line) {
        gMainConnection->execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, "
            "SerialNo, Remarks, Status, CreateUser) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {line.otherDay ? otherDay() : today(), line.manifestNo, db::Decimal::parse(line.weight), line.destination, line.origin,
             line.consignmentNo, line.serialNo, line.remarks ? db::Value(line.remarks) : db::Value(), line.status,
             "OPER" + std::to_string(line.serialNo)});
    }
    // Reads the application's clock instead of the machine's and cuts it to the day, so the rows
    // fall on the date the screen opens on.
    db::DateTime today() const {
        const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(fixture.app.clock().now())};
        return db::DateTime::date(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
    }
    // Picks a day of the same month that is never today and exists in every month: the 17th gives
    // the 1st, and the 1st gives the 2nd.
    db::DateTime otherDay() const {
        const db::DateTime day = today();
        return db::DateTime::date(day.year, day.month, day.day == 1 ? 2 : 1);
    }

    // The screen opened from its menu item; `script` runs while it is shown.
    void fromMenu(const std::function<void(frmManifestPrint&)>& script) {
        shell::Screens screens(fixture.app, printers, {});
        // The handler sets this when the screen is shown. Without the check at the end, a menu
        // item that opened nothing would skip the whole script and the test would still pass.
        bool shown = false;
        driver.onModal("frmManifestPrint", [&](ui::Form& form) {
            shown = true;
            script(static_cast<frmManifestPrint&>(form));
            // A script may have closed the screen itself. Otherwise Exit is clicked here, so that
            // the modal call ends and the menu command returns.
            if (form.isLoaded())
                driver.click("cmdExit");
        });
        // Blocks while the screen is open, so the handler has to be registered before this call.
        shell::RunMenuCommand(screens, "mnuInMFPrint");
        EXPECT_TRUE(shown);
    }
    // Date Enter, destination Enter (after picking `destination` unless
    // blank), number Enter with `number` typed.
    void choose(const std::string& destination, const std::string& number) {
        // A failed ASSERT here leaves this helper alone; the calling script goes on with its next
        // step.
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "cboOrigin");
        // With a blank destination nothing is picked, and the selection then covers the manifests
        // of all stations on that day.
        if (!destination.empty())
            driver.pick("cboOrigin", destination);
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "cboMFNo");
        driver.type(number);
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "cmdShow");
    }

    // The order of these members matters: driver refers into the fixture, and printers takes its
    // folders from it, so the fixture must be built first and destroyed last.
    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
    gfx::Printers printers{PrinterOptions(fixture.station.folders())};
    // Not owned; the printers list holds the object. It stays the recording printer even when a
    // test makes another one current.
    gfx::RecordingPrinter* printer = nullptr;
};

// The rows are stored out of order: MAA's 5002 comes before BLR's 5001, so the sorted results
// below cannot come from the order of insertion. Serial 100 is wider than the two-digit serial
// field, and the remarks cover null, empty and filled. Tests also pick rows by index: 0 is MAA's
// 5002 and 4 is BLR's 5003.
const Line kDay[] = {
    {"MAA", 5002, 1, "MAA", 11, "1.000", nullptr, "NORMAL"},
    {"BLR", 5001, 1, "BLR", 123456, "0.250", "DAMAGED", "NORMAL"},
    {"BLR", 5001, 2, "MAA", 7, "125.500", nullptr, "MISROUTE"},
    {"BLR", 5001, 100, "BLR", 99, "0.000", "", "NORMAL"},
    {"BLR", 5003, 1, "BLR", 5, "2.000", nullptr, "NORMAL"},
    // Manifest 5001 of BLR, and BLR's own manifest 5004, on another date.
    {"BLR", 5001, 3, "BLR", 8, "3.000", nullptr, "NORMAL", true},
    {"BLR", 5004, 1, "BLR", 9, "3.000", nullptr, "NORMAL", true},
};

// A printed piece: its text, font and boldness.
struct Piece {
    std::string text;
    std::string font;
    bool bold;
    // Lets whole lists of pieces be compared in one expectation; the stream operator below makes a
    // mismatch readable.
    friend bool operator==(const Piece&, const Piece&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Piece& p) {
        return out << '"' << p.text << "\" " << p.font << (p.bold ? " bold" : "");
    }
};

// Keeps the pieces in the order they were drawn and drops those that are empty or hold just
// spaces. Spaces around kept text remain, so padding is compared, but positions on the page are
// not.
std::vector<Piece> PiecesOf(const gfx::DrawnPage& page) {
    std::vector<Piece> pieces;
    for (const gfx::PrintedText& text : gfx::textsOf(page))
        if (text.text.find_first_not_of(' ') != std::string::npos)
            pieces.push_back({text.text, text.font.name, text.font.bold});
    return pieces;
}

TEST_F(ManifestPrintTest, TheSheetInBothPrinterStyles) {
    // Stored once, ahead of the loop, because both styles print the same rows.
    for (const Line& line : kDay)
        store(line);
    store({"MAA", 5001, 3, "MAA", 12, "1.000", nullptr, "NORMAL"});  // another station's 5001
    for (bool laser : {false, true}) {
        SCOPED_TRACE(laser ? "laser" : "dot-matrix");
        setStyle(laser);
        const std::string m = laser ? "  " : "";
        const std::string title = laser ? "Courier New" : "Draft 5cpi";
        const std::string normal = laser ? "Courier New" : "Draft 10Cpi";
        // The printer keeps its jobs from one style to the next, so each pass counts from here.
        const std::size_t jobsBefore = printer->jobs().size();
        fromMenu([&](frmManifestPrint& screen) {
            EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            choose("BLR", "5001");
            // The station's own numbers of the day.
            ASSERT_EQ(screen.cboMFNo.listCount(), 2);
            // 5002 is missing because it belongs to MAA, and 5004 because it is on the other date.
            EXPECT_EQ(screen.cboMFNo.list(0) + " " + screen.cboMFNo.list(1), "5001 5003");
            driver.click("cmdPrint");
        });
        ASSERT_EQ(printer->jobs().size(), jobsBefore + 1);
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM2");
        ASSERT_EQ(job.pages.size(), 1u);
        // One entry takes 39 columns, so two with a space between them make 79 under a rule of 80
        // dashes.
        const std::string headings = "SNoConsign. No     Weight RemarksStatus";
        const std::string day = ui::formatDateTime(
            std::chrono::local_seconds{std::chrono::floor<std::chrono::days>(fixture.app.clock().now())},
            "dd-MMM-yyyy");
        // Remarks and status are cut to six characters, so DAMAGED prints as DAMAGE and MISROUTE
        // as MISROU. A zero weight prints as blanks. Serials print as stored, not renumbered. The
        // weight field has six columns: 125.500 needs seven and pushes the rest of its entry one
        // column to the right, as the three digits of serial 100 do.
        std::vector<Piece> expected = {
            {m + std::string(13, ' ') + "ZENPUR EXPRESS", title, false},
            {m + std::string(16, ' ') + "CHENNAI", title, false},
            {m + std::string(60, ' ') + "Phone : 044-2345678", normal, false},
            {m + std::string(8, ' ') + "INCOMING COURIER MANIFEST", title, true},
            {m + std::string(62, ' ') + "Date : " + day + "  ", normal, false},
            {m + std::string(62, ' ') + "MF.No.  : 5001", normal, true},
            {m + "ORGIN :   ", normal, false},
            {m + "MAA        ", title, true},
            {m + "DESTINATION :   ", normal, false},
            {m + "BLR", title, true},
            {m + std::string(80, '-'), normal, false},
            {m + headings + " " + headings, normal, false},
            {m + std::string(80, '-'), normal, false},
            {m + " 1 BLR 123456       0.250 DAMAGE NORMAL", normal, false},
            // A weight wider than its field prints whole.
            {m + "  2 MAA 7           125.500        MISROU", normal, false},
            {m + "100 BLR 99                        NORMAL", normal, false},
            {m + std::string(80, '-'), normal, false},
        };
        std::vector<Piece> printed = PiecesOf(job.pages[0]);
        ASSERT_EQ(printed.size(), expected.size() + 2);
        // The last two pieces are copied out before the list is shortened, because they are
        // checked by their beginning or end instead of whole. The size check above keeps these
        // indexes in range.
        const Piece footer = printed[printed.size() - 2];
        const Piece printOut = printed.back();
        printed.resize(expected.size());
        EXPECT_EQ(printed, expected);
        // The left entry's user, the last serial of either column.
        EXPECT_EQ(footer.text.substr(0, m.size() + 50),
                  m + "M.F By : OPER100               Tot No. Doc : 100  ");
        // Twelve is the length of the expected ending, two spaces and ten letters.
        EXPECT_EQ(footer.text.substr(footer.text.size() - 12), "  Checked By");
        EXPECT_EQ(printOut.text.substr(0, m.size() + 18), m + "Print Out Time :  ");
        // The right half of an odd last line is blank, and a pair of lines
        // stands 40 twips further apart than a plain line.
        const auto lines = printer->lines(printer->jobs().size() - 1, 0);
        // Finds the first line that begins with the given text. A missing line is recorded as a
        // failure and an empty line is returned, so the arithmetic below still runs.
        auto row = [&](const std::string& start) {
            for (const gfx::PrintedLine& line : lines)
                if (line.text.rfind(start, 0) == 0)
                    return line;
            ADD_FAILURE() << "no line " << start;
            return gfx::PrintedLine{};
        };
        const gfx::PrintedLine first = row(m + " 1 BLR");
        const gfx::PrintedLine last = row(m + "100 BLR");
        const gfx::PrintedLine headingLine = row(m + "SNo");
        // The dashed rule lies between the headings and the first entry, so that distance is two
        // plain steps and half of it is one. With a plain step of 240, the headings stand 480
        // above the first entry and the next entry line follows 280 below it. The tolerance of 1
        // absorbs rounding.
        EXPECT_NEAR(last.y - first.y, (first.y - headingLine.y) / 2 + 40, 1);
    }
}

TEST_F(ManifestPrintTest, NoChoiceShowsAndPrintsEveryManifestOfTheDayInOrder) {
    for (const Line& line : kDay)
        store(line);
    setStyle(true);
    const std::size_t jobsBefore = printer->jobs().size();
    fromMenu([&](frmManifestPrint& screen) {
        choose("", "");
        driver.click("cmdShow");
        EXPECT_TRUE(screen.msgManifest.visible());
        EXPECT_EQ(driver.focusedName(), "msgManifest");
        EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
        // Row 0 holds the headings and the five lines follow from row 1, which is why the loop
        // below reads row r + 1.
        ASSERT_EQ(screen.msgManifest.rows(), 7);
        // The first column counts on through all manifests instead of showing stored serials:
        // serial 100 becomes 3, and the only line of 5002 becomes 5. Unlike the sheet, the grid
        // shows remarks and status in full and a zero weight as 0.000. Null and empty remarks both
        // read as blank.
        const std::vector<std::vector<std::string>> rows = {
            {"1", "5001", "BLR", "123456", "0.250", "NORMAL", "DAMAGED"},
            {"2", "5001", "MAA", "7", "125.500", "MISROUTE", ""},
            {"3", "5001", "BLR", "99", "0.000", "NORMAL", ""},
            {"4", "5003", "BLR", "5", "2.000", "NORMAL", ""},
            {"5", "5002", "MAA", "11", "1.000", "NORMAL", ""},
        };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c)
                EXPECT_EQ(screen.msgManifest.textMatrix(r + 1, c), rows[r][c]) << r << "," << c;
        driver.press(Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    // Each manifest is a print job of its own, so the five lines of three manifests give three
    // jobs.
    ASSERT_EQ(printer->jobs().size(), jobsBefore + 3);
    // Destination sorts before number: both BLR manifests come first, and MAA's 5002 follows 5003.
    const char* order[] = {"MF.No.  : 5001", "MF.No.  : 5003", "MF.No.  : 5002"};
    for (int i = 0; i < 3; ++i) {
        bool found = false;
        for (const std::string& text : printer->lineTexts(jobsBefore + i, 0))
            found = found || text.find(order[i]) != std::string::npos;
        EXPECT_TRUE(found) << order[i];
    }
}

TEST_F(ManifestPrintTest, MessagesOfTheSelection) {
    // The one stored row is manifest 5002 of MAA on the opening day, so manifest 0 and the day
    // before both find nothing.
    store(kDay[0]);
    setStyle(true);
    fromMenu([&](frmManifestPrint& screen) {
        // A number box not beginning with a digit chooses manifest 0.
        choose("MAA", "X");
        // The answer is queued before the click, because the message box opens while the click is
        // still being handled.
        driver.answer(MsgResult::Ok);
        driver.click("cmdShow");
        EXPECT_EQ(driver.prompts().back(), "RECORDS NOT FOUND");
        EXPECT_FALSE(screen.msgManifest.visible());
        // When nothing is found, both lists are emptied and the focus returns to the date, so the
        // selection starts over.
        EXPECT_EQ(screen.cboOrigin.listCount(), 0);
        EXPECT_EQ(screen.cboMFNo.listCount(), 0);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        // A day without manifests.
        screen.dtpFromDate.setValue(screen.dtpFromDate.value() - std::chrono::days{1});
        // Return in the date box is what looks the day up; with no manifests there, the focus
        // stays on the date.
        driver.answer(MsgResult::Ok);
        driver.press(Return);
        EXPECT_EQ(driver.prompts().back(), "There is No Incoming Manifest in This Date");
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
}

// A manifest number past what the manifest column keeps is refused at its
// box by its label and the largest, on Show; the largest the column keeps
// is looked for, and found in none.
TEST_F(ManifestPrintTest, AManifestNumberPastTheColumnIsRefusedAtItsBox) {
    store(kDay[0]);
    setStyle(true);
    // The limit named here is the largest signed 64-bit integer.
    const std::string refusal = "Manifest No. is too large: enter at most 9223372036854775807";
    // An empty told means that the number is accepted and the grid opens without a message.
    struct Case {
        std::string typed;
        std::string told;
        const char* focus;
    };
    // The refused texts are plain digits past the limit, an exponent form, and a run of 100000
    // nines. The limit itself passes the size check and then matches no manifest, while 5002 is
    // the stored one.
    const Case cases[] = {
        {"99999999999999999999", refusal, "cboMFNo"},
        {"1e308", refusal, "cboMFNo"},
        {std::string(100000, '9'), refusal, "cboMFNo"},
        {"9223372036854775807", "RECORDS NOT FOUND", "dtpFromDate"},
        {"5002", "", "cmdShow"},
    };
    for (const Case& c : cases) {
        // Cut to 24 characters, so the longest case does not flood the failure output.
        SCOPED_TRACE(c.typed.substr(0, 24));
        fromMenu([&](frmManifestPrint& screen) {
            choose("MAA", "");
            // Put straight into the box after the keyboard steps are done, so the value is first
            // judged when Show is clicked.
            screen.cboMFNo.setText(c.typed);
            // The driver collects prompts across the cases, and the comparison below is with the
            // whole list.
            driver.clearMessages();
            if (!c.told.empty())
                driver.answer(MsgResult::Ok);
            driver.click("cmdShow");
            EXPECT_EQ(driver.prompts(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
            EXPECT_EQ(screen.msgManifest.visible(), c.told.empty());
            // A refusal also empties the number box and puts the focus there, ready for another
            // number.
            if (c.told == refusal) {
                EXPECT_EQ(driver.focusedName(), c.focus);
                EXPECT_EQ(screen.cboMFNo.text(), "");
            }
        });
    }
}

TEST_F(ManifestPrintTest, AnAbsentPrinterIsReportedOncePerManifest) {
    for (const Line& line : kDay)
        store(line);
    setStyle(false);
    printer->setAvailable(false);
    fromMenu([&](frmManifestPrint&) {
        choose("", "");
        // The day has three manifests, 5001, 5003 and 5002. Printing goes on to the next one after
        // each failure, so three answers are needed.
        for (int i = 0; i < 3; ++i)
            driver.answer(MsgResult::Ok);
        driver.click("cmdPrint");
    });
    EXPECT_EQ(driver.prompts(), std::vector<std::string>(3, "Printer Not Connected. Please Contact Your Administrator."));
    for (const auto& message : driver.messages()) {
        EXPECT_EQ(message.box.title, "Printer Error");
        EXPECT_EQ(message.box.icon, ui::MsgIcon::Critical);
    }
    EXPECT_TRUE(printer->jobs().empty());
}

// A printer whose spooler refuses every job.
class RefusingPrinter : public gfx::RecordingPrinter {
public:
    using RecordingPrinter::RecordingPrinter;

protected:
    // Throws in place of recording the job. The code 5 and the text come back in the message as
    // 5--> followed by the text and four spaces.
    void submit(gfx::PrintJob) override {
        throw gfx::PrintError(gfx::PrintErrorKind::Other, 5, "Spooler refused the job");
    }
};

TEST_F(ManifestPrintTest, AnotherPrinterErrorIsShownAndTheDocumentCancelled) {
    // Two manifests, 5002 of MAA and 5003 of BLR, so the refusal is met twice and two answers are
    // queued.
    store(kDay[0]);
    store(kDay[4]);
    setStyle(true);
    auto refusing = std::make_unique<RefusingPrinter>("Refusing", &printers.forms());
    // Taken before the move, since the unique_ptr is empty afterwards; the object itself stays
    // where it is.
    RefusingPrinter& spooler = *refusing;
    printers.add(std::move(refusing));
    ASSERT_TRUE(printers.setCurrent("Refusing"));
    fromMenu([&](frmManifestPrint&) {
        choose("", "");
        driver.answer(MsgResult::Ok);
        driver.answer(MsgResult::Ok);
        driver.click("cmdPrint");
        // Checked while the screen is still open: after the refusals no job may be left started on
        // the printer.
        EXPECT_FALSE(spooler.jobStarted());
    });
    EXPECT_EQ(driver.prompts(), std::vector<std::string>(2, "5-->Spooler refused the job    "));
    // The title here is the company name, whereas an absent printer is reported under Printer
    // Error.
    EXPECT_EQ(driver.messages().back().box.title, "Zenpur Express");
}

TEST_F(ManifestPrintTest, ThePdfPrintersSheetReadsBack) {
    for (const Line& line : kDay)
        store(line);
    setStyle(true);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    fromMenu([&](frmManifestPrint&) {
        choose("BLR", "5003");
        driver.click("cmdPrint");
    });
    // Must stop the test on failure, because the next line reads the first file.
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    // Needs the pdftotext program on the machine. The layout option keeps the columns side by
    // side, and the final dash sends the text to standard output.
    const std::string text = gfx::tools::run("pdftotext -layout " + gfx::tools::quote(printers.pdf().files()[0]) + " -");
    // The entry 1 BLR 5 is serial, origin and consignment number. The total is padded to three
    // columns, so a last serial of 1 has three spaces after the colon, where 100 has one.
    for (const char* expected : {"INCOMING COURIER MANIFEST", "MF.No.", "5003", "DESTINATION :", "1 BLR 5", "2.000",
                                 "Tot No. Doc :   1", "Checked By"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
} // namespace despatchly::manifests
