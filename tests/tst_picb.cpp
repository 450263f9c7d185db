// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The upper frequency scale as its strip shows it: 0.01 GHz to 100 GHz, 2000
// twips a decade growing to the right, divisions hanging from the strip's top
// edge, labels 50 twips left of their divisions.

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
const QColor Black(0, 0, 0);

// Where f GHz stands: 1 GHz at 4300, ten times as much 2000 further right.
double xOf(double gigahertz)
{
    return 4300 + 2000 * std::log10(gigahertz);
}

const QList<double> Decades{0.01, 0.1, 1, 10};

// Black, standing on the axis.
scalecheck::Divisions fine()
{
    return divisionsAt(xOf, overDecades(scalecheck::fineSteps(), Decades), 30, 100);
}

scalecheck::Scale scale()
{
    scalecheck::Scale s;
    s.strip = []() -> const toolkit::PictureBox & { return Module1::tovrin().picPICB; };
    s.divisions = {
        {"red majors, 0.01 GHz at 300 to 100 GHz at 8300",
         {Red, divisionsAt(xOf, {0.01, 0.1, 1, 10, 100}, 0, 150), 5, Band{}}},
        {"blue minors, the fives as long as a major",
         {Blue,
          divisionsAt(xOf, overDecades({2, 3, 4, 6, 7, 8, 9}, Decades), 0, 100) +
              divisionsAt(xOf, overDecades({5}, Decades), 0, 150),
          32, Band{}}},
        // Black like the labels below the axis, so searched only down to the
        // axis's last row, a logical pixel (15 twips) below its top.
        {"black fine divisions, none between 6 and 10", {Black, fine(), 76, Band{0, 115, 0}}},
    };
    // From the 0.01 GHz division to the 100 GHz one.
    s.axis = {Black, 100, 300, 8300, {Red, Blue}};
    s.texts = {
        {QStringLiteral("0.01"), 250, 170}, {QStringLiteral("0.05"), 1647.94, 170},
        {QStringLiteral("0.1"), 2250, 170}, {QStringLiteral("0.5"), 3647.94, 170},
        {QStringLiteral("1"), 4250, 170},   {QStringLiteral("5"), 5647.94, 170},
        {QStringLiteral("10"), 6250, 170},  {QStringLiteral("50"), 7647.94, 170},
        {QStringLiteral("100"), 8250, 170}, {QStringLiteral("Frequency (GHz)"), 3600, 320},
    };
    s.foreground = fine();
    return s;
}
} // namespace

class PicbTest : public scalecheck::ScaleTest
{
    Q_OBJECT

public:
    PicbTest() : ScaleTest(scale()) {}
};

DRAVICON_TEST_MAIN(PicbTest)
#include "tst_picb.moc"
