#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Nomogram page as a picture, with the built program under an X server
# of its own: start-up loads neither Qt's SVG nor its print support; Copy
# picture (Ctrl+Shift+C) offers the page as PNG and SVG on the X clipboard,
# where xclip reads them, and only then are they loaded; Save picture...
# (Ctrl+S) opens the file dialog, takes a typed path and writes a PDF at
# true size, which pdftoppm renders for docs/paper.md; closing the window
# leaves Qt's own settings file of the file dialog as it was.
#
# usage: e2e_picture.sh <path of dravicon> <build directory>
# The rendered page goes to <build directory>/screenshots/picture/.
# Needs: Xvfb, xdotool, xdpyinfo (x11-utils), xclip, xmllint (libxml2-utils),
# pdfinfo, pdftotext and pdftoppm (poppler-utils), ImageMagick's identify.
set -uo pipefail

program=${1:?usage: e2e_picture.sh <dravicon> <build directory>}
build=${2:?usage: e2e_picture.sh <dravicon> <build directory>}
shots=$build/screenshots/picture
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
begin_e2e e2e_picture Xvfb xdotool xdpyinfo xclip xmllint pdfinfo pdftotext pdftoppm identify

start_own_xvfb 170
echo "     display $DISPLAY"
build_close_helper

# A home of the test's own, whose configuration holds Qt's file dialog
# settings as another Qt program left them, which a save and a normal close
# must leave as they are.
export HOME=$work/home
mkdir -p "$HOME/.config" "$work/visited"
printf '[FileDialog]\nlastVisited=file://%s\nhistory=file://%s\n' "$work/visited" "$work/visited" \
    >"$HOME/.config/QtProject.conf"
cp "$HOME/.config/QtProject.conf" "$work/planted.conf"

start_program
xdotool windowfocus --sync "$window"

paper_loaded()
{
    grep -q -E 'libQt6Svg|libQt6PrintSupport|libdravicon-paper' "/proc/$app_pid/maps"
}
check "start-up loads neither Qt's SVG nor its print support" eval '! paper_loaded'

targets()
{
    xclip -o -selection clipboard -target TARGETS 2>/dev/null
}
offers_picture()
{
    local offered
    offered=$(targets)
    grep -qx 'image/png' <<<"$offered" && grep -qx 'image/svg+xml' <<<"$offered"
}
xdotool key ctrl+shift+c
check "Ctrl+Shift+C offers the page as PNG and SVG" poll_until 10 offers_picture
xclip -o -selection clipboard -target image/png >"$work/copied.png" 2>/dev/null
check "the copied PNG is the page at the window's ratio, 633 pixels wide" \
    test "$(identify -format %w "$work/copied.png" 2>/dev/null)" = 633
xclip -o -selection clipboard -target image/svg+xml >"$work/copied.svg" 2>/dev/null
check "the copied SVG is valid XML" xmllint --noout "$work/copied.svg"
check "the copied SVG has the readings" grep -q 'Far-field range: 102.8 m' "$work/copied.svg"
check "SVG and print support are loaded once asked for" paper_loaded

dialog=''
dialog_shown()
{
    dialog=$(xdotool search --onlyvisible --name '^Save picture$' 2>/dev/null | head -1)
    [[ -n $dialog ]]
}
xdotool key ctrl+s
check "Ctrl+S opens the file dialog" poll_until 10 dialog_shown
# The name field has the focus, with the offered name selected.
saved=$work/typed.pdf
xdotool windowfocus --sync "$dialog" key ctrl+a
xdotool type --delay 10 "$saved"
xdotool key Return
check "the typed path is written" poll_until 10 test -s "$saved"
check "the dialog closes" poll_until 10 eval '! dialog_shown'
check "the PDF page is 475 pt wide, as the panel" \
    eval 'pdfinfo "$saved" | grep -q "^Page size: *475 x "'
pdftotext "$saved" "$work/text.txt" 2>/dev/null
check "its labels are text" grep -q 'Antenna Diameter (metres)' "$work/text.txt"
check "its readings are text" grep -q 'Far-field range: 102.8 m' "$work/text.txt"
pdftoppm -r 96 -png -singlefile "$saved" "$shots/page"
check "the page is rendered for the docs" test -s "$shots/page.png"
check "the program is still running" kill -0 "$app_pid"

"$work/close" "$window"
check "the window closes as a window manager closes it" poll_until 10 eval '! kill -0 "$app_pid"'
app_pid=''
check "Qt's settings file is left as it was, and no other is made" \
    cmp -s "$HOME/.config/QtProject.conf" "$work/planted.conf" -- \
    test "$(find "$HOME" -type f | wc -l)" -eq 1

((failures == 0)) || exit 1
echo "all picture checks passed"
