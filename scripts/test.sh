#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway PostgreSQL server and
# runs the whole suite twice: a normal build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero if any test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

jobs=$(nproc)
# Line tables only (-g1): enough for readable sanitizer reports, and much
# quicker to compile and link than full debug information.
"$root/scripts/build.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
"$root/scripts/build.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DDESPATCHLY_SANITIZE=ON -DDESPATCHLY_BUILD_BENCH=OFF

# shellcheck source=scripts/pg-test-server.sh
source "$root/scripts/pg-test-server.sh"
pg_test_server_start "$root/build/pg"
source "$root/scripts/cups-test-server.sh"
cups_test_server_start "$root/build/cups"
trap 'pg_test_server_stop; cups_test_server_stop' EXIT

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
echo "== Test suite (build/test) =="
ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs" || status=1
echo "== Test suite with AddressSanitizer and UndefinedBehaviorSanitizer (build/asan) =="
ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs" || status=1
exit $status
