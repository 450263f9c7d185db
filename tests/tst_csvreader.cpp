// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers/csvreader.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// The records of an --input file as the reader hands them on: cells, the
// line each starts on, quoting and its problems, empty lines and a byte order
// mark. The bytes come through a pipe, one piece each time the reader says
// it is about to wait, and the pipe never blocks: a reader that read before
// saying so, or read past a whole record before handing it on, would find
// the pipe empty and stop with EAGAIN.

namespace
{
// A pipe written one piece at a time, closed after the last.
class Feed
{
public:
    explicit Feed(const QByteArrayList &pieces) : m_pieces(pieces)
    {
        int ends[2];
        if (::pipe(ends) == 0) {
            m_read = ends[0];
            m_write = ends[1];
            ::fcntl(m_read, F_SETFL, ::fcntl(m_read, F_GETFL) | O_NONBLOCK);
        }
    }
    ~Feed()
    {
        closeWriteEnd();
        if (m_read >= 0)
            ::close(m_read);
    }
    Feed(const Feed &) = delete;
    Feed &operator=(const Feed &) = delete;

    int readEnd() const { return m_read; }
    void writeNext()
    {
        if (m_next < m_pieces.size()) {
            const QByteArray &piece = m_pieces.at(m_next++);
            // Small pieces: a pipe takes each whole.
            if (::write(m_write, piece.constData(), std::size_t(piece.size())) != piece.size())
                qWarning("the pipe took less than a piece");
        } else {
            closeWriteEnd();
        }
    }

private:
    void closeWriteEnd()
    {
        if (m_write >= 0)
            ::close(m_write);
        m_write = -1;
    }

    QByteArrayList m_pieces;
    qsizetype m_next = 0;
    int m_read = -1;
    int m_write = -1;
};

// "<line> <cell>|<cell>", and " ! <problem>" where there is one.
QByteArray shown(const answers::CsvRecord &record)
{
    QByteArray text = QByteArray::number(qlonglong(record.line)) + ' ';
    for (std::size_t k = 0; k < record.cells.size(); ++k)
        text += (k ? "|" : "") + QByteArray::fromStdString(record.cells[k]);
    if (!record.problem.empty())
        text += " ! " + QByteArray::fromStdString(record.problem);
    return text;
}

const QByteArray Bom = "\xEF\xBB\xBF";
} // namespace

class CsvReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void records_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");  // as the pipe is written
        QTest::addColumn<QByteArrayList>("records"); // each as shown() writes it

        QTest::newRow("cells and LF")
            << QByteArrayList{"a,b,c\n1,2,3\n"} << QByteArrayList{"1 a|b|c", "2 1|2|3"};
        QTest::newRow("CRLF") << QByteArrayList{"a,b\r\nc,d\r\n"}
                              << QByteArrayList{"1 a|b", "2 c|d"};
        QTest::newRow("no line break at the end")
            << QByteArrayList{"a,b\nc"} << QByteArrayList{"1 a|b", "2 c"};
        QTest::newRow("empty cells") << QByteArrayList{",a,,\n"} << QByteArrayList{"1 |a||"};
        QTest::newRow("the separator under which the header names quantities")
            << QByteArrayList{"Diameter (m);Frequency (GHz);Remarks (site, mast, "
                              "hop)\n1,8;11,7;x\n"}
            << QByteArrayList{"1 Diameter (m)|Frequency (GHz)|Remarks (site, mast, hop)",
                              "2 1,8|11,7|x"};
        QTest::newRow("a tie: the separator that splits the rows as the header")
            << QByteArrayList{"diameter;range,frequency\n1,2;3,4\n"}
            << QByteArrayList{"1 diameter|range,frequency", "2 1,2|3,4"};
        QTest::newRow("a lone CR ends a line, as old Macs end them")
            << QByteArrayList{"a\rb\r\rc\r\n"} << QByteArrayList{"1 a", "2 b", "4 c"};
        QTest::newRow("empty lines skipped but counted")
            << QByteArrayList{"\n\na\n\r\n\nb\n\n"} << QByteArrayList{"3 a", "6 b"};
        QTest::newRow("an empty file") << QByteArrayList{} << QByteArrayList{};
        QTest::newRow("only empty lines") << QByteArrayList{"\n\r\n\n"} << QByteArrayList{};
        QTest::newRow("a quoted empty cell is no empty line")
            << QByteArrayList{"\"\"\n"} << QByteArrayList{"1 "};

        QTest::newRow("doubled quotes")
            << QByteArrayList{"\"a\"\"b\",\"\"\"\"\n"} << QByteArrayList{"1 a\"b|\""};
        QTest::newRow("a comma in quotes")
            << QByteArrayList{"\"a,b\",c\n"} << QByteArrayList{"1 a,b|c"};
        QTest::newRow("line breaks in quotes counted")
            << QByteArrayList{"\"a\nb\",c\nd\n\"e\r\nf\"\ng\n"}
            << QByteArrayList{"1 a\nb|c", "3 d", "4 e\nf", "6 g"};
        QTest::newRow("an unclosed quote")
            << QByteArrayList{"x\na,\"b\nc\n"}
            << QByteArrayList{
                   "1 x", "2 a|b\nc\n ! a quoted cell is not closed before the end of the file"};
        QTest::newRow("text after the closing quote")
            << QByteArrayList{"\"a\"b,c\nd\n"}
            << QByteArrayList{"1 ab|c ! text after a quoted cell's closing quote", "2 d"};
        QTest::newRow("a quote inside an unquoted cell")
            << QByteArrayList{"a\"b,c\nd\n"}
            << QByteArrayList{"1 a\"b|c ! a quote inside a cell that is not in quotes", "2 d"};
        QTest::newRow("a quote after blanks")
            << QByteArrayList{" \"a\"\n"}
            << QByteArrayList{"1  \"a\" ! a quote inside a cell that is not in quotes"};
        QTest::newRow("the first problem is told")
            << QByteArrayList{"\"a\"x,b\"c\n"}
            << QByteArrayList{"1 ax|b\"c ! text after a quoted cell's closing quote"};

        QTest::newRow("a byte order mark dropped")
            << QByteArrayList{Bom + "a,b\nc\n"} << QByteArrayList{"1 a|b", "2 c"};
        QTest::newRow("a byte order mark before a quote")
            << QByteArrayList{Bom + "\"a,b\"\n"} << QByteArrayList{"1 a,b"};
        QTest::newRow("only a byte order mark") << QByteArrayList{Bom + "\n"} << QByteArrayList{};
        QTest::newRow("a byte order mark later kept")
            << QByteArrayList{"a\n" + Bom + "b\n"} << QByteArrayList{"1 a", "2 " + Bom + "b"};
        QTest::newRow("a byte order mark in a later read kept")
            << QByteArrayList{"a\n", Bom + "b\n"} << QByteArrayList{"1 a", "2 " + Bom + "b"};
        // Two bytes of it are no UTF-8: the file is Windows-1252, where they are ï».
        QTest::newRow("part of a byte order mark kept") << QByteArrayList{Bom.left(2) + "a\n"}
                                                        << QByteArrayList{"1 \xC3\xAF\xC2\xBB"
                                                                          "a"};
        QTest::newRow("a byte order mark split between reads dropped")
            << QByteArrayList{Bom.left(1), Bom.mid(1) + "a,b\n"} << QByteArrayList{"1 a|b"};
        QTest::newRow("a doubled byte order mark dropped")
            << QByteArrayList{Bom + Bom + "a\n"} << QByteArrayList{"1 a"};

        // The separator, as the header line uses it; a decimal comma is then
        // a cell's text.
        QTest::newRow("semicolons")
            << QByteArrayList{"a;b\n1,2;3\n"} << QByteArrayList{"1 a|b", "2 1,2|3"};
        QTest::newRow("tabs") << QByteArrayList{"a\tb\n1,2\t3\n"}
                              << QByteArrayList{"1 a|b", "2 1,2|3"};
        QTest::newRow("the separator used most")
            << QByteArrayList{"a;b;c,d\n1;2;3,4\n"} << QByteArrayList{"1 a|b|c,d", "2 1|2|3,4"};
        QTest::newRow("a comma where as many of each")
            << QByteArrayList{"a,b;c\n"} << QByteArrayList{"1 a|b;c"};
        QTest::newRow("separators in quotes not counted")
            << QByteArrayList{"\"a;b;c\",d\n"} << QByteArrayList{"1 a;b;c|d"};
        QTest::newRow("the header found after empty lines")
            << QByteArrayList{"\r\n\na;b\n"} << QByteArrayList{"3 a|b"};

        // A record longer than the reader holds is read past to its line's
        // end; the next line is read as ever.
        QTest::newRow("a record too long")
            << QByteArrayList{"a\n", QByteArray(40000, 'x'), QByteArray(30000, 'x') + "\nb\n"}
            << QByteArrayList{"1 a", "2  ! the record is longer than 64 KiB; it is left unread",
                              "3 b"};
        QTest::newRow("a header too long")
            << QByteArrayList{QByteArray(40000, 'x'), QByteArray(30000, 'x') + "\nb\n"}
            << QByteArrayList{"1  ! the record is longer than 64 KiB; it is left unread", "2 b"};
        QTest::newRow("a NUL byte after the header")
            << QByteArrayList{"a\n" + QByteArray("b\0c\n", 4)}
            << QByteArrayList{"1 a", QByteArray("2 b\0c ! a NUL byte, which no text holds", 39)};

        // Records cut between reads anywhere: within a quoted line break,
        // between a quote and the quote doubling it, between CR and LF.
        QTest::newRow("records across reads")
            << QByteArrayList{"\"a", "\n", "b\"", "\"c\",d\r", "\ne", ",f"}
            << QByteArrayList{"1 a\nb\"c|d", "3 e|f"};
        QTest::newRow("a closing quote at the end of a read")
            << QByteArrayList{"\"a\"", ",b\n"} << QByteArrayList{"1 a|b"};
    }
    void records()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QByteArrayList, records);
        Feed feed(pieces);
        QVERIFY(feed.readEnd() >= 0);
        answers::CsvReader reader(feed.readEnd(), [&feed] { feed.writeNext(); });
        QByteArrayList read;
        answers::CsvRecord record;
        while (reader.next(record))
            read << shown(record);
        QCOMPARE(reader.error(), 0);
        QCOMPARE(read, records);
        QVERIFY(!reader.next(record)); // the end stays the end
    }

    // Each record is handed on before the reader waits for the next, and it
    // says it is about to wait before it does, so that the answers so far
    // can be sent on while a pipe's writer is still writing.
    void streams()
    {
        Feed feed({"a,b\n", "\"c\nd\"\n"});
        QByteArrayList events;
        answers::CsvReader reader(feed.readEnd(), [&] {
            events << "waits";
            feed.writeNext();
        });
        answers::CsvRecord record;
        while (reader.next(record))
            events << shown(record);
        events << (reader.error() ? "error " + QByteArray(std::strerror(reader.error()))
                                  : QByteArray("end"));
        QCOMPARE(events, (QByteArrayList{"waits", "1 a|b", "waits", "2 c\nd", "waits", "end"}));
    }

    // A file that is no text says so before it gives a record.
    void notText_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QString>("why");
        QTest::newRow("a zip, as .xlsx and .ods are")
            << QByteArrayList{QByteArray("PK\x03\x04\x14\0\0\0", 8)} << "zip archive";
        QTest::newRow("UTF-16, as Excel's Unicode text")
            << QByteArrayList{QByteArray("\xff\xfe"
                                         "d\0,\0f\0\n\0",
                                         10)}
            << "UTF-16";
        QTest::newRow("UTF-16 without its mark")
            << QByteArrayList{QByteArray("d\0,\0f\0\n\0", 8)} << "NUL bytes";
        QTest::newRow("a PDF") << QByteArrayList{"%PDF-1.7\n%\xe2\xe3\n"} << "PDF document";
        QTest::newRow("NUL bytes late in the header line")
            << QByteArrayList{"diameter,", QByteArray("\0\0\n", 3)} << "NUL bytes";
    }
    void notText()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QString, why);
        Feed feed(pieces);
        answers::CsvReader reader(feed.readEnd(), [&feed] { feed.writeNext(); });
        answers::CsvRecord record;
        QVERIFY(!reader.next(record));
        QVERIFY2(QString::fromStdString(reader.notText()).contains(why), reader.notText().c_str());
    }

    void unreadable()
    {
        int waits = 0;
        answers::CsvReader reader(-1, [&waits] { ++waits; });
        answers::CsvRecord record;
        QVERIFY(!reader.next(record));
        QCOMPARE(reader.error(), EBADF);
        QCOMPARE(waits, 1);
    }
};

QTEST_APPLESS_MAIN(CsvReaderTest)
#include "tst_csvreader.moc"
