// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/answerwriter.h"

#include "answers/status.h"
#include "nomogram/readingtext.h"
#include "nomogram/typedtext.h"
#include "toolkit/complaint.h"

#include <cstdio>
#include <utility>

namespace answers
{

namespace
{
// Each line of the text indented by two spaces, its last line break dropped.
std::string indented(const std::string &text)
{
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
} // namespace

std::string csvCell(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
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

AnswerWriter::AnswerWriter(AnswerFormat format, std::vector<EntryColumn> entryColumns, bool many)
    : m_format(format), m_entryColumns(std::move(entryColumns)),
      m_keyCount(Module1::answerKeys().size()), m_many(many)
{
    if (m_format == AnswerFormat::Csv) {
        std::string header;
        for (const EntryColumn &column : m_entryColumns)
            header += csvCell(column.name) + ",";
        for (const std::string &key : Module1::answerKeys())
            header += key + ",";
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
        toolkit::complain(m_many || m_format == AnswerFormat::Csv ? where + ": " + reply.refusal
                                                                  : reply.refusal);
    }
    switch (m_format) {
    case AnswerFormat::Csv:
        writeCsv(typed, reply);
        break;
    case AnswerFormat::Json:
        writeJson(typed, reply);
        break;
    case AnswerFormat::Text:
        writeText(typed, reply);
        break;
    }
    ++m_written;
}

void AnswerWriter::writeCsv(const std::vector<std::string> &typed, const Reply &reply)
{
    std::string row;
    for (std::size_t i = 0; i < m_entryColumns.size(); ++i)
        row += csvCell(i < typed.size() ? asking::echoedCell(typed[i]) : std::string()) + ",";
    if (!reply.described) {
        row += std::string(m_keyCount, ',');
    } else {
        for (const Module1::AnswerField &field : Module1::answerFields(*reply.described))
            row += field.value.value_or("") + ",";
    }
    m_out.put(row + csvCell(reply.refusal) + "\n");
}

std::string AnswerWriter::carriedJson(const std::vector<std::string> &typed) const
{
    std::string members;
    for (std::size_t i = 0; i < m_entryColumns.size() && i < typed.size(); ++i)
        if (m_entryColumns[i].carried)
            members += (members.empty() ? "" : ", ") + jsonString(m_entryColumns[i].name) + ": " +
                       jsonString(asking::echoedCell(typed[i]));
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
    if (m_format == AnswerFormat::Json && m_many)
        m_out.put(m_written ? "\n]\n" : "]\n");
    const int status = m_out.finish();
    if (status != Answered)
        return status;
    return m_refused ? Refused : Answered;
}

} // namespace answers
