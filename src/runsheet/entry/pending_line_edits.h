#pragma once

// What the pending-line edit grid and its delete frame ask of the database:
// the PC's pending lines as editable grid rows, each carrying its own row key
// so a stored edit changes exactly that line; the tests an edited origin,
// consignment number or consignee name must pass; and the look-ups of the
// delete frame.

#include "platform/db/connection.h"
#include "platform/ui/row_source.h"
#include "runsheet/entry/pending_lines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// The grid's columns, in the order it shows them.
enum EditColumn { kOriginCol, kNumberCol, kConsigneeCol, kAddress1Col, kAddress2Col, kWeightCol, kMobileCol, kEditColumns };

// Whether any line of the mode and day is unprinted, on whatever PC.
bool AnyUnprintedLineOfDay(db::Connection& month, const std::string& mode, const db::DateTime& day);

// The PC's pending lines of the owner's mode and day, ordered by origin and
// consignment number: the seven grid columns, then the line's key. A cell
// the grid changes is held here until StoreGridLine writes the line.
class PendingLineRows final : public ui::RowSource {
public:
    PendingLineRows(db::Connection& month, PendingOwner owner);

    int columnCount() const override;
    std::string columnName(int col) const override;
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    std::optional<std::string> value(int row, int col) const override;
    bool setValue(int row, int col, std::optional<std::string> value) override;
    // Reads the lines again as stored, each where it stood; lines gone are
    // dropped, new ones come last.
    void refresh() override;

    // The cell as it was last read from the database.
    void restore(int row, int col);
    const std::optional<std::string>& stored(int row, int col) const {
        return rows_.at(static_cast<std::size_t>(row)).stored.at(static_cast<std::size_t>(col));
    }
    std::int64_t lineId(int row) const { return rows_.at(static_cast<std::size_t>(row)).id; }
    const PendingOwner& owner() const { return owner_; }

private:
    struct Line {
        std::int64_t id = 0;
        std::vector<std::optional<std::string>> stored;  // as read
        std::vector<std::optional<std::string>> shown;   // with the grid's changes
    };
    std::vector<Line> read() const;

    db::Connection& month_;
    PendingOwner owner_;
    std::vector<Line> rows_;
};

// A consignment number as typed into the grid: its digits, blanks ignored.
// None when the text holds anything else or too many digits for the column.
std::optional<std::int64_t> CellConsignmentNo(const std::string& text);

// Whether the consignment with that origin is on the day's local manifest.
bool InLocalManifest(db::Connection& month, const std::string& origin, std::int64_t number, const db::DateTime& day);
// Whether any line of the day, of any mode, PC or run sheet, holds it.
bool ConsignmentOnDay(db::Connection& month, const std::string& origin, std::int64_t number, const db::DateTime& day);

// What storing a grid row came to.
enum class GridStore {
    Stored,
    NotStored,           // the line is gone, or a value cannot be stored
    AlreadyOnDay,        // a line of the day holds the new consignment
    NotOnLocalManifest,  // the new consignment is not on the day's local manifest
};

// Writes the grid's row to its line while the line is still one of the
// owner's pending lines. A changed origin or number is tested once more, in
// the same transaction under the station's scan lock, as a scan is: on the
// day's local manifest (when `localManifestCheck` is on), on no line of the
// day. Nothing is written unless Stored (a weight or number that is no
// number is not stored). Database failures are thrown.
GridStore StoreGridLine(db::Connection& month, const PendingLineRows& rows, int row, bool localManifestCheck);

// The origins the PC's pending lines of the day hold for that number, in the
// order they were entered.
std::vector<std::string> PendingOriginsOf(db::Connection& month, const PendingOwner& owner, std::int64_t number);
// "RunsheetNo " and the run sheet number of the first line of the day with
// that consignment, whatever its mode, PC or state; empty when there is none.
std::string DeletionRemarks(db::Connection& month, const db::DateTime& day, const std::string& origin,
                            std::int64_t number);

} // namespace despatchly::runsheet
