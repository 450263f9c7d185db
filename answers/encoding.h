// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The character set of a file of entries. Spreadsheets write UTF-8, or the
// Windows code page of western Europe (Excel's "CSV (Comma delimited)",
// Calc's "Western Europe (Windows-1252/Latin-1)", which holds Latin-1 for
// printable text). The first bytes outside ASCII decide: UTF-8 where they
// are UTF-8, Windows-1252 otherwise; every cell is then handed on as UTF-8.

#include <string>
#include <vector>

namespace answers
{

class FileEncoding
{
public:
    // The cells of the record at line, made UTF-8. problem: where the cells
    // are no text of the encoding taken; notice: a word to say once, where
    // this record decided the encoding.
    void take(std::vector<std::string> &cells, long line, std::string &problem,
              std::string &notice);

private:
    enum class Kind { Unknown, Utf8, Windows1252 } m_kind = Kind::Unknown;
    long m_line = 0; // where the encoding was decided
};

// The Windows-1252 text as UTF-8; its five bytes that name no character
// become the C1 controls of the same number, as Windows reads them.
std::string fromWindows1252(const std::string &text);

} // namespace answers
