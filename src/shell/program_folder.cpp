#include "shell/program_folder.h"

#include "platform/sys/folders.h"

namespace despatchly::shell {

std::filesystem::path ProgramFolder() { return sys::programFolder(); }

} // namespace despatchly::shell
