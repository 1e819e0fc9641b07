#pragma once

// The statements of a consignment added to a saved run sheet, for the
// screens and for the benchmark that runs them bare.

#include <string_view>

namespace despatchly::runsheet::saved_statements {

inline constexpr std::string_view kLines =
    "SELECT Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, Weight, LineId "
    "FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? ORDER BY SerialNo, LineId";
inline constexpr std::string_view kCount = "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ?";
// The next serial, the highest group + 1 and the line count + 1.
inline constexpr std::string_view kNextNumbers =
    "SELECT COALESCE(MAX(SerialNo), 0) + 1, COALESCE(MAX(GroupNo), 0) + 1, COUNT(*) + 1 FROM RunsheetDetails "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";
inline constexpr std::string_view kInsert =
    "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
    "ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, GroupNo, SerialNo, DeliveryStatus, LoadDetails, "
    "RunsheetMode, RunsheetPrintStatus, EntryTime, CreateUser, CreateDate, MachineId, Weight, Ver_No, PageNo, "
    "Bar_RSNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'D', ?, ?, 1, ?, ?, SERVER_NOW(), ?, ?, ?, ?, ?)";
inline constexpr std::string_view kCountBy =
    "UPDATE RunsheetMaster SET DocumentsCount = DocumentsCount + ?, ModiUser = ?, ModiDate = SERVER_NOW() "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";
inline constexpr std::string_view kCountOnPcDate =
    "UPDATE RunsheetMaster SET DocumentsCount = DocumentsCount + ?, ModiUser = ?, ModiDate = ? "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";
} // namespace despatchly::runsheet::saved_statements
