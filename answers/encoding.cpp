// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/encoding.h"

#include "nomogram/typedtext.h"

namespace answers
{

namespace
{
// The characters of 0x80 to 0x9F in Windows-1252; 0 where it has none.
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Covers codes up to 0xFFFF in at most three bytes, which is enough here: the only caller passes a
// single byte or an entry of High.
void appendUtf8(std::string &text, unsigned code)
{
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        // 0xE9 gives 0xC3 0xA9: the top bits go in the lead byte, the low six in the byte after
        // it.
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else {
        // 0x20AC gives 0xE2 0x82 0xAC.
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

// Where the first byte outside ASCII is: its cell and place, or false.
bool firstHighByte(const std::vector<std::string> &cells, std::size_t &cell, std::size_t &at)
{
    // The caller's variables are the loop counters themselves, so on true they still point at the
    // byte found; on false they name no byte.
    for (cell = 0; cell < cells.size(); ++cell)
        for (at = 0; at < cells[cell].size(); ++at)
            if (static_cast<unsigned char>(cells[cell][at]) >= 0x80)
                return true;
    return false;
}

bool isUtf8(const std::string &text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = asking::utf8LengthAt(text, i);
        if (length == 0)
            return false;
        // Steps over the whole character, so that its continuation bytes are not tested as the
        // start of another.
        i += length;
    }
    return true;
}
} // namespace

std::string fromWindows1252(const std::string &text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Where High holds 0 the byte's own number is kept: 0x80 becomes 0x20AC, but 0x81 stays
        // 0x81.
        const unsigned code =
            byte >= 0x80 && byte < 0xA0 && High[byte - 0x80] ? High[byte - 0x80] : byte;
        appendUtf8(utf8, code);
    }
    return utf8;
}

void FileEncoding::take(std::vector<std::string> &cells, long line, std::string &problem,
                        std::string &notice)
{
    if (m_kind == Kind::Unknown) {
        std::size_t cell = 0, at = 0;
        // A record all in ASCII reads the same either way, so it decides nothing and the question
        // stays open for the next record.
        if (!firstHighByte(cells, cell, at))
            return;
        m_line = line;
        // Only the first such character is tested here; the deciding record then goes on to the
        // code below like any later one, to be converted or checked whole.
        if (asking::utf8LengthAt(cells[cell], at) != 0) {
            m_kind = Kind::Utf8;
        } else {
            m_kind = Kind::Windows1252;
            notice = "read as Windows-1252 from line " + std::to_string(line) +
                     ": the file is not UTF-8";
        }
    }
    if (m_kind == Kind::Windows1252) {
        for (std::string &text : cells)
            text = fromWindows1252(text);
        return;
    }
    for (const std::string &text : cells)
        if (!isUtf8(text)) {
            // A problem the reader already found in the record is kept.
            if (problem.empty())
                problem = "a byte that is not UTF-8, which line " + std::to_string(m_line) +
                          " shows the file to be";
            return;
        }
}

} // namespace answers
