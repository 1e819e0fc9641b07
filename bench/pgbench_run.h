#pragma once

// A pgbench script made of the program's own statement texts, and a run of
// PostgreSQL's pgbench over it: each statement's "?" become pgbench
// variables, its constant values read once by each client at its first
// run of the script, so the server gets the same statements with the same
// values bound as the program sends them.

#include "platform/db/server_settings.h"
#include "platform/db/statement_text.h"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace despatchly::bench {

// One value a statement binds: a constant text, or what stands in the
// script as written (a variable of the client, ":number", or NULL).
struct PgbenchValue {
    std::string text;
    bool asWritten = false;
};
inline PgbenchValue PgbenchVariable(std::string_view name) { return {":" + std::string(name), true}; }
inline const PgbenchValue kPgbenchNull{"NULL", true};

class PgbenchScript {
public:
    explicit PgbenchScript(const db::ServerSettings& settings)
        : text_(db::Engine::Postgres, settings.adminDatabase, db::schemaNameOf(settings.adminDatabase)) {}

    // A line of pgbench's own (a meta-command such as \startpipeline).
    void command(std::string_view line) { script_ += std::string(line) + "\n"; }
    // A line a client runs at its first run of the script only, before the
    // rest.
    void once(std::string_view line) { once_ += std::string(line) + "\n"; }

    // `sql` as the program's connection sends it, with `values` bound.
    void statement(std::string_view sql, const std::vector<PgbenchValue>& values) {
        const db::StatementText::Rewritten rewritten = text_.rewrite(sql);
        if (rewritten.placeholders != values.size())
            throw std::logic_error("a statement of the pgbench script has " + std::to_string(values.size()) +
                                   " values for " + std::to_string(rewritten.placeholders) + " placeholders");
        std::string text = rewritten.sql;
        // From the last, so "$1" never takes the front of "$12".
        for (std::size_t i = values.size(); i > 0; --i) {
            const std::string placeholder = "$" + std::to_string(i);
            for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;)
                text.replace(at, placeholder.size(), bound(values[i - 1]));
        }
        script_ += text + ";\n";
    }

    std::string text() const {
        std::string constants;
        for (const auto& [value, name] : constants_) {
            std::string quoted;
            for (char c : value)
                quoted += c == '\'' ? "''" : std::string(1, c);
            constants += (constants.empty() ? "SELECT '" : ", '") + quoted + "' AS " + name;
        }
        if (!constants.empty())
            constants += " \\gset\n";
        return "\\if :" + std::string(kFirst) + "\n" + once_ + constants + "\\set " + std::string(kFirst) +
               " 0\n\\endif\n" + script_;
    }
    // What pgbench is to define with "-D" for the script.
    static std::string definition() { return std::string(kFirst) + "=1"; }

private:
    std::string bound(const PgbenchValue& value) {
        if (value.asWritten)
            return value.text;
        auto [at, added] = constants_.try_emplace(value.text, "c" + std::to_string(constants_.size()));
        return ":" + at->second;
    }

    // Whether the client has yet to run the script.
    static constexpr std::string_view kFirst = "first_run";

    db::StatementText text_;
    std::string once_;
    std::string script_;
    std::map<std::string, std::string> constants_;  // value -> variable
};

// Runs `script` with pgbench on the server of `settings`, in `schema`:
// `clients` clients, each on a thread of its own, each running it
// `transactions` times, the statements prepared once, each pipeline one
// round trip. The transactions per
// second pgbench reports, without its connection time; its whole report
// stays in `folder`.
inline double RunPgbench(const db::ServerSettings& settings, const std::string& schema, const PgbenchScript& script, int clients, int transactions,
                         const std::filesystem::path& folder) {
    const std::filesystem::path scriptFile = folder / "scan.pgbench";
    const std::filesystem::path report = folder / "pgbench.out";
    std::ofstream(scriptFile) << script.text();
    std::vector<std::string> args{"pgbench", "-n", "-M", "prepared", "-h", settings.host, "-p", settings.port,
                                  "-U", settings.user, "-c", std::to_string(clients), "-j",
                                  std::to_string(clients), "-t", std::to_string(transactions), "-f",
                                  scriptFile.string(), "-D", PgbenchScript::definition(), settings.database};
    // The session as the program's connection sets it up.
    ::setenv("PGPASSWORD", settings.password.c_str(), 1);
    ::setenv("PGOPTIONS", ("-c search_path=" + schema + ",public -c datestyle=ISO,YMD").c_str(), 1);

    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "pgbench", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot run pgbench (it comes with the PostgreSQL client programs)");
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(report);
    const std::string out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t tps = out.rfind("tps = ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || tps == std::string::npos)
        throw std::runtime_error("pgbench failed, see " + report.string() + ":\n" + out);
    return std::strtod(out.c_str() + tps + 6, nullptr);
}

} // namespace despatchly::bench
