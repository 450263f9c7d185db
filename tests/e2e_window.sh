#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program under a real X server of its own, with no window manager:
# its window's caption and place, what the Nomogram page shows, the three
# buttons switching pages in several orders, a resize that moves nothing,
# closing through the window manager's protocol, and starting with no display.
#
# usage: e2e_window.sh <path of dravicon> <build directory>
# Screenshots of the window go to <build directory>/e2e_window/.
# Needs: Xvfb, xdotool, xwininfo and xdpyinfo (x11-utils), ImageMagick's import
# and convert, and a C compiler with the Xlib headers for the closing helper.
set -uo pipefail

program=${1:?usage: e2e_window.sh <dravicon> <build directory>}
build=${2:?usage: e2e_window.sh <dravicon> <build directory>}
shots=$build/e2e_window
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
begin_e2e e2e_window Xvfb xdotool xwininfo xdpyinfo import convert compare

build_close_helper

# The program with no display at all: one plain line, no crash.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" \
    >"$work/nodisplay.out" 2>"$work/nodisplay.err"
status=$?
no_display_ok()
{
    ((status != 0 && status < 124)) && [[ ! -s $work/nodisplay.out ]] &&
        (($(wc -l <"$work/nodisplay.err") == 1)) && grep -qi 'display' "$work/nodisplay.err"
}
check "without a display: status $status, stderr: $(head -c 200 "$work/nodisplay.err")" \
    no_display_ok

start_own_xvfb 90
echo "     display $DISPLAY"

start_program

caption=$(xdotool getwindowname "$window")
check "caption is \"$caption\"" test "$caption" = "Dravicon     v2.3"

