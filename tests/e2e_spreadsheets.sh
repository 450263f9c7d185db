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
check "semicolons with decimal commas: 1,2 is 1.2 and 11,7 is 11.7, echoed with points" \
    test "$status" = 0 -- \
    test "$(cat "$work/err")" = 'dravicon: numbers read with a decimal comma, as line 2 writes "1,2"' -- \
    answers_as_single 2 "--diameter 1.2 --frequency 12" "--diameter 0.9 --frequency 11.7" -- \
    test "$(column_of_rows 0 | paste -sd' ')" = "Diameter 1.2 0.9"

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
check "a header's unit applies to cells written without one, and heads their echo" \
    test "$status" = 0 -- \
    answers_as_single 2 "--diameter 1.2 --frequency 12" "--diameter 0.9 --frequency 11.7" -- \
    test "$(column_of_rows 0 | paste -sd'|')" = "Diameter (cm)|120|90cm" -- \
    test "$(column_of_rows 1 | paste -sd'|')" = "Frequency [MHz]|12000|11.7GHz"
printf 'diameter_m,frequency_GHz\n1.2,12\n' >"$work/keys.csv"
run --input "$work/keys.csv" --csv
check "the JSON keys name their quantities in a header, the options their echo" \
    test "$status" = 0 -- answers_as_single 2 "--diameter 1.2 --frequency 12" -- \
    test "$(head -n1 "$work/out" | cut -d, -f1-3)" = "diameter,frequency,efficiency_percent"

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

