#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program, used for a few seconds under a display of its own and
# traced by strace with every child and thread, opens no internet socket,
# starts no other program, writes no file and reads none that is named in
# what the user types.
#
# What the trace may show, and why:
#   - AF_UNIX sockets: the connection to the X server (/tmp/.X11-unix/X<n>)
#     and to the session bus address given below (nothing listens there; Qt
#     looks for accessibility and desktop services on the bus). No other
#     socket family at all: no AF_INET, AF_INET6, AF_NETLINK, ...
#   - Files opened for writing (O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND),
#     created, renamed, linked or removed only inside fontconfig's caches
#     ($HOME/.cache/fontconfig, $HOME/.fontconfig, /var/cache/fontconfig):
#     fontconfig brings its font cache up to date there when fonts changed.
#   - mkdir of $XDG_RUNTIME_DIR failing with EEXIST: Qt makes sure the
#     session's runtime directory is there; it creates nothing.
# The program runs with a scratch HOME, so a cache written by fontconfig
# lands there and not in the home of whoever runs the tests.
#
# usage: e2e_quiet.sh <path of dravicon> <build directory>
# Needs: Xvfb, xdotool, xdpyinfo (x11-utils), strace, ImageMagick's import,
# and a C compiler with the Xlib headers for the closing helper.
set -uo pipefail

