#pragma once

#include <filesystem>

namespace despatchly::shell {

// The program's folder, which holds the report templates ("Reports"), the
// print files ("Prt") and the background pictures: $DESPATCHLY_HOME, else the
// folder of the running executable.
std::filesystem::path ProgramFolder();

} // namespace despatchly::shell
