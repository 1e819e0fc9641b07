#pragma once

// The statements a scan runs on the monthly database, from its checks to
// the stored line, in one place so the benchmark times exactly these.

#include <string>
#include <string_view>

namespace despatchly::runsheet::statements {

// A write that changes nothing: the first statement of a transaction locked
// at its first write, it takes the month's write lock (on SQLite the month's
// file alone) before the checks read under it.
inline constexpr std::string_view kMonthWriteLock = "UPDATE RunsheetDetails SET RunsheetNo = RunsheetNo WHERE 1 = 0";
inline constexpr std::string_view kOnLocalManifest =
    "SELECT 1 FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ? LIMIT 1";
// The latest delivery, so the message names the same run sheet every time.
inline constexpr std::string_view kDelivered =
    "SELECT RunsheetNo, RunsheetDate FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? "
    "AND ReasonCode = 'DE' ORDER BY RunsheetDate DESC, RunsheetNo DESC LIMIT 1";
inline constexpr std::string_view kLinesOfDay =
    "SELECT RunsheetNo, RCode, ReasonCode, DeliveryStatus, LoadDetails FROM RunsheetDetails "
    "WHERE ConsignmentNo = ? AND Origin = ? "
    "AND RunsheetDate = ? ORDER BY RunsheetNo";
// Run sheet entry reads only the bookings made by computer.
inline constexpr std::string_view kComputerBooking = "Computer";
// A cancelled booking wins over a valid one.
inline constexpr std::string_view kBooking =
    "SELECT CancelStatus, MOBILE_No, ToAddress1, Weight FROM Invoice WHERE ConsignmentNo = ? AND BookingMode = ? "
    "ORDER BY CancelStatus DESC LIMIT 1";
// The code as scanned, and its number, which lets the engine find the line by
// the manifest tables' index.
inline constexpr std::string_view kManifestLine =
    "SELECT Weight, NoOfPcs FROM VW_IMF_DOC_HOTC_DETAILS WHERE CONNO = ? AND ConsignmentNo = ? LIMIT 1";
inline constexpr std::string_view kPendingLineInto =
    "INSERT INTO RunsheetDetails (RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, GroupNo, SerialNo, "
    "DeliveryStatus, LoadDetails, RunsheetMode, RunsheetPrintStatus, Remarks, EntryTime, CreateUser, CreateDate, "
    "MachineId, Weight, Mobile_No, ConsigneeName, RS_SMS_Status, COD_AMOUNT, Ver_No, NoOfPcs, RCode, "
    "ConsigneeAddress1, ConsigneeAddress2, PCode, BranchCode) ";
inline constexpr std::string_view kPendingLineValues =
    "?, ?, ?, ?, ?, ?, ?, 'D', ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
inline const std::string kInsertPendingLine =
    std::string(kPendingLineInto) + "VALUES (" + std::string(kPendingLineValues) + ")";

// The line stored only while the consignment has no line of the day and no
// delivery (and, in the second form, is on the day's local manifest): what
// the checks accept at once, tested by the insert itself. It answers the
// line's serial when it stored it, nothing otherwise. After the line's
// values: number, origin and day; number and origin; then, in the second
// form, number, origin and day.
inline const std::string kFirstLineOfDaySelect =
    "SELECT " + std::string(kPendingLineValues) +
    " WHERE NOT EXISTS (SELECT 1 FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ?) "
    "AND NOT EXISTS (SELECT 1 FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND ReasonCode = 'DE') ";
inline const std::string kInsertFirstLineOfDay =
    std::string(kPendingLineInto) + kFirstLineOfDaySelect + "RETURNING SerialNo";
inline const std::string kInsertFirstLineOfDayOnLocalManifest =
    std::string(kPendingLineInto) + kFirstLineOfDaySelect +
    "AND EXISTS (SELECT 1 FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?) "
    "RETURNING SerialNo";

} // namespace despatchly::runsheet::statements
