// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The beamwidth scale as its strip shows it: 100 degrees down to 0.03 degrees,
// 2000 twips a decade growing to the left, divisions hanging from the strip's
// top edge, labels 50 twips left of their divisions; and how the procedure
// goes on when the toolkit refuses one of its statements.

#include "support/scalecheck.h"
#include "support/testsupport.h"
#include "toolkit/faults.h"
#include "toolkit/qt/access.h"

#include <QtTest>

#include <cmath>
#include <string_view>

using scalecheck::Band;
using scalecheck::Divisions;
using scalecheck::divisionsAt;
using scalecheck::overDecades;
using toolkit::faults::Refusal;
Q_DECLARE_METATYPE(Refusal)

namespace
{
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// Where θ degrees stands: 1 degree at 4400, ten times as much 2000 further
// left.
double xOf(double degrees)
{
    return 4400 - 2000 * std::log10(degrees);
}

// The three full decades; and all four, with the part decade that reaches
// down to 0.03.
const QList<double> FullDecades{0.1, 1, 10};
const QList<double> AllDecades{0.01, 0.1, 1, 10};

Divisions majors()
{
    return divisionsAt(xOf, {100, 10, 1, 0.1}, 0, 150);
}

// Blue, the fives as long as a major. Left black, each would show only its
// first stroke, from the axis up to the top edge.
Divisions minors(bool leftBlack = false)
{
    return divisionsAt(xOf, overDecades({2, 3, 4, 6, 7, 8, 9}, FullDecades), 0, 100) +
           divisionsAt(xOf, overDecades({3, 4, 6, 7, 8, 9}, {0.01}), 0, 100) +
           divisionsAt(xOf, overDecades({5}, AllDecades), 0, leftBlack ? 100 : 150);
}

// Only the steps from 3.2 on reach into the part decade.
Divisions fine()
{
    const QList<double> upToTwoEight{1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7,
                                     1.8, 1.9, 2.2, 2.4, 2.6, 2.8};
    const QList<double> fromThreeTwo{3.2, 3.4, 3.6, 3.8, 4.5, 5.6};
    return divisionsAt(xOf, overDecades(upToTwoEight, FullDecades), 30, 100) +
           divisionsAt(xOf, overDecades(fromThreeTwo, AllDecades), 30, 100);
}

// Black like the labels below the axis, fine divisions are searched only down
// to the axis's last row, a logical pixel (15 twips) below its top.
const Band AboveAxis{0, 115, 0};

scalecheck::Scale scale()
{
    scalecheck::Scale s;
    s.strip = []() -> const toolkit::PictureBox & { return Module1::tovrin().picPICC; };
    s.divisions = {
        {"red majors, 100 degrees at 400 to 0.1 at 6400", {Red, majors(), 4, Band{}}},
        {"blue minors, 90 to 0.03 degrees, the fives as long as a major",
         {Blue, minors(), 31, Band{}}},
        // No minor may show its first, black stroke.
        {"black fine divisions, 56 to 0.032 degrees", {Black, fine(), 63, AboveAxis}},
    };
    // From the 100 degree division on past 0.1 degree to the 0.03 degree
    // minor, although the strip goes on further.
    s.axis = {Black, 100, 400, 7445.76, {Red, Blue}};
    s.texts = {
        {QStringLiteral("100"), 350, 150},
        {QStringLiteral("10"), 2350, 150},
        {QStringLiteral("1"), 4350, 150},
        {QStringLiteral("0.1"), 6350, 150},
        {QStringLiteral("0.05"), 6952.06, 150},
        {QStringLiteral("0.5"), 4952.06, 150},
        {QStringLiteral("5"), 2952.06, 150},
        {QStringLiteral("50"), 952.06, 150},
        {QStringLiteral("Beamwidth (degrees)"), 3100, 320},
    };
    s.foreground = fine();
    return s;
}

bool onPICC(const toolkit::faults::Operation &op, std::string_view name)
{
    return op.control == "picPICC" && op.name == name;
}

// Every label where it belongs, and no ink but the labels, the axis and the
// black strokes.
QStringList labelProblems(const QImage &image, const Divisions &black)
{
    const scalecheck::Scale s = scale();
    QStringList problems;
    for (const scalecheck::Printed &t : s.texts)
        problems << scalecheck::textProblems(image, t, s.texts);
    const QList<QRect> allowed = scalecheck::textAreas(image, s.texts) +
                                 scalecheck::strokeAreas(image, black) +
                                 QList<QRect>{scalecheck::axisArea(image, s.axis)};
    return problems + scalecheck::strayInk(image, allowed);
}
} // namespace