program=${1:?usage: e2e_quiet.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
begin_e2e e2e_quiet Xvfb xdotool xdpyinfo strace import convert md5sum
program=$(realpath "$program")

build_close_helper

start_own_xvfb 120
echo "     display $DISPLAY"

home=$work/home
runtime=$work/runtime
mkdir -p "$home"
mkdir -m 700 "$runtime"
trace=$work/trace
calls=%network,%process,open,openat,openat2,creat,rename,renameat,renameat2,link,linkat
calls+=,symlink,symlinkat,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,mknod,mknodat
# On a sanitizer build the leak check at exit would need ptrace, which strace
# already holds; the other tests check for leaks.
# A picture in the program's working folder, which markup typed into the Set
# dialog names: shown as rich text, the dialog would read it.
convert -size 4x4 xc:red "$work/p.png"
# The program's working folder is $work, where p.png lies.
(cd "$work" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR \
    -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" \
    XDG_RUNTIME_DIR="$runtime" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" LC_ALL=C.UTF-8 \
    strace -f -qq -s 256 -e trace="$calls" -o "$trace" "$program" \
    >"$work/app.out" 2>"$work/app.err") &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dravicon' 2>/dev/null | head -1)
[[ -n $window ]] || fatal "no window of dravicon appeared: $(tail -3 "$work/app.err")"

# The panel's pixels, to see that each step of the drive did something. The
# mouse is moved off the panel after each step, so no control shows hovered.
shot=''
panel_shot()  # panel_shot <name>: a shot into $work/<name>.png; its checksum in $shot
{
    import -silent -window "$window" -crop 634x467+16+13 +repage "$work/$1.png" 2>/dev/null
    shot=$(md5sum <"$work/$1.png")
}
settled_after()  # settled_after <name> <checksum>: two shots in a row agree, on another picture
{
    local previous=$shot
    panel_shot "$1"
    [[ $shot != "$2" && $shot == "$previous" ]]
}
last=''
# panel <name>: into $last, the panel's checksum once it differs from the
# last step's and holds still, or as it stands after 10 s
panel()
{
    shot=''
    poll_until 10 settled_after "$1" "$last"
    last=$shot
}
click()  # click <x> <y>, in the window
{
    xdotool mousemove --window "$window" "$1" "$2" click 1 mousemove --window "$window" 5 5
}

panel start
start=$last
# Drag the upper slider's thumb from the middle of the bar, where the
# start-up value puts it, to the left.
xdotool mousemove --window "$window" 334 268 mousedown 1 mousemove --window "$window" 300 268 \
    sleep 0.1 mousemove --window "$window" 250 268 mouseup 1 mousemove --window "$window" 5 5
panel dragged
dragged=$last
check "dragging the upper thumb moves strips" test "$dragged" != "$start"
# The press gave the upper slider the focus; Tab goes on to the lower one.
xdotool windowfocus --sync "$window" key Tab Right Right Right End Left Home Prior Prior
panel keyed
keyed=$last
check "keys on the lower slider move strips" test "$keyed" != "$dragged"
# Markup typed into each field of the Set dialog, short enough to be quoted
# whole beside the field; Escape closes it.
dialog_shown()
{
    xdotool search --onlyvisible --name '^Set from two quantities$' >/dev/null 2>&1
}
xdotool key ctrl+g
check "Ctrl+G opens the Set dialog" poll_until 10 dialog_shown
xdotool type --delay 10 '<img src=p.png>'
xdotool key Tab
xdotool type --delay 10 '<img src=p.png>'
xdotool key Tab
xdotool type --delay 10 '<img src=p.png>'
xdotool key Escape
! dialog_shown || poll_until 5 eval '! dialog_shown'
click 187 495 # Instructions
panel instructions
instructions=$last
check "Instructions shows its page" test "$instructions" != "$keyed"
click 459 495 # Company Info
panel company
company=$last
check "Company Info shows its page" test "$company" != "$instructions"
click 459 495 # Nomogram, now where Company Info was
panel back
back=$last
check "Nomogram brings the panel back as it was left" test "$back" = "$keyed"

"$work/close" "$window"
for ((t = 0; t < 100; t++)); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
wait "$app_pid"
status=$?
app_pid=''
check "closing the window ends the program, status $status" test "$status" -eq 0

# The trace, one call per line; with -f a call another thread interrupts is
# split, and its first half carries the arguments that matter here.
grep -v -e '<\.\.\. .* resumed>' "$trace" | sed 's/ <unfinished \.\.\.>$//' >"$work/calls"
calls_of()  # lines whose call is one of the given names
{
    local names
    names=$(IFS='|'; echo "$*")
    grep -E "^[0-9]+ +($names)\(" "$work/calls"
}

sockets=$(calls_of socket socketpair | grep -v -E '\((AF_UNIX|AF_LOCAL)[,)]')
check "no socket but AF_UNIX${sockets:+: $sockets}" test -z "$sockets"
internet=$(grep -E 'AF_INET|sin6?_(addr|port)' "$work/calls")
check "no internet address anywhere in the trace${internet:+: $internet}" test -z "$internet"
connected=$(calls_of connect | grep -o 'sun_path=[^}]*' | sort -u | tr '\n' ' ')
echo "     connected to: ${connected:-nothing}"

execs=$(calls_of execve execveat | grep -v -F "execve(\"$program\"")
check "no other program started${execs:+: $execs}" test -z "$execs"

# Where writing is allowed; every path in the trace is absolute or relative
# to the working directory, which is never allowed.
allowed()
{
    case $1 in
    "$home"/.cache/fontconfig | "$home"/.cache/fontconfig/* | "$home"/.fontconfig/* | \
        /var/cache/fontconfig/*) return 0 ;;
    esac
    return 1
}
path_of()  # the first quoted argument of a call line
{
    sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"$1"
}
writes=()
while IFS= read -r line; do
    [[ $line =~ O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND ]] || continue
    allowed "$(path_of "$line")" || writes+=("$line")
done < <(calls_of open openat openat2 creat)
while IFS= read -r line; do
    [[ $line == *"mkdir(\"$runtime\""*EEXIST* ]] && continue
    # Each quoted path of the call: renames and links name two.
    ok=1
    while IFS= read -r path; do
        allowed "$path" || ok=0
    done < <(grep -o '"[^"]*"' <<<"$line" | tr -d '"')
    ((ok)) || writes+=("$line")
done < <(calls_of creat rename renameat renameat2 link linkat symlink symlinkat unlink \
    unlinkat mkdir mkdirat rmdir truncate mknod mknodat)
check "no file written, created or removed${writes[*]:+: ${writes[*]}}" test ${#writes[@]} -eq 0
pictures=$(grep -F 'p.png' "$work/calls")
check "nothing typed is read as a file name${pictures:+: $pictures}" test -z "$pictures"
echo "     $(calls_of open openat openat2 | wc -l) opens in the trace"

if ((failures)); then
    echo "$failures checks failed; trace kept in $trace" >&2
    trap - EXIT
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    exit 1
fi
echo "all checks passed"
