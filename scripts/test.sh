#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
#   scripts/test.sh              in build/
#   scripts/test.sh --sanitize   built with AddressSanitizer and
#                                UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
  "") build=$root/build ;;
  --sanitize) build=$root/build-asan ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" ${1:+"$1"}
runtime="$build/xdg-runtime"
mkdir -p "$runtime" && chmod 700 "$runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$build" --output-on-failure -j"$jobs"
