// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/csvheader.h"

#include "nomogram/readingtext.h"
#include "nomogram/typedtext.h"

#include <algorithm>

namespace answers
{

using namespace asking;

namespace
{
std::string quantityColumns()
{
    std::string list;
    for (int i = 0; i < QuantityCount; ++i)
        list += (i ? ", " : "") + columnOf(Quantity(i));
    return list;
}

std::optional<Quantity> quantityNamed(const std::string &name)
{
    for (int i = 0; i < QuantityCount; ++i) {
        const QuantityInfo &info = infoOf(Quantity(i));
        // Adding 2 steps over the dashes, so "--diameter" also matches as "diameter"; every option
        // has to begin with two of them. The first quantity that matches is taken.
        for (const char *known : {info.name, info.spoken, info.option, info.option + 2, info.key})
            if (sameIgnoringCase(name, known))
                return Quantity(i);
    }
    return std::nullopt;
}

// The name and the unit of a header cell: "Diameter (cm)" is "Diameter"
// in "cm"; a cell without brackets at its end has no unit.
void splitUnit(const std::string &cell, std::string &name, std::string &unit)
{
    name = trimBlanks(cell);
    unit.clear();
    if (name.empty())
        return;
    const char close = name.back();
    // The bracket must be of the same kind as the one that closes the cell; "Diameter [cm)" stays
    // whole and has no unit.
    const char open = close == ')' ? '(' : close == ']' ? '[' : '\0';
    // The last opening bracket is taken, so "Loss (total) (dB)" is "Loss (total)" in "dB".
    const std::size_t at = open ? name.rfind(open) : std::string::npos;
    if (at == std::string::npos)
        return;
    // The length leaves out both brackets: "Diameter (cm)" has 13 characters and its bracket at 9,
    // so 13 - 9 - 2 = 2 characters are taken from 10.
    unit = trimBlanks(name.substr(at + 1, name.size() - at - 2));
    name = trimBlanks(name.substr(0, at));
}

// Whether the output has a column of this name of its own.
bool outputNames(const std::string &name)
{
    const std::vector<std::string> keys = Module1::answerKeys();
    return name == "error" || std::find(keys.begin(), keys.end(), name) != keys.end();
}
} // namespace

int quantitiesNamed(const CsvRecord &header)
{
    // A quantity named twice counts twice here; readFileHeader is what refuses it.
    int count = 0;
    for (const std::string &cell : header.cells) {
        std::string name, unit;
        splitUnit(cell, name, unit);
        count += quantityNamed(name).has_value();
    }
    return count;
}

FileHeader readFileHeader(const CsvRecord &record)
{
    FileHeader header;
    if (!record.problem.empty()) {
        header.problem = record.problem;
        return header;
    }
    std::size_t kept = record.cells.size();
    // Only empty cells at the end go. In "a,,b,," three columns are kept, the middle one carried
    // with an empty name, so that later cells keep their places.
    while (kept > 0 && trimBlanks(record.cells[kept - 1]).empty())
        --kept;
    bool anyQuantity = false;
    for (std::size_t i = 0; i < kept; ++i) {
        FileColumn column;
        std::string name, unit;
        splitUnit(record.cells[i], name, unit);
        column.quantity = quantityNamed(name);
        if (!column.quantity) {
            // Not a quantity's name with a unit: the whole cell names the column.
            column.name = wholeCell(trimBlanks(record.cells[i]));
            header.columns.push_back(column);
            continue;
        }
        const Quantity q = *column.quantity;
        if (!unit.empty()) {
            // Units are looked up for this quantity, so one that belongs to another quantity is
            // refused too.
            column.unit = unitNamed(q, unit);
            if (!column.unit) {
                header.problem = "the header writes " + columnOf(q) + " in \"" + quoteOf(unit) +
                                 "\", which is not " + unitList(q);
                return header;
            }
        }
        // The quantities are compared, not the texts, so "Diameter (cm)" and "--diameter" count as
        // the same one. Carried columns hold no quantity and never match, so their names may
        // repeat.
        for (const FileColumn &seen : header.columns)
            if (seen.quantity == q) {
                header.problem = "the header names " + columnOf(q) + " twice";
                return header;
            }
        const std::string named = trimBlanks(record.cells[i]);
        // A header cell "diameter_m" would give the output two columns of that name, so the
        // entry's column takes the name from columnOf.
        column.name = outputNames(named) ? columnOf(q) : wholeCell(named);
        header.columns.push_back(column);
        anyQuantity = true;
    }
    if (!anyQuantity)
        header.problem = "the header names no quantity; it names a column as one of " +
                         quantityColumns() + " (or as --help or the JSON keys name them)";
    return header;
}

std::string carriedColumns(const FileHeader &header)
{
    std::string list;
    for (const FileColumn &column : header.columns)
        if (!column.quantity)
            list += (list.empty() ? "" : ", ") + (column.name.empty() ? "\"\"" : column.name);
    return list;
}

} // namespace answers
