#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/row_source.h"

#include <functional>
#include <memory>
#include <string>

namespace despatchly::common {

// The rows of a statement as a data grid reads them: the record set's
// columns and its values as text (none for a null). Read-only. refresh()
// runs the reader again, so a screen that changes what its reader runs (a
// narrowed look-up list) re-reads the grid through the grid's own refresh().
class RecordsetRowSource final : public ui::RowSource {
public:
    using Reader = std::function<db::Recordset()>;

    // Reads the rows at once; a failing statement throws to the caller.
    explicit RecordsetRowSource(Reader reader);
    // A statement with its parameters on a connection that outlives the source.
    static std::shared_ptr<RecordsetRowSource> ofQuery(db::Connection& connection, std::string sql,
                                                       db::Params params = {});

    const db::Recordset& recordset() const { return rows_; }

    int columnCount() const override;
    std::string columnName(int col) const override;
    int rowCount() const override;
    std::optional<std::string> value(int row, int col) const override;
    // When the reader throws, the rows read before stay.
    void refresh() override;

private:
    Reader reader_;
    db::Recordset rows_;
};

} // namespace despatchly::common
