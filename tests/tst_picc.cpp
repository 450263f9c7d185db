// The beamwidth scale as its strip shows it: 100 degrees down to 0.03 degrees,
// 2000 twips a decade growing to the left, divisions hanging from the strip's
// top edge, labels 50 twips left of their divisions; and how the procedure
// goes on when the toolkit refuses one of its statements.

#include "support/scalecheck.h"
#include "support/testsupport.h"
#include "toolkit/faults.h"

#include <QtTest>

#include <cmath>
#include <string_view>
#include <vector>

using scalecheck::Division;
using toolkit::faults::Refusal;
Q_DECLARE_METATYPE(std::vector<Division>)
Q_DECLARE_METATYPE(Refusal)

namespace
{
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// Where θ degrees stands: 1 degree at 4400, ten times as much 2000 further
// left.
double at(double degrees)
{
    return 4400 - 2000 * std::log10(degrees);
}

std::vector<Division> majors()
{
    std::vector<Division> found;
    for (double theta : {100.0, 10.0, 1.0, 0.1})
        found.push_back({at(theta), 0, 150});
    return found;
}

// The minors of the three full decades and of the part decade from 0.03 on;
// blue, the fives as long as a major. Left black, each would show only its
// first stroke, from the axis up to the top edge.
std::vector<Division> minors(bool leftBlack = false)
{
    std::vector<Division> found;
    const auto add = [&](int j, double decade) {
        found.push_back({at(j * decade), 0, j == 5 && !leftBlack ? 150.0 : 100.0});
    };
    for (double decade : {0.1, 1.0, 10.0}) {
        for (int j = 2; j <= 9; ++j)
            add(j, decade);
    }
    for (int j = 3; j <= 9; ++j)
        add(j, 0.01);
    return found;
}

// Only the steps from 3.2 on reach into the part decade.
std::vector<Division> fine()
{
    std::vector<Division> found;
    for (double decade : {0.1, 1.0, 10.0}) {
        for (double m : {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.2, 2.4, 2.6, 2.8})
            found.push_back({at(m * decade), 30, 100});
    }
    for (double decade : {0.01, 0.1, 1.0, 10.0}) {
        for (double m : {3.2, 3.4, 3.6, 3.8, 4.5, 5.6})
            found.push_back({at(m * decade), 30, 100});
    }
    return found;
}

std::vector<Division> operator+(std::vector<Division> a, const std::vector<Division> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<scalecheck::Printed> texts = {
    {QStringLiteral("100"), 350, 150},
    {QStringLiteral("10"), 2350, 150},
    {QStringLiteral("1"), 4350, 150},
    {QStringLiteral("0.1"), 6350, 150},
    {QStringLiteral("0.05"), 6952.06, 150},
    {QStringLiteral("0.5"), 4952.06, 150},
    {QStringLiteral("5"), 2952.06, 150},
    {QStringLiteral("50"), 952.06, 150},
    {QStringLiteral("Beamwidth (degrees)"), 3100, 320},
};

// The 0.03 degree minor division ends the axis.
const double AxisEnd = 7445.76;

bool onPICC(const toolkit::faults::Operation &op, std::string_view name)
{
    return op.control == "picPICC" && op.name == name;
}

// Device row of the axis's last row: the black fine divisions end there, the
// labels start below it.
int axisBottom(const QImage &image)
{
    return scalecheck::dev(100, image) + scalecheck::thickness(image) - 1;
}

QString compareLabels(const QImage &image)
{
    for (const scalecheck::Printed &t : texts) {
        const scalecheck::TextMatch match = scalecheck::matchText(image, t.text, 8, t.x, t.y);
        if (match.dx != 0 || match.dy != 0 || match.differing != 0)
            return QStringLiteral("\"%1\" off by %2, %3 with %4 pixels differing")
                .arg(t.text)
                .arg(match.dx)
                .arg(match.dy)
                .arg(match.differing);
    }
    return scalecheck::strayInk(image, texts, 8, axisBottom(image) + 1);
}
} // namespace

class PiccTest : public QObject
{
    Q_OBJECT

    QImage m_image;

private slots:
    void initTestCase()
    {
        testsupport::MessageBoxes boxes;
        m_image = testsupport::stripImage(testsupport::startProgram().picPICC);
        QCOMPARE(boxes.texts, QStringList());
    }

    void divisions_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<std::vector<Division>>("expected");
        QTest::addColumn<bool>("aboveAxis"); // search only the rows down to the axis

        QCOMPARE(majors().size(), std::size_t(4));
        QTest::newRow("red majors, 100 degrees at 400 to 0.1 at 6400") << Red << majors() << false;
        QCOMPARE(minors().size(), std::size_t(31));
        QTest::newRow("blue minors, 90 to 0.03 degrees, the fives as long as a major")
            << Blue << minors() << false;
        // Black like the labels below the axis, so searched above it only;
        // no minor may show its first, black stroke.
        QCOMPARE(fine().size(), std::size_t(63));
        QTest::newRow("black fine divisions, 56 to 0.032 degrees") << Black << fine() << true;
    }

