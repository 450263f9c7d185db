// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/described.h"
#include "nomogram/readingtext.h"
#include "nomogram/setentry.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>

// The readings as texts, without a window: numbers to so many figures as
// printf rounds them, what an entry gives at, inside and beyond the lower
// slider's reach, the one rule of which dish a text describes, the name a
// picture of it is offered under, and how what was typed is quoted.

namespace
{
using namespace Module1;
using namespace asking;

double parsed(const std::string &text)
{
    return QString::fromStdString(text).toDouble();
}

CheckedEntry check(const char *diameter, const char *frequency, const char *efficiency = "")
{
    TypedEntry typed;
    typed[int(Quantity::Diameter)] = diameter;
    typed[int(Quantity::Frequency)] = frequency;
    typed[int(Quantity::Efficiency)] = efficiency;
    return checkEntry(typed, 16380, false);
}

// The line of the copied text that starts with name, without its newline.
QString lineOf(const std::string &text, const QString &name)
{
    for (const QString &line : QString::fromStdString(text).split(QLatin1Char('\n')))
        if (line.startsWith(name + QStringLiteral(": ")))
            return line;
    return QString();
}

double numberOf(const QString &line)
{
    return line.section(QStringLiteral(": "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
}
} // namespace

class ReadingTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void significantFigures_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("text");
        QTest::newRow("4.35 to two: once rounded, as printf") << 4.35 << 2 << "4.3";
        QTest::newRow("9.9996 to four: a new place") << 9.9996 << 4 << "10.00";
        QTest::newRow("12345 to three") << 12345.0 << 3 << "12300";
        QTest::newRow("0.0012345 to two") << 0.0012345 << 2 << "0.0012";
        QTest::newRow("trailing zeros kept") << 100.0 << 4 << "100.0";
        QTest::newRow("zero") << 0.0 << 4 << "0.000";
        QTest::newRow("negative") << -2.25 << 2 << "-2.2";
        QTest::newRow("not a number") << std::nan("") << 4 << "nan";
        QTest::newRow("infinity") << HUGE_VAL << 4 << "inf";
        QTest::newRow("more figures than a double holds") << 0.1 << 40 << "0.10000000000000001";
    }
    void significantFigures()
    {
        QFETCH(double, value);
        QFETCH(int, figures);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(significant(value, figures)), text);
    }

    // Huge numbers come out whole, in digits only.
    void hugeNumbersWhole()
    {
        const std::string text = significant(1e300, 3);
        QCOMPARE(text.size(), std::size_t(301));
        QCOMPARE(text.substr(0, 3), std::string("100"));
        QCOMPARE(text.find_first_not_of('0', 1), std::string::npos);
    }

    // Whatever the value, the number shown is the one printf's %.*e gives.
    void significantIsPrintfsRounding()
    {
        std::setlocale(LC_NUMERIC, "C");
        std::mt19937_64 random(20261215);
        std::uniform_real_distribution<double> exponent(-6, 6);
        for (int i = 0; i < 20000; ++i) {
            const double value = std::pow(10.0, exponent(random));
            const int figures = 1 + i % 6;
            char printed[64];
            std::snprintf(printed, sizeof printed, "%.*e", figures - 1, value);
            const std::string shown = significant(value, figures);
            QVERIFY2(parsed(shown) == std::strtod(printed, nullptr),
                     qPrintable(QStringLiteral("%1 to %2 figures: %3, printf %4")
                                    .arg(value, 0, 'g', 17)
                                    .arg(figures)
                                    .arg(QString::fromStdString(shown), QLatin1String(printed))));
        }
    }

    void roundedToward_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("text");
        QTest::newRow("up past the nearest") << 0.0088753 << true << "0.008876";
        QTest::newRow("down past the nearest") << 1169.58 << false << "1169";
        QTest::newRow("down from just under a power of ten") << 9999.7 << false << "9999";
        QTest::newRow("up, already there") << 2.5 << true << "2.500";
        QTest::newRow("down, the nearest is below") << 1169.43 << false << "1169";
    }
    void roundedToward()
    {
        QFETCH(double, value);
        QFETCH(bool, up);
        QFETCH(QString, text);
        const std::string shown = significantToward(value, 4, up ? Rounding::Up : Rounding::Down);
        QCOMPARE(QString::fromStdString(shown), text);
        QVERIFY(up ? parsed(shown) >= value : parsed(shown) <= value);
    }

    void entriesAgainstTheLowerReach_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("lowerReached");
        QTest::addColumn<QString>("lowerLines"); // empty: read against the physics
        QTest::newRow("inside") << "1"
                                << "10" << true << "";
        QTest::newRow("near the right end, the range beyond its scale")
            << "10"
            << "16.2" << true << "D²·f: 1620 m²·GHz\nFar-field range: beyond the scale";
        QTest::newRow("past the right end")
            << "10"
            << "16.3" << false
            << "D²·f: 1630 m²·GHz, beyond the lower slider\nFar-field range: beyond the scale";
        QTest::newRow("far past the right end")
            << "30"
            << "10" << false
            << "D²·f: 9000 m²·GHz, beyond the lower slider\nFar-field range: beyond the scale";
        QTest::newRow("near the left end, the range beyond its scale")
            << "0.1"
            << "14" << true << "D²·f: 0.1400 m²·GHz\nFar-field range: beyond the scale";
        QTest::newRow("past the left end")
            << "0.1"
            << "13" << false
            << "D²·f: 0.1300 m²·GHz, beyond the lower slider\nFar-field range: beyond the scale";
    }
    // Only the entered dish is described: where the lower slider cannot
    // reach it, none of the lower slider's own readings appear.
    void entriesAgainstTheLowerReach()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, frequency);
        QFETCH(bool, lowerReached);
        QFETCH(QString, lowerLines);
        const CheckedEntry c =
            check(diameter.toUtf8().constData(), frequency.toUtf8().constData(), "70");
        QVERIFY(c.acceptable());
        QCOMPARE(c.set->lowerReached, lowerReached);
        QCOMPARE(c.set->lower == 16380, !lowerReached);
        const double d = diameter.toDouble();
        const double f = frequency.toDouble();
        const double d2f = d * d * f;
        const QString d2fLine = lineOf(c.preview, QStringLiteral("D²·f"));
        const QString rangeLine = lineOf(c.preview, QStringLiteral("Far-field range"));
        if (lowerLines.isEmpty()) {
            // Half a slider unit: a factor 10^(0.5/8000) on D²·f, twice that
            // on the range, whose scale moves twice as far.
            QVERIFY2(std::abs(std::log10(numberOf(d2fLine) / d2f)) < 0.5 / 8000 + 5e-4,
                     qPrintable(d2fLine));
            QVERIFY2(std::abs(std::log10(numberOf(rangeLine) / (7.071 * d2f))) < 1 / 8000.0 + 5e-4,
                     qPrintable(rangeLine));
        } else {
            const QString lines = d2fLine + QLatin1Char('\n') + rangeLine;
            if (lowerReached) // the window's D²·f, to four figures
                QVERIFY2(std::abs(numberOf(d2fLine) / d2f - 1) < 5e-4, qPrintable(lines));
            else
                QCOMPARE(lines, lowerLines);
            QCOMPARE(rangeLine, lowerLines.section(QLatin1Char('\n'), 1));
        }
        // The gain at the entered efficiency, not at 100 %.
        const QString gainLine = lineOf(c.preview, QStringLiteral("Gain at 70 %"));
        const double gain = 20 * std::log10(d * f) + 10 * std::log10(70.0) + 0.48;
        QVERIFY2(std::abs(numberOf(gainLine) - gain) < 0.02, qPrintable(gainLine));
        QVERIFY(c.preview.rfind("Set from: diameter ", 0) == 0);
    }

    void oneRuleForTheSet_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<bool>("described");
        QTest::newRow("where the Set left both") << 20000 << 12000 << true;
        QTest::newRow("upper moved") << 20010 << 12000 << false;
        QTest::newRow("lower moved") << 20000 << 11990 << false;
        QTest::newRow("both moved") << 0 << 0 << false;
    }
    void oneRuleForTheSet()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(bool, described);
        const SetEntry entry{Quantity::Diameter, 1, Quantity::Frequency, 10, 1, 10, 70};
        const TakenSet set{entry, 20000, 12000, false, 20000, 12000};
        const Described d = describe(upper, lower, set);
        QCOMPARE(d.set.has_value(), described);
        const std::string text = copiedText(d);
        QCOMPARE(
            text.rfind("Set from: diameter 1 m and frequency 10 GHz\nDiameter: 1.000 m\n", 0) == 0,
            described);
        QCOMPARE(text.find("beyond the lower slider") != std::string::npos, described);
        QCOMPARE(text.find("Gain at 70 %") != std::string::npos, described);
    }

    void pictureNames_data()
    {
        QTest::addColumn<QString>("diameter"); // as typed in the Set dialog
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("name"); // offered for the picture, without a suffix
        QTest::newRow("whole numbers") << "1"
                                       << "10"
                                       << "nomogram-1m-10GHz";
        QTest::newRow("tenths") << "2.4"
                                << "12.5"
                                << "nomogram-2.4m-12.5GHz";
        QTest::newRow("below one") << "0.45"
                                   << "0.1"
                                   << "nomogram-0.45m-0.1GHz";
        QTest::newRow("tens, zeros kept") << "30"
                                          << "10"
                                          << "nomogram-30m-10GHz";
        QTest::newRow("four figures") << "3.14159"
                                      << "2.99792"
                                      << "nomogram-3.142m-2.998GHz";
    }
    // The entry's numbers, never its typed text; once a slider moves, the
    // text no longer describes the entry and neither does the name.
    void pictureNames()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, frequency);
        QFETCH(QString, name);
        const CheckedEntry c = check(diameter.toUtf8().constData(), frequency.toUtf8().constData());
        QVERIFY(c.set);
        QCOMPARE(QString::fromStdString(pictureName(describe(c.set->upper, c.set->lower, c.set))),
                 name);
        QCOMPARE(pictureName(describe(c.set->upper + 10, c.set->lower, c.set)), "nomogram");
    }

    // After a Set a screen reader hears what was found, in the words and
    // figures the copied text gives ({Name} below is its line's reading),
    // not what was typed.
    void setAnswerSaysWhatWasFound_data()
    {
        QTest::addColumn<QByteArrayList>("typed"); // the first two fields typed, by Quantity
        QTest::addColumn<QString>("spoken");
        QTest::newRow("the diameter for 40 dBi at 12 GHz")
            << QByteArrayList{"gain", "40", "frequency", "12"}
            << "Diameter {Diameter}, 3 dB beamwidth {3 dB beamwidth}, 10 dB beamwidth "
               "{10 dB beamwidth}, Far-field range {Far-field range}.";
        QTest::newRow("a dish beyond the lower slider")
            << QByteArrayList{"diameter", "30", "frequency", "10"}
            << "3 dB beamwidth {3 dB beamwidth}, 10 dB beamwidth {10 dB beamwidth}, gain at 55 % "
               "{Gain at 55 %}. Lower slider beyond reach.";
        QTest::newRow("the dish from a beamwidth and a range")
            << QByteArrayList{"beamwidth", "2", "range", "100"}
            << "Diameter {Diameter}, Frequency {Frequency}, 10 dB beamwidth {10 dB beamwidth}, "
               "gain at 55 % {Gain at 55 %}.";
    }
    void setAnswerSaysWhatWasFound()
    {
        QFETCH(QByteArrayList, typed);
        QFETCH(QString, spoken);
        TypedEntry entry;
        for (int k = 0; k < typed.size(); k += 2)
            for (int i = 0; i < QuantityCount; ++i)
                if (columnOf(Quantity(i)) == typed[k].toStdString())
                    entry[std::size_t(i)] = typed[k + 1].toStdString();
        const CheckedEntry c = checkEntry(entry, 16380, false);
        QVERIFY(c.acceptable());
        const Described after = describe(c.set->upper, c.set->lower, c.set);
        const std::string copied = copiedText(after);
        QString wanted = spoken;
        const QRegularExpression named(QStringLiteral("\\{([^}]+)\\}"));
        for (QRegularExpressionMatch m = named.match(wanted); m.hasMatch();
             m = named.match(wanted)) {
            const QString line = lineOf(copied, m.captured(1));
            QVERIFY2(!line.isEmpty(), qPrintable(m.captured(1)));
            wanted.replace(m.capturedStart(), m.capturedLength(),
                           line.section(QStringLiteral(": "), 1));
        }
        QCOMPARE(QString::fromStdString(setAnswerSpoken(after)), wanted);
    }

    void typedTextQuoted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // after "Diameter: "
        QTest::newRow("no-break spaces around") << "\u00a01.5\u00a0"
                                                << "";
        QTest::newRow("narrow no-break space") << "\u202f2 "
                                               << "";
        QTest::newRow("markup is text") << "<b>BIG</b>"
                                        << "\"<b>BIG</b>\" is not a number";
        QTest::newRow("a long word, shortened") << "abcdefghijklmnopqrstuvwxyz"
                                                << "\"abcdefghijklmno…\" is not a number";
        QTest::newRow("a long number, shortened") << "12345678901234567890"
                                                  << "123456789012345… is outside 0.1 to 100 m";
        QTest::newRow("a control character") << "1\t5"
                                             << "\"1\ufffd5\" is not a number";
        QTest::newRow("too long") << QString(33, QLatin1Char('1'))
                                  << "33 characters are too many (at most 32)";
        QTest::newRow("32 characters, not too long")
            << QStringLiteral("1.000000000000000000000000000000") << "";
        QTest::newRow("a unit, case ignored") << "90 CM"
                                              << "";
        QTest::newRow("feet, exactly") << "3 ft"
                                       << "";
        QTest::newRow("a unit of another quantity") << "12 GHz"
                                                    << "\"12 GHz\" is not in m, cm, mm, ft or in";
    }
    void typedTextQuoted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const CheckedEntry c = check(typed.toUtf8().constData(), "10");
        QCOMPARE(QString::fromStdString(c.messages[int(Quantity::Diameter)]),
                 message.isEmpty() ? QString() : QStringLiteral("Diameter: ") + message);
        QCOMPARE(c.acceptable(), message.isEmpty());
    }
};

QTEST_APPLESS_MAIN(ReadingTextsTest)
#include "tst_readingtexts.moc"
