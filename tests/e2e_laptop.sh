#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The zoom on a laptop's 1366x768 screen under a window manager (openbox),
# whose title bar and borders the window learns of only once it is framed:
# the window with its frame stays on the screen at every zoom, whether made at
# one (--zoom) or stepped with the keys from anywhere on the screen, and both
# ways stop at the same largest step. Prints the geometry of every step.
#
# usage: e2e_laptop.sh <path of dravicon> <build directory>
# Needs: Xvfb, openbox, xdotool, xprop and xwininfo and xdpyinfo (x11-utils),
# ImageMagick's import and convert, weston and weston-screenshooter with
# Qt's Wayland plugin.
set -uo pipefail

program=${1:?usage: e2e_laptop.sh <dravicon> <build directory>}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/support/x11.sh"
source "$here/support/weston.sh"
begin_e2e e2e_laptop Xvfb openbox xdotool xprop xwininfo xdpyinfo import convert weston \
    weston-screenshooter

screen_width=1366 screen_height=768
start_own_xvfb 400 "${screen_width}x${screen_height}"
echo "     display $DISPLAY, ${screen_width}x${screen_height}"

# With no window manager nothing keeps a growing window on the screen but the
# program itself: moved to the lower right, Ctrl++ brings it back.
start_program
xdotool windowmove --sync "$window" 700 400
xdotool windowfocus --sync "$window"
before=$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $NF } END { print w }')
xdotool key --clearmodifiers ctrl+plus
client_on_screen()
{
    xwininfo -id "$window" | awk -v width="$screen_width" -v height="$screen_height" -v was="$before" '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { exit !(w > was && x >= 0 && y >= 0 && x + w <= width && y + h <= height) }'
}
check "with no window manager, Ctrl++ near the corner keeps the window on the screen" \
    poll_until 5 client_on_screen
end_program

start_openbox
trap 'kill "$wm_pid" 2>/dev/null; stop_own_weston; cleanup' EXIT

# The client area and the frame round it as the window manager has it:
# "<width>x<height> <frame x> <frame y> <frame width> <frame height>".
geometry()
{
    local extents
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [[ -n $extents ]] || return 1
    xwininfo -id "$window" | awk -v extents="$extents" '
        BEGIN { split(extents, e, " ") } # left, right, top, bottom
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print w "x" h, x - e[1], y - e[3], w + e[1] + e[2], h + e[3] + e[4] }'
}
on_screen()  # on_screen <geometry>: the frame lies within the screen
{
    local size fx fy fw fh
    read -r size fx fy fw fh <<<"$1"
    ((fx >= 0 && fy >= 0 && fx + fw <= screen_width && fy + fh <= screen_height))
}
# settled: the geometry, once the window is framed and it has held still for
# half a second (the zoom may step down once the frame is known).
settled()
{
    local last='' now same=0 t
    for ((t = 0; t < 100; t++)); do
        now=$(geometry) || now=''
        if [[ -n $now && $now == "$last" ]]; then
            ((++same >= 5)) && {
                echo "$now"
                return 0
            }
        else
            same=0
        fi
        last=$now
        sleep 0.1
    done
    echo "${now:-unframed}"
    return 1
}
# press <key>: the key into the program's window, then its geometry once the
# window holds still.
press()
{
    xdotool key --clearmodifiers "$1"
    settled
}
size_of()
{
    echo "${1%% *}"
}

# --zoom beyond what fits: the window comes up whole, at the largest step.
declare -A made
for asked in 150 400; do
    start_program --zoom "$asked"
    xdotool windowactivate --sync "$window" 2>/dev/null
    made[$asked]=$(settled)
    echo "     --zoom $asked: client ${made[$asked]%% *}, frame ${made[$asked]#* }"
    check "--zoom $asked: the window with its frame is on the screen" on_screen "${made[$asked]}"
    # Zoom In is not offered there, and one step out and in again comes back.
    in=$(press ctrl+plus)
    check "--zoom $asked: Ctrl++ leaves it as it is ($(size_of "$in"))" \
        test "$(size_of "$in")" = "$(size_of "${made[$asked]}")"
    out=$(press ctrl+minus)
    check "--zoom $asked: Ctrl+- makes it smaller ($(size_of "$out"))" \
        test "$(size_of "$out")" != "$(size_of "${made[$asked]}")"
    back=$(press ctrl+plus)
    check "--zoom $asked: Ctrl+- then Ctrl++ comes back ($(size_of "$back"))" \
        test "$(size_of "$back")" = "$(size_of "${made[$asked]}")"
    end_program
done
check "--zoom 150 and --zoom 400 stop at the same step" \
    test "$(size_of "${made[150]}")" = "$(size_of "${made[400]}")"

# The keys from actual size, the window first moved to the screen's lower
# right: each step keeps the frame on the screen, moving the window back.
start_program
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool windowmove --sync "$window" 700 400
now=$(settled)
echo "     moved: client ${now%% *}, frame ${now#* }"
for ((step = 1; step <= 12; step++)); do
    before=$now
    now=$(press ctrl+plus)
    [[ $(size_of "$now") == $(size_of "$before") ]] && break
    echo "     Ctrl++ $step: client ${now%% *}, frame ${now#* }"
    check "Ctrl++ $step: the window with its frame is on the screen" on_screen "$now"
done
check "the keys stop where --zoom does ($(size_of "$now"))" \
    test "$(size_of "$now")" = "$(size_of "${made[150]}")"
import -silent -window "$window" "$work/x11.png"
panel_on_x11=$(light_box "$work/x11.png")
end_program

# On Wayland (Weston, its output the same size) the compositor places the
# window where it will and Qt 6.4 knows no place of it; what the window keeps
# to is its size: with its decoration no larger than the output. Its title
# bar is about as high as openbox's frame, so that is the largest step Zoom
# In offers under X11.
kill "$wm_pid" 2>/dev/null
kill "$xvfb_pid" 2>/dev/null
wait "$wm_pid" "$xvfb_pid" 2>/dev/null
xvfb_pid=''
start_own_weston "$work/weston" --width="$screen_width" --height="$screen_height" --debug ||
    fatal "no Weston"
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u DISPLAY XDG_SESSION_TYPE=wayland LC_ALL=C.UTF-8 \
    "$program" --zoom 150 >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
# The screen once two shots in a row show the panel at one place.
panel_on_wayland=''
for ((t = 0; t < 100; t++)); do
    weston_screenshot "$work/wayland.png" || break
    box=$(light_box "$work/wayland.png")
    [[ $box != 0x0+0+0 && $box == "$panel_on_wayland" ]] && break
    panel_on_wayland=$box
    sleep 0.2
done
end_program
echo "     on Wayland at --zoom 150: the panel $panel_on_wayland; under X11 at the last step $panel_on_x11"
check "on Wayland, --zoom 150 takes the step that fits with the decoration" \
    test "${panel_on_wayland%%+*}" = "${panel_on_x11%%+*}"

((failures == 0)) || exit 1
echo "all checks passed"
