// The upper diameter scale as its strip shows it: 0.1 m to 100 m, 2000 twips
// a decade growing to the left, divisions hanging from the axis to 20 twips
// above the lower edge, labels 50 twips left of their divisions.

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
const QColor Magenta(255, 0, 255);
const QColor Black(0, 0, 0);

// Where d metres stands: 1 m at 4600, ten times as much 2000 further left.
double at(double metres)
{
    return 4600 - 2000 * std::log10(metres);
}

const double decades[] = {0.1, 1, 10};
const double fineSteps[] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.2,
                            2.4, 2.6, 2.8, 3.2, 3.4, 3.6, 3.8, 4.5, 5.6};

const std::vector<scalecheck::Printed> texts = {
    {QStringLiteral("100"), 550, 300},  {QStringLiteral("50"), 1152.06, 300},
    {QStringLiteral("10"), 2550, 300},  {QStringLiteral("5"), 3152.06, 300},
    {QStringLiteral("1"), 4550, 300},   {QStringLiteral("0.5"), 5152.06, 300},
    {QStringLiteral("0.1"), 6550, 300}, {QStringLiteral("Antenna Diameter (metres)"), 2600, 100},
};
} // namespace

class PicaTest : public QObject
{
    Q_OBJECT

    testsupport::MessageBoxes m_boxes;
    QImage m_image;

private slots:
    void initTestCase()
    {
        m_image = testsupport::stripImage(testsupport::startProgram().picPICA);
        QCOMPARE(m_boxes.texts, QStringList());
        QCOMPARE(m_image.height(), scalecheck::dev(670, m_image));
    }

    void divisions_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<std::vector<Division>>("expected");
        QTest::addColumn<double>("fromY"); // twips; the rows searched start here
        QTest::addColumn<int>("minRows");  // 0: longer than the axis is thick

        std::vector<Division> majors;
        for (double d : {100.0, 10.0, 1.0, 0.1})
            majors.push_back({at(d), 500, 650});
        QCOMPARE(majors.size(), std::size_t(4));
        QTest::newRow("red majors, 100 m at 600 to 0.1 m at 6600") << Red << majors << 0.0 << 0;

        std::vector<Division> minors;
        for (double decade : decades) {
            for (int j = 2; j <= 9; ++j)
                minors.push_back({at(j * decade), j == 5 ? 500.0 : 550.0, 650});
        }
        QCOMPARE(minors.size(), std::size_t(24));
        QTest::newRow("blue minors, the fives as tall as a major") << Blue << minors << 0.0 << 0;

        std::vector<Division> fine;
        for (double decade : decades) {
            for (double m : fineSteps)
                fine.push_back({at(m * decade), 550, 590});
        }
        QCOMPARE(fine.size(), std::size_t(57));
        QTest::newRow("magenta fine divisions, none between 6 and 10")
            << Magenta << fine << 0.0 << 0;

        // Each minor division starts as a black stroke that the blue one must
        // cover whole; not a single black pixel may be left among them.
        QTest::newRow("no black among the divisions")
            << Black << std::vector<Division>() << 500.0 << 1;
    }

    void divisions()
    {
        QFETCH(QColor, colour);
        QFETCH(std::vector<Division>, expected);
        QFETCH(double, fromY);
        QFETCH(int, minRows);
        const QString differences = scalecheck::compareStrokes(
            m_image, colour, expected, scalecheck::dev(fromY, m_image), -1, minRows);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // Red from the 100 m division to the 0.1 m one, broken only where a blue
    // or magenta division crosses it.
    void axis()
    {
        const QString differences =
            scalecheck::compareAxis(m_image, Red, 550, 600, 6600, {Blue, Magenta});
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

    // Nothing else is printed: all ink of the strip lies in the labels.
    void noOtherText()
    {
        const QString stray = scalecheck::strayInk(m_image, texts, 8);
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
    }
};

DRAVICON_ALSO_AT_RATIO_2
DRAVICON_TEST_MAIN(PicaTest)
#include "tst_pica.moc"
