#!/usr/bin/env bash
# Refreshes the README's pictures from the test run's own screenshots.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
(cd "$root/build" && ctest -R '^tst_screenshots' --output-on-failure)
mkdir -p "$root/docs"
cp "$root"/build/tests/screenshots/*.png "$root/docs/"
ls -l "$root/docs"
