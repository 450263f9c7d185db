#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's own options, in every form Qt reads, reach Qt and do what they say:
# the window's title, instance, geometry, visual, icon and look, and the
# widget count told at the close.
#
# usage: e2e_cli_qtoptions.sh <path of dravicon> <build directory>
# Needs: Xvfb, xdotool, xdpyinfo, xprop and xwininfo (x11-utils), ImageMagick's import,
# convert and compare, a C compiler and the Xlib headers.
set -uo pipefail

program=${1:?usage: e2e_cli_qtoptions.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
source "$(dirname "${BASH_SOURCE[0]}")/support/qtoptions.sh"
# On a sanitizer build the leak check at exit needs ptrace, which strace
# already holds; the other tests check for leaks.
traced_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
begin_e2e e2e_cli_qtoptions Xvfb xdotool xdpyinfo xprop xwininfo import convert compare
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_own_xvfb 150
display=$DISPLAY

qt_options_given

# Every Qt option in every form Qt reads is taken, all at once in each form:
# the window shows. A refusal would name the option.
by_form=()
for entry in "${qt_options[@]}"; do
    IFS='|' read -r name form value <<<"$entry"
    case $form in
    flag) by_form[0]+=" -$name" by_form[1]+=" --$name" ;;
    *) by_form[0]+=" -$name $value" by_form[1]+=" --$name $value" ;;
    esac
    [[ $form == either ]] && by_form[2]+=" -$name=$value" by_form[3]+=" --$name=$value"
done
for args in "${by_form[@]}"; do
    read -ra argv <<<"$args"
    launch_program "${argv[@]}" || fail "'$args' is not taken: $launch_failure"
    end_program
done

# What the options do to the window.
title() { xdotool getwindowname "$window"; }
instance() { xprop -id "$window" WM_CLASS | awk -F'"' '{ print $2 }'; }
geometry()
{
    xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}
visual() { xwininfo -id "$window" | awk '/Visual:/ { print $2 }'; }
icon() { xprop -id "$window" _NET_WM_ICON | grep -om1 'Icon ([0-9]* x [0-9]*)'; }
# arguments | what is read | what it must be
properties=(
    "|title|Dravicon     v2.3"
    "-qwindowtitle Cli_title|title|Cli_title"
    "--title Cli_x11_title|title|Cli_x11_title"
    "|instance|dravicon"
    "-name cli-instance|instance|cli-instance"
    "--name cli-other|instance|cli-other"
    "|geometry|72 30 660 508"
    "-qwindowgeometry 640x480+7+9|geometry|7 9 640 480"
    "--geometry 700x560+123+45|geometry|123 45 700 560"
    "-geometry +200+100|geometry|200 100 660 508"
    "|visual|$default_visual"
    "-visual $visual|visual|$visual"
    "-qwindowicon $icon|icon|Icon (3 x 5)"
    "--icon $icon|icon|Icon (3 x 5)"
)
for entry in "${properties[@]}"; do
    IFS='|' read -r args property want <<<"$entry"
    read -ra argv <<<"$args"
    if launch_program "${argv[@]}"; then
        got=$("$property")
        [[ $got == "$want" ]] || fail "'$args': the window's $property is '$got', not '$want'"
    else
        fail "'$args': $launch_failure"
    fi
    end_program
done

# The look, once it holds still, against the look without an option.
shot()  # shot <name>: the window's pixels into $work/<name>.png; its checksum in $checksum
{
    import -silent -window "$window" "$work/$1.png" 2>/dev/null
    checksum=$(md5sum <"$work/$1.png")
}
still()  # still <name>: two shots in a row agree
{
    local previous=$checksum
    shot "$1"
    [[ -n $previous && $checksum == "$previous" ]]
}
# arguments | name of the look | a look it must differ from, or =one it must match
looks=(
    "|plain|"
    "-style Fusion|fusion|=plain"
    "-style Windows|windows|plain"
    "--style=Windows|windows_joined|=windows"
    "-stylesheet $sheet|sheet|plain"
    "-stylesheet=$sheet|sheet_joined|=sheet"
    "-reverse|reverse|plain"
)
for entry in "${looks[@]}"; do
    IFS='|' read -r args name other <<<"$entry"
    read -ra argv <<<"$args"
    checksum=''
    if ! launch_program "${argv[@]}"; then
        fail "'$args': $launch_failure"
    elif ! poll_until 10 still "$name"; then
        fail "'$args': the window does not hold still"
    elif [[ -n $other ]]; then
        difference=$(compare -metric AE "$work/$name.png" "$work/${other#=}.png" null: 2>&1)
        if [[ $other == =* ]]; then
            [[ $difference == 0 ]] || fail "'$args' looks unlike ${other#=}: $difference pixels differ"
        else
            [[ $difference != 0 ]] || fail "'$args' looks like $other"
        fi
    fi
    end_program
done

# -widgetcount: the count is told when the window is closed.
build_close_helper
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
if ! launch_program -widgetcount; then
    fail "-widgetcount: $launch_failure"
elif "$work/close" "$window" && poll_until 20 ended; then
    wait "$app_pid"
    app_pid=''
    grep -q 'Max widgets: [1-9]' "$work/app.err" ||
        fail "-widgetcount tells no count at the close: $(head -c 300 "$work/app.err")"
else
    fail "-widgetcount: the window does not close"
fi
end_program

if ((failures)); then
    echo "e2e_cli_qtoptions: $failures check(s) failed"
    exit 1
fi
echo "e2e_cli_qtoptions: Qt's options reach Qt and work"
