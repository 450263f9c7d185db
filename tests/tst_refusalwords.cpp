// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/setentry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// A bad value is refused in the same words wherever it is typed: the Set
// dialog's field, an option, a list's item, a range's part and a file's
// cell. Each place frames the words its own way (which field, option, item
// or line); the words themselves are the one reader's.

namespace
{
// What the program prints on standard error, run with these arguments.
QString refusalOf(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(DRAVICON_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return QStringLiteral("(did not end)");
    if (program.exitCode() != 2)
        return QStringLiteral("(status %1)").arg(program.exitCode());
    return QString::fromUtf8(program.readAllStandardError());
}

const QString Takes =
    QStringLiteral("frequency takes a number from 0.01 to 100 GHz (GHz, MHz, kHz or Hz); ");
} // namespace

class RefusalWordsTest : public QObject
{
    Q_OBJECT
private slots:
    void sameWordsEverywhere_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("words"); // what every place says of it
        QTest::newRow("letters") << "abc"
                                 << "\"abc\" is not a number";
        QTest::newRow("infinity") << "inf"
                                  << "\"inf\" is not a finite number";
        QTest::newRow("two points") << "1.2.3"
                                    << "\"1.2.3\" is not a number";
        QTest::newRow("a unit of another quantity") << "12 kg"
                                                    << "\"12 kg\" is not in GHz, MHz, kHz or Hz";
        QTest::newRow("40 digits")
            << QString(40, QLatin1Char('1')) << "40 characters are too many (at most 32)";
    }

    void sameWordsEverywhere()
    {
        QFETCH(QString, typed);
        QFETCH(QString, words);

        asking::TypedEntry entry;
        entry[std::size_t(asking::Quantity::Diameter)] = "1.2";
        entry[std::size_t(asking::Quantity::Frequency)] = typed.toStdString();
        const asking::CheckedEntry checked = asking::checkEntry(entry, 16380, false);
        QCOMPARE(QString::fromStdString(checked.messages[std::size_t(asking::Quantity::Frequency)]),
                 QStringLiteral("Frequency: ") + words);

        const QStringList diameter{QStringLiteral("--diameter"), QStringLiteral("1.2")};
        QCOMPARE(refusalOf(diameter + QStringList{QStringLiteral("--frequency"), typed}),
                 QStringLiteral("dravicon: --") + Takes + words + QLatin1Char('\n'));
        QCOMPARE(
            refusalOf(diameter +
                      QStringList{QStringLiteral("--frequency"), QStringLiteral("12,") + typed}),
            QStringLiteral("dravicon: --frequency: list item 2: ") + words + QLatin1Char('\n'));
        QCOMPARE(refusalOf(diameter + QStringList{QStringLiteral("--frequency"),
                                                  typed + QStringLiteral(":20:1")}),
                 QStringLiteral("dravicon: --frequency: the range's value 1: ") + words +
                     QLatin1Char('\n'));

        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("links.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("diameter,frequency\n1.2,12\n1.2," + typed.toUtf8() + "\n");
        file.close();
        QCOMPARE(refusalOf({QStringLiteral("--input"), file.fileName(), QStringLiteral("--csv")}),
                 QStringLiteral("dravicon: line 3: ") + Takes + words + QLatin1Char('\n'));
    }
};

QTEST_GUILESS_MAIN(RefusalWordsTest)
#include "tst_refusalwords.moc"
