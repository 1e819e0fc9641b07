#pragma once

// Whether a PostgreSQL database keeps the station's text rule: its text is
// UTF-8, and folds the ASCII letters alone by case, as a database made with
// the C locale of the operating system's library does. One made with
// another character type or with ICU (a plain createdb on a server whose
// default is neither) folds accented letters too, so codes and names that
// differ on the embedded engine would be taken for one.

#include <string>

namespace despatchly::db {
class Connection;
struct ServerSettings;
}

namespace despatchly::app {

struct TextFolding {
    bool beyondAscii = false;  // letters other than A to Z change by case
    // How the server says the database folds: its locale provider ("c" for
    // the library, "i" for ICU, "b" built in), the provider's locale (ICU's)
    // and its LC_CTYPE.
    std::string provider;
    std::string locale;
    std::string characterType;
};

// Asks the server how its database folds letters beyond ASCII.
TextFolding ReadTextFolding(db::Connection& connection);

// What the tool tells of a database that folds letters beyond ASCII: the
// rule, what the server answered, and the createdb line that makes the
// database to keep it; "" for a database that keeps it.
std::string TextFoldingWarning(const TextFolding& folding, const db::ServerSettings& settings);

// Refuses (std::runtime_error) a PostgreSQL database whose text is not
// UTF-8, telling the createdb line that makes one; nothing is asked of a
// SQLite station.
void RequireUtf8(const db::ServerSettings& settings);

} // namespace despatchly::app
