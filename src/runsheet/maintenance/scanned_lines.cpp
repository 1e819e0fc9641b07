/*
 * Decides whether a scanned consignment may join a saved run sheet, and stores it. WeighScan reads
 * the lines that carry the same code; StoreScan repeats that weighing behind the scan lock, then
 * inserts the line and raises the header's count in one transaction. The remaining functions tell
 * whether a run sheet has paged lines, fill the reason list and write a delivery reason. All of
 * them work on the connection passed in and keep no state between calls.
 */
#include "runsheet/maintenance/scanned_lines.h"

#include "runsheet/entry/box_values.h"
#include "runsheet/entry/pending_line_edits.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/maintenance/saved_runsheet_statements.h"
#include "printing/text_print.h"

namespace despatchly::runsheet {

namespace {

// The date is bound before the number, the reverse of keyParams. A PageNo of 0 counts as a page
// here; only NULL does not.
constexpr std::string_view kPrinted =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ? AND PageNo IS NOT NULL";
// A line whose area has left the area table is found too.
constexpr std::string_view kLinesOfCode =
    "SELECT d.RunsheetNo, d.SerialNo, d.PageNo, d.RunsheetDate, d.ReasonCode, d.BranchCode, d.StaffCode, a.AreaName "
    "FROM RunsheetDetails d LEFT JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode "
    "WHERE d.ConsignmentNo = ? AND d.Origin = ? ORDER BY d.RunsheetDate DESC, d.LineId DESC";
constexpr std::string_view kReasons = "SELECT ReasonName, ReasonCode FROM Run_ReasonMaster ORDER BY ReasonName";
constexpr std::string_view kUpdateReason =
    "UPDATE RunsheetDetails SET ReasonCode = ?, RCode = ?, ModiUser = ?, ModiDate = SERVER_NOW(), "
    "BLR_DS_UPDATE_STATUS = 0 WHERE RunsheetNo = ? AND RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ?";
// StoreScan reads just the first row, so this order picks the line whose mode counts, LineId
// settling equal serials.
constexpr std::string_view kFirstLineMode =
    "SELECT RunsheetMode FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ? ORDER BY SerialNo, LineId";

// Number first, then date, as the placeholders of kNextNumbers stand.
db::Params keyParams(const SavedRunsheetKey& key) {
    return {static_cast<long long>(key.number), key.date.dateOnly()};
}

} // namespace

bool RunsheetPrinted(db::Connection& month, const SavedRunsheetKey& key) {
    return month.query(kPrinted, {key.date.dateOnly(), static_cast<long long>(key.number)}).field(0).asInteger() > 0;
}

ScanOutcome WeighScan(db::Connection& month, const SavedRunsheet& runsheet, const ScannedAddition& scan,
                      bool localManifestCheck) {
    ScanOutcome outcome;
    // This refusal comes before any line is read, so its outcome carries an empty line.
    if (localManifestCheck && !InLocalManifest(month, scan.origin, scan.number, runsheet.key.date)) {
        outcome.verdict = ScanVerdict::NotOnLocalManifest;
        return outcome;
    }
    std::optional<FoundLine> same, noReason, transit, delivered;
    for (db::Recordset rows = month.query(kLinesOfCode, {static_cast<long long>(scan.number), scan.origin});
         !rows.eof(); rows.moveNext()) {
        FoundLine line;
        line.runsheetNo = rows.field(0).asInteger();
        // A missing serial becomes 0, while a missing page stays unset and can be told from page
        // 0.
        line.serialNo = rows.field(1).isNull() ? 0 : rows.field(1).asInteger();
        if (!rows.field(2).isNull())
            line.pageNo = rows.field(2).asInteger();
        line.runsheetDate = rows.field(3).asDateTime().dateOnly();
        // NULL turns into empty text, which is what makes a line with a NULL ReasonCode count as
        // one without a reason below.
        auto text = [&rows](std::size_t col) { return rows.field(col).isNull() ? std::string() : rows.field(col).asText(); };
        line.reason = text(4);
        line.branch = text(5);
        line.staff = text(6);
        line.areaName = text(7);
        // The latest line of each kind is kept; other reasons let it on.
        auto keep = [&line](std::optional<FoundLine>& slot) {
            if (!slot)
                slot = line;
        };
        // The date is compared too, so the same run sheet number on another day does not match.
        // Before a page is picked drsNo is 0, and a line of this very run sheet is then judged by
        // its reason alone.
        if (scan.drsNo != 0 && line.runsheetNo == scan.drsNo && line.runsheetDate == runsheet.key.date)
            keep(same);
        else if (line.reason.empty())
            keep(noReason);
        else if (line.reason == "TD")
            keep(transit);
        else if (line.reason == "DE")
            keep(delivered);
    }
    // The kind ranks before the date: with a "DE" line of the 5th and a line without a reason of
    // the 2nd, the verdict is NoReason and the line reported is that of the 2nd.
    const std::pair<std::optional<FoundLine>*, ScanVerdict> order[] = {{&same, ScanVerdict::SameRunsheet},
                                                                        {&noReason, ScanVerdict::NoReason},
                                                                        {&transit, ScanVerdict::Transit},
                                                                        {&delivered, ScanVerdict::Delivered}};
    for (const auto& [found, verdict] : order)
        if (*found) {
            outcome.verdict = verdict;
            outcome.line = **found;
            return outcome;
        }
    return outcome;
}

ScanOutcome StoreScan(db::Connection& month, const SavedRunsheet& runsheet, const ScannedAddition& scan,
                      bool localManifestCheck) {
    db::Transaction transaction(month);
    // Weighing and numbering must follow the lock, as both rest on lines another scan could add in
    // between.
    TakeScanLock(month);
    const ScanOutcome outcome = WeighScan(month, runsheet, scan, localManifestCheck);
    // A refusal leaves before the first write, so there is nothing to commit.
    if (outcome.verdict != ScanVerdict::Added)
        return outcome;
    db::Recordset next = month.query(saved_statements::kNextNumbers, keyParams(runsheet.key));
    // Lines with serials 1, 2 and 5 give serial 6 and group 4, the group coming from the line
    // count. An empty run sheet gives 1 for both.
    const long long serial = next.field(0).asInteger();
    const long long group = next.field(2).asInteger();
    db::Recordset first = month.query(kFirstLineMode, {runsheet.key.date.dateOnly(),
                                                       static_cast<long long>(runsheet.key.number)});
    // The mode stored on the first line decides here, not runsheet.mode, which is only written to
    // the new line. No line yet, or a NULL mode, counts as not manual.
    const bool manual = !first.eof() && !first.field(0).isNull() && first.field(0).asText() == "Manual";
    // Both stay null unless set below: a manual run sheet gets a barcode number without a page,
    // and one that is neither manual nor printed gets neither.
    db::Value page, barcode;
    if (manual) {
        barcode = static_cast<long long>(runsheet.key.number);
    } else if (scan.printed) {
        page = static_cast<long long>(scan.pageNo);
        barcode = static_cast<long long>(scan.barRsNo);
    }
    const long long number = runsheet.key.number;
    // The values follow the statement's column order; the three empty ones are the consignee's
    // name and two address lines. The delivery status, print status and creation date are fixed in
    // the statement and take no value.
    month.execute(saved_statements::kInsert,
                  {number, runsheet.key.date.dateOnly(), runsheet.areaCode, runsheet.staffCode, scan.origin,
                   static_cast<long long>(scan.number), db::Value(), db::Value(), db::Value(), group, serial,
                   runsheet.load, runsheet.mode, scan.entryTime, scan.user, scan.machine, scan.weight, scan.version,
                   page, barcode});
    // The header's change date is the PC's day without a time, whereas the line's creation date is
    // the server's time.
    month.execute(saved_statements::kCountOnPcDate, {1, scan.user, scan.pcDate.dateOnly(), number, runsheet.key.date.dateOnly()});
    transaction.commit();
    return outcome;
}

std::vector<std::string> ReasonEntries(db::Connection& month) {
    std::vector<std::string> entries;
    for (db::Recordset rows = month.query(kReasons); !rows.eof(); rows.moveNext())
        entries.push_back(printing::LeftField(rows.field(0).asText(), 40) + "|" + printing::LeftField(rows.field(1).asText(), 10));
    return entries;
}

long long UpdateDeliveryReason(db::Connection& month, const SavedRunsheetKey& line, const std::string& origin,
                               std::int64_t number, const std::string& reason, const std::string& user) {
    // The reason is bound twice, once for each of its two columns. A consignment standing twice on
    // the run sheet has both lines changed.
    return month.execute(kUpdateReason, {reason, reason, user, static_cast<long long>(line.number),
                                         line.date.dateOnly(), static_cast<long long>(number), origin});
}

} // namespace despatchly::runsheet
