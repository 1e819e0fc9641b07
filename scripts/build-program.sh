#!/usr/bin/env bash
# Builds the program as a station runs it (scripts/run.sh) and as the tests
# check it (scripts/test.sh): optimised with debug information, without the
# tests and the benchmarks: scripts/build-program.sh [build folder]
# (build/release by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "${1:-$root/build/release}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDESPATCHLY_BUILD_TESTS=OFF -DDESPATCHLY_BUILD_BENCH=OFF
