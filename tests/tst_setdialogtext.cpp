// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/setdialog.h"
#include "support/testsupport.h"

#include <QScrollBar>
#include <QtTest>

#include <cmath>

// Ctrl+G's dialog as it reads: before an answer each empty field shows the
// units it takes and each field is named for a screen reader; whatever is
// typed, the dialog keeps its size and shows every text in full and as
// plain text.

namespace
{
using Module1::Tovrin;
using namespace setdialog;

// Something typed into every field, each refused.
QStringList everyFieldWrong()
{
    return entryOf({{Diameter, "0.05 m"},
                    {Frequency, "ten"},
                    {Gain, "99 dB"},
                    {Beamwidth3dB, "200°"},
                    {Beamwidth10dB, "-1"},
                    {Range, "3 mi"},
                    {Efficiency, "200"}});
}
} // namespace

class SetDialogTextTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { startProgram(); }
    void init() { slidersAtStartUp(); }

    // Before an answer the empty fields show the units they take; each field
    // is named for a screen reader as its label says it.
    void fieldsSayWhatTheyTake()
    {
        const Seen seen = enter(none());
        QCOMPARE(seen.placeholders,
                 (QStringList{QStringLiteral("m, cm, mm, ft or in"),
                              QStringLiteral("GHz, MHz, kHz or Hz"), QStringLiteral("dBi"),
                              QString::fromUtf8("deg or °"), QString::fromUtf8("deg or °"),
                              QStringLiteral("m, km or ft"), QStringLiteral("55 %")}));
        // Named as a screen reader says them: brackets would be read out.
        QCOMPARE(seen.named,
                 (QStringList{
                     QStringLiteral("Diameter in m"), QStringLiteral("Frequency in GHz"),
                     QStringLiteral("Gain in dBi"), QStringLiteral("3 dB beamwidth in deg"),
                     QStringLiteral("10 dB beamwidth in deg"),
                     QStringLiteral("Far field range in m"), QStringLiteral("Efficiency in %")}));
    }

    void whateverIsTyped_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::newRow("nothing") << none();
        QTest::newRow("a good entry")
            << entryOf({{Diameter, "1"}, {Frequency, "10"}, {Efficiency, "70"}});
        QTest::newRow("markup") << entryOf(
            {{Diameter, "<b>BIG</b>"}, {Frequency, "<i>10</i>"}, {Efficiency, "<u>7</u>"}});
        QTest::newRow("a picture from a file")
            << entryOf({{Diameter, "<img src=\"/etc/hostname\">"}, {Frequency, "10"}});
        QStringList longWords;
        for (int i = 0; i < Fields; ++i)
            longWords << QString(i % 2 ? 120 : 30, QLatin1Char(i % 3 ? 'W' : '9'));
        QTest::newRow("long words") << longWords;
        QTest::newRow("long but fine") << entryOf({{Diameter, "1.000000000000000000000000000000"},
                                                   {Frequency, "\u00a010\u00a0"},
                                                   {Efficiency, "55"}});
        QTest::newRow("every field wrong") << everyFieldWrong();
    }
    // The dialog keeps its size on the screen, shows every text in full and
    // reads no markup, whatever is typed; what was typed stays as typed.
    void whateverIsTyped()
    {
        QFETCH(QStringList, entry);
        const Seen empty = enter(none());
        const Seen seen = enter(entry);
        QCOMPARE(seen.typed, entry);
        QCOMPARE(seen.size, empty.size);
        QVERIFY(seen.onScreen);
        QCOMPARE(seen.richText, QStringList());
        QCOMPARE(seen.cutOff, QStringList());
        for (const QString &message : seen.messages)
            QVERIFY2(!message.contains(QString(17, QLatin1Char('W'))), qPrintable(message));
    }

    void aScreenReaderReadsEachFieldWhole_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::newRow("a number") << entryOf({{Diameter, "30"}});
        QTest::newRow("numbers and units")
            << entryOf({{Diameter, "1,5 m"}, {Frequency, "10 GHz"}, {Efficiency, "55 %"}});
        QTest::newRow("every field") << everyFieldWrong();
    }
    // A screen reader gathers a field's text by runs of the same
    // attributes, and reads those runs: each field's text is one run, so
    // that a field holding 30 is read "30", not "3". It finds each
    // character where the field shows it.
    void aScreenReaderReadsEachFieldWhole()
    {
        QFETCH(QStringList, entry);
        const Seen seen = enter(entry);
        QCOMPARE(seen.runs, entry);
        QCOMPARE(seen.pointed, entry);
    }
};

DRAVICON_TEST_MAIN(SetDialogTextTest)
#include "tst_setdialogtext.moc"
