// Station files made before text columns used the built-in NOCASE collation
// carry a collation of the program's own that other SQLite tools do not know.
// The first open converts them, every row kept. Their text columns' length
// checks have no names; a text too long is still told with its column.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "server/schema/catalog.h"
#include "server/schema/ddl.h"
#include "support/scratch_folders.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <map>
#include <regex>
#include <strings.h>

namespace despatchly::db {
namespace {

constexpr const char* kOldCollation = "DESPATCHLY_CI";

// SQLite hands over lengths along with the bytes and does not promise a terminating zero, so the
// comparison works on lengths alone. Trailing spaces are dropped first by shortening the lengths;
// then the common part is compared without regard to case, and a tie goes to the shorter text.
// 'bom ' against 'BOM' shrinks to 3 and 3 and gives 0, which is equal; 'DEL' against 'DELHI' ties
// on three letters and gives 3 - 5 = -2, so it sorts first.
int compareOld(void*, int lenA, const void* a, int lenB, const void* b) {
    while (lenA > 0 && static_cast<const char*>(a)[lenA - 1] == ' ')
        --lenA;
    while (lenB > 0 && static_cast<const char*>(b)[lenB - 1] == ' ')
        --lenB;
    int n = lenA < lenB ? lenA : lenB;
    int c = ::strncasecmp(static_cast<const char*>(a), static_cast<const char*>(b), std::size_t(n));
    return c != 0 ? c : lenA - lenB;
}

// A table as the program made it before: the old collation, and length
// checks without names.
std::string asMadeBefore(std::string sql) {
    const std::string from = "COLLATE NOCASE", to = std::string("COLLATE ") + kOldCollation;
    // The search goes on behind the text just put in, so a replacement is never looked at again
    // and the loop ends whatever the new name contains.
    for (std::size_t at = sql.find(from); at != std::string::npos; at = sql.find(from, at + to.size()))
        sql.replace(at, from.size(), to);
    // Only the name goes, with the space before it; the check that follows stays and still limits
    // the text's length.
    return std::regex_replace(sql, std::regex(" CONSTRAINT \"text_length_[0-9]+_[A-Za-z_0-9]+\""), "");
}

// A station file as the program made it before: the full schema of its kind
// with the old collation, and the given rows.
class OldFile {
public:
    OldFile(const std::filesystem::path& file, server::DatabaseKind kind) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // A collation belongs to one connection and the file stores only its name, so it has to be
        // registered before the first table that names it is made.
        sqlite3_create_collation(db_, kOldCollation, SQLITE_UTF8, nullptr, compareOld);
        const Dialect& dialect = Dialect::of(Engine::Sqlite);
        for (const server::Table* t : server::catalog().tables(kind)) {
            run(asMadeBefore(server::createTableSql(*t, dialect)));
            // The index statements run unchanged: in SQLite an index column takes the collation of
            // its table column unless the statement names another, so these indexes are ordered by
            // the old one.
            for (const std::string& index : server::createIndexSql(*t))
                run(index);
        }
        for (const server::View* v : server::catalog().views(kind))
            run(server::createViewSql(*v));
    }
    ~OldFile() { sqlite3_close(db_); }

    void run(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        // The message is allocated by SQLite and has to be given back to it; on success it is
        // still null, which sqlite3_free accepts.
        sqlite3_free(message);
    }

