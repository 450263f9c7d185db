#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line: --version and --help answer on standard output and exit
# 0, a mistyped option, a stray argument or a Qt option in a form Qt would pass
# over is named in one line on standard error with exit status 2, all without
# a display and, where one is there, without connecting to it. Qt's own
# options, in the forms Qt reads, reach Qt and do what they say; a display
# that cannot be opened is named as the command line asked for it, status 1.
#
# usage: e2e_cli.sh <path of dravicon> <build directory>
# Needs: Xvfb, xdotool, xdpyinfo, xprop and xwininfo (x11-utils), strace,
# ImageMagick's import, convert and compare, a C compiler and the Xlib headers.
set -uo pipefail

program=${1:?usage: e2e_cli.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
# On a sanitizer build the leak check at exit needs ptrace, which strace
# already holds; the other tests check for leaks.
traced_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
begin_e2e e2e_cli Xvfb xdotool xdpyinfo xprop xwininfo strace import convert compare
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_own_xvfb 150
display=$DISPLAY

# What the options are given: an icon of a size no other icon has, a style
# sheet that paints the buttons magenta, a visual of this screen that Qt
# would not choose itself.
icon=$work/icon.png
sheet=$work/sheet.qss
convert -size 3x5 xc:red "$icon"
echo 'QPushButton { background: rgb(255, 0, 255) }' >"$sheet"
default_visual=$(xwininfo -root | awk '/Visual:/ { print $2 }')
visual=$(xdpyinfo | awk -v default="$default_visual" '
    /visual id:/ { id = $3 } /class:/ { class = $2 }
    /depth:/ && class == "TrueColor" && $2 == 24 && id != default { print id; exit }')
[[ -n $visual ]] || fatal "the screen has no second TrueColor visual: $(xdpyinfo | grep -c 'visual id')"

# Qt 6.4's options, as QCoreApplication, QGuiApplication, QApplication and the
# X11 platform read them, each with one dash or two. "next": the value only
# as the next argument (Qt passes over -platform=xcb); "either": also joined
# by '='; "flag": no value.
# option | form | a value that keeps the window on this display
qt_options=(
    "qmljsdebugger|either|port:3768"
    "platform|next|xcb"
    "platformpluginpath|next|$work"
    "platformtheme|next|none"
    "plugin|next|none"
    "qwindowgeometry|next|+40+40"
    "qwindowicon|next|$icon"
    "qwindowtitle|next|Cli"
    "reverse|flag|"
    "session|next|none"
    "style|either|Fusion"
    "geometry|next|+40+40"
    "icon|next|$icon"
    "title|next|Cli"
    "stylesheet|either|$sheet"
    "widgetcount|flag|"
    "display|next|$display"
    "dograb|flag|"
    "name|next|cli"
    "nograb|flag|"
    "visual|next|$visual"
)

usage_line='Usage: dravicon [option...]'
hint='; see dravicon --help'
# arguments | exit status | standard output's first line, none at all if empty | standard error
cases=(
    "--version|0|dravicon 2.3.0|"
    "-v|0|dravicon 2.3.0|"
    "--help|0|$usage_line|"
    "-h|0|$usage_line|"
    "--version --help|0|$usage_line|"
    "-style Fusion --version|0|dravicon 2.3.0|"
    "--frobnicate|2||dravicon: unknown option '--frobnicate'$hint"
    "--version=3|2||dravicon: unexpected value after '--version'$hint"
    "--help results.txt|2||dravicon: unexpected argument 'results.txt'$hint"
    "-style Fusion results.txt|2||dravicon: unexpected argument 'results.txt'$hint"
    "-qwindowtitle A B|2||dravicon: unexpected argument 'B'$hint"
    "-|2||dravicon: unexpected argument '-'$hint"
    "--platform=offscreen|2||dravicon: write '--platform offscreen', not '--platform=offscreen'$hint"
    "-display=:9|2||dravicon: write '-display :9', not '-display=:9'$hint"
    "-platform=|2||dravicon: missing value after '-platform'$hint"
    "-style=|2||dravicon: missing value after '-style'$hint"
    "-stylesheet -reverse|2||dravicon: missing value after '-stylesheet'$hint"
    "---platform xcb|2||dravicon: unknown option '---platform'$hint"
    "-Platform xcb|2||dravicon: unknown option '-Platform'$hint"
    # Read by Qt 4 and 5, or on Windows only, but no longer by Qt 6 here.
    "-dialogs xp|2||dravicon: unknown option '-dialogs'$hint"
    "-fontengine freetype|2||dravicon: unknown option '-fontengine'$hint"
    "-sync|2||dravicon: unknown option '-sync'$hint"
    "-testability|2||dravicon: unknown option '-testability'$hint"
)
# Every Qt option without its value, a value joined where Qt reads it only as
# the next argument, and a value given to one that takes none.
for entry in "${qt_options[@]}"; do
    IFS='|' read -r name form value <<<"$entry"
    case $form in
    flag) cases+=("-$name=1|2||dravicon: unexpected value after '-$name'$hint") ;;
    next)
        cases+=("-$name|2||dravicon: missing value after '-$name'$hint")
        cases+=("-$name=x|2||dravicon: write '-$name x', not '-$name=x'$hint")
        ;;
    either) cases+=("--$name|2||dravicon: missing value after '--$name'$hint") ;;
    esac
