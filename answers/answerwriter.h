// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Answers written to standard output as they come, one entry at a time, so
// that a table of any length streams: the first answer is out before the
// last entry is read.
//
// One entry alone is printed as before: the text of readings or one JSON
// object, or its refusal as one line on standard error. Several are printed
// as the text blocks one after another with an empty line between, or as a
// JSON array of the objects, a failed entry giving {"error": "..."} there
// and "Error: ..." in the text. As CSV, a header and one row an entry, one
// entry or many: the entry's cells as typed, the JSON's values after
// "set_from" (every key in every row, an empty cell for null), and the
// error, if any. Every failed entry also gets a line on standard error,
// "dravicon: <where>: <why>".
//
// The CSV for a spreadsheet that writes a decimal comma (German, French) is
// the same table as such a spreadsheet saves one: a UTF-8 byte order mark
// (without which Excel takes another character set), ';' between cells and
// a decimal comma in every number, none grouped, so that it opens every
// reading as a number.

#include "answers/answer.h"
#include "answers/standardoutput.h"

#include <string>
#include <vector>

namespace answers
{

enum class AnswerFormat { Text, Json, Csv, CsvDecimalComma };

// A column an entry is typed in: a quantity's, or one of a file's that is
// carried through unread (a link's ID, a note), which each answer repeats:
// in its place in the CSV, as "carried" in the JSON, a line in the text.
struct EntryColumn {
    std::string name;
    bool carried = false;
};

// How the cells of an entry are written back.
enum class Echo {
    Cut,   // as options give them: cut to a value's length (asking::echoedCell)
    Whole, // as a file gives them: whole in CSV and JSON, line breaks kept
           // (asking::wholeCell); cut in the text, which is for reading
};

class AnswerWriter
{
public:
    // entryColumns: the cells an entry is typed in. many: whether the
    // answers are a table, not one answer.
    AnswerWriter(AnswerFormat format, std::vector<EntryColumn> entryColumns, bool many,
                 Echo echo = Echo::Cut);

    // typed: the entry's cells, one a column, echoed as echo says, with no
    // control character; a quantity's written as the program writes numbers.
    // where names the entry in a line on standard error ("line 4").
    void write(const std::vector<std::string> &typed, const Reply &reply, const std::string &where);
    // Sends what is written so far on its way.
    void flush() { m_out.flush(); }

    // Standard output takes no more: nothing further need be answered.
    bool broken() const { return m_out.failed(); }
    // Ends the table: Answered, Refused where an entry was refused, or
    // NotWritten where standard output could not take it all.
    int finish();

private:
    void writeCsv(const std::vector<std::string> &typed, const Reply &reply);
    void writeJson(const std::vector<std::string> &typed, const Reply &reply);
    void writeText(const std::vector<std::string> &typed, const Reply &reply);

    AnswerFormat m_format;
    // The carried cells of an entry: a JSON object's members, or text lines.
    std::string carriedJson(const std::vector<std::string> &typed) const;
    std::string carriedText(const std::vector<std::string> &typed) const;

    std::string shown(const std::string &cell) const;

    std::vector<EntryColumn> m_entryColumns;
    std::vector<std::string> m_carriedKeys; // in the JSON, one a column, none twice
    Echo m_echo;
    char m_separator;       // of the CSV
    std::size_t m_keyCount; // the readings' columns
    bool m_many;
    std::size_t m_written = 0; // answers so far
    bool m_refused = false;
    StandardOutput m_out;
};

// A cell as RFC 4180 writes it: in double quotes, its quotes doubled, where
// it holds the separator, a quote or a line break.
std::string csvCell(const std::string &text, char separator = ',');

// A JSON string of the text: quotes, backslashes and control characters
// escaped, bytes that are no UTF-8 as U+FFFD.
std::string jsonString(const std::string &text);

} // namespace answers
