// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/answertable.h"

#include "answers/csvheader.h"
#include "answers/csvreader.h"
#include "answers/filemarks.h"
#include "answers/status.h"
#include "answers/sweep.h"
#include "nomogram/decimalmark.h"
#include "nomogram/typedtext.h"
#include "toolkit/complaint.h"

#include <algorithm>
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
// The error is an errno value handed in, not read here: it comes straight from a failed open or
// from what the reader kept, so calls made in between cannot change the reason given.
std::string readProblem(const std::string &path, int error)
{
    return "cannot read '" + visiblePrefix(path, characters(path)) + "': " + std::strerror(error);
}

// The entries every combination of the sweeps gives, held to MaxEntries:
// MaxEntries + 1 where there are more.
std::size_t combinations(const std::vector<Sweep> &sweeps)
{
    // Starting from 1 means that no sweeps at all count as one entry, which is also what the loop
    // in answerSweeps runs for them.
    std::size_t product = 1;
    for (const Sweep &sweep : sweeps) {
        // Dividing the limit instead of multiplying the counts keeps the product from overflowing.
        // Were the limit 10 and the product 4, a count of 3 is above 10 / 4 = 2, just as 12 is
        // above 10. Each count has to be at least 1, since a product of 0 would be divided by in
        // the next round.
        if (sweep.count() > MaxEntries / product)
            return MaxEntries + 1;
        product *= sweep.count();
    }
    return product;
}

// A row's cells past the header's columns, where a spreadsheet wrote empty
// ones, are left out; true where none held anything.
bool withoutEmptyTail(std::vector<std::string> &cells, std::size_t columns)
{
    // Only cells past the header's columns are dropped, and from the end. Under two columns,
    // "a,b,," becomes a and b, while "a,b,,c" keeps its four cells and gives false. A row that is
    // too short gives true as well, so the caller checks for that itself.
    while (cells.size() > columns && trimBlanks(cells.back()).empty())
        cells.pop_back();
    return cells.size() <= columns;
}

// Where the person writes a decimal comma, "1,2" may mean 1.2 as well as
// the list 1 and 2: refused, saying how to write each. A list with points
// (1.2,2.4), of three or more (2,4,8) or with a blank after its comma
// (1, 2) means a list alone.
std::string ambiguousComma(const std::string &typed, Quantity quantity)
{
    // An empty result means there is no ambiguity. The locale is asked last, once the text has
    // exactly one comma and neither a point nor a colon.
    if (std::count(typed.begin(), typed.end(), ',') != 1 ||
        typed.find_first_of(".:") != std::string::npos || !localeWritesDecimalComma())
        return {};
    std::string problem;
    // The trial reading asks whether the whole text can be one value of this quantity. Where it
    // cannot, readSweep judges the text and words any refusal, so the problem found here is
    // dropped.
    if (!readWritten(typed, quantity, problem, {true, nullptr}))
        return {};
    std::string number = trimBlanks(typed);
    std::replace(number.begin(), number.end(), ',', '.');
    const std::size_t comma = typed.find(',');
    // For "1,2" the number offered is 1.2 and the list is "1, 2". The blank after the comma is
    // what makes it a list alone, and the quotes in the message keep a shell from splitting it
    // there.
    const std::string list =
        trimBlanks(typed.substr(0, comma)) + ", " + trimBlanks(typed.substr(comma + 1));
    return "\"" + quoteOf(trimBlanks(typed)) + "\" could be " + number +
           " written with a decimal comma, or a list; write " + number + " for the number, or \"" +
           list + "\" for the list";
}

bool allEmpty(const std::vector<std::string> &cells)
{
    for (const std::string &cell : cells)
        if (!trimBlanks(cell).empty())
            return false;
    return true;
}

// What a row asks, its cells read as the header and the file's decimal mark
// say; the cells of its quantities become as the program writes numbers.
Reply replyToRow(std::vector<std::string> &cells, const FileHeader &header, FileMarks &marks)
{
    // The cells have to be at least as many as the header's columns, since the loop indexes them
    // by column. The caller has checked that before it comes here.
    AnswerAsked asked;
    std::string refusal;
    for (std::size_t i = 0; i < header.columns.size(); ++i) {
        const FileColumn &column = header.columns[i];
        // An empty cell gives nothing: a file may mix the pairs it asks from.
        if (!column.quantity || trimBlanks(cells[i]).empty())
            continue;
        const FileMarks::Cell read = marks.read(cells[i]);
        if (!read.problem.empty()) {
            // The first problem is the one reported, but the loop goes on, so that later cells of
            // a refused row are still rewritten for the output.
            if (refusal.empty())
                refusal = columnOf(*column.quantity) + ": " + read.problem;
            continue;
        }
        // The cell is changed in place because the caller hands the same cells to the writer. What
        // is solved and what is echoed are therefore the same text.
        cells[i] = read.plain;
        const auto q = std::size_t(*column.quantity);
        asked.typed[q] = cells[i];
        asked.given[q] = true;
        asked.rules[q] = {false, column.unit};
    }
    if (!refusal.empty())
        return {{}, refusal};
    return replyTo(asked, Naming::Column);
}
} // namespace

