#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The table for a spreadsheet that writes a decimal comma, opened as a German
# user opens it: LibreOffice Calc under de_DE imports the program's
# --csv-decimal-comma file with the options its Text Import dialog offers
# for it, and every reading must be a number cell holding the reading
# (lower_slider_reached may stay text). The file is a German Calc export with
# notes, so that the notes' semicolons, quotes and line break come through
# too. And the output does not depend on the locale.
#
# usage: e2e_csv_decimal_comma.sh <path of dravicon> <build directory>
# Needs: soffice (libreoffice-calc-nogui), python3.
set -uo pipefail

program=${1:?usage: e2e_csv_decimal_comma.sh <dravicon> <build directory>}
locales=${2:?}/locales
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
source "$(dirname "${BASH_SOURCE[0]}")/support/answers.sh"
begin_e2e e2e_csv_decimal_comma soffice python3
[[ -d $locales/de_DE.UTF-8 && -d $locales/fr_FR.UTF-8 ]] ||
    fatal "no de_DE.UTF-8 or fr_FR.UTF-8 locale in $locales (the test_locales target makes them)"
export LOCPATH=$locales

links="$(dirname "${BASH_SOURCE[0]}")/spreadsheets/calc-de-semicolon/links.csv"
run --input "$links" --csv-decimal-comma
cp "$work/out" "$work/table.csv"
run --input "$links" --csv
cp "$work/out" "$work/plain.csv"
check "the table starts with a UTF-8 byte order mark and separates cells with ';'" \
    test "$(head -c 3 "$work/table.csv" | od -An -tx1 | tr -d ' ')" = efbbbf -- \
    test "$(head -n1 "$work/table.csv" | tail -c +4)" = "$(head -n1 "$work/plain.csv" | tr , ';')"
for locale in de_DE fr_FR; do
    env LC_ALL=$locale.UTF-8 LANG=$locale.UTF-8 "$program" --input "$links" --csv-decimal-comma \
        >"$work/$locale.csv" 2>/dev/null
    check "under $locale the table is the same, byte for byte" cmp -s "$work/$locale.csv" "$work/table.csv"
done

# What German Calc's Text Import dialog offers for the file: separated by
# semicolons, quoted with ", character set Unicode (UTF-8), from line 1,
# standard columns, language German (Germany), 1031; quoted fields and
# special numbers as it leaves them.
filter='Text - txt - csv (StarCalc):59,34,76,1,,1031,false,false'
env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 timeout 300 soffice \
    -env:UserInstallation="file://$work/profile" --headless --infilter="$filter" \
    --convert-to fods --outdir "$work/calc" "$work/table.csv" >/dev/null 2>&1
[[ -s $work/calc/table.fods ]] || fatal "LibreOffice made no table.fods of the table"

# Each cell as Calc holds it, a row a line: its type and value, as JSON.
python3 - "$work/calc/table.fods" >"$work/cells" <<'PY'
import json, sys
import xml.etree.ElementTree as ET
ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
def q(prefix, name):
    return "{%s}%s" % (ns[prefix], name)
sheet = ET.parse(sys.argv[1]).getroot().find(".//table:table", ns)
for row in sheet.iter(q("table", "table-row")):
    cells = []
    for cell in row.iter(q("table", "table-cell")):
        kind = cell.get(q("office", "value-type"), "")
        text = "\n".join("".join(p.itertext()) for p in cell.findall("text:p", ns))
        value = cell.get(q("office", "value"), text)
        for _ in range(int(cell.get(q("table", "number-columns-repeated"), "1"))):
            cells.append([kind, value])
    while cells and cells[-1] == ["", ""]:
        cells.pop()
    if cells:
        print(json.dumps(cells))
PY

# The plain CSV's digits are the readings: each must be a number cell of
# Calc holding the same number.
python3 - "$work/plain.csv" "$work/cells" >"$work/compared" <<'PY'
import csv, json, sys
from decimal import Decimal
plain = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
calc = [json.loads(line) for line in open(sys.argv[2], encoding="utf-8")]
header = plain[0]
first = header.index("efficiency_percent")
print("rows", len(plain), len(calc))
for r, (row, cells) in enumerate(zip(plain, calc)):
    cells += [["", ""]] * (len(row) - len(cells))
    for c, text in enumerate(row):
        kind, value = cells[c]
        if r > 0 and c < first and kind == "float":
            # An entry's number, a number to Calc as well.
            ok = Decimal(value) == Decimal(text)
        elif r == 0 or c < first or c == len(row) - 1:
            # The header, the entry's text cells and the error: as written.
            ok = value == text
        elif header[c] == "lower_slider_reached":
            ok = text.lower() in str(value).lower() or (text == "true" and value == "1")
        elif text == "":
            ok = kind == ""
        else:
            ok = kind == "float" and Decimal(value) == Decimal(text)
        if not ok:
            print("row %d %s: %r read as %s %r" % (r + 1, header[c], text, kind, value))
PY
cat "$work/compared"
check "Calc under de_DE reads every row, every reading a number equal to it, the notes as written" \
    test "$(head -n1 "$work/compared")" = "rows 5 5" -- test "$(wc -l <"$work/compared")" = 1
check "the entries' numbers are numbers to Calc too" \
    test "$(sed -n 2p "$work/cells" | python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)[1]))')" = '["float", "1.2"]'

((failures == 0)) || exit 1
echo "e2e_csv_decimal_comma: German Calc opens every reading as the number it is"
