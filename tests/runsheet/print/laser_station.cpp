/*
 * Stands in for a logged-in operator's machine so the laser run sheet prints can run in a test and
 * be read back. The constructor fills the program's shared globals, fixes the clock and makes a
 * recording printer the current one; the destructor puts the globals back. Between the two, a test
 * saves a run sheet into the month database, prints it, then reads the paper through `laser` and
 * the updated rows through a query. Because that state is global, a sheet must be saved and
 * printed while its station is alive.
 */
#include "laser_station.h"

#include "common/code128.h"
#include "platform/gfx/fonts.h"
#include "platform/ui/keys.h"
#include "printing/print_preview_module.h"
#include "shell/menu_commands.h"
#include "support/open_transaction_check.h"

#include <algorithm>
#include <cmath>

namespace despatchly::testing {

using namespace common;

LaserStation::LaserStation() {
    // Comes before the assignments below, since the connection and the operator's values live in
    // the same shared state.
    ResetSharedState();
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    gMonthDatabase = kTestMonth;
    gUserName = "OPER1";
    gMachineId = "PC07";
    gUserBranchCode = "ZNP";
    gStationCode = "ZNP";
    gDrsPrefix = "DZNP";
    gCompanyName = "Zenpur Express";
    gCompanyCity = "Zenpur";
    gMainBranchPhone = "0431-2400100";
    gPrintBarcode = "NO";
    // The clock stands at 18:05:09 on the day RunDate() names, 35 minutes and 9 seconds after the
    // 17:30:00 that saveRunsheet gives a sheet of that day as its creation time.
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2025} / 1 / 14} + std::chrono::hours{18} +
                          std::chrono::minutes{5} + std::chrono::seconds{9});
    // `printers` receives the recorder in a unique_ptr, so `laser` is only a borrowed pointer and
    // must not be deleted. The cast holds because the object just added is a RecordingPrinter.
    laser = static_cast<gfx::RecordingPrinter*>(
        &printers.add(std::make_unique<gfx::RecordingPrinter>(kLaser, &printers.forms())));
    printers.setCurrent(kLaser);
    printing::InstallPrintPreviewServices(printers);
    // Area A01 is the default area of saveRunsheet, and its name is the one runsheet() carries, so
    // header, master row and job agree.
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, ?)",
                             {"A01", "ANNA NAGAR", "ZNP"});
}

void LaserStation::printManualSheet(shell::Screens& screens, int paper) {
    // Registered before the menu command runs, because the form opens inside that command. The
    // captured references stay valid, as the command returns before this method does.
    driver.onModal("frmManualRSPrint", [&](ui::Form& form) {
        driver.focus("cboPaper");
        driver.pick("cboPaper", paper);
        driver.press(ui::key::Return);
        // The answer is given ahead of the click, since the question comes up while the click is
        // still being handled.
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdPrint");
        // Printing may already have unloaded the form; the exit button is pressed only while there
        // is still a form to close.
        if (form.isLoaded()) driver.click("cmdExit");
    });
    shell::RunMenuCommand(screens, "mnu_Drs_print");
}

// The body runs before the members are destroyed, so the global preview is dropped while `app` and
// `printers` still exist. The cancelled flag is cleared too, or a cancelled setup would carry over
// into the next test.
LaserStation::~LaserStation() {
    printing::gPrintPreview().reset();
    printing::gPrintSetupCancelled() = false;
    ResetSharedState();
}

