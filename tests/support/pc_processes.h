#pragma once

// Several PCs of a station at once: each runs in a child process of its
// own, all started together, so tests can show what two or eight
// workstations doing the same thing at the same moment leave behind.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::testing {

// Runs work(pc) for pc = 0 .. count-1, each in its own process, released at
// the same moment. A pc fails by throwing; the result lists one text per
// failed pc ("pc 1: <what it threw>"), empty when all succeeded. `folder`
// receives the failure texts on the way.
std::vector<std::string> RunOnPcs(int count, const std::filesystem::path& folder,
                                  const std::function<void(int pc)>& work);

} // namespace despatchly::testing
