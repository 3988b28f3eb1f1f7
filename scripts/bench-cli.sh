#!/usr/bin/env bash
# Times kodra-cli over many generated data files: `results`, `report` and
# `report --format json` at 1, 4, 8 and 15 threads (-j), beside the floor:
# `cat` of the same files by 1, 4, 8 and 15 readers at once, each reading
# its share (what reading the files costs at that many threads). For each
# run the CPUs it kept busy (user and system time over elapsed time) and
# the speed-up over one thread; then the files per second of the default
# (one thread per core) against their targets, and the JSON report's peak
# memory. With BEFORE_BUILD_DIR the same is timed for that build too, its
# runs taking turns with the others', so that both see the same load.
#   scripts/bench-cli.sh [COUNT] [BUILD_DIR] [RUNS] [BEFORE_BUILD_DIR]
# COUNT defaults to 10000, BUILD_DIR to build/ (configured with the
# benchmarks on, the default), RUNS to 5. Each figure is the median of RUNS
# runs, the file cache warm; on a busy machine the spread between runs is
# wide (the load average is printed at the start and the end), so compare
# medians taken side by side. The generated files go to a scratch folder
# that is removed afterwards.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-10000}
build=${2:-$root/build}
runs=${3:-5}
before_build=${4:-}
threads=(1 4 8 15)
builds=("$build")
[ -n "$before_build" ] && builds=("$before_build" "$build")

for b in "${!builds[@]}"; do
  if [ ! -x "${builds[$b]}/bin/kodra-cli" ] ||
    [ ! -x "${builds[$b]}/bin/kodra-generate-test-files" ]; then
    cmake --build "${builds[$b]}" --target kodra-cli kodra-generate-test-files \
      -j"$(nproc 2>/dev/null || echo 2)"
  fi
  builds[$b]=$(cd "${builds[$b]}" && pwd)  # the runs start in the scratch folder
done
build=${builds[-1]}
generate="$build/bin/kodra-generate-test-files"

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
load() { cut -d ' ' -f 1-3 /proc/loadavg 2>/dev/null || echo "?"; }

