// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The upper diameter scale as its strip shows it: 0.1 m to 100 m, 2000 twips
// a decade growing to the left, divisions hanging from the axis to 20 twips
// above the lower edge, labels 50 twips left of their divisions.

#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>

using scalecheck::Band;
using scalecheck::divisionsAt;
using scalecheck::overDecades;

namespace
{
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Magenta(255, 0, 255);
const QColor Black(0, 0, 0);

// Where d metres stands: 1 m at 4600, ten times as much 2000 further left.
double xOf(double metres)
{
    return 4600 - 2000 * std::log10(metres);
}

const QList<double> Decades{0.1, 1, 10};

scalecheck::Scale scale()
{
    scalecheck::Scale s;
    s.strip = []() -> const toolkit::PictureBox & { return Module1::tovrin().picPICA; };
    s.divisions = {
        {"red majors, 100 m at 600 to 0.1 m at 6600",
         {Red, divisionsAt(xOf, {100, 10, 1, 0.1}, 500, 650), 4, Band{}}},
        {"blue minors, the fives as tall as a major",
         {Blue,
          divisionsAt(xOf, overDecades({2, 3, 4, 6, 7, 8, 9}, Decades), 550, 650) +
              divisionsAt(xOf, overDecades({5}, Decades), 500, 650),
          24, Band{}}},
        {"magenta fine divisions, none between 6 and 10",
         {Magenta, divisionsAt(xOf, overDecades(scalecheck::fineSteps(), Decades), 550, 590), 57,
          Band{}}},
        // Each minor division starts as a black stroke that the blue one must
        // cover whole; not a single black pixel may be left among them.
        {"no black among the divisions", {Black, {}, 0, Band{500, -1, 1}}},
    };
    // Red, unlike the lower diameter scale's: so red majors are searched only
    // for runs longer than it is thick.
    s.axis = {Red, 550, 600, 6600, {Blue, Magenta}};
    // All of the strip's ink.
    s.texts = {
        {QStringLiteral("100"), 550, 300},
        {QStringLiteral("50"), 1152.06, 300},
        {QStringLiteral("10"), 2550, 300},
        {QStringLiteral("5"), 3152.06, 300},
        {QStringLiteral("1"), 4550, 300},
        {QStringLiteral("0.5"), 5152.06, 300},
        {QStringLiteral("0.1"), 6550, 300},
        {QStringLiteral("Antenna Diameter (metres)"), 2600, 100},
    };
    return s;
}
} // namespace

class PicaTest : public scalecheck::ScaleTest
{
    Q_OBJECT

public:
    PicaTest() : ScaleTest(scale()) {}

private slots:
    // Every y of the scale is taken from the strip's height.
    void stripHeight() { QCOMPARE(image().height(), scalecheck::dev(670, image())); }
};

DRAVICON_TEST_MAIN(PicaTest)
#include "tst_pica.moc"