    long long scalar(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        // A statement that failed to prepare leaves stmt null; stepping it returns an error code,
        // not a row, so the result is -1, which no COUNT(*) can give.
        long long v = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return v;
    }

private:
    sqlite3* db_ = nullptr;
};

// What the stock sqlite3 shell prints for one statement on the file.
std::string shell(const std::filesystem::path& file, const std::string& sql) {
    // The SQL stands inside double quotes on the command line: it may hold single quotes, but a
    // double quote, a dollar sign or a backtick in it would be taken by the command shell. Errors
    // are sent to the same output, so a caller can look for an error's words in the result.
    std::string command = "sqlite3 '" + file.string() + "' \"" + sql + "\" 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return "cannot run sqlite3";
    std::string out;
    std::array<char, 256> buffer{};
    // A line longer than the buffer arrives in pieces of up to 255 characters, which are simply
    // joined.
    while (std::fgets(buffer.data(), int(buffer.size()), p))
        out += buffer.data();
    ::pclose(p);
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

TEST(SqliteOldCollation, AnOldStationIsConvertedOnFirstOpenWithEveryRowKept) {
    testing::ScratchFolders folders;
    ServerSettings settings;
    settings.dataDir = folders.dataDir();
    // SQLite creates a missing file but not a missing folder.
    std::filesystem::create_directories(settings.dataDir);
    // The file names have to be those the later open reaches: the configured administration name,
    // and the month name passed to it, each with .db added.
    auto adminFile = settings.dataDir / (settings.adminDatabase + ".db");
    auto monthFile = settings.dataDir / "ZNPJAN25.db";

    std::map<std::string, long long> rowsBefore;
    long long indexesBefore = 0;
    {
        // Both old files live only inside this block, so their connections are closed before the
        // program opens the same files.
        OldFile admin(adminFile, server::DatabaseKind::Admin);
        admin.run("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES ('ZNP', 'ZENPUR MAIN', 1)");
        OldFile month(monthFile, server::DatabaseKind::Monthly);
        month.run("INSERT INTO CityMaster (CityCode, CityName) VALUES ('DEL', 'DELHI'), ('BOM', 'MUMBAI')");
        month.run("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo) "
                  "VALUES ('2025-01-06', 7, 'DEL', 'DEL', 123, 1)");
        // Three deletion-log rows numbered by the engine, the last one gone
        // again: the next row is numbered 4, not 3.
        for (int i = 0; i < 3; ++i)
            month.run("INSERT INTO tab_Deleted (origin, ConsignmentNo) VALUES ('DEL', 1)");
        month.run("DELETE FROM tab_Deleted WHERE Transno = 3");
        // Every monthly table is counted, empty ones too, so a row lost or made twice in any of
        // them shows after the conversion.
        for (const server::Table* t : server::catalog().tables(server::DatabaseKind::Monthly))
            rowsBefore[t->name] = month.scalar("SELECT COUNT(*) FROM " + t->name);
        indexesBefore = month.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'");
        // This proves the starting point: a tool without the old collation cannot run the query.
        // Were it to succeed here, the same query after the conversion would show nothing, so the
        // test stops.
        ASSERT_NE(shell(monthFile, "SELECT CityName FROM CityMaster WHERE CityCode='del'").find("no such collation"),
                  std::string::npos);
    }

    // Opening the month converts it and the administration file it reaches.
    auto connection = Connection::open(settings, "ZNPJAN25", std::chrono::seconds(5));
    // The key is stored as 'DEL'; finding it by 'del' shows that the converted column still
    // ignores case.
    EXPECT_EQ(connection->query("SELECT CityName FROM CityMaster WHERE CityCode = ?", {"del"}).field(0).asText(),
              "DELHI");
    EXPECT_EQ(connection->query("SELECT BranchName FROM VERUroraZirire..BranchMaster WHERE BranchCode = ?", {"znp"})
                  .field(0)
                  .asText(),
              "ZENPUR MAIN");

    // These are read by the stock shell, a separate process that knows nothing of the program's
    // connection, so they tell what the files themselves now hold. The index count must equal the
    // one taken before, and the old collation's name must be gone from both files' schemas. No
    // text_length_ name may appear either: the conversion leaves the length checks unnamed.
    struct Check {
        std::filesystem::path file;
        std::string sql;
        std::string expected;
    } checks[] = {
        {monthFile, "SELECT CityName FROM CityMaster WHERE CityCode='del'", "DELHI"},
        {monthFile, "SELECT CONNO FROM VW_IMF_DOC_HOTC_DETAILS WHERE Origin='del'", "DEL123"},
        {monthFile, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'", std::to_string(indexesBefore)},
        {monthFile, "SELECT COUNT(*) FROM sqlite_master WHERE sql LIKE '%DESPATCHLY_CI%'", "0"},
        {monthFile, "SELECT COUNT(*) FROM sqlite_master WHERE sql LIKE '%text_length_%'", "0"},
        {adminFile, "SELECT BranchName FROM BranchMaster WHERE BranchCode='znp'", "ZENPUR MAIN"},
        {adminFile, "SELECT COUNT(*) FROM sqlite_master WHERE sql LIKE '%DESPATCHLY_CI%'", "0"},
        {monthFile, "PRAGMA integrity_check", "ok"},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(shell(c.file, c.sql), c.expected);
    }
    for (const auto& [table, rows] : rowsBefore)
        EXPECT_EQ(connection->query("SELECT COUNT(*) FROM " + table).field(0).asInteger(), rows) << table;

    // Rows 1 and 2 are left, so numbering on from the largest row kept would give 3. Getting 4
    // shows that the engine's own counter came through the conversion as well.
    connection->execute("INSERT INTO tab_Deleted (origin, ConsignmentNo) VALUES (?, ?)", {"BOM", 2});
    EXPECT_EQ(connection->query("SELECT MAX(Transno) FROM tab_Deleted").field(0).asInteger(), 4);
    try {
        // 'bom ' differs from the stored 'BOM' in case and by a trailing space, both of which the
        // old collation ignored; the converted key has to refuse it too.
        connection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES (?, ?)", {"bom ", "AGAIN"});
        ADD_FAILURE() << "a key differing only in case was accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::UniqueViolation);
    }

    try {
        // 31 characters are one more than the column keeps. The check that refuses them has no
        // name in this file, so the column told in the message cannot come from a constraint's
        // name.
        connection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, ?)",
                            {"A1", std::string(31, 'N'), "ZNP"});
        ADD_FAILURE() << "an area name longer than its column was stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::TooLong);
        EXPECT_STREQ(e.what(), "A text is too long for the database, which keeps at most 30 characters in "
                               "AreaName. Nothing of this was saved; please check the texts typed.");
    }

    // A converted file opens as it is.
    connection.reset();
    // The first connection is closed before this one opens, so the file is read afresh. The count
    // is 2, DEL and BOM: the refused insert left no row.
    auto again = Connection::open(settings, "ZNPJAN25", std::chrono::seconds(5));
    EXPECT_EQ(again->query("SELECT COUNT(*) FROM CityMaster").field(0).asInteger(), 2);
}

} // namespace
} // namespace despatchly::db
