// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/readings.h"
#include "support/testsupport.h"
#include "toolkit/twips.h"

#include <QtTest>

#include <cmath>

// The nomograms give the physics' answers. The sliders are moved until the
// window shows the frequency under the diameter (upper nomogram) and the
// diameter over the frequency (lower nomogram); then the beamwidth under the
// two upper marks, the gain above the efficiency and the far-field range
// under the lower mark are read from the window's pixels (support/readings.h)
// and compared with 21.43/(D·f) and 39.90/(D·f) degrees,
// 20·log10(D·f) + 10·log10 η + 0.48 dBi and 7.071·D²·f metres.

namespace
{
using namespace readings;

// How exactly the window can give a reading, in twips along the scale read.
// A device pixel is 15 twips at ratio 1 and 7.5 at ratio 2; divisions, strip
// images and marks stand on whole pixels, so each place the eye has to find
// is known to a pixel:
//  - setting f under D: the window shows them in one column (or neighbouring
//    columns where no step does better), which sets D·f to a pixel on the
//    2000-twip decades; a slider step of 10 moves the upper strips 3.125
//    twips, half of which may remain;
//  - reading the mark's edge between the divisions shown around it: a pixel;
//    the gain also needs η's column on the efficiency scale: one more.
// On a 2000-twip decade two pixels and half a step are a factor
// 10^(31.6/2000) = 1.037 at ratio 1 and 10^(16.6/2000) = 1.019 at ratio 2; at
// 100 twips per dB three pixels and half a step are 0.47 and 0.24 dB.
double beamwidthTolerance(double pixel)
{
    return 2 * pixel + 3.125 / 2;
}

double gainTolerance(double pixel)
{
    return 3 * pixel + 3.125 / 2;
}

// The range strip moves twice as far as the lower diameter strip, so the
// setting of D over f (one pixel on the diameter's 2000-twip decade, and half
// a step of 1.25 twips) counts twice on the range scale. The reading adds a
// pixel, and the mark's edge (4940 twips) stands on a whole logical pixel, up
// to half of one (7.5 twips) from its place: 53.75 twips, a factor 1.064, at
// ratio 1, and 31.25 twips, a factor 1.037, at ratio 2.
double rangeTolerance(double pixel)
{
    return 2 * (pixel + 1.25 / 2) + pixel + 7.5;
}

// A reading against the physics, and how far apart the two stand on the
// scale read: 2000 twips a decade, or 100 twips a dB on the gain scale.
struct Check {
    const char *what;
    double read;
    double physics;
    double allowed; // twips
    bool logarithmic = true;

    double apart() const
    {
        return logarithmic ? std::abs(2000 * std::log10(read / physics))
                           : std::abs(100 * (read - physics));
    }
    QString verdict() const
    {
        return QStringLiteral("%1: read %2, physics %3: %4 twips apart on the scale, %5 allowed")
            .arg(QLatin1String(what))
            .arg(read, 0, 'g', 5)
            .arg(physics, 0, 'g', 5)
            .arg(apart(), 0, 'f', 1)
            .arg(allowed, 0, 'f', 2);
    }
};
} // namespace

class ReadingsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::startProgram(); }

    void physicsReadFromTheWindow_data()
    {
        QTest::addColumn<double>("diameter");   // metres
        QTest::addColumn<double>("frequency");  // GHz
        QTest::addColumn<double>("efficiency"); // percent
        QTest::newRow("1 m at 10 GHz, 100 %") << 1.0 << 10.0 << 100.0;
        QTest::newRow("0.3 m at 12 GHz, 55 %") << 0.3 << 12.0 << 55.0;
        QTest::newRow("3.7 m at 4 GHz, 10 %") << 3.7 << 4.0 << 10.0;
        QTest::newRow("30 m at 0.5 GHz, 100 %") << 30.0 << 0.5 << 100.0;
        QTest::newRow("2.4 m at 1.6 GHz, 70 %") << 2.4 << 1.6 << 70.0;
        QTest::newRow("0.6 m at 30 GHz, 10 %") << 0.6 << 30.0 << 10.0;
        QTest::newRow("4.5 m at 11 GHz, 55 %") << 4.5 << 11.0 << 55.0;
    }
    void physicsReadFromTheWindow()
    {
        QFETCH(double, diameter);
        QFETCH(double, frequency);
        QFETCH(double, efficiency);
        Module1::Tovrin &w = Module1::tovrin();
        QStringList problems;
        setAgainst(w.scrSCROLL, UpperFrequency, frequency, UpperDiameter, diameter, problems);
        setAgainst(w.scrSCROLL2, LowerDiameter, diameter, LowerFrequency, frequency, problems);

        const Window shown = grabWindow();
        const std::vector<Division> beamwidth = divisionsShown(shown, Beamwidth, problems);
        const double at3dB =
            readAt(beamwidth, Beamwidth, markShown(shown, w.lblCursor1, Beamwidth, problems).left,
                   problems);
        const double at10dB =
            readAt(beamwidth, Beamwidth, markShown(shown, w.lblCursor2, Beamwidth, problems).left,
                   problems);
        const double aboveEfficiency =
            columnOf(divisionsShown(shown, Efficiency, problems), Efficiency, efficiency, problems);
        const double gain =
            readAt(divisionsShown(shown, Gain, problems), Gain, aboveEfficiency, problems);
        const double range = readAt(divisionsShown(shown, Range, problems), Range,
                                    markShown(shown, w.lblCursor3, Range, problems).left, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));

        const double pixel = toolkit::TwipsPerPixel / shown.ratio;
        const double product = diameter * frequency;
        const Check checks[] = {
            {"3 dB beamwidth (degrees)", at3dB, 21.43 / product, beamwidthTolerance(pixel)},
            {"10 dB beamwidth (degrees)", at10dB, 39.90 / product, beamwidthTolerance(pixel)},
            {"gain (dBi)", gain, 20 * std::log10(product) + 10 * std::log10(efficiency) + 0.48,
             gainTolerance(pixel), Gain.logarithmic},
            {"far-field range (metres)", range, 7.071 * diameter * product, rangeTolerance(pixel)},
        };
        for (const Check &check : checks)
            QVERIFY2(check.apart() <= check.allowed, qPrintable(check.verdict()));
    }

    void startUpRangeStandsOnItsDivision()
    {
        // At start-up the right edge of the lower mark stands exactly on the
        // 100 m major division: no pixel between them, whatever the ratio.
        QStringList problems;
        const Window shown = grabWindow();
        const std::vector<Division> range = divisionsShown(shown, Range, problems);
        const Mark mark = markShown(shown, Module1::tovrin().lblCursor3, Range, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        QCOMPARE(readAt(range, Range, mark.right, problems), 100.0);
        QVERIFY(problems.isEmpty());
    }
};

DRAVICON_TEST_MAIN(ReadingsTest)
#include "tst_readings.moc"
