#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line's habits, as a script meets them: an option left without
# its value is named, "--" ends the options, a value with a sign is a
# number, every option given twice is refused alike; and an answer, the
# usage or the version that cannot be written (a full disk, /dev/full) is
# said in one line on standard error with status 3, as the manual page says.
#
# usage: e2e_cli_conventions.sh <path of dravicon> <build directory>
# Needs: man.
set -uo pipefail

program=${1:?usage: e2e_cli_conventions.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
begin_e2e e2e_cli_conventions man
page=$(dirname "$(realpath "$program")")/packaging/dravicon.1
[[ -f $page ]] || fatal "no manual page at $page"

hint='; see dravicon --help'
set_from='Set from: diameter 1.5 m and frequency 12 GHz'
# arguments | exit status | standard output's first line | standard error
cases=(
    "--diameter --gain 40 --frequency 12|2||dravicon: missing value after '--diameter'$hint"
    "--frequency 12 --diameter|2||dravicon: missing value after '--diameter'$hint"
    "--gain -v --frequency 12|2||dravicon: missing value after '--gain'$hint"
    "--diameter -- 1.5 --frequency 12|2||dravicon: missing value after '--diameter'$hint"
    "--diameter 1.5 --frequency 12 --|0|$set_from|"
    "--diameter 1.5 -- --frequency 12|2||dravicon: unexpected argument '--frequency'$hint"
    "-- --version|2||dravicon: unexpected argument '--version'$hint"
    "-- -style Fusion|2||dravicon: unexpected argument '-style'$hint"
    "--diameter +1.5 --frequency +12|0|$set_from|"
    "--diameter=+1.5 --frequency=12.0|0|$set_from|"
    "--frequency 12 --diameter -1.5|2||dravicon: --diameter takes a number from 0.1 to 100 m (m, cm, mm, ft or in); -1.5 is outside 0.1 to 100 m"
    "--frequency 12 --gain -.5|2||dravicon: --gain takes a number from 0 to 75 dBi; -.5 is outside 0 to 75 dBi"
    "-h --help|2||dravicon: '--help' is given twice$hint"
    "--version -v|2||dravicon: '-v' is given twice$hint"
    "--zoom|2||dravicon: missing value after '--zoom'$hint"
)
# --zoom takes the window's zoom steps only, refused before a display opens.
steps='50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300 or 400'
for zoom in 120 40 401 0 -50 1e2 150.0 0150 abc 200%% 2000000000000; do
    cases+=("--zoom $zoom|2||dravicon: --zoom takes one of $steps (percent), not '$zoom'$hint")
done
# Every option of the program given twice.
for option in --help --version --json --diameter --frequency --gain --efficiency --beamwidth \
    --beamwidth-10db --range --zoom; do
    case $option in
    --help | --version | --json) twice="$option $option" ;;
    --zoom) twice="$option 100 $option 100" ;;
    *) twice="$option 1 $option 1" ;;
    esac
    cases+=("$twice|2||dravicon: '$option' is given twice$hint")
done
for entry in "${cases[@]}"; do
    IFS='|' read -r args status out err <<<"$entry"
    read -ra argv <<<"$args"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "${argv[@]}" \
        >"$work/out" 2>"$work/err"
    got=$?
    if [[ -z $out ]]; then
        check "'$args': status $status, '$err'" \
            test "$got" = "$status" -- test ! -s "$work/out" -- test "$(cat "$work/err")" = "$err"
    else
        check "'$args': status $status, '$out'" \
            test "$got" = "$status" -- test "$(head -n1 "$work/out")" = "$out" -- test ! -s "$work/err"
    fi
done

# A full disk: one line naming the reason, status 3, for each kind of
# output; a refusal writes nothing there and keeps its status.
full='dravicon: cannot write to standard output: No space left on device'
# arguments | exit status | standard error
writes=(
    "--help|3|$full"
    "--version|3|$full"
    "--diameter 1 --frequency 12|3|$full"
    "--json --diameter 1 --frequency 12|3|$full"
    "--diameter 1|2|dravicon: Give one more of the diameter, frequency, gain, 3 dB beamwidth, 10 dB beamwidth and far-field range: the diameter alone does not fix a dish."
)
for entry in "${writes[@]}"; do
    IFS='|' read -r args status err <<<"$entry"
    read -ra argv <<<"$args"
    env -u DISPLAY timeout 20 "$program" "${argv[@]}" >/dev/full 2>"$work/err"
    got=$?
    check "'$args' >/dev/full: status $status, '$err'" \
        test "$got" = "$status" -- test "$(cat "$work/err")" = "$err"
done

# The manual page lists each status the program ends with.
statuses=$(MANWIDTH=200 man -l "$page" 2>/dev/null | sed -n '/^EXIT STATUS/,/^[A-Z]/p')
for status in 0 1 2 3; do
    check "the manual page lists status $status" grep -qE "^ +$status +[A-Z]" <<<"$statuses"
done
check "the manual page says what status 3 is" grep -q 'could not be written' <<<"$statuses"

((failures == 0)) || exit 1
echo "e2e_cli_conventions: missing values named, -- taken, repeats refused, failed writes said"
