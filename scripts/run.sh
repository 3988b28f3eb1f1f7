#!/usr/bin/env bash
# Sets up, builds and starts KODRA.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
exec "$root/build/bin/kodra" "$@"
