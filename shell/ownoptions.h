// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own options, read from what Qt leaves of the command line.
// A name is written with one dash or two, as Qt's are; a value follows as the
// next argument or joined by '=' (--diameter 90cm, --diameter=90cm). A next
// argument that is written as an option (--gain, -v) is not taken as a
// value, one that is written as a number (-3, +1.5, -.5) is. "--" ends the
// options.

#include <cstddef>
#include <string>
#include <vector>

namespace shell
{

struct OwnOption {
    // The names it answers to, without their dashes.
    std::vector<std::string> names;
    // The value's name in the usage; empty for an option that takes none.
    std::string value;
};

struct GivenOption {
    std::size_t option; // its place in the table
    std::string value;
};

struct GivenOptions {
    // In the order given.
    std::vector<GivenOption> given;
    // What is wrong with the command line, in words; empty when nothing is.
    std::string refusal;
};

// Refuses at the first unknown option, missing or unexpected value,
// argument that is no option, or option given a second time, under any of
// its names.
GivenOptions readOwnOptions(const std::vector<std::string> &arguments,
                            const std::vector<OwnOption> &table);

} // namespace shell
