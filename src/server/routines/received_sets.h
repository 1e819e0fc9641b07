#pragma once

// The sets of documents the main-office receiving compares, written once for
// the completion lists, their counts in the cumulative routine and the
// reports. A run sheet line is `d`, its header `m`; a received row is `r`.
// Consignments are compared as origin and number pairs.
//
// - a delivered line: reason "DE", "DEL" or "FD";
// - a non-delivery line: a reason that is neither empty nor one of those (a
//   line without a reason is neither);
// - received on a date: a received row of that run sheet date, any branch.

#include <string>

namespace despatchly::server::received {

// A line `alias` closed as not delivered.
inline std::string NonDeliveryLine(const std::string& alias) {
    return alias + ".ReasonCode <> '' AND " + alias + ".ReasonCode NOT IN ('DE', 'FD', 'DEL')";
}

// The lines of a date, each joined to its run sheet header.
inline constexpr const char* kLinesWithHeader =
    "FROM RunsheetDetails d JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo AND m.RunsheetDate = d.RunsheetDate ";

// The line's consignment has a received row of the line's date.
inline constexpr const char* kLineReceived =
    "EXISTS (SELECT 1 FROM Run_NonDel_Received_Details r WHERE r.Received_Date = d.RunsheetDate "
    "AND r.ConsignmentNo = d.ConsignmentNo AND r.Origin = d.Origin)";

// The not-received lines of the completion: after "WHERE" and the line's
// date and branch, non-delivery lines not received on their date with no
// delivered line of that date on any run sheet.
inline std::string NotReceivedConditions() {
    return " AND " + NonDeliveryLine("d") + " AND NOT " + kLineReceived +
           " AND NOT EXISTS (SELECT 1 FROM RunsheetDetails x WHERE x.RunsheetDate = d.RunsheetDate "
           "AND x.ConsignmentNo = d.ConsignmentNo AND x.Origin = d.Origin AND x.ReasonCode IN ('DE', 'DEL', 'FD'))";
}

// The excess received rows: after "WHERE" and the row's date and branch,
// rows whose consignment is on no non-delivery line of that date of a run
// sheet with a header, whatever its branch.
inline std::string ExcessConditions() {
    return " AND NOT EXISTS (SELECT 1 FROM RunsheetDetails x JOIN RunsheetMaster xm ON xm.RunsheetNo = x.RunsheetNo "
           "AND xm.RunsheetDate = x.RunsheetDate WHERE x.RunsheetDate = r.Received_Date "
           "AND x.ConsignmentNo = r.ConsignmentNo AND x.Origin = r.Origin AND " +
           NonDeliveryLine("x") + ")";
}

} // namespace despatchly::server::received
