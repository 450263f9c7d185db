// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/setentry.h"
#include "toolkit/decimalmark.h"

#include <QtTest>

// The Set dialog reads a decimal comma where the person's locale writes
// one, and only there: "1,2" typed for the diameter is 1.2 m under de_DE,
// and no number under C or de_CH, which write a point. The locale is the
// one the environment names for numbers, as the C library orders its
// variables.

class DecimalCommaTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("LOCPATH", TEST_LOCALES); }

    void dialogField_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // beside the diameter field; empty: taken
        QTest::addColumn<QString>("preview"); // its first line after "Set from"
        QTest::newRow("de_DE: a comma") << QByteArray("de_DE.UTF-8") << "1,2"
                                        << ""
                                        << "Diameter: 1.200 m";
        QTest::newRow("de_DE: a point as well") << QByteArray("de_DE.UTF-8") << "1.2"
                                                << ""
                                                << "Diameter: 1.200 m";
        QTest::newRow("de_DE: a comma with a unit") << QByteArray("de_DE.UTF-8") << "120,5 cm"
                                                    << ""
                                                    << "Diameter: 1.205 m";
        QTest::newRow("C: no number") << QByteArray("C.UTF-8") << "1,2"
                                      << "Diameter: \"1,2\" is not a number"
                                      << "";
        QTest::newRow("de_CH writes a point") << QByteArray("de_CH.UTF-8") << "1,2"
                                              << "Diameter: \"1,2\" is not a number"
                                              << "";
    }
    void dialogField()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, preview);
        qputenv("LC_ALL", lang);
        asking::TypedEntry entry;
        entry[std::size_t(asking::Quantity::Diameter)] = typed.toStdString();
        entry[std::size_t(asking::Quantity::Frequency)] = "12";
        const asking::CheckedEntry checked =
            asking::checkEntry(entry, 16380, toolkit::localeDecimalMark() == ",");
        QCOMPARE(QString::fromStdString(checked.messages[std::size_t(asking::Quantity::Diameter)]),
                 message);
        const QStringList lines = QString::fromStdString(checked.preview).split(QLatin1Char('\n'));
        QCOMPARE(preview.isEmpty() ? QString() : lines.value(1), preview);
    }

    void markOfTheLocale_data()
    {
        QTest::addColumn<QByteArray>("all");     // LC_ALL
        QTest::addColumn<QByteArray>("numeric"); // LC_NUMERIC
        QTest::addColumn<QByteArray>("lang");    // LANG
        QTest::addColumn<QString>("mark");
        const QByteArray de("de_DE.UTF-8"), ch("de_CH.UTF-8"), c("C.UTF-8"), none;
        QTest::newRow("LANG alone") << none << none << de << ",";
        QTest::newRow("LC_NUMERIC before LANG") << none << ch << de << ".";
        QTest::newRow("LC_NUMERIC alone") << none << de << c << ",";
        QTest::newRow("LC_ALL before both") << c << de << de << ".";
        QTest::newRow("LC_ALL") << de << ch << c << ",";
        QTest::newRow("none set") << none << none << none << ".";
        QTest::newRow("an unknown locale") << QByteArray("xx_XX.UTF-8") << none << none << ".";
    }
    void markOfTheLocale()
    {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, numeric);
        QFETCH(QByteArray, lang);
        QFETCH(QString, mark);
        qputenv("LC_ALL", all);
        qputenv("LC_NUMERIC", numeric);
        qputenv("LANG", lang);
        QCOMPARE(QString::fromStdString(toolkit::localeDecimalMark()), mark);
    }
};

QTEST_GUILESS_MAIN(DecimalCommaTest)
#include "tst_decimalcomma.moc"
