#pragma once

// What the scan benchmarks share: their sizes, a scratch station, the month
// database opened through SQLite's own API (with the station's text
// collation and clock function) to run the same statements raw, and the
// printed costs.

#include "bench_common.h"

#include "platform/db/connection.h"
#include "server/database_setup.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::bench {

namespace fs = std::filesystem;

// The text collation of the station's columns: ASCII case and trailing
// blanks do not count.
inline int compareText(void*, int lenA, const void* a, int lenB, const void* b) {
    auto* pa = static_cast<const unsigned char*>(a);
    auto* pb = static_cast<const unsigned char*>(b);
    while (lenA > 0 && pa[lenA - 1] == ' ')
        --lenA;
    while (lenB > 0 && pb[lenB - 1] == ' ')
        --lenB;
    for (int i = 0; i < std::min(lenA, lenB); ++i)
        if (std::tolower(pa[i]) != std::tolower(pb[i]))
            return std::tolower(pa[i]) < std::tolower(pb[i]) ? -1 : 1;
    return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

// The server's clock as the station's databases give it, or the fixed time
// the function was made with.
inline void serverNow(sqlite3_context* context, int, sqlite3_value**) {
    if (const auto* fixed = static_cast<const char*>(sqlite3_user_data(context))) {
        sqlite3_result_text(context, fixed, -1, SQLITE_STATIC);
        return;
    }
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    sqlite3_result_text(context, text, -1, SQLITE_TRANSIENT);
}

class Raw {
public:
    // `fixedNow`: the time SERVER_NOW() gives, when not the clock's.
    explicit Raw(const fs::path& file, const char* fixedNow = nullptr) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        sqlite3_create_collation_v2(db_, "DESPATCHLY_CI", SQLITE_UTF8, nullptr, compareText, nullptr);
        sqlite3_create_function_v2(db_, "SERVER_NOW", 0, SQLITE_UTF8, const_cast<char*>(fixedNow), serverNow, nullptr,
                                   nullptr, nullptr);
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = FULL");
    }
    ~Raw() {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
        sqlite3_close_v2(db_);
    }
    void exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }
    void attach(const fs::path& file, const std::string& schema) {
        exec(("ATTACH DATABASE '" + file.string() + "' AS " + schema).c_str());
    }
    sqlite3_stmt* prepare(std::string_view sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        statements_.push_back(s);
        return s;
    }
    // Binds, steps through every row and resets; the number of rows.
    template <class... A>
    int run(sqlite3_stmt* s, const A&... values) {
        int rows = 0;
        step(s, [&] { ++rows; }, values...);
        return rows;
    }
    // The same; the first column of the first row (0 without one).
    template <class... A>
    long long first(sqlite3_stmt* s, const A&... values) {
        return firstColumn(s, false, values...);
    }
    // The same, reading every column of every row as text, as a grid does.
    template <class... A>
    long long read(sqlite3_stmt* s, const A&... values) {
        return firstColumn(s, true, values...);
    }
    // Binds, steps to the first row only and gives its first two columns as
    // whole numbers (the second 0 without one); false when there is no row.
    template <class... A>
    bool firstRow(sqlite3_stmt* s, long long& a, long long& b, const A&... values) {
        int i = 0;
        (bind(s, ++i, values), ...);
        const int rc = sqlite3_step(s);
        const bool found = rc == SQLITE_ROW;
        if (found) {
            a = sqlite3_column_int64(s, 0);
            b = sqlite3_column_count(s) > 1 ? sqlite3_column_int64(s, 1) : 0;
        } else if (rc != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        sqlite3_reset(s);
        return found;
    }

    // Rows the last statement changed.
    int changes() const { return sqlite3_changes(db_); }

private:
    // Binds, calls `onRow` on every row and resets.
    template <class OnRow, class... A>
    void step(sqlite3_stmt* s, OnRow&& onRow, const A&... values) {
        int i = 0;
        (bind(s, ++i, values), ...);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            onRow();
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(s);
    }

    template <class... A>
    long long firstColumn(sqlite3_stmt* s, bool readAsText, const A&... values) {
        long long value = 0;
        bool seen = false;
        step(s, [&] {
            if (!seen)
                value = sqlite3_column_int64(s, 0);
            seen = true;
            for (int c = 0; readAsText && c < sqlite3_column_count(s); ++c)
                sqlite3_column_text(s, c);
        }, values...);
        return value;
    }

    static void bind(sqlite3_stmt* s, int i, long long v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, int v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, long v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, double v) { sqlite3_bind_double(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, std::nullptr_t) { sqlite3_bind_null(s, i); }
    static void bind(sqlite3_stmt* s, int i, const std::string& v) {
        sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    }
    static void bind(sqlite3_stmt* s, int i, const char* v) { sqlite3_bind_text(s, i, v, -1, SQLITE_TRANSIENT); }
    static void bind(sqlite3_stmt* s, int i, std::string_view v) {
        sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// --lines N (the month's run sheet lines) and --scans M.
struct ScanSizes {
    int lines = 200000;
    int scans = 2000;
};
inline ScanSizes ParseScanSizes(int argc, char** argv) {
    ScanSizes sizes;
    ParseSizes(argc, argv, {{"--lines", &sizes.lines}, {"--scans", &sizes.scans}});
    return sizes;
}

// The administration database and the month `month` on SQLite in a folder of
// their own, removed with the station.
class ScratchStation {
public:
    ScratchStation(const std::string& name, const std::string& month)
        : folder_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))), month_(month) {
        fs::create_directories(folder_);
        settings_.engine = db::Engine::Sqlite;
        settings_.dataDir = folder_;
        server::createStationDatabase(settings_, settings_.adminDatabase, server::DatabaseKind::Admin);
        server::createStationDatabase(settings_, month_, server::DatabaseKind::Monthly);
    }
    ~ScratchStation() { fs::remove_all(folder_); }
    ScratchStation(const ScratchStation&) = delete;
    ScratchStation& operator=(const ScratchStation&) = delete;

    const fs::path& folder() const { return folder_; }
    const db::ServerSettings& settings() const { return settings_; }
    fs::path monthFile() const { return folder_ / (month_ + ".db"); }
    fs::path adminFile() const { return folder_ / (settings_.adminDatabase + ".db"); }
    std::unique_ptr<db::Connection> openMonth() const {
        return db::Connection::open(settings_, month_, std::chrono::seconds(30));
    }
    std::unique_ptr<db::Connection> openAdmin() const {
        return db::Connection::open(settings_, settings_.adminDatabase, std::chrono::seconds(30));
    }

private:
    fs::path folder_;
    std::string month_;
    db::ServerSettings settings_;
};

// The cost per scan through the layer and raw, and their ratio.
inline void PrintScanCosts(const char* what, const ScanSizes& sizes, Clock::duration layer, Clock::duration raw) {
    std::printf("%s: %d on a month of %d run sheet lines (SQLite)\n", what, sizes.scans, sizes.lines);
    PrintCosts({"through the database layer:", "scan", "ratio layer / raw:"}, sizes.scans, layer, raw);
}

} // namespace despatchly::bench
