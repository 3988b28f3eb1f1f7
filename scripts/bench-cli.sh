#!/usr/bin/env bash
# Times kodra-cli over many generated data files and prints the files per
# second of each command, one thread (-j 1) and one per core (the default),
# beside `cat` of the same files (the cost of reading them, the floor), and
# the peak memory of the JSON report over all of them.
#   scripts/bench-cli.sh [COUNT] [BUILD_DIR]
# COUNT defaults to 10000, BUILD_DIR to build/ (configured with the
# benchmarks on, the default). Each figure is the best of three runs, the
# file cache warm. The generated files go to a scratch folder that is
# removed afterwards.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-10000}
build=${2:-$root/build}
cli="$build/bin/kodra-cli"
generate="$build/bin/kodra-generate-test-files"

if [ ! -x "$cli" ] || [ ! -x "$generate" ]; then
  cmake --build "$build" --target kodra-cli kodra-generate-test-files -j"$(nproc 2>/dev/null || echo 2)"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kodra-bench-cli.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$generate" "$work/files" "$count"
cd "$work/files"
# With a COUNT of 1 there is no solid set file.
shopt -s nullglob
files=(test*.cpd test*.ssd)
n=${#files[@]}
# A hundred thousand names need more room than the usual 2 MB for the
# arguments of a program (a quarter of the stack limit, up to 6 MB).
ulimit -s 65536 2>/dev/null || true
user=(--user "$work/no-user.usr" --date 7/4/2024 --time "3:05:09 PM")
: >"$work/no-user.usr"

now() { date +%s%N; }

# The best of three runs of "$@" with its output thrown away, in files per
# second; any message on standard error or a status other than 0 stops the
# benchmark.
best_rate() {
  local best=0 start end status rate
  for _ in 1 2 3; do
    start=$(now)
    status=0
    "$@" >/dev/null 2>"$work/errors.txt" || status=$?
    end=$(now)
    if [ "$status" -ne 0 ] || [ -s "$work/errors.txt" ]; then
      echo "$* ended with status $status:" >&2
      head -n 20 "$work/errors.txt" >&2
      exit 1
    fi
    rate=$((n * 1000000000 / (end - start)))
    [ "$rate" -gt "$best" ] && best=$rate
  done
  echo "$best"
}

# The results table has a row for every file.
"$cli" results "${files[@]}" "${user[@]}" >"$work/results.csv"
rows=$(($(wc -l <"$work/results.csv") - 1))
if [ "$rows" -ne "$n" ]; then
  echo "expected $n rows, got $rows" >&2
  exit 1
fi

printf "%d files, %s cores\n" "$n" "$(nproc 2>/dev/null || echo "?")"
printf "  %-34s %9d files/s  (the floor: reading the files)\n" "cat" \
  "$(best_rate cat "${files[@]}")"
row() {
  local label=$1 target=$2
  shift 2
  local rate
  rate=$(best_rate "$cli" "$@" "${user[@]}")
  if [ -n "$target" ]; then
    printf "  %-34s %9d files/s  (target %d)\n" "$label" "$rate" "$target"
  else
    printf "  %-34s %9d files/s\n" "$label" "$rate"
  fi
}
row "results -j 1" 60000 results "${files[@]}" -j 1
row "results" 250000 results "${files[@]}"
row "report -j 1" 25000 report "${files[@]}" -j 1
row "report" 100000 report "${files[@]}"
row "report --format json -j 1" "" report --format json "${files[@]}" -j 1
row "report --format json" 40000 report --format json "${files[@]}"

if [ -x /usr/bin/time ]; then
  peak=$(/usr/bin/time -f %M "$cli" report --format json "${files[@]}" "${user[@]}" 2>&1 >/dev/null |
    tail -n 1)
  printf "  %-34s %9d MB peak memory (target under 100)\n" "report --format json" \
    "$((peak / 1024))"
fi
