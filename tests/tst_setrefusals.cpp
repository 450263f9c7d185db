// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/setdialog.h"
#include "support/testsupport.h"

#include <QScrollBar>
#include <QtTest>

#include <cmath>

// Ctrl+G's dialog refusing an entry: a message beside a field that cannot be
// taken and a note on an entry that cannot be taken, what was typed kept as
// typed, OK and Enter refused, nothing moved, no message box.

namespace
{
using Module1::Tovrin;
using namespace setdialog;
} // namespace

// Types entries that must be refused into Ctrl+G's dialog and checks that each leaves the window
// as it was. Each data row pairs an entry with the text expected and the place for it: an index
// for the message beside that field, or -1 for the note. The test runs the entry through enter(),
// compares what the dialog showed, then reads the sliders and the copied text. Qt Test calls
// init() before each row, so the comparisons with StartUp do not depend on the row before.
class SetRefusalsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { startProgram(); }
    void init() { slidersAtStartUp(); }

    void badEntries_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<int>("field"); // -1: the note on the whole entry
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << entryOf({{Diameter, "abc"}, {Frequency, "10"}}) << 0
                                 << "Diameter: \"abc\" is not a number";
        QTest::newRow("a comma") << entryOf({{Diameter, "1,5"}, {Frequency, "10"}}) << 0
                                 << "Diameter: \"1,5\" is not a number";
        QTest::newRow("a length for a frequency")
            << entryOf({{Diameter, "1"}, {Frequency, "12 m"}}) << 1
            << "Frequency: \"12 m\" is not in GHz, MHz, kHz or Hz";
        QTest::newRow("an unknown unit") << entryOf({{Diameter, "3 yd"}, {Frequency, "10"}}) << 0
                                         << "Diameter: \"3 yd\" is not in m, cm, mm, ft or in";
        // Too large for a double, whose limit is about 1.8e308, yet expected to be refused by the
        // range with the typed text quoted; the word inf in the next row gets a message of its
        // own.
        QTest::newRow("1e999") << entryOf({{Diameter, "1e999"}, {Frequency, "10"}}) << 0
                               << "Diameter: 1e999 is outside 0.1 to 100 m";
        QTest::newRow("inf") << entryOf({{Diameter, "1"}, {Frequency, "inf"}}) << 1
                             << "Frequency: \"inf\" is not a finite number";
        QTest::newRow("negative") << entryOf({{Diameter, "-1"}, {Frequency, "10"}}) << 0
                                  << "Diameter: -1 is outside 0.1 to 100 m";
        // The range applies after conversion: 400 × 0.3048 = 121.92 m, above 100, so the message
        // gives both the typed text and the metres.
        QTest::newRow("converted, outside")
            << entryOf({{Diameter, "400 ft"}, {Frequency, "10"}}) << 0
            << "Diameter: \"400 ft\" is 121.92 m, outside 0.1 to 100 m";
        QTest::newRow("efficiency below 10")
            << entryOf({{Diameter, "1"}, {Frequency, "10"}, {Efficiency, "5"}}) << int(Efficiency)
            << "Efficiency: 5 is outside 10 to 100 %";
        QTest::newRow("nothing") << none() << -1
                                 << "Give two of diameter, frequency, gain, 3 dB beamwidth, 10 dB "
                                    "beamwidth and far-field range.";
        // Each of the three values is acceptable alone, so no field gets a message and the count
        // is what refuses the entry.
        QTest::newRow("three")
            << entryOf({{Diameter, "1"}, {Frequency, "10"}, {Gain, "40"}}) << -1
            << "Give only two of the diameter, frequency, gain, 3 dB beamwidth, 10 dB beamwidth "
               "and far-field range: 3 are given.";
        // Two values are given, so the count is right, but both fix the same product and leave
        // diameter and frequency undetermined.
        QTest::newRow("the same thing twice")
            << entryOf({{Gain, "40"}, {Beamwidth10dB, "2"}}) << -1
            << "The gain and the 10 dB beamwidth both fix D·f, the upper slider: give one of "
               "them with the diameter, the frequency or the far-field range.";
        // Minus zero equals 0 dBi, just under the 0.00144 the note gives as the lowest gain shown
        // at 10 m.
        QTest::newRow("on the scale, but read beyond it once set")
            << entryOf({{Gain, "-0"}, {Diameter, "10"}}) << -1
            << "The window cannot show this gain with a diameter of 10 m: it shows 0.00144 to 75 "
               "dBi.";
        // 100 m is the top of the diameter's own range and is taken; the pair fails because 100
        // GHz is above the 11.6 GHz reachable at that diameter.
        QTest::newRow("past the upper slider")
            << entryOf({{Diameter, "100"}, {Frequency, "100"}}) << -1
            << "The window cannot show this frequency with a diameter of 100 m: it shows 0.01 "
               "to 11.6 GHz.";
    }
    // Shown beside its field or below them all, the entry kept as typed, OK
    // and Enter refused, nothing moved, no message box.
    void badEntries()
    {
        QFETCH(QStringList, entry);
        QFETCH(int, field);
        QFETCH(QString, message);
        Tovrin &w = Module1::tovrin();
        // Must exist before enter() opens the dialog, so that a box raised meanwhile is recorded.
        testsupport::MessageBoxes boxes;
        const Seen seen = enter(entry);
        QCOMPARE(seen.typed, entry);
        // The whole list is compared, so a stray message beside another field fails too.
        QStringList messages = none();
        if (field >= 0)
            messages[field] = message;
        QCOMPARE(seen.messages, messages);
        QCOMPARE(seen.note, field < 0 ? message : QString());
        QVERIFY(!seen.okEnabled);
        QVERIFY(seen.refused);
        QCOMPARE(w.scrSCROLL.Value(), StartUp);
        QCOMPARE(w.scrSCROLL2.Value(), StartUp);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!copied().contains(QStringLiteral("Set from")));
    }
};

DRAVICON_TEST_MAIN(SetRefusalsTest)
#include "tst_setrefusals.moc"
