#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every header of the toolkit's interface, the headers in toolkit/ that a
# layer above can include, names no Qt type: what speaks Qt is the backend's,
# in toolkit/qt/. Each header is preprocessed as those layers see it, with
# the toolkit's public folder of headers and no Qt on the path, so one that
# includes Qt fails; in what each brings in, with its own includes and
# without comments, no Qt name may be left, not even a declaration of one.
#
# usage: interface_names_no_qt.sh <c++ compiler> <toolkit's folder of headers> <header>...

set -u
compiler=$1
folder=$2
shift 2

# In a folder of its own, where a quoted include finds nothing beside the
# probe.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

status=0
scanned=0
for header in "$@"; do
    if ! text=$(printf '#include "%s"\n' "$header" |
        "$compiler" -std=c++17 -E -I"$folder" -x c++ - 2>errors); then
        echo "$header: cannot be preprocessed:"
        cat errors
        status=1
        continue
    fi
    scanned=$((scanned + 1))
    named=$(printf '%s\n' "$text" | awk -v folder="$folder/" '
        /^# [0-9]+ "/ { file = $3; gsub(/"/, "", file); ours = index(file, folder) == 1; next }
        ours && match($0, /(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*|Qt)([^A-Za-z0-9_]|$)/) {
            print "  " substr(file, length(folder) + 1) ": " $0
        }')
    if [ -n "$named" ]; then
        echo "$header names a Qt type:"
        printf '%s\n' "$named"
        status=1
    fi
done

if [ "$scanned" -eq 0 ]; then
    echo "no header could be preprocessed"
    status=1
fi
echo "$scanned headers scanned"
exit $status