class PiccTest : public scalecheck::ScaleTest
{
    Q_OBJECT

public:
    PiccTest() : ScaleTest(scale()) {}

private slots:
    void refusedInEveryPass_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<int>("boxes");            // messages shown
        QTest::addColumn<Divisions>("blue");       // what the strip then shows
        QTest::addColumn<Divisions>("blackAbove"); // above the axis
        QTest::addColumn<bool>("axisDrawn");
        QTest::addColumn<bool>("labelsPrinted");

        // The first Line on the strip is the axis.
        Refusal axis = [lines = 0](const toolkit::faults::Operation &op) mutable {
            return onPICC(op, "Line") && ++lines == 1;
        };
        QTest::newRow("the axis") << axis << 1 << minors() << fine() << false << true;

        // Only a minor division has a Line straight after a Line: the blue
        // stroke back over the first one. Refused in every pass of its loops,
        // each minor keeps its first, black stroke.
        Refusal blueStroke =
            [previous = std::string_view()](const toolkit::faults::Operation &op) mutable {
                if (op.control != "picPICC")
                    return false;
                const bool refuse = op.name == "Line" && previous == "Line";
                previous = op.name;
                return refuse;
            };
        QTest::newRow("the blue stroke of each minor")
            << blueStroke << 31 << Divisions() << fine() + minors(true) << true << true;

        Refusal print = [](const toolkit::faults::Operation &op) { return onPICC(op, "Print"); };
        QTest::newRow("every text") << print << 9 << minors() << fine() << true << false;
    }

    void refusedInEveryPass()
    {
        QFETCH(Refusal, refusal);
        QFETCH(int, boxes);
        QFETCH(Divisions, blue);
        QFETCH(Divisions, blackAbove);
        QFETCH(bool, axisDrawn);
        QFETCH(bool, labelsPrinted);

        const auto restore = qScopeGuard([] { testsupport::startProgram(); });
        QCOMPARE(scalecheck::startRefusing(refusal),
                 QStringList(boxes, QStringLiteral("Error in PICC()  Error number is  5")));
        Module1::Tovrin &w = Module1::tovrin();
        QVERIFY(toolkit::qtWidget(w.form)->isVisible());

        const QImage &image = testsupport::stripImage(w.picPICC);
        VERIFY_NO_PROBLEMS(scalecheck::divisionProblems(image, {Red, majors(), 4, Band{}}));
        VERIFY_NO_PROBLEMS(
            scalecheck::divisionProblems(image, {Blue, blue, int(blue.size()), Band{}}));
        VERIFY_NO_PROBLEMS(scalecheck::divisionProblems(
            image, {Black, blackAbove, int(blackAbove.size()), AboveAxis}));

        if (axisDrawn) {
            VERIFY_NO_PROBLEMS(scalecheck::axisProblems(image, description().axis));
        } else {
            QVERIFY(!scalecheck::axisProblems(image, description().axis).isEmpty());
            // Only the lower ends of the black fine divisions touch its row.
            int black = 0;
            for (const scalecheck::Run &run :
                 scalecheck::rowRuns(image, scalecheck::dev(100, image), Black))
                black += run.length();
            QCOMPARE(black, int(fine().size()) * scalecheck::thickness(image));
        }

        if (labelsPrinted) {
            VERIFY_NO_PROBLEMS(labelProblems(image, blackAbove));
        } else {
            const int belowAxis = scalecheck::dev(115, image);
            QVERIFY(scalecheck::inkBox(image, QRect(0, belowAxis, image.width(), image.height()))
                        .isNull());
        }

        // The procedures after it still draw their scales: each has red majors.
        for (const toolkit::PictureBox *strip :
             {&w.picPICD, &w.picPICE, &w.picPICF, &w.picPICG, &w.picPICH}) {
            const QImage &drawn = testsupport::stripImage(*strip);
            QVERIFY2(
                !scalecheck::verticalStrokes(drawn, Red, scalecheck::thickness(drawn) + 1).empty(),
                strip->Name().c_str());
        }
    }
};

DRAVICON_TEST_MAIN(PiccTest)
#include "tst_picc.moc"
