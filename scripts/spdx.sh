#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the licence header on every source, script and CMake file that has none
# yet: // lines for C++, # lines for shell, CMake and the package list, after
# a script's #! line. Files that cannot carry one are covered by .reuse/dep5.
# Run from anywhere; with no arguments it takes the files git knows.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The tags are spelt in two pieces so that this file's own header is the
# only one REUSE finds in it.
tag=SPDX-
copyright="${tag}FileCopyrightText: 2026 The Dravicon developers"
licence="${tag}License-Identifier: GPL-3.0-or-later"

if (($#)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.h.in' '*.sh' '*.cmake' \
        'CMakeLists.txt' '*/CMakeLists.txt' scripts/packages-*.txt .ci/run)
fi

for file in "${files[@]}"; do
    grep -q "${tag}License-Identifier:" "$file" && continue
    case $file in
    *.cpp | *.h | *.h.in) mark='//' ;;
    *) mark='#' ;;
    esac
    header=$(printf '%s %s\n%s %s\n' "$mark" "$copyright" "$mark" "$licence")
    {
        if [[ $(head -c2 "$file") == '#!' ]]; then
            head -n1 "$file"
            printf '%s\n\n' "$header"
            tail -n +2 "$file"
        else
            printf '%s\n\n' "$header"
            cat "$file"
        fi
    } >"$file.spdx"
    chmod --reference="$file" "$file.spdx"
    mv "$file.spdx" "$file"
done
