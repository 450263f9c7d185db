#include "support/lowerscales.h"
#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>

// The efficiency scale as its strip's retained image shows it: one decade
// from 10 % to 100 %, the divisions standing on the strip's top edge, three
// labels under the axis and the title to the right of the scale.

namespace
{
using lowerscales::Division;
using lowerscales::Divisions;
using scalecheck::dev;

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// An efficiency of η % stands 1000 twips per decade right of the 10 % division.
double xOf(double percent)
{
    return 200 + 1000 * std::log10(percent / 10);
}

Divisions at(const QList<double> &percents, double top, double bottom)
{
    Divisions marks;
    for (double p : percents)
        marks << Division{xOf(p), top, bottom};
    return marks;
}

Divisions majors()
{
    return at({10, 100}, 0, 150);
}

Divisions minors()
{
    return at({20, 30, 40, 60, 70, 80, 90}, 0, 100) + at({50}, 0, 150);
}

struct Text {
    const char *text;
    double x;
    double y;
};

// Where the scale's table puts them; "50" stands at a fixed 800, not 50
// twips left of its division as the other two do.
const Text texts[] = {
    {"10", 150, 200},
    {"50", 800, 200},
    {"100", 1150, 200},
    {"Efficiency (%)", 1500, 150},
};

const QImage &strip()
{
    return testsupport::stripImage(Module1::tovrin().picPICE);
}
} // namespace

class PiceTest : public QObject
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

        QTest::newRow("red majors") << Red << majors() << 2 << 0.0 << 500.0 << 0.0;
        QTest::newRow("blue minors") << Blue << minors() << 8 << 0.0 << 500.0 << 0.0;
        // No fine divisions: nothing black stands across the axis.
        QTest::newRow("no foreground divisions")
            << Black << Divisions() << 0 << 0.0 << 150.0 << 30.0;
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

    // Foreground from the 10 % division to the 100 % division at y 100, where
    // no division covers it; nothing of it beyond the ends.
    void axis()
    {
        const QStringList problems =
            lowerscales::axisProblems(strip(), 100, 200, 1200, {Red, Blue});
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

    // Dark ink only where the axis or a text stands: no label for 20 ... 90,
    // nothing left of the label "10".
    void nothingElse()
    {
        const QImage &image = strip();
        QList<QRect> allowed{lowerscales::strokeArea(image, 200, 100, 1200, 100)};
        for (const Text &t : texts)
            allowed << lowerscales::textArea(image, QString::fromLatin1(t.text), 8, t.x, t.y);
        const QStringList stray = lowerscales::strayInk(image, allowed);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1String("; "))));
    }

    void failedStatementIsReportedAndSkipped_data()
    {
        QTest::addColumn<QString>("operation"); // refused on picPICE ...
        QTest::addColumn<int>("occurrence");    // ... the n-th time it is asked for
        QTest::addColumn<bool>("axisDrawn");
        QTest::addColumn<QString>("missingText");

        QTest::newRow("axis line") << "Line" << 1 << false << QString();
        QTest::newRow("label 50") << "Print" << 2 << true << "50";
    }

    // A refused statement is reported once under PICE's own head and skipped;
    // the rest of the scale is drawn.
    void failedStatementIsReportedAndSkipped()
    {
        QFETCH(QString, operation);
        QFETCH(int, occurrence);
        QFETCH(bool, axisDrawn);
        QFETCH(QString, missingText);
        const auto restore = qScopeGuard([] { testsupport::startProgram(); });

        QCOMPARE(lowerscales::startRefusing("picPICE", operation, occurrence),
                 QStringList{QStringLiteral("Error in PICE()  Error number is  5")});
        const QImage &image = strip();
        QCOMPARE(lowerscales::axisProblems(image, 100, 200, 1200, {Red, Blue}).isEmpty(),
                 axisDrawn);
        const QStringList problems = lowerscales::divisionProblems(
            image, Blue, at({20, 30, 40, 60, 70, 80, 90}, 0, 100) + at({50}, 0, 150), 0,
            image.height() - 1, 1);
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
DRAVICON_TEST_MAIN(PiceTest)
#include "tst_pice.moc"
