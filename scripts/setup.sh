#!/usr/bin/env bash
# Installs whatever KODRA needs that this Debian 12 machine lacks, then
# configures and builds into build/. Quick when everything is already there.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
packages=(
  g++ make cmake               # compiler and build
  qt6-base-dev                 # Qt 6 Widgets, PrintSupport, Test; offscreen and X11 plugins
  qt6-svg-dev                  # the program's icon and logo, drawn as SVG
  libgtest-dev libgmock-dev    # tests
  libbenchmark-dev             # benchmarks
  nlohmann-json3-dev           # JSON output of kodra-cli
  fonts-liberation             # a metric-compatible "Courier New" for the reports
  fonts-dejavu-core            # a proportional face for the windows and dialogs
  xvfb xauth                   # headless window tests and screenshots
  unrtf                        # a second RTF reader that the tests check the RTF writer against
  poppler-utils                # reading printed PDF pages back in the printing tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # The package tools' own output (a thousand lines on a fresh machine) goes
  # to a log, shown only when something fails.
  log=$(mktemp "${TMPDIR:-/tmp}/kodra-setup.XXXXXX")
  if ! { "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "Installing the packages failed; the whole output is in $log" >&2
    exit 1
  fi
  rm -f "$log"
  echo "Installed."
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "Building KODRA in build/ ..."
cmake --build "$root/build" -j"$jobs"