done

# No display at all, though one is there: an answer that needed one would
# end in status 1.
for entry in "${cases[@]}"; do
    IFS='|' read -r args status out err <<<"$entry"
    read -ra argv <<<"$args"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "${argv[@]}" \
        >"$work/out" 2>"$work/err"
    got=$?
    [[ $got == "$status" ]] || fail "'$args' exits $got, not $status: $(head -c 300 "$work/err")"
    if [[ -z $out ]]; then
        [[ ! -s $work/out ]] || fail "'$args' prints '$(head -c 100 "$work/out")'"
    else
        [[ $(head -n1 "$work/out") == "$out" ]] ||
            fail "'$args' prints '$(head -n1 "$work/out")', not '$out'"
    fi
    [[ $(cat "$work/err") == "$err" ]] || fail "'$args' says '$(cat "$work/err")' on stderr, not '$err'"
done
# The usage fits a terminal and names the options it answers, with examples
# of asking the nomogram that work as printed.
env -u DISPLAY "$program" --help >"$work/help"
(($(wc -l <"$work/help") <= 24)) || fail "--help prints $(wc -l <"$work/help") lines"
for option in --help --version -platform --diameter --frequency --gain --efficiency --beamwidth \
    --beamwidth-10db --range --json; do
    grep -q -- "$option" "$work/help" || fail "--help does not mention $option"
done
while read -r example; do
    read -ra argv <<<"${example#dravicon }"
    env -u DISPLAY "$program" "${argv[@]}" >/dev/null 2>&1 || fail "the example '$example' fails"
done < <(grep -o 'dravicon --.*' "$work/help")

# Where no display can be opened, the one line names what chose it: the
# command line, as Qt reads it before the environment, even where the
# environment names a display that works. The display number is one no
# server holds.
for ((free = 900; free < 1000; free++)); do
    [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]] && continue
    xdpyinfo -display ":$free" >/dev/null 2>&1 || break