    void divisions()
    {
        QFETCH(QColor, colour);
        QFETCH(std::vector<Division>, expected);
        QFETCH(bool, aboveAxis);
        const QString differences = scalecheck::compareStrokes(
            m_image, colour, expected, 0, aboveAxis ? axisBottom(m_image) : -1);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // Black from the 100 degree division on past 0.1 degree to the 0.03 degree
    // minor, although the strip goes on further.
    void axis()
    {
        const QString differences =
            scalecheck::compareAxis(m_image, Black, 100, 400, AxisEnd, {Red, Blue});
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
        const QString stray = scalecheck::strayInk(m_image, texts, 8, axisBottom(m_image) + 1);
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
    }

    void refusedStatement_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<int>("boxes");                        // messages shown
        QTest::addColumn<std::vector<Division>>("blue");       // what the strip then shows
        QTest::addColumn<std::vector<Division>>("blackAbove"); // above the axis
        QTest::addColumn<bool>("axisDrawn");
        QTest::addColumn<bool>("labelsPrinted");

        // The first Line on the strip is the axis.
        Refusal axis = [lines = 0](const toolkit::faults::Operation &op) mutable {
            return onPICC(op, "Line") && ++lines == 1;
        };
        QTest::newRow("the axis") << axis << 1 << minors() << fine() << false << true;

        // Only a minor division has a Line straight after a Line: the blue
        // stroke back over the first one. Refused in every pass of its loops,
        // each minor keeps its first, black stroke.
        Refusal blueStroke =
            [previous = std::string_view()](const toolkit::faults::Operation &op) mutable {
                if (op.control != "picPICC")
                    return false;
                const bool refuse = op.name == "Line" && previous == "Line";
                previous = op.name;
                return refuse;
            };
        QTest::newRow("the blue stroke of each minor")
            << blueStroke << 31 << std::vector<Division>() << fine() + minors(true) << true << true;

        Refusal print = [](const toolkit::faults::Operation &op) { return onPICC(op, "Print"); };
        QTest::newRow("every text") << print << 9 << minors() << fine() << true << false;
    }

    void refusedStatement()
    {
        QFETCH(Refusal, refusal);
        QFETCH(int, boxes);
        QFETCH(std::vector<Division>, blue);
        QFETCH(std::vector<Division>, blackAbove);
        QFETCH(bool, axisDrawn);
        QFETCH(bool, labelsPrinted);

        testsupport::MessageBoxes shown;
        toolkit::faults::setRefusal(refusal);
        Module1::Tovrin &w = testsupport::startProgram();
        toolkit::faults::clearRefusal();

        QCOMPARE(shown.texts,
                 QStringList(boxes, QStringLiteral("Error in PICC()  Error number is  5")));
        QVERIFY(w.form.widget()->isVisible());

        const QImage &image = testsupport::stripImage(w.picPICC);
        QString differences =
            scalecheck::compareStrokes(image, Red, majors()) + QLatin1Char(' ') +
            scalecheck::compareStrokes(image, Blue, blue) + QLatin1Char(' ') +
            scalecheck::compareStrokes(image, Black, blackAbove, 0, axisBottom(image));
        QVERIFY2(differences.trimmed().isEmpty(), qPrintable(differences));

        differences = scalecheck::compareAxis(image, Black, 100, 400, AxisEnd, {Red, Blue});
        if (axisDrawn) {
            QVERIFY2(differences.isEmpty(), qPrintable(differences));
        } else {
            // Only the lower ends of the black fine divisions touch its row.
            int black = 0;
            for (const scalecheck::Run &run :
                 scalecheck::rowRuns(image, scalecheck::dev(100, image), Black))
                black += run.length();
            QCOMPARE(black, int(fine().size()) * scalecheck::thickness(image));
        }

        if (labelsPrinted) {
            const QString labels = compareLabels(image);
            QVERIFY2(labels.isEmpty(), qPrintable(labels));
        } else {
            QVERIFY(scalecheck::inkBox(
                        image, QRect(0, axisBottom(image) + 1, image.width(), image.height()))
                        .isNull());
        }

        // The procedures after it still draw their scales: each has red majors.
        for (const toolkit::PictureBox *strip :
             {&w.picPICD, &w.picPICE, &w.picPICF, &w.picPICG, &w.picPICH}) {
            const QImage &drawn = testsupport::stripImage(*strip);
            QVERIFY2(
                !scalecheck::verticalStrokes(drawn, Red, scalecheck::thickness(drawn) + 1).empty(),
                strip->Name().c_str());
        }
    }
};

DRAVICON_ALSO_AT_RATIO_2
DRAVICON_TEST_MAIN(PiccTest)
#include "tst_picc.moc"
