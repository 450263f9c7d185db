#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind user hears: the built program with Orca, the screen reader
# Debian ships, speaking through speech-dispatcher into a file instead of a
# loudspeaker. Keys (and the mouse) work the sliders, where-am-I, Copy
# readings and the Set dialog as a user does, and each step is checked by the
# words Orca said (tests/support/orca_heard.py). What was heard, step by step,
# is printed at the end.
#
# Everything runs on the test's own X server and session bus, with its own
# home and settings, so a user's Orca and speech settings are neither used
# nor touched.
#
# usage: e2e_orca.sh <path of dravicon> <build directory>
# Needs: Xvfb, xdotool, xdpyinfo and xprop (x11-utils), openbox, dbus-daemon
# and dbus-send, at-spi2-core, orca, speech-dispatcher, and Debian's python3
# with gi and the Atspi typelib.
set -uo pipefail

program=${1:?usage: e2e_orca.sh <dravicon> <build directory>}
: "${2:?usage: e2e_orca.sh <dravicon> <build directory>}"
support=$(dirname "${BASH_SOURCE[0]}")/support
source "$support/x11.sh"
source "$support/a11ybus.sh"
begin_e2e e2e_orca Xvfb xdotool xdpyinfo xprop openbox dbus-daemon dbus-send orca \
    speech-dispatcher
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fatal "no AT-SPI bindings for $python (python3-gi, gir1.2-atspi-2.0)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fatal "at-spi2-core is not installed"
[[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] ||
    fatal "speech-dispatcher's generic module is not installed"

unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

# Orca 43 starts only where no other Orca of the same user runs, on any
# display: with the user's own screen reader running, this test cannot.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP another Orca of this user runs, and Orca starts only once a user"
    exit 77
fi

# Ended on exit, each by its own id: Orca, speech-dispatcher, and the bus's
# process group with what it started on demand.
bus_pid='' speech_pid='' orca_pid='' wm_pid=''
stop()
{
    local pid
    for pid in "$@"; do
        [[ -n $pid ]] || continue
        kill "$pid" 2>/dev/null
        poll_until 5 eval "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null
    done
}
finish()
{
    end_program
    stop "$orca_pid" "$wm_pid" "$speech_pid"
    # To look into a failure: Orca's debug log, speech-dispatcher's logs and
    # the speech file are kept where E2E_ORCA_KEEP names.
    [[ -n ${E2E_ORCA_KEEP:-} ]] && cp -r "$work/." "$E2E_ORCA_KEEP/"
    [[ -n $bus_pid ]] && kill -- "-$bus_pid" 2>/dev/null
    cleanup
}
trap finish EXIT

# A home of the test's own: Orca's and speech-dispatcher's settings and
# runtime files go there.
mkdir -m 700 "$work/home" "$work/runtime-speech" "$work/bus-runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime-speech GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

start_own_xvfb 350
echo "     display $DISPLAY"

start_screen_reader_bus "$work"

# speech-dispatcher with one output module, the generic one, whose
# synthesiser appends each text it is given to a file, a line each. Its
# symbol tables stay the system's, so what lands in the file is what a
# synthesiser would say, punctuation spelled out as it would be. Audio goes
# to ALSA's null device: the module refuses to start without some output.
spoken=$work/spoken.txt
: >"$spoken"
conf=$work/speechd
mkdir -p "$conf/modules"
grep -E '^(SymbolsPreproc|SymbolsPreprocFile|DefaultVolume)' /etc/speech-dispatcher/speechd.conf \
    >"$conf/speechd.conf"
cat >>"$conf/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat >"$conf/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
AddVoice "en" "MALE1" "file"
GenericLanguage "en" "en" "utf-8"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$conf" --log-dir "$work" \
    >"$work/speechd.out" 2>&1 &
speech_pid=$!
socket_ready()
{
    [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]]
}
poll_until 30 socket_ready ||
    fatal "speech-dispatcher did not start: $(tail -3 "$work/speechd.out" "$work"/*.log 2>/dev/null)"

# Orca, without braille, with settings in the test's home.
LC_ALL=C.UTF-8 orca --user-prefs "$work/orca-prefs" --disable braille --debug-file="$work/orca-debug.txt" \
    >"$work/orca.out" 2>&1 &
orca_pid=$!
said()
{
    grep -q "$1" "$spoken"
}
poll_until 60 said "Screen reader on" ||
    fatal "Orca did not speak: $(tail -3 "$work/orca.out") $(tail -3 "$work"/*.log 2>/dev/null)"
echo "ok   Orca runs and speaks into the file"

start_program
"$python" "$support/orca_heard.py" "$app_pid" "$window" "$spoken" "$work/heard.txt" "$program"
failures=$((failures + $?))

# The example question once more, as on a desktop: a window manager gives
# the window the keyboard back as the Set dialog closes, and Orca then
# speaks of the window too. The answer must be heard all the same, and not
# be cut off: Orca stops speech in the middle only where its log says
# "Interrupting presentation", which must not come after the answer went out.
end_program
start_openbox
start_program
"$python" "$support/orca_heard.py" "$app_pid" "$window" "$spoken" "$work/heard-wm.txt" "$program" \
    --window-manager
failures=$((failures + $?))
end_program
stop "$orca_pid" "$wm_pid"
orca_pid='' wm_pid=''
answer_uninterrupted()
{
    awk '/SPEECH OUTPUT: .Diameter [0-9]/ { answer = NR } /Interrupting presentation/ { cut = NR }
        END { exit !(answer && cut < answer) }' "$work/orca-debug.txt"
}
check "under a window manager, Orca's log shows the answer went out and nothing cut it off" \
    answer_uninterrupted

echo "     what Orca said, step by step:"
sed 's/^/     /' "$work/heard.txt"
echo "     under a window manager:"
sed 's/^/     /' "$work/heard-wm.txt"

((failures == 0)) || {
    echo "$failures check(s) failed"
    exit 1
}
echo "all spoken checks passed"
