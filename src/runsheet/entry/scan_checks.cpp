#include "runsheet/entry/scan_checks.h"

#include "platform/db/lost_commit.h"
#include "runsheet/entry/scan_statements.h"

#include <cstdio>

namespace despatchly::runsheet {

namespace {

using namespace statements;

std::string prefix(const CheckedCode& code) { return "Consignment Number : " + code.number; }

bool blank(const db::Value& value) { return value.isNull() || value.asText().empty(); }

// The refusal a line of the day gives, if any.
std::optional<std::string> sameDayRefusal(const CheckedCode& code, const db::Recordset& line, SameDayRule rule) {
    const std::int64_t number = line.field(0).asInteger();
    const bool typed = !blank(line.field(1));
    if (number == 0 && typed)
        return prefix(code) + " Already Scanned in Current R.S No.";
    const bool open = rule == SameDayRule::Party ? typed : !typed || blank(line.field(2));
    if (number != 0 && open)
        return prefix(code) + " Already Scanned in R.S No. " + std::to_string(number) + " Please Update Delivery Status";
    return std::nullopt;
}

// The cash-on-delivery screens' test of the lines of the day.
std::optional<ScanRefusal> codDayRefusal(const CheckedCode& code, db::Recordset& lines, SameDayRule rule) {
    const bool redelivery = rule == SameDayRule::CodRedelivery;
    if (lines.eof()) {
        if (redelivery)
            return ScanRefusal{RefusalKind::NotOnFirstTrip, prefix(code) + " Not Found in I Load"};
        return std::nullopt;
    }
    for (; !lines.eof(); lines.moveNext()) {
        const std::int64_t number = lines.field(0).asInteger();
        const std::string status = lines.field(3).asText();
        const std::int64_t load = lines.field(4).isNull() ? 0 : lines.field(4).asInteger();
        if (status == "D" && number == 0)
            return ScanRefusal{RefusalKind::OnRunsheetToday, "Alreary Scanned : " + code.number + " ........!"};
        if (redelivery && status == "N" && load == 1)
            continue;
        return ScanRefusal{RefusalKind::OnRunsheetToday,
                           prefix(code) + " Already Scanned in R.S No." + std::to_string(number)};
    }
    return std::nullopt;
}

} // namespace

std::string ShortDate(const db::DateTime& date) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%s-%02d", date.day, kMonths[(date.month + 11) % 12], date.year % 100);
    return text;
}

std::vector<db::Connection::Statement> ConsignmentChecks(const CheckedCode& code, const db::DateTime& day,
                                                        bool localManifestCheck) {
    const db::DateTime date = day.dateOnly();
    std::vector<db::Connection::Statement> checks;
    if (localManifestCheck)
        checks.push_back({kOnLocalManifest, {code.consignmentNo, code.origin, date}});
    checks.push_back({kDelivered, {code.consignmentNo, code.origin}});
    checks.push_back({kLinesOfDay, {code.consignmentNo, code.origin, date}});
    return checks;
}

std::optional<ScanRefusal> RefusalOf(const CheckedCode& code, std::span<db::Recordset> answers,
                                     bool localManifestCheck, SameDayRule rule) {
    std::size_t next = 0;
    if (localManifestCheck && answers[next++].eof())
        return ScanRefusal{RefusalKind::NotOnLocalManifest, prefix(code) + " Not Scanned in Local Manifest"};
    db::Recordset& delivered = answers[next++];
    if (!delivered.eof())
        return ScanRefusal{RefusalKind::Delivered, prefix(code) + " Already Delivered in R.S No." +
                                                       delivered.field(0).asText() + " " +
                                                       ShortDate(delivered.field(1).asDateTime())};
    db::Recordset& lines = answers[next++];
    if (rule == SameDayRule::CodFirstTrip || rule == SameDayRule::CodRedelivery)
        return codDayRefusal(code, lines, rule);
    for (; !lines.eof(); lines.moveNext())
        if (auto refusal = sameDayRefusal(code, lines, rule))
            return ScanRefusal{RefusalKind::OnRunsheetToday, *refusal};
    return std::nullopt;
}

namespace {

// The station's key; a consignment's key is its number, never below 0.
constexpr std::int64_t kStationKey = -1;

std::string_view keyLock(const db::Connection& month, db::LockMode mode) { return month.dialect().keyLock(mode); }

// A scan's locks: the station's shared, its consignment's alone.
constexpr std::size_t kScanLocks = 2;
std::vector<db::Connection::Statement> scanLocks(const db::Connection& month, const CheckedCode& code) {
    return {{keyLock(month, db::LockMode::Shared), {kStationKey}, true},
            {keyLock(month, db::LockMode::Exclusive), {code.consignmentNo}, true}};
}

} // namespace

void TakeScanLock(db::Connection& month) { month.query(keyLock(month, db::LockMode::Exclusive), {kStationKey}); }

