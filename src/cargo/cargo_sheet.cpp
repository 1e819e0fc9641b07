/*
 * Prices cargo consignments in a grid and writes them to the register. The values travel as cell
 * text: addRow writes the weight, price reads it back and multiplies it by the rates that ratesOf_
 * gives for the row, and the totals and save read the charge cells, so what is stored is what the
 * cells hold. The last grid row is kept free for the next addRow, which is why the loops stop at
 * consignmentRows. layout has to run before the first row is added.
 */
#include "cargo/cargo_sheet.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/text_fields.h"
#include "platform/db/lost_commit.h"

namespace despatchly::cargo {

using common::Trim;

namespace {

// ReadBranchRates takes these columns by position: 0 is the type, 1 to 3 the local rates and 4 to
// 6 the other rates. A change of order here has to be made there too.
constexpr const char* kRates =
    "SELECT Type, LocalDelivery, LocalService, LocalTransport, OtherDelivery, OtherService, OtherTransport "
    "FROM CargoMaster WHERE BranchCode = ?";

// The conflict clause needs a unique key on these four columns. With it, a consignment already in
// the register is passed over without an error that would stop the whole save.
constexpr const char* kInsert =
    "INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, CType, Delivery, "
    "Service, Transport, Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT (BranchCode, CargoDate, Origin, ConsignmentNo) DO NOTHING";
// An invoiced row fails the InvoiceStatus condition, so the statement changes no row and raises no
// error. kDelete works the same way.
constexpr const char* kUpdate =
    "UPDATE Cargo_Cumulative_Report SET Weight = ?, CType = ?, Delivery = ?, Service = ?, Transport = ?, Total = ? "
    "WHERE BranchCode = ? AND CargoDate = ? AND Origin = ? AND ConsignmentNo = ? AND InvoiceStatus = 0";
constexpr const char* kDelete =
    "DELETE FROM Cargo_Cumulative_Report WHERE BranchCode = ? AND CargoDate = ? AND Origin = ? AND ConsignmentNo = ? "
    "AND InvoiceStatus = 0";

// The order follows the column constants: layout puts entry col - 1 above column col, so entry 0
// heads kSelection.
const char* const kHeadings[] = {"Selection",   "Origin",     "Consignment No", "Weight",       "Local",
                                 "Other",       "Delivery Rs", "Service Rs",    "Transport Rs", "Total Rs"};

// A null rate counts as zero, so its charge comes to 0.
db::Decimal rate(const db::Value& value) { return value.isNull() ? db::Decimal() : value.asDecimal(); }

} // namespace

CargoRates ReadBranchRates(db::Connection& connection, const std::string& branch) {
    db::Recordset row = connection.query(kRates, {Trim(branch)});
    if (row.eof()) return {};
    const std::string type = Trim(row.field(0).asText());
    // The comparison is exact after trimming, including upper and lower case.
    if (type != "Local" && type != "Others" && type != "Both") return {};
    return {{rate(row.field(1)), rate(row.field(2)), rate(row.field(3))},
            {rate(row.field(4)), rate(row.field(5)), rate(row.field(6))}};
}

// 2.5 becomes 2 and 3.5 becomes 4.
db::Decimal WholeKilograms(const db::Decimal& weight) { return weight.rounded(0, db::Decimal::Rounding::HalfEven); }

std::string NumberText(const db::Decimal& value) {
    std::string text = value.toString();
    // A whole number returns here, before the stripping; otherwise 100 would lose its zeros and
    // read 1.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // Stripping turns a text such as -0.00 into -0, which is shown as plain 0.
    return text == "-0" ? "0" : text;
}

std::string AmountText(const db::Decimal& value) { return value.rounded(2, db::Decimal::Rounding::HalfEven).toString(); }

db::Decimal NumberIn(std::string_view text) { return db::Decimal::leading(text).value_or(db::Decimal()); }

db::DateTime PickedDay(const ui::DatePicker& picker) {
    const std::chrono::year_month_day day{picker.date()};
    return db::DateTime::date(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                              static_cast<int>(static_cast<unsigned>(day.day())));
}

std::chrono::local_days PickerDay(const db::DateTime& date) {
    return std::chrono::local_days{std::chrono::year{date.year} / static_cast<unsigned>(date.month) /
                                   static_cast<unsigned>(date.day)};
}

CargoSheet::CargoSheet(ui::SpreadGrid& grid, std::function<CargoRates(int row)> ratesOf, Amounts amounts)
    : grid_(grid), ratesOf_(std::move(ratesOf)), amounts_(amounts) {}

std::string CargoSheet::amountText(const db::Decimal& value) const {
    if (amounts_ == Amounts::AsComputed) return NumberText(value);
    // The bound is 9999999999 hundredths. It has two decimals itself, so rounding after the clamp
    // cannot go past it.
    const db::Decimal bound(9999999999, 2);
    return AmountText(std::clamp(value, -bound, bound));
}

db::Decimal CargoSheet::cellDecimal(int col, int row) const { return NumberIn(grid_.cellText(col, row)); }

void CargoSheet::layout(int cols) {
    grid_.setMaxCols(cols);
    // Row 0 is the heading row. Columns after kTotal get no heading here; the screen that asks for
    // them writes its own.
    for (int col = 1; col <= kTotal; ++col) grid_.setCellText(col, 0, kHeadings[col - 1]);
    for (int col : {kSelection, kLocal, kOther}) grid_.setColumnCellType(col, ui::SpreadCellType::CheckBox);
    for (int col = kOrigin; col <= cols; ++col)
        if (col != kLocal && col != kOther) grid_.setColumnCellType(col, ui::SpreadCellType::Text);
    clear();
}

void CargoSheet::clear() {
    grid_.clearCells();
    // One grid row means consignmentRows() is 0, and the next addRow fills row 1.
    grid_.setMaxRows(1);
    grid_.setActiveCell(1, 1);
}

// The weight cell has to be filled before price is called, because price reads the kilograms from
// it. A weight of 7.5 is stored as 8, and at a rate of 10 the charge is 80. A type other than the
// two known ones leaves the charge cells unwritten.
int CargoSheet::addRow(const std::string& origin, long long consignmentNo, const db::Decimal& weight,
                       const std::string& cargoType) {
    const int row = grid_.maxRows();
    grid_.setCellText(kOrigin, row, origin);
    grid_.setCellText(kConsignment, row, std::to_string(consignmentNo));
    grid_.setCellText(kWeight, row, NumberText(WholeKilograms(weight)));
    const std::string type = Trim(cargoType);
    if (type == "Local") {
        grid_.setCellText(kLocal, row, "-1");
        price(row, Kind::Local);
    } else if (type == "Others") {
        grid_.setCellText(kOther, row, "-1");
        price(row, Kind::Other);
    }
    // Adding the new row last is what makes the filled row count as a consignment, since
    // consignmentRows() leaves out the last one.
    grid_.setMaxRows(row + 1);
    return row;
}

// With 12 kg and rates of 2.50, 1.25 and 0.50 the charges are 30, 15 and 6, and the total is 51.
// The total is summed from the unrounded charges and rounded once, so with two decimals it can
// differ slightly from the sum of the three cells: three charges of 0.004 show as 0.00 each, with
// a total of 0.01.
void CargoSheet::price(int row, Kind kind) {
    const CargoRates rates = ratesOf_(row);
    const RateSet& set = kind == Kind::Local ? rates.local : rates.other;
    const db::Decimal kilograms = cellDecimal(kWeight, row);
    const db::Decimal delivery = kilograms * set.delivery;
    const db::Decimal service = kilograms * set.service;
    const db::Decimal transport = kilograms * set.transport;
    grid_.setCellText(kDelivery, row, amountText(delivery));
    grid_.setCellText(kService, row, amountText(service));
    grid_.setCellText(kTransport, row, amountText(transport));
    grid_.setCellText(kTotal, row, amountText(delivery + service + transport));
}

void CargoSheet::typeBoxEdited(int col, int row) {
    // Edits in other columns, in the heading row and in the free last row are ignored.
    if ((col != kLocal && col != kOther) || row < 1 || row > consignmentRows()) return;
    const int other = col == kLocal ? kOther : kLocal;
    const Kind own = col == kLocal ? Kind::Local : Kind::Other;
    const Kind theirs = col == kLocal ? Kind::Other : Kind::Local;
    if (boxSet(col, row)) {
        grid_.setCellText(col, row, "-1");
        price(row, own);
    } else if (!boxSet(other, row)) {
        grid_.setCellText(col, row, "0");
        grid_.setCellText(other, row, "-1");
        price(row, theirs);
    }
}

void CargoSheet::selectAll(bool on) {
    for (int row = 1; row <= consignmentRows(); ++row) grid_.setCellText(kSelection, row, on ? "1" : "0");
}

// The selection box counts as set at 1, while boxSet expects -1 for the type boxes. Code that
// writes either kind of cell has to keep to its own value.
bool CargoSheet::selected(int row) const { return grid_.cellNumber(kSelection, row) == 1; }

CargoSheet::Totals CargoSheet::selectedTotals() const {
    Totals totals;
    for (int row = 1; row <= consignmentRows(); ++row) {
        if (!selected(row)) continue;
        totals.delivery += cellDecimal(kDelivery, row);
        totals.service += cellDecimal(kService, row);
        totals.transport += cellDecimal(kTransport, row);
        totals.net += cellDecimal(kTotal, row);
    }
    return totals;
}

bool CargoSheet::save(db::Connection& connection, CargoMode mode, const std::function<std::string(int row)>& branchOf,
                      const db::DateTime& date) const {
    if (mode == CargoMode::None || consignmentRows() < 1) return false;
    db::Transaction transaction(connection);
    std::vector<db::Params> kept, dropped;
    for (int row = 1; row <= consignmentRows(); ++row) {
        const std::string branch = Trim(branchOf(row));
        const std::string origin = Trim(grid_.cellText(kOrigin, row));
        const auto number = static_cast<std::int64_t>(grid_.cellNumber(kConsignment, row));
        // This applies in New mode as well: an unselected consignment that is already in the
        // register and not invoiced is removed.
        if (!selected(row)) {
            connection.execute(kDelete, {branch, date, origin, number});
            dropped.push_back({branch, origin, number});
            continue;
        }
        kept.push_back({branch, origin, number});
        const auto typeSet = [this, row](int col) { return grid_.cellNumber(col, row) != 0; };
        // The stored type is 1 only when Other is set and Local is not; Local alone, both boxes or
        // neither give 0. Here any nonzero cell counts as set.
        const int ctype = !typeSet(kLocal) && typeSet(kOther) ? 1 : 0;
        const db::Decimal weight = cellDecimal(kWeight, row);
        const db::Decimal delivery = cellDecimal(kDelivery, row), service = cellDecimal(kService, row),
                          transport = cellDecimal(kTransport, row), total = cellDecimal(kTotal, row);
        if (mode == CargoMode::New)
            connection.execute(kInsert,
                               {branch, date, weight, origin, number, ctype, delivery, service, transport, total});
        else
            connection.execute(kUpdate,
                               {weight, ctype, delivery, service, transport, total, branch, date, origin, number});
    }
    // Each entry of kept and dropped lists its values in the order of the key condition: branch,
    // origin, number. The date is the same for all rows and is given once.
    const db::StoredQuery stored =
        db::RowsHeld("Cargo_Cumulative_Report", "CargoDate = ?", {date},
                     "BranchCode = ? AND Origin = ? AND ConsignmentNo = ?", kept, dropped);
    db::CommitOrReadBack(connection, stored.statement(), [&] { transaction.commit(); });
    return true;
}

} // namespace despatchly::cargo
