// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/pagecommands.h"
#include "support/setdialog.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include <QScrollBar>
#include <QtTest>

#include <cmath>

// Ctrl+G's dialog taking an entry, driven by keys: the first field focused,
// Tab from field to field; while typing, each empty field greyed with the
// number the entry gives it, and the preview of the readings; on Enter the
// sliders where the entry puts them, through their ordinary Value writes,
// nothing drawn again, with the entry among the copied readings, its values
// written back exactly, until a slider is moved.

namespace
{
using Module1::Tovrin;
using namespace setdialog;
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
};

DRAVICON_TEST_MAIN(SetEntriesTest)
#include "tst_setentries.moc"
