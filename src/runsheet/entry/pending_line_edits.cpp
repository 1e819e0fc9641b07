/*
 * Loads one PC's pending lines into memory as rows of optional text, and writes a changed row back
 * to the line it came from. Each row keeps two copies of its cells, the text last read and the
 * text now in the grid, and comparing them tells a store whether the consignment was changed. Cell
 * text becomes a database value only at the store, which fails if a number or weight cannot be
 * converted. The store leaves the row object untouched, so its last-read copy is out of date until
 * refresh() runs.
 */
#include "runsheet/entry/pending_line_edits.h"

#include "platform/db/lost_commit.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/scan_checks.h"

#include <algorithm>
#include <array>
#include <map>

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kAnyUnprinted =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetMode = ? AND RunsheetDate = ? AND RunsheetPrintStatus = 0";
// Before the condition on the owner's lines.
constexpr std::string_view kReadLines =
    "SELECT Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, Weight, Mobile_No, LineId "
    "FROM RunsheetDetails WHERE ";
constexpr std::string_view kInLocalManifest =
    "SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?";
// No condition on mode, PC or print status, so a line finds itself here as long as its origin and
// number are unchanged.
constexpr std::string_view kOnDay =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ?";
// Only while the line is still one of the owner's pending lines: the
// condition on them follows.
constexpr std::string_view kStoreLine =
    "UPDATE RunsheetDetails SET Origin = ?, ConsignmentNo = ?, ConsigneeName = ?, ConsigneeAddress1 = ?, "
    "ConsigneeAddress2 = ?, Weight = ?, Mobile_No = ? WHERE LineId = ? AND ";
// The line as the store leaves it, for a commit whose answer was lost.
constexpr std::string_view kStoredLine =
    "SELECT 1 FROM RunsheetDetails WHERE Origin IS NOT DISTINCT FROM ? AND ConsignmentNo IS NOT DISTINCT FROM ? "
    "AND ConsigneeName IS NOT DISTINCT FROM ? AND ConsigneeAddress1 IS NOT DISTINCT FROM ? "
    "AND ConsigneeAddress2 IS NOT DISTINCT FROM ? AND Weight IS NOT DISTINCT FROM ? "
    "AND Mobile_No IS NOT DISTINCT FROM ? AND LineId = ?";
constexpr std::string_view kRunsheetNoOf =
    "SELECT RunsheetNo FROM RunsheetDetails WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ? "
    "ORDER BY LineId";

// Must keep the order of EditColumn and of the SELECT in kReadLines, since all three are matched
// by position.
constexpr std::array<const char*, kEditColumns + 1> kColumnNames = {
    "Origin", "ConsignmentNo", "ConsigneeName", "ConsigneeAddress1", "ConsigneeAddress2", "Weight", "Mobile_No",
    "LineId"};
// The key follows the seven editable columns, so its index is 7, equal to kEditColumns.
constexpr int kKeyCol = kEditColumns;

// The widest number the consignment number column keeps.
constexpr std::size_t kMaxNumberDigits = 18;
// Weights are kept with three decimals and nine whole digits.
constexpr int kWeightScale = 3;
// Counted in thousandths: 1,000,000,000.000 is the first weight refused and 999,999,999.999 the
// largest kept.
constexpr std::int64_t kWeightLimitUnits = 1'000'000'000'000;

// NULL stays an empty optional, distinct from empty text, so an untouched NULL cell is written
// back as NULL.
std::optional<std::string> cellOf(const db::Value& value, int col) {
    if (value.isNull())
        return std::nullopt;
    if (col == kWeightCol)
        return value.asDecimal(kWeightScale).toString();
    if (col == kNumberCol)
        return std::to_string(value.asInteger());
    return value.asText();
}

db::Value textValue(const std::optional<std::string>& cell) { return cell ? db::Value(*cell) : db::Value(); }

// The statement must be a COUNT: it yields a row even when nothing matches, so the field is read
// without an eof test.
bool exists(db::Connection& month, std::string_view sql, const db::Params& params) {
    return month.query(sql, params).field(0).asInteger() > 0;
}

