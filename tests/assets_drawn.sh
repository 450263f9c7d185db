#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The committed pictures are what makepictures draws: it draws them all into
# a folder of the test's own, and each must match its namesake in assets/,
# a PNG pixel for pixel as a viewer reads it (ImageMagick's compare) and the
# SVG byte for byte; a picture in assets/ that it no longer draws fails too.
#
# usage: assets_drawn.sh <makepictures> <assets folder>
# Needs: ImageMagick's compare and identify.
set -uo pipefail

makepictures=${1:?usage: assets_drawn.sh <makepictures> <assets folder>}
assets=${2:?usage: assets_drawn.sh <makepictures> <assets folder>}
work=$(mktemp -d "${TMPDIR:-/tmp}/assets_drawn.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$makepictures" "$work" >/dev/null || {
    echo "FAIL makepictures drew nothing"
    exit 1
}

failures=0
while IFS= read -r committed; do
    name=${committed#"$assets"/}
    drawn=$work/$name
    if [[ ! -e $drawn ]]; then
        echo "FAIL $name: makepictures no longer draws it"
        failures=$((failures + 1))
    elif [[ $name == *.png ]]; then
        sizes="$(identify -format '%wx%h' "$committed") $(identify -format '%wx%h' "$drawn")"
        differing=$(compare -metric AE "$committed" "$drawn" null: 2>&1)
        if [[ ${sizes% *} != "${sizes#* }" || $differing != 0 ]]; then
            echo "FAIL $name: committed and drawn differ (sizes $sizes, $differing pixels)"
            failures=$((failures + 1))
        else
            echo "ok   $name"
        fi
    elif cmp -s "$committed" "$drawn"; then
        echo "ok   $name"
    else
        echo "FAIL $name: committed and drawn differ"
        failures=$((failures + 1))
    fi
done < <(find "$assets" -type f \( -name '*.png' -o -name '*.svg' \) | sort)

while IFS= read -r drawn; do
    name=${drawn#"$work"/}
    [[ -e $assets/$name ]] || {
        echo "FAIL $name: drawn but not committed"
        failures=$((failures + 1))
    }
done < <(find "$work" -type f | sort)

exit $((failures > 0))
