#include "common/list_lookups.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/list_controls.h"

#include <cctype>
#include <optional>
#include <stdexcept>

namespace despatchly::common {

namespace {

bool isPlainName(std::string_view name) {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// A name that may go into a statement's text: "Table" or "Database..Table".
std::string_view checkedName(std::string_view name) {
    const auto dots = name.find("..");
    const bool ok = dots == std::string_view::npos ? isPlainName(name)
                                                   : isPlainName(name.substr(0, dots)) && isPlainName(name.substr(dots + 2));
    if (!ok) throw std::invalid_argument("not a table or column name: " + std::string(name));
    return name;
}

constexpr std::string_view kSelectReasonName = "SELECT ReasonName FROM Run_ReasonMaster WHERE Reasoncode = ?";
constexpr std::string_view kSelectAreaName = "SELECT AreaName FROM Run_AreaMaster WHERE AreaCode = ?";

std::optional<std::string> nameOf(std::string_view sql, std::string_view code) {
    db::Recordset rows = gMainConnection->query(sql, {db::Value(CodeText(code))});
    if (rows.eof()) return std::nullopt;
    return rows.field(std::size_t{0}).asText();
}

} // namespace

bool FillDistinctList(ui::ListControl& list, std::string_view table, std::string_view column,
                      db::Connection& connection, std::string_view orderColumn) {
    const std::string from = std::string(checkedName(table));
    const std::string col = std::string(checkedName(column));
    // Grouping rather than DISTINCT lets the list follow another column.
    std::string sql = "SELECT " + col + " FROM " + from + " GROUP BY " + col;
    if (!orderColumn.empty()) sql += " ORDER BY MIN(" + std::string(checkedName(orderColumn)) + ")";
    gWorkRecordset = connection.query(sql);
    list.clear();
    const bool any = !gWorkRecordset.eof();
    for (; !gWorkRecordset.eof(); gWorkRecordset.moveNext()) list.addItem(gWorkRecordset.field(std::size_t{0}).asText());
    gWorkRecordset = db::Recordset{};
    return any;
}

std::string GetReasonName(std::string_view reasonCode) {
    return nameOf(kSelectReasonName, reasonCode).value_or(std::string{});
}

std::string GetAreaName(std::string_view areaCode) {
    return nameOf(kSelectAreaName, areaCode).value_or(std::string(areaCode));
}

} // namespace despatchly::common
