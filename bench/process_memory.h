#pragma once

// The memory a benchmark's process takes from the system (Linux): what is
// resident now and at its peak, the peak set back to now on request, and
// what the heap holds for the program.

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <string>

namespace despatchly::bench {

struct ResidentMemory {
    std::size_t now = 0;   // bytes
    std::size_t peak = 0;  // bytes, since the start or the last ResetPeakMemory
};

inline ResidentMemory ReadResidentMemory() {
    ResidentMemory memory;
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        std::size_t kib = 0;
        if (key == "VmRSS:" && status >> kib) memory.now = kib * 1024;
        if (key == "VmHWM:" && status >> kib) memory.peak = kib * 1024;
    }
    return memory;
}

// From now on the peak counts from what is resident now.
inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The bytes the heap has handed out and not had back.
inline std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

inline double MiB(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

} // namespace despatchly::bench