done
mkdir -m 700 "$work/empty-runtime"
cannot="dravicon: cannot open a display"
desktop="; start it on a desktop"
# arguments | environment | standard error
failures_to_open=(
    "-display :$free|DISPLAY=$display|$cannot (-display :$free)$desktop"
    "--display :$free||$cannot (-display :$free)$desktop"
    "-platform wayland|DISPLAY=$display|$cannot (-platform wayland)$desktop"
    "-platform wayland -display :$free||$cannot (-platform wayland, -display :$free)$desktop"
    "-platform xcb|DISPLAY=:$free|$cannot (-platform xcb, DISPLAY=:$free)$desktop"
    "-display :$free|QT_QPA_PLATFORM=wayland|$cannot (QT_QPA_PLATFORM=wayland, -display :$free)$desktop"
    "|DISPLAY=:$free|$cannot (DISPLAY=:$free)$desktop"
    "||$cannot (DISPLAY unset)$desktop"
)
for entry in "${failures_to_open[@]}"; do
    IFS='|' read -r args environment err <<<"$entry"
    read -ra argv <<<"$args"
    read -ra environment <<<"$environment"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/empty-runtime" \
        "${environment[@]}" timeout 20 "$program" "${argv[@]}" >"$work/out" 2>"$work/err"
    got=$?
    [[ $got == 1 ]] || fail "'$args' with '${environment[*]}' exits $got, not 1"
    [[ ! -s $work/out ]] || fail "'$args' prints '$(head -c 100 "$work/out")'"
    [[ $(cat "$work/err") == "$err" ]] ||
        fail "'$args' with '${environment[*]}' says '$(cat "$work/err")', not '$err'"
done

# With a display there, the answers still connect to nothing. strace ends
# with the program's status and its trace must show the program started, so
# a strace that cannot trace fails here instead of passing unseen. timeout
# runs under strace, so that a program that opened a window ends too.
for entry in "--version|0" "--help|0" "--frobnicate|2" "-platform=offscreen|2" "-display|2"; do
    IFS='|' read -r args status <<<"$entry"
    ASAN_OPTIONS=$traced_asan strace -f -qq -s 4096 -e trace=execve,connect -o "$work/trace" \
        timeout 20 "$program" "$args" \
        >/dev/null 2>"$work/err"
    got=$?
    [[ $got == "$status" ]] || fail "'$args' under strace exits $got, not $status: $(head -c 300 "$work/err")"
    grep -sqF "execve(\"$program\", [\"$program\", \"$args\"]" "$work/trace" ||
        fail "'$args': the trace shows no start of the program: $(head -c 300 "$work/trace" 2>&1)"
    grep -sq 'connect(' "$work/trace" && fail "'$args' connects: $(grep -m1 'connect(' "$work/trace")"
done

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

# -display: the window opens on the display named there, not in $DISPLAY.
for option in -display --display; do
    env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" "$program" "$option" "$display" \
        >"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n1)
    [[ -n $window ]] || fail "$option $display: no window there ($(head -c 300 "$work/program.log"))"
    end_program
done

# -platform offscreen: the program runs and paints its window, but not on
# the X display it could reach, which it never connects to. strace runs it, so
# the program's own id is read from the trace.
flushed() { grep -q 'Flushing .* name="Tovrin")' "$work/offscreen.err"; }
XDG_RUNTIME_DIR="$work/runtime" QT_LOGGING_RULES='qt.widgets.painting=true' \
    ASAN_OPTIONS=$traced_asan strace -f -qq -s 4096 -e trace=execve,connect -o "$work/trace" \
    "$program" -platform offscreen \
    2>"$work/offscreen.err" &
app_pid=$!
if poll_until 20 flushed; then
    [[ -z $(xdotool search --name '^Dravicon' 2>/dev/null) ]] ||
        fail "-platform offscreen: a window on $display"
    grep -sq 'X11-unix' "$work/trace" &&
        fail "-platform offscreen connects to X: $(grep -m1 'X11-unix' "$work/trace")"
else
    fail "-platform offscreen: the window is never painted: $(tail -3 "$work/offscreen.err")"
fi
program_pid=$(awk '/execve\(/ { print $1; exit }' "$work/trace" 2>/dev/null)
if [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null; then
    wait "$app_pid"
    app_pid=''
else
    fail "-platform offscreen: the program did not run on"
fi
end_program

if ((failures)); then
    echo "e2e_cli: $failures check(s) failed"
    exit 1
fi
echo "e2e_cli: answers and refusals without a display; Qt's options reach Qt and work"
