#pragma once

// What every benchmark shares: its sizes read from the command line, the
// clock, the printed costs of the program's code against the raw engine, and
// the report of a failed run.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DESPATCHLY_BENCH_DUMP(label) CALLGRIND_DUMP_STATS_AT(label)
#else
#define DESPATCHLY_BENCH_DUMP(label) ((void)(label))
#endif

#include "platform/gfx/fonts.h"
#include "platform/sys/date_time.h"

namespace despatchly::bench {

using Clock = std::chrono::steady_clock;

// A day of January 2025, the month the report benchmarks fill.
inline sys::DateTime JanuaryDate(int day) { return sys::DateTime::date(2025, 1, day); }

// The program's windows have loaded the font database before any screen is
// opened; headless, the first text measured would load it inside the first
// timed Show or Print. Report benchmarks load it first, as a station has.
inline void LoadFontDatabase() { gfx::textWidthTwips(gfx::Font{}, " "); }

// A size given on the command line as `name N`.
struct SizeOption {
    const char* name;
    int* value;
};

// Reads each `--name N` pair of the command line into its size; other words
// are passed over.
inline void ParseSizes(int argc, char** argv, std::initializer_list<SizeOption> options) {
    for (int i = 1; i + 1 < argc; i += 2)
        for (const SizeOption& option : options)
            if (!std::strcmp(argv[i], option.name))
                *option.value = std::atoi(argv[i + 1]);
}

// How long `work` takes.
template <class Work>
Clock::duration Time(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return Clock::now() - start;
}

// How long `count` rounds of `round(i)`, i from 0, take.
template <class Round>
Clock::duration TimeEach(int count, Round&& round) {
    return Time([&] {
        for (int i = 0; i < count; ++i)
            round(i);
    });
}

// How long `work` takes, in seconds.
template <class Work>
double TimedSeconds(Work&& work) {
    return std::chrono::duration<double>(Time(work)).count();
}

// How long the part `part` of a benchmark takes, in seconds. Run under
// scripts/bench-instructions.sh, the instructions it took are counted on
// their own under its name (nothing is counted otherwise).
template <class Work>
double PartSeconds(const std::string& part, Work&& work) {
    DESPATCHLY_BENCH_DUMP("(between parts)");
    const double seconds = TimedSeconds(work);
    DESPATCHLY_BENCH_DUMP(part.c_str());
    return seconds;
}

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The captions of the cost lines, each padded to `width`: "through the
// screen:", the unit counted ("scan") and "ratio screen / raw:".
struct CostCaptions {
    const char* code;
    const char* unit;
    const char* ratio;
    int width = 28;
};

// The cost of one unit of `count` through the program's code and through
// the raw engine API, and their ratio, under a heading the caller printed.
inline void PrintCosts(const CostCaptions& captions, int count, Clock::duration code, Clock::duration raw) {
    auto perUnit = [&](Clock::duration elapsed) {
        return std::chrono::duration<double, std::micro>(elapsed).count() / count;
    };
    std::printf("  %-*s%9.1f us per %s\n", captions.width, captions.code, perUnit(code), captions.unit);
    std::printf("  %-*s%9.1f us per %s\n", captions.width, "through the raw engine API:", perUnit(raw), captions.unit);
    std::printf("  %-*s%9.2f\n", captions.width, captions.ratio, double(code.count()) / double(raw.count()));
}

// A test fixture set up outside a test run, for the benchmark to drive.
template <class Fixture>
class FixtureBench : public Fixture {
public:
    using Fixture::Fixture;

private:
    void TestBody() override {}
};

// "screen: N <units> in S s (M ms <aUnit>)", then the same for the bare
// statements under `bareCaption`, and their ratio.
inline void PrintScreenAgainstBare(const char* units, const char* aUnit, int count, double screen,
                                   const char* bareCaption, double bare) {
    std::printf("screen: %d %s in %.3f s (%.2f ms %s)\n", count, units, screen, 1000 * screen / count, aUnit);
    std::printf("%s: %.3f s (%.2f ms %s)\n", bareCaption, bare, 1000 * bare / count, aUnit);
    std::printf("ratio screen / bare: %.2f\n", screen / bare);
}

// "raw engine API: S s (M ms <aUnit>)" and the screen's ratio to it.
inline void PrintScreenAgainstRaw(const char* aUnit, int count, double screen, double raw) {
    std::printf("raw engine API: %.3f s (%.2f ms %s)\n", raw, 1000 * raw / count, aUnit);
    std::printf("ratio screen / raw: %.2f\n", screen / raw);
}

// Runs the benchmark `name`; a failure is reported on the error stream and
// ends it with 1.
template <class Benchmark>
int RunBenchmark(const char* name, Benchmark&& benchmark) {
    try {
        benchmark();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
    return 0;
}

} // namespace despatchly::bench
