/*
 * Writes register rows straight into the tables through the global gMainConnection, so a test sets
 * up exactly the lines it wants compared before a screen is opened. The insert helpers hand out
 * serial and reference numbers from counters held by the object, which makes the numbers depend on
 * the order of the calls. The other helpers stand after the screen: one clicks a button and checks
 * the message it raises, one reads a printed PDF back as text, one reads a grid row.
 */
#include "mismatch_station.h"

#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "printing/system_paper_forms.h"
#include "reports/mismatch/mismatch_report_screens.h"
#include "tools.h"

#include <memory>

namespace despatchly::testing {

using namespace common;

// The base class is built first, so these values go over whatever it has set. The phone number is
// part of what the tests expect: it comes back in the heading of the printed pages.
MismatchStation::MismatchStation() {
    gStationCode = "ZNP";
    gMainBranchPhone = "0431-2400200";
    reports::RegisterMismatchReportScreens();
}

void MismatchStation::manifestLine(std::chrono::local_days day, const ManifestLine& line) {
    // Manifest lines and run sheet lines draw on the same counter, so mixing the two leaves gaps
    // in the serials of each. The weight must be the text of a decimal number, because it is
    // parsed as one.
    gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, "
                             "SerialNo, Status, Weight, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {DateOf(day), line.manifestNo, line.destination, line.origin, line.consignment,
                              nextSerial_++, line.status, db::Decimal::parse(line.weight), line.remarks});
}

void MismatchStation::runsheetLine(std::chrono::local_days day, const RunsheetLine& line) {
    // A reason left out is stored as NULL, not as an empty text. The branch is fixed here, so a
    // test that needs another one has to update the row afterwards.
    gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                             "SerialNo, ReasonCode, RunsheetMode, BranchCode) VALUES (?, ?, ?, ?, ?, ?, ?, 'Scanner', "
                             "'ZNP')",
                             {line.runsheetNo, DateOf(day), line.area, line.origin, line.consignment, nextSerial_++,
                              line.reason ? db::Value(*line.reason) : db::Value()});
}

// Both address vectors are read at positions 0 to 3 without a check, so a caller that replaces the
// defaults must still give four elements. The booking date is put four days before the action.
long long MismatchStation::ndAction(std::chrono::local_days day, const NDAction& action) {
    const long long reference = nextReference_++;
    gMainConnection->execute(
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
        "FromAddr1, FromAddr2, FromAddr3, FromAddr4, ToAddr1, ToAddr2, ToAddr3, ToAddr4, ReasonCode, Status, "
        "RemainderNo, FDestination) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {reference, DateOf(day), action.consignment, action.destination, action.branch,
         DateOf(day - std::chrono::days{4}), action.from[0], action.from[1], action.from[2], action.from[3],
         action.to[0], action.to[1], action.to[2], action.to[3], action.reason, action.status,
         action.remainderNo ? db::Value(*action.remainderNo) : db::Value(), action.forward});
    return reference;
}

void MismatchStation::outgoing(std::chrono::local_days day, const std::string& origin, long long consignment,
                               const std::string& remarks) {
    gMainConnection->execute("INSERT INTO Manifest (ManifestDate, Origin, ConsignmentNo, Remarks) VALUES (?, ?, ?, ?)",
                             {DateOf(day), origin, consignment, remarks});
}

void MismatchStation::city(const std::string& code, const std::string& name) {
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES (?, ?)", {code, name});
}

void MismatchStation::usePdfPrinter() {
    EXPECT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
}

std::string MismatchStation::pdfText(double characterWidth) {
    EXPECT_EQ(printers.pdf().files().size(), 1u);
    // The expectation above does not stop the function, so this return keeps the index below from
    // reading an empty list.
    if (printers.pdf().files().empty()) return {};
    const std::string pdf = gfx::tools::quote(printers.pdf().files()[0]);
    // Starting at -1 makes the check below fail if the run leaves the status untouched.
    int status = -1;
    gfx::tools::run("qpdf --check " + pdf + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0) << "qpdf finds the file sound";
    return gfx::tools::run("pdftotext -layout -fixed " + std::to_string(characterWidth) + " " + pdf + " -");
}

void MismatchStation::clickTold(const std::string& button, const std::optional<ui::MessageBox>& told) {
    // The answer is queued before the click, because the message comes up while the click is still
    // being handled.
    if (told) driver.answerDefault();
    driver.click(button);
    if (told) {
        EXPECT_EQ(driver.messages().size(), 1u);
        if (!driver.messages().empty()) {
            EXPECT_EQ(driver.messages()[0].box.prompt, told->prompt);
            EXPECT_EQ(driver.messages()[0].box.icon, told->icon);
            EXPECT_EQ(driver.messages()[0].box.title, told->title);
        }
    } else {
        EXPECT_TRUE(driver.messages().empty());
    }
    // Emptying the list lets the next call count its own messages from nothing.
    driver.clearMessages();
}

// A row outside the grid throws instead of reading past the end; a negative one turns into a huge
// index and throws too.
std::vector<std::string> MismatchStation::Row(const ui::FlexGrid& grid, int row) {
    return GridCells(grid).at(static_cast<std::size_t>(row));
}

} // namespace despatchly::testing
