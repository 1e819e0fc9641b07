#pragma once

// The recorded actions the return and misroute screen's edit grid shows: one
// select on the non-delivery register with its bound values, and its rows as
// grid rows that carry each action's reference number as it was read.

#include "platform/db/connection.h"
#include "platform/ui/row_source.h"

#include <optional>
#include <string>
#include <vector>

namespace despatchly::nondelivery {

// The grid statement: the eighteen columns of the edit grid from the actions
// of a mode, narrowed by its conditions, ordered by reference and
// consignment number.
struct ActionSelect {
    std::string sql;
    db::Params params;
};

// What narrows a search; an unset part adds no condition.
struct ActionFilter {
    std::string mode;
    std::optional<db::DateTime> day;
    std::optional<long long> consignNo;
    std::optional<std::string> origin;
    // The beginning of From line 1, a LIKE pattern ("%" and "_" keep their
    // meaning).
    std::optional<std::string> fromAddressStart;
};

ActionSelect SelectActions(const ActionFilter& filter);
// Whether the select returns any row.
bool AnyAction(db::Connection& month, const ActionSelect& select);
// The distinct origins recorded on a day, of every status.
std::vector<std::string> OriginsOfDay(db::Connection& month, const db::DateTime& day);

// The rows of a grid statement; the reference number as read is each row's
// key, one column after the eighteen.
class RecordedActionRows final : public ui::RowSource {
public:
    RecordedActionRows(db::Connection& month, ActionSelect select);

    int columnCount() const override;
    std::string columnName(int col) const override;
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    std::optional<std::string> value(int row, int col) const override;
    void refresh() override;

    const ActionSelect& select() const { return select_; }

private:
    using Row = std::vector<std::optional<std::string>>;
    std::vector<Row> read() const;

    db::Connection& month_;
    ActionSelect select_;
    std::vector<Row> rows_;
};

} // namespace despatchly::nondelivery
