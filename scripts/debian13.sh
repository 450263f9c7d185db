#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and tests Dravicon on Debian 13 (Qt 6.8, GCC 14) from a Debian 12
# machine, in a Debian 13 root of its own:
#   1. the root: debootstrap fetches Debian 13 from the mirror this machine's
#      apt uses, into a cache folder outside the clone (base/, kept as a
#      clean Debian 13), reused when present;
#   2. the packages: a copy of it (root/) gets scripts/packages-run.txt and
#      packages-test.txt, again only when they changed;
#   3. the build: the clone, mounted read-only at /src there, is built with
#      warnings as errors into /build in that root (ccache in the root too);
#   4. the tests: every test, or those the arguments ask ctest for;
#   5. the package: made there by cpack, installed with apt-get into a
#      throw-away copy of the clean root, which must find every dependency,
#      and asked a question there.
# Whatever the run is cut short by, its mounts are undone (the trap below).
#
# usage: debian13.sh [ctest argument...]    (e.g. -R tst_datetext)
#        debian13.sh --run command...       a command in the root, mounted
# Needs root. DRAVICON_DEBIAN13_CACHE names the cache folder.
set -euo pipefail
clone=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${DRAVICON_DEBIAN13_CACHE:-/var/cache/dravicon/debian13}
base=$cache/base
root=$cache/root
suite=trixie
[[ $(id -u) -eq 0 ]] || {
    echo "debian13: debootstrap, chroot and mount need root" >&2
    exit 2
}

# Debian 13's package for each name of the lists that Debian 13 names
# otherwise (the lists name Debian 12's packages): old name, then new.
renamed=(
    # Liberation 2 is simply fonts-liberation there.
    fonts-liberation2 fonts-liberation
)
# What the run itself needs there besides the lists.
extra=(ccache ca-certificates git)

mkdir -p "$cache"
exec 9>"$cache/lock"
flock -n 9 || {
    echo "debian13: another run holds $cache/lock" >&2
    exit 2
}

stage() {
    printf 'debian13: %s took %d s\n' "$1" $((SECONDS - started))
    started=$SECONDS
}
started=$SECONDS

# The mirror of this machine's apt sources (one-line or deb822 form).
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
    2>/dev/null | grep -v '^#' | grep -oE 'https?://[^ ]+/debian/?( |$)' | grep -v security |
    head -n1 | tr -d ' ' || true)
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}

# --- 1. The clean Debian 13 root ------------------------------------------------
if [[ ! -d $base ]]; then
    rm -rf "$base.partial"
    debootstrap --variant=minbase --components=main "$suite" "$base.partial" "$mirror"
    cat >"$base.partial/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb ${mirror%/debian}/debian-security $suite-security main
EOF
    mv "$base.partial" "$base"
    stage "the root (debootstrap)"
fi

# --- Mounts, undone however the run ends ---------------------------------------------
mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -R "${mounts[i]}" 2>/dev/null || umount -R -l "${mounts[i]}" || true
    done
    mounts=()
}
trap unmount_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# mount_in <root> [with the clone]: the root on itself, so that its / is a
# mount point as a machine's is (a test that makes a mount namespace of its
# own asks that), proc, sys, dev (slaves: unmounting there never reaches
# this machine's), and the clone read-only at /src.
mount_in() {
    local r=$1
    mount --bind "$r" "$r" && mounts+=("$r")
    mount -t proc proc "$r/proc" && mounts+=("$r/proc")
    mount --rbind /sys "$r/sys" && mount --make-rslave "$r/sys" && mounts+=("$r/sys")
    mount --rbind /dev "$r/dev" && mount --make-rslave "$r/dev" && mounts+=("$r/dev")
    cp /etc/resolv.conf "$r/etc/resolv.conf"
    if [[ ${2:-} == clone ]]; then
        mkdir -p "$r/src"
        mount --bind "$clone" "$r/src" && mounts+=("$r/src")
        mount -o remount,bind,ro "$r/src"
        # A worktree's repository lies outside it: there at the same place,
        # for git (reuse reads .gitignore through it).
        local common
        common=$(git -C "$clone" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
        if [[ -d $common && $common != "$clone/.git" ]]; then
            mkdir -p "$r$common"
            mount --bind "$common" "$r$common" && mounts+=("$r$common")
            mount -o remount,bind,ro "$r$common"
        fi
    fi
}
# The package's time stamps are the commit's, read here: git there may not
# reach the repository of a worktree, which lies outside the clone.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$clone" log -1 --format=%ct 2>/dev/null || date +%s)}
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        CCACHE_DIR=/var/cache/ccache CCACHE_BASEDIR=/src DEBIAN_FRONTEND=noninteractive \
        SOURCE_DATE_EPOCH="$epoch" "$@"
}