void LaserStation::saveRunsheet(std::int64_t runsheetNo, const db::DateTime& date, const std::string& mode,
                                const std::vector<SavedLine>& lines, const std::string& areaCode,
                                const std::string& branch, const std::string& contact,
                                const std::optional<std::string>& vehicle) {
    db::Connection& month = *gMainConnection;
    // Header and lines share one transaction and become permanent together at the commit.
    db::Transaction transaction(month);
    // The document count is taken from the number of lines given. A missing vehicle is stored as
    // NULL, which differs from an empty string.
    month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                  "DocumentsCount, BranchCode, CreateUser, CreateDate, Contact_Name, Vehicle_Type) "
                  "VALUES (?, ?, ?, 'ST01', ?, ?, ?, 'OPER1', ?, ?, ?)",
                  {runsheetNo, date, areaCode, mode, static_cast<int>(lines.size()), branch,
                   db::DateTime::dateTime(date.year, date.month, date.day, 17, 30, 0), contact,
                   vehicle ? db::Value(*vehicle) : db::Value()});
    // Serial numbers start at 1 and also serve as group numbers: the second line given gets
    // SerialNo 2 and GroupNo 2. stored() relies on this to return the lines in the order given.
    int serial = 1;
    for (const SavedLine& line : lines) {
        // An empty consignee and unset pieces, page or bar number go in as NULL. Transfer_Status
        // starts at 1, so that a print setting it to 0 can be seen.
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, Mobile_No, SerialNo, GroupNo, "
                      "RunsheetMode, RunsheetPrintStatus, CreateUser, Weight, NoOfPcs, COD_AMOUNT, PageNo, Bar_RSNo, "
                      "BranchCode, Transfer_Status) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                      {runsheetNo, date, areaCode, line.origin, line.consignmentNo,
                       line.consignee.empty() ? db::Value() : db::Value(line.consignee), line.address1, line.address2,
                       line.mobile, serial, serial, mode, line.printStatus, line.user, db::Decimal::parse(line.weight),
                       line.pieces ? db::Value(*line.pieces) : db::Value(), db::Decimal::parse(line.cod),
                       line.pageNo ? db::Value(*line.pageNo) : db::Value(),
                       line.barRsNo ? db::Value(*line.barRsNo) : db::Value(), branch});
        ++serial;
    }
    transaction.commit();
}

// Makes 18 + 2 + 3 + 16 = 39 lines, in blocks by origin.
std::vector<SavedLine> LaserStation::busyLines() {
    std::vector<SavedLine> made;
    const auto name = [](int i) {
        std::string text = "CONSIGNEE OF A VERY LONG REGISTERED TRADING NAME NUMBER " + std::to_string(i);
        // The fixed text is 56 characters, so the number always survives the cut to 60: 7 becomes
        // "7XXX" and 107 becomes "107X". Names therefore stay distinct at full width.
        text.resize(60, 'X');
        return text;
    };
    for (int i = 0; i < 18; ++i)
        made.push_back({.origin = "DEL", .consignmentNo = 1028000000 + i, .consignee = name(i),
                        .weight = i % 2 ? "12345.678" : "99999.999", .pieces = i % 2 ? 12345 : 99999});
    for (int i = 0; i < 2; ++i)
        made.push_back({.origin = "BOM", .consignmentNo = 4400000000 + i, .consignee = "ZENITH AGENCIES",
                        .weight = "0.250", .pieces = 1});
    for (int i = 0; i < 3; ++i)
        made.push_back({.origin = "COD", .consignmentNo = 9999999990 + i, .consignee = "ACME TRADERS",
                        .weight = "9999.500", .pieces = 1200, .cod = "99999.99"});
    // Name numbers start at 100 here, which keeps these consignees apart from the 0 to 17 used for
    // the DEL lines.
    for (int i = 0; i < 16; ++i)
        made.push_back({.origin = "ZNP", .consignmentNo = 5000000000 + i, .consignee = name(100 + i),
                        .weight = "12345.678", .pieces = 12345});
    return made;
}

SavedLine LaserStation::line(const std::string& origin, std::int64_t no, const std::string& consignee,
                             const std::string& cod) {
    return {.origin = origin, .consignmentNo = no, .consignee = consignee, .cod = cod};
}

std::vector<std::string> LaserStation::linesFrom(std::size_t job, std::size_t page, const std::string& from,
                                                 std::size_t n) const {
    std::vector<std::string> found;
    bool started = false;
    for (const gfx::PrintedLine& piece : laser->lines(job, page)) {
        std::string text = piece.text;
        // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole
        // text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        // Once set, the flag stays set, so later lines are taken whatever they start with. The
        // match must be at the very start of the text.
        started = started || text.rfind(from, 0) == 0;
        // An inch is 1440 twips, so dividing by 14.4 gives hundredths: x = 720 is written as
        // "50|". Rounding hides fractions of a twip.
        if (started && found.size() < n) found.push_back(std::to_string(std::lround(piece.x / 14.4)) + "|" + text);
    }
    return found;
}

void LaserStation::ExpectReprint(const std::function<runsheet::LaserJobOutcome()>& print, std::int64_t runsheetNo,
                                 std::size_t job, std::size_t page, const std::string& enteredBy) {
    // A failed ASSERT leaves this method at once, so the page and the rows are examined only after
    // a finished print.
    ASSERT_EQ(print(), runsheet::LaserJobOutcome::Done);
    EXPECT_EQ(linesFrom(job, page, "Entered By", 1), std::vector<std::string>{enteredBy});
    // The rows are looked up under RunDate(), so the sheet must have been saved with that date.
    for (const StoredLine& again : stored(runsheetNo, RunDate())) {
        EXPECT_EQ(again.printStatus, 1);
        EXPECT_EQ(again.transferStatus, 0);
    }
}

