#pragma once

// Filling lists from the database and the two name look-ups of the reports.

#include <string>
#include <string_view>

namespace despatchly::db {
class Connection;
}
namespace despatchly::ui {
class ListControl;
}

namespace despatchly::common {

// Fills a list or combo box with the distinct values of a column, ordered by
// `orderColumn` when it is not empty, read through gWorkRecordset. The list
// is cleared first; false when there is no row. The table and column names
// come from the calling screen's code: anything but a plain (or
// "Admin..Table" qualified) name is refused with std::invalid_argument.
bool FillDistinctList(ui::ListControl& list, std::string_view table, std::string_view column,
                      db::Connection& connection, std::string_view orderColumn = {});

// The reason's name on the monthly database; empty when there is none.
std::string GetReasonName(std::string_view reasonCode);
// The area's name on the monthly database; the code itself when there is none.
std::string GetAreaName(std::string_view areaCode);

} // namespace despatchly::common
