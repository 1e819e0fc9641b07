/*
 * Puts master rows and consignment rows straight into the database through gMainConnection, so
 * that a query screen has something to find. The constructor registers the screens and adds the
 * area, reason and city names that the codes in later rows refer to. The insert methods then add
 * one row a call, and twoRunsheets combines them into a ready history. Optional texts go through
 * two TextOrNull overloads that differ in what counts as missing.
 */
#include "query_station.h"

#include "platform/db/connection.h"
#include "queries/query_screens.h"

namespace despatchly::testing {

using namespace common;

// Only a null pointer becomes Null here; an empty literal stays a text of length zero.
db::Value TextOrNull(const char* text) { return text ? db::Value(std::string(text)) : db::Value(); }

namespace {

// For std::string fields, which have no null state, the empty string means no value. A const char*
// argument still picks the overload above, as that is the exact match.
db::Value TextOrNull(const std::string& text) { return text.empty() ? db::Value() : db::Value(text); }

} // namespace

QueryStation::QueryStation() {
    queries::RegisterQueryScreens();
    gMainBranchName = "ZENPUR MAIN";
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES ('A1', 'GANDHI NAGAR')");
    gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DA', 'DOOR LOCKED')");
    gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('AS', 'ADDRESS SHIFTED')");
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ABC', 'ABCPUR')");
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('XYZ', 'XYZNAGAR')");
}

void QueryStation::line(const QueryLine& l, long long con) {
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, SerialNo, "
        "RunsheetMode, LoadDetails, RunsheetPrintStatus, DeliveryStatus, ReasonCode, ConsignorName, ConsignorAddress1, "
        "ConsignorAddress2) VALUES (?, ?, ?, 'S7', ?, ?, ?, 'Scanner', 1, ?, ?, ?, ?, ?, ?)",
        {l.runsheetNo, Day(l.day), l.area, l.origin, con, l.serial,
         l.printed, l.delivery, TextOrNull(l.reason), TextOrNull(l.consignor[0]), TextOrNull(l.consignor[1]),
         TextOrNull(l.consignor[2])});
}

// The reference number is taken and then raised, so the first two actions of a station get 800001
// and 800002. It is a member, so the count goes on whichever consignment is passed.
void QueryStation::action(const QueryAction& a, long long con) {
    gMainConnection->execute(
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, FromAddr1, ToAddr1, "
        "ToAddr2, ToAddr3, ReasonCode, Status, RemainderNo, FDestination) "
        "VALUES (?, ?, ?, ?, 'ZNP', 'SENDER', ?, ?, ?, ?, ?, ?, ?)",
        {nextReference_++, Day(a.day), con, a.city, TextOrNull(a.to[0]), TextOrNull(a.to[1]), TextOrNull(a.to[2]),
         TextOrNull(a.reason), a.status, a.remainderNo, TextOrNull(a.fDestination)});
}

void QueryStation::postCard(int day, const std::string& origin, const std::string& reason, long long con) {
    // This table is given the consignment number as text, while the other inserts bind it as a
    // number.
    gMainConnection->execute(
        "INSERT INTO PostCardEntry (EntryDate, ConsignmentNo, Orgin, BranchCode, PostCardReason) VALUES (?, ?, ?, "
        "'ZNP', ?)",
        {Day(day), std::to_string(con), origin, reason});
}

void QueryStation::manifest(int day, const std::string& origin, int manifestNo, long long con) {
    gMainConnection->execute(
        "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight, "
        "Status, Remarks) VALUES (?, ?, 'OTC1', ?, ?, 4, 0.5, 'NORMAL', 'SHORT')",
        {Day(day), manifestNo, origin, con});
}

// What is not set here comes from the struct defaults: the first line is printed, delivered and
// without a reason. The action falls on 6 January, the day of the undelivered line, and takes the
// same reason DA by default.
void QueryStation::twoRunsheets() {
    line({.day = 5, .runsheetNo = 11, .serial = 3});
    line({.day = 6, .delivery = "N", .runsheetNo = 12, .serial = 7, .reason = "DA"});
    action({.day = 6});
    postCard(8, "ABC", "NOT CONTACTABLE");
    manifest(5, "ABC", 21);
}

std::vector<std::string> QueryStation::Row(const ui::FlexGrid& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(row, c));
    return cells;
}

} // namespace despatchly::testing
