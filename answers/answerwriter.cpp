// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/answerwriter.h"

#include "answers/status.h"
#include "nomogram/readingtext.h"
#include "nomogram/typedtext.h"
#include "toolkit/complaint.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace answers
{

namespace
{
// Each line of the text indented by two spaces, its last line break dropped.
std::string indented(const std::string &text)
{
    // A line break at the very end gets no indent after it, so "a\nb\n" becomes "  a\n  b" once
    // that break is dropped.
    std::string result = "  ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == '\n' && i + 1 < text.size())
            result += "  ";
    }
    if (!result.empty() && result.back() == '\n')
        result.pop_back();
    return result;
}

// The carried columns' names as JSON keys, none twice: a name again gets
// its count ("Notes (2)"), an empty one its column's place ("column 3").
std::vector<std::string> carriedKeys(const std::vector<EntryColumn> &columns)
{
    // The keys hold carried columns only, in column order; carriedJson walks them with a counter
    // of its own and relies on that.
    std::vector<std::string> keys;
    const auto taken = [&keys](const std::string &key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].carried)
            continue;
        const std::string name =
            columns[i].name.empty() ? "column " + std::to_string(i + 1) : columns[i].name;
        std::string key = name;
        // Each candidate is checked against all keys so far, including names that already look
        // counted: "Notes", "Notes (2)", "Notes" give "Notes (3)" for the third.
        for (int count = 2; taken(key); ++count)
            key = name + " (" + std::to_string(count) + ")";
        keys.push_back(key);
    }
    return keys;
}

// A number the program wrote, with a decimal comma: "1.488" as "1,488",
// "120.5 cm" as "120,5 cm".
std::string withDecimalComma(std::string text)
{
    // Only a point straight after the leading sign and digits is changed, so a point later in the
    // text, or text that starts otherwise, stays as it is.
    const std::size_t digits = text.find_first_not_of("+-0123456789");
    if (digits != std::string::npos && text[digits] == '.')
        text[digits] = ',';
    return text;
}
} // namespace

std::string csvCell(const std::string &text, char separator)
{
    // Only the separator in use calls for quotes: "1,5" is quoted between commas but stands bare
    // between semicolons.
    if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos)
        return text;
    std::string cell = "\"";
    for (char c : text) {
        cell += c;
        if (c == '"')
            cell += '"';
    }
    return cell + "\"";
}

std::string jsonString(const std::string &text)
{
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        // A length of 0 marks a byte that starts no valid character. Just that byte is replaced
        // and skipped, so the text after it is still read.
        const std::size_t length = asking::utf8LengthAt(text, i);
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (length == 0) {
            json += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += char(c);
        } else if (c < 0x20 || c == 0x7F ||
                   (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
            // C1 controls too, escaped: a terminal would obey them raw.
            const unsigned code = c == 0xC2 ? static_cast<unsigned char>(text[i + 1]) : c;
            // Six characters and the closing null take seven bytes.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            json += escaped;
        } else {
            json.append(text, i, length);
        }
        i += length;
    }
    return json + "\"";
}

// The keys are built from m_entryColumns, not from the parameter already moved from. This holds
// because m_entryColumns is declared before m_carriedKeys, and members are initialised in that
// order.
AnswerWriter::AnswerWriter(AnswerFormat format, std::vector<EntryColumn> entryColumns, bool many,
                           Echo echo)
    : m_format(format), m_entryColumns(std::move(entryColumns)),
      m_carriedKeys(carriedKeys(m_entryColumns)), m_echo(echo),
      m_separator(format == AnswerFormat::CsvDecimalComma ? ';' : ','),
      m_keyCount(Module1::answerKeys().size()), m_many(many)
{
    if (m_format == AnswerFormat::Csv || m_format == AnswerFormat::CsvDecimalComma) {
        // Excel takes a file without the mark for the Windows code page.
        std::string header = m_format == AnswerFormat::CsvDecimalComma ? "\xEF\xBB\xBF" : "";
        for (const EntryColumn &column : m_entryColumns)
            header += csvCell(column.name, m_separator) + m_separator;
        // The header takes its order from answerKeys and the rows from answerFields, so the two
        // have to agree in order and number.
        for (const std::string &key : Module1::answerKeys())
            header += key + m_separator;
        m_out.put(header + "error\n");
    } else if (m_format == AnswerFormat::Json && m_many) {
        m_out.put("[\n");
    }
}

