#!/usr/bin/env bash
# Installs what is missing, builds once with AddressSanitizer and
# UndefinedBehaviorSanitizer, starts a throwaway PostgreSQL server and runs
# every test on both engines. One sanitized build in place of a plain and a
# sanitized one: the sanitizers cover every test, and a cold build costs far
# less compiler time. Besides, it builds the program as a station does
# (scripts/build-program.sh) and checks its unwind tables, and runs the
# tests that cut the server off under the screens on PostgreSQL once more,
# optimised. Ends with
# the time of each phase and of each test executable per engine. Exits
# non-zero if any test or the check fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

# "<phase> <seconds>" lines, printed at the end.
timings=()
started=$EPOCHREALTIME
elapsed_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }'; }
timed() {
  local phase=$1 start=$EPOCHREALTIME status=0
  shift
  "$@" || status=$?
  timings+=("$phase $(elapsed_since "$start")")
  return $status
}

# Runs one build folder's tests, keeping ctest's output for the summary.
run_ctest() {
  local build=$1
  shift
  ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$build/ctest.log"
}

# The seconds of each test executable per engine, from ctest's lines
# "  3/75 Test  #12: masters_tests.postgres.2 ......   Passed    1.23 sec";
# an executable's shares ("<name>.<engine>.<k>") add up.
executable_times() {
  awk '
    function cell(e, g) { return ((e, g) in seconds) ? sprintf("%9.2f", seconds[e, g]) : sprintf("%9s", "-") }
    / Test +#[0-9]+: / && $NF == "sec" {
      name = $0; sub(/.*Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
      n = split(name, part, ".")
      engine = (n > 1 && (part[2] == "sqlite" || part[2] == "postgres")) ? part[2] : "none"
      seconds[part[1], engine] += $(NF - 1); executables[part[1]] = 1; total[engine] += $(NF - 1)
    }
    END {
      printf "  %-36s %9s %9s %9s\n", "executable", "sqlite", "postgres", "no db"
      for (e in executables)
        printf "  %-36s %s %s %s\n", e, cell(e, "sqlite"), cell(e, "postgres"), cell(e, "none") | "sort"
      close("sort")
      printf "  %-36s %9.2f %9.2f %9.2f\n", "total (sec*proc)", total["sqlite"], total["postgres"], total["none"]
    }' "$1"
}

# Configures one build folder optimised, as build/release is but with the
# tests, and builds only the given targets (and what they link).
build_targets() {
  local build=$1
  shift
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDESPATCHLY_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --parallel "$jobs" --target "$@"
}

timed "install" "$root/scripts/install-deps.sh"

# Unoptimised (GCC's UndefinedBehaviorSanitizer doubles an optimised
# compile), with line tables only (-g1): enough for readable sanitizer
# reports, and much quicker to compile and link than full debug information.
timed "build build/test" "$root/scripts/build.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DDESPATCHLY_SANITIZE=ON -DDESPATCHLY_WERROR=ON

# The program as a station builds and runs it (scripts/run.sh), and a check
# that the unwinder finds every function's frame in it: an exception thrown
# through a function whose frame it cannot find ends the program.
timed "build build/release" "$root/scripts/build-program.sh" "$root/build/release"
status=0
echo "== Unwind tables of the program (build/release) =="
timed "unwind table check" python3 "$root/scripts/check-unwind-table.py" "$root/build/release" || status=1

# The tests that cut the database server off under the screens, again
# optimised and without the sanitizers, as a station's program is built: a
# failure's way through the program (an exception unwound through the
# screens) is tested as a station meets it. Only these executables and the
# libraries they link are built.
optimised_tests=(lost_connection_tests local_manifest_tests reports_delivery_tests reports_manifest_tests
  reports_mismatch_tests reports_nondelivery_tests queries_tests invoices_screen_tests)
timed "build build/optimised" build_targets "$root/build/optimised" "${optimised_tests[@]}"

# shellcheck source=scripts/pg-test-server.sh
source "$root/scripts/pg-test-server.sh"
timed "PostgreSQL test server" pg_test_server_start "$root/build/pg"
source "$root/scripts/cups-test-server.sh"
timed "CUPS test server" cups_test_server_start "$root/build/cups"
trap 'pg_test_server_stop; cups_test_server_stop' EXIT

export QT_QPA_PLATFORM=offscreen
# The leak check's walk of the threads' dynamic TLS can read past a Qt
# plugin's stale TLS block at exit and crash the checker ("Tracer caught
# signal 11"); without the __tls_get_addr tracking it keeps scanning the
# static TLS and every stack and heap block.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

echo "== Test suite with AddressSanitizer and UndefinedBehaviorSanitizer (build/test) =="
timed "tests build/test" run_ctest "$root/build/test" || status=1
echo "== Lost-connection tests, optimised, on PostgreSQL (build/optimised) =="
optimised_pattern="^($(IFS='|'; echo "${optimised_tests[*]}"))\\."
timed "tests build/optimised" run_ctest "$root/build/optimised" -L postgres -R "$optimised_pattern" || status=1

echo "== Timings =="
for t in "${timings[@]}"; do
  printf "  %-36s %9s s\n" "${t% *}" "${t##* }"
done
printf "  %-36s %9s s\n" "total" "$(elapsed_since "$started")"
echo "Test executables, seconds (build/test):"
executable_times "$root/build/test/ctest.log"
echo "Test executables, seconds (build/optimised):"
executable_times "$root/build/optimised/ctest.log"
exit $status
