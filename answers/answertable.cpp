// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/answertable.h"

#include "answers/csvreader.h"
#include "answers/status.h"
#include "answers/sweep.h"
#include "nomogram/typedtext.h"
#include "toolkit/complaint.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace answers
{

using namespace asking;
using toolkit::complain;

namespace
{
std::string quantityColumns()
{
    std::string list;
    for (int i = 0; i < QuantityCount; ++i)
        list += (i ? ", " : "") + columnOf(Quantity(i));
    return list;
}

std::optional<Quantity> quantityOfColumn(const std::string &cell)
{
    const std::string name = trimBlanks(cell);
    for (int i = 0; i < QuantityCount; ++i) {
        if (sameIgnoringCase(name, columnOf(Quantity(i)).c_str()))
            return Quantity(i);
    }
    return std::nullopt;
}

// The quantities the header's cells name, in order, or why not.
std::optional<std::vector<Quantity>> readHeader(const CsvRecord &header, std::string &problem)
{
    if (!header.problem.empty()) {
        problem = header.problem;
        return std::nullopt;
    }
    std::vector<Quantity> columns;
    for (const std::string &cell : header.cells) {
        const std::optional<Quantity> quantity = quantityOfColumn(cell);
        if (!quantity) {
            problem = "the header names \"" + quoteOf(trimBlanks(cell)) +
                      "\", which is no quantity; it names each column as one of " +
                      quantityColumns();
            return std::nullopt;
        }
        for (Quantity seen : columns)
            if (seen == *quantity) {
                problem = "the header names " + columnOf(*quantity) + " twice";
                return std::nullopt;
            }
        columns.push_back(*quantity);
    }
    return columns;
}

std::string readProblem(const std::string &path, int error)
{
    return "cannot read '" + path + "': " + std::strerror(error);
}
} // namespace

int answerSweeps(const GivenQuantities &given, AnswerFormat format)
{
    std::vector<Sweep> sweeps;
    std::vector<std::string> columns;
    bool many = false;
    for (const auto &[quantity, typed] : given) {
        SweepRead read = readSweep(typed, quantity);
        if (!read.refusal.empty()) {
            complain(std::string(infoOf(quantity).option) + ": " + read.refusal);
            return Refused;
        }
        many = many || read.sweep.count() > 1;
        sweeps.push_back(std::move(read.sweep));
        columns.push_back(columnOf(quantity));
    }
    AnswerWriter writer(format, columns, many);
    // An odometer over the sweeps, the last turning fastest.
    std::vector<std::size_t> at(sweeps.size(), 0);
    for (unsigned long long entry = 1;; ++entry) {
        AnswerAsked asked;
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < sweeps.size(); ++i) {
            const auto q = std::size_t(given[i].first);
            cells.push_back(sweeps[i].at(at[i]));
            asked.typed[q] = cells.back();
            asked.given[q] = true;
        }
        writer.write(cells, replyTo(asked), "entry " + std::to_string(entry));
        if (writer.broken())
            break;
        std::size_t turning = sweeps.size();
        while (turning > 0 && ++at[turning - 1] == sweeps[turning - 1].count())
            at[--turning] = 0;
        if (turning == 0)
            break;
    }
    return writer.finish();
}

int answerFile(const std::string &path, AnswerFormat format)
{
    const bool standardInput = path == "-";
    const int descriptor =
        standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        complain(readProblem(path, errno));
        return NotRead;
    }
    struct Closing {
        int descriptor;
        bool own;
        ~Closing()
        {
            if (own)
                ::close(descriptor);
        }
    } closing{descriptor, !standardInput};

    std::optional<AnswerWriter> writer;
    CsvReader reader(descriptor, [&writer] {
        if (writer)
            writer->flush();
    });
    CsvRecord record;
    if (!reader.next(record)) {
        complain(reader.error() ? readProblem(path, reader.error())
                                : "'" + path + "' holds no header line naming the quantities");
        return reader.error() ? NotRead : Refused;
    }
    std::string problem;
    const std::optional<std::vector<Quantity>> columns = readHeader(record, problem);
    if (!columns) {
        complain("line " + std::to_string(record.line) + ": " + problem);
        return Refused;
    }
    std::vector<std::string> names;
    for (Quantity q : *columns)
        names.push_back(columnOf(q));
    writer.emplace(format, names, true);
    while (!writer->broken() && reader.next(record)) {
        const std::string where = "line " + std::to_string(record.line);
        Reply reply;
        if (!record.problem.empty()) {
            reply.refusal = record.problem;
        } else if (record.cells.size() != columns->size()) {
            reply.refusal = std::to_string(record.cells.size()) +
                            (record.cells.size() == 1 ? " cell" : " cells") +
                            " where the header names " + std::to_string(columns->size());
        } else {
            AnswerAsked asked;
            for (std::size_t i = 0; i < columns->size(); ++i) {
                // An empty cell gives nothing: a file may mix the pairs it asks from.
                if (trimBlanks(record.cells[i]).empty())
                    continue;
                asked.typed[std::size_t((*columns)[i])] = record.cells[i];
                asked.given[std::size_t((*columns)[i])] = true;
            }
            reply = replyTo(asked, Naming::Column);
        }
        writer->write(record.cells, reply, where);
    }
    const int status = writer->finish();
    if (reader.error() && status != NotWritten) {
        complain(readProblem(path, reader.error()));
        return NotRead;
    }
    return status;
}

} // namespace answers