void AnswerWriter::write(const std::vector<std::string> &typed, const Reply &reply,
                         const std::string &where)
{
    if (!reply.described) {
        m_refused = true;
        // An answer alone in text or JSON has no entries to tell apart, so its refusal goes out
        // without the place.
        toolkit::complain(m_many || m_format == AnswerFormat::Csv ||
                                  m_format == AnswerFormat::CsvDecimalComma
                              ? where + ": " + reply.refusal
                              : reply.refusal);
    }
    switch (m_format) {
    case AnswerFormat::Csv:
    case AnswerFormat::CsvDecimalComma:
        writeCsv(typed, reply);
        break;
    case AnswerFormat::Json:
        writeJson(typed, reply);
        break;
    case AnswerFormat::Text:
        writeText(typed, reply);
        break;
    }
    // Counted after the entry is out, so the JSON and text writers see 0 for the first one and put
    // no separator before it.
    ++m_written;
}

std::string AnswerWriter::shown(const std::string &cell) const
{
    return m_echo == Echo::Whole && m_format != AnswerFormat::Text ? asking::wholeCell(cell)
                                                                   : asking::echoedCell(cell);
}

void AnswerWriter::writeCsv(const std::vector<std::string> &typed, const Reply &reply)
{
    const bool comma = m_format == AnswerFormat::CsvDecimalComma;
    std::string row;
    // The loop runs over the columns, not the cells: a refused row that is short is filled with
    // empty cells and one too long is cut, so that the readings stay under their headings.
    for (std::size_t i = 0; i < m_entryColumns.size(); ++i) {
        std::string cell = i < typed.size() ? shown(typed[i]) : std::string();
        // Carried cells keep their points, since "1.2" there may be a version or a label and not a
        // number.
        if (comma && !m_entryColumns[i].carried)
            cell = withDecimalComma(cell);
        row += csvCell(cell, m_separator) + m_separator;
    }
    if (!reply.described) {
        // One separator for each key leaves every reading empty and puts the refusal under
        // "error".
        row += std::string(m_keyCount, m_separator);
    } else {
        for (const Module1::AnswerField &field : Module1::answerFields(*reply.described)) {
            const std::string value = field.value.value_or("");
            // Values go in without csvCell, which relies on them holding no separator, quote or
            // line break.
            row += (comma ? withDecimalComma(value) : value) + m_separator;
        }
    }
    m_out.put(row + csvCell(reply.refusal, m_separator) + "\n");
}

std::string AnswerWriter::carriedJson(const std::vector<std::string> &typed) const
{
    std::string members;
    std::size_t carried = 0;
    for (std::size_t i = 0; i < m_entryColumns.size(); ++i) {
        if (!m_entryColumns[i].carried)
            continue;
        // The counter moves on even where the row has no such cell, so that each later cell keeps
        // its own key.
        const std::string &key = m_carriedKeys[carried++];
        if (i < typed.size())
            members += (members.empty() ? "" : ", ") + jsonString(key) + ": " +
                       jsonString(shown(typed[i]));
    }
    return members.empty() ? std::string() : "\"carried\": {" + members + "}";
}

std::string AnswerWriter::carriedText(const std::vector<std::string> &typed) const
{
    std::string lines;
    for (std::size_t i = 0; i < m_entryColumns.size() && i < typed.size(); ++i)
        if (m_entryColumns[i].carried)
            lines += m_entryColumns[i].name + ": " + asking::echoedCell(typed[i]) + "\n";
    return lines;
}

void AnswerWriter::writeJson(const std::vector<std::string> &typed, const Reply &reply)
{
    // One answer alone, as before tables: its refusal is on standard error only.
    if (!m_many) {
        if (reply.described)
            m_out.put(Module1::readingsJson(*reply.described));
        return;
    }
    const std::string carried = carriedJson(typed);
    std::string object;
    if (reply.described) {
        object = Module1::readingsJson(*reply.described);
        // The carried cells first, as the row has them before its readings.
        if (!carried.empty())
            object.insert(object.find('\n') + 1, "  " + carried + ",\n");
    } else {
        object = "{" + (carried.empty() ? "" : carried + ", ") +
                 "\"error\": " + jsonString(reply.refusal) + "}";
    }
    // The comma is written before an entry, not after it, because a streamed table does not know
    // which entry is the last.
    m_out.put(std::string(m_written ? ",\n" : "") + indented(object));
}

void AnswerWriter::writeText(const std::vector<std::string> &typed, const Reply &reply)
{
    if (!m_many) {
        if (reply.described)
            m_out.put(Module1::copiedText(*reply.described));
        return;
    }
    const std::string text =
        reply.described ? Module1::copiedText(*reply.described) : "Error: " + reply.refusal + "\n";
    m_out.put(std::string(m_written ? "\n" : "") + carriedText(typed) + text);
}

int AnswerWriter::finish()
{
    // Entries end without a line break, so one is added before the bracket. With no entries the
    // opening already ended its line, and the array is "[\n]\n".
    if (m_format == AnswerFormat::Json && m_many)
        m_out.put(m_written ? "\n]\n" : "]\n");
    const int status = m_out.finish();
    // Output that was cut short outranks a refused entry.
    if (status != Answered)
        return status;
    return m_refused ? Refused : Answered;
}

} // namespace answers
