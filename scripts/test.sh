#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up and builds with warnings as errors, checks that the C++ sources are
# formatted as .clang-format says and runs every test, then builds again with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer and runs every
# test on that build too. GUI tests run on Qt's offscreen platform, and again on
# its Wayland platform against a headless Weston of their own; the end-to-end
# tests start their own X server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" --tests -DDRAVICON_WERROR=ON
(cd "$root" && find toolkit procedure nomogram answers shell tests bench assets \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror)
(cd "$root/build" && ctest --output-on-failure -j2)

sanitized=$root/build-sanitize
if [[ ! -f $sanitized/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DDRAVICON_SANITIZE=ON >/dev/null
fi
cmake --build "$sanitized" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$sanitized" && ctest --output-on-failure -j2)
