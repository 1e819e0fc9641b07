/*
 * Looks up consignments on the incoming manifests and records those that were misrouted.
 * RecordIncomingMisroute writes an entry row and a non-delivery row in one transaction, so neither
 * stands without the other. It takes the date's lock before it asks MisrouteRecorded, and that
 * order is what keeps two PCs from both finding the code absent and storing it twice.
 */
#include "local/incoming_misroute.h"

#include "local/local_manifest_lines.h"
#include "platform/db/lost_commit.h"
#include "platform/db/recordset.h"

#include <chrono>

namespace despatchly::local {

namespace {

constexpr std::string_view kLockPrefix = "IMR ";
// 0.25 is exact in binary and the test is a strict "greater than", so a weight of just 0.250 still
// counts as "DOC".
constexpr double kDocumentLimit = 0.25;

db::DateTime dayBefore(const db::DateTime& date) {
    using namespace std::chrono;
    // Going through sys_days lets the calendar handle month and year ends: 1 March 2024 gives 29
    // February 2024, and 1 January gives 31 December of the year before.
    const year_month_day before{sys_days{year{date.year} / date.month / date.day} - days{1}};
    return db::DateTime::date(static_cast<int>(before.year()), static_cast<int>(static_cast<unsigned>(before.month())),
                              static_cast<int>(static_cast<unsigned>(before.day())));
}

} // namespace

std::optional<ManifestPieces> FindOnIncomingManifest(db::Connection& month, const std::string& code) {
    db::Recordset row =
        month.query("SELECT NoOfPcs, Weight FROM VW_IMF_DOC_HOTC_DETAILS WHERE CONNO = ? LIMIT 1", {code});
    if (row.eof())
        return std::nullopt;
    ManifestPieces found;
    // A null count leaves the default of 1 piece; a null weight likewise leaves 0.1, with the
    // matching text set below.
    if (!row.field(0).isNull())
        found.pieces = static_cast<int>(row.field(0).asInteger());
    if (row.field(1).isNull()) {
        found.weightText = "0.100";
    } else {
        found.weight = row.field(1).asDouble();
        found.weightText = row.field(1).asText();
    }
    return found;
}

bool MisrouteRecorded(db::Connection& month, const db::DateTime& manifestDate, const std::string& code) {
    // COUNT gives one row even when nothing matches, so the field can be read without testing for
    // the end.
    return month
               .query("SELECT COUNT(*) FROM tbl_Incoming_Misroute_Entry WHERE Imf_Date = ? AND ConsignmentNo = ?",
                      {manifestDate.dateOnly(), code})
               .field(0)
               .asInteger() > 0;
}

bool RecordIncomingMisroute(db::Connection& month, const IncomingMisroute& misroute, std::int64_t referenceNo,
                            const std::string& stationCode, const std::string& user) {
    const std::string code = misroute.origin + misroute.number;
    // Converted before the transaction opens: a number that is not digits throws here with nothing
    // written.
    const std::int64_t number = std::stoll(misroute.number);
    const db::Decimal weight = db::Decimal::fromDouble(misroute.weight, 3);
    db::Transaction transaction(month);
    LockLocalDate(month, kLockPrefix, misroute.manifestDate);
    if (MisrouteRecorded(month, misroute.manifestDate, code))
        return false;
    month.execute("INSERT INTO tbl_Incoming_Misroute_Entry (Tran_Date, Imf_Date, ConsignmentNo, Origin, ConNo, "
                  "NoOfPcs, Weight, Misroute_Code, Misroute_Destn, CREATE_USER, CREATE_DATE, CREATE_MACHINE) "
                  "VALUES (SERVER_NOW(), ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW(), CLIENT_HOST())",
                  {misroute.manifestDate.dateOnly(), code, misroute.origin, number, misroute.pieces, weight,
                   misroute.destinationCode, misroute.destinationName, user});
    // By position, misroute.origin goes into Destination, the destination name into FDestination,
    // and "DOC" or "HOTC" into Remarks1. A changed column list needs the same change in the
    // values.
    month.execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
                  "ReasonCode, Remarks1, Status, FDestination, CreateUser, CreateDate, FromAddr1, ToAddr1, Weight, "
                  "NoOfPcs, EntryDate) VALUES (?, ?, ?, ?, ?, ?, 'MR', ?, 'Misroute', ?, ?, SERVER_NOW(), '-', '-', ?, "
                  "?, SERVER_NOW())",
                  {referenceNo, misroute.manifestDate.dateOnly(), number, misroute.origin, stationCode,
                   dayBefore(misroute.manifestDate), misroute.weight > kDocumentLimit ? "HOTC" : "DOC",
                   misroute.destinationName, user, weight, misroute.pieces});
    // A commit whose answer was lost is made once its register row is there.
    db::CommitOrReadBack(month,
                         {"SELECT 1 FROM tab_NonDelivery WHERE ReferenceNo = ? AND NDDate = ? AND ConsignNo = ?",
                          {referenceNo, misroute.manifestDate.dateOnly(), number}},
                         [&] { transaction.commit(); });
    return true;
}

} // namespace despatchly::local
