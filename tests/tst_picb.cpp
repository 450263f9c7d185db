// The upper frequency scale as its strip shows it: 0.01 GHz to 100 GHz, 2000
// twips a decade growing to the right, divisions hanging from the strip's top
// edge, labels 50 twips left of their divisions.

#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cmath>
#include <vector>

using scalecheck::Division;
Q_DECLARE_METATYPE(std::vector<Division>)

namespace
{
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// Where f GHz stands: 1 GHz at 4300, ten times as much 2000 further right.
double at(double gigahertz)
{
    return 4300 + 2000 * std::log10(gigahertz);
}

const double decades[] = {0.01, 0.1, 1, 10};
const double fineSteps[] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.2,
                            2.4, 2.6, 2.8, 3.2, 3.4, 3.6, 3.8, 4.5, 5.6};

const std::vector<scalecheck::Printed> texts = {
    {QStringLiteral("0.01"), 250, 170}, {QStringLiteral("0.05"), 1647.94, 170},
    {QStringLiteral("0.1"), 2250, 170}, {QStringLiteral("0.5"), 3647.94, 170},
    {QStringLiteral("1"), 4250, 170},   {QStringLiteral("5"), 5647.94, 170},
    {QStringLiteral("10"), 6250, 170},  {QStringLiteral("50"), 7647.94, 170},
    {QStringLiteral("100"), 8250, 170}, {QStringLiteral("Frequency (GHz)"), 3600, 320},
};
} // namespace

class PicbTest : public QObject
{
    Q_OBJECT

    testsupport::MessageBoxes m_boxes;
    QImage m_image;

    // Device row of the axis's last row: the black fine divisions end there,
    // the labels start below it.
    int axisBottom() const
    {
        return scalecheck::dev(100, m_image) + scalecheck::thickness(m_image) - 1;
    }

private slots:
    void initTestCase()
    {
        m_image = testsupport::stripImage(testsupport::startProgram().picPICB);
        QCOMPARE(m_boxes.texts, QStringList());
    }

    void divisions_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<std::vector<Division>>("expected");
        QTest::addColumn<bool>("aboveAxis"); // search only the rows down to the axis

        std::vector<Division> majors;
        for (double f : {0.01, 0.1, 1.0, 10.0, 100.0})
            majors.push_back({at(f), 0, 150});
        QCOMPARE(majors.size(), std::size_t(5));
        QTest::newRow("red majors, 0.01 GHz at 300 to 100 GHz at 8300") << Red << majors << false;

        std::vector<Division> minors;
        for (double decade : decades) {
            for (int j = 2; j <= 9; ++j)
                minors.push_back({at(j * decade), 0, j == 5 ? 150.0 : 100.0});
        }
        QCOMPARE(minors.size(), std::size_t(32));
        QTest::newRow("blue minors, the fives as long as a major") << Blue << minors << false;

        // Black like the labels below the axis, so searched above it only.
        std::vector<Division> fine;
        for (double decade : decades) {
            for (double m : fineSteps)
                fine.push_back({at(m * decade), 30, 100});
        }
        QCOMPARE(fine.size(), std::size_t(76));
        QTest::newRow("black fine divisions, none between 6 and 10") << Black << fine << true;
    }

    void divisions()
    {
        QFETCH(QColor, colour);
        QFETCH(std::vector<Division>, expected);
        QFETCH(bool, aboveAxis);
        const QString differences =
            scalecheck::compareStrokes(m_image, colour, expected, 0, aboveAxis ? axisBottom() : -1);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // Black from the 0.01 GHz division to the 100 GHz one, red and blue where
    // the majors and minors cross it.
    void axis()
    {
        const QString differences =
            scalecheck::compareAxis(m_image, Black, 100, 300, 8300, {Red, Blue});
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x"); // CurrentX and CurrentY of the Print, twips
        QTest::addColumn<double>("y");
        for (const scalecheck::Printed &t : texts)
            QTest::newRow(qPrintable(t.text)) << t.text << t.x << t.y;
    }

    // The text itself stands at its print point: its ink matches the same text
    // printed there, and so starts just right of the label's CurrentX.
    void labels()
    {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        const scalecheck::TextMatch match = scalecheck::matchText(m_image, text, 8, x, y);
        QVERIFY2(match.dx == 0 && match.dy == 0,
                 qPrintable(QStringLiteral("off by %1, %2").arg(match.dx).arg(match.dy)));
        QCOMPARE(match.differing, 0);
        const QRect ink = scalecheck::inkAround(m_image, text, 8, x, y, 2);
        const int left = ink.left() - scalecheck::dev(x, m_image);
        QVERIFY2(left >= 0 && left <= 2 * scalecheck::thickness(m_image),
                 qPrintable(QStringLiteral("ink starts %1 pixels right of CurrentX").arg(left)));
    }

    // Below the axis all ink lies in the labels and the title.
    void noOtherText()
    {
        const QString stray = scalecheck::strayInk(m_image, texts, 8, axisBottom() + 1);
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
    }
};

DRAVICON_ALSO_AT_RATIO_2
DRAVICON_TEST_MAIN(PicbTest)
#include "tst_picb.moc"
