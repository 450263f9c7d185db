// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/answerwriter.h"

#include "answers/status.h"
#include "nomogram/readingtext.h"
#include "toolkit/complaint.h"

#include <cstdio>
#include <utility>

namespace answers
{

namespace
{
// The length of the UTF-8 sequence at text[i], 0 where none starts there.
std::size_t utf8Length(const std::string &text, std::size_t i)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
        return 0;
    return length;
}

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
        const std::size_t length = utf8Length(text, i);
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (length == 0) {
            json += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += char(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            json += escaped;
        } else {
            json.append(text, i, length);
        }
        i += length;
    }
    return json + "\"";
}

AnswerWriter::AnswerWriter(AnswerFormat format, std::vector<std::string> entryColumns, bool many)
    : m_format(format), m_entryColumns(std::move(entryColumns)),
      m_keyCount(Module1::answerKeys().size()), m_many(many)
{
    if (m_format == AnswerFormat::Csv) {
        std::string header;
        for (const std::string &column : m_entryColumns)
            header += csvCell(column) + ",";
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
        writeJson(reply);
        break;
    case AnswerFormat::Text:
        writeText(reply);
        break;
    }
    ++m_written;
}

void AnswerWriter::writeCsv(const std::vector<std::string> &typed, const Reply &reply)
{
    std::string row;
    for (std::size_t i = 0; i < m_entryColumns.size(); ++i)
        row += csvCell(i < typed.size() ? typed[i] : std::string()) + ",";
    if (!reply.described) {
        row += std::string(m_keyCount, ',');
    } else {
        for (const Module1::AnswerField &field : Module1::answerFields(*reply.described))
            row += field.value.value_or("") + ",";
    }
    m_out.put(row + csvCell(reply.refusal) + "\n");
}

void AnswerWriter::writeJson(const Reply &reply)
{
    // One answer alone, as before tables: its refusal is on standard error only.
    if (!m_many) {
        if (reply.described)
            m_out.put(Module1::readingsJson(*reply.described));
        return;
    }
    const std::string object = reply.described ? Module1::readingsJson(*reply.described)
                                               : "{\"error\": " + jsonString(reply.refusal) + "}";
    m_out.put(std::string(m_written ? ",\n" : "") + indented(object));
}

void AnswerWriter::writeText(const Reply &reply)
{
    if (!m_many) {
        if (reply.described)
            m_out.put(Module1::copiedText(*reply.described));
        return;
    }
    const std::string text =
        reply.described ? Module1::copiedText(*reply.described) : "Error: " + reply.refusal + "\n";
    m_out.put(std::string(m_written ? "\n" : "") + text);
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
