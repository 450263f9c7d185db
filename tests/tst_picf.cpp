#include "support/lowerscales.h"
#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>

// The far-field range scale as its strip's retained image shows it: 10,000 m
// at the left to 1 m at the right, every division hanging from the top edge,
// the labels under the axis and the title with its formula 2D²/λ.

namespace
{
using lowerscales::Division;
using lowerscales::Divisions;
using scalecheck::dev;

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// A range of R metres stands 2000 twips per decade left of the 1 m division.
double xOf(double metres)
{
    return 8600 - 2000 * std::log10(metres);
}

Divisions at(const QList<double> &metres, double top, double bottom)
{
    Divisions marks;
    for (double m : metres)
        marks << Division{xOf(m), top, bottom};
    return marks;
}

const QList<double> Decades{1, 10, 100, 1000};

Divisions majors()
{
    return at({1, 10, 100, 1000, 10000}, 0, 150);
}

Divisions minors()
{
    return at(lowerscales::overDecades({2, 3, 4, 6, 7, 8, 9}, Decades), 0, 100) +
           at(lowerscales::overDecades({5}, Decades), 0, 150);
}

Divisions fineDivisions()
{
    const QList<double> mantissas{1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.2,
                                  2.4, 2.6, 2.8, 3.2, 3.4, 3.6, 3.8, 4.5, 5.6};
    return at(lowerscales::overDecades(mantissas, Decades), 30, 100);
}

struct Text {
    const char *text;
    double points;
    double x;
    double y;
};

// Label places as the scale's table gives them: 50 twips left of the division.
const Text labels[] = {
    {"10,000", 8, 550, 150},  {"5,000", 8, 1152.06, 150}, {"1,000", 8, 2550, 150},
    {"500", 8, 3152.06, 150}, {"100", 8, 4550, 150},      {"50", 8, 5152.06, 150},
    {"10", 8, 6550, 150},     {"5", 8, 7152.06, 150},     {"1", 8, 8550, 150},
};

const Text titlePieces[] = {
    {"Far Field Range", 8, 3300, 350},
    {" (metres)", 8, 5300, 350},
    {"2D", 8, 4690, 350},
    {"2", 6, 4900, 250},
    {"/", 6, 4950, 350},
};

struct Stroke {
    double x1, y1, x2, y2;
};
const Stroke lambda[] = {{5105, 387, 5180, 525}, {5130, 450, 5080, 525}};

const QImage &strip()
{
    return testsupport::stripImage(Module1::tovrin().picPICF);
}
} // namespace

class PicfTest : public QObject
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
            << Black << fineDivisions() << 76 << 0.0 << 150.0 << 40.0;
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

    // Foreground from the 10,000 m division to the 1 m division at y 100,
    // where no division covers it; nothing of it beyond the ends.
    void axis()
    {
        const QStringList problems =
            lowerscales::axisProblems(strip(), 100, 600, 8600, {Red, Blue});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 8).join(QLatin1String("; "))));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("currentX");
        QTest::addColumn<double>("currentY");
        QTest::addColumn<int>("margin"); // pixels searched beside its ink box; 0: not searched

        for (const Text &t : labels)
            QTest::addRow("label %s", t.text)
                << QString::fromLatin1(t.text) << t.points << t.x << t.y << 3;
        // The formula's pieces crowd one another: only their own ink is checked.
        for (const Text &t : titlePieces)
            QTest::addRow("title \"%s\" at %g pt", t.text, t.points)
                << QString::fromLatin1(t.text) << t.points << t.x << t.y << 0;
    }

    // Each text as printed alone with its top-left corner at its CurrentX and
    // CurrentY, at its size: not centred on a division, thousands separators
    // included.
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(double, currentX);
        QFETCH(double, currentY);
        QFETCH(int, margin);
        const QStringList problems =
            lowerscales::textProblems(strip(), text, points, currentX, currentY, margin);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    }

    // The λ of the formula is two strokes in black: the long one from upper
    // left to lower right, the short leg from its middle down to the left.
    void lambdaStrokes()
    {
        const QImage &image = strip();
        for (const Stroke &s : lambda) {
            const QStringList gaps = lowerscales::lineGaps(image, Black, s.x1, s.y1, s.x2, s.y2);
            QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1String(" "))));
        }
    }

    // Dark ink only where a text, the axis, a fine division or the λ stands:
    // no label, title piece or foreground mark anywhere else.
    void nothingElse()
    {
        const QImage &image = strip();
        QList<QRect> allowed{lowerscales::strokeArea(image, 600, 100, 8600, 100)};
        for (const Division &d : fineDivisions())
            allowed << lowerscales::strokeArea(image, d.x, d.top, d.x, d.bottom);
        for (const Text &t : labels)
            allowed << lowerscales::textArea(image, QString::fromLatin1(t.text), t.points, t.x,
                                             t.y);
        for (const Text &t : titlePieces)
            allowed << lowerscales::textArea(image, QString::fromLatin1(t.text), t.points, t.x,
                                             t.y);
        for (const Stroke &s : lambda)
            allowed << lowerscales::strokeArea(image, s.x1, s.y1, s.x2, s.y2);
        const QStringList stray = lowerscales::strayInk(image, allowed);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1String("; "))));
    }

    void failedStatementIsReportedAndSkipped_data()
    {
        QTest::addColumn<QString>("operation"); // refused on picPICF ...
        QTest::addColumn<int>("occurrence");    // ... the n-th time it is asked for
        QTest::addColumn<bool>("axisDrawn");
        QTest::addColumn<QString>("missingText");

        QTest::newRow("axis line") << "Line" << 1 << false << QString();
        QTest::newRow("third label, inside its loop") << "Print" << 3 << true << "100";
    }

    // A refused statement is reported once under PICF's own head and skipped;
    // the loop it stood in and the rest of the scale go on.
    void failedStatementIsReportedAndSkipped()
    {
        QFETCH(QString, operation);
        QFETCH(int, occurrence);
        QFETCH(bool, axisDrawn);
        QFETCH(QString, missingText);
        const auto restore = qScopeGuard([] { testsupport::startProgram(); });

        QCOMPARE(lowerscales::startRefusing("picPICF", operation, occurrence),
                 QStringList{QStringLiteral("Error in PICF()  Error number is  5")});
        const QImage &image = strip();
        QCOMPARE(lowerscales::axisProblems(image, 100, 600, 8600, {Red, Blue}).isEmpty(),
                 axisDrawn);
        const QStringList problems =
            lowerscales::divisionProblems(image, Red, majors(), 0, image.height() - 1, 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        for (const Text &t : labels) {
            const QString text = QString::fromLatin1(t.text);
            const bool shows =
                !scalecheck::inkBox(image, lowerscales::textArea(image, text, 8, t.x, t.y))
                     .isNull();
            QVERIFY2(shows == (text != missingText), t.text);
        }
        QVERIFY(lowerscales::missingInk(image, QStringLiteral("Far Field Range"), 8, 3300, 350)
                    .isEmpty());
    }
};

DRAVICON_ALSO_AT_RATIO_2
DRAVICON_TEST_MAIN(PicfTest)
#include "tst_picf.moc"