// Two kinds of nothing: an empty optional means the text cannot be stored, while a null db::Value
// inside it means the cell is empty and NULL is to be written. numberValue follows the same
// scheme.
std::optional<db::Value> weightValue(const std::optional<std::string>& cell) {
    if (!cell)
        return db::Value();
    const auto weight = db::Decimal::tryParse(TrimBlanks(*cell));
    if (!weight)
        return std::nullopt;
    const db::Decimal kept = weight->rescaled(kWeightScale);
    // Tested after rescaling, because the limit is in units of the kept scale: 2.5 becomes 2500
    // units here.
    if (kept.units() >= kWeightLimitUnits || kept.units() <= -kWeightLimitUnits)
        return std::nullopt;
    return db::Value(kept);
}

std::optional<db::Value> numberValue(const std::optional<std::string>& cell) {
    if (!cell)
        return db::Value();
    const auto number = CellConsignmentNo(*cell);
    if (!number)
        return std::nullopt;
    return db::Value(static_cast<long long>(*number));
}

} // namespace

bool AnyUnprintedLineOfDay(db::Connection& month, const std::string& mode, const db::DateTime& day) {
    return exists(month, kAnyUnprinted, {mode, day.dateOnly()});
}

// read() uses month_ and owner_, so both must stay declared before rows_ in the class.
PendingLineRows::PendingLineRows(db::Connection& month, PendingOwner owner)
    : month_(month), owner_(std::move(owner)), rows_(read()) {}

std::vector<PendingLineRows::Line> PendingLineRows::read() const {
    std::vector<Line> lines;
    const OwnerLines owned = OwnerLinesOf(owner_);
    for (db::Recordset rows =
             month_.query(std::string(kReadLines) + owned.condition + " ORDER BY Origin, ConsignmentNo, LineId",
                          owned.params);
         !rows.eof(); rows.moveNext()) {
        Line line;
        line.id = rows.field(kKeyCol).asInteger();
        for (int col = 0; col < kEditColumns; ++col)
            line.stored.push_back(cellOf(rows.field(static_cast<std::size_t>(col)), col));
        // Both copies start equal; edits then touch only the shown one.
        line.shown = line.stored;
        lines.push_back(std::move(line));
    }
    return lines;
}

int PendingLineRows::columnCount() const { return static_cast<int>(kColumnNames.size()); }

std::string PendingLineRows::columnName(int col) const { return kColumnNames.at(static_cast<std::size_t>(col)); }

std::optional<std::string> PendingLineRows::value(int row, int col) const {
    const Line& line = rows_.at(static_cast<std::size_t>(row));
    if (col == kKeyCol)
        return std::to_string(line.id);
    return line.shown.at(static_cast<std::size_t>(col));
}

// Refuses the key column, so an edit can never point a row at another line. The change stays in
// memory, and a row out of range throws.
bool PendingLineRows::setValue(int row, int col, std::optional<std::string> value) {
    if (col < 0 || col >= kEditColumns)
        return false;
    rows_.at(static_cast<std::size_t>(row)).shown.at(static_cast<std::size_t>(col)) = std::move(value);
    return true;
}

// Edits not yet stored are lost, since the shown cells are read afresh. The read comes first, so
// if it throws the old rows remain.
void PendingLineRows::refresh() {
    std::vector<Line> fresh = read();
    std::map<std::int64_t, std::size_t> position;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        position[rows_[i].id] = i;
    // Lines not seen before all get the key position.size(), which puts them last, and the stable
    // sort keeps them in query order. With 7, 3, 9 on show and 3, 5, 7 read, the result is 7, 3,
    // 5.
    std::stable_sort(fresh.begin(), fresh.end(), [&position](const Line& a, const Line& b) {
        const auto pa = position.find(a.id), pb = position.find(b.id);
        const std::size_t ka = pa == position.end() ? position.size() : pa->second;
        const std::size_t kb = pb == position.end() ? position.size() : pb->second;
        return ka < kb;
    });
    rows_ = std::move(fresh);
}

void PendingLineRows::restore(int row, int col) {
    Line& line = rows_.at(static_cast<std::size_t>(row));
    line.shown.at(static_cast<std::size_t>(col)) = line.stored.at(static_cast<std::size_t>(col));
}

