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

# The same builders as kodra-cli runs them, and what else one call of it
# costs: one 300-gauge center pivot file and one 12 x 25 solid set file
# (files 44 and 11 of the generated set), each reported alone.
cli="$build/bin/kodra-cli"
generate="$build/bin/kodra-generate-test-files"
if [ ! -x "$cli" ] || [ ! -x "$generate" ]; then
  cmake --build "$build" --target kodra-cli kodra-generate-test-files -j"$(nproc 2>/dev/null || echo 2)"
fi
"$generate" "$work/files" 45 >/dev/null
: >"$work/no-user.usr"
# The inclusive instructions of the first function whose name matches.
inside() {
  callgrind_annotate --inclusive=yes "$1" 2>/dev/null |
    awk -v name="$2" '!found && index($0, name) { gsub(",", "", $1); print $1; found = 1 }'
}
printf "\nkodra-cli report FILE, one call (targets: builder 100000 center pivot, 65000 solid set,\n"
printf "before the second step 140800 and 85000; conversion to UTF-8 15000; the whole call 1000000):\n"
for file in test00044.cpd test00011.ssd; do
  valgrind --tool=callgrind --callgrind-out-file="$work/$file.out" "$cli" report \
    "$work/files/$file" --user "$work/no-user.usr" --date 7/4/2024 --time "3:05:09 PM" \
    >"$work/$file.txt" 2>"$work/$file.log"
  case $file in
    *.cpd) builder=BuildCenterPivotReport ;;
    *) builder=BuildSolidSetReport ;;
  esac
  printf "  %-12s %-22s %9s   Win1252ToUtf8 %7s (%d bytes)   in all %9s\n" "$file" "$builder" \
    "$(inside "$work/$file.out" "kodra::$builder(")" \
    "$(inside "$work/$file.out" "kodra::Win1252ToUtf8")" "$(wc -c <"$work/$file.txt")" \
    "$(awk '/^(summary|totals):/ { print $2; exit }' "$work/$file.out")"
done

# What each part of a builder costs inside kodra-cli; "the rest" is the
# header, the other sections and the comments.
printf "\nThe builders' parts inside kodra-cli (inclusive instructions):\n"
parts() {
  local out=$1 builder=$2 total sum=0 value
  shift 2
  total=$(inside "$out" "kodra::$builder(")
  printf "  %-22s %9s  =" "$builder" "$total"
  for part in "$@"; do
    value=$(inside "$out" "kodra::$part(")
    value=${value:-0}
    sum=$((sum + value))
    printf "  %s %s +" "$part" "$value"
  done
  printf "  the rest %s\n" "$((total - sum))"
}
parts "$work/test00044.cpd.out" BuildCenterPivotReport DataGraphSummary ComputeCenterPivot \
  CheckCenterPivotData PercentTimerAnalysis
parts "$work/test00011.ssd.out" BuildSolidSetReport DrawSolidSetLayout ComputeSolidSet \
  CheckSolidSetData