# --- Files real spreadsheets wrote (tests/spreadsheets; EXPORTS.md says
# which program made each, and how), in one table: every row answered as
# its author meant, digit for digit as the same entry alone is, or refused
# in the words the table gives; never a number read another way.
exports="$(dirname "${BASH_SOURCE[0]}")/spreadsheets"
while IFS= read -r line; do
    [[ $line == \#* || -z $line ]] && continue
    IFS='|' read -ra fields <<<"$line"
    file=$(xargs <<<"${fields[0]}")
    run --input "$exports/$file" --csv
    python3 -c 'import csv, json, sys
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
entry = len(rows[0]) - 12
for row in rows[1:]:
    print(json.dumps([",".join(row[entry:entry + 11]), row[-1]]))' "$work/out" >"$work/rows"
    check "$file: $((${#fields[@]} - 1)) rows" test "$(wc -l <"$work/rows")" = $((${#fields[@]} - 1))
    for ((i = 1; i < ${#fields[@]}; i++)); do
        meant=$(sed 's/^ *//; s/ *$//' <<<"${fields[$i]}")
        row=$(sed -n "${i}p" "$work/rows")
        if [[ $meant == refused:* ]]; then
            words=${meant#refused: }
            check "$file row $i is refused: $words" \
                test "$(jq -r '.[0]' <<<"$row")" = ",,,,,,,,,," -- \
                grep -qF -e "$words" <<<"$(jq -r '.[1]' <<<"$row")"
        else
            read -ra argv <<<"$meant"
            check "$file row $i answers as $meant" \
                test "$(jq -r '.[0]' <<<"$row")" = "$(single_values "${argv[@]}")" -- \
                test "$(jq -r '.[1]' <<<"$row")" = ""
        fi
    done
done <"$exports/cases.txt"

# Their notes and IDs come back whole, in every character set and line end:
# a comma, quotes, a dash, an umlaut and a line break.
notes='["Zürich – Bern, roof","mast \"North\", 30 m","two\nlines",""]'
for file in "$exports"/{calc,gnumeric}-*/links.csv "$exports"/pandas-{default,de-1252}/links.csv; do
    run --input "$file" --json
    check "${file#"$exports"/}: the notes as the workbook holds them" \
        test "$(jq -c '[.[].carried.Notes]' "$work/out")" = "$notes" -- \
        test "$(jq -c '[.[].carried.Link]' "$work/out")" = '["A1","B2","C3","Total"]'
done
run --input "$exports/calc-de-semicolon-1252/links.csv" --csv
check "Calc's Windows-1252 export: said once, no U+FFFD anywhere" \
    test "$(grep -c 'read as Windows-1252 from line 2: the file is not UTF-8' "$work/err")" = 1 -- \
    test "$(cat "$work/out" "$work/err" | grep -c $'\ufffd')" = 0
printf 'link,diameter,frequency\nZ\xc3\xbcrich,1.2,12\nZ\xfcrich,1.2,12\n' >"$work/mixed.csv"
run --input "$work/mixed.csv" --csv
check "a line that is not UTF-8 in a UTF-8 file is refused on its row, naming the line that showed it" \
    test "$status" = 2 -- test "$(column_of_rows 0 | sed -n 2p)" = "Zürich" -- test "$(cat "$work/err")" = \
    "$(printf 'dravicon: columns carried through unread: link\ndravicon: line 3: a byte that is not UTF-8, which line 2 shows the file to be')"
run --input "$exports/calc-de-semicolon/ranges.csv" --csv
check "German thousands with no decimal anywhere: refused, no reading written" \
    test "$status" = 2 -- test "$(grep -c 'reads as' "$work/err")" = 3
run --input "$exports/calc-de-semicolon/ranges-efficiency.csv" --csv
check "German thousands read by the efficiency's decimal comma, said once with its line" \
    test "$(grep -c 'numbers read with a decimal comma, as line 2 writes "55,0"' "$work/err")" = 1 -- \
    test "$(column_of_rows 1 | paste -sd' ')" = "Far-field range (m) 1500 800 2500" -- \
    test "$(column_of_rows 2 | paste -sd' ')" = "Frequency (MHz) 12000 2400 38000"
run --input "$exports/calc-en-comma/notes.csv" --json
check "blank spacer columns and two columns of notes: every JSON key once" \
    test "$status" = 0 -- test "$(jq -c '.[0].carried | keys_unsorted' "$work/out")" = \
    '["Link","column 2","column 5","Notes","Notes (2)"]' -- \
    test "$(jq -c '[.[0].carried[]]' "$work/out")" = '["A1","","","roof","north side"]'
run --input "$exports/links.pdf" --csv
check "a PDF is refused as a PDF, suggesting CSV" \
    test "$status" = 2 -- test ! -s "$work/out" -- test "$(cat "$work/err")" = \
    "dravicon: '$exports/links.pdf' is no CSV file: it is a PDF document; save it as CSV (UTF-8) and give that"
head -n1 "$exports/calc-en-comma/links.csv" >"$work/header-only.csv"
run --input "$work/header-only.csv" --json
check "a header with no rows: an empty table, status 0, and a word that it holds no entries" \
    test "$status" = 0 -- test "$(jq length "$work/out")" = 0 -- \
    grep -q "'$work/header-only.csv' holds no entries" "$work/err"

# --- The decimal mark from what is read so far: the rows the file already
# holds decide a cell before them, and a row that must wait for more input
# is answered without it.
printf 'range;frequency\n1.500;12\n2,5;12\n' >"$work/ahead.csv"
run --input "$work/ahead.csv" --csv
check "1.500 before a 2,5 is 1500: the rows ahead decide" \
    test "$status" = 0 -- answers_as_single 2 "--range 1500 --frequency 12" "--range 2.5 --frequency 12" -- \
    test "$(cat "$work/err")" = 'dravicon: numbers read with a decimal comma, as line 3 writes "2,5"'
rm -f "$work/pipe"
mkfifo "$work/pipe"
env -u DISPLAY "$program" --input "$work/pipe" --csv >"$work/streamed" 2>"$work/err" &
reader=$!
exec 3>"$work/pipe"
printf 'range;frequency\n1.500;12\n' >&3
refused_out() { [[ $(wc -l <"$work/streamed") -ge 2 ]]; }
check "1.500 with nothing after it yet: refused at once, both readings named, the input still open" \
    poll_until 20 refused_out -- kill -0 "$reader" -- \
    grep -q 'reads as 1.5 or as 1500: write 1500 or 1,5' "$work/err"
printf '2,5;12\n1.500;12\n' >&3
exec 3>&-
wait "$reader"
check "then 2,5 decides a comma, and a later 1.500 is 1500" \
    test $? = 2 -- test "$(wc -l <"$work/streamed")" = 4 -- \
    test "$(tail -n1 "$work/streamed" | cut -d, -f3-13)" = "$(single_values --range 1500 --frequency 12)"
printf 'range,frequency\n"1,500.5",12\n"1,500",12\n"1.500,5",12\n' >"$work/contradicts.csv"
run --input "$work/contradicts.csv" --csv
check "a cell of the other mark is refused, naming the line that decided" \
    test "$status" = 2 -- \
    grep -q 'line 4: range: "1.500,5" is written with a decimal comma, but line 2 writes a decimal point' "$work/err"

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
