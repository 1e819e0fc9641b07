#pragma once

#include <exception>

namespace despatchly::printing {

// Runs one step of a handler whose failing steps are skipped one by one: a
// setting the printer refuses is left as it was and the next step runs.
template <class Step>
bool attempt(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace despatchly::printing
