#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace despatchly::sys {

struct ProcessResult {
    bool started = false;  // false: the program could not be run (see output)
    bool timedOut = false;
    int exitCode = -1;     // -1 when it did not end by itself
    std::string output;    // what it wrote to its standard output
    std::string errors;    // its standard error, or why it could not be run
};

// Runs a program directly, without a shell: argv[0] is the program's path
// and each further entry one argument, so no text can change what is run.
// `input` is written to its standard input, which is then closed. It gets
// ChildEnvironment(). A program still running after `timeout` is killed.
// This program's environment for a program it starts, without the
// database credentials: DESPATCHLY_DB_PASSWORD and every variable of the
// PostgreSQL client (PGPASSWORD, PGPASSFILE, PGSERVICE, PGUSER ...), which
// would let the other program reach the database as this one does. The
// entries point into the environment; use them before it changes.
std::vector<char*> ChildEnvironment();

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input,
                         std::chrono::milliseconds timeout);

} // namespace despatchly::sys