// For example, n = 3 and firstNo = 5001 give 5001 to 5003, with consignees "CONSIGNEE 5001" and so
// on. Other fields keep the SavedLine defaults, and n = 0 gives an empty list.
std::vector<SavedLine> LaserStation::lines(int n, const std::string& origin, std::int64_t firstNo) {
    std::vector<SavedLine> made;
    for (int i = 0; i < n; ++i) {
        SavedLine line;
        line.origin = origin;
        line.consignmentNo = firstNo + i;
        line.consignee = "CONSIGNEE " + std::to_string(firstNo + i);
        made.push_back(line);
    }
    return made;
}

std::vector<StoredLine> LaserStation::stored(std::int64_t runsheetNo, const db::DateTime& date) {
    std::vector<StoredLine> result;
    // Keeps NULL apart from 0, so a page number never written is not mistaken for page 0.
    auto optionalInt = [](const db::Value& v) { return v.isNull() ? std::optional<int>() : static_cast<int>(v.asInteger()); };
    for (db::Recordset rows = gMainConnection->query(
             "SELECT Origin, ConsignmentNo, SerialNo, PageNo, Bar_RSNo, RunsheetPrintStatus, Transfer_Status "
             "FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? ORDER BY SerialNo, LineId",
             {runsheetNo, date});
         !rows.eof(); rows.moveNext()) {
        StoredLine line;
        line.origin = rows["Origin"].asText();
        line.consignmentNo = rows["ConsignmentNo"].asInteger();
        line.serialNo = static_cast<int>(rows["SerialNo"].asInteger());
        line.pageNo = optionalInt(rows["PageNo"]);
        if (!rows["Bar_RSNo"].isNull()) line.barRsNo = rows["Bar_RSNo"].asInteger();
        line.printStatus = static_cast<int>(rows["RunsheetPrintStatus"].asInteger());
        line.transferStatus = optionalInt(rows["Transfer_Status"]);
        result.push_back(line);
    }
    return result;
}

// Only the number and `date` vary. The area and staff texts carry surrounding blanks, and the
// written date stays 01/14/2025 whatever `date` is.
runsheet::LaserRunsheet LaserStation::runsheet(std::int64_t runsheetNo, const db::DateTime& date) {
    return {date, runsheetNo, "  ANNA NAGAR ", " ST01 ", "01/14/2025", "BIKE"};
}

std::string Code128(const std::string& text) {
    std::string utf8;
    // Read as unsigned, because where char is signed a code from 0x80 up would be negative and
    // pass the test for a single byte.
    for (const unsigned char c : common::EncodeCode128(text)) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Two bytes are enough for codes up to 0xFF: 0xCC becomes 0xC3 0x8C.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// Looks at the first piece matching each start, and needs a "Code 128" text on the page to measure
// from.
void ExpectClearOfPageBarcode(const gfx::DrawnPage& page, std::initializer_list<const char*> starts) {
    constexpr double kTwipsPerInch = 1440, kPaperWidth = 8.27;
    const std::vector<gfx::PrintedText> texts = gfx::textsOf(page);
    const auto barcode = std::find_if(texts.begin(), texts.end(),
                                      [](const gfx::PrintedText& t) { return t.font.name == "Code 128"; });
    ASSERT_NE(barcode, texts.end());
    // All positions are in twips from the same edge, so the bars end at their x plus the measured
    // width; the right limit is 8.27 * 1440 = 11908.8.
    const double barsEnd = barcode->x + gfx::textWidthTwips(barcode->font, barcode->text);
    for (const char* start : starts) {
        const auto piece = std::find_if(texts.begin(), texts.end(),
                                        [&](const gfx::PrintedText& t) { return t.text.rfind(start, 0) == 0; });
        ASSERT_NE(piece, texts.end()) << start;
        EXPECT_GT(piece->x, barsEnd) << start;
        EXPECT_LT(piece->x + gfx::textWidthTwips(piece->font, piece->text), kPaperWidth * kTwipsPerInch) << start;
    }
}

} // namespace despatchly::testing
