// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lower frequency scale as its strip shows it: 0.01 GHz at the left to
// 100 GHz at the right, 1000 twips a decade, the divisions standing on the
// strip's top edge, labels under the axis and the title under them. Only
// 1.2, 1.4, 1.6 and 1.8 of each decade have fine divisions. And how the
// procedure goes on when the toolkit refuses one of its statements.

#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>

using scalecheck::Band;
using scalecheck::divisionsAt;
using scalecheck::OneRefusal;
using scalecheck::overDecades;

namespace
{
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// Where f GHz stands: 1 GHz at 2300, ten times as much 1000 further right.
double xOf(double gigahertz)
{
    return 2300 + 1000 * std::log10(gigahertz);
}

const QList<double> Decades{0.01, 0.1, 1, 10};

scalecheck::Divisions majors()
{
    return divisionsAt(xOf, {0.01, 0.1, 1, 10, 100}, 0, 150);
}

// Black, standing on the axis.
scalecheck::Divisions fine()
{
    return divisionsAt(xOf, overDecades({1.2, 1.4, 1.6, 1.8}, Decades), 30, 100);
}

scalecheck::Scale scale()
{
    scalecheck::Scale s;
    s.strip = []() -> const toolkit::PictureBox & { return Module1::tovrin().picPICH; };
    // Red and blue searched down to 670 for runs of a single row and more;
    // black, like the axis it crosses and the labels below, down to 170 for
    // runs longer than the axis is thick.
    s.divisions = {
        {"red majors", {Red, majors(), 5, Band{0, 670, 1}}},
        {"blue minors",
         {Blue,
          divisionsAt(xOf, overDecades({2, 3, 4, 6, 7, 8, 9}, Decades), 0, 100) +
              divisionsAt(xOf, overDecades({5}, Decades), 0, 150),
          32, Band{0, 670, 1}}},
        {"foreground fine divisions", {Black, fine(), 16, Band{0, 170, 40}}},
    };
    // From the 0.01 GHz division to the 100 GHz one, where no division
    // covers it.
    s.axis = {Black, 100, 300, 4300, {Red, Blue}};
    // Decade labels 20 twips left of their divisions, the labels of the
    // fives 90; nothing below 0.01 GHz or above 100 GHz but their own ends.
    s.texts = {
        {QStringLiteral("0.01"), 280, 170}, {QStringLiteral("0.05"), 908.97, 170},
        {QStringLiteral("0.1"), 1280, 170}, {QStringLiteral("0.5"), 1908.97, 170},
        {QStringLiteral("1"), 2280, 170},   {QStringLiteral("5"), 2908.97, 170},
        {QStringLiteral("10"), 3280, 170},  {QStringLiteral("50"), 3908.97, 170},
        {QStringLiteral("100"), 4280, 170}, {QStringLiteral("Frequency (GHz)"), 1900, 350},
    };
    s.foreground = fine();
    s.refusals = {
        {"axis line", OneRefusal{QStringLiteral("Line"), 1, false, QString()}},
        {"label of a five, inside its loop",
         OneRefusal{QStringLiteral("Print"), 7, true, QStringLiteral("0.5")}},
    };
    s.stillDrawn = {Red, majors(), 5, Band{0, -1, 1}};
    return s;
}
} // namespace

class PichTest : public scalecheck::ScaleTest
{
    Q_OBJECT

public:
    PichTest() : ScaleTest(scale()) {}
};

DRAVICON_TEST_MAIN(PichTest)
#include "tst_pich.moc"
