#pragma once

// A month database opened through SQLite's own API, with the station's text
// collation and clock function, for the benchmarks that time the database
// layer against the same statements run raw.

#include <sqlite3.h>

#include <algorithm>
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

// The server's clock as the station's databases give it.
inline void serverNow(sqlite3_context* context, int, sqlite3_value**) {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    sqlite3_result_text(context, text, -1, SQLITE_TRANSIENT);
}

class Raw {
public:
    explicit Raw(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        sqlite3_create_collation_v2(db_, "DESPATCHLY_CI", SQLITE_UTF8, nullptr, compareText, nullptr);
        sqlite3_create_function_v2(db_, "SERVER_NOW", 0, SQLITE_UTF8, nullptr, serverNow, nullptr, nullptr, nullptr);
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
        int i = 0;
        (bind(s, ++i, values), ...);
        int rows = 0, rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            ++rows;
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(s);
        return rows;
    }

    // Rows the last statement changed.
    int changes() const { return sqlite3_changes(db_); }

private:
    static void bind(sqlite3_stmt* s, int i, long long v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, int v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, long v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, double v) { sqlite3_bind_double(s, i, v); }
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

} // namespace despatchly::bench