# The icon the window hands to the desktop is assets/icon.png, pixel for pixel.
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
icon_of_window=$(xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //')
icon_of_file=$(convert "$source_dir/assets/icon.png" -depth 8 txt:- | awk -F'[(),]' '
    NR == 1 { split($0, size, /[:,]/); printf "%d, %d", size[2], size[3] }
    NR > 1 { printf ", %.0f", 4278190080 + $3 * 65536 + $4 * 256 + $5 }')
check "window icon is the 32x32 assets/icon.png" test "$icon_of_window" = "$icon_of_file"

geometry()
{
    xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}
read -r wx wy ww wh < <(geometry)
check "client area ${ww}x${wh} at $wx,$wy" test "$wx $wy $ww $wh" = "72 30 660 508"

# Pixels, in the window's own coordinates. A shot is what the screen shows
# over the window's area; with no window manager nothing else covers it.
shot()  # shot <name>: into $work/<name>.miff
{
    import -silent -window "$window" "$work/$1.miff"
}
save_window()  # save_window <shot> <file name>
{
    convert "$work/$1.miff" "$shots/$2"
}
# count <shot> <x> <y> <w> <h> <colour>: pixels of the rectangle within 3% of
# the colour (about 8 of 255 per channel), or within the fuzz after an @; the
# colour "dark" counts pixels under 30% grey.
count()
{
    local in=("$work/$1.miff" -crop "$4x$5+$2+$3" +repage -alpha off) colour=${6%@*} fuzz=3%
    [[ $6 == *@* ]] && fuzz=${6#*@}
    if [[ $colour == dark ]]; then
        convert "${in[@]}" -colorspace gray -threshold 30% -negate -format '%[fx:round(mean*w*h)]' info:
    else
        convert "${in[@]}" -fuzz "$fuzz" -fill black +opaque "$colour" -fill white -opaque "$colour" \
            -format '%[fx:round(mean*w*h)]' info:
    fi
}
GREEN='rgb(0,192,0)'
LIGHT='rgb(192,255,192)'
PURPLE='rgb(192,0,192)'
WHITE='rgb(255,255,255)'
DEEP='rgb(0,88,0)'
RED='rgb(192,0,0)@15%'
GREY='rgb(128,128,128)@12%'
DARK=dark

all()  # all <shot> <x> <y> <w> <h> <colour>: every pixel of the rectangle
{
    (($(count "$@") == $4 * $5))
}
at_least()  # at_least <n> <shot> <x> <y> <w> <h> <colour>
{
    local n=$1
    shift
    (($(count "$@") >= n))
}
none()
{
    (($(count "$@") == 0))
}

# Which page a shot shows, from colours only that page puts there: the panel's
# light green in its top-left corner, the white corners of the instructions
# picture, the deep green header and white body of the company picture.
page_of()
{
    local s=$1 found=()
    all "$s" 20 17 6 4 "$LIGHT" && all "$s" 20 474 6 4 "$LIGHT" && found+=(nomogram)
    all "$s" 119 136 6 6 "$WHITE" && all "$s" 540 404 6 6 "$WHITE" &&
        all "$s" 20 17 6 4 "$GREEN" && found+=(instructions)
    all "$s" 102 23 20 20 "$DEEP" && all "$s" 340 112 20 10 "$DEEP" &&
        all "$s" 106 160 12 20 "$WHITE" && found+=(company)
    ((${#found[@]} == 1)) && echo "${found[0]}" || echo "unclear(${found[*]})"
}

# waits until the screen shows <page>, then leaves the shot in $work/<name>.miff
wait_for_page()  # wait_for_page <page> <name>
{
    local t
    for ((t = 0; t < 50; t++)); do
        shot "$2"
        [[ $(page_of "$2") == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}

# A button's caption as a picture: its dark text pixels inside the frame.
caption_of()  # caption_of <shot> <slot left>: a digest of the caption's pixels
{
    convert "$work/$1.miff" -crop "79x12+$(($2 + 4))+489" +repage \
        -colorspace gray -threshold 40% -format '%#' info:
}
LEFT=144 RIGHT=416
slots()  # slots <shot>: digests of the left and right button captions
{
    echo "$(caption_of "$1" $LEFT) $(caption_of "$1" $RIGHT)"
}

# start-up: the Nomogram page, with the pointer off the window
xdotool mousemove 5 5
wait_for_page nomogram start || fatal "the Nomogram page did not show; saw $(page_of start)"
save_window start nomogram.png

check "window green outside the controls" all start 2 2 650 8 "$GREEN"
check "window green in the footer gaps" \
    all start 0 505 660 3 "$GREEN" -- all start 120 488 20 16 "$GREEN" -- \
    all start 651 60 9 400 "$GREEN"
check "panel light green over most of its area" at_least 250000 start 18 15 629 463 "$LIGHT"
check "panel corners light green" \
    all start 18 15 8 8 "$LIGHT" -- all start 639 470 8 8 "$LIGHT"
# The marks stand above the strips: each shows from its top down to the strip's
# top edge, and the strip hides the rest.
mark()  # mark <shot> <left> <top row> <strip top row>: a mark in columns left..left+3
{
    local s=$1 x=$2 top=$3 strip=$4
    at_least $((strip - top)) "$s" "$x" "$top" 4 $((strip - top)) "$PURPLE" &&
        at_least 1 "$s" "$x" "$top" 4 1 "$PURPLE" && none "$s" "$x" $((top - 3)) 4 3 "$PURPLE" &&
        at_least 1 "$s" "$x" $((strip - 1)) 4 1 "$PURPLE" && none "$s" "$x" "$strip" 4 6 "$PURPLE"
}
check "10 dB mark above the beamwidth strip" mark start 220 205 215
check "3 dB mark above the beamwidth strip" mark start 255 205 215
check "far-field mark above the range strip" mark start 345 418 428
check "no purple elsewhere along the marks' rows" \
    none start 18 212 190 3 "$PURPLE" -- none start 270 212 370 3 "$PURPLE"
check "date in the greyed style, top right of the panel" \
    at_least 20 start 584 15 64 16 "$GREY" -- none start 584 15 64 16 "$DARK"
check "the two footer buttons carry captions" \
    at_least 15 start 148 489 79 12 "$DARK" -- at_least 15 start 420 489 79 12 "$DARK"

check "footer: tagline and address in dark red, the maker's name in black" \
    at_least 20 start 16 487 100 17 "$RED" -- at_least 20 start 533 488 100 17 "$RED" -- \
    at_least 40 start 232 484 174 17 "$DARK" -- none start 232 484 174 17 "$RED"

read -r INSTRUCTIONS COMPANY < <(slots start)
check "\"Instructions\" and \"Company Info\" differ" test "$INSTRUCTIONS" != "$COMPANY"

# page switching
click()  # click <slot left>: the middle of the button there, then away
{
    xdotool mousemove --window "$window" $(($1 + 43)) 495 click 1 mousemove 5 5
}
NOMOGRAM=''
step=0
go()  # go <slot> <expected page> <left caption> <right caption>
{
    local slot=$1 page=$2 want_left=$3 want_right=$4 name left right
    step=$((step + 1))
    name=step$step
    click "$slot"
    if ! wait_for_page "$page" "$name"; then
        check "step $step shows the $page page (saw $(page_of "$name"))" false
        return
    fi
    save_window "$name" "$page.png"
    read -r left right < <(slots "$name")
    [[ -z $NOMOGRAM && $want_left == NOMOGRAM ]] && NOMOGRAM=$left
    [[ -z $NOMOGRAM && $want_right == NOMOGRAM ]] && NOMOGRAM=$right
    check "step $step: $page page, buttons $want_left and $want_right" \
        test "$left $right" = "${!want_left} ${!want_right}"
}
go $LEFT instructions NOMOGRAM COMPANY
check "\"Nomogram\" has a caption, and differs from both other captions" \
    at_least 15 step1 148 489 79 12 "$DARK" -- \
    test "$NOMOGRAM" != "$INSTRUCTIONS" -- test "$NOMOGRAM" != "$COMPANY"
check "instructions: dark text on the white picture" at_least 1500 step1 118 135 429 276 "$DARK"
check "instructions: the window green around the picture" \
    all step1 20 17 80 100 "$GREEN" -- all step1 560 140 80 260 "$GREEN"
go $RIGHT company INSTRUCTIONS NOMOGRAM
check "company: the picture cut at its box, window green beyond" \
    all step2 568 22 60 440 "$GREEN" -- at_least 400 step2 101 22 463 449 "$WHITE"
go $LEFT instructions NOMOGRAM COMPANY
go $LEFT nomogram INSTRUCTIONS COMPANY
go $RIGHT company INSTRUCTIONS NOMOGRAM
go $LEFT instructions NOMOGRAM COMPANY
go $RIGHT company INSTRUCTIONS NOMOGRAM
go $RIGHT nomogram INSTRUCTIONS COMPANY

panel_difference()  # panel_difference <shot> <shot>: differing pixels in the panel
{
    convert "$work/$1.miff" -crop 633x467+16+13 +repage "$work/a.miff"
    convert "$work/$2.miff" -crop 633x467+16+13 +repage "$work/b.miff"
    compare -metric AE "$work/a.miff" "$work/b.miff" null: 2>&1 | cut -d' ' -f1
}
last=step$step
check "the Nomogram page comes back as it was" test "$(panel_difference start "$last")" = 0

# a larger window moves nothing, and the new area is window green
xdotool windowsize "$window" 800 640
for ((t = 0; t < 50; t++)); do
    read -r _ _ rw rh < <(geometry)
    shot resized
    [[ "$rw $rh" == "800 640" ]] && all resized 664 0 136 640 "$GREEN" && break
    sleep 0.1
done
save_window resized resized.png
check "resized to 800x640" test "$rw $rh" = "800 640"
check "resizing moves nothing in the panel" test "$(panel_difference start resized)" = 0
check "the new area is window green" \
    all resized 664 0 136 640 "$GREEN" -- all resized 0 512 800 128 "$GREEN"
check "the buttons stay where they were" test "$(slots resized)" = "$INSTRUCTIONS $COMPANY"

# closing the window ends the program with status 0
"$work/close" "$window"
for ((t = 0; t < 100; t++)); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    check "closing the window ends the program" false
else
    wait "$app_pid"
    status=$?
    app_pid=''
    check "closing the window ends the program with status $status" test "$status" = 0
fi
if [[ -s $work/app.err ]]; then
    echo "     dravicon's stderr:"
    sed 's/^/     | /' "$work/app.err" | head -20
fi

echo "     screenshots in $shots"
((failures == 0)) || {
    echo "$failures check(s) failed"
    exit 1
}