// "12 345" gives 12345. Signs and decimal points are refused, and so is text with no digit at all.
std::optional<std::int64_t> CellConsignmentNo(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        digits += c;
    }
    // Leading zeros count towards the 18 digits. Any 18-digit number fits in 64 bits, so the
    // conversion below cannot overflow.
    if (digits.empty() || digits.size() > kMaxNumberDigits)
        return std::nullopt;
    return std::stoll(digits);
}

bool InLocalManifest(db::Connection& month, const std::string& origin, std::int64_t number, const db::DateTime& day) {
    return exists(month, kInLocalManifest, {static_cast<long long>(number), origin, day.dateOnly()});
}

bool ConsignmentOnDay(db::Connection& month, const std::string& origin, std::int64_t number, const db::DateTime& day) {
    return exists(month, kOnDay, {static_cast<long long>(number), origin, day.dateOnly()});
}

GridStore StoreGridLine(db::Connection& month, const PendingLineRows& rows, int row, bool localManifestCheck) {
    auto cell = [&rows, row](int col) { return rows.value(row, col); };
    const std::optional<db::Value> number = numberValue(cell(kNumberCol));
    const std::optional<db::Value> weight = weightValue(cell(kWeightCol));
    // Tests the outer optionals only; an emptied cell passes and is stored as NULL.
    if (!number || !weight)
        return GridStore::NotStored;
    const PendingOwner& owner = rows.owner();
    db::Transaction transaction(month);
    // Taken before the tests and within the transaction, so that another holder of the lock cannot
    // add the same consignment between the test and the update.
    TakeScanLock(month);
    // Numbers are compared as values, so retyping 12345 as "12 345" is no move. An unmoved line
    // must skip the tests below, as ConsignmentOnDay would count the line itself.
    const bool moved = cell(kOriginCol) != rows.stored(row, kOriginCol) ||
                       numberValue(rows.stored(row, kNumberCol)) != number;
    if (moved && !number->isNull()) {
        const std::string origin = TrimBlanks(cell(kOriginCol).value_or(""));
        const std::int64_t consignment = number->asInteger();
        if (localManifestCheck && !InLocalManifest(month, origin, consignment, owner.day))
            return GridStore::NotOnLocalManifest;
        if (ConsignmentOnDay(month, origin, consignment, owner.day))
            return GridStore::AlreadyOnDay;
    }
    const OwnerLines owned = OwnerLinesOf(owner);
    // The order serves two statements: the seven columns and the key fill the placeholders of
    // kStoreLine, with the owner's parameters after them, and alone they fill those of
    // kStoredLine.
    const db::Params written{textValue(cell(kOriginCol)), *number, textValue(cell(kConsigneeCol)),
                             textValue(cell(kAddress1Col)), textValue(cell(kAddress2Col)), *weight,
                             textValue(cell(kMobileCol)), static_cast<long long>(rows.lineId(row))};
    // No row updated means the line is gone or no longer meets the owner's condition.
    if (month.execute(std::string(kStoreLine) + owned.condition, owned.after(written)) == 0)
        return GridStore::NotStored;
    db::CommitOrReadBack(month, {kStoredLine, written}, [&] { transaction.commit(); });
    return GridStore::Stored;
}

std::vector<std::string> PendingOriginsOf(db::Connection& month, const PendingOwner& owner, std::int64_t number) {
    std::vector<std::string> origins;
    const OwnerLines owned = OwnerLinesOf(owner);
    for (db::Recordset rows = month.query("SELECT Origin, MIN(LineId) FROM RunsheetDetails WHERE " + owned.condition +
                                              " AND ConsignmentNo = ? GROUP BY Origin ORDER BY 2",
                                          owned.with({static_cast<long long>(number)}));
         !rows.eof(); rows.moveNext())
        origins.push_back(rows.field(0).asText());
    return origins;
}

std::string DeletionRemarks(db::Connection& month, const db::DateTime& day, const std::string& origin,
                            std::int64_t number) {
    // Parameters go day, number, origin here, unlike the two COUNT look-ups by consignment, which
    // take the day last.
    db::Recordset first = month.query(kRunsheetNoOf, {day.dateOnly(), static_cast<long long>(number), origin});
    return first.eof() ? std::string() : "RunsheetNo " + first.field(0).asText();
}

} // namespace despatchly::runsheet
