#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Refreshes the pictures in docs/ from the screenshot test's own pictures,
# taken afresh at ratio 1 and 2 (and checked by that test), the tooltip
# picture of the end-to-end readings test and the saved PDF page the
# end-to-end picture test renders.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
shots=$root/build/tests/screenshots
rm -rf "$shots"
(cd "$root/build" && ctest -R '^(tst_screenshots|tst_zoom$|e2e_readings|e2e_picture)' --output-on-failure)
mkdir -p "$root/docs"
for page in nomogram instructions company; do
    cp "$shots/$page.png" "$shots/$page@2x.png" "$root/docs/"
done
for zoom in 50 150 400; do
    cp "$shots/nomogram-zoom$zoom.png" "$root/docs/"
done
cp "$shots/readings/tooltip.png" "$root/docs/readings-tooltip.png"
cp "$shots/picture/page.png" "$root/docs/picture-pdf.png"
ls -l "$root/docs"
