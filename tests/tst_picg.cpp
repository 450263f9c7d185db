// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lower diameter scale as its strip shows it: 100 m at the left to 0.1 m
// at the right, 2000 twips a decade, the divisions hanging from the axis
// towards the bottom edge, labels above the axis and the title above them.
// Unlike the upper diameter scale, its axis and fine divisions are in the
// foreground colour. And how the procedure goes on when the toolkit refuses
// one of its statements.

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

// Where d metres stands: 1 m at 4600, ten times as much 2000 further left.
double xOf(double metres)
{
    return 4600 - 2000 * std::log10(metres);
}

const QList<double> Decades{0.1, 1, 10};

// With the strip 670 twips high: axis at 550, majors from 500 down to 650.
scalecheck::Divisions majors()
{
    return divisionsAt(xOf, {0.1, 1, 10, 100}, 500, 650);
}

// Black, hanging from the axis.
scalecheck::Divisions fine()
{
    return divisionsAt(xOf, overDecades(scalecheck::fineSteps(), Decades), 550, 590);
}

scalecheck::Scale scale()
{
    scalecheck::Scale s;
    s.strip = []() -> const toolkit::PictureBox & { return Module1::tovrin().picPICG; };
    // Red and blue searched down to 670 for runs of a single row and more;
    // black, like the axis it hangs from and the labels above, from 500 down
    // for runs longer than the axis is thick.
    s.divisions = {
        {"red majors", {Red, majors(), 4, Band{0, 670, 1}}},
        {"blue minors",
         {Blue,
          divisionsAt(xOf, overDecades({2, 3, 4, 6, 7, 8, 9}, Decades), 550, 650) +
              divisionsAt(xOf, overDecades({5}, Decades), 500, 650),
          24, Band{0, 670, 1}}},
        {"foreground fine divisions", {Black, fine(), 57, Band{500, 670, 30}}},
    };
    // Black, not red, from the 100 m division to the 0.1 m one, where no
    // division covers it.
    s.axis = {Black, 550, 600, 6600, {Red, Blue}};
    // 50 twips left of their divisions.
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
    s.foreground = fine();
    s.refusals = {
        {"axis line", OneRefusal{QStringLiteral("Line"), 1, false, QString()}},
        {"second label, inside its loop",
         OneRefusal{QStringLiteral("Print"), 2, true, QStringLiteral("10")}},
    };
    s.stillDrawn = {Red, majors(), 4, Band{0, -1, 1}};
    return s;
}
} // namespace

class PicgTest : public scalecheck::ScaleTest
{
    Q_OBJECT

public:
    PicgTest() : ScaleTest(scale()) {}
};

DRAVICON_TEST_MAIN(PicgTest)
#include "tst_picg.moc"