namespace {

// In one trip of the open transaction, locked at its first write: the
// month's write lock, the scan locks and the checks.
std::optional<ScanRefusal> RefusalUnderLock(db::Connection& month, const CheckedCode& code, const db::DateTime& day,
                                            bool localManifestCheck, SameDayRule rule) {
    std::vector<db::Connection::Statement> statements{{kMonthWriteLock, {}, true}};
    for (db::Connection::Statement& lock : scanLocks(month, code))
        statements.push_back(std::move(lock));
    for (db::Connection::Statement& check : ConsignmentChecks(code, day, localManifestCheck))
        statements.push_back(std::move(check));
    std::vector<db::Recordset> answers = month.send(statements);
    return RefusalOf(code, std::span(answers).subspan(1 + kScanLocks), localManifestCheck, rule);
}

// The line, stored by the insert only while the consignment has no line of
// the day, no delivery and, where tested, its local manifest line.
db::Connection::Statement FirstLineOfDayInsert(const CheckedCode& code, bool localManifestCheck,
                                               const PendingOwner& owner, const NewPendingLine& line) {
    db::Connection::Statement insert = PendingLineInsert(owner, line);
    insert.sql = localManifestCheck ? kInsertFirstLineOfDayOnLocalManifest : kInsertFirstLineOfDay;
    const db::DateTime day = owner.day.dateOnly();
    insert.params.insert(insert.params.end(),
                         {code.consignmentNo, code.origin, day, code.consignmentNo, code.origin});
    if (localManifestCheck)
        insert.params.insert(insert.params.end(), {code.consignmentNo, code.origin, day});
    return insert;
}

// Finds the line once its commit was made: the owner's unsaved line of that
// serial and consignment.
db::Connection::Statement StoredLine(const CheckedCode& code, const PendingOwner& owner, const NewPendingLine& line) {
    return {"SELECT 1 FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ? "
            "AND MachineId = ? AND RunsheetMode = ? AND SerialNo = ? AND RunsheetPrintStatus = 0",
            {code.consignmentNo, code.origin, owner.day.dateOnly(), owner.machine, owner.mode, line.serial}};
}

} // namespace

std::optional<ScanRefusal> StoreAcceptedLine(db::Connection& month, const CheckedCode& code, bool localManifestCheck,
                                             const PendingOwner& owner, const NewPendingLine& line, SameDayRule rule) {
    // Where an empty day lets the consignment on (every rule but the
    // redelivery's), the lock, the line that stores itself only while the
    // day holds none of the consignment and the checks go with the commit in
    // one trip, so the lock is held inside the server alone. The insert
    // decides; it is the transaction's first statement on a table, so
    // SQLite locks the month's file there and no other, and the checks
    // after it, under that lock, tell why it stored nothing.
    if (rule != SameDayRule::CodRedelivery) {
        std::vector<db::Connection::Statement> statements = scanLocks(month, code);
        statements.push_back(FirstLineOfDayInsert(code, localManifestCheck, owner, line));
        for (db::Connection::Statement& check : ConsignmentChecks(code, owner.day, localManifestCheck))
            statements.push_back(std::move(check));
        db::Transaction transaction(month, db::Transaction::Mode::New, db::Connection::Locking::AtFirstWrite);
        std::vector<db::Recordset> answers;
        // A commit that lost its answer and stored the line accepted it.
        if (!db::CommitOrReadBack(month, StoredLine(code, owner, line),
                                  [&] { answers = transaction.commitWith(statements); }) ||
            !answers[kScanLocks].eof())
            return std::nullopt;
        if (auto refusal =
                RefusalOf(code, std::span(answers).subspan(kScanLocks + 1), localManifestCheck, rule))
            return refusal;
    }
    // A line of the day that lets the consignment on again: the checks under
    // the lock decide before the line goes in with the commit.
    db::Transaction transaction(month, db::Transaction::Mode::New, db::Connection::Locking::AtFirstWrite);
    if (auto refusal = RefusalUnderLock(month, code, owner.day, localManifestCheck, rule))
        return refusal;
    db::CommitOrReadBack(month, StoredLine(code, owner, line),
                         [&] { transaction.commitWith({PendingLineInsert(owner, line)}); });
    return std::nullopt;
}

std::optional<ScanRefusal> ReplaceAcceptedLine(db::Connection& month, const CheckedCode& code,
                                               bool localManifestCheck, const PendingOwner& owner,
                                               const std::string& area, int serial, const ScannedValues& values,
                                               const std::string& user) {
    db::Transaction transaction(month, db::Transaction::Mode::New, db::Connection::Locking::AtFirstWrite);
    if (auto refusal = RefusalUnderLock(month, code, owner.day, localManifestCheck, SameDayRule::Scanner))
        return refusal;
    if (!UpdatePendingLine(month, owner, area, serial, values, user))
        return ScanRefusal{RefusalKind::LineGone,
                           "This line is no longer among the unsaved lines of this PC; nothing was changed."};
    transaction.commit();
    return std::nullopt;
}

bool HasStationBooking(const std::string& origin) { return origin == "ZNP" || origin == "ZIZ"; }

db::Connection::Statement BookingLookup(std::int64_t consignmentNo) {
    return {kBooking, {consignmentNo, kComputerBooking}};
}

std::optional<Booking> FindBooking(db::Connection& month, std::int64_t consignmentNo) {
    return BookingOf(month.query(kBooking, {consignmentNo, kComputerBooking}));
}

std::optional<Booking> BookingOf(const db::Recordset& row) {
    if (row.eof())
        return std::nullopt;
    Booking booking;
    booking.cancelled = !row.field(0).isNull() && row.field(0).asInteger() == 1;
    booking.mobile = row.field(1).asText();
    booking.consignee = row.field(2).asText();
    booking.weight = row.field(3).isNull() ? db::Decimal(0, 3) : row.field(3).asDecimal(3);
    return booking;
}

db::Connection::Statement ManifestLineLookup(const std::string& scannedCode, std::int64_t consignmentNo) {
    return {kManifestLine, {scannedCode, consignmentNo}};
}

std::optional<ManifestLine> ManifestLineOf(const db::Recordset& row) {
    if (row.eof())
        return std::nullopt;
    ManifestLine line;
    line.weight = row.field(0).isNull() ? db::Decimal(0, 3) : row.field(0).asDecimal(3);
    line.pieces = row.field(1).isNull() ? "1" : row.field(1).asText();
    return line;
}

} // namespace despatchly::runsheet
