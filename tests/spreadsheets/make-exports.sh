#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the CSV files of this folder again: the workbooks of workbooks.py
# exported by LibreOffice Calc, Gnumeric and pandas as people export them,
# in English, German and French. The tests need only the files it made;
# EXPORTS.md says which made each.
#
# usage: make-exports.sh
# Needs (Debian 12): libreoffice-calc-nogui, gnumeric, python3-pandas,
# python3-openpyxl, locales (localedef).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/locales" "$work/books"
for locale in en_US de_DE fr_FR; do
    localedef -i $locale -f UTF-8 "$work/locales/$locale.UTF-8"
done
/usr/bin/python3 "$here/workbooks.py" "$work/books"
books=("$work"/books/*.xlsx)

in_locale() # in_locale <locale> <command...>
{
    local locale=$1
    shift
    env LOCPATH="$work/locales" LC_ALL="$locale.UTF-8" LANG="$locale.UTF-8" "$@"
}

# LibreOffice Calc: the CSV filter's options are the separator, the text
# delimiter and the character set by number (59 ';', 44 ',', 9 tab; 34 '"';
# 76 UTF-8, 1 Windows-1252), then the first line; cells are saved as shown.
calc() # calc <folder> <locale> <filter options>
{
    mkdir -p "$here/$1"
    in_locale "$2" soffice -env:UserInstallation="file://$work/profile-$2" --headless \
        --convert-to "csv:Text - txt - csv (StarCalc):$3" --outdir "$here/$1" "${books[@]}" >/dev/null 2>&1
}
calc calc-en-comma en_US 44,34,76,1
calc calc-en-semicolon en_US 59,34,76,1
calc calc-en-tab en_US 9,34,76,1
calc calc-en-comma-1252 en_US 44,34,1,1
calc calc-de-semicolon de_DE 59,34,76,1
calc calc-de-comma de_DE 44,34,76,1
calc calc-de-semicolon-1252 de_DE 59,34,1,1
calc calc-fr-semicolon fr_FR 59,34,76,1
# A workbook printed to PDF, given by mistake.
in_locale en_US soffice -env:UserInstallation="file://$work/profile-en_US" --headless \
    --convert-to pdf --outdir "$here" "$work/books/links.xlsx" >/dev/null 2>&1

# Gnumeric: ssconvert's text exporter, its options as its dialog offers them.
gnumeric() # gnumeric <folder> <locale> <exporter options>
{
    mkdir -p "$here/$1"
    for book in "${books[@]}"; do
        in_locale "$2" ssconvert --export-type=Gnumeric_stf:stf_assistant -O "$3" "$book" \
            "$here/$1/$(basename "$book" .xlsx).csv" 2>/dev/null || true
    done
}
gnumeric gnumeric-en en_US 'separator=, format=preserve'
gnumeric gnumeric-de de_DE 'separator=; format=preserve'
gnumeric gnumeric-de-comma de_DE 'separator=, format=preserve'
gnumeric gnumeric-de-mac-1252 de_DE 'separator=; format=preserve eol=mac charset=WINDOWS-1252'

# pandas: the sheet read with read_excel and written with to_csv.
pandas() # pandas <folder> <to_csv arguments as Python>
{
    mkdir -p "$here/$1"
    for book in "${books[@]}"; do
        /usr/bin/python3 -c "import pandas, sys
frame = pandas.read_excel(sys.argv[1])
frame.to_csv(sys.argv[2], index=False, $2)" "$book" "$here/$1/$(basename "$book" .xlsx).csv"
    done
}
pandas pandas-default ''
pandas pandas-de-1252 "sep=';', decimal=',', encoding='cp1252'"
pandas pandas-cr "lineterminator='\\r'"
