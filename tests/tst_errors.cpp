#include "support/proof.h"
#include "support/shellcheck.h"
#include "support/testsupport.h"

#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "toolkit/datetext.h"

#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>

// The one way failures are reported: a modal box titled "Tovrin 2.2" with
// "<head>  Error number is  <n>", OK and Cancel and no icon, after which the
// procedure goes on with its next statement. Failures are made by refusing
// toolkit operations and by storing values the checked types refuse.

namespace
{
using Module1::Tovrin;
using toolkit::faults::Operation;
using Answer = testsupport::MessageBoxes::Answer;
using Statement = std::function<void()>;

QString name(std::string_view text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// What each statement of MAIN leaves in the window once start-up is over.
QStringList effectsOfMain(Tovrin &w)
{
    QStringList done;
    if (qobject_cast<QLabel *>(w.lblDate.widget())->text() == QLatin1String("20 Mar 2024"))
        done << QStringLiteral("date");
    if (w.picPICJ.widget()->isHidden())
        done << QStringLiteral("company hidden");
    if (w.picPICK.widget()->isHidden())
        done << QStringLiteral("instructions hidden");
    if (w.cmdNomogram.widget()->isHidden())
        done << QStringLiteral("nomogram button hidden");
    if (std::abs(Module1::LOGTAB(5) - 0.698970) < 5e-7)
        done << QStringLiteral("log table");
    if (w.scrSCROLL.bar()->value() == 16380 && w.picPICB.Left() == 450.75f &&
        w.picPICC.Left() == 844.75f && w.picPICD.Left() == 544.75f)
        done << QStringLiteral("upper strips");
    if (w.scrSCROLL2.bar()->value() == 16380 && w.picPICF.Left() == 364.0f &&
        w.picPICG.Left() == 1147.5f)
        done << QStringLiteral("lower strips");
    if (w.form.widget()->isVisible())
        done << QStringLiteral("shown");
    return done;
}

const QStringList allEffects = {QStringLiteral("date"),
                                QStringLiteral("company hidden"),
                                QStringLiteral("instructions hidden"),
                                QStringLiteral("nomogram button hidden"),
                                QStringLiteral("log table"),
                                QStringLiteral("upper strips"),
                                QStringLiteral("lower strips"),
                                QStringLiteral("shown")};

QStringList without(QStringList list, const QString &missing)
{
    list.removeAll(missing);
    return list;
}

QStringList boxTexts(const char *head, std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::fromLatin1(head) + QStringLiteral("  Error number is  ") +
                     QString::number(n);
    return texts;
}

toolkit::PictureBox &strip(Tovrin &w, QChar letter)
{
    return *shellcheck::pictureBox(w, QStringLiteral("picPIC") + letter);
}

} // namespace

Q_DECLARE_METATYPE(Statement)
Q_DECLARE_METATYPE(toolkit::faults::Refusal)

class ErrorsTest : public QObject
{
    Q_OBJECT
private:
    std::map<QChar, QImage> m_clean; // each strip as a clean start-up draws it

private slots:
    void initTestCase()
    {
        shellcheck::Today today(2024, 3, 20, QLocale(QStringLiteral("en_US")));
        proof::freshModule1();
        testsupport::MessageBoxes boxes;
        Tovrin &w = testsupport::startProgram();
        QCOMPARE(boxes.texts, QStringList());
        for (QChar c : QStringLiteral("ABCDEFGH"))
            m_clean[c] = testsupport::stripImage(strip(w, c));
    }

    void init() { proof::freshModule1(); }

