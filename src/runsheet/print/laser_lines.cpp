/*
 * Loads run sheet lines for printing and stores the page data afterwards. ReadLaserLines turns
 * rows into LaserLine values, PageStamp turns a drawn line into a stamp, and WriteLaserStamps
 * saves the collected stamps in one transaction. The pagePrinted flag set while reading decides
 * both the stamp's kind and the foot label, so both reflect the state before this print.
 */
#include "runsheet/print/laser_lines.h"

#include "common/shared_state.h"
#include "runsheet/print/laser_fields.h"

#include <cstdio>

namespace despatchly::runsheet {

namespace {

// Ends inside the WHERE clause so that ReadLaserLines can append an origin condition and then
// kLineOrder; both additions need their leading blank.
constexpr const char* kRunsheetLines =
    "SELECT LineId, Origin, ConsignmentNo, PageNo, Bar_RSNo, RunsheetPrintStatus, Weight, NoOfPcs, ConsigneeName, "
    "ConsigneeAddress1, ConsigneeAddress2, Mobile_No, COD_AMOUNT, CreateUser, CreateDate, BranchCode "
    "FROM RunsheetDetails "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";
// LineId settles the order of lines that share a serial number.
constexpr const char* kLineOrder = " ORDER BY SerialNo, LineId";

// The three updates take their placeholders in the same order (serial, page, barcode number, line
// id) because WriteLaserStamps binds them with one shared parameter list.
constexpr const char* kStampFirstPrint =
    "UPDATE RunsheetDetails SET RunsheetPrintStatus = 1, SerialNo = ?, PageNo = ?, Bar_RSNo = ? WHERE LineId = ?";
constexpr const char* kStampPageData =
    "UPDATE RunsheetDetails SET SerialNo = ?, PageNo = ?, Bar_RSNo = ? WHERE LineId = ?";
constexpr const char* kStampReprint =
    "UPDATE RunsheetDetails SET SerialNo = ?, PageNo = ?, Bar_RSNo = ?, Transfer_Status = 0 WHERE LineId = ?";

// Keeps a NULL column apart from an empty text.
std::optional<std::string> optionalText(const db::Value& value) {
    if (value.isNull()) return std::nullopt;
    return value.asText();
}

// The entry screens stamp a line with the server time to the millisecond.
std::string entryTimeOf(const db::Value& value) {
    if (value.isNull()) return {};
    const db::DateTime stamp = value.asDateTime();
    // The text needs 12 characters and a terminator; 9:05:07 and 42 ms becomes "09:05:07.042".
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", stamp.hour, stamp.minute, stamp.second,
                  stamp.millisecond);
    return text;
}

std::optional<db::Decimal> optionalDecimal(const db::Value& value, int scale) {
    if (value.isNull()) return std::nullopt;
    return value.asDecimal(scale);
}

const char* stampStatement(LaserLineStamp::Kind kind) {
    switch (kind) {
    case LaserLineStamp::Kind::FirstPrint: return kStampFirstPrint;
    case LaserLineStamp::Kind::Reprint: return kStampReprint;
    // PageData leaves the switch for the final return, which also gives any other value a valid
    // statement.
    case LaserLineStamp::Kind::PageData: break;
    }
    return kStampPageData;
}

} // namespace

std::vector<LaserLine> ReadLaserLines(db::Connection& month, std::int64_t runsheetNo, const db::DateTime& date,
                                      LaserPass pass) {
    std::string statement = kRunsheetLines;
    // The parameters must follow the order of the question marks: number, date, then the station
    // code if a pass asks for it. The time of day is dropped from the date.
    db::Params params{runsheetNo, date.dateOnly()};
    if (pass != LaserPass::WholeRunsheet) {
        // In SQL a NULL origin satisfies neither <> nor =, so such a line is read only by
        // WholeRunsheet.
        statement += pass == LaserPass::OtherStations ? " AND Origin <> ?" : " AND Origin = ?";
        params.push_back(common::gStationCode);
    }
    statement += kLineOrder;
    std::vector<LaserLine> lines;
    for (db::Recordset rows = month.query(statement, params); !rows.eof(); rows.moveNext()) {
        LaserLine line;
        line.lineId = rows["LineId"].asInteger();
        line.origin = rows["Origin"].asText();
        line.consignmentNo = rows["ConsignmentNo"].isNull() ? 0 : rows["ConsignmentNo"].asInteger();
        line.pagePrinted = !rows["PageNo"].isNull() && !rows["Bar_RSNo"].isNull();
        if (!rows["PageNo"].isNull()) line.pageNo = rows["PageNo"].asInteger();
        // A NULL status becomes -1 rather than 0, because PageStamp treats 0 as a line awaiting
        // its first print.
        line.printStatus = rows["RunsheetPrintStatus"].isNull() ? -1 : rows["RunsheetPrintStatus"].asInteger();
        line.weight = optionalDecimal(rows["Weight"], 3);
        if (!rows["NoOfPcs"].isNull()) line.pieces = rows["NoOfPcs"].asInteger();
        line.consignee = optionalText(rows["ConsigneeName"]);
        line.address1 = optionalText(rows["ConsigneeAddress1"]);
        line.address2 = optionalText(rows["ConsigneeAddress2"]);
        line.mobile = optionalText(rows["Mobile_No"]);
        line.cod = optionalDecimal(rows["COD_AMOUNT"], 2);
        line.createUser = rows["CreateUser"].asText();
        line.entryTime = entryTimeOf(rows["CreateDate"]);
        line.branchCode = rows["BranchCode"].asText();
        lines.push_back(std::move(line));
    }
    return lines;
}

LaserLineStamp PageStamp(const LaserLine& line, int serialNo, int pageNo, std::int64_t runsheetNo) {
    // A line with both page fields set is a Reprint whatever its status. Otherwise status 0 gives
    // FirstPrint, and any other status, including the -1 for NULL, gives PageData, which leaves
    // the status column alone.
    LaserLineStamp::Kind kind = LaserLineStamp::Kind::Reprint;
    if (!line.pagePrinted)
        kind = line.printStatus == 0 ? LaserLineStamp::Kind::FirstPrint : LaserLineStamp::Kind::PageData;
    // Run sheet 12, page 3 stores 1203, the number LaserDrsText puts in that page's header.
    return {line.lineId, kind, serialNo, pageNo, LaserDrsNumber(runsheetNo, pageNo)};
}

const char* PrintLabel(const LaserLine& line) { return line.pagePrinted ? "Reprinted on:" : "Printed on:"; }

void WriteLaserStamps(db::Connection& month, const std::vector<LaserLineStamp>& stamps) {
    // An update that throws leaves the function before commit is reached. Stamps run in list
    // order, so if a line appears twice its later stamp stands.
    db::Transaction transaction(month);
    for (const LaserLineStamp& stamp : stamps)
        month.execute(stampStatement(stamp.kind), {stamp.serialNo, stamp.pageNo, stamp.barRsNo, stamp.lineId});
    transaction.commit();
}

} // namespace despatchly::runsheet