# The user and system time of the finished children so far, in
# milliseconds (the shell's own accounting, to the millisecond).
# Sets `children`: no command substitution and no other program, which
# would count themselves.
children_ms() {
  local user sys lines
  times >"$work/times.txt"
  mapfile -t lines <"$work/times.txt"
  read -r user sys <<<"${lines[1]}"
  children=$(($(to_ms "$user") + $(to_ms "$sys")))
}
to_ms() {
  local t=$1 m s
  m=${t%%m*}
  s=${t#*m}
  s=${s%s}
  echo $((10#$m * 60000 + 10#${s%.*} * 1000 + 10#${s#*.}))
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Runs one command once with its output thrown away and sets `elapsed_us`
# and `cpu_us`; any message on standard error or a status other than 0
# stops the benchmark.
run_once() {
  local start end before after status
  children_ms
  before=$children
  start=$(now)
  status=0
  "$@" >/dev/null 2>"$work/errors.txt" || status=$?
  end=$(now)
  children_ms
  after=$children
  if [ "$status" -ne 0 ] || [ -s "$work/errors.txt" ]; then
    echo "$* ended with status $status:" >&2
    head -n 20 "$work/errors.txt" >&2
    exit 1
  fi
  elapsed_us=$(((end - start) / 1000))
  cpu_us=$(((after - before) * 1000))
}

# `cat` of all files by `readers` processes at once, each its share.
cat_by() {
  local readers=$1
  printf '%s\0' "${files[@]}" | xargs -0 -P "$readers" -n $(((n + readers - 1) / readers)) cat
}

# Runs each build's kodra-cli with "$@" at every thread count RUNS times,
# the builds and thread counts taking turns, and sets `E_<b>_<t>` and
# `C_<b>_<t>` (b the build's place in `builds`, t the thread count's) to
# the medians of the elapsed and CPU time.
measure_cli() {
  local r b t key
  declare -gA samples_e=() samples_c=()
  for ((r = 0; r < runs; r++)); do
    for t in "${!threads[@]}"; do
      for b in "${!builds[@]}"; do
        run_once "${builds[$b]}/bin/kodra-cli" "$@" "${files[@]}" "${user[@]}" -j "${threads[$t]}"
        samples_e[$b,$t]+=" $elapsed_us"
        samples_c[$b,$t]+=" $cpu_us"
      done
    done
  done
  for key in "${!samples_e[@]}"; do
    # shellcheck disable=SC2086
    printf -v "E_${key/,/_}" '%s' "$(median ${samples_e[$key]})"
    # shellcheck disable=SC2086
    printf -v "C_${key/,/_}" '%s' "$(median ${samples_c[$key]})"
  done
}

# The rows of one table: elapsed, CPUs, files/s and speed-up at every
# thread count, from `E_<b>_<t>` and `C_<b>_<t>`.
print_rows() {
  local label=$1 b=$2 t e c e1
  local -n first="E_${b}_0"
  e1=$first
  printf "%-28s %-9s" "$label" "elapsed"
  for t in "${!threads[@]}"; do
    local -n e="E_${b}_${t}"
    printf " %5.0f ms" "$(awk -v u="$e" 'BEGIN { print u / 1000 }')"
  done
  printf "\n%-28s %-9s" "" "CPUs"
  for t in "${!threads[@]}"; do
    local -n e="E_${b}_${t}" c="C_${b}_${t}"
    printf " %8.2f" "$(awk -v c="$c" -v u="$e" 'BEGIN { print c / u }')"
  done
  printf "\n%-28s %-9s" "" "files/s"
  for t in "${!threads[@]}"; do
    local -n e="E_${b}_${t}"
    printf " %8d" "$((n * 1000000 / e))"
  done
  printf "\n%-28s %-9s" "" "speed-up"
  for t in "${!threads[@]}"; do
    local -n e="E_${b}_${t}"
    printf " %8.2f" "$(awk -v a="$e1" -v u="$e" 'BEGIN { print a / u }')"
  done
  printf "\n"
}

# The results table has a row for every file.
"$build/bin/kodra-cli" results "${files[@]}" "${user[@]}" >"$work/results.csv"
rows=$(($(wc -l <"$work/results.csv") - 1))
if [ "$rows" -ne "$n" ]; then
  echo "expected $n rows, got $rows" >&2
  exit 1
fi

printf "%d files, %s cores, median of %d runs; load average %s at the start\n\n" "$n" \
  "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo "?")" "$runs" "$(load)"

printf "%-28s %-9s" "" "threads"
for t in "${threads[@]}"; do printf " %8s" "$t"; done
printf "\n"
# The floor: reading the files, by as many readers as threads.
declare -A cat_e=() cat_c=()
for ((r = 0; r < runs; r++)); do
  for t in "${!threads[@]}"; do
    run_once cat_by "${threads[$t]}"
    cat_e[$t]+=" $elapsed_us"
    cat_c[$t]+=" $cpu_us"
  done
done
for t in "${!threads[@]}"; do
  # shellcheck disable=SC2086
  printf -v "E_0_$t" '%s' "$(median ${cat_e[$t]})"
  # shellcheck disable=SC2086
  printf -v "C_0_$t" '%s' "$(median ${cat_c[$t]})"
done
print_rows "cat (the floor)" 0
printf "\n"

table() {
  local label=$1 b
  shift
  measure_cli "$@"
  for b in "${!builds[@]}"; do
    local name=$label
    if [ ${#builds[@]} -gt 1 ]; then
      [ "$b" -eq 0 ] && name="$label, before" || name="$label, after"
    fi
    print_rows "$name" "$b"
  done
  printf "\n"
}
table "results" results
table "report" report
table "report --format json" report --format json

printf "Targets: a speed-up of 0.7 x N or more at N threads (%s), up to the floor;\n" \
  "$(for t in "${threads[@]}"; do printf "%.1f " "$(awk -v t="$t" 'BEGIN { print 0.7 * t }')"; done)"
printf "with -j 1, results 60000 and report 25000 files/s. One thread per core (the default):\n"
rate() {
  local label=$1 target=$2 b name e
  shift 2
  for b in "${!builds[@]}"; do
    local samples=()
    for ((r = 0; r < runs; r++)); do
      run_once "${builds[$b]}/bin/kodra-cli" "$@" "${files[@]}" "${user[@]}"
      samples+=("$elapsed_us")
    done
    e=$(median "${samples[@]}")
    name=$label
    if [ ${#builds[@]} -gt 1 ]; then
      [ "$b" -eq 0 ] && name="$label, before" || name="$label, after"
    fi
    printf "  %-34s %9d files/s  (target %d)\n" "$name" "$((n * 1000000 / e))" "$target"
  done
}
rate "results" 250000 results
rate "report" 100000 report
rate "report --format json" 40000 report --format json

if [ -x /usr/bin/time ]; then
  for b in "${!builds[@]}"; do
    name="report --format json"
    if [ ${#builds[@]} -gt 1 ]; then
      [ "$b" -eq 0 ] && name="$name, before" || name="$name, after"
    fi
    peak=$(/usr/bin/time -f %M "${builds[$b]}/bin/kodra-cli" report --format json "${files[@]}" \
      "${user[@]}" 2>&1 >/dev/null | tail -n 1)
    printf "  %-34s %9d MB peak memory (target under 100)\n" "$name" "$((peak / 1024))"
  done
fi
printf "\nload average %s at the end\n" "$(load)"
