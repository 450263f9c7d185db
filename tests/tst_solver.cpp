// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/solver.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>

// Asking the nomogram from any side. For each of the twelve independent
// pairs of knowns, at dishes across the scales, the solver's slider values
// are written to the real sliders and both knowns are read back from where
// the strips then stand, to within a slider step; the dish found is the one
// the physics gives, 21.43/(D·f) and 39.90/(D·f) degrees, 20·log10(D·f) +
// 10·log10 η + 0.48 dBi and 7.071·D²·f metres. Pairs that fix the same thing,
// too few or too many knowns, and knowns beyond what the window can show
// are refused with their sentence, and an end a refusal names is taken.

namespace
{
using namespace Module1;
using namespace asking;
using Q = Quantity;

struct Dish {
    double diameter;
    double frequency;
};

// The knowns of a dish, from the physics, at efficiency 60 %.
constexpr double Efficiency = 60;
double physics(Q q, const Dish &d)
{
    const double df = d.diameter * d.frequency;
    switch (q) {
    case Q::Diameter:
        return d.diameter;
    case Q::Frequency:
        return d.frequency;
    case Q::Gain:
        return 20 * std::log10(df) + 10 * std::log10(Efficiency) + 0.48;
    case Q::Beamwidth3dB:
        return 21.43 / df;
    case Q::Beamwidth10dB:
        return 39.90 / df;
    case Q::Range:
        return 7.071 * d.diameter * df;
    case Q::Efficiency:
        break;
    }
    return Efficiency;
}

// A known as the window shows it, read where the real strips and marks stand:
// the gain above the efficiency, a beamwidth under its mark, the range under
// its mark, and for the diameter and the frequency the frequency that stands
// under that diameter on the upper nomogram (and over it on the lower).
struct Shown {
    double upperFrequencyUnderDiameter;
    double lowerFrequencyUnderDiameter;
    double gain;
    double beamwidth3dB;
    double beamwidth10dB;
    double range;
};
Shown shownFor(double diameter)
{
    const Tovrin &w = tovrin();
    return {
        UpperFrequencyLaw.extendedValueAt(w.picPICA.Left() + UpperDiameterLaw.x(diameter) -
                                          w.picPICB.Left()),
        LowerFrequencyLaw.extendedValueAt(w.picPICG.Left() + LowerDiameterLaw.x(diameter) -
                                          w.picPICH.Left()),
        GainLaw.extendedValueAt(w.picPICE.Left() + EfficiencyLaw.x(Efficiency) - w.picPICD.Left()),
        BeamwidthLaw.extendedValueAt(w.lblCursor1.Left() - w.picPICC.Left()),
        BeamwidthLaw.extendedValueAt(w.lblCursor2.Left() - w.picPICC.Left()),
        RangeLaw.extendedValueAt(w.lblCursor3.Left() - w.picPICF.Left())};
}

// One slider step of 10, in decades of the scale read (or in dB): the upper
// strips move 3.125 twips on 2000-twip decades and 100 twips a dB; the lower
// diameter strip 1.25 twips against 1000-twip decades of frequency, the range
// strip 2.5 twips on 2000-twip decades.
constexpr double UpperStep = 3.125 / 2000;
constexpr double GainStep = 3.125 / 100;
constexpr double LowerStep = 1.25 / 1000;
constexpr double RangeStep = 2.5 / 2000;

double decadesApart(double a, double b)
{
    return std::abs(std::log10(a / b));
}

const char *nameOf(Q q)
{
    return infoOf(q).name;
}

Asked ask(Q a, double va, Q b, double vb)
{
    Asked asked;
    asked.efficiency = Efficiency;
    return asked.with(a, va).with(b, vb);
}
} // namespace

Q_DECLARE_METATYPE(asking::Quantity)

class SolverTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::startProgram(); }

    void everyPairGivesItsDish_data()
    {
        QTest::addColumn<Q>("a");
        QTest::addColumn<Q>("b");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("frequency");
        const Q all[] = {Q::Diameter,     Q::Frequency,     Q::Gain,
                         Q::Beamwidth3dB, Q::Beamwidth10dB, Q::Range};
        const Dish dishes[] = {{1, 10}, {0.3, 12}, {2.4, 1.6}, {10, 4}};
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j) {
                const bool upperTwice = i >= 2 && i <= 4 && j >= 2 && j <= 4;
                if (upperTwice)
                    continue;
                for (const Dish &d : dishes)
                    QTest::addRow("%s, %s: %g m, %g GHz", nameOf(all[i]), nameOf(all[j]),
                                  d.diameter, d.frequency)
                        << all[i] << all[j] << d.diameter << d.frequency;
            }
    }
    void everyPairGivesItsDish()
    {
        QFETCH(Q, a);
        QFETCH(Q, b);
        QFETCH(double, diameter);
        QFETCH(double, frequency);
        const Dish dish{diameter, frequency};
        const Solved s = solve(ask(a, physics(a, dish), b, physics(b, dish)));
        QVERIFY2(s.solution, s.refusal.c_str());
        const Solution &answer = *s.solution;
        QCOMPARE(answer.first, a);
        QCOMPARE(answer.second, b);

        // The physics' dish, to a few slider steps and the formulas' four
        // figures.
        const double allowed = 4 * UpperStep + 4e-4;
        QVERIFY2(decadesApart(answer.diameter, diameter) < allowed,
                 qPrintable(QString::number(answer.diameter)));
        QVERIFY2(decadesApart(answer.frequency, frequency) < allowed,
                 qPrintable(QString::number(answer.frequency)));

        // The window, set so, shows both knowns and the dish aligned.
        Tovrin &w = tovrin();
        w.scrSCROLL.setValue(answer.upper);
        QVERIFY(answer.lower);
        w.scrSCROLL2.setValue(*answer.lower);
        const Shown shown = shownFor(answer.diameter);
        QVERIFY(decadesApart(shown.upperFrequencyUnderDiameter, answer.frequency) <= UpperStep);
        QVERIFY(decadesApart(shown.lowerFrequencyUnderDiameter, answer.frequency) <= LowerStep);
        for (Q known : {a, b}) {
            const double asked = physics(known, dish);
            switch (known) {
            case Q::Diameter:
                QVERIFY(decadesApart(answer.diameter, asked) < 1e-12);
                break;
            case Q::Frequency:
                QVERIFY(decadesApart(answer.frequency, asked) < 1e-12);
                break;
            case Q::Gain:
                QVERIFY2(std::abs(shown.gain - asked) <= GainStep,
                         qPrintable(QString::number(shown.gain)));
                break;
            case Q::Beamwidth3dB:
                QVERIFY(decadesApart(shown.beamwidth3dB, asked) <= UpperStep);
                break;
            case Q::Beamwidth10dB:
                QVERIFY(decadesApart(shown.beamwidth10dB, asked) <= UpperStep);
                break;
            case Q::Range:
                QVERIFY2(decadesApart(shown.range, asked) <= RangeStep,
                         qPrintable(QString::number(shown.range)));
                break;
            case Q::Efficiency:
                break;
            }
        }
    }

    void refused_data()
    {
        QTest::addColumn<Asked>("asked");
        QTest::addColumn<QString>("refusal");
        const QString choices = QStringLiteral(
            "diameter, frequency, gain, 3 dB beamwidth, 10 dB beamwidth and far-field range");
        QTest::newRow("nothing") << Asked{} << QStringLiteral("Give two of %1.").arg(choices);
        QTest::newRow("one") << Asked{}.with(Q::Gain, 40)
                             << QStringLiteral("Give one more of the %1: the gain alone does "
                                               "not fix a dish.")
                                    .arg(choices);
        QTest::newRow("three")
            << Asked{}.with(Q::Diameter, 1).with(Q::Frequency, 10).with(Q::Range, 70)
            << QStringLiteral("Give only two of the %1: 3 are given.").arg(choices);
        QTest::newRow("gain and a beamwidth")
            << Asked{}.with(Q::Gain, 40).with(Q::Beamwidth3dB, 2)
            << QStringLiteral("The gain and the 3 dB beamwidth both fix D·f, the upper slider: "
                              "give one of them with the diameter, the frequency or the "
                              "far-field range.");
        QTest::newRow("the two beamwidths")
            << Asked{}.with(Q::Beamwidth3dB, 2).with(Q::Beamwidth10dB, 4)
            << QStringLiteral("The 3 dB beamwidth and the 10 dB beamwidth both fix D·f, the "
                              "upper slider: give one of them with the diameter, the frequency "
                              "or the far-field range.");
    }
    void refused()
    {
        QFETCH(Asked, asked);
        QFETCH(QString, refusal);
        const Solved s = solve(asked);
        QVERIFY(!s.solution);
        QCOMPARE(QString::fromStdString(s.refusal), refusal);
    }

    void beyondWhatTheWindowShows_data()
    {
        QTest::addColumn<Q>("a");
        QTest::addColumn<double>("va");
        QTest::addColumn<Q>("b");
        QTest::addColumn<double>("vb");
        QTest::addColumn<QString>("start"); // of the refusal, before the range
        QTest::newRow("a frequency past the upper slider")
            << Q::Diameter << 100.0 << Q::Frequency << 50.0
            << "The window cannot show this frequency with a diameter of 100 m: it shows ";
        QTest::newRow("a beamwidth that puts the frequency off its scale")
            << Q::Diameter << 0.1 << Q::Beamwidth3dB << 0.05
            << "The window cannot show this 3 dB beamwidth with a diameter of 0.1 m: it shows ";
        QTest::newRow("a range that puts the diameter off its scale")
            << Q::Frequency << 0.01 << Q::Range << 9000.0
            << "The window cannot show this far-field range with a frequency of 0.01 GHz: it "
               "shows ";
        QTest::newRow("a stretch narrower than three figures")
            << Q::Gain << 69.766 << Q::Range << 2.0
            << "The window cannot show this far-field range with a gain of 69.766 dBi: it shows ";
        QTest::newRow("a beamwidth at the scale's end that reads beyond it once set")
            << Q::Frequency << 1.0 << Q::Beamwidth3dB << 100.0
            << "The window cannot show this 3 dB beamwidth with a frequency of 1 GHz: it shows ";
        QTest::newRow("a beamwidth at the other end")
            << Q::Frequency << 10.0 << Q::Beamwidth3dB << 0.03
            << "The window cannot show this 3 dB beamwidth with a frequency of 10 GHz: it shows ";
        QTest::newRow("a gain of 0 dBi, on the scale's end")
            << Q::Diameter << 1.0 << Q::Gain << 0.0
            << "The window cannot show this gain with a diameter of 1 m: it shows ";
        QTest::newRow("a 10 dB beamwidth a hair inside the scale's end")
            << Q::Diameter << 1.0 << Q::Beamwidth10dB << 99.99
            << "The window cannot show this 10 dB beamwidth with a diameter of 1 m: it shows ";
        QTest::newRow("a gain with a range, no dish on the scales")
            << Q::Gain << 70.0 << Q::Range << 2.0
            << "No far-field range can be set with a gain of 70 dBi on these scales.";
    }
    // Refused with the stretch of the second known the window can show with
    // the first as given, its ends in order and apart however narrow it is;
    // both ends of it are taken and read back as numbers, and a little
    // beyond either is refused.
    void beyondWhatTheWindowShows()
    {
        QFETCH(Q, a);
        QFETCH(double, va);
        QFETCH(Q, b);
        QFETCH(double, vb);
        QFETCH(QString, start);
        const Solved s = solve(ask(a, va, b, vb));
        QVERIFY(!s.solution);
        QCOMPARE(s.refused, std::optional<Q>(b));
        const QString refusal = QString::fromStdString(s.refusal);
        QVERIFY2(refusal.startsWith(start), qPrintable(refusal));
        if (!refusal.endsWith(QStringLiteral(" it shows "), Qt::CaseSensitive) &&
            refusal.startsWith(QStringLiteral("No ")))
            return;
        const QStringList ends =
            refusal.mid(start.size()).section(QLatin1Char(' '), 0, 2).split(QStringLiteral(" to "));
        QCOMPARE(ends.size(), 2);
        const double low = ends[0].toDouble();
        const double high = ends[1].toDouble();
        QVERIFY(low < high);
        QVERIFY2(solve(ask(a, va, b, low)).solution, qPrintable(refusal));
        QVERIFY2(solve(ask(a, va, b, high)).solution, qPrintable(refusal));
        // Taken, each end reads back as a number where the window shows it.
        for (const double end : {low, high}) {
            const Solution taken = *solve(ask(a, va, b, end)).solution;
            const Readings r = readingsAt(taken.upper, taken.lower.value_or(StartUpValue));
            const std::optional<double> read = b == Q::Gain            ? r.gainAt(Efficiency)
                                               : b == Q::Beamwidth3dB  ? r.beamwidth3dB
                                               : b == Q::Beamwidth10dB ? r.beamwidth10dB
                                               : b == Q::Range         ? r.farFieldRange
                                                                       : std::optional<double>(end);
            QVERIFY2(read, qPrintable(QString::number(end, 'g', 17)));
        }
        const ScaleLaw &law = infoOf(b).law;
        if (low * 0.99 >= law.low)
            QVERIFY(!solve(ask(a, va, b, low * 0.99)).solution);
        if (high * 1.01 <= law.high)
            QVERIFY(!solve(ask(a, va, b, high * 1.01)).solution);
    }
};

DRAVICON_TEST_MAIN(SolverTest)
#include "tst_solver.moc"
