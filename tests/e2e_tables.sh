#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Many answers in one run, read as a script reads them: every entry of a
# sweep or of a CSV file answered exactly as the same entry alone is (the
# same digits), in order; steps taken on the decimal text; a bad row in the
# middle of a file reported with its line while the rows around it are
# answered; cells with commas and quotes read back by Python's csv module;
# the JSON array read by jq; the first row written while the input is still
# open; and the refusals, one line each.
#
# usage: e2e_tables.sh <path of dravicon> <build directory>
# Needs: jq, python3.
set -uo pipefail

program=${1:?usage: e2e_tables.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
source "$(dirname "${BASH_SOURCE[0]}")/support/answers.sh"
begin_e2e e2e_tables jq python3

# A CSV file's rows as Python's csv module reads them, one JSON array a row.
csv_rows() # csv_rows <file>
{
    python3 -c 'import csv, json, sys
for row in csv.reader(open(sys.argv[1], newline="", encoding="utf-8")):
    print(json.dumps(row))' "$1"
}

# --- A sweep: every combination, the first option slowest, each row the
# single answer of its entry.
run --diameter 60cm,1.2m --frequency 2400:2420:10MHz --csv
check "a sweep of 2 diameters and 3 frequencies answers, status 0" test "$status" = 0 -- test ! -s "$work/err"
csv_rows "$work/out" >"$work/rows"
expected_entries='["60cm","2400MHz"] ["60cm","2410MHz"] ["60cm","2420MHz"] ["1.2m","2400MHz"] ["1.2m","2410MHz"] ["1.2m","2420MHz"]'
entries=$(tail -n +2 "$work/rows" | jq -c '.[0:2]' | paste -sd' ')
check "the sweep's entries in order: $expected_entries" test "$entries" = "$expected_entries"
check "the header: the options, the JSON's keys after set_from, then error" \
    test "$(head -n1 "$work/out")" = "diameter,frequency,efficiency_percent,lower_slider_reached,diameter_m,frequency_GHz,d_f_m_GHz,beamwidth_3dB_deg,beamwidth_10dB_deg,gain_at_100_percent_dBi,gain_at_efficiency_dBi,d2_f_m2_GHz,far_field_range_m,error"
n=1
while read -r row; do
    d=$(jq -r '.[0]' <<<"$row") f=$(jq -r '.[1]' <<<"$row")
    got=$(jq -r '.[2:13] | join(",")' <<<"$row")
    want=$(single_values --diameter "$d" --frequency "$f")
    check "sweep row $n ($d, $f) holds what --diameter $d --frequency $f answers: $want" \
        test -n "$want" -- test "$got" = "$want" -- test "$(jq -r '.[-1]' <<<"$row")" = ""
    n=$((n + 1))
done < <(tail -n +2 "$work/rows")

# The text: the single answers' blocks, an empty line between.
run --gain 40,45 --frequency 12 --efficiency 60
{
    env -u DISPLAY "$program" --gain 40 --frequency 12 --efficiency 60
    echo
    env -u DISPLAY "$program" --gain 45 --frequency 12 --efficiency 60
} >"$work/blocks"
check "a swept gain as text: the two single answers, an empty line between" \
    test "$status" = 0 -- cmp -s "$work/out" "$work/blocks"

# In a locale that writes a decimal comma, the same bytes: C notation.
locales=${2:?}/locales
if [[ -d $locales/de_DE.UTF-8 ]]; then
    run --diameter 60cm,1.2m --frequency 2400:2420:10MHz --csv
    cp "$work/out" "$work/c-locale"
    env LOCPATH="$locales" LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$program" --diameter 60cm,1.2m \
        --frequency 2400:2420:10MHz --csv >"$work/out" 2>"$work/err"
    check "under de_DE.UTF-8 the table is the same, byte for byte" cmp -s "$work/out" "$work/c-locale"
else
    fatal "no de_DE.UTF-8 locale in $locales (the test_locales target makes it)"
fi

# --- Steps on the decimal text, both ends included where the steps meet
# them, a unit once at the end or on each value.
# arguments | the entries of the first column
steps=(
    "--diameter 0.1:0.3:0.1 --frequency 10|0.1 0.2 0.3"
    "--diameter 0.1:0.4:0.1 --frequency 10|0.1 0.2 0.3 0.4"
    "--diameter 1:2:0.3 --frequency 10|1 1.3 1.6 1.9"
    "--frequency 12:10:-1 --diameter 1|12 11 10"
    "--diameter 60,90,120cm --frequency 10|60cm 90cm 120cm"
    "--frequency 1GHz:1200MHz:100MHz --diameter 1|1GHz 1.1GHz 1.2GHz"
    "--frequency 2400:2400:10MHz --diameter 1|2400MHz"
    "--range 0.05:0.07:0.01km --diameter 1|0.05km 0.06km 0.07km"
)
for entry in "${steps[@]}"; do
    IFS='|' read -r args want <<<"$entry"
    read -ra argv <<<"$args"
    run "${argv[@]}" --csv
    got=$(tail -n +2 "$work/out" | cut -d, -f1 | paste -sd' ')
    check "'$args' sweeps $want" test "$status" = 0 -- test "$got" = "$want"
done
# 0.3 reached by steps is the 0.3 typed: the same digits.
run --diameter 0.1:0.3:0.1 --frequency 10 --csv
check "the third step of 0.1:0.3:0.1 answers as 0.3 typed" \
    test "$(tail -n1 "$work/out" | cut -d, -f3-13)" = "$(single_values --diameter 0.3 --frequency 10)"

# --- A file with a bad row in the middle: the rows around it answered, the
# line named as the file counts it (a quoted cell over two lines, an empty
# line), status 2.
printf 'Diameter, frequency \r\n1.2,10\r\n"0.9\n",12\r\n\r\n0.9,abc\r\n2.4,"12 GHz"\r\n1,2,3\r\n' >"$work/links.csv"
run --input "$work/links.csv" --csv
expected_err="dravicon: line 3: diameter takes a number from 0.1 to 100 m (m, cm, mm, ft or in); \"0.9\ufffd\" is not in m, cm, mm, ft or in
dravicon: line 6: frequency takes a number from 0.01 to 100 GHz (GHz, MHz, kHz or Hz); \"abc\" is not a number
dravicon: line 8: 3 cells where the header names 2"
check "a file with bad rows: status 2, each named with its line" \
    test "$status" = 2 -- test "$(cat "$work/err")" = "$(printf "$expected_err")"
csv_rows "$work/out" >"$work/rows"
check "the file's rows answered in order, the bad ones with empty readings and their error" \
    test "$(wc -l <"$work/rows")" = 6 -- \
    test "$(sed -n 2p "$work/rows" | jq -r '.[2:13] | join(",")')" = "$(single_values --diameter 1.2 --frequency 10)" -- \
    test "$(sed -n 5p "$work/rows" | jq -r '.[2:13] | join(",")')" = "$(single_values --diameter 2.4 --frequency '12 GHz')" -- \
    test "$(sed -n 4p "$work/rows" | jq -r '.[2:13] | join("")')" = "" -- \
    test "$(sed -n 4p "$work/rows" | jq -r '.[-1]')" = "$(sed -n 2p "$work/err" | sed 's/^dravicon: line 6: //')" -- \
    test "$(sed -n 6p "$work/rows" | jq -c '.[0:2]')" = '["1","2"]'
run --input - <"$work/links.csv"
check "the same from standard input, as text: three blocks, status 2" \
    test "$status" = 2 -- test "$(grep -c '^Set from:' "$work/out")" = 2 -- test "$(grep -c '^Error: ' "$work/out")" = 3

# --- Quoting: a cell with a comma, a quote and a line break comes back as
# typed; the error naming it is read whole.
printf 'frequency,gain,efficiency\n12,"40",\n"1,5",40,60\n12,"4""0",60\n' >"$work/quoted.csv"
run --input "$work/quoted.csv" --csv
csv_rows "$work/out" >"$work/rows"
check "quoted cells come back as typed, a quoted decimal comma as the number it is" \
    test "$(sed -n 3p "$work/rows" | jq -r '.[0]')" = "1.5" -- \
    test "$(sed -n 3p "$work/rows" | jq -r '.[3:14] | join(",")')" = "$(single_values --frequency 1.5 --gain 40 --efficiency 60)" -- \
    test "$(sed -n 4p "$work/rows" | jq -r '.[1]')" = '4"0' -- \
    test "$(sed -n 4p "$work/rows" | jq -r '.[-1]')" = 'gain takes a number from 0 to 75 dBi; "4"0" is not in dBi' -- \
    test "$(sed -n 2p "$work/rows" | jq -r '.[3:5] | join(",")')" = "55,true"
printf 'diameter,frequency\n"1.2",10\n1.2,"10"x\n' >"$work/badquote.csv"
run --input "$work/badquote.csv"
check "text after a closing quote is that row's error" \
    test "$status" = 2 -- test "$(cat "$work/err")" = "dravicon: line 3: text after a quoted cell's closing quote"

# --- The header names at least one quantity, and each once.
for header in "freq,note|the header names no quantity; it names a column as one of diameter, frequency, gain, beamwidth, beamwidth-10db, range, efficiency (or as --help or the JSON keys name them)" \
    "range,Range|the header names range twice" \
    "Diameter (kg),frequency|the header writes diameter in \"kg\", which is not m, cm, mm, ft or in"; do
    IFS='|' read -r line want <<<"$header"
    printf '%s\n1,10\n' "$line" >"$work/header.csv"
    run --input "$work/header.csv" --csv
    check "header '$line' refused before any row" \
        test "$status" = 2 -- test ! -s "$work/out" -- test "$(cat "$work/err")" = "dravicon: line 1: $want"
done

# --- JSON: one array of the single answers, the failed row an error; a
# byte that is no UTF-8 makes the file Windows-1252, where 0xff is ÿ.
printf 'diameter,frequency\n1.2,10\n1.2,\x01\xff\n' >"$work/json.csv"
run --input "$work/json.csv" --json
check "the JSON array through jq: the first the single answer, the second an error" \
    test "$status" = 2 -- \
    test "$(jq -c '.[0]' "$work/out")" = "$(env -u DISPLAY "$program" --json --diameter 1.2 --frequency 10 | jq -c .)" -- \
    test "$(jq -r '.[1].error' "$work/out")" = "frequency takes a number from 0.01 to 100 GHz (GHz, MHz, kHz or Hz); \"$(printf '\ufffd\u00ff')\" is not a number" -- \
    test "$(jq length "$work/out")" = 2
run --diameter 1:3:1 --frequency 10 --json
check "a sweep's JSON array has an object an entry" \
    test "$status" = 0 -- test "$(jq -c '[.[].set_from.diameter_m]' "$work/out")" = "[1,2,3]"

# --- The rows stream: the first answer arrives while the input is open.
mkfifo "$work/pipe"
env -u DISPLAY "$program" --input "$work/pipe" --csv >"$work/streamed" 2>&1 &
reader=$!
exec 3>"$work/pipe"
printf 'diameter,frequency\n1.2,10\n' >&3
rows_out() { [[ $(wc -l <"$work/streamed") -ge 2 ]]; }
check "the first row is written while the input is still open" poll_until 20 rows_out -- kill -0 "$reader"
printf '2.4,10\n' >&3
exec 3>&-
wait "$reader"
check "the input ended, the program ends with both rows, status 0" \
    test $? = 0 -- test "$(wc -l <"$work/streamed")" = 3

# --- Refusals: one line naming the option, status 2, nothing answered.
# arguments | the line on standard error
refusals=(
    "--frequency 1:2:0 --diameter 1|dravicon: --frequency: the range's step is zero"
    "--frequency 2:1:1 --diameter 1|dravicon: --frequency: the range's step leads away from its stop: it must be negative"
    "--frequency 1:1000001:1 --diameter 1|dravicon: --frequency: the range gives more than 1,000,000 entries"
    "--diameter 0:1e9:1e-9 --frequency 1|dravicon: --diameter: the range gives more than 1,000,000 entries"
    "--frequency 1:2 --diameter 1|dravicon: --frequency: a range is written start:stop:step, not with 2 values"
    "--diameter 0.1:100:0.0001 --frequency 0.01:100:0.0001|dravicon: the options give more than 1,000,000 entries together; answer fewer at a time"
    "--diameter 1 --frequency 1:2:0.0000000000000000000000000000000001|dravicon: --frequency: the range's value 3: 36 characters are too many (at most 32)"
    "--diameter 1,,2 --frequency 1|dravicon: --diameter: list item 2: \"\" is not a number"
    "--diameter 1,2 --frequency 1,x|dravicon: --frequency: list item 2: \"x\" is not a number"
    "--diameter 1:2:1ft --frequency 1,2m|dravicon: --frequency: list item 2: \"2m\" is not in GHz, MHz, kHz or Hz"
    "--diameter 1 --frequency 1 --json --csv|dravicon: --json and --csv cannot both be given; see dravicon --help"
    "--input $work/links.csv --diameter 1|dravicon: --input takes the quantities from the file, not from --diameter; see dravicon --help"
)
for entry in "${refusals[@]}"; do
    IFS='|' read -r args want <<<"$entry"
    read -ra argv <<<"$args"
    run "${argv[@]}"
    check "'$args' is refused: $want" test "$status" = 2 -- test ! -s "$work/out" -- test "$(cat "$work/err")" = "$want"
done
# A range beyond a double's reach is counted on its decimals: 11 entries,
# each refused as off the scale.
run --frequency 1e400:2e400:1e399 --diameter 1 --csv
check "1e400:2e400:1e399 gives its 11 entries, each its own error" \
    test "$status" = 2 -- test "$(tail -n +2 "$work/out" | wc -l)" = 11 -- \
    test "$(grep -c 'outside 0.01 to 100 GHz' "$work/err")" = 11
# 1,000,000 entries are taken: the refusal is the range's length, not its form.
rows=$(env -u DISPLAY "$program" --frequency 1:1000000:1 --diameter 1 --csv 2>/dev/null | wc -l)
check "a range of exactly 1,000,000 entries is answered" test "$rows" = 1000001
# A table standard output cannot take: said, status 3.
env -u DISPLAY "$program" --diameter 1 --frequency 1:10:1 --csv >/dev/full 2>"$work/err"
check "a table written to a full disk: status 3 and the reason" \
    test $? = 3 -- test "$(cat "$work/err")" = "dravicon: cannot write to standard output: No space left on device"
run --input "$work/missing.csv"
check "a file that cannot be read: named with the reason, status 1" \
    test "$status" = 1 -- test "$(cat "$work/err")" = "dravicon: cannot read '$work/missing.csv': No such file or directory"
: >"$work/empty.csv"
run --input "$work/empty.csv"
check "an empty file is refused: it names no quantity" \
    test "$status" = 2 -- test "$(cat "$work/err")" = "dravicon: '$work/empty.csv' holds no header line naming the quantities"

# --- The README's table example, digit for digit, as a reader pipes it.
readme_rows='diameter,frequency,beamwidth_3dB_deg,gain_at_efficiency_dBi,far_field_range_m
1.2,1,17.85,19.47,10.18
1.2,2.4,7.440,27.07,24.44
1.2,5.8,3.079,34.73,59.05
1.2,12,1.488,41.05,122.2
1.2,24,0.7440,47.07,244.4'
run --diameter 1.2 --frequency 1,2.4,5.8,12,24 --csv
check "the README's table example, its five columns exactly" \
    test "$(cut -d, -f1,2,8,11,13 "$work/out")" = "$readme_rows"

((failures == 0)) || exit 1
echo "e2e_tables: sweeps and files answered row by row, as single answers, streamed"
