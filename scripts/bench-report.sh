#!/usr/bin/env bash
# Instructions and heap allocations of one report of each builder: the
# 300-gauge center pivot report and the 12 x 25 solid set report of the
# benchmarks, counted by callgrind inside the builder alone (the same
# figures on a busy machine as on a quiet one).
#   scripts/bench-report.sh [BUILD_DIR]
# BUILD_DIR defaults to build/ (configured with the benchmarks on, the
# default). Needs valgrind.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
profile="$build/bin/kodra-report-profile"
count=20

if ! command -v valgrind >/dev/null 2>&1; then
  echo "bench-report.sh: valgrind is not installed" >&2
  exit 2
fi
if [ ! -x "$profile" ]; then
  cmake --build "$build" --target kodra-report-profile -j"$(nproc 2>/dev/null || echo 2)"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kodra-bench-report.XXXXXX")
trap 'rm -rf "$work"' EXIT

for kind in centerPivot solidSet; do
  "$profile" "$kind" 1000 >"$work/$kind.txt"
  valgrind --tool=callgrind --toggle-collect='kodra::bench::MeasuredReports*' \
    --callgrind-out-file="$work/$kind.out" "$profile" "$kind" "$count" >/dev/null 2>"$work/$kind.log"
  total=$(awk '/^(summary|totals):/ { print $2; exit }' "$work/$kind.out")
  awk -v kind="$kind" -v total="$total" -v n="$count" '
    /^characters/ { chars = $2 } /^allocations/ { allocs = $2 }
    END {
      printf "%-12s %9.0f instructions  %5.1f allocations  %6d characters per report\n",
             kind, total / n, allocs, chars
    }' "$work/$kind.txt"
done
