#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tables from real spreadsheets and input that cannot run away. The files are
# the bytes LibreOffice Calc and Excel write (trailing empty columns and CRLF,
# semicolons with decimal commas, tabs from a copied range, a byte order mark,
# an ID column, units in the header, an .xlsx given by mistake); each answer
# is read back as a script reads it (Python's csv module, jq) and compared
# with the program's own single answer for the same dish. Then a German
# user's command line, and the peak memory on a 200 MB line and on a line
# that never ends.
#
# usage: e2e_spreadsheets.sh <path of dravicon> <build directory>
# Needs: jq, python3, /usr/bin/time.
set -uo pipefail

program=${1:?usage: e2e_spreadsheets.sh <dravicon> <build directory>}
locales=${2:?}/locales
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
source "$(dirname "${BASH_SOURCE[0]}")/support/answers.sh"
begin_e2e e2e_spreadsheets jq python3 /usr/bin/time

# Each CSV row of the output as Python's csv module reads it: the row's
# readings (the eleven columns from efficiency_percent to the range), after
# the entry's cells, joined by commas; one line a row.
readings_of_rows() # readings_of_rows <entry columns>
{
    python3 -c 'import csv, sys
entry = int(sys.argv[1])
rows = list(csv.reader(open(sys.argv[2], newline="", encoding="utf-8")))
for row in rows[1:]:
    print(",".join(row[entry:entry + 11]))' "$1" "$work/out"
}

column_of_rows() # column_of_rows <index>: one cell of each row, the header's first
{
    python3 -c 'import csv, sys
for row in csv.reader(open(sys.argv[2], newline="", encoding="utf-8")):
    print(row[int(sys.argv[1])])' "$1" "$work/out"
}

answers_as_single() # answers_as_single <entry columns> <arguments of each row...>
{
    local entry=$1 want=''
    shift
    for args in "$@"; do
        read -ra argv <<<"$args"
        want+="$(single_values "${argv[@]}")"$'\n'
    done
    test "$(readings_of_rows "$entry")"$'\n' = "$want"
}

# --- Excel's CSV: CRLF, the two trailing empty columns of a wider sheet on
# every row, and a row of nothing but separators.
printf 'diameter,frequency,,\r\n1.2,12,,\r\n,,,\r\n2.4,10,,\r\n' >"$work/excel.csv"
run --input "$work/excel.csv" --csv
check "trailing empty columns and an empty row: both dishes answered, status 0" \
    test "$status" = 0 -- test ! -s "$work/err" -- \
    answers_as_single 2 "--diameter 1.2 --frequency 12" "--diameter 2.4 --frequency 10"

# --- LibreOffice Calc in a German locale: semicolons, decimal commas.
printf 'Diameter;Frequency\n1,2;12\n0,9;11,7\n' >"$work/calc-de.csv"
run --input "$work/calc-de.csv" --csv
check "semicolons with decimal commas: 1,2 is 1.2 and 11,7 is 11.7" \
    test "$status" = 0 -- test ! -s "$work/err" -- \
    answers_as_single 2 "--diameter 1.2 --frequency 12" "--diameter 0.9 --frequency 11.7" -- \
    test "$(column_of_rows 0 | paste -sd' ')" = "diameter 1,2 0,9"

# --- A range copied from a spreadsheet: tabs.
printf 'diameter\tfrequency\tgain\n1.2\t12\t\n\t11.7\t45\n' >"$work/copied.tsv"
run --input "$work/copied.tsv" --csv
check "tab-separated: read as the columns it has" \
    test "$status" = 0 -- \
    answers_as_single 3 "--diameter 1.2 --frequency 12" "--frequency 11.7 --gain 45"

# --- Excel's "CSV UTF-8": a byte order mark, here written twice, and
# split between two reads of a pipe.
{
    printf '\xef\xbb'
    sleep 0.3
    printf '\xbf\xef\xbb\xbfdiameter,frequency\r\n1.2,12\r\n'
} | env -u DISPLAY timeout 20 "$program" --input - --csv >"$work/out" 2>"$work/err"
status=$?
check "byte order marks, doubled and split between reads, are dropped" \
    test "$status" = 0 -- test ! -s "$work/err" -- answers_as_single 2 "--diameter 1.2 --frequency 12"

# --- An ID column and a note carried through in their place, named once.
printf 'link,diameter,frequency,note\nA1,1.2,12,roof mount\nB2,2.4,10,"ground, north"\n' >"$work/ids.csv"
run --input "$work/ids.csv" --csv
check "columns that name no quantity come back in their place, said once" \
    test "$status" = 0 -- \
    test "$(cat "$work/err")" = "dravicon: columns carried through unread: link, note" -- \
    test "$(column_of_rows 0 | paste -sd'|')" = "link|A1|B2" -- \
    test "$(column_of_rows 3 | paste -sd'|')" = "note|roof mount|ground, north" -- \
    answers_as_single 4 "--diameter 1.2 --frequency 12" "--diameter 2.4 --frequency 10"
run --input "$work/ids.csv" --json
check "in the JSON each answer carries its row's cells" \
    test "$(jq -r '[.[] | .carried.link + "/" + .carried.note] | join(" ")' "$work/out")" = \
    "A1/roof mount B2/ground, north" -- \
    test "$(jq -r '.[1].far_field_range_m' "$work/out")" = \
    "$(env -u DISPLAY "$program" --diameter 2.4 --frequency 10 --json | jq -r .far_field_range_m)"

