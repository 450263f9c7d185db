// The gain scale as its strip shows it: 0 to 75 dBi, 100 twips a dB, red
// majors every 5 dB and black minors every dB hanging down to the strip's
// lower edge, labels with the blank a positive number's text starts with.

#include "support/scalecheck.h"
#include "support/testsupport.h"

#include <QtTest>

#include <vector>

using scalecheck::Division;
Q_DECLARE_METATYPE(std::vector<Division>)

namespace
{
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// Where g dBi stands: 0 dBi at 450, 100 twips a dB to the right.
double at(int dbi)
{
    return 450 + 100 * dbi;
}

std::vector<scalecheck::Printed> texts()
{
    std::vector<scalecheck::Printed> found;
    for (int dbi = 0; dbi <= 75; dbi += 5)
        found.push_back({QStringLiteral(" %1").arg(dbi), at(dbi) - 70, 250});
    found.push_back({QStringLiteral("Gain (dBi)"), 3800, 100});
    return found;
}
} // namespace

class PicdTest : public QObject
{
    Q_OBJECT

    testsupport::MessageBoxes m_boxes;
    QImage m_image;

    // The black minors start at the axis; text lies above it.
    int axisTop() const { return scalecheck::dev(470, m_image); }

private slots:
    void initTestCase()
    {
        m_image = testsupport::stripImage(testsupport::startProgram().picPICD);
        QCOMPARE(m_boxes.texts, QStringList());
        QCOMPARE(m_image.height(), scalecheck::dev(570, m_image));
    }

    void divisions_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<std::vector<Division>>("expected");
        QTest::addColumn<bool>("belowAxis"); // search only the rows from the axis down

        // Both end at the strip's lower edge (570).
        std::vector<Division> majors;
        for (int dbi = 0; dbi <= 75; dbi += 5)
            majors.push_back({at(dbi), 420, 570});
        QCOMPARE(majors.size(), std::size_t(16));
        QTest::newRow("red majors every 5 dB, 0 at 450 to 75 at 7950") << Red << majors << false;

        std::vector<Division> minors;
        for (int dbi = 1; dbi < 75; ++dbi) {
            if (dbi % 5 != 0)
                minors.push_back({at(dbi), 470, 570});
        }
        QCOMPARE(minors.size(), std::size_t(60));
        QTest::newRow("black minors at whole dB from 1 to 74") << Black << minors << true;
    }

    void divisions()
    {
        QFETCH(QColor, colour);
        QFETCH(std::vector<Division>, expected);
        QFETCH(bool, belowAxis);
        const QString differences =
            scalecheck::compareStrokes(m_image, colour, expected, belowAxis ? axisTop() : 0);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // Black from 0 dBi to 75 dBi, red where the majors cross it.
    void axis()
    {
        const QString differences = scalecheck::compareAxis(m_image, Black, 470, 450, 7950, {Red});
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x"); // CurrentX and CurrentY of the Print, twips
        QTest::addColumn<double>("y");
        for (const scalecheck::Printed &t : texts())
            QTest::newRow(qPrintable(t.text)) << t.text << t.x << t.y;
    }

    // The text itself stands at its print point: its ink matches the same text
    // printed there. A gain label's digits start further right than they would
    // without the leading blank.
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
        if (text.startsWith(QLatin1Char(' '))) {
            const int withoutBlank =
                scalecheck::textInk(text.trimmed(), 8, m_image.devicePixelRatio()).left();
            QVERIFY2(left > withoutBlank + scalecheck::thickness(m_image),
                     qPrintable(QStringLiteral("digits start %1 pixels right of CurrentX, "
                                               "without the blank they would at %2")
                                    .arg(left)
                                    .arg(withoutBlank)));
        } else {
            QVERIFY2(
                left >= 0 && left <= 2 * scalecheck::thickness(m_image),
                qPrintable(QStringLiteral("ink starts %1 pixels right of CurrentX").arg(left)));
        }
    }

    // Above the axis all ink lies in the labels and the title.
    void noOtherText()
    {
        const QString stray = scalecheck::strayInk(m_image, texts(), 8, 0, axisTop() - 1);
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
    }
};

DRAVICON_ALSO_AT_RATIO_2
DRAVICON_TEST_MAIN(PicdTest)
#include "tst_picd.moc"
