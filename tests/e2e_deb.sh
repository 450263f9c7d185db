#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: made by cpack from the build directory, checked for its
# control fields and contents, then installed with dpkg into a root of its own
# and started there from its menu entry's Exec command until its window shows;
# there Copy picture loads the printing and SVG module the package carries.
#
# That root is a copy-on-write copy of this machine's (an overlay, in a mount,
# network and process namespace of its own, gone at the end) pruned to what a
# fresh Debian 12 system with the package would have: the files of the
# Essential and required packages, of the package's Depends and of theirs,
# recursively (no Recommends); everything else that any package installed is
# deleted there, /usr/local and /opt are emptied, the package database keeps
# only those packages and the linker cache is rebuilt. dpkg -i then checks the
# Depends and their versions against that database, and the program finds
# there only the libraries, plugins, fonts and data its dependencies bring.
# The X server and the tools that look at the window run outside that root.
#
# Arguments: the built program, the tests' build directory. Needs root.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[[ $# -eq 2 ]] || {
    echo "usage: $0 <dravicon> <tests build dir>" >&2
    exit 2
}
build=$(dirname "$(realpath "$1")")
[[ -f $build/CPackConfig.cmake ]] || {
    echo "no CPackConfig.cmake in $build" >&2
    exit 2
}
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing into a namespace of its own needs root"
    exit 77
fi

