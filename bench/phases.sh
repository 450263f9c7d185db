#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where start-up time goes, in instructions: runs Dravicon and the bare window
# of the start-up benchmark once each under callgrind on an X display of our
# own, ends each once its window has been painted and stayed unchanged for
# STEADY_MS (default 5000), and prints both side by side by phase. Instruction counts do not depend on what else
# the machine is doing, so two runs on a busy machine still compare.
#
# usage: bench/phases.sh [build directory]      (default: build/)
# Needs: valgrind, Xvfb, xdpyinfo (x11-utils).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
steady=${STEADY_MS:-5000}

[[ -f $build/CMakeCache.txt ]] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target dravicon bench_baseline bench_painted -j2 >/dev/null

source "$root/bench/xsession.sh"
begin_bench dravicon-phases 330

profile()  # profile <name> <program>: inclusive instructions per function
{
    under_x env BENCH_STEADY_MS="$steady" "$build/bench/bench_painted" \
        valgrind --tool=callgrind --callgrind-out-file="$work/$1.out" "$2" \
        >/dev/null 2>"$work/$1.log"
    callgrind_annotate --inclusive=yes --threshold=100 --auto=no "$work/$1.out" 2>/dev/null |
        sed -n 's/^ *\([0-9,]*\) ([ 0-9.%]*) *\(.*\)$/\1\t\2/p' | tr -d , >"$work/$1.inc"
}
profile program "$build/dravicon" &
first=$!
profile baseline "$build/bench/bench_baseline"
wait "$first"

# cost <file> <pattern>: the inclusive count of the functions matching, each
# counted once (callgrind lists a function once per source file it spans)
cost()
{
    awk -F'\t' -v pattern="$2" '$2 ~ pattern {
        name = $2; sub(/^[^:]*:/, "", name); sub(/ \[.*$/, "", name)
        if ($1 > most[name]) most[name] = $1
    } END { for (n in most) sum += most[n]; print sum + 0 }' "$1"
}
row()  # row <label> <program> <baseline>
{
    awk -v l="$1" -v p="$2" -v b="$3" 'BEGIN {
        printf "  %-44s %7.2f M %7.2f M %+7.2f M\n", l, p / 1e6, b / 1e6, (p - b) / 1e6 }'
}
for who in program baseline; do
    f=$work/$who.inc
    total=$(cost "$f" 'PROGRAM TOTALS')
    main=$(cost "$f" '^[^ ]*:main( \[|$)')
    qapp=$(cost "$f" '^\?\?\?:QApplication::QApplication\(int&')
    fontdb=$(cost "$f" 'QFontDatabasePrivate::ensureFontDatabase\(\)( \[|$)')
    exec=$(cost "$f" '^\?\?\?:QCoreApplication::exec\(\)( \[|$)')
    if [[ $who == program ]]; then
        load=$(cost "$f" ':Module1::Load\(\)( \[|$)')
        scales=$(cost "$f" ':Module1::(head|LG|PIC[A-H])\(\)( \[|$)')
        show=$(cost "$f" ':toolkit::Form::Show\(\)( \[|$)')
        controls=$((load - fontdb))
    else
        show=$(cost "$f" '^\?\?\?:QWidget::show\(\)( \[|$)')
        scales=0
        controls=$((main - qapp - exec - show))
        show=$((show - fontdb))
    fi
    rest=$((main - qapp - fontdb - controls - scales - show - exec))
    declare "${who}_phases=$((total - main)) $qapp $fontdb $controls $scales $show $exec $rest $total"
    declare "${who}_fonts=$(($(cost "$f" 'QFontDatabasePrivate::load\(') - fontdb)) \
$(cost "$f" 'QFontEngineFT::loadGlyph\(') $(cost "$f" 'QTextEngine::shapeText\(') \
$(cost "$f" 'QFontconfigDatabase::fallbacksForFamily') $(cost "$f" 'QPainter::QPainter\(QPaintDevice')"
done
read -r -a p <<<"$program_phases"
read -r -a b <<<"$baseline_phases"
echo "Instructions to the painted window, by phase (callgrind; the event loop phase includes $steady ms idle):"
printf '  %-44s %9s %9s %9s\n' "" dravicon "bare" "more"
labels=("process and library loading, before main" "QApplication" "font database (first font asked for)"
    "creating the controls" "date, log table and the eight scales" "showing the window"
    "event loop: first expose and paint" "the rest of main" "total")
for i in "${!labels[@]}"; do row "${labels[$i]}" "${p[$i]}" "${b[$i]}"; done
read -r -a p <<<"$program_fonts"
read -r -a b <<<"$baseline_fonts"
echo "of which, across the phases:"
labels=("font engines opened (after the database)" "glyphs rasterised" "text shaped"
    "font fallback lists" "painters opened")
for i in "${!labels[@]}"; do row "${labels[$i]}" "${p[$i]}" "${b[$i]}"; done
awk -v p="$program_phases" -v b="$baseline_phases" 'BEGIN {
    split(p, x, " "); split(b, y, " ")
    printf "instructions ratio %.2fx\n", x[9] / y[9] }'
