#!/usr/bin/env bash
# Sets up, builds and runs every test. GUI tests run on Qt's offscreen
# platform; the end-to-end tests start their own X server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root/build"
ctest --output-on-failure -j2