work=$(mktemp -d /tmp/dravicon-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
debs=("$work"/out/dravicon_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || {
    cat "$work/cpack.log"
    echo "FAIL: cpack made no single dravicon_*.deb"
    exit 1
}
deb=${debs[0]}
echo "package: $(basename "$deb")"

# --- Control fields -----------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == dravicon ]] || fail "Package is '$(field Package)'"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] ||
    fail "Architecture is '$(field Architecture)'"
[[ $(field Version) == 2.3* ]] || fail "Version is '$(field Version)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer is '$(field Maintainer)', not 'Name <address>'"
[[ -n $(field Section) ]] || fail "no Section"
description=$(field Description)
synopsis=$(head -n1 <<<"$description")
[[ $synopsis == *nomogram* && $(wc -l <<<"$description") -ge 3 ]] ||
    fail "Description lacks a synopsis and a long description: $description"
[[ $(sed -n 2p <<<"$description" | sed 's/^ *//') != "$synopsis" ]] ||
    fail "the long description repeats the synopsis"

# The names in Depends, without versions; each alternative counts.
mapfile -t depends < <(field Depends | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/:[a-z0-9]+//; s/ //g' |
    grep -v '^$' | sort -u)
echo "depends: ${depends[*]}"
# What the package needs, as this system names it: the libraries the program
# and its module link to, as dpkg-shlibdeps reads them from the packaged
# files, and the package that holds the face fontconfig gives for Liberation
# Sans, which the window is laid out in.
mkdir -p "$work/tree/debian"
dpkg-deb -x "$deb" "$work/tree"
: >"$work/tree/debian/control"
shlibs=$(cd "$work/tree" && dpkg-shlibdeps -O -e usr/bin/dravicon \
    -e usr/lib/dravicon/modules/libdravicon-paper.so 2>"$work/shlibdeps.log") || {
    cat "$work/shlibdeps.log"
    fail "dpkg-shlibdeps cannot read the packaged program"
}
mapfile -t needed < <(sed -n 's/^shlibs:Depends=//p' <<<"$shlibs" | tr ',|' '\n\n' |
    sed -E 's/\(.*\)//; s/ //g' | grep -v '^$' | sort -u)
((${#needed[@]} >= 5)) || fail "dpkg-shlibdeps names only '${needed[*]}'"
face=$(fc-match -f '%{file}' 'Liberation Sans')
[[ $(basename "$face") == LiberationSans-Regular.ttf ]] ||
    fail "fontconfig gives $face for Liberation Sans"
needed+=("$(dpkg-query -S "$face" | cut -d: -f1)")
echo "needed: ${needed[*]}"
for wanted in "${needed[@]}"; do
    printf '%s\n' "${depends[@]}" | grep -qx "$wanted" || fail "Depends lacks $wanted"
done
# Native on a Wayland desktop where the plugin is installed, as it is by default.
[[ $(field Recommends) == qt6-wayland ]] || fail "Recommends is '$(field Recommends)'"

# --- Contents -------------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' >"$work/contents"
expected=(
    /usr/bin/dravicon
    /usr/lib/dravicon/modules/libdravicon-paper.so
    /usr/share/applications/example.tovrin.Dravicon.desktop
    /usr/share/metainfo/example.tovrin.Dravicon.metainfo.xml
)
for size in 16 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/example.tovrin.Dravicon.png")
done
[[ -f $here/../assets/icons/dravicon.svg ]] &&
    expected+=(/usr/share/icons/hicolor/scalable/apps/example.tovrin.Dravicon.svg)
for path in "${expected[@]}"; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
stray=$(grep -v -e '^/usr/bin/' -e '^/usr/lib/dravicon/' -e '^/usr/share/' "$work/contents" || true)
[[ -z $stray ]] || fail "files outside /usr/bin, /usr/lib/dravicon and /usr/share: $stray"

# --- The packages a fresh system with this package has ------------------------------
dpkg-query -W -f='${Package}\t${Status}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
    awk -F'\t' '$2 ~ / installed$/' >"$work/installed.tsv"
# Seeds: Essential and required packages, and the package's own Pre-Depends
# and Depends. Of a group of alternatives, every installed one is taken.
printf 'dravicon\tinstall ok installed\tno\toptional\t\t%s, %s\n' \
    "$(field Pre-Depends)" "$(field Depends)" >>"$work/installed.tsv"
awk -F'\t' '
    function name(s) { sub(/\(.*/, "", s); sub(/:[a-z0-9]+/, "", s); gsub(/[ \t]/, "", s); return s }
    {
        pkg[$1] = 1
        deps[$1] = $6
        n = split($5, p, ",")
        for (i = 1; i <= n; i++) if (name(p[i]) != "") provider[name(p[i])] = provider[name(p[i])] " " $1
        if ($3 == "yes" || $4 == "required" || $1 == "dravicon") { seen[$1] = 1; queue[++tail] = $1 }
    }
    END {
        for (head = 1; head <= tail; head++) {
            n = split(deps[queue[head]], d, /[,|]/)
            for (i = 1; i <= n; i++) {
                dep = name(d[i])
                if (dep == "") continue
                found = (dep in pkg ? dep : "") provider[dep]
                if (found == "") { print "missing " dep > "/dev/stderr"; continue }
                m = split(found, c, " ")
                for (j = 1; j <= m; j++) if (!(c[j] in seen)) { seen[c[j]] = 1; queue[++tail] = c[j] }
            }
        }
        for (k in seen) if (k != "dravicon") print k
    }' "$work/installed.tsv" 2>"$work/missing" | sort >"$work/allowed"
for dep in "${depends[@]}"; do
    grep -qx "$dep" "$work/allowed" ||
        fail "the dependency $dep is not installed here, so the fresh root cannot have it"
done
echo "packages in the fresh root: $(wc -l <"$work/allowed") of $(wc -l <"$work/installed.tsv")"

# What goes: every path of a package that is not kept, unless a kept one has
# it too (directories stay; rm leaves them).
info=/var/lib/dpkg/info
: >"$work/kept-paths"
while read -r package; do
    for list in "$info/$package.list" "$info/$package":*.list; do
        [[ -f $list ]] && cat "$list" >>"$work/kept-paths"
    done
done <"$work/allowed"
sort -u -o "$work/kept-paths" "$work/kept-paths"
cat "$info"/*.list | sort -u | comm -23 - "$work/kept-paths" |
    grep -v -E '^/(proc|dev|sys|tmp|run)(/|$)' >"$work/prune"
echo "files deleted in the fresh root: $(wc -l <"$work/prune")"
((failures == 0)) || {
    echo "e2e_deb: $failures check(s) failed before installing"
    exit 1
}

cp "$deb" "$work/dravicon.deb"
cp "$here/support/x11.sh" "$work/x11.sh"
cat >"$work/inside.sh" <<'INSIDE'
#!/bin/bash
# Runs in the namespaces, as their first process: whatever it leaves running
# ends with it.
set -uo pipefail
work=$1
source "$work/x11.sh"
root=$work/root
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

mkdir -p "$work"/{upper,ovl,root}
mount -t overlay overlay -o "lowerdir=/,upperdir=$work/upper,workdir=$work/ovl" "$root" || exit 1
mount -t tmpfs tmpfs "$root/usr/local"
mount -t tmpfs tmpfs "$root/opt"
mount -t tmpfs tmpfs "$root/tmp"
cp "$work/prune" "$root/tmp/prune"
# Deleted from inside, so that absolute links resolve within the copy.
in_root /bin/sh -c 'xargs -d "\n" rm -f -- </tmp/prune 2>/dev/null; true'
awk 'NR == FNR { keep[$0] = 1; next }
    /^Package: / { p = substr($0, 10) }
    /^$/ { if (p in keep) printf "%s\n", entry; entry = ""; p = ""; next }
    { entry = entry $0 "\n" }
    END { if (p in keep) printf "%s\n", entry }' \
    "$work/allowed" "$root/var/lib/dpkg/status" >"$work/status"
cp "$work/status" "$root/var/lib/dpkg/status"
in_root ldconfig
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
cp "$work/dravicon.deb" "$root/tmp/"

if ! in_root dpkg -i /tmp/dravicon.deb >"$work/dpkg.log" 2>&1; then
    cat "$work/dpkg.log"
    echo "FAIL: dpkg refused the package in the fresh root"
    exit 1
fi
in_root dpkg -V dravicon || fail "installed files differ from the package's checksums"

entry=/usr/share/applications/example.tovrin.Dravicon.desktop
exec_line=$(sed -n 's/^Exec=//p' "$root$entry")
[[ -n $exec_line ]] || fail "no Exec in $entry"
command=${exec_line%% *}
found=$(in_root /bin/sh -c "command -v $command")
[[ $found == /usr/bin/dravicon ]] ||
    fail "Exec's '$command' is found as '$found', not as the packaged /usr/bin/dravicon"

# The X server runs outside the root; the program reaches it through the
# network namespace's own abstract socket.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
display=:$(head -n1 "$work/display")
[[ $display != : ]] || {
    cat "$work/xvfb.log"
    echo "FAIL: Xvfb did not start"
    exit 1
}

# The Exec command as a launcher runs it: through a shell, with a plain environment.
mkdir -p "$root/tmp/home"
chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/tmp/home \
    DISPLAY="$display" LANG=C.UTF-8 /bin/sh -c "exec $exec_line" >"$work/program.log" 2>&1 &
program=$!

window=$(DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name '^Dravicon' | head -n1)
if [[ -z $window ]]; then
    cat "$work/program.log"
    echo "FAIL: no window named Dravicon appeared"
    exit 1
fi
[[ $(readlink "/proc/$program/exe") == "$root/usr/bin/dravicon" ]] ||
    fail "the window's program is $(readlink "/proc/$program/exe"), not the packaged one"
title=$(DISPLAY=$display xdotool getwindowname "$window")
echo "window: '$title'"
[[ $title == "Dravicon     v2.3" ]] || fail "window title '$title'"

# The desktop entry claims the window by its class.
wm_class=$(DISPLAY=$display xprop -id "$window" WM_CLASS | sed -E 's/.*= "[^"]*", "([^"]*)"/\1/')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root$entry")
[[ $wm_class == "$startup_class" ]] ||
    fail "the window's class '$wm_class' is not the entry's StartupWMClass '$startup_class'"

# It has painted: a good part of it is the window's green.
green=0
green_shown()
{
    DISPLAY=$display import -window "$window" "$work/window.png" 2>/dev/null
    green=$(convert "$work/window.png" -fill black +opaque '#00C000' -fill white -opaque '#00C000' \
        -format '%[fx:mean]' info: 2>/dev/null || echo 0)
    awk -v g="$green" 'BEGIN { exit !(g > 0.05) }'
}
poll_until 20 green_shown || fail "the window shows little of its green ($green)"

# Copy picture loads the printing and SVG module from where the package put
# it, with the libraries its Depends bring.
DISPLAY=$display xdotool windowfocus --sync "$window" key ctrl+shift+c
svg_offered()
{
    DISPLAY=$display xclip -o -selection clipboard -target TARGETS 2>/dev/null |
        grep -qx 'image/svg+xml'
}
poll_until 20 svg_offered || fail "Copy picture offers no SVG: $(tail -n 3 "$work/program.log")"
grep -q "$root/usr/lib/dravicon/modules/libdravicon-paper.so\|/usr/lib/dravicon/modules/libdravicon-paper.so" \
    "/proc/$program/maps" || fail "the module was not loaded from /usr/lib/dravicon/modules"
grep -v -e '^$' "$work/program.log" | head -n 20

kill -TERM "$program" 2>/dev/null
exit $((failures > 0))
INSIDE

# Whatever hangs in there, the whole namespace goes when time is up.
if ! timeout 150 unshare --mount --net --pid --fork --kill-child --mount-proc \
    --propagation private bash "$work/inside.sh" "$work"; then
    failures=$((failures + 1))
fi

if ((failures)); then
    echo "e2e_deb: $failures check(s) failed"
    exit 1
fi
echo "e2e_deb: the package installs with dpkg in a fresh root and starts from its menu entry"
