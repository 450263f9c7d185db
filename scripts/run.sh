#!/usr/bin/env bash
# Sets up, builds and starts Dravicon on this machine's display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
exec "$root/build/dravicon"
