/*
 * Sets up a scratch station for the cargo tests, fills its databases with the rows the cargo
 * screens work from, drives those screens and reads the results back. The constructor points the
 * shared report and print paths at scratch folders, and the template writer and print reader go by
 * those paths. A test first puts rates, run sheets, deliveries and parcels in place, then works a
 * screen through its menu command, and last compares register rows or printed text. Delivery and
 * parcel lines draw on one running serial number.
 */
#include "cargo_station.h"

#include "cargo/cargo_screens.h"
#include "cargo/cargo_sheet.h"
#include "common/shared_state.h"
#include "platform/ui/keys.h"

#include <fstream>

namespace despatchly::testing {

using common::gAdminConnection;
using common::gMainConnection;

// Needs a fresh scratch root, because copy_file without options throws when the target is already
// there. The folders have to exist before the copy starts.
CargoStation::CargoStation() {
    cargo::RegisterCargoScreens();
    const std::filesystem::path reports = station.folders().root() / "Reports", prt = station.folders().root() / "Prt";
    std::filesystem::create_directories(reports);
    std::filesystem::create_directories(prt);
    // The shipped templates, which a test may replace by its own.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PROGRAM_FOLDER) / "Reports"))
        std::filesystem::copy_file(entry.path(), reports / entry.path().filename());
    common::gReportPath = reports.string();
    common::gPrintFilePath = prt.string();
}

// Relies on gReportPath, so the station must be constructed first. The stream truncates, which
// lets a test's template replace the copy of the same name. A section HEAD with 3 values and 1
// blank line gives "[HEAD]", then "HEAD:{1}|{2}|{3}", then one empty line; with no values the name
// stands without a colon.
void WriteEchoTemplate(const std::string& name, const std::vector<EchoSection>& sections) {
    std::ofstream file(std::filesystem::path(common::gReportPath) / (name + ".rtf"));
    for (const EchoSection& section : sections) {
        file << "[" << section.name << "]\n" << section.name;
        for (int value = 1; value <= section.values; ++value)
            file << (value == 1 ? ":" : section.valuePerLine ? "\n|" : "|") << "{" << value << "}";
        file << "\n" << std::string(static_cast<std::size_t>(section.blankLines), '\n');
    }
}

PrintedPages CargoStation::printed() const { return ReadPrintFile(common::gRtfPrintFile); }

std::string CargoStation::lastJobText() const {
    std::string text;
    // The early return also keeps size() - 1 from wrapping round when there is no job.
    if (printer->jobs().empty()) return text;
    const std::size_t job = printer->jobs().size() - 1;
    for (std::size_t page = 0; page < printer->jobs()[job].pages.size(); ++page)
        for (const std::string& line : printer->lineTexts(job, page)) text += line + "\n";
    return text;
}

void CargoStation::throughCommand(const std::string& command, const std::string& formName,
                                  const std::function<void(ui::Form&)>& script) {
    // Makes a command that opens no such form fail the test; otherwise the script's checks would
    // be skipped unnoticed.
    bool shown = false;
    driver.onModal(formName, [&](ui::Form& form) {
        shown = true;
        script(form);
        // The script may have closed the form itself, so it is unloaded here only if still open.
        if (form.isLoaded()) form.unload();
    });
    chooseMenu(command);
    EXPECT_TRUE(shown) << command << " opened no " << formName;
}

void CargoStation::viewFirstInvoice(const char* type) {
    driver.focus("cboAction");
    driver.pick("cboAction", "View");
    driver.press(ui::key::Return);
    driver.pick("cboType", type);
    driver.press(ui::key::Return);
    // Set before the click on help1, since the look-up opens during that click and its Return has
    // to come from inside it.
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.press(ui::key::Return); });
    driver.click("help1");
}

void CargoStation::addBranch(const std::string& code, const std::string& name) {
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)", {code, name});
}

void CargoStation::addRates(const std::string& branch, const std::string& type, double localDelivery,
                            double localService, double localTransport, double otherDelivery, double otherService,
                            double otherTransport) {
    monthExec("INSERT INTO CargoMaster (BranchCode, BranchName, Type, LocalDelivery, LocalService, LocalTransport, "
              "OtherDelivery, OtherService, OtherTransport) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {branch, branch + " BRANCH", type, localDelivery, localService, localTransport, otherDelivery,
               otherService, otherTransport});
}

void CargoStation::addRunsheet(int runsheetNo, const db::DateTime& date, const std::string& branch,
                               const std::string& area) {
    monthExec("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, BranchCode) VALUES (?, ?, ?, ?)",
              {runsheetNo, date, area, branch});
}

void CargoStation::addDelivered(int runsheetNo, const db::DateTime& date, const std::string& origin, long long number,
                                const std::string& reason) {
    monthExec("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, ReasonCode) "
              "VALUES (?, ?, ?, ?, ?, ?)",
              {runsheetNo, date, origin, number, ++serial_, reason});
}

void CargoStation::addParcel(const std::string& origin, long long number, double weight) {
    monthExec("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, "
              "SerialNo) VALUES (?, 1, ?, 'ZNP', ?, ?, ?)",
              {day(2025, 3, 1), db::Decimal::fromDouble(weight, 3), origin, number, ++serial_});
}

std::vector<std::string> CargoStation::registerRows(const std::string& branch, const db::DateTime& date) {
    std::vector<std::string> rows;
    // Sorted by origin and number, so expected lists follow that order and not the order of
    // saving.
    for (db::Recordset r = month("SELECT Origin, ConsignmentNo, Weight, CType, Delivery, Service, Transport, Total, "
                                 "InvoiceStatus FROM Cargo_Cumulative_Report WHERE BranchCode = ? AND CargoDate = ? "
                                 "ORDER BY Origin, ConsignmentNo",
                                 {branch, date});
         !r.eof(); r.moveNext()) {
        std::string text = r.field(0).asText() + " " + std::to_string(r.field(1).asInteger());
        // Field 3, the type, is a whole number and the others are decimals. A Local parcel of 2 kg
        // at rates 2, 1 and 0.5 reads "ZIZ 101 2 0 4 2 1 7 0", the last 0 being the invoice
        // status.
        for (int i : {2, 3, 4, 5, 6, 7})
            text += " " + (i == 3 ? std::to_string(r.field(i).asInteger()) : cargo::NumberText(r.field(i).asDecimal()));
        text += " " + std::to_string(r.field(8).asInteger());
        rows.push_back(text);
    }
    return rows;
}

} // namespace despatchly::testing
