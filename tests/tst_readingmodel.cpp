// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/reading.h"
#include "support/readings.h"
#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

// The reading model against the picture and against the physics: every
// division the scale procedures drew stands where the model's law puts its
// value, each law ends where its scale's drawn divisions end, the model's
// fixed places are the window's, and the readings at a
// table of slider values are the Overview's formulas to a thousandth.

namespace
{
const readings::Scale *const Scales[] = {
    &readings::UpperDiameter, &readings::UpperFrequency, &readings::Beamwidth,
    &readings::Gain,          &readings::Efficiency,     &readings::Range,
    &readings::LowerDiameter, &readings::LowerFrequency,
};

bool near(double read, double physics, double relative = 1e-3)
{
    return std::abs(read - physics) <= relative * std::abs(physics);
}

QString text(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 6) : QStringLiteral("beyond");
}
} // namespace

class ReadingModelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::startProgram(); }

    void divisionsStandAtTheLawsPlaces_data()
    {
        QTest::addColumn<int>("scale");
        for (int i = 0; i < int(std::size(Scales)); ++i)
            QTest::newRow((Module1::tovrin().*Scales[i]->strip).Name().c_str()) << i;
    }
    // Each drawn division, colour by colour, found in the strip's retained
    // image within a device pixel of the model's x for one of its values, and
    // as many strokes as values.
    void divisionsStandAtTheLawsPlaces()
    {
        QFETCH(int, scale);
        const readings::Scale &shown = *Scales[scale];
        const toolkit::PictureBox &box = Module1::tovrin().*shown.strip;
        const Module1::ScaleLaw *law = Module1::lawOfStrip(box.Name().c_str());
        QVERIFY(law);
        const QImage &image = testsupport::stripImage(box);
        const int top = scalecheck::dev(shown.bandTop, image);
        const int bottom = scalecheck::dev(shown.bandBottom, image);
        QStringList problems;
        // The outermost columns any division stands in.
        double first = image.width();
        double last = -1;
        for (const readings::Kind &kind : shown.kinds) {
            const std::vector<scalecheck::Stroke> strokes =
                scalecheck::verticalStrokes(image, kind.colour, bottom - top + 1, top, bottom);
            for (const scalecheck::Stroke &s : strokes) {
                first = std::min(first, double(s.left));
                last = std::max(last, double(s.left));
            }
            if (strokes.size() != kind.values.size())
                problems << QStringLiteral("%1 strokes of %2 for %3 values")
                                .arg(strokes.size())
                                .arg(kind.colour.name())
                                .arg(kind.values.size());
            for (double value : kind.values) {
                QVERIFY(value >= law->low && value <= law->high);
                const double column = law->x(value) / 15.0 * image.devicePixelRatio();
                bool found = false;
                for (const scalecheck::Stroke &s : strokes)
                    found = found || std::abs(s.left - column) <= 1.0;
                if (!found)
                    problems << QStringLiteral("no division of %1 within a device pixel of "
                                               "column %2")
                                    .arg(value)
                                    .arg(column);
            }
        }
        // The law reads nothing beyond the drawn part: its ends are the
        // outermost divisions drawn.
        const double lowColumn = law->x(law->low) / 15.0 * image.devicePixelRatio();
        const double highColumn = law->x(law->high) / 15.0 * image.devicePixelRatio();
        if (std::abs(std::min(lowColumn, highColumn) - first) > 1.0 ||
            std::abs(std::max(lowColumn, highColumn) - last) > 1.0)
            problems << QStringLiteral("the law's ends stand at columns %1 and %2, the drawn "
                                       "divisions run from %3 to %4")
                            .arg(lowColumn)
                            .arg(highColumn)
                            .arg(first)
                            .arg(last);
        VERIFY_NO_PROBLEMS(problems);
    }

    // The model reads at the places the window has its fixed strips and marks.
    void fixedPlacesAreTheWindows()
    {
        const Module1::Tovrin &w = Module1::tovrin();
        QCOMPARE(double(w.picPICA.Left()), Module1::Fixed.picPICA);
        QCOMPARE(double(w.picPICE.Left()), Module1::Fixed.picPICE);
        QCOMPARE(double(w.picPICH.Left()), Module1::Fixed.picPICH);
        QCOMPARE(double(w.lblCursor1.Left()), Module1::Fixed.lblCursor1);
        QCOMPARE(double(w.lblCursor2.Left()), Module1::Fixed.lblCursor2);
        QCOMPARE(double(w.lblCursor3.Left()), Module1::Fixed.lblCursor3);
    }

    // At every value of a slider the model reads its strips at the very
    // Left the window puts them at in single precision, so that readings
    // at a value are the window's and a place between values is read by
    // the same laws.
    void readsAtTheWindowsLefts()
    {
        Module1::Tovrin &w = Module1::tovrin();
        struct Sliding {
            toolkit::HScrollBar &slider;
            const toolkit::PictureBox &strip;
            const Module1::SliderLaw &law;
        };
        const Sliding sliding[] = {{w.scrSCROLL, w.picPICB, Module1::PICBSlides},
                                   {w.scrSCROLL, w.picPICC, Module1::PICCSlides},
                                   {w.scrSCROLL, w.picPICD, Module1::PICDSlides},
                                   {w.scrSCROLL2, w.picPICF, Module1::PICFSlides},
                                   {w.scrSCROLL2, w.picPICG, Module1::PICGSlides}};
        for (int value = Module1::SliderMin; value <= Module1::SliderMax; ++value) {
            w.scrSCROLL.setValue(value);
            w.scrSCROLL2.setValue(value);
            for (const Sliding &s : sliding)
                if (double(s.strip.Left()) != s.law.leftAt(value))
                    QFAIL(qPrintable(QStringLiteral("%1 at %2: Left %3, read at %4")
                                         .arg(QString::fromStdString(s.strip.Name()))
                                         .arg(value)
                                         .arg(double(s.strip.Left()), 0, 'g', 17)
                                         .arg(s.law.leftAt(value), 0, 'g', 17)));
        }
        w.scrSCROLL.setValue(Module1::StartUpValue);
        w.scrSCROLL2.setValue(Module1::StartUpValue);
    }

    void readingsAreThePhysics_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        for (int upper : {0, 1000, 1371, 5000, 16380, 23916, 24000, 32767})
            QTest::addRow("upper %d", upper) << upper << 16380;
        for (int lower : {0, 7080, 16380, 30000, 32767})
            QTest::addRow("lower %d", lower) << 16380 << lower;
    }
    // A reading is there exactly when the physics' value lies on its scale.
    void readingsAreThePhysics()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        const Module1::Readings r = Module1::readingsAt(upper, lower);
        const double df = r.diameterTimesFrequency;
        const double d2f = r.diameterSquaredTimesFrequency;
        // D·f from the slider's own coupling: 6400 units a decade.
        QVERIFY(near(df, 3.2257 * std::pow(10.0, (16380 - upper) / 6400.0)));
        QVERIFY(near(d2f, 14.538 * std::pow(10.0, (lower - 16380) / 8000.0)));
        struct Expected {
            const char *name;
            std::optional<double> read;
            double physics;
            const Module1::ScaleLaw &law;
        };
        const Expected expected[] = {
            {"3 dB", r.beamwidth3dB, 21.43 / df, Module1::BeamwidthLaw},
            {"10 dB", r.beamwidth10dB, 39.90 / df, Module1::BeamwidthLaw},
            {"gain 100 %", r.gainAt100, 20 * std::log10(df) + 20 + 0.48, Module1::GainLaw},
            {"gain 55 %", r.gainAt(55), 20 * std::log10(df) + 10 * std::log10(55) + 0.48,
             Module1::GainLaw},
            {"range", r.farFieldRange, 7.071 * d2f, Module1::RangeLaw},
        };
        for (const Expected &e : expected) {
            const QString what = QStringLiteral("%1: read %2, physics %3")
                                     .arg(QLatin1String(e.name), text(e.read))
                                     .arg(e.physics);
            if (e.read)
                QVERIFY2(near(*e.read, e.physics), qPrintable(what));
            else // beyond, with a thousandth to spare at the ends
                QVERIFY2(e.physics < e.law.low * 1.001 || e.physics > e.law.high * 0.999,
                         qPrintable(what));
        }
        QVERIFY(!r.gainAt(9.9) && !r.gainAt(101));
    }

    void slidersSetTheAlignment_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("frequency");
        QTest::newRow("1 m, 10 GHz") << 1.0 << 10.0;
        QTest::newRow("0.3 m, 12 GHz") << 0.3 << 12.0;
        QTest::newRow("30 m, 0.5 GHz") << 30.0 << 0.5;
    }
    // The value found for an entry puts f under D (and D over f) to half a
    // slider unit.
    void slidersSetTheAlignment()
    {
        QFETCH(double, diameter);
        QFETCH(double, frequency);
        const std::optional<int> upper = Module1::upperValueFor(diameter, frequency);
        const std::optional<int> lower = Module1::lowerValueFor(diameter, frequency);
        QVERIFY(upper && lower);
        const Module1::Readings r = Module1::readingsAt(*upper, *lower);
        // Half a unit: 0.16 twips on a 2000-twip decade, 0.06 on the lower.
        QVERIFY(std::abs(std::log10(r.diameterTimesFrequency / (diameter * frequency))) <
                0.5 / 6400 + 1e-6);
        QVERIFY(std::abs(std::log10(r.diameterSquaredTimesFrequency /
                                    (diameter * diameter * frequency))) < 0.5 / 8000 + 1e-6);
    }
};

DRAVICON_TEST_MAIN(ReadingModelTest)
#include "tst_readingmodel.moc"
