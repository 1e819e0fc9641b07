/*
 * Checks, without opening a database, how a statement written once is turned into the text each
 * engine runs. Placeholders become $1, $2 and so on for PostgreSQL and stay as question marks for
 * SQLite, while database qualifiers become schema names on both. The same inputs go through one
 * rewriter per engine, then through the store that keeps finished rewrites, which must give the
 * same answers as rewriting anew. The last test covers which database names are accepted at all.
 */
#include "platform/db/statement_text.h"

#include <gtest/gtest.h>

namespace despatchly::db {
namespace {

TEST(StatementText, MapsPlaceholdersAndTheAdministrationQualifierOutsideQuotes) {
    // Both rewriters get the same qualifier and the same schema to put in its place, so the two
    // expected texts of a case differ only in placeholders and in the run's key.
    StatementText pg(Engine::Postgres, "VERUroraZirire", "verurorazirire");
    StatementText lite(Engine::Sqlite, "VERUroraZirire", "verurorazirire");
    // The count takes in only the question marks that are real placeholders: the third case has
    // five, four of them in quotes or comments, and counts 1. The qualifier is matched in any
    // case, before .. or .dbo., but only as a whole name, so XVERURORAZIRIRE stays. A doubled
    // quote, as in 'it''s ?', does not end the text.
    struct Case {
        const char* in;
        const char* postgres;
        const char* sqlite;
        std::size_t placeholders;
    } cases[] = {
        {"SELECT * FROM VERURORAZIRIRE..BranchMaster WHERE BranchCode = ?",
         "SELECT * FROM verurorazirire.BranchMaster WHERE BranchCode = $1",
         "SELECT * FROM verurorazirire.BranchMaster WHERE BranchCode = ?", 1},
        {"SELECT x FROM verurorazirire.dbo.T WHERE a = ? AND b = ?",
         "SELECT x FROM verurorazirire.T WHERE a = $1 AND b = $2", "SELECT x FROM verurorazirire.T WHERE a = ? AND b = ?",
         2},
        {"SELECT 'VERURORAZIRIRE..X ?', \"what?\" -- why?\nFROM t /* ? */ WHERE c = ?",
         "SELECT 'VERURORAZIRIRE..X ?', \"what?\" -- why?\nFROM t /* ? */ WHERE c = $1",
         "SELECT 'VERURORAZIRIRE..X ?', \"what?\" -- why?\nFROM t /* ? */ WHERE c = ?", 1},
        {"SELECT 'it''s ?' FROM XVERURORAZIRIRE..T", "SELECT 'it''s ?' FROM XVERURORAZIRIRE..T",
         "SELECT 'it''s ?' FROM XVERURORAZIRIRE..T", 0},
        // The run's key: the session's own on the server, a function of the
        // connection on SQLite.
        {"DELETE FROM T WHERE RunKey = client_run() AND Note <> 'CLIENT_RUN()' AND MY_CLIENT_RUN() = ?",
         "DELETE FROM T WHERE RunKey = CAST(current_setting('despatchly.client_run') AS citext) AND Note <> "
         "'CLIENT_RUN()' AND MY_CLIENT_RUN() = $1",
         "DELETE FROM T WHERE RunKey = client_run() AND Note <> 'CLIENT_RUN()' AND MY_CLIENT_RUN() = ?", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        auto p = pg.rewrite(c.in);
        EXPECT_EQ(p.sql, c.postgres);
        EXPECT_EQ(p.placeholders, c.placeholders);
        EXPECT_EQ(lite.rewrite(c.in).sql, c.sqlite);
    }
}

TEST(StatementText, MapsTheAccountsQualifierToTheConfiguredAccountsSchema) {
    // The fourth argument is the accounts schema. Statements keep one fixed name with its years,
    // and the rewriter puts the configured schema there, in both the .. and the .dbo. form.
    StatementText pg(Engine::Postgres, "VERUroraZirire", "verurorazirire", "ro_accounts_2025_26");
    EXPECT_EQ(pg.rewrite("INSERT INTO VKM_RO_ACCOUNTS_2012_2013..T (a) SELECT a FROM vkm_ro_accounts_2012_2013.dbo.U "
                         "WHERE b = ?")
                  .sql,
              "INSERT INTO ro_accounts_2025_26.T (a) SELECT a FROM ro_accounts_2025_26.U WHERE b = $1");
    // Without an accounts schema the name stays as written.
    StatementText lite(Engine::Sqlite, "VERUroraZirire", "main");
    EXPECT_EQ(lite.rewrite("SELECT * FROM VKM_RO_ACCOUNTS_2012_2013..T").sql,
              "SELECT * FROM VKM_RO_ACCOUNTS_2012_2013..T");
}

// A connection's kept rewrites answer by a text's content: a text built
// anew in a buffer that held another gets its own, and so does every text
// once more are run than are kept.
TEST(RewrittenTexts, EachTextGetsItsOwnRewriteHoweverItWasBuilt) {
    RewrittenTexts texts(StatementText(Engine::Postgres, "VERUroraZirire", "verurorazirire"));
    std::string sql = "SELECT a FROM VERURORAZIRIRE..T WHERE b = ?";
    EXPECT_EQ(texts.of(sql).sql, "SELECT a FROM verurorazirire.T WHERE b = $1");
    // The same string object is changed in place, so a store that went by the object or its buffer
    // would answer with the rewrite for ..T and one placeholder.
    sql.replace(sql.find("..T"), 3, "..U");
    sql += " AND c = ?";
    const StatementText::Rewritten& changed = texts.of(sql);
    EXPECT_EQ(changed.sql, "SELECT a FROM verurorazirire.U WHERE b = $1 AND c = $2");
    EXPECT_EQ(changed.placeholders, 2u);
    // This runs 2 * kLimit + 1 different texts, more than can be kept, so the store has to make
    // room on the way. The first text is then asked for again and must come out right whether or
    // not it was still kept.
    for (std::size_t i = 0; i <= 2 * RewrittenTexts::kLimit; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_EQ(texts.of("SELECT " + n + " WHERE x = ?").sql, "SELECT " + n + " WHERE x = $1");
    }
    EXPECT_EQ(texts.of("SELECT a FROM VERURORAZIRIRE..T WHERE b = ?").sql,
              "SELECT a FROM verurorazirire.T WHERE b = $1");
}

// Accepted names start with a letter and go on with letters, digits or underscores; the empty
// name, a leading digit, spaces and other punctuation are refused.
TEST(StatementText, AcceptsOnlyPlainDatabaseNames) {
    for (const char* good : {"ZNPJAN25", "VERUroraZirire", "a_1"})
        EXPECT_TRUE(isValidDatabaseName(good)) << good;
    for (const char* bad : {"", "1ABC", "ZNP JAN", "x;drop", "../etc", "a-b"})
        EXPECT_FALSE(isValidDatabaseName(bad)) << bad;
}

} // namespace
} // namespace despatchly::db
