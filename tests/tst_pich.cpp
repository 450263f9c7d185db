#include "support/lowerscales.h"
#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>

// The lower frequency scale as its strip's retained image shows it: 0.01 GHz
// at the left to 100 GHz at the right, 1000 twips per decade, the divisions
// standing on the strip's top edge, labels under the axis and the title under
// them. Only 1.2, 1.4, 1.6 and 1.8 of each decade have fine divisions.

namespace
{
using lowerscales::Division;
using lowerscales::Divisions;
using scalecheck::dev;

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// A frequency of f GHz stands 1000 twips per decade right of the 1 GHz
// division at 2300.
double xOf(double gigahertz)
{
    return 2300 + 1000 * std::log10(gigahertz);
}

Divisions at(const QList<double> &gigahertz, double top, double bottom)
{
    Divisions marks;
    for (double f : gigahertz)
        marks << Division{xOf(f), top, bottom};
    return marks;
}

const QList<double> Decades{0.01, 0.1, 1, 10};

Divisions majors()
{
    return at({0.01, 0.1, 1, 10, 100}, 0, 150);
}

Divisions minors()
{
    return at(lowerscales::overDecades({2, 3, 4, 6, 7, 8, 9}, Decades), 0, 100) +
           at(lowerscales::overDecades({5}, Decades), 0, 150);
}

Divisions fineDivisions()
{
    return at(lowerscales::overDecades({1.2, 1.4, 1.6, 1.8}, Decades), 30, 100);
}

struct Text {
    const char *text;
    double x;
    double y;
};

// Where the scale's table puts them: decade labels 20 twips left of their
// divisions, the labels of the fives 90.
const Text texts[] = {
    {"0.01", 280, 170}, {"0.05", 908.97, 170},
    {"0.1", 1280, 170}, {"0.5", 1908.97, 170},
    {"1", 2280, 170},   {"5", 2908.97, 170},
    {"10", 3280, 170},  {"50", 3908.97, 170},
    {"100", 4280, 170}, {"Frequency (GHz)", 1900, 350},
};

const QImage &strip()
{
    return testsupport::stripImage(Module1::tovrin().picPICH);
}
} // namespace

class PichTest : public QObject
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

        QTest::newRow("red majors") << Red << majors() << 5 << 0.0 << 670.0 << 0.0;
        QTest::newRow("blue minors") << Blue << minors() << 32 << 0.0 << 670.0 << 0.0;
        QTest::newRow("foreground fine divisions")
            << Black << fineDivisions() << 16 << 0.0 << 170.0 << 40.0;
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

    // Foreground from the 0.01 GHz division to the 100 GHz division at y 100,
    // where no division covers it; nothing of it beyond the ends.
    void axis()
    {
        const QStringList problems =
            lowerscales::axisProblems(strip(), 100, 300, 4300, {Red, Blue});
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

    // Dark ink only where the axis, a fine division or a text stands: nothing
    // below 0.01 GHz or above 100 GHz but the labels' own ends.
    void nothingElse()
    {
        const QImage &image = strip();
        QList<QRect> allowed{lowerscales::strokeArea(image, 300, 100, 4300, 100)};
        for (const Division &d : fineDivisions())
            allowed << lowerscales::strokeArea(image, d.x, d.top, d.x, d.bottom);
        for (const Text &t : texts)
            allowed << lowerscales::textArea(image, QString::fromLatin1(t.text), 8, t.x, t.y);
        const QStringList stray = lowerscales::strayInk(image, allowed);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1String("; "))));
    }

    void failedStatementIsReportedAndSkipped_data()
    {
        QTest::addColumn<QString>("operation"); // refused on picPICH ...
        QTest::addColumn<int>("occurrence");    // ... the n-th time it is asked for
        QTest::addColumn<bool>("axisDrawn");
        QTest::addColumn<QString>("missingText");

        QTest::newRow("axis line") << "Line" << 1 << false << QString();
        QTest::newRow("label of a five, inside its loop") << "Print" << 7 << true << "0.5";
    }

    // A refused statement is reported once under PICH's own head and skipped;
    // the loop it stood in and the rest of the scale go on.
    void failedStatementIsReportedAndSkipped()
    {
        QFETCH(QString, operation);
        QFETCH(int, occurrence);
        QFETCH(bool, axisDrawn);
        QFETCH(QString, missingText);
        const auto restore = qScopeGuard([] { testsupport::startProgram(); });

        QCOMPARE(lowerscales::startRefusing("picPICH", operation, occurrence),
                 QStringList{QStringLiteral("Error in PICH()  Error number is  5")});
        const QImage &image = strip();
        QCOMPARE(lowerscales::axisProblems(image, 100, 300, 4300, {Red, Blue}).isEmpty(),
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
DRAVICON_TEST_MAIN(PichTest)
#include "tst_pich.moc"
