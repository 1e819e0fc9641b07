#!/usr/bin/env bash
# Builds the benchmarks optimised and without the sanitizers, into
# build/bench/bench (the test build compiles them too, but under the
# sanitizers their timings mean little): scripts/bench.sh, then for example
# build/bench/bench/runsheet_insert_bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target benchmarks
