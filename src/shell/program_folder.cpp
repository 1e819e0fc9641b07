#include "shell/program_folder.h"

#include <cstdlib>
#include <system_error>

namespace despatchly::shell {

std::filesystem::path ProgramFolder() {
    if (const char* home = std::getenv("DESPATCHLY_HOME"); home && *home)
        return home;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

} // namespace despatchly::shell
