#include "runsheet/maintenance/saved_line_edit.h"

#include "runsheet/entry/box_values.h"
#include "runsheet/entry/pending_line_edits.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/maintenance/saved_line_checks.h"

#include <array>
#include <vector>

namespace despatchly::runsheet {

namespace {

constexpr std::array<std::string_view, kSavedColumns> kSetColumn = {
    "UPDATE RunsheetDetails SET Origin = ? WHERE LineId = ?",
    "UPDATE RunsheetDetails SET ConsignmentNo = ? WHERE LineId = ?",
    "UPDATE RunsheetDetails SET ConsigneeName = ? WHERE LineId = ?",
    "UPDATE RunsheetDetails SET ConsigneeAddress1 = ? WHERE LineId = ?",
    "UPDATE RunsheetDetails SET ConsigneeAddress2 = ? WHERE LineId = ?",
    "UPDATE RunsheetDetails SET Weight = ? WHERE LineId = ?"};
// The sheet: the lines of the run sheet's mode, number and date.
constexpr std::string_view kSheet =
    "SELECT LineId, SerialNo, GroupNo, ConsigneeName FROM RunsheetDetails "
    "WHERE RunsheetMode = ? AND RunsheetNo = ? AND RunsheetDate = ? ORDER BY SerialNo, LineId";
constexpr std::string_view kSetGroup = "UPDATE RunsheetDetails SET GroupNo = ? WHERE LineId = ?";

constexpr std::size_t kOriginWidth = 10;
constexpr std::size_t kConsigneeWidth = 60;
// Weight is kept as 12 digits, 3 of them decimals.
constexpr std::int64_t kWeightUnitsLimit = 1'000'000'000'000LL;

struct SheetLine {
    std::int64_t id = 0, serial = 0, group = 0;
    std::string name;
};

std::vector<SheetLine> readSheet(db::Connection& month, const SavedRunsheet& runsheet) {
    std::vector<SheetLine> lines;
    auto number = [](const db::Value& v) { return v.isNull() ? std::int64_t{0} : v.asInteger(); };
    for (db::Recordset rows = month.query(kSheet, {runsheet.mode, static_cast<long long>(runsheet.key.number),
                                                   runsheet.key.date.dateOnly()});
         !rows.eof(); rows.moveNext())
        lines.push_back({rows.field(0).asInteger(), number(rows.field(1)), number(rows.field(2)),
                         rows.field(3).isNull() ? std::string() : rows.field(3).asText()});
    return lines;
}

void setGroup(db::Connection& month, const SheetLine& line, std::int64_t group) {
    month.execute(kSetGroup, {static_cast<long long>(group), static_cast<long long>(line.id)});
}

// The sheet's groups after the line's consignee became `name`.
void renumberGroups(db::Connection& month, const SavedCellChange& change, const std::string& name, RenameRule rule) {
    const std::vector<SheetLine> sheet = readSheet(month, change.runsheet);
    std::int64_t highest = 0, serial = 0, group = 0;
    const SheetLine* edited = nullptr;
    for (const SheetLine& line : sheet) {
        highest = std::max(highest, line.group);
        if (line.id == change.lineId)
            edited = &line;
    }
    if (!edited)
        return;
    serial = edited->serial;
    group = edited->group;
    if (serial == 1 && group == 1) {
        for (const SheetLine& line : sheet)
            if (line.id != edited->id && !line.name.empty() && line.name != name)
                setGroup(month, line, line.group + 1);
        return;
    }
    setGroup(month, *edited, group + 1);
    const SheetLine* next = nullptr;
    for (const SheetLine& line : sheet)
        if (line.serial == serial + 1 && !next)
            next = &line;
    if (!next || next->name == name)
        return;
    if (rule == RenameRule::RaiseToHighest) {
        if (highest > group + 1)
            setGroup(month, *edited, highest);
        return;
    }
    for (const SheetLine& line : sheet)
        if (line.serial > serial && line.id != edited->id && line.group >= group + 1 && line.group <= highest)
            setGroup(month, line, line.group + 1);
}

} // namespace

SavedChangeOutcome ChangeSavedLine(db::Connection& month, const SavedCellChange& change, bool localManifestCheck,
                                   RenameRule rule) {
    SavedChangeOutcome outcome;
    const std::string text = TrimBlanks(change.text);
    const std::string rowOrigin = TrimBlanks(change.rowOrigin);
    const std::int64_t rowNumber = CellConsignmentNo(change.rowNumber).value_or(0);
    const long long line = change.lineId;
    const db::DateTime day = change.runsheet.key.date;

    db::Transaction transaction(month);
    TakeScanLock(month);
    // An origin or number moved onto the row: the day's local manifest must
    // hold it, and no line of the day may.
    auto movable = [&](const std::string& origin, std::int64_t number) {
        outcome.number = number;
        switch (CheckMovedConsignment(month, origin, number, day, localManifestCheck)) {
        case MoveCheck::NotOnLocalManifest:
            outcome.result = SavedChange::NotOnLocalManifest;
            return false;
        case MoveCheck::AlreadyOnDay:
            outcome.result = SavedChange::AlreadyExists;
            return false;
        case MoveCheck::Allowed:
            return true;
        }
        return false;
    };
    switch (change.column) {
    case kSavedOrigin:
        if (text.empty() || text.size() > kOriginWidth || !movable(text, rowNumber))
            return outcome;
        month.execute(kSetColumn[kSavedOrigin], {text, line});
        break;
    case kSavedNumber: {
        const std::int64_t number = CellConsignmentNo(text).value_or(0);
        if (number == 0 || !movable(rowOrigin, number))
            return outcome;
        month.execute(kSetColumn[kSavedNumber], {static_cast<long long>(number), line});
        break;
    }
    case kSavedName:
        if (text.empty() || change.text == change.previous || change.text.size() > kConsigneeWidth)
            return outcome;
        renumberGroups(month, change, change.text, rule);
        month.execute(kSetColumn[kSavedName], {change.text, line});
        break;
    case kSavedAddress1:
        if (text.empty() || change.text.size() > kConsigneeWidth)
            return outcome;
        month.execute(kSetColumn[kSavedAddress1], {change.text, line});
        break;
    case kSavedAddress2:
        if (change.text.size() > kConsigneeWidth)
            return outcome;
        month.execute(kSetColumn[kSavedAddress2], {change.text, line});
        break;
    case kSavedWeight: {
        const std::optional<db::Decimal> weight = db::Decimal::tryParse(text);
        if (!weight || weight->units() < 0 || weight->rescaled(3).units() >= kWeightUnitsLimit)
            return outcome;
        month.execute(kSetColumn[kSavedWeight], {weight->rescaled(3), line});
        break;
    }
    default:
        return outcome;
    }
    transaction.commit();
    outcome.result = SavedChange::Stored;
    return outcome;
}

} // namespace despatchly::runsheet
