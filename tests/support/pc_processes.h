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

// Called by each of the `count` pcs of RunOnPcs on `folder`: returns once
// every one of them has reached `step`; throws when one has not within a
// minute.
void AllPcsReach(const std::filesystem::path& folder, const std::string& step, int pc, int count);

// What a pc hands back to the test, a text a line, and what the test reads
// of it afterwards.
void HandBack(const std::filesystem::path& folder, int pc, const std::vector<std::string>& lines);
std::vector<std::string> HandedBack(const std::filesystem::path& folder, int pc);

} // namespace despatchly::testing
