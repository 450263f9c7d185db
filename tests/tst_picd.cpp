// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gain scale as its strip shows it: 0 to 75 dBi, 100 twips a dB, red
// majors every 5 dB and black minors every dB hanging down to the strip's
// lower edge, labels with the blank a positive number's text starts with.

#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

using scalecheck::Band;
using scalecheck::divisionsAt;

namespace
{
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// Where g dBi stands: 0 dBi at 450, 100 twips a dB to the right.
double xOf(double dbi)
{
    return 450 + 100 * dbi;
}

// The majors every 5 dB from 0 to 75.
QList<double> fives()
{
    QList<double> values;
    for (int dbi = 0; dbi <= 75; dbi += 5)
        values << dbi;
    return values;
}

// The minors at whole dB from 1 to 74 but the fives; black, they start on the
// axis and end at the lower edge (570).
scalecheck::Divisions minors()
{
    QList<double> values;
    for (int dbi = 1; dbi < 75; ++dbi) {
        if (dbi % 5 != 0)
            values << dbi;
    }
    return divisionsAt(xOf, values, 470, 570);
}

scalecheck::Texts texts()
{
    scalecheck::Texts found;
    for (double dbi : fives())
        found << scalecheck::Printed{QStringLiteral(" %1").arg(int(dbi)), xOf(dbi) - 70, 250};
    found << scalecheck::Printed{QStringLiteral("Gain (dBi)"), 3800, 100};
    return found;
}

scalecheck::Scale scale()
{
    scalecheck::Scale s;
    s.strip = []() -> const toolkit::PictureBox & { return Module1::tovrin().picPICD; };
    s.divisions = {
        {"red majors every 5 dB, 0 at 450 to 75 at 7950",
         {Red, divisionsAt(xOf, fives(), 420, 570), 16, Band{}}},
        // Black like the labels above the axis, so searched from the axis down.
        {"black minors at whole dB from 1 to 74", {Black, minors(), 60, Band{470, -1, 0}}},
    };
    // From 0 dBi to 75 dBi, red where the majors cross it.
    s.axis = {Black, 470, 450, 7950, {Red}};
    s.texts = texts();
    s.foreground = minors();
    return s;
}
} // namespace

class PicdTest : public scalecheck::ScaleTest
{
    Q_OBJECT

public:
    PicdTest() : ScaleTest(scale()) {}

private slots:
    // Every y of the scale but the title's is taken from the strip's height.
    void stripHeight() { QCOMPARE(image().height(), scalecheck::dev(570, image())); }

    void blankBeforeDigits_data()
    {
        QTest::addColumn<scalecheck::Printed>("label");
        for (const scalecheck::Printed &t : description().texts) {
            if (t.text.startsWith(QLatin1Char(' ')))
                QTest::newRow(qPrintable(t.text)) << t;
        }
    }

    // A gain label's digits start further right than they would without the
    // leading blank.
    void blankBeforeDigits()
    {
        QFETCH(scalecheck::Printed, label);
        const QImage &strip = image();
        const int left = scalecheck::inkAround(strip, label, description().texts).left() -
                         scalecheck::dev(label.x, strip);
        scalecheck::Printed trimmed = label;
        trimmed.text = label.text.trimmed();
        const int withoutBlank =
            scalecheck::textInk(strip, trimmed).left() - scalecheck::dev(label.x, strip);
        QVERIFY2(left > withoutBlank + scalecheck::thickness(strip),
                 qPrintable(QStringLiteral("digits start %1 pixels right of CurrentX, "
                                           "without the blank they would at %2")
                                .arg(left)
                                .arg(withoutBlank)));
    }
};

DRAVICON_TEST_MAIN(PicdTest)
#include "tst_picd.moc"
