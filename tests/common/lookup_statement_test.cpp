/*
 * Checks the pieces from which a lookup list is built and narrowed: finding the result column a
 * field name means, turning typed text into a LIKE pattern, and wrapping the caller's statement in
 * a filtered one. NarrowLookupStatement takes the raw prefix and escapes it itself.
 * RecordsetRowSource is tested with a reader function in place of a database.
 */
#include "common/lookup_statement.h"
#include "common/recordset_row_source.h"

#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace despatchly::common {
namespace {

TEST(LookupStatementTest, AFieldNamesTheResultColumnAsTheEngineSpellsIt) {
    const std::vector<std::string> columns{"areacode", "AREANAME", "Pin.Code"};
    struct Case {
        const char* field;
        std::optional<std::string> column;
    };
    // The whole name is tried as well as the part after a table prefix, since "Pin.Code" is itself
    // a column and "X.Pin.Code" finds it too. Letter case is ignored and the engine's spelling is
    // returned. Part of a name, such as "AREA", finds nothing.
    const std::vector<Case> cases{
        {"AreaCode", "areacode"},  {"AM.AREANAME", "AREANAME"}, {"am.areaname", "AREANAME"},
        {"Pin.Code", "Pin.Code"},  {"X.Pin.Code", "Pin.Code"},  {"", std::nullopt},
        {"Missing", std::nullopt}, {"AM.Missing", std::nullopt}, {"AREA", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveLookupColumn(columns, c.field), c.column) << c.field;
}

TEST(LookupStatementTest, ThePrefixPatternEscapesWhatLikeWouldReadAsWildcards) {
    // '!' is the escape character and therefore has to be escaped itself. In "50!%%" the first
    // percent sign is literal and the last is the wildcard. A space at the end is kept.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"", "%"}, {"AB", "AB%"}, {"A_", "A!_%"}, {"50%", "50!%%"}, {"!", "!!%"}, {"AB ", "AB %"},
    };
    for (const auto& [prefix, pattern] : cases) EXPECT_EQ(PrefixPattern(prefix), pattern) << prefix;
}

// No text column keeps more than 200 characters, so a longer prefix
// matches nothing whether it is cut after 201 or not; cut there, its
// pattern stays far within what every engine takes.
TEST(LookupStatementTest, APrefixLongerThanAnyColumnIsCutWhereItStillMatchesNothing) {
    EXPECT_EQ(PrefixPattern(std::string(50001, 'A')), std::string(201, 'A') + "%");
    EXPECT_EQ(PrefixPattern(std::string(201, 'A')), std::string(201, 'A') + "%");
    // The cut counts typed characters and comes before the escaping, so 300 percent signs leave
    // 201 escaped pairs and not half a pair at the end.
    std::string escaped;
    for (int i = 0; i < 201; ++i) escaped += "!%";
    EXPECT_EQ(PrefixPattern(std::string(300, '%')), escaped + "%");
    EXPECT_EQ(PrefixPattern(std::string(300, 'A') + "\u00C9"), std::string(201, 'A') + "%");
}

TEST(LookupStatementTest, ABoxsWidthIsItsColumnsAsTheTablesDeclareIt) {
    EXPECT_EQ(TextColumnWidth("DummyPOD", "ToAddress1"), 30);
    EXPECT_EQ(TextColumnWidth("dummypod", "TOADDRESS1"), 30);
    EXPECT_EQ(TextColumnWidth("CityMaster", "CityCode"), 10);
    EXPECT_THROW(TextColumnWidth("DummyPOD", "NoSuchColumn"), std::logic_error);
    // A column that exists but is not text is refused like an unknown one.
    EXPECT_THROW(TextColumnWidth("DummyPOD", "PodDate"), std::logic_error);
}

TEST(LookupStatementTest, TheNarrowedStatementWrapsTheCallersAndBindsThePrefixLast) {
    // The semicolon and the blanks at the end must go, because the statement is placed inside
    // parentheses. The column name holds a quote, which is doubled in the SQL. The caller's own
    // placeholder comes first in the text, so its 7 stays ahead of the pattern in the parameters.
    const LookupStatement full{"SELECT a, \"b\"\"q\" FROM t WHERE x = ? ORDER BY a ;  \n", {7}};
    const LookupStatement narrowed = NarrowLookupStatement(full, "b\"q", "Z%");
    EXPECT_EQ(narrowed.sql,
              "SELECT * FROM (\nSELECT a, \"b\"\"q\" FROM t WHERE x = ? ORDER BY a\n) lookup_rows WHERE "
              "upper(CAST(lookup_rows.\"b\"\"q\" AS TEXT)) LIKE upper(?) ESCAPE '!'");
    EXPECT_EQ(narrowed.params, (db::Params{7, "Z!%%"}));
}

TEST(RecordsetRowSourceTest, GivesValuesAsTextNullsAsNoneAndKeepsItsRowsWhenARereadFails) {
    int reads = 0;
    RecordsetRowSource source([&] {
        // The constructor makes the first read and refresh the second; the third, also through
        // refresh, fails and must leave the rows of the second in place.
        if (++reads == 3) throw db::DbError(db::DbError::Code::General, "server gone");
        return db::Recordset({"Code", "Weight"}, {{"D1", db::Decimal::parse("1.250")}, {"D2", nullptr}});
    });
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(source.columnCount(), 2);
    EXPECT_EQ(source.columnName(1), "Weight");
    ASSERT_EQ(source.rowCount(), 2);
    EXPECT_EQ(source.value(0, 1), "1.250");
    EXPECT_EQ(source.value(1, 1), std::nullopt);
    // The source does not take edits.
    EXPECT_FALSE(source.setValue(0, 0, "X"));
    source.refresh();
    EXPECT_EQ(reads, 2);
    EXPECT_THROW(source.refresh(), db::DbError);
    EXPECT_EQ(source.rowCount(), 2);
    // A source without a reader function is refused when it is built.
    EXPECT_THROW(RecordsetRowSource({}), std::invalid_argument);
}

} // namespace
} // namespace despatchly::common
