// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/quantities.h"

#include <QtTest>

// Quantities as people type them: a number with an optional unit, blanks
// between, the unit's case ignored, converted exactly to the base unit; a
// unit the quantity does not take, or a value off its scale, refused.

using Module1::Quantity;
Q_DECLARE_METATYPE(Module1::Quantity)

class QuantitiesTest : public QObject
{
    Q_OBJECT
private slots:
    void taken_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value"); // in the base unit, as the nearest double
        QTest::newRow("metres by default") << Quantity::Diameter << "2.4" << 2.4;
        QTest::newRow("centimetres, no blank") << Quantity::Diameter << "90cm" << 0.9;
        QTest::newRow("millimetres") << Quantity::Diameter << "450 mm" << 0.45;
        QTest::newRow("feet: 0.3048 m each") << Quantity::Diameter << "3 ft" << 0.9144;
        QTest::newRow("inches: 0.0254 m each") << Quantity::Diameter << "36 in" << 0.9144;
        QTest::newRow("case ignored") << Quantity::Diameter << "90 CM" << 0.9;
        QTest::newRow("GHz by default") << Quantity::Frequency << "12" << 12.0;
        QTest::newRow("MHz") << Quantity::Frequency << "1575.42 MHz" << 1.57542;
        QTest::newRow("mhz is MHz") << Quantity::Frequency << "1500 mhz" << 1.5;
        QTest::newRow("kHz") << Quantity::Frequency << "500000 kHz" << 0.5;
        QTest::newRow("Hz, with an exponent") << Quantity::Frequency << "2.4e9 Hz" << 2.4;
        QTest::newRow("dBi") << Quantity::Gain << "40 dBi" << 40.0;
        QTest::newRow("degrees") << Quantity::Beamwidth3dB << "1.5deg" << 1.5;
        QTest::newRow("the degree sign") << Quantity::Beamwidth10dB << "2 °" << 2.0;
        QTest::newRow("kilometres") << Quantity::Range << "0.5 km" << 500.0;
        QTest::newRow("range in feet") << Quantity::Range << "100 ft" << 30.48;
        QTest::newRow("per cent") << Quantity::Efficiency << "60 %" << 60.0;
        QTest::newRow("no-break spaces") << Quantity::Range << "\u00a050\u00a0m\u00a0" << 50.0;
    }
    void taken()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, typed);
        QFETCH(double, value);
        const Module1::TypedValue read = Module1::readTyped(typed.toStdString(), quantity);
        QVERIFY2(read.value, read.problem.c_str());
        QCOMPARE(*read.value, value);
    }

    void refused_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a length for a frequency") << Quantity::Frequency << "12 m"
                                                  << "\"12 m\" is not in GHz, MHz, kHz or Hz";
        QTest::newRow("a frequency for a length") << Quantity::Diameter << "12 GHz"
                                                  << "\"12 GHz\" is not in m, cm, mm, ft or in";
        QTest::newRow("yards") << Quantity::Range << "3 yd"
                               << "\"3 yd\" is not in m, km or ft";
        QTest::newRow("dB, not dBi") << Quantity::Gain << "40 dB"
                                     << "\"40 dB\" is not in dBi";
        QTest::newRow("radians") << Quantity::Beamwidth3dB << "0.1 rad"
                                 << "\"0.1 rad\" is not in deg or °";
        QTest::newRow("a unit alone") << Quantity::Diameter << "cm"
                                      << "\"cm\" is not a number";
        QTest::newRow("a decimal comma") << Quantity::Diameter << "0,9 m"
                                         << "\"0,9 m\" is not a number";
        QTest::newRow("off the scale once converted")
            << Quantity::Frequency << "5 MHz"
            << "\"5 MHz\" is 0.005 GHz, outside 0.01 to 100 GHz";
        QTest::newRow("off the scale") << Quantity::Efficiency << "5"
                                       << "5 is outside 10 to 100 %";
    }
    void refused()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        const Module1::TypedValue read = Module1::readTyped(typed.toStdString(), quantity);
        QVERIFY(!read.value);
        QCOMPARE(QString::fromStdString(read.problem), problem);
    }
};

QTEST_APPLESS_MAIN(QuantitiesTest)
#include "tst_quantities.moc"
