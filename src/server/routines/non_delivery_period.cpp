// NonDelivery: the non-delivery actions of a period, counted per reason or
// per branch into NonDelivery_temp, or listed one per action into
// NonDeliveryCosignment_temp. Every action with a consignment number counts
// once, misroutes too; it is local when its destination is the company's
// city, every other one (no destination included) counts under Others. The
// branch and the reason, when given, narrow the actions. It replaces the
// rows of the run of the program that runs it only (work_rows.h).

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <array>
#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "NonDelivery";

constexpr std::string_view kCompanyCity = "SELECT city FROM VERURORAZIRIRE..CompanyMaster";

// The actions of the period: the dates first, then the branch and the
// reason when they are given.
constexpr std::string_view kActionTable = " FROM tab_NonDelivery n";
constexpr std::string_view kActions = " WHERE n.NDDate >= ? AND n.NDDate <= ? AND n.ConsignNo IS NOT NULL";
constexpr std::string_view kOfBranch = " AND n.BranchCode = ?";
constexpr std::string_view kOfReason = " AND n.ReasonCode = ?";

constexpr std::string_view kBranchName =
    "(SELECT b.BranchName FROM VERURORAZIRIRE..BranchMaster b WHERE b.BranchCode = g.Code "
    "ORDER BY b.BranchName LIMIT 1)";
constexpr std::string_view kBranchAndCity =
    " LEFT JOIN VERURORAZIRIRE..BranchMaster b ON b.BranchCode = n.BranchCode "
    "LEFT JOIN (SELECT CityName, MIN(CityCode) AS CityCode FROM CityMaster GROUP BY CityName) c "
    "ON c.CityName = n.Destination";
constexpr std::string_view kReasonName =
    "(SELECT r.ReasonName FROM Run_ReasonMaster r WHERE r.ReasonCode = g.Code ORDER BY r.ReasonName LIMIT 1)";

// A summary kind: the column it groups by and where the group's name is.
struct SummaryKind {
    std::string_view kind;
    std::string_view column;
    std::string_view name;
};
constexpr std::array<SummaryKind, 2> kSummaries = {{
    {"Reasonwise", "ReasonCode", kReasonName},
    {"Branchwise", "BranchCode", kBranchName},
}};
constexpr std::string_view kConsignments = "ConsignmentNo";

constexpr std::string_view kSummaryTable = "NonDelivery_temp";
constexpr std::string_view kConsignmentTable = "NonDeliveryCosignment_temp";

// The company's city comes first, then the conditions of kActions.
std::string summaryFill(const SummaryKind& kind, const std::string& conditions) {
    const std::string code = "COALESCE(n." + std::string(kind.column) + ", '')";
    return "INSERT INTO NonDelivery_temp (PCName, RunKey, FilledAt, Code, Name, Locals, Others, NonDelivery) "
           "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), g.Code, COALESCE(" +
           std::string(kind.name) +
           ", ''), g.Locals, g.Total - g.Locals, g.Total FROM (SELECT " + code +
           " AS Code, SUM(CASE WHEN n.Destination = ? THEN 1 ELSE 0 END) AS Locals, COUNT(*) AS Total" +
           std::string(kActionTable) + conditions + " GROUP BY " + code + ") g";
}

// One row per action, its branch's name and its destination's first city
// code joined once rather than looked up row by row.
std::string consignmentFill(const std::string& conditions) {
    return "INSERT INTO NonDeliveryCosignment_temp (PCName, RunKey, FilledAt, Code, Name, Orgin, Consignment, Reason) "
           "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), COALESCE(n.BranchCode, ''), COALESCE(b.BranchName, ''), "
           "COALESCE(c.CityCode, ''), "
           "CAST(n.ConsignNo AS TEXT), COALESCE(n.ReasonCode, '')" +
           std::string(kActionTable) + std::string(kBranchAndCity) + conditions;
}

db::Recordset periodCounts(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 6);
    const std::string kind = textInput(kRoutine, p, 0);
    const db::DateTime from = dateInput(kRoutine, p, 1).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 2).dateOnly();
    const std::string branch = optionalTextInput(p, 3);
    const std::string reason = optionalTextInput(p, 4);
    const SummaryKind* summary = nullptr;
    for (const SummaryKind& entry : kSummaries)
        if (entry.kind == kind) summary = &entry;
    if (!summary && kind != kConsignments)
        throw db::DbError(db::DbError::Code::Usage, std::string(kRoutine) + ": no report kind \"" + kind + "\"");

    std::string conditions(kActions);
    db::Params params;
    if (summary) {
        db::Recordset company = connection.query(kCompanyCity);
        params.push_back(company.eof() ? std::string() : company.field(std::size_t{0}).asText());
    }
    params.push_back(from);
    params.push_back(to);
    if (!branch.empty()) {
        conditions += kOfBranch;
        params.push_back(branch);
    }
    if (!reason.empty()) {
        conditions += kOfReason;
        params.push_back(reason);
    }
    const std::string fill = summary ? summaryFill(*summary, conditions) : consignmentFill(conditions);
    RefillRunRows(connection, summary ? kSummaryTable : kConsignmentTable,
                  [&] { connection.execute(fill, params); });
    return {};
}

} // namespace

void installNonDeliveryPeriodRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, periodCounts); }

} // namespace despatchly::server
