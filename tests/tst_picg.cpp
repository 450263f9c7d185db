#include "support/lowerscales.h"
#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>

// The lower diameter scale as its strip's retained image shows it: 100 m at
// the left to 0.1 m at the right, the divisions hanging from the axis towards
// the bottom edge, labels above the axis and the title above them. Unlike the
// upper diameter scale, its axis and fine divisions are in the foreground
// colour.

namespace
{
using lowerscales::Division;
using lowerscales::Divisions;
using scalecheck::dev;

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// A diameter of d metres stands 2000 twips per decade left of the 1 m
// division at 4600.
double xOf(double metres)
{
    return 4600 - 2000 * std::log10(metres);
}

Divisions at(const QList<double> &metres, double top, double bottom)
{
    Divisions marks;
    for (double m : metres)
        marks << Division{xOf(m), top, bottom};
    return marks;
}

const QList<double> Decades{0.1, 1, 10};

// With the strip 670 twips high: axis at 550, majors from 500 down to 650.
Divisions majors()
{
    return at({0.1, 1, 10, 100}, 500, 650);
}

Divisions minors()
{
    return at(lowerscales::overDecades({2, 3, 4, 6, 7, 8, 9}, Decades), 550, 650) +
           at(lowerscales::overDecades({5}, Decades), 500, 650);
}

Divisions fineDivisions()
{
    const QList<double> mantissas{1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.2,
                                  2.4, 2.6, 2.8, 3.2, 3.4, 3.6, 3.8, 4.5, 5.6};
    return at(lowerscales::overDecades(mantissas, Decades), 550, 590);
}

struct Text {
    const char *text;
    double x;
    double y;
};

// Label places as the scale's table gives them: 50 twips left of the division.
const Text texts[] = {
    {"100", 550, 300},  {"50", 1152.06, 300},
    {"10", 2550, 300},  {"5", 3152.06, 300},
    {"1", 4550, 300},   {"0.5", 5152.06, 300},
    {"0.1", 6550, 300}, {"Antenna Diameter (metres)", 2600, 100},
};

const QImage &strip()
{
    return testsupport::stripImage(Module1::tovrin().picPICG);
}
} // namespace

class PicgTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::MessageBoxes boxes;
        testsupport::startProgram();
        QCOMPARE(boxes.texts, QStringList());
    }

    void divisions_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<Divisions>("expected");
        QTest::addColumn<int>("count");       // as many strokes of the colour as the scale has
        QTest::addColumn<double>("bandTop");  // rows searched, twips: keeps text and the axis
        QTest::addColumn<double>("bandEnd");  // out of the search
        QTest::addColumn<double>("minTwips"); // shortest stroke counted

        QTest::newRow("red majors") << Red << majors() << 4 << 0.0 << 670.0 << 0.0;
        QTest::newRow("blue minors") << Blue << minors() << 24 << 0.0 << 670.0 << 0.0;
        QTest::newRow("foreground fine divisions")
            << Black << fineDivisions() << 57 << 500.0 << 670.0 << 30.0;
    }

    // Every division where the law puts it, one logical pixel wide, of its
    // length and colour; no other stroke of that colour.
    void divisions()
    {
        QFETCH(QColor, colour);
        QFETCH(Divisions, expected);
        QFETCH(int, count);
        QFETCH(double, bandTop);
        QFETCH(double, bandEnd);
        QFETCH(double, minTwips);
        const QImage &image = strip();
        const int first = dev(bandTop, image), last = dev(bandEnd, image) - 1;
        const int minRows = std::max(1, int(std::ceil(minTwips / 15 * image.devicePixelRatio())));

        const QStringList problems =
            lowerscales::divisionProblems(image, colour, expected, first, last, minRows);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        QCOMPARE(int(scalecheck::verticalStrokes(image, colour, minRows, first, last).size()),
                 count);
    }

    // Foreground, not red, from the 100 m division to the 0.1 m division at
    // y 550, where no division covers it; nothing of it beyond the ends.
    void axis()
    {
        const QStringList problems =
            lowerscales::axisProblems(strip(), 550, 600, 6600, {Red, Blue});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 8).join(QLatin1String("; "))));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("currentX");
        QTest::addColumn<double>("currentY");

        for (const Text &t : texts)
            QTest::newRow(t.text) << QString::fromLatin1(t.text) << t.x << t.y;
    }

    // Each text as printed alone at 8 points with its top-left corner at its
    // CurrentX and CurrentY: not centred on its division.
    void labels()
    {
        QFETCH(QString, text);
        QFETCH(double, currentX);
        QFETCH(double, currentY);
        const QStringList problems =
            lowerscales::textProblems(strip(), text, 8, currentX, currentY, 3);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    }

    // Dark ink only where the axis, a fine division or a text stands.
    void nothingElse()
    {
        const QImage &image = strip();
        QList<QRect> allowed{lowerscales::strokeArea(image, 600, 550, 6600, 550)};
        for (const Division &d : fineDivisions())
            allowed << lowerscales::strokeArea(image, d.x, d.top, d.x, d.bottom);
        for (const Text &t : texts)
            allowed << lowerscales::textArea(image, QString::fromLatin1(t.text), 8, t.x, t.y);
        const QStringList stray = lowerscales::strayInk(image, allowed);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1String("; "))));
    }

    void failedStatementIsReportedAndSkipped_data()
    {
        QTest::addColumn<QString>("operation"); // refused on picPICG ...
        QTest::addColumn<int>("occurrence");    // ... the n-th time it is asked for
        QTest::addColumn<bool>("axisDrawn");
        QTest::addColumn<QString>("missingText");

        QTest::newRow("axis line") << "Line" << 1 << false << QString();
        QTest::newRow("second label, inside its loop") << "Print" << 2 << true << "10";
    }

    // A refused statement is reported once under PICG's own head and skipped;
    // the loop it stood in and the rest of the scale go on.
    void failedStatementIsReportedAndSkipped()
    {
        QFETCH(QString, operation);
        QFETCH(int, occurrence);
        QFETCH(bool, axisDrawn);
        QFETCH(QString, missingText);
        const auto restore = qScopeGuard([] { testsupport::startProgram(); });

        QCOMPARE(lowerscales::startRefusing("picPICG", operation, occurrence),
                 QStringList{QStringLiteral("Error in PICG()  Error number is  5")});
        const QImage &image = strip();
        QCOMPARE(lowerscales::axisProblems(image, 550, 600, 6600, {Red, Blue}).isEmpty(),
                 axisDrawn);
        const QStringList problems =
            lowerscales::divisionProblems(image, Red, majors(), 0, image.height() - 1, 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        for (const Text &t : texts) {
            const QString text = QString::fromLatin1(t.text);
            const bool shows =
                !scalecheck::inkBox(image, lowerscales::textArea(image, text, 8, t.x, t.y))
                     .isNull();
            QVERIFY2(shows == (text != missingText), t.text);
        }
    }
};

DRAVICON_ALSO_AT_RATIO_2
DRAVICON_TEST_MAIN(PicgTest)
#include "tst_picg.moc"
