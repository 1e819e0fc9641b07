#pragma once

// A KeyDown handler read from a table: each listed key is eaten and its
// action run; any other key goes on to the handler of the rest, when there
// is one.

#include <functional>
#include <vector>

namespace despatchly::common {

struct KeyAction {
    int key;
    std::function<void()> run;
};

std::function<void(int& key, int shift)> KeyActions(std::vector<KeyAction> actions,
                                                    std::function<void(int& key)> rest = {});

} // namespace despatchly::common