# --- 2. The project's packages -----------------------------------------------------
mapfile -t wanted < <(cat "$clone/scripts/packages-run.txt" "$clone/scripts/packages-test.txt" |
    grep -v -e '^#' -e '^$')
for ((i = 0; i < ${#renamed[@]}; i += 2)); do
    for j in "${!wanted[@]}"; do
        [[ ${wanted[j]} == "${renamed[i]}" ]] && wanted[j]=${renamed[i + 1]}
    done
done
wanted+=("${extra[@]}")
signature=$(printf '%s\n' "${wanted[@]}" | sort | sha256sum | cut -d' ' -f1)
if [[ ! -f $root/var/lib/dravicon-packages || $(cat "$root/var/lib/dravicon-packages") != "$signature" ]]; then
    if [[ ! -d $root ]]; then
        rm -rf "$root.partial"
        cp -a "$base" "$root.partial"
        mv "$root.partial" "$root"
    fi
    mount_in "$root"
    in_root apt-get update -qq
    in_root apt-get install -y -qq --no-install-recommends "${wanted[@]}" >"$cache/apt.log" || {
        tail -n 30 "$cache/apt.log"
        exit 1
    }
    echo "$signature" >"$root/var/lib/dravicon-packages"
    unmount_all
    stage "the packages"
fi

mount_in "$root" clone
if [[ ${1:-} == --run ]]; then
    shift
    in_root "$@"
    exit
fi

# --- 3. The build --------------------------------------------------------------------
# Ninja judges by times: a build last made from another clone, whose files
# may be older than what was built from the other, is cleaned first.
if [[ -f $root/build/.clone && $(cat "$root/build/.clone") != "$clone" ]]; then
    in_root cmake --build /build --target clean >/dev/null
fi
mkdir -p "$root/build" && echo "$clone" >"$root/build/.clone"
in_root sh -c 'cmake -S /src -B /build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVICON_WERROR=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null && cmake --build /build -j2'
stage "the build"

# --- 4. The tests --------------------------------------------------------------------
status=0
in_root sh -c 'cd /build && ctest --output-on-failure -j2 "$@"' ctest "$@" || status=1
stage "the tests"

# --- 5. The package in a clean Debian 13 -------------------------------------------
# A copy-on-write copy of the clean root, gone at the end.
fresh=$(mktemp -d /tmp/dravicon-debian13.XXXXXX)
mkdir -p "$fresh"/{upper,work,root}
mount -t overlay overlay -o "lowerdir=$base,upperdir=$fresh/upper,workdir=$fresh/work" "$fresh/root"
mounts+=("$fresh/root")
rm -rf "$root/tmp/package"
in_root cpack --config /build/CPackConfig.cmake -B /tmp/package >/dev/null
debs=("$root"/tmp/package/dravicon_*.deb)
cp "${debs[0]}" "$fresh/root/tmp/"
mount_in "$fresh/root"
question=(dravicon --diameter 1.2 --frequency 12)
expected=$(in_root /build/"${question[@]}")
fresh_root() { chroot "$fresh/root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }
if fresh_root apt-get update -qq &&
    fresh_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "${debs[0]}")" \
        >"$cache/install.log" 2>&1; then
    answer=$(fresh_root "${question[@]}") || true
    if [[ $answer != "$expected" || -z $answer ]]; then
        echo "FAIL: the installed program answers '${question[*]}' with:"
        echo "$answer"
        status=1
    else
        echo "debian13: $(basename "${debs[0]}") installs into a clean Debian 13 and answers"
    fi
else
    tail -n 20 "$cache/install.log"
    echo "FAIL: apt-get could not install $(basename "${debs[0]}") into a clean Debian 13"
    status=1
fi
unmount_all
rm -rf "$fresh"
stage "the package's installation"
exit $status
