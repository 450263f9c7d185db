// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The efficiency scale as its strip shows it: one decade from 10 % to 100 %,
// the divisions standing on the strip's top edge, three labels under the axis
// and the title to the right of the scale; and how the procedure goes on when
// the toolkit refuses one of its statements.

#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>

using scalecheck::Band;
using scalecheck::divisionsAt;
using scalecheck::OneRefusal;

namespace
{
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// Where η % stands: 10 % at 200, 1000 twips a decade to the right.
double xOf(double percent)
{
    return 200 + 1000 * std::log10(percent / 10);
}

scalecheck::Divisions minors()
{
    return divisionsAt(xOf, {20, 30, 40, 60, 70, 80, 90}, 0, 100) + divisionsAt(xOf, {50}, 0, 150);
}

scalecheck::Scale scale()
{
    scalecheck::Scale s;
    s.strip = []() -> const toolkit::PictureBox & { return Module1::tovrin().picPICE; };
    // Red and blue searched down to 500 for runs of a single row and more.
    // No fine divisions: nothing black stands across the axis.
    s.divisions = {
        {"red majors", {Red, divisionsAt(xOf, {10, 100}, 0, 150), 2, Band{0, 500, 1}}},
        {"blue minors", {Blue, minors(), 8, Band{0, 500, 1}}},
        {"no foreground divisions", {Black, {}, 0, Band{0, 150, 30}}},
    };
    // From the 10 % division to the 100 % one, where no division covers it.
    s.axis = {Black, 100, 200, 1200, {Red, Blue}};
    // "50" stands at a fixed 800, not 50 twips left of its division as the
    // other two do. No label for 20 ... 90, nothing left of the label "10".
    s.texts = {
        {QStringLiteral("10"), 150, 200},
        {QStringLiteral("50"), 800, 200},
        {QStringLiteral("100"), 1150, 200},
        {QStringLiteral("Efficiency (%)"), 1500, 150},
    };
    s.refusals = {
        {"axis line", OneRefusal{QStringLiteral("Line"), 1, false, QString()}},
        {"label 50", OneRefusal{QStringLiteral("Print"), 2, true, QStringLiteral("50")}},
    };
    s.stillDrawn = {Blue, minors(), 8, Band{0, -1, 1}};
    return s;
}
} // namespace

class PiceTest : public scalecheck::ScaleTest
{
    Q_OBJECT

public:
    PiceTest() : ScaleTest(scale()) {}
};

DRAVICON_TEST_MAIN(PiceTest)
#include "tst_pice.moc"
