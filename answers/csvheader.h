// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The header line of a file of entries, as people and spreadsheets write
// it. A cell names a quantity by its name, its option or its output key,
// the case ignored ("Diameter", "--diameter", "diameter_m"), with a unit in
// parentheses or brackets for the cells written without one ("Diameter
// (cm)", "Frequency [MHz]"). A column that names no quantity (a link's ID,
// a note) is carried through to the output unread; empty columns at the
// end, as spreadsheets export them, are left out. The output names each
// column as the header does, unit included, unless the header's name is one
// of the output's own columns ("diameter_m"), where the option names it.

#include "answers/csvreader.h"
#include "nomogram/quantities.h"

#include <optional>
#include <string>
#include <vector>

namespace answers
{

struct FileColumn {
    std::optional<asking::Quantity> quantity; // none: carried through unread
    const asking::Unit *unit = nullptr;       // of cells written without one, from the header
    std::string name;                         // as the output names it: "Diameter (cm)"
};

struct FileHeader {
    std::vector<FileColumn> columns;
    std::string problem; // why the file cannot be answered: the header names
                         // no quantity, one twice, or a unit its quantity has not
};

FileHeader readFileHeader(const CsvRecord &header);

// "link, note": the columns carried through unread, as the header names them.
std::string carriedColumns(const FileHeader &header);

// How many cells of a header name a quantity: how the separator the header
// means is found.
int quantitiesNamed(const CsvRecord &header);

} // namespace answers
