// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/quantities.h"
#include "nomogram/readingtext.h"

#include <QtTest>

// Quantities as people type them: a number with an optional unit, blanks
// between, the unit's case ignored, converted exactly to the base unit and
// written back as the shortest decimal of that exact value; a unit the
// quantity does not take, or a value off its scale, refused.

using asking::Quantity;
// Qt Test keeps the cells of a data table by meta type, so addColumn and QFETCH look this type up.
// The macro must stand outside every namespace and before the first use as a column.
Q_DECLARE_METATYPE(asking::Quantity)

class QuantitiesTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with taken() by its name and runs taken() once for each row. The
    // column names and types must match the QFETCH lines there, or the run aborts.
    void taken_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value"); // in the base unit: the double nearest it
        QTest::newRow("metres by default") << Quantity::Diameter << "2.4" << 2.4;
        QTest::newRow("centimetres, no blank") << Quantity::Diameter << "90cm" << 0.9;
        QTest::newRow("millimetres") << Quantity::Diameter << "450 mm" << 0.45;
        // 3 times 0.3048 is 0.9144 in decimal, and so is 36 times 0.0254 in the next row. A
        // product of two already rounded doubles may land on a neighbour of that value, which
        // taken() would not accept.
        QTest::newRow("feet: 0.3048 m each") << Quantity::Diameter << "3 ft" << 0.9144;
        QTest::newRow("inches: 0.0254 m each") << Quantity::Diameter << "36 in" << 0.9144;
        QTest::newRow("case ignored") << Quantity::Diameter << "90 CM" << 0.9;
        QTest::newRow("GHz by default") << Quantity::Frequency << "12" << 12.0;
        QTest::newRow("MHz") << Quantity::Frequency << "1575.42 MHz" << 1.57542;
        QTest::newRow("mhz is MHz") << Quantity::Frequency << "1500 mhz" << 1.5;
        QTest::newRow("kHz") << Quantity::Frequency << "500000 kHz" << 0.5;
        // The e belongs to the number here and not to the unit: 2.4e9 divided by 1e9 is 2.4 GHz.
        QTest::newRow("Hz, with an exponent") << Quantity::Frequency << "2.4e9 Hz" << 2.4;
        QTest::newRow("dBi") << Quantity::Gain << "40 dBi" << 40.0;
        QTest::newRow("degrees") << Quantity::Beamwidth3dB << "1.5deg" << 1.5;
        QTest::newRow("the degree sign") << Quantity::Beamwidth10dB << "2 °" << 2.0;
        QTest::newRow("kilometres") << Quantity::Range << "0.5 km" << 500.0;
        QTest::newRow("range in feet") << Quantity::Range << "100 ft" << 30.48;
        QTest::newRow("per cent") << Quantity::Efficiency << "60 %" << 60.0;
        // A no-break space is two bytes in UTF-8, so the blanks before, between and after must be
        // recognised as characters and not byte by byte.
        QTest::newRow("no-break spaces") << Quantity::Range << "\u00a050\u00a0m\u00a0" << 50.0;
        // One digit, 30 blanks and the degree sign make 32 characters, the most that is taken. The
        // sign is two bytes in UTF-8, hence 33 bytes; a limit on bytes would refuse this row.
        QTest::newRow("32 characters in 33 bytes")
            << Quantity::Beamwidth3dB
            << QStringLiteral("2") + QString(30, QLatin1Char(' ')) + QString::fromUtf8("\u00b0")
            << 2.0;
    }
    void taken()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, typed);
        QFETCH(double, value);
        const asking::TypedValue read = asking::readTyped(typed.toStdString(), quantity);
        // The value may be absent, so this check has to come before it is dereferenced: QVERIFY2
        // leaves the function when it fails and reports the refusal's own words. The 17 digits
        // printed further down are enough to tell any two doubles apart.
        QVERIFY2(read.value, read.problem.c_str());
        // Not QCOMPARE's fuzzy equality: the conversion must round once.
        QVERIFY2(*read.value == value, qPrintable(QString::number(*read.value, 'g', 17)));
    }

    // What is written back in "Set from:", the JSON's set_from and the
    // refusals, as the digits a person reads.
    void echoed_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("echo");
        // 1227.6 divided by 1000 is 1.2276. The echo must show those digits with no rounding tail,
        // whatever unit was typed.
        QTest::newRow("MHz: the point moved") << Quantity::Frequency << "1227.6 MHz"
                                              << "1.2276 GHz";
        QTest::newRow("GPS L1") << Quantity::Frequency << "1575.42 MHz"
                                << "1.57542 GHz";
        QTest::newRow("kHz") << Quantity::Frequency << "10700000.1 kHz"
                             << "10.7000001 GHz";
        QTest::newRow("Hz with an exponent") << Quantity::Frequency << "2.45e9 Hz"
                                             << "2.45 GHz";
        // With no unit after the exponent the base unit applies: 12 times 0.1 is 1.2 GHz.
        QTest::newRow("an exponent alone") << Quantity::Frequency << "12e-1"
                                           << "1.2 GHz";
        // 5.1 times 0.3048 is exactly 1.55448, so a longer echo would show that the conversion
        // rounded more than once.
        QTest::newRow("feet: times 0.3048") << Quantity::Diameter << "5.1 ft"
                                            << "1.55448 m";
        QTest::newRow("inches: times 0.0254") << Quantity::Diameter << "10.7 in"
                                              << "0.27178 m";
        QTest::newRow("centimetres") << Quantity::Diameter << "33.3 cm"
                                     << "0.333 m";
        QTest::newRow("millimetres") << Quantity::Diameter << "1e3 mm"
                                     << "1 m";
        QTest::newRow("range in feet") << Quantity::Range << "3.3 ft"
                                       << "1.00584 m";
        QTest::newRow("kilometres") << Quantity::Range << "0.07 km"
                                    << "70 m";
        // A double can hold a negative zero, which would be written as -0. The sign has to be gone
        // from the value itself, since echoed() also writes that value without its unit.
        QTest::newRow("minus zero is zero") << Quantity::Gain << "-0"
                                            << "0 dBi";
        QTest::newRow("minus zero with a unit") << Quantity::Gain << "-0.0 dBi"
                                                << "0 dBi";
        QTest::newRow("a leading plus") << Quantity::Beamwidth3dB << "+1.5"
                                        << "1.5 deg";
        QTest::newRow("trailing zeros") << Quantity::Efficiency << "60.000 %"
                                        << "60 %";
        QTest::newRow("leading zeros") << Quantity::Range << "0070.50"
                                       << "70.5 m";
        // The 21 digits typed are cut to the 17 that are needed to read the same double back.
        QTest::newRow("more digits than a double holds")
            << Quantity::Diameter << "1.23456789012345678901"
            << "1.2345678901234567 m";
        // The ends belong to the scale: 75 is taken, while refused_data() has 75.00001 turned
        // away.
        QTest::newRow("the scale's end") << Quantity::Gain << "75"
                                         << "75 dBi";
    }
    void echoed()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, typed);
        QFETCH(QString, echo);
        const asking::TypedValue read = asking::readTyped(typed.toStdString(), quantity);
        QVERIFY2(read.value, read.problem.c_str());
        // The expected text serves twice: whole for the echo, then its part before the first blank
        // for the bare number, as 1.2276 out of "1.2276 GHz".
        QCOMPARE(QString::fromStdString(asking::echoOf(quantity, *read.value)), echo);
        // "Set from:" and set_from write the value itself.
        QCOMPARE(QString::fromStdString(Module1::shortest(*read.value)),
                 echo.section(QLatin1Char(' '), 0, 0));
    }

    // The ranges as a field's description and a refusal name them.
    void ranges_data()
    {
        // These texts also end the off-scale messages in refused_data(), so a changed range has to
        // be changed in both tables.
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("range");
        QTest::newRow("diameter") << Quantity::Diameter << "0.1 to 100 m";
        QTest::newRow("frequency") << Quantity::Frequency << "0.01 to 100 GHz";
        QTest::newRow("gain") << Quantity::Gain << "0 to 75 dBi";
        QTest::newRow("beamwidth") << Quantity::Beamwidth3dB << "0.03 to 100 deg";
        QTest::newRow("range") << Quantity::Range << "1 to 10000 m";
        QTest::newRow("efficiency") << Quantity::Efficiency << "10 to 100 %";
    }
    void ranges()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, range);
        QCOMPARE(QString::fromStdString(asking::rangeText(quantity)), range);
    }

    // A refusal quotes the typed text if it is no number, is not finite or has a unit. A plain
    // number off the scale stands without quotes, and one with a unit is followed by its converted
    // value.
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
        // The unit must match whole; the beginning of an accepted one is not enough.
        QTest::newRow("dB, not dBi") << Quantity::Gain << "40 dB"
                                     << "\"40 dB\" is not in dBi";
        QTest::newRow("radians") << Quantity::Beamwidth3dB << "0.1 rad"
                                 << "\"0.1 rad\" is not in deg or °";
        QTest::newRow("a unit alone") << Quantity::Diameter << "cm"
                                      << "\"cm\" is not a number";
        // The number is not cut short at the comma: reading 0 and taking the rest as a unit would
        // give the message about units instead.
        QTest::newRow("a decimal comma") << Quantity::Diameter << "0,9 m"
                                         << "\"0,9 m\" is not a number";
        // 5 divided by 1000 is 0.005, below 0.01. The range is applied after conversion, since the
        // 5 alone would lie within it.
        QTest::newRow("off the scale once converted")
            << Quantity::Frequency << "5 MHz"
            << "\"5 MHz\" is 0.005 GHz, outside 0.01 to 100 GHz";
        QTest::newRow("off the scale") << Quantity::Efficiency << "5"
                                       << "5 is outside 10 to 100 %";
        QTest::newRow("off the scale, written back exactly") << Quantity::Gain << "75.00001"
                                                             << "75.00001 is outside 0 to 75 dBi";
        // The message repeats the typed digits, zeros included, and does not shorten them to 80.
        QTest::newRow("off the scale, as typed") << Quantity::Gain << "080.0"
                                                 << "080.0 is outside 0 to 75 dBi";
        // 0.3 times 0.3048 is 0.09144, just below 0.1; rounded to one decimal it would seem to be
        // on the scale.
        QTest::newRow("feet off the scale, exactly")
            << Quantity::Diameter << "0.3 ft"
            << "\"0.3 ft\" is 0.09144 m, outside 0.1 to 100 m";
        // The quoted text keeps its minus sign, while the converted value is written as plain 0.
        QTest::newRow("minus zero off the scale") << Quantity::Diameter << "-0 ft"
                                                  << "\"-0 ft\" is 0 m, outside 0.1 to 100 m";
        // The largest double is about 1.8e308. A number beyond it is still a number, so it is
        // reported as off the scale and not as infinite.
        QTest::newRow("too large for a double") << Quantity::Frequency << "1e400"
                                                << "1e400 is outside 0.01 to 100 GHz";
        QTest::newRow("infinity") << Quantity::Frequency << "+inf"
                                  << "\"+inf\" is not a finite number";
        QTest::newRow("two signs") << Quantity::Gain << "+-1"
                                   << "\"+-1\" is not a number";
        QTest::newRow("two points") << Quantity::Diameter << "1.2.3"
                                    << "\"1.2.3\" is not a number";
        // An e with no digits after it is not an exponent. The number ends at 2 and "e GHz" is
        // left as the unit, so the message is about units.
        QTest::newRow("an exponent without digits") << Quantity::Frequency << "2e GHz"
                                                    << "\"2e GHz\" is not in GHz, MHz, kHz or Hz";
        // 33 bytes, but 32 characters: the limit counts what a person sees.
        QTest::newRow("33 characters")
            << Quantity::Beamwidth3dB
            << QStringLiteral("2") + QString(31, QLatin1Char(' ')) + QString::fromUtf8("\u00b0")
            << "33 characters are too many (at most 32)";
    }
    void refused()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        const asking::TypedValue read = asking::readTyped(typed.toStdString(), quantity);
        // A refusal carries no value at all, so a caller can tell the outcome from the value
        // alone. The message is then compared whole, its quotes and units included.
        QVERIFY(!read.value);
        QCOMPARE(QString::fromStdString(read.problem), problem);
    }
};

// Reading and writing quantities is tested here without an application object, so the program
// needs no display or event loop.
QTEST_APPLESS_MAIN(QuantitiesTest)
#include "tst_quantities.moc"
