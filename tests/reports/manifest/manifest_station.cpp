/*
 * Prepares the data and screens that the manifest report tests share, and compares exported sheets
 * with expected grids. Constructing the station registers the report screens, so their menu
 * commands can open them. The seeding methods then write manifest rows through the main
 * connection, one transaction to a call, and return the consignment numbers in the order of the
 * input. Document and parcel lines go to separate tables but draw on the same number and serial
 * counters, so mixed calls continue one sequence.
 */
#include "manifest_station.h"

#include "platform/db/connection.h"
#include "reports/manifest/manifest_report_screens.h"

namespace despatchly::testing {

using namespace common;

ManifestStation::ManifestStation() {
    gMainBranchPhone = "0431-2400100";
    reports::RegisterManifestReportScreens();
}

std::vector<long long> ManifestStation::addDocLines(const std::vector<DocLine>& lines) {
    std::vector<long long> numbers;
    db::Transaction transaction(*gMainConnection);
    for (const DocLine& line : lines) {
        // Zero means no number was given and takes the next one. A number given by the caller is
        // used as it is and does not move the counter.
        const long long number = line.consignmentNo ? line.consignmentNo : nextNumber_++;
        numbers.push_back(number);
        gMainConnection->execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
            "Weight, Status, Remarks, MachineId, CreateUser, EntryTime, BranchCode) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'ZNP')",
            {DateOf(line.day), line.manifestNo, line.station, line.origin, number,
             line.serial ? line.serial : nextSerial_++,
             db::Decimal::parse(line.weight), line.status ? db::Value(*line.status) : db::Value(),
             line.remarks ? db::Value(*line.remarks) : db::Value(), line.machine, line.user, line.entryTime});
    }
    transaction.commit();
    return numbers;
}

void ManifestStation::addDocLines(const DocLine& line, int count) {
    // Every copy gets its own number only if the line leaves consignmentNo at zero. The count must
    // not be negative, as the cast would turn it into a huge size.
    addDocLines(std::vector<DocLine>(static_cast<std::size_t>(count), line));
}

std::vector<long long> ManifestStation::addParcelLines(const std::vector<ParcelLine>& lines) {
    std::vector<long long> numbers;
    db::Transaction transaction(*gMainConnection);
    for (const ParcelLine& line : lines) {
        const long long number = nextNumber_++;
        numbers.push_back(number);
        gMainConnection->execute(
            "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
            "Weight, Status, Remarks, BranchCode, PickupCentre, ManifestBy, CreateUser, MachineId, CreateDate) "
            "VALUES (?, 21, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'RAVI', 'OPER1', 'PC1', ?)",
            {DateOf(line.day), line.otc, line.origin, number, nextSerial_++, db::Decimal::parse(line.weight),
             line.status, line.remarks ? db::Value(*line.remarks) : db::Value(), line.branch,
             line.pickup ? db::Value(*line.pickup) : db::Value(),
             db::DateTime::dateTime(2025, 1, 14, 9, 30, 5)});
    }
    transaction.commit();
    return numbers;
}

void ExpectSheetHolds(const office::Worksheet& sheet, int firstRow, const std::vector<std::vector<std::string>>& grid) {
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            // Row 0 of the grid is compared with firstRow of the sheet, and columns start at 0.
            // Cells beyond the grid are not looked at.
            const std::string cell = sheet.cell(firstRow + static_cast<int>(r), static_cast<int>(c)).displayText();
            const std::optional<db::Decimal> number = db::Decimal::tryParse(grid[r][c]);
            // A number may be displayed differently in the sheet: an expected 2.500 matches a cell
            // showing 2.5, because the values are compared. Other text must match exactly.
            if (number && cell != grid[r][c])
                EXPECT_EQ(db::Decimal::tryParse(cell).value_or(db::Decimal()).toDouble(), number->toDouble())
                    << r << "," << c;
            else
                EXPECT_EQ(cell, grid[r][c]) << r << "," << c;
        }
}

} // namespace despatchly::testing
