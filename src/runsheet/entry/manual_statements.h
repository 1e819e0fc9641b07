#pragma once

// The statements a scan of the scanner manual run sheet runs, from the look-up
// of the consignment's lines to the stored line, in one place so the
// benchmark times exactly these.

#include <string_view>

namespace despatchly::runsheet::manual_statements {

inline constexpr std::string_view kConsignmentLines =
    "SELECT d.RunsheetNo, d.RunsheetDate, d.ReasonCode, d.SerialNo, d.PageNo, d.BranchCode, d.StaffCode, "
    "a.AreaName FROM RunsheetDetails d LEFT JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode "
    "WHERE d.ConsignmentNo = ? AND d.Origin = ? ORDER BY d.RunsheetDate, d.RunsheetNo, d.SerialNo";
inline constexpr std::string_view kFirstLineOfNumber =
    "SELECT AreaCode, StaffCode FROM RunsheetDetails WHERE RunsheetNo = ? "
    "ORDER BY RunsheetDate, RunsheetMode, SerialNo LIMIT 1";
inline constexpr std::string_view kCountLines =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ?";
inline constexpr std::string_view kInsertLine =
    "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, GroupNo, "
    "SerialNo, DeliveryStatus, LoadDetails, RunsheetMode, RunsheetPrintStatus, EntryTime, CreateUser, CreateDate, "
    "MachineId, Bar_RSNo, Remarks, Weight, Ver_No, ReasonCode, RCode, BranchCode) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'D', ?, ?, 0, ?, ?, SERVER_NOW(), ?, ?, ?, ?, ?, ?, ?, ?)";

} // namespace despatchly::runsheet::manual_statements
