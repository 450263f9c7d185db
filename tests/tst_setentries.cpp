// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/pagecommands.h"
#include "support/setdialog.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include <QAccessible>
#include <QProcess>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

// Ctrl+G's dialog taking an entry, driven by keys: the first field focused,
// Tab from field to field; while typing, each empty field greyed with the
// number the entry gives it, and the preview of the readings; on Enter the
// sliders where the entry puts them, through their ordinary Value writes,
// nothing drawn again, with the entry among the copied readings, its values
// written back exactly, until a slider is moved. An entry is read where it
// puts the sliders exactly, in the window and on the command line alike.

namespace
{
using Module1::Tovrin;
using namespace setdialog;

// What the program writes on standard output, run with these arguments.
QString outputOf(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(DRAVICON_PROGRAM), arguments);
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return QStringLiteral("(failed)");
    return QString::fromUtf8(program.readAllStandardOutput());
}

// A slider's readings as a screen reader is given them.
QString readoutOf(const toolkit::HScrollBar &slider)
{
    return QAccessible::queryAccessibleInterface(toolkit::qtScrollBar(slider))
        ->text(QAccessible::Value);
}
} // namespace

class SetEntriesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { startProgram(); }
    void init() { slidersAtStartUp(); }

    void goodEntries_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<QString>("setFrom");   // the copied text's first line
        QTest::addColumn<QString>("knownLine"); // a reading the window shows as asked
        QTest::addColumn<double>("known");
        QTest::addColumn<bool>("lowerMoves");
        QTest::newRow("1 m, 10 GHz, 55 % when empty")
            << entryOf({{Diameter, "1"}, {Frequency, "10"}})
            << "Set from: diameter 1 m and frequency 10 GHz"
            << "Diameter" << 1.0 << true;
        QTest::newRow("90 cm, 12 GHz, blanks around")
            << entryOf({{Diameter, " 90 cm"}, {Frequency, "12GHz\u00a0"}, {Efficiency, "70"}})
            << "Set from: diameter 0.9 m and frequency 12 GHz"
            << "Frequency" << 12.0 << true;
        QTest::newRow("40 dBi at 12 GHz, 60 %")
            << entryOf({{Gain, "40"}, {Frequency, "12"}, {Efficiency, "60 %"}})
            << "Set from: frequency 12 GHz and gain at 60 % 40 dBi"
            << "Gain at 60 %" << 40.0 << true;
        QTest::newRow("a 1.5° beam from a 90 cm dish")
            << entryOf({{Beamwidth3dB, "1.5 °"}, {Diameter, "0.9"}})
            << "Set from: diameter 0.9 m and 3 dB beamwidth 1.5 deg"
            << "3 dB beamwidth" << 1.5 << true;
        QTest::newRow("a 50 m range at 24 GHz")
            << entryOf({{Range, "50"}, {Frequency, "24 ghz"}})
            << "Set from: frequency 24 GHz and far-field range 50 m"
            << "Far-field range" << 50.0 << true;
        QTest::newRow("5.1 ft at 1227.6 MHz, written back exactly")
            << entryOf({{Diameter, "5.1 ft"}, {Frequency, "1227.6 MHz"}})
            << "Set from: diameter 1.55448 m and frequency 1.2276 GHz"
            << "Frequency" << 1.2276 << true;
        QTest::newRow("30 m, 10 GHz: the lower slider cannot reach it")
            << entryOf({{Diameter, "30"}, {Frequency, "10"}, {Efficiency, "60"}})
            << "Set from: diameter 30 m and frequency 10 GHz"
            << "Gain at 100 %" << std::nan("") << false;
    }
    void goodEntries()
    {
        QFETCH(QStringList, entry);
        QFETCH(QString, setFrom);
        QFETCH(QString, knownLine);
        QFETCH(double, known);
        QFETCH(bool, lowerMoves);
        Tovrin &w = Module1::tovrin();
        testsupport::MessageBoxes boxes;
        const long before = testsupport::drawn();
        const Seen seen = enter(entry);
        QVERIFY(seen.firstFocused);
        QCOMPARE(seen.messages, none());
        QCOMPARE(seen.note, QString());
        QVERIFY(seen.okEnabled);
        QVERIFY(!seen.refused);
        QVERIFY2(seen.preview.startsWith(setFrom + QLatin1Char('\n')), qPrintable(seen.preview));
        QCOMPARE(seen.preview.contains(QStringLiteral("beyond the lower slider")), !lowerMoves);
        QCOMPARE(w.scrSCROLL2.Value() != StartUp, lowerMoves);
        QCOMPARE(testsupport::drawn(), before);

        // The copied text is the preview, and it gives the known as asked.
        const QString text = copied();
        QCOMPARE(text, seen.preview);
        if (!std::isnan(known))
            QVERIFY2(std::abs(readingOf(text, knownLine) / known - 1) < 2e-3, qPrintable(text));

        // Each empty field was greyed with what the entry gives.
        const QStringList names{QStringLiteral("Diameter"),
                                QStringLiteral("Frequency"),
                                QString(),
                                QStringLiteral("3 dB beamwidth"),
                                QStringLiteral("10 dB beamwidth"),
                                QStringLiteral("Far-field range"),
                                QString()};
        for (int i = 0; i < Fields; ++i) {
            if (!entry[i].isEmpty() || names[i].isEmpty())
                continue;
            const QString placeholder = seen.placeholders[i];
            const double shown = readingOf(text, names[i]);
            if (std::isnan(shown))
                QVERIFY2(placeholder.startsWith(QStringLiteral("beyond")), qPrintable(placeholder));
            else {
                // A number on both sides, not two words that read as 0.
                const double greyed = numberOf(placeholder);
                QVERIFY2(!std::isnan(greyed), qPrintable(placeholder));
                QCOMPARE(greyed, shown);
            }
        }

        // Moved by the user, the sliders no longer show the entry.
        toolkit::qtScrollBar(w.scrSCROLL)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QVERIFY(!copied().contains(QStringLiteral("Set from")));
        QVERIFY(boxes.texts.isEmpty());
    }

    // Entries whose D·f or D²·f falls on a rounding edge between two steps
    // of a slider: 2.4 m at 4 GHz puts the upper slider at 13348.66, whose
    // nearest step reads D·f as 9.599. Every output gives the readings at
    // the place itself, the products those of the numbers typed; the
    // figures below are the scales' laws read there.
    void productsOnARoundingEdge_data()
    {
        QTest::addColumn<QString>("diameter");  // typed, in m
        QTest::addColumn<QString>("frequency"); // in GHz
        QTest::addColumn<QString>("readings");  // copied, after the line "Set from"
        QTest::addColumn<QString>("upperReadout");
        QTest::addColumn<QString>("lowerReadout");
        const QString edgeOfDf = QStringLiteral(
            "3 dB beamwidth 2.23 deg, 10 dB beamwidth 4.16 deg, gain at 100 % 40.1 dBi");
        QTest::newRow("2.4 m at 4 GHz: D·f 9.600, not 9.599")
            << "2.4"
            << "4"
            << "Diameter: 2.400 m\nFrequency: 4.000 GHz\nD·f: 9.600 m·GHz\n"
               "3 dB beamwidth: 2.232 deg\n10 dB beamwidth: 4.157 deg\n"
               "Gain at 100 %: 40.13 dBi\nGain at 55 %: 37.53 dBi\nD²·f: 23.04 m²·GHz\n"
               "Far-field range: 162.9 m\n"
            << edgeOfDf << "Far-field range 163 m";
        QTest::newRow("1.2 m at 8 GHz: D·f 9.600, range 81.46")
            << "1.2"
            << "8"
            << "Diameter: 1.200 m\nFrequency: 8.000 GHz\nD·f: 9.600 m·GHz\n"
               "3 dB beamwidth: 2.232 deg\n10 dB beamwidth: 4.157 deg\n"
               "Gain at 100 %: 40.13 dBi\nGain at 55 %: 37.53 dBi\nD²·f: 11.52 m²·GHz\n"
               "Far-field range: 81.46 m\n"
            << edgeOfDf << "Far-field range 81.5 m";
        QTest::newRow("3 m at 3.2 GHz: D·f 9.600, range 203.7")
            << "3"
            << "3.2"
            << "Diameter: 3.000 m\nFrequency: 3.200 GHz\nD·f: 9.600 m·GHz\n"
               "3 dB beamwidth: 2.232 deg\n10 dB beamwidth: 4.157 deg\n"
               "Gain at 100 %: 40.13 dBi\nGain at 55 %: 37.53 dBi\nD²·f: 28.80 m²·GHz\n"
               "Far-field range: 203.7 m\n"
            << edgeOfDf << "Far-field range 204 m";
        QTest::newRow("2 m at 2 GHz: D²·f 8.000, not 8.001")
            << "2"
            << "2"
            << "Diameter: 2.000 m\nFrequency: 2.000 GHz\nD·f: 4.000 m·GHz\n"
               "3 dB beamwidth: 5.357 deg\n10 dB beamwidth: 9.976 deg\n"
               "Gain at 100 %: 32.52 dBi\nGain at 55 %: 29.92 dBi\nD²·f: 8.000 m²·GHz\n"
               "Far-field range: 56.57 m\n"
            << "3 dB beamwidth 5.36 deg, 10 dB beamwidth 9.98 deg, gain at 100 % 32.5 dBi"
            << "Far-field range 56.6 m";
        QTest::newRow("1 m at 12 GHz: the readouts' third figures")
            << "1"
            << "12"
            << "Diameter: 1.000 m\nFrequency: 12.00 GHz\nD·f: 12.00 m·GHz\n"
               "3 dB beamwidth: 1.786 deg\n10 dB beamwidth: 3.325 deg\n"
               "Gain at 100 %: 42.06 dBi\nGain at 55 %: 39.47 dBi\nD²·f: 12.00 m²·GHz\n"
               "Far-field range: 84.86 m\n"
            << "3 dB beamwidth 1.79 deg, 10 dB beamwidth 3.33 deg, gain at 100 % 42.1 dBi"
            << "Far-field range 84.9 m";
    }
    void productsOnARoundingEdge()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, frequency);
        QFETCH(QString, readings);
        QFETCH(QString, upperReadout);
        QFETCH(QString, lowerReadout);
        Tovrin &w = Module1::tovrin();
        const QString text = QStringLiteral("Set from: diameter %1 m and frequency %2 GHz\n")
                                 .arg(diameter, frequency) +
                             readings;
        const Seen seen =
            enter(entryOf({{Diameter, qPrintable(diameter)}, {Frequency, qPrintable(frequency)}}));
        QCOMPARE(seen.preview, text);
        QCOMPARE(copied(), text);
        QCOMPARE(readoutOf(w.scrSCROLL), upperReadout);
        QCOMPARE(readoutOf(w.scrSCROLL2), lowerReadout);

        const QStringList asked{QStringLiteral("--diameter"), diameter,
                                QStringLiteral("--frequency"), frequency};
        QCOMPARE(outputOf(asked), text);
        // The JSON's and the CSV's numbers are the text's, in its order.
        QStringList numbers;
        for (const QString &line : readings.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            numbers << line.section(QStringLiteral(": "), 1).section(QLatin1Char(' '), 0, 0);
        QStringList json;
        const QStringList jsonLines =
            outputOf(QStringList{QStringLiteral("--json")} + asked).split(QLatin1Char('\n'));
        for (const QString &line : jsonLines.mid(
                 jsonLines.indexOf(QStringLiteral("  \"lower_slider_reached\": true,")) + 1))
            if (line.startsWith(QStringLiteral("  \"")))
                json << line.section(QStringLiteral(": "), 1).remove(QLatin1Char(','));
        QCOMPARE(json, numbers);
        const QStringList csv =
            outputOf(QStringList{QStringLiteral("--csv")} + asked).split(QLatin1Char('\n'));
        QCOMPARE(csv.size(), 3); // the header, the row and the end of the last line
        const QStringList header = csv[0].split(QLatin1Char(','));
        const QStringList row = csv[1].split(QLatin1Char(','));
        const auto from = header.indexOf(QStringLiteral("diameter_m"));
        QCOMPARE(row.mid(from, numbers.size()), numbers);

        // Moved a step, the upper slider reads its own place, and no text
        // is the entry's.
        toolkit::qtScrollBar(w.scrSCROLL)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QVERIFY(readoutOf(w.scrSCROLL) != upperReadout);
        QVERIFY(!copied().contains(QStringLiteral("Set from")));
    }
};

DRAVICON_TEST_MAIN(SetEntriesTest)
#include "tst_setentries.moc"