    // A refused statement of start-up: one box, and start-up goes on.
    void startUp_data()
    {
        QTest::addColumn<toolkit::faults::Refusal>("refusal");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("texts");   // the boxes shown, in order
        QTest::addColumn<QStringList>("effects"); // what start-up still did
        QTest::addColumn<QString>("scale");       // the strip whose procedure failed
        using shellcheck::refuseNth;
        QTest::newRow("nothing refused")
            << toolkit::faults::Refusal() << Answer::Ok << QStringList() << allEffects << QString();
        QTest::newRow("date label")
            << refuseNth("Caption", 1, "lblDate") << Answer::Ok
            << QStringList(QStringLiteral("Error in MAIN()  Error number is  5"))
            << without(allEffects, QStringLiteral("date")) << QString();
        QTest::newRow("company page hide")
            << refuseNth("Visible", 1, "picPICJ") << Answer::Ok << boxTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("company hidden")) << QString();
        QTest::newRow("company page hide, Cancel")
            << refuseNth("Visible", 1, "picPICJ") << Answer::Cancel
            << boxTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("company hidden")) << QString();
        QTest::newRow("button hide, Cancel")
            << refuseNth("Visible", 1, "cmdNomogram") << Answer::Cancel
            << boxTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("nomogram button hidden")) << QString();
        QTest::newRow("upper slider write")
            << refuseNth("Value", 1, "scrSCROLL") << Answer::Ok << boxTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("upper strips")) << QString();
        // Change runs inside the write, so its failure is the write's.
        QTest::newRow("strip move in Change")
            << refuseNth("Left", 1, "picPICC") << Answer::Ok << boxTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("upper strips")) << QString();
        QTest::newRow("show") << refuseNth("Show", 1) << Answer::Ok
                              << boxTexts("Error in MAIN()", {5})
                              << without(allEffects, QStringLiteral("shown")) << QString();
        QTest::newRow("date formatting")
            << refuseNth("Format", 1) << Answer::Ok << boxTexts("Error in head()", {5})
            << without(allEffects, QStringLiteral("date")) << QString();
        QTest::newRow("reading the date, Cancel")
            << refuseNth("Date", 1) << Answer::Cancel << boxTexts("Error in head()", {5})
            << without(allEffects, QStringLiteral("date")) << QString();
        // Each scale procedure sets its font size first; refused, the size
        // stays the default, which draws the same pixels.
        for (QChar c : QStringLiteral("ABCDEFGH")) {
            const std::string control = "picPIC" + std::string(1, char(c.toLatin1()));
            const std::string head = "Error in PIC" + std::string(1, char(c.toLatin1())) + "()";
            QTest::addRow("scale %c", c.toLatin1())
                << refuseNth("FontSize", 1, control)
                << (c == QLatin1Char('C') ? Answer::Cancel : Answer::Ok)
                << boxTexts(head.c_str(), {5}) << allEffects << QString(c);
        }
    }
    void startUp()
    {
        QFETCH(toolkit::faults::Refusal, refusal);
        QFETCH(Answer, answer);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, effects);
        QFETCH(QString, scale);
        shellcheck::Today today(2024, 3, 20, QLocale(QStringLiteral("en_US")));
        testsupport::MessageBoxes boxes(answer);
        Tovrin *w = nullptr;
        {
            shellcheck::Refusing refusing(refusal);
            w = &testsupport::startProgram();
        }
        QCOMPARE(boxes.texts, texts);
        for (const QString &title : boxes.titles)
            QCOMPARE(title, QStringLiteral("Tovrin 2.2"));
        for (const QString &offered : boxes.buttons)
            QCOMPARE(offered, QStringLiteral("Cancel|OK"));
        QVERIFY(!boxes.hadIcon);
        QCOMPARE(effectsOfMain(*w), effects);
        // The failed scale goes on drawing, and the others are untouched.
        for (QChar c : QStringLiteral("ABCDEFGH"))
            QVERIFY2(testsupport::stripImage(strip(*w, c)) == m_clean.at(c),
                     qPrintable(QStringLiteral("strip ") + c));
        if (!scale.isEmpty()) {
            // The procedures after it started afresh: the message is gone,
            // unless it was the last one.
            QCOMPARE(QString::fromStdString(Module1::MSG),
                     scale == QLatin1String("H") ? texts.last() : QString());
        }
    }

    // A failure while a procedure's handler runs (its message box refused)
    // leaves that procedure and is reported by the caller, under its name.
    void failureInAHandler_data()
    {
        QTest::addColumn<QString>("first"); // what fails first
        QTest::addColumn<QStringList>("effects");
        QTest::addColumn<QString>("left"); // the strip whose procedure was left
        QTest::newRow("head") << "Date" << without(allEffects, QStringLiteral("date")) << QString();
        QTest::newRow("PICC") << "FontSize picPICC" << allEffects << "C";
        QTest::newRow("PICH") << "FontSize picPICH" << allEffects << "H";
    }
    void failureInAHandler()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, effects);
        QFETCH(QString, left);
        shellcheck::Today today(2024, 3, 20, QLocale(QStringLiteral("en_US")));
        testsupport::MessageBoxes boxes;
        Tovrin *w = nullptr;
        {
            bool failed = false, refusedBox = false;
            shellcheck::Refusing refusing([&](const Operation &op) {
                const QString asked =
                    (name(op.name) + QLatin1Char(' ') + name(op.control)).trimmed();
                if (!failed && asked == first)
                    return failed = true;
                if (failed && !refusedBox && op.name == "MsgBox")
                    return refusedBox = true;
                return false;
            });
            w = &testsupport::startProgram();
        }
        QCOMPARE(boxes.texts, boxTexts("Error in MAIN()", {5}));
        QCOMPARE(effectsOfMain(*w), effects);
        if (left.isEmpty())
            return;
        // Nothing after the failed first statement was drawn; the other
        // strips are as a clean start-up draws them.
        QVERIFY(testsupport::blank(testsupport::stripImage(strip(*w, left[0]))));
        for (QChar c : QStringLiteral("ABCDEFGH"))
            if (c != left[0])
                QVERIFY2(testsupport::stripImage(strip(*w, c)) == m_clean.at(c),
                         qPrintable(QStringLiteral("strip ") + c));
    }

    // MAIN's own handler failing has no caller to report to: start-up ends.
    void failureInMainsHandler()
    {
        testsupport::MessageBoxes boxes;
        shellcheck::Refusing refusing([](const Operation &op) {
            return (op.name == "Visible" && op.control == "picPICK") || op.name == "MsgBox";
        });
        int number = 0;
        try {
            testsupport::startProgram();
        } catch (const toolkit::RuntimeError &error) {
            number = error.number;
        }
        QCOMPARE(number, 5);
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(!Module1::tovrin().form.widget()->isVisible());
        QVERIFY(!Module1::tovrin().cmdNomogram.widget()->isHidden());
    }

    // Each kind of failure has its own number, whatever failed before it.
    void ownNumbers_data()
    {
        QTest::addColumn<Statement>("failing");
        QTest::addColumn<int>("number");
        Tovrin &w = testsupport::startProgram();
        using Module1::I;
        using Module1::X;
        QTest::newRow("refused operation") << Statement([&w] { w.picPICE.PSet(10, 10); }) << 5;
        QTest::newRow("16-bit counter past the top") << Statement([] { I += 32761; }) << 6;
        QTest::newRow("16-bit value below the bottom") << Statement([] { I = -32769; }) << 6;
        QTest::newRow("16-bit product")
            << Statement([] { I = toolkit::Int16(200) * toolkit::Int16(200); }) << 6;
        QTest::newRow("log table index 11") << Statement([] { X = Module1::LOGTAB(11); }) << 9;
        QTest::newRow("log table index -1") << Statement([] { X = Module1::LOGTAB(-1); }) << 9;
        QTest::newRow("log table written at 11")
            << Statement([] { Module1::LOGTAB(11) = 1.0; }) << 9;
        QTest::newRow("not a number stored") << Statement([] { X = std::sqrt(-1.0); }) << 11;
        QTest::newRow("overflow stored") << Statement([] { X = 1e308 * 10.0; }) << 11;
        QTest::newRow("division by zero") << Statement([] { X = toolkit::divide(1.0, 0.0); }) << 11;
        QTest::newRow("not a number passed on")
            << Statement([&w] { w.picPICE.Line(std::nan(""), 10); }) << 11;
        QTest::newRow("too large for single precision")
            << Statement([&w] { w.picPICE.Line(1e39, 10); }) << 11;
        QTest::newRow("text that is no date")
            << Statement([] { Module1::DATESTR = toolkit::Format("no date", "d mmm yyyy"); }) << 13;
    }
    void ownNumbers()
    {
        QFETCH(Statement, failing);
        QFETCH(int, number);
        Tovrin &w = Module1::tovrin();
        const long drawn = toolkit::PictureBox::drawingOperations();
        testsupport::MessageBoxes boxes;
        shellcheck::Refusing refusing([](const Operation &op) { return op.name == "PSet"; });
        Module1::I = 7;
        Module1::X = 7.0;
        const QImage before = testsupport::stripImage(w.picPICE);
        QStringList ran;
        Module1::Procedure statement("Error in PICE()", Module1::MSG);
        statement([&] { w.picPICE.PSet(10, 10); }); // refused: 5
        statement(failing);
        statement([&] { ran << QStringLiteral("after"); });
        statement([] { Module1::I = 40000; }); // overflow: 6
        QCOMPARE(boxes.texts, boxTexts("Error in PICE()", {5, number, 6}));
        QCOMPARE(ran, QStringList(QStringLiteral("after")));
        QCOMPARE(toolkit::Err().Number(), 0);
        QCOMPARE(QString::fromStdString(Module1::MSG), boxes.texts.last());
        // A failed statement stores nothing and draws nothing.
        QCOMPARE(int(Module1::I), 7);
        QCOMPARE(double(Module1::X), 7.0);
        QCOMPARE(toolkit::PictureBox::drawingOperations(), drawn);
        QCOMPARE(testsupport::stripImage(w.picPICE), before);
    }

    // Inside a loop the next statement is the next one of the same pass: a
    // statement failing in every pass gives one box per pass. The loop head
    // and step are statements too.
    void loops_data()
    {
        QTest::addColumn<bool>("integer"); // 16-bit counter I, else double X
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("step");
        QTest::addColumn<QList<double>>("failIn"); // passes whose drawing is refused
        QTest::addColumn<QString>("passes");       // counter of each pass run
        QTest::addColumn<QStringList>("texts");
        using L = QList<double>;
        QTest::newRow("fails in every pass") << true << 0.0 << 2.0 << 1.0 << L{0, 1, 2} << "0 1 2"
                                             << boxTexts("Error in PICC()", {5, 5, 5});
        QTest::newRow("fails in one pass") << true << 2.0 << 9.0 << 1.0 << L{5} << "2 3 4 5 6 7 8 9"
                                           << boxTexts("Error in PICC()", {5});
        QTest::newRow("counting down")
            << true << 2.0 << 0.0 << -1.0 << L{1} << "2 1 0" << boxTexts("Error in PICC()", {5});
        QTest::newRow("no pass") << true << 3.0 << 2.0 << 1.0 << L{3} << "" << QStringList();
        QTest::newRow("counter overflows in its step")
            << true << 32760.0 << 32767.0 << 5.0 << L{} << "32760 32765"
            << boxTexts("Error in PICC()", {6});
        QTest::newRow("fails at both ends")
            << false << 450.0 << 7950.0 << 500.0 << L{450, 7950}
            << "450 950 1450 1950 2450 2950 3450 3950 4450 4950 5450 5950 6450 6950 7450 7950"
            << boxTexts("Error in PICC()", {5, 5});
        QTest::newRow("end included")
            << false << 0.0 << 1.0 << 0.25 << L{} << "0 0.25 0.5 0.75 1" << QStringList();
        QTest::newRow("head not a number") << false << std::nan("") << 1.0 << 0.25 << L{} << ""
                                           << boxTexts("Error in PICC()", {11});
        QTest::newRow("step overflows") << false << 1e308 << 1.7e308 << 1e308 << L{1e308}
                                        << "1e+308" << boxTexts("Error in PICC()", {5, 11});
    }
    void loops()
    {
        QFETCH(bool, integer);
        QFETCH(double, first);
        QFETCH(double, last);
        QFETCH(double, step);
        QFETCH(QList<double>, failIn);
        QFETCH(QString, passes);
        QFETCH(QStringList, texts);
        Tovrin &w = testsupport::startProgram();
        testsupport::MessageBoxes boxes;
        const auto counter = [integer] {
            return integer ? double(int(Module1::I)) : double(Module1::X);
        };
        shellcheck::Refusing refusing(
            [&](const Operation &op) { return op.name == "PSet" && failIn.contains(counter()); });
        QStringList ran;
        QList<int> boxesSeen;
        Module1::Procedure statement("Error in PICC()", Module1::MSG);
        const auto body = [&] {
            statement([&] { w.picPICC.PSet(100, 100); });
            statement([&] {
                ran << QString::number(counter());
                boxesSeen << boxes.texts.size();
            });
        };
        if (integer)
            statement.loop(Module1::I, long(first), long(last), long(step), body);
        else
            statement.loop(Module1::X, first, last, step, body);
        QCOMPARE(ran.join(QLatin1Char(' ')), passes);
        QCOMPARE(boxes.texts, texts);
        // Each pass's box came before that pass went on to its next statement.
        int reported = 0;
        for (int pass = 0; pass < ran.size(); ++pass) {
            reported += failIn.contains(ran[pass].toDouble()) ? 1 : 0;
            QCOMPARE(boxesSeen[pass], reported);
        }
    }

    // LOGTAB as start-up leaves it.
    void logTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("value"); // to six places
        const double logs[] = {0,        0,        0.301030, 0.477121, 0.602060, 0.698970,
                               0.778151, 0.845098, 0.903090, 0.954243, 0};
        for (int k = 0; k <= 10; ++k)
            QTest::addRow("%d", k) << k << logs[k];
    }
    void logTable()
    {
        QFETCH(int, index);
        QFETCH(double, value);
        testsupport::MessageBoxes boxes;
        testsupport::startProgram();
        QCOMPARE(boxes.texts, QStringList());
        const double stored = Module1::LOGTAB(index);
        QVERIFY2(std::abs(stored - value) < 5e-7, qPrintable(QString::number(stored, 'g', 17)));
        if (value == 0)
            QCOMPARE(stored, 0.0);
        else // full double precision, not a rounded or single-precision value
            QVERIFY(std::abs(stored - std::log10(double(index))) < 1e-15);
    }
};

DRAVICON_TEST_MAIN(ErrorsTest)
#include "tst_errors.moc"
