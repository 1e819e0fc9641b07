#!/usr/bin/env bash
# Runs a benchmark under callgrind and prints the instructions each of its
# named parts took (bench::PartSeconds), and the ratio of each part to the
# part named "<part> anchor" where there is one. Instruction counts hold from
# one run to the next whatever the machine's load, where times do not.
#   scripts/bench-instructions.sh build/bench/bench/nd_register_bench [options]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <benchmark> [options]" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "$0 needs valgrind (apt-get install valgrind)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/parts" "$@" 2> "$out/valgrind.log" ||
    { cat "$out/valgrind.log" >&2; exit 1; }
for ((i = 1; ; ++i)); do
    dump="$out/parts.$i"
    [ -f "$dump" ] || break
    awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); part = $0 }
         /^(summary|totals):/ { count = $2 }
         END { if (part != "" && part != "(between parts)") printf "%s\t%s\n", part, count }' "$dump"
done | awk -F'\t' '
    { if (!($1 in count)) order[n++] = $1; count[$1] += $2 }
    END {
        printf "instructions by part:\n"
        for (i = 0; i < n; ++i) {
            part = order[i]
            line = sprintf("  %-48s %15.0f", part, count[part])
            if ((part " anchor") in count && count[part " anchor"] > 0)
                line = line sprintf("   %.2fx its anchor", count[part] / count[part " anchor"])
            print line
        }
    }'
