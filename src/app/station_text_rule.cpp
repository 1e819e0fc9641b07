#include "app/station_text_rule.h"

#include "platform/db/connection.h"

namespace despatchly::app {

namespace {

// Letters of several scripts in both cases, none of them ASCII.
constexpr const char* kUpper = "\u00C0\u00C9\u00CE\u00D5\u00DC\u00C7\u00D1\u0130\u03A3\u0414\u017D";
constexpr const char* kLower = "\u00E0\u00E9\u00EE\u00F5\u00FC\u00E7\u00F1\u0131\u03C3\u0434\u017E";

// Plain text, so that neither side compares without regard to case.
constexpr const char* kProbe =
    "SELECT lower(CAST(? AS text)) <> CAST(? AS text) OR upper(CAST(? AS text)) <> CAST(? AS text), "
    "(SELECT datctype FROM pg_database WHERE datname = current_database())";

} // namespace

TextFolding ReadTextFolding(db::Connection& connection) {
    db::Recordset row = connection.query(kProbe, {kUpper, kUpper, kLower, kLower});
    return {row.field(0).asBool(), row.field(1).isNull() ? std::string() : row.field(1).asText()};
}

std::string TextFoldingWarning(const TextFolding& folding, const db::ServerSettings& settings) {
    if (!folding.beyondAscii)
        return {};
    return "despatchly-station: warning: the PostgreSQL database " + settings.database +
           " changes accented and other letters beyond A to Z by case (its character type is " +
           folding.characterType +
           "), so codes and names that differ in such a letter are taken for one, unlike on the embedded "
           "engine (README, \"Text keys and names\"). Make the database again with the C locale, as the "
           "postgres user:\n\n    createdb --owner " +
           settings.user + " --template template0 --encoding UTF8 --locale C " + settings.database + "\n\n";
}

} // namespace despatchly::app
