#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` into a fresh prefix: the program, its menu entry, its
# icons in the hicolor theme and its AppStream metadata are there, the entry
# and the metadata pass the freedesktop and AppStream validators, and a
# software-centre catalog composed from the installed tree takes the
# application with its name, launcher and icons.
#
# Arguments: the built program, the tests' build directory.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[[ $# -eq 2 ]] || {
    echo "usage: $0 <dravicon> <tests build dir>" >&2
    exit 2
}
build=$(dirname "$(realpath "$1")")
[[ -f $build/cmake_install.cmake ]] || {
    echo "no cmake_install.cmake in $build" >&2
    exit 2
}

work=$(mktemp -d /tmp/dravicon-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    exit 1
}

id=example.tovrin.Dravicon
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

[[ -x $prefix/bin/dravicon ]] || fail "no executable bin/dravicon"
[[ -f $entry ]] || fail "no share/applications/$id.desktop"
[[ -f $metainfo ]] || fail "no share/metainfo/$id.metainfo.xml"
((failures == 0)) || exit 1

# --- The menu entry --------------------------------------------------------------
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
key() { sed -n "s/^$1=//p" "$entry"; }
[[ $(key Type) == Application ]] || fail "Type is '$(key Type)'"
[[ $(key Name) == Dravicon ]] || fail "Name is '$(key Name)'"
[[ -n $(key Comment) ]] || fail "no Comment"
[[ -n $(key Keywords) ]] || fail "no Keywords"
[[ $(key Icon) == "$id" ]] || fail "Icon is '$(key Icon)', not the application's id"
exec_line=$(key Exec)
[[ -x $prefix/bin/${exec_line%% *} ]] ||
    fail "Exec '$exec_line' names no program installed in bin/"
# One of the registered main categories, or menus file it under Other.
main='^(AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility)$'
tr ';' '\n' <<<"$(key Categories)" | grep -Eq "$main" ||
    fail "Categories '$(key Categories)' has no main category"

# --- The icons -------------------------------------------------------------------
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [[ ! -f $icon ]]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # The picture must be as large as the folder it lies in says.
    [[ $(file -b "$icon") == "PNG image data, $size x $size,"* ]] ||
        fail "the ${size}x${size} icon is $(file -b "$icon")"
done
if [[ -f $here/../assets/icons/dravicon.svg ]]; then
    svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
    [[ -f $svg && $(file -b "$svg") == SVG* ]] || fail "no scalable SVG icon"
fi

# --- AppStream -------------------------------------------------------------------
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
# The installed tree as a whole: the launchable names an entry that is there.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"

# What a software centre gets: the catalog composed from the installed files.
# The composer drops an application whose icon it cannot find in the theme.
appstreamcli compose --no-net --prefix=/ --origin=dravicon --result-root="$work/catalog" \
    --hints-dir="$work/hints" "$prefix" >"$work/compose.log" 2>&1 || {
    cat "$work/compose.log"
    fail "appstreamcli compose failed"
}
catalog=$(find "$work/catalog" -name 'dravicon.xml.gz' | head -n1)
if [[ -z $catalog ]]; then
    fail "compose made no catalog"
else
    zcat "$catalog" >"$work/catalog.xml"
    grep -q "<id>$id</id>" "$work/catalog.xml" || fail "the catalog lacks the application"
    grep -q "<name>Dravicon</name>" "$work/catalog.xml" || fail "the catalog has no name Dravicon"
    for size in 64 128; do
        grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id.png</icon>" \
            "$work/catalog.xml" || fail "the catalog has no ${size}x${size} icon"
    done
    grep -q '<category>Science</category>' "$work/catalog.xml" ||
        fail "the catalog has no category from the entry"
    grep -q '<screenshot type="default">' "$work/catalog.xml" || fail "the catalog has no screenshot"
    grep -q '<content_rating type="oars-1.1"' "$work/catalog.xml" || fail "no content rating"
    grep -Eq '<release [^>]*version="2\.3"' "$work/catalog.xml" || fail "no release 2.3"
fi

if ((failures)); then
    echo "e2e_install: $failures check(s) failed"
    exit 1
fi
echo "e2e_install: program, menu entry, icons and AppStream data installed and valid"
