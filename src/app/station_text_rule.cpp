#include "app/station_text_rule.h"

#include "platform/db/connection.h"

#include <stdexcept>

namespace despatchly::app {

namespace {

// Letters of several scripts in both cases, none of them ASCII.
constexpr const char* kUpper = "\u00C0\u00C9\u00CE\u00D5\u00DC\u00C7\u00D1\u0130\u03A3\u0414\u017D";
constexpr const char* kLower = "\u00E0\u00E9\u00EE\u00F5\u00FC\u00E7\u00F1\u0131\u03C3\u0434\u017E";

// Plain text, so that neither side compares without regard to case. The
// catalog's columns are read by name from the row, as servers before 15
// have no provider and those from 17 name ICU's locale datlocale.
constexpr const char* kProbe =
    "SELECT lower(CAST(? AS text)) <> CAST(? AS text) OR upper(CAST(? AS text)) <> CAST(? AS text), "
    "to_jsonb(d) ->> 'datlocprovider', COALESCE(to_jsonb(d) ->> 'daticulocale', to_jsonb(d) ->> 'datlocale'), "
    "d.datctype FROM pg_database d WHERE d.datname = current_database()";

std::string text(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

// The provider's name as createdb spells it.
std::string providerName(const std::string& provider) {
    if (provider == "i") return "icu";
    if (provider == "b") return "builtin";
    if (provider == "c") return "libc";
    return provider;
}

// README's line; a server with locale providers is told the library's.
std::string createdbLine(const db::ServerSettings& settings, bool withProvider) {
    return "    createdb --owner " + settings.user + " --template template0 --encoding UTF8 --locale C " +
           (withProvider ? "--locale-provider libc " : "") + settings.database + "\n\n";
}

} // namespace

TextFolding ReadTextFolding(db::Connection& connection) {
    db::Recordset row = connection.query(kProbe, {kUpper, kUpper, kLower, kLower});
    return {row.field(0).asBool(), text(row.field(1)), text(row.field(2)), text(row.field(3))};
}

std::string TextFoldingWarning(const TextFolding& folding, const db::ServerSettings& settings) {
    if (!folding.beyondAscii)
        return {};
    // The library's folding follows the character type; another provider's
    // its own locale.
    const bool library = folding.provider.empty() || folding.provider == "c";
    std::string answer = "its character type is " + folding.characterType;
    if (!library)
        answer = "its locale provider is " + providerName(folding.provider) +
                 (folding.locale.empty() ? "" : ", with the locale " + folding.locale) + "; " + answer;
    return "despatchly-station: warning: the PostgreSQL database " + settings.database +
           " changes accented and other letters beyond A to Z by case (" + answer +
           "), so codes and names that differ in such a letter are taken for one, unlike on the embedded "
           "engine (README, \"Text keys and names\"). Make the database again with the C locale of the "
           "operating system's library, as the postgres user:\n\n" +
           createdbLine(settings, !library);
}

void RequireUtf8(const db::ServerSettings& settings) {
    if (settings.engine != db::Engine::Postgres)
        return;
    const std::string encoding = db::textEncoding(settings);
    if (encoding == "UTF8")
        return;
    throw std::runtime_error("the PostgreSQL database " + settings.database + " keeps its text in " + encoding +
                             ", not UTF-8, so it cannot hold every letter of the station's codes and names; "
                             "nothing was made or changed. Make the database again with UTF-8, as the postgres "
                             "user:\n\n" +
                             createdbLine(settings, false));
}

} // namespace despatchly::app
