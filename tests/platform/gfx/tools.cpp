/*
 * Runs shell commands for the tests and collects what they print, with paths quoted so that the
 * shell takes each as one word.
 */
#include "tools.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace despatchly::gfx::tools {

std::string quote(const std::filesystem::path& path) {
    std::string quoted = "'";
    // Single quotes cannot hold a single quote, so the text is closed, an escaped quote added and
    // the text reopened: a'b becomes 'a'\''b'.
    for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string run(const std::string& command, int* status) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return output;
    }
    std::array<char, 4096> buffer;
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int result = ::pclose(pipe);
    // A command ended by a signal has no exit status and reports -1, as does a pipe that could not
    // be opened.
    if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return output;
}

std::string decodeBarcodes(const std::filesystem::path& image) {
    return run("zbarimg --quiet " + quote(image) + " 2>/dev/null");
}

} // namespace despatchly::gfx::tools
