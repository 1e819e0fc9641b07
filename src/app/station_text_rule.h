#pragma once

// Whether a PostgreSQL database keeps the station's text rule: its text
// folds the ASCII letters alone by case, as a database made with the C
// locale does. One made with another character type (a plain createdb on a
// server whose default is not C) folds accented letters too, so codes and
// names that differ on the embedded engine would be taken for one.

#include <string>

namespace despatchly::db {
class Connection;
struct ServerSettings;
}

namespace despatchly::app {

struct TextFolding {
    bool beyondAscii = false;  // letters other than A to Z change by case
    std::string characterType; // the database's LC_CTYPE, as the server says it
};

// Asks the server how its database folds letters beyond ASCII.
TextFolding ReadTextFolding(db::Connection& connection);

// What the tool tells of a database that folds letters beyond ASCII: the
// rule, and the createdb line that makes the database to keep it; "" for a
// database that keeps it.
std::string TextFoldingWarning(const TextFolding& folding, const db::ServerSettings& settings);

} // namespace despatchly::app
