/*
 * Answers what a COD scan must know about an area and a consignment, reading through the
 * connection it is given. CodAreaBranch and IsCodAreaOfBranch are single queries, while
 * LookUpCodScan gathers its reads into one list, sends them together and picks the answers apart
 * by position. CodDayRule turns the load number into the rule used to judge the day's run sheets.
 */
#include "cod/cod_scan_checks.h"

#include <span>
#include <string_view>
#include <vector>

namespace despatchly::cod {

namespace {

constexpr std::string_view kCodAreaOfBranch =
    "SELECT 1 FROM Run_AreaMaster WHERE AreaCode = ? AND BranchCode = ? AND Area_TypeID = 6 AND ActiveStatus = 1";
// When several rows match, the lowest branch code is taken, so the answer does not depend on row
// order.
constexpr std::string_view kCodAreaBranch =
    "SELECT BranchCode FROM Run_AreaMaster WHERE AreaCode = ? AND Area_TypeID = 6 ORDER BY BranchCode LIMIT 1";
constexpr std::string_view kWeightArea =
    "SELECT 1 FROM tbl_IMF_Weight_Update_Area WHERE AreaCode = ? AND Wgt_Status = 1 LIMIT 1";
// Parcel manifest lines come before document manifest lines, each kind in
// the order it arrived.
constexpr std::string_view kManifestWeight =
    "SELECT Weight FROM ("
    "SELECT Weight, 0 AS Kind, ManifestDate, ManifestNo, SerialNo FROM Run_HOTCManifest "
    "WHERE ConsignmentNo = ? AND Origin = ? "
    "UNION ALL "
    "SELECT Weight, 1 AS Kind, ManifestDate, ManifestNo, SerialNo FROM Run_Manifest "
    "WHERE ConsignmentNo = ? AND Origin = ?) AS lines "
    "ORDER BY Kind, ManifestDate, ManifestNo, SerialNo LIMIT 1";

} // namespace

// Load 2 is the re-delivery; any other number, 0 included, counts as the first trip.
runsheet::SameDayRule CodDayRule(int loadNo) {
    return loadNo == 2 ? runsheet::SameDayRule::CodRedelivery : runsheet::SameDayRule::CodFirstTrip;
}

bool IsCodAreaOfBranch(db::Connection& month, const std::string& area, const std::string& branch) {
    return !month.query(kCodAreaOfBranch, {area, branch}).eof();
}

std::optional<std::string> CodAreaBranch(db::Connection& month, const std::string& area) {
    db::Recordset row = month.query(kCodAreaBranch, {area});
    if (row.eof())
        return std::nullopt;
    return row.field(0).asText();
}

CodScanLookup LookUpCodScan(db::Connection& month, const runsheet::CheckedCode& code, const std::string& area,
                            const db::DateTime& day, bool localManifestCheck, int loadNo) {
    // The first two places belong to the weight reads. The manifest query has four placeholders,
    // so number and origin are given twice, once for each half of the union.
    std::vector<db::Connection::Statement> reads{
        {kWeightArea, {area}},
        {kManifestWeight, {code.consignmentNo, code.origin, code.consignmentNo, code.origin}}};
    for (db::Connection::Statement& check : runsheet::ConsignmentChecks(code, day, localManifestCheck))
        reads.push_back(std::move(check));
    std::vector<db::Recordset> answers = month.send(reads);
    CodScanLookup lookup;
    // Skips the two weight answers. RefusalOf needs the same localManifestCheck that built the
    // checks, or answers and checks would not line up.
    lookup.refusal =
        runsheet::RefusalOf(code, std::span(answers).subspan(2), localManifestCheck, CodDayRule(loadNo));
    lookup.weightArea = !answers[0].eof();
    // No line, or a line with a null weight, leaves the default of 0.
    if (!answers[1].eof() && !answers[1].field(0).isNull())
        lookup.manifestWeight = answers[1].field(0).asDecimal(3);
    return lookup;
}

} // namespace despatchly::cod
