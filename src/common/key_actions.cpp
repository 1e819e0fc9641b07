/*
 * Builds a single key handler that owns its table of actions, so the caller's list need not
 * outlive the call.
 */
#include "common/key_actions.h"

namespace despatchly::common {

std::function<void(int& key, int shift)> KeyActions(std::vector<KeyAction> actions, std::function<void(int& key)> rest) {
    return [actions = std::move(actions), rest = std::move(rest)](int& key, int) {
        // The first match wins; a second entry for the same key would not run.
        for (const KeyAction& action : actions) {
            if (action.key == key) {
                key = 0;
                action.run();
                return;
            }
        }
        // Calling an empty std::function throws, hence the test.
        if (rest)
            rest(key);
    };
}

} // namespace despatchly::common
