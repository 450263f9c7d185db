#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed program on a Wayland desktop of its own (headless Weston, as
# a session sets it up: WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland and no X
# display): it runs natively, the application id the compositor receives is
# the file name of the installed desktop entry, and the panel in Weston's own
# screenshot is pixel for pixel the panel the same program shows under an X
# server, at 100 % and, where the program zooms, at a zoom.
#
# usage: e2e_wayland.sh <path of dravicon> <build directory>
# The screenshots go to <build directory>/e2e_wayland/.
# Needs: weston and weston-screenshooter, Qt's Wayland plugin (qt6-wayland),
# Xvfb, xdotool, xdpyinfo, ImageMagick's import, convert and compare.
set -uo pipefail

program=${1:?usage: e2e_wayland.sh <dravicon> <build directory>}
build=${2:?usage: e2e_wayland.sh <dravicon> <build directory>}
shots=$build/e2e_wayland
mkdir -p "$shots"
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/support/x11.sh"
source "$here/support/weston.sh"
begin_e2e e2e_wayland Xvfb xdotool xdpyinfo import convert compare weston weston-screenshooter
trap 'stop_own_weston; cleanup' EXIT

# The program as installed, beside its desktop entry.
cmake --install "$(dirname "$program")" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    fatal "cmake --install failed: $(tail -3 "$work/install.log")"
entries=("$work"/prefix/share/applications/*.desktop)
((${#entries[@]} == 1)) && [[ -f ${entries[0]} ]] ||
    fatal "not one desktop entry installed: ${entries[*]}"
entry=$(basename "${entries[0]}" .desktop)
program=$work/prefix/bin/dravicon

# The zooms to compare: 100 %, and one more where the program takes --zoom.
zooms=(100)
"$program" --help 2>&1 | grep -q -- '--zoom' && zooms+=(150)
echo "     zooms: ${zooms[*]} %"

# differing <picture> <picture>: how many pixels differ
differing()
{
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
# settled <take command> <name>: takes pictures with the command until two in a
# row show the light green at one place and are the same, leaving the last in
# $work/<name>.png. What the screen shows is compared only once it holds still.
settled()
{
    local take=$1 name=$2 t box previous=''
    for ((t = 0; t < 100; t++)); do
        "$take" "$work/$name.png" || return 1
        box=$(light_box "$work/$name.png")
        if [[ $box != 0x0+0+0 && $box == "$previous" ]] &&
            (($(differing "$work/$name.png" "$work/$name.last.png") == 0)); then
            return 0
        fi
        previous="$box"
        cp "$work/$name.png" "$work/$name.last.png"
        sleep 0.2
    done
    return 1
}

x11_picture()  # the window's client area, as an X server shows it
{
    import -silent -window "$window" "$1"
}

# Under an X server: the window's client area and where the panel's light
# green lies in it.
start_own_xvfb 160
for zoom in "${zooms[@]}"; do
    arguments=()
    ((zoom == 100)) || arguments=(--zoom "$zoom")
    start_program "${arguments[@]}"
    xdotool mousemove 1 1
    settled x11_picture "x11-$zoom" || fatal "the X11 window at $zoom % never held still"
    end_program
done
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=''
unset DISPLAY

# On Wayland, with Weston's log of the requests it receives.
start_own_weston "$work/weston" --debug --logger-scopes=log,proto || fatal "no Weston"
for zoom in "${zooms[@]}"; do
    arguments=()
    ((zoom == 100)) || arguments=(--zoom "$zoom")
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u DISPLAY XDG_SESSION_TYPE=wayland LC_ALL=C.UTF-8 \
        "$program" "${arguments[@]}" >"$work/app.out" 2>"$work/app.err" &
    app_pid=$!
    if ! settled weston_screenshot "wayland-$zoom"; then
        check "at $zoom % the window shows on Wayland and holds still ($(tail -2 "$work/app.err"))" false
        end_program
        continue
    fi
    kill -0 "$app_pid" 2>/dev/null || fatal "dravicon ended: $(tail -3 "$work/app.err")"
    end_program

    # The client area's place on Weston's screen, from where the light green
    # lies on each.
    read -r x11_box < <(light_box "$work/x11-$zoom.png")
    read -r wayland_box < <(light_box "$work/wayland-$zoom.png")
    check "at $zoom % the panel's light green has one size on both ($x11_box, $wayland_box)" \
        test "${x11_box%%+*}" = "${wayland_box%%+*}"
    IFS='x+' read -r _ _ x11_x x11_y <<<"$x11_box"
    IFS='x+' read -r _ _ wayland_x wayland_y <<<"$wayland_box"
    left=$((wayland_x - x11_x)) top=$((wayland_y - x11_y))
    size=$(convert "$work/x11-$zoom.png" -format '%wx%h' info:)
    convert "$work/wayland-$zoom.png" -crop "$size+$left+$top" +repage "$work/wayland-window-$zoom.png"
    cp "$work/x11-$zoom.png" "$shots/x11-$zoom.png"
    cp "$work/wayland-$zoom.png" "$shots/wayland-screen-$zoom.png"
    cp "$work/wayland-window-$zoom.png" "$shots/wayland-$zoom.png"

    # The panel: 633 by 467 pixels 16 across and 13 down at 100 %, scaled by
    # the zoom, less a pixel all round where the zoom's rounding may fall.
    if ((zoom == 100)); then
        panel=633x467+16+13
    else
        panel=$(((633 * zoom) / 100 - 2))x$(((467 * zoom) / 100 - 2))+$(((16 * zoom + 99) / 100 + 1))+$(((13 * zoom + 99) / 100 + 1))
    fi
    convert "$work/x11-$zoom.png" -crop "$panel" +repage "$work/x11-panel.png"
    convert "$work/wayland-window-$zoom.png" -crop "$panel" +repage "$work/wayland-panel.png"
    difference=$(differing "$work/x11-panel.png" "$work/wayland-panel.png")
    whole=$(differing "$work/x11-$zoom.png" "$work/wayland-window-$zoom.png")
    echo "     at $zoom %: the panel ($panel) differs in $difference pixels, the window ($size) in $whole"
    check "at $zoom % the panel on Wayland is the panel on X11, pixel for pixel" \
        test "$difference" = 0
    check "at $zoom % the whole window on Wayland, footer too, is the window on X11" \
        test "$whole" = 0
done

# What the compositor received: the program's own top-level surface, natively
# (no X server is there to fall back to), with the id of its desktop entry.
mapfile -t ids < <(sed -n 's/.* rq xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' \
    "$work/weston/weston.log" | sort -u)
check "the compositor received the application id \"${ids[*]}\"; the installed entry is $entry.desktop" \
    test "${ids[*]}" = "$entry"

if [[ -s $work/app.err ]]; then
    echo "     dravicon's stderr:"
    sed 's/^/     | /' "$work/app.err" | head -20
fi
echo "     screenshots in $shots"
((failures == 0)) || {
    echo "$failures check(s) failed"
    exit 1
}
