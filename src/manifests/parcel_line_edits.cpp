/*
 * Loads the parcel lines of one date into memory for an editing grid and writes a single edited
 * row back to Run_HOTCManifest. Edits made through setValue stay in the row's shown text until
 * StoreParcelLine validates that text and updates the table. Each row also keeps the key it was
 * read with, apart from the shown text, and the update finds its line by that key. Storing does
 * not reload the rows; refresh does, and drops edits not yet stored.
 */
#include "manifests/parcel_line_edits.h"

#include "common/lookup_statement.h"
#include "common/text_fields.h"
#include "manifests/manifest_lines.h"
#include "manifests/scan_code.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/text.h"
#include "shell/server_values.h"

#include <array>
#include <stdexcept>

namespace despatchly::manifests {

namespace {

// The order must match both ParcelEditColumn and the SELECT in read(), since fields are fetched by
// position. The last three names belong to the key columns.
constexpr std::array<const char*, kParcelEditColumns + 3> kColumnNames = {
    "SerialNo", "Origin",     "ConsignmentNo", "Weight",     "Status",
    "Remarks",  "BranchCode", "ManifestDate",  "ManifestNo", "Destination"};
constexpr int kDateCol = kParcelEditColumns;
constexpr int kManifestNoCol = kParcelEditColumns + 1;
constexpr int kDestinationCol = kParcelEditColumns + 2;
// Weights are counted in thousandths, so the limit of 10'000'000'000 units below stands for
// 10,000,000.000 and the largest weight that passes is 9,999,999.999.
constexpr int kWeightScale = 3;
// What the Origin and BranchCode columns hold.
constexpr std::size_t kOriginLength = 10;
constexpr std::size_t kBranchLength = 15;
// Weights are stored with seven whole digits.
constexpr std::int64_t kWeightLimitUnits = 10'000'000'000;

// A NULL cell stays distinct from an empty one. Weights go through a decimal of fixed scale
// instead of the driver's own text.
std::optional<std::string> CellOf(const db::Value& value, int col) {
    if (value.isNull())
        return std::nullopt;
    if (col == kWeightCol)
        return value.asDecimal(kWeightScale).toString();
    return value.asText();
}

} // namespace

ParcelLineRows::ParcelLineRows(db::Connection& month, ParcelLineFilter filter)
    : month_(month), filter_(std::move(filter)), rows_(read()) {}

std::vector<ParcelLineRows::Line> ParcelLineRows::read() const {
    std::string sql =
        "SELECT SerialNo, Origin, ConsignmentNo, Weight, Status, Remarks, BranchCode, ManifestDate, ManifestNo, "
        "Destination "
        "FROM Run_HOTCManifest WHERE ManifestDate = ?";
    // Parameters are bound by position, so each optional condition must append its value in the
    // same step as its placeholder.
    db::Params params{filter_.date.dateOnly()};
    if (!filter_.branch.empty()) {
        sql += " AND BranchCode = ?";
        params.push_back(filter_.branch);
    }
    if (!filter_.destination.empty()) {
        sql += " AND Destination = ?";
        params.push_back(filter_.destination);
    }
    if (!filter_.originPrefix.empty()) {
        // The escape character named here has to be the one PrefixPattern puts before wildcards,
        // or a prefix containing % or _ would match other origins.
        sql += " AND Origin LIKE ? ESCAPE '!'";
        params.push_back(common::PrefixPattern(filter_.originPrefix));
    }
    // Several manifests of a date can each have a serial 1, so station and manifest number settle
    // the order among equal serials.
    sql += " ORDER BY SerialNo, Destination, ManifestNo";
    std::vector<Line> lines;
    for (db::Recordset rows = month_.query(sql, params); !rows.eof(); rows.moveNext()) {
        Line line;
        line.serialNo = static_cast<int>(rows.field(kSerialCol).asInteger());
        line.date = rows.field(kDateCol).asDateTime().dateOnly();
        line.manifestNo = rows.field(kManifestNoCol).isNull() ? 0 : rows.field(kManifestNoCol).asInteger();
        line.destination = rows.field(kDestinationCol).isNull() ? "" : rows.field(kDestinationCol).asText();
        for (int col = 0; col < kParcelEditColumns; ++col)
            line.shown.push_back(CellOf(rows.field(static_cast<std::size_t>(col)), col));
        lines.push_back(std::move(line));
    }
    return lines;
}

int ParcelLineRows::columnCount() const { return static_cast<int>(kColumnNames.size()); }

std::string ParcelLineRows::columnName(int col) const { return kColumnNames.at(static_cast<std::size_t>(col)); }

// Key columns are answered from the line's own fields, the others from its shown text. A row or
// column out of range throws, a negative one too, because the cast makes it a huge index.
std::optional<std::string> ParcelLineRows::value(int row, int col) const {
    const Line& line = rows_.at(static_cast<std::size_t>(row));
    if (col == kDateCol)
        return line.date.toIsoString();
    if (col == kManifestNoCol)
        return std::to_string(line.manifestNo);
    if (col == kDestinationCol)
        return line.destination;
    return line.shown.at(static_cast<std::size_t>(col));
}

// Key columns are refused. The serial cell can be changed, but only as shown text: Line::serialNo
// keeps the value read, so the update still reaches the same line.
bool ParcelLineRows::setValue(int row, int col, std::optional<std::string> value) {
    if (col < 0 || col >= kParcelEditColumns)
        return false;
    rows_.at(static_cast<std::size_t>(row)).shown.at(static_cast<std::size_t>(col)) = std::move(value);
    return true;
}

// The old rows are replaced only after read() has returned, so a failed query leaves them as they
// were.
void ParcelLineRows::refresh() { rows_ = read(); }

bool ParcelConsignmentExists(db::Connection& month, const std::string& origin, std::int64_t consignmentNo) {
    return !month.query("SELECT SerialNo FROM Run_HOTCManifest WHERE ConsignmentNo = ? AND Origin = ?",
                        {consignmentNo, origin})
                .eof();
}

// The check runs on the rescaled value because that is what gets stored: 9999999.999 gives
// 9,999,999,999 units and passes, 10000000 gives 10,000,000,000 and fails.
bool StorableWeight(const db::Decimal& kilograms) {
    const db::Decimal kept = kilograms.rescaled(kWeightScale);
    return kept.units() >= 0 && kept.units() < kWeightLimitUnits;
}

bool StoreParcelLine(db::Connection& month, const ParcelLineRows& rows, int row, const std::string& user) {
    const ParcelLineRows::Line& line = rows.line(row);
    // A NULL cell counts as empty text here. An empty number or weight is then refused below,
    // while an empty origin or branch is stored as empty text.
    auto text = [&line](int col) { return common::Trim(line.shown.at(static_cast<std::size_t>(col)).value_or("")); };
    const auto number = StoredNumber(text(kNumberCol));
    const auto weight = db::Decimal::tryParse(text(kWeightCol));
    if (!number || !weight || !StorableWeight(*weight))
        throw std::invalid_argument("The consignment number or the weight cannot be stored.");
    if (ui::charCount(text(kOriginCol)) > kOriginLength || ui::charCount(text(kBranchCol)) > kBranchLength)
        throw std::invalid_argument("The origin or the branch code is longer than its column.");
    // The same rescaled weight goes into the UPDATE and into the read-back, so the two compare
    // equal.
    const db::Decimal kept = weight->rescaled(kWeightScale);
    const db::DateTime now = shell::GetServerDate();
    db::Transaction transaction(month);
    // Origin and consignment number are absent from the WHERE clause since this edit may change
    // them.
    const long long changed = month.execute(
        "UPDATE Run_HOTCManifest SET Origin = ?, ConsignmentNo = ?, Weight = ?, BranchCode = ?, ModiUser = ?, "
        "ModiDate = ? WHERE ManifestDate = ? AND ManifestNo = ? AND Destination = ? AND SerialNo = ?",
        {text(kOriginCol), *number, kept, text(kBranchCol), user, now, line.date,
         line.manifestNo, line.destination, line.serialNo});
    // Leaves before the commit, so the transaction ends without keeping the change.
    if (changed != 1)
        return false;
    static const std::string kStored =
        EditedLineText(ManifestKind::Parcel, "Weight = ? AND BranchCode = ? AND ModiUser = ?");
    // Pairs the unchanged key with the new origin and number, which are what the line holds once
    // the commit has gone through.
    const LineRef edited{{line.date, line.manifestNo, line.destination, line.serialNo}, text(kOriginCol), *number};
    // The commit is passed in as a callback so that, if its answer is lost, the look-up can tell
    // whether the line already holds the new values.
    db::CommitOrReadBack(month, EditedLineLookup(kStored, edited, edited.origin, edited.consignmentNo,
                                                 {kept, text(kBranchCol), user}),
                         [&] { transaction.commit(); });
    return true;
}

} // namespace despatchly::manifests
