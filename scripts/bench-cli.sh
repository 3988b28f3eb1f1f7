#!/usr/bin/env bash
# Times `kodra-cli results` over many generated data files in one process
# and prints the files per second.
#   scripts/bench-cli.sh [COUNT] [BUILD_DIR]
# COUNT defaults to 10000, BUILD_DIR to build/ (configured with the
# benchmarks on, the default). The run is pinned to one core when taskset
# is there. The generated files go to a scratch folder that is removed
# afterwards.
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

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c 0); fi

# A first run warms the file cache; the second is timed.
"${pin[@]}" "$cli" results "${files[@]}" >/dev/null
start=$(date +%s%N)
status=0
"${pin[@]}" "$cli" results "${files[@]}" >"$work/results.csv" 2>"$work/errors.txt" || status=$?
end=$(date +%s%N)

if [ "$status" -ne 0 ] || [ -s "$work/errors.txt" ]; then
  echo "kodra-cli results ended with status $status:" >&2
  head -n 20 "$work/errors.txt" >&2
  exit 1
fi
rows=$(($(wc -l <"$work/results.csv") - 1))
if [ "$rows" -ne "${#files[@]}" ]; then
  echo "expected ${#files[@]} rows, got $rows" >&2
  exit 1
fi

awk -v n="${#files[@]}" -v ns="$((end - start))" 'BEGIN {
  s = ns / 1e9
  printf "kodra-cli results: %d files in %.3f s, %.0f files per second\n", n, s, n / s
}'