int answerSweeps(const GivenQuantities &given, AnswerFormat format)
{
    std::vector<Sweep> sweeps;
    std::vector<EntryColumn> columns;
    bool many = false;
    // Every option is checked before the writer is made, because making it already prints the CSV
    // header or the opening of the JSON array. A refused option thus leaves standard output empty.
    for (const auto &[quantity, typed] : given) {
        const std::string ambiguous = ambiguousComma(typed, quantity);
        if (!ambiguous.empty()) {
            complain(std::string(infoOf(quantity).option) + ": " + ambiguous);
            return Refused;
        }
        SweepRead read = readSweep(typed, quantity);
        if (!read.refusal.empty()) {
            complain(std::string(infoOf(quantity).option) + ": " + read.refusal);
            return Refused;
        }
        // One sweep of more than one value makes the answers a table. A list or range that comes
        // to a single value is still printed as one answer alone.
        many = many || read.sweep.count() > 1;
        sweeps.push_back(std::move(read.sweep));
        columns.push_back({columnOf(quantity)});
    }
    if (combinations(sweeps) > MaxEntries) {
        complain("the options give more than " + withThousands(MaxEntries) +
                 " entries together; answer fewer at a time");
        return Refused;
    }
    AnswerWriter writer(format, columns, many);
    // An odometer over the sweeps, the last turning fastest.
    std::vector<std::size_t> at(sweeps.size(), 0);
    for (unsigned long long entry = 1;; ++entry) {
        AnswerAsked asked;
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < sweeps.size(); ++i) {
            // The given options, sweeps, columns and odometer places share one index, so they have
            // to stay in the same order.
            const auto q = std::size_t(given[i].first);
            cells.push_back(sweeps[i].at(at[i]));
            asked.typed[q] = cells.back();
            asked.given[q] = true;
        }
        writer.write(cells, replyTo(asked), "entry " + std::to_string(entry));
        if (writer.broken())
            break;
        // With counts 2 and 3 the places run 0 0, 0 1, 0 2, 1 0, 1 1, 1 2. From 0 2 the last place
        // reaches 3, returns to 0 and turns the first to 1. From 1 2 both return to 0 and turning
        // reaches 0, which ends the loop.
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
    // Closes the file on every way out, but leaves standard input open as it was not opened here.
    // Declared before the reader, it is destroyed after it, so the descriptor outlives its user.
    struct Closing {
        int descriptor;
        bool own;
        ~Closing()
        {
            if (own)
                ::close(descriptor);
        }
    } closing{descriptor, !standardInput};

    // The writer needs the columns of the header, which only the reader can give, while the reader
    // needs a way to flush the writer. It therefore starts empty, and the callback does nothing
    // until it is made.
    std::optional<AnswerWriter> writer;
    CsvReader reader(descriptor, [&writer] {
        if (writer)
            writer->flush();
    });
    const std::string named = "'" + visiblePrefix(path, characters(path)) + "'";
    CsvRecord record;
    if (!reader.next(record)) {
        if (!reader.notText().empty())
            complain(named + " is no CSV file: " + reader.notText() +
                     "; save it as CSV (UTF-8) and give that");
        else if (reader.error())
            complain(readProblem(path, reader.error()));
        else
            complain(named + " holds no header line naming the quantities");
        // Only an error in reading gives NotRead; input that is not text or has no header was read
        // and is Refused.
        return reader.error() ? NotRead : Refused;
    }
    if (!record.notice.empty())
        complain(record.notice);
    const FileHeader header = readFileHeader(record);
    if (!header.problem.empty()) {
        complain("line " + std::to_string(record.line) + ": " + header.problem);
        return Refused;
    }
    const std::string carried = carriedColumns(header);
    if (!carried.empty())
        complain("columns carried through unread: " + carried);
    FileMarks marks(header);
    // Rows read ahead are observed before the first one is answered, so its numbers are read with
    // what later rows show about the marks.
    for (const CsvRecord &ahead : reader.sample())
        marks.observe(ahead);
    std::vector<EntryColumn> columns;
    for (const FileColumn &column : header.columns)
        columns.push_back({column.name, !column.quantity});
    // A file is a table even with one row, so its JSON is an array and its refusals name their
    // line.
    writer.emplace(format, columns, true, Echo::Whole);
    const std::size_t count = header.columns.size();
    bool anyEntry = false;
    while (!writer->broken() && reader.next(record)) {
        const std::string where = "line " + std::to_string(record.line);
        if (!record.notice.empty())
            complain(record.notice);
        // Blank rows are passed over and do not count as entries, but a row with a problem is
        // reported even where its cells are empty.
        if (record.problem.empty() && allEmpty(record.cells))
            continue;
        anyEntry = true;
        marks.observe(record);
        Reply reply;
        if (!record.problem.empty())
            reply.refusal = record.problem;
        else if (!withoutEmptyTail(record.cells, count) || record.cells.size() < count)
            reply.refusal = std::to_string(record.cells.size()) +
                            (record.cells.size() == 1 ? " cell" : " cells") +
                            " where the header names " + std::to_string(count);
        else
            reply = replyToRow(record.cells, header, marks);
        // Asked after the row's cells are read and before the row is written, so a notice stands
        // ahead of that row's own error line.
        const std::string notice = marks.notice();
        if (!notice.empty())
            complain(notice);
        writer->write(record.cells, reply, where);
    }
    // The table is ended even after a read error, so that the rows already answered form a
    // complete JSON array.
    const int status = writer->finish();
    if (!anyEntry && !reader.error() && status != NotWritten)
        complain(named + " holds no entries: no row follows its header");
    // A read error outranks refused rows, but output that could not be written outranks both.
    if (reader.error() && status != NotWritten) {
        complain(readProblem(path, reader.error()));
        return NotRead;
    }
    return status;
}

} // namespace answers
