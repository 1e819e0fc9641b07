#pragma once

// The priced consignments of the cargo calculation screens, one grid row
// each: selection box, origin, consignment number, whole kilograms, the
// Local and Other type boxes, the delivery, service and transport charges
// and their total. The screens fill it from the server's list, move rows
// between the two rate sets, total the selected rows and keep them in the
// daily cargo register (Cargo_Cumulative_Report).

#include <chrono>
#include <functional>
#include <string>

#include "platform/db/connection.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/spread_grid.h"

namespace despatchly::cargo {

// Rupees per kilogram.
struct RateSet {
    db::Decimal delivery, service, transport;
};

// A branch's two rate sets.
struct CargoRates {
    RateSet local, other;
};

// The rates of the branch's CargoMaster row when its Type is "Local",
// "Others" or "Both" (all six whatever the type); zero rates for a branch
// without a row or of another type.
CargoRates ReadBranchRates(db::Connection& connection, const std::string& branch);

// A weight in whole kilograms, a half going to the even neighbour.
db::Decimal WholeKilograms(const db::Decimal& weight);
// A number as a cell shows it: without trailing zeros after the point, nor
// the point when none is left ("12.5", "3").
std::string NumberText(const db::Decimal& value);
// "0.00", a half paisa to the even one.
std::string AmountText(const db::Decimal& value);
// The number a cell's or a box's text begins with; 0 without one.
db::Decimal NumberIn(std::string_view text);

// The picker's day, as the cargo tables keep it, and a stored day as a
// picker takes it.
db::DateTime PickedDay(const ui::DatePicker& picker);
std::chrono::local_days PickerDay(const db::DateTime& date);

enum class CargoMode { None, New, Edit };

class CargoSheet {
public:
    static constexpr int kSelection = 1, kOrigin = 2, kConsignment = 3, kWeight = 4, kLocal = 5, kOther = 6,
                         kDelivery = 7, kService = 8, kTransport = 9, kTotal = 10;

    // How the charge cells hold a value: as it is (the shortest text that
    // reads back the same), or rounded to two decimals within
    // +-99,999,999.99.
    enum class Amounts { AsComputed, TwoDecimals };

    // `ratesOf` gives the rates a row is priced at.
    CargoSheet(ui::SpreadGrid& grid, std::function<CargoRates(int row)> ratesOf,
               Amounts amounts = Amounts::AsComputed);

    // The ten headings and the box columns; `cols` columns in all.
    void layout(int cols);
    // Empties every cell and leaves one empty row.
    void clear();
    int consignmentRows() const { return grid_.maxRows() - 1; }
    // Fills the empty last row and adds a new empty one: the whole
    // kilograms of `weight`, and for a trimmed `cargoType` of "Local" or
    // "Others" its type box set (-1) and the charges at that rate set.
    // Returns the row filled.
    int addRow(const std::string& origin, long long consignmentNo, const db::Decimal& weight,
               const std::string& cargoType);
    // The edit-mode rule of the type boxes (columns 5 and 6): a set box
    // prices its row again at its rates; a cleared one, with the other box
    // not set, moves the row to the other rate set.
    void typeBoxEdited(int col, int row);
    void selectAll(bool on);
    bool selected(int row) const;

    struct Totals {
        db::Decimal delivery, service, transport, net;
    };
    Totals selectedTotals() const;

    // Keeps the rows in the register for the branch each row names and the
    // date, in one transaction: a selected row is inserted (New; a row
    // already there is left) or updated (Edit), an unselected one deleted.
    // A register row already invoiced is never changed or deleted. Nothing
    // is written outside New and Edit. False when nothing was written.
    bool save(db::Connection& connection, CargoMode mode, const std::function<std::string(int row)>& branchOf,
              const db::DateTime& date) const;

    ui::SpreadGrid& grid() const { return grid_; }

private:
    enum class Kind { Local, Other };
    void price(int row, Kind kind);
    bool boxSet(int col, int row) const { return grid_.cellNumber(col, row) == -1; }

    std::string amountText(const db::Decimal& value) const;
    db::Decimal cellDecimal(int col, int row) const;

    ui::SpreadGrid& grid_;
    std::function<CargoRates(int row)> ratesOf_;
    Amounts amounts_;
};

} // namespace despatchly::cargo
