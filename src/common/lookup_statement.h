#pragma once

#include "platform/db/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::common {

// A statement that lists the candidates of a look-up, with the values of its
// own parameters.
struct LookupStatement {
    std::string sql;
    db::Params params;
};

// The result column a look-up field names: the column of that name, else
// the part of the name after its first "." ("AM.AREANAME" names
// "AREANAME"), letter case ignored. Given as the engine spells it; none for
// an empty name or one that names no result column.
std::optional<std::string> ResolveLookupColumn(const std::vector<std::string>& resultColumns,
                                               std::string_view fieldName);

// A LIKE pattern matching every text that begins with `prefix`: "%", "_" and
// the escape character "!" typed by the user match only themselves. A
// prefix longer than any text column keeps matches nothing, alike on every
// engine, however long it is.
std::string PrefixPattern(std::string_view prefix);

// The most characters the text column `column` of `table` keeps, as the
// station's tables declare it: the length of a box whose text filters that
// column (0: no limit). Throws std::logic_error for a column not declared.
int TextColumnWidth(std::string_view table, std::string_view column);

// The statement narrowed by the database to the rows whose `resultColumn`
// (one of its own result columns), converted to text, begins with `prefix`,
// letter case ignored. The statement is wrapped as a sub-select, so neither
// its text nor its names are cut apart; its parameters come first, the
// prefix pattern after them.
LookupStatement NarrowLookupStatement(const LookupStatement& full, std::string_view resultColumn,
                                      std::string_view prefix);

} // namespace despatchly::common
