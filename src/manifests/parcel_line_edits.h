#pragma once

// Stored parcel manifest lines of one date as the rows of the weight edit
// grid: the shown columns, then each line's own key (date, manifest number
// and sending station, with the shown serial), so that a change written
// reaches exactly the line it was made on.

#include "platform/db/connection.h"
#include "platform/ui/row_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::manifests {

// The grid's columns, in the order it shows them; the key columns follow.
enum ParcelEditColumn {
    kSerialCol, kOriginCol, kNumberCol, kWeightCol, kStatusCol, kRemarksCol, kBranchCol, kParcelEditColumns
};

// Which lines of the date are listed: a blank filter lists all.
struct ParcelLineFilter {
    db::DateTime date;
    std::string branch;
    std::string destination;
    std::string originPrefix;  // the lines whose origin begins with it
};

class ParcelLineRows final : public ui::RowSource {
public:
    ParcelLineRows(db::Connection& month, ParcelLineFilter filter);

    int columnCount() const override;
    std::string columnName(int col) const override;
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    std::optional<std::string> value(int row, int col) const override;
    // Holds a changed cell of the shown columns until StoreParcelLine.
    bool setValue(int row, int col, std::optional<std::string> value) override;
    // The lines as stored now, in serial order.
    void refresh() override;

    struct Line {
        db::DateTime date;
        std::int64_t manifestNo = 0;
        std::string destination;
        int serialNo = 0;
        std::vector<std::optional<std::string>> shown;
    };
    const Line& line(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    const ParcelLineFilter& filter() const { return filter_; }

private:
    std::vector<Line> read() const;

    db::Connection& month_;
    ParcelLineFilter filter_;
    std::vector<Line> rows_;
};

// Whether a parcel line of any date holds that consignment.
bool ParcelConsignmentExists(db::Connection& month, const std::string& origin, std::int64_t consignmentNo);

// A weight the lines can store: not negative, seven whole digits at most.
bool StorableWeight(const db::Decimal& kilograms);

// Writes the row's origin, consignment number, weight and branch to its
// line, with the user and the server's time as its modification stamp, in
// one transaction on the line's own key. False, with nothing written, when
// the line is no longer there. A value the line cannot hold
// (std::invalid_argument) and a database failure are thrown, nothing
// written; a commit whose answer was lost counts as made once the line
// holds the change.
bool StoreParcelLine(db::Connection& month, const ParcelLineRows& rows, int row, const std::string& user);

} // namespace despatchly::manifests