# --- Units in the header, for cells written without one; the output's keys
# as headers.
printf 'Diameter (cm),Frequency [MHz]\n120,12000\n90cm,11.7GHz\n' >"$work/units.csv"
run --input "$work/units.csv" --csv
check "a header's unit applies to cells written without one" \
    test "$status" = 0 -- \
    answers_as_single 2 "--diameter 1.2 --frequency 12" "--diameter 0.9 --frequency 11.7"
printf 'diameter_m,frequency_GHz\n1.2,12\n' >"$work/keys.csv"
run --input "$work/keys.csv" --csv
check "the JSON keys name their quantities in a header" \
    test "$status" = 0 -- answers_as_single 2 "--diameter 1.2 --frequency 12"

# --- Not text: a spreadsheet's own format, refused at once.
python3 -c 'import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("[Content_Types].xml", "<Types/>")
    z.writestr("xl/workbook.xml", "<workbook/>")' "$work/links.xlsx"
run --input "$work/links.xlsx" --csv
check "an .xlsx is refused as no CSV, suggesting CSV, before any output" \
    test "$status" = 2 -- test ! -s "$work/out" -- \
    test "$(cat "$work/err")" = "dravicon: '$work/links.xlsx' is no CSV file: it is a zip archive, as .xlsx and .ods spreadsheets are; save it as CSV (UTF-8) and give that"
run --input /dev/zero --csv
check "/dev/zero is refused at once as no text" \
    test "$status" = 2 -- test ! -s "$work/out" -- grep -q "is no CSV file: it holds NUL bytes" "$work/err"

# --- Control characters in a cell reach the terminal only made visible.
printf 'link,diameter,frequency\n\x1b[31mA\x07,1.2,12\n\xc2\x9b2J,1.2,abc\x1b]0;x\x07\n' >"$work/controls.csv"
run --input "$work/controls.csv" --csv
check "no control character (C0 or C1) in the output or the messages" \
    test "$(cat "$work/out" "$work/err" | LC_ALL=C grep -c -P '[\x00-\x08\x0b-\x1f\x7f]|\xc2[\x80-\x9f]')" = 0 -- \
    test "$(column_of_rows 0 | sed -n 2p)" = $'\ufffd[31mA\ufffd'

# --- A German user's command line: 1,2 is refused with both readings,
# lists that can only be lists stay lists, and a point locale is unchanged.
if [[ ! -d $locales/de_DE.UTF-8 || ! -d $locales/de_CH.UTF-8 ]]; then
    fatal "no de_DE.UTF-8 or de_CH.UTF-8 locale in $locales (the test_locales target makes them)"
fi
german() { env LOCPATH="$locales" LC_ALL= LC_NUMERIC= LANG=de_DE.UTF-8 "$@"; }
german env -u DISPLAY "$program" --diameter 1,2 --frequency 12 >"$work/out" 2>"$work/err"
check "under de_DE, --diameter 1,2 is refused with both readings and how to write each" \
    test $? = 2 -- test ! -s "$work/out" -- test "$(cat "$work/err")" = \
    'dravicon: --diameter: "1,2" could be 1.2 written with a decimal comma, or a list; write 1.2 for the number, or "1, 2" for the list'
for list in "1.2,2.4" "2,4,8" "1, 2"; do
    german env -u DISPLAY "$program" --diameter "$list" --frequency 12 --csv >"$work/out" 2>"$work/err"
    german_status=$?
    env -u DISPLAY "$program" --diameter "$list" --frequency 12 --csv >"$work/c-out"
    check "under de_DE, --diameter '$list' is the list it is in C, byte for byte" \
        test "$german_status" = 0 -- cmp -s "$work/out" "$work/c-out"
done
env LOCPATH="$locales" LC_ALL=de_CH.UTF-8 "$program" --diameter 1,2 --frequency 12 --csv >"$work/out"
check "under de_CH, which writes a decimal point, 1,2 stays a list of two" \
    test $? = 0 -- test "$(wc -l <"$work/out")" = 3

# --- Nothing runs away: a 200 MB line and a line that never ends are read
# past in bounded memory, the rows after the long one still answered.
if ldd "$program" | grep -q libasan; then
    echo "skip memory: a sanitizer build's shadow memory is no measure of the program's"
else
    limit_kib=$((64 * 1024))
    {
        echo diameter,frequency
        head -c 200000000 /dev/zero | tr '\0' 7
        printf '\n1.2,12\n'
    } | (ulimit -v 262144 && /usr/bin/time -f %M -o "$work/peak" "$program" --input - --csv) \
        >"$work/out" 2>"$work/err"
    status=$?
    peak=$(tail -n1 "$work/peak")
    echo "peak resident memory on a 200 MB line: $peak KiB"
    check "a 200 MB line: its row's error with its line, the next row answered, under 64 MiB" \
        test "$status" = 2 -- test "$peak" -lt "$limit_kib" -- \
        test "$(cat "$work/err")" = "dravicon: line 2: the record is longer than 64 KiB; it is left unread" -- \
        test "$(tail -n1 "$work/out" | cut -d, -f3-13)" = "$(single_values --diameter 1.2 --frequency 12)" -- \
        test "$(wc -c <"$work/out")" -lt 2000
    {
        echo diameter,frequency
        tr '\0' a </dev/zero
    } | (ulimit -v 262144 && /usr/bin/time -f %M -o "$work/peak" timeout -s INT 8 "$program" --input - --csv) \
        >"$work/out" 2>/dev/null
    peak=$(tail -n1 "$work/peak")
    echo "peak resident memory on an endless line, after 8 s: $peak KiB"
    check "an endless line is read past for as long as it lasts, under 64 MiB" test "$peak" -lt "$limit_kib"
fi

((failures == 0))
