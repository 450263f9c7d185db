// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The far-field range scale as its strip shows it: 10,000 m at the left to
// 1 m at the right, 2000 twips a decade, every division hanging from the top
// edge, the labels under the axis and the title with its formula 2D²/λ; and
// how the procedure goes on when the toolkit refuses one of its statements.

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

// Where R metres stands: 1 m at 8600, ten times as much 2000 further left.
double xOf(double metres)
{
    return 8600 - 2000 * std::log10(metres);
}

const QList<double> Decades{1, 10, 100, 1000};

scalecheck::Divisions majors()
{
    return divisionsAt(xOf, {1, 10, 100, 1000, 10000}, 0, 150);
}

// Black, standing on the axis.
scalecheck::Divisions fine()
{
    return divisionsAt(xOf, overDecades(scalecheck::fineSteps(), Decades), 30, 100);
}

// "Far Field Range 2D²/λ (metres)": the formula set in after the words, its
// square sign and slash in the smaller size.
const scalecheck::Printed Title{QStringLiteral("Far Field Range"), 3300, 350};

// The λ is two black strokes: the long one from upper left to lower right,
// the short leg from its middle down to the left.
const QList<QLineF> Lambda{{5105, 387, 5180, 525}, {5130, 450, 5080, 525}};

scalecheck::Scale scale()
{
    scalecheck::Scale s;
    s.strip = []() -> const toolkit::PictureBox & { return Module1::tovrin().picPICF; };
    // Red and blue searched down to 670 for runs of a single row and more;
    // black, like the axis it crosses and the labels below, down to 150 for
    // runs longer than the axis is thick.
    s.divisions = {
        {"red majors", {Red, majors(), 5, Band{0, 670, 1}}},
        {"blue minors",
         {Blue,
          divisionsAt(xOf, overDecades({2, 3, 4, 6, 7, 8, 9}, Decades), 0, 100) +
              divisionsAt(xOf, overDecades({5}, Decades), 0, 150),
          32, Band{0, 670, 1}}},
        {"foreground fine divisions", {Black, fine(), 76, Band{0, 150, 40}}},
    };
    // From the 10,000 m division to the 1 m one, where no division covers it.
    s.axis = {Black, 100, 600, 8600, {Red, Blue}};
    // Labels 50 twips left of their divisions, thousands separators included;
    // then the title's pieces.
    s.texts = {
        {QStringLiteral("10,000"), 550, 150},     {QStringLiteral("5,000"), 1152.06, 150},
        {QStringLiteral("1,000"), 2550, 150},     {QStringLiteral("500"), 3152.06, 150},
        {QStringLiteral("100"), 4550, 150},       {QStringLiteral("50"), 5152.06, 150},
        {QStringLiteral("10"), 6550, 150},        {QStringLiteral("5"), 7152.06, 150},
        {QStringLiteral("1"), 8550, 150},         Title,
        {QStringLiteral(" (metres)"), 5300, 350}, {QStringLiteral("2D"), 4690, 350},
        {QStringLiteral("2"), 4900, 250, 6},      {QStringLiteral("/"), 4950, 350, 6},
    };
    s.foreground = fine();
    s.lines = Lambda;
    s.refusals = {
        {"axis line", OneRefusal{QStringLiteral("Line"), 1, false, QString()}},
        {"third label, inside its loop",
         OneRefusal{QStringLiteral("Print"), 3, true, QStringLiteral("100")}},
    };
    s.stillDrawn = {Red, majors(), 5, Band{0, -1, 1}};
    s.keptExactly = {Title};
    return s;
}
} // namespace

class PicfTest : public scalecheck::ScaleTest
{
    Q_OBJECT

public:
    PicfTest() : ScaleTest(scale()) {}

private slots:
    void lambda()
    {
        for (const QLineF &l : Lambda)
            VERIFY_NO_PROBLEMS(
                scalecheck::lineGaps(image(), Black, l.x1(), l.y1(), l.x2(), l.y2()));
    }
};

DRAVICON_TEST_MAIN(PicfTest)
#include "tst_picf.moc"
