#include "runsheet/entry/scan_checks.h"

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

} // namespace

std::string ShortDate(const db::DateTime& date) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%s-%02d", date.day, kMonths[(date.month + 11) % 12], date.year % 100);
    return text;
}

std::optional<ScanRefusal> ConsignmentRefusal(db::Connection& month, const CheckedCode& code, const db::DateTime& day,
                                              bool localManifestCheck, SameDayRule rule) {
    const db::DateTime date = day.dateOnly();
    if (localManifestCheck && month.query(kOnLocalManifest, {code.consignmentNo, code.origin, date}).eof())
        return ScanRefusal{RefusalKind::NotOnLocalManifest, prefix(code) + " Not Scanned in Local Manifest"};
    db::Recordset delivered = month.query(kDelivered, {code.consignmentNo, code.origin});
    if (!delivered.eof())
        return ScanRefusal{RefusalKind::Delivered, prefix(code) + " Already Delivered in R.S No." +
                                                       delivered.field(0).asText() + " " +
                                                       ShortDate(delivered.field(1).asDateTime())};
    for (db::Recordset lines = month.query(kLinesOfDay, {code.consignmentNo, code.origin, date}); !lines.eof();
         lines.moveNext())
        if (auto refusal = sameDayRefusal(code, lines, rule))
            return ScanRefusal{RefusalKind::OnRunsheetToday, *refusal};
    return std::nullopt;
}

void TakeScanLock(db::Connection& month) {
    if (month.execute(kTakeScanLock) == 0) {
        month.execute(kMakeScanLock);
        month.execute(kTakeScanLock);
    }
}

std::optional<ScanRefusal> StoreAcceptedLine(db::Connection& month, const CheckedCode& code, bool localManifestCheck,
                                             const PendingOwner& owner, const NewPendingLine& line, SameDayRule rule) {
    db::Transaction transaction(month);
    TakeScanLock(month);
    if (auto refusal = ConsignmentRefusal(month, code, owner.day, localManifestCheck, rule))
        return refusal;
    InsertPendingLine(month, owner, line);
    transaction.commit();
    return std::nullopt;
}

std::optional<ScanRefusal> ReplaceAcceptedLine(db::Connection& month, const CheckedCode& code,
                                               bool localManifestCheck, const PendingOwner& owner,
                                               const std::string& area, int serial, const ScannedValues& values,
                                               const std::string& user) {
    db::Transaction transaction(month);
    TakeScanLock(month);
    if (auto refusal = ConsignmentRefusal(month, code, owner.day, localManifestCheck))
        return refusal;
    if (!UpdatePendingLine(month, owner, area, serial, values, user))
        return ScanRefusal{RefusalKind::LineGone,
                           "This line is no longer among the unsaved lines of this PC; nothing was changed."};
    transaction.commit();
    return std::nullopt;
}

bool HasStationBooking(const std::string& origin) { return origin == "ZNP" || origin == "ZIZ"; }

std::optional<Booking> FindBooking(db::Connection& month, std::int64_t consignmentNo) {
    db::Recordset row = month.query(kBooking, {consignmentNo, kComputerBooking});
    if (row.eof())
        return std::nullopt;
    Booking booking;
    booking.cancelled = !row.field(0).isNull() && row.field(0).asInteger() == 1;
    booking.mobile = row.field(1).asText();
    booking.consignee = row.field(2).asText();
    booking.weight = row.field(3).isNull() ? db::Decimal(0, 3) : row.field(3).asDecimal(3);
    return booking;
}

std::optional<ManifestLine> FindManifestLine(db::Connection& month, const std::string& scannedCode,
                                             std::int64_t consignmentNo) {
    db::Recordset row = month.query(kManifestLine, {scannedCode, consignmentNo});
    if (row.eof())
        return std::nullopt;
    ManifestLine line;
    line.weight = row.field(0).isNull() ? db::Decimal(0, 3) : row.field(0).asDecimal(3);
    line.pieces = row.field(1).isNull() ? "1" : row.field(1).asText();
    return line;
}

} // namespace despatchly::runsheet
