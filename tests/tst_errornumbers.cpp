// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/proof.h"
#include "support/shellcheck.h"
#include "support/testsupport.h"

#include "nomogram/module1.h"
#include "procedure/procedure.h"
#include "toolkit/datetext.h"

#include <QtTest>

#include <cmath>
#include <functional>

// Each kind of failure reports its own error number, once per failing
// statement: in loops once per pass, and the log table start-up leaves.

namespace
{
using Module1::Tovrin;
using toolkit::faults::Operation;
using Statement = std::function<void()>;
} // namespace

// The rows of ownNumbers carry a Statement through QTest's table, which stores columns by meta
// type. The macro specializes a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Statement)

class ErrorNumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { proof::freshModule1(); }

    // Each kind of failure has its own number, whatever failed before it.
    void ownNumbers_data()
    {
        QTest::addColumn<Statement>("failing");
        QTest::addColumn<int>("number");
        // Qt Test fills the table before it calls init() for the first row, and the statements run
        // later still. They can keep w by reference because w is itself a reference: they reach
        // the window, not a local of this function.
        Tovrin &w = testsupport::startProgram();
        using Module1::I;
        using Module1::X;
        // This drawing fails only because ownNumbers refuses every PSet while the row runs.
        QTest::newRow("refused operation") << Statement([&w] { w.picPICE.PSet(10, 10); }) << 5;
        QTest::newRow("16-bit counter past the top") << Statement([] { I += 32761; }) << 6;
        QTest::newRow("16-bit value below the bottom") << Statement([] { I = -32769; }) << 6;
        // Both factors fit 16 bits, but their product, 40000, does not.
        QTest::newRow("16-bit product")
            << Statement([] { I = toolkit::Int16(200) * toolkit::Int16(200); }) << 6;
        QTest::newRow("log table index 11") << Statement([] { X = Module1::LOGTAB(11); }) << 9;
        QTest::newRow("log table index -1") << Statement([] { X = Module1::LOGTAB(-1); }) << 9;
        QTest::newRow("log table written at 11")
            << Statement([] { Module1::LOGTAB(11) = 1.0; }) << 9;
        // The square root itself only yields a NaN; the failure comes when X is to take it.
        QTest::newRow("not a number stored") << Statement([] { X = std::sqrt(-1.0); }) << 11;
        QTest::newRow("overflow stored") << Statement([] { X = 1e308 * 10.0; }) << 11;
        QTest::newRow("division by zero") << Statement([] { X = toolkit::divide(1.0, 0.0); }) << 11;
        QTest::newRow("not a number passed on")
            << Statement([&w] { w.picPICE.Line(std::nan(""), 10); }) << 11;
        // 1e39 is an ordinary double, but single precision ends near 3.4e38.
        QTest::newRow("too large for single precision")
            << Statement([&w] { w.picPICE.Line(1e39, 10); }) << 11;
        QTest::newRow("text that is no date")
            << Statement([] { Module1::DATESTR = toolkit::Format("no date", "d mmm yyyy"); }) << 13;
    }
    // Runs the row's statement between a refused drawing (5) and an overflow (6), all under one
    // Procedure, so a number carried over from a neighbour would show. For log table index 11 the
    // boxes must read 5, 9, 6.
    void ownNumbers()
    {
        QFETCH(Statement, failing);
        QFETCH(int, number);
        Tovrin &w = Module1::tovrin();
        // Compared again at the end together with the strip's image: the count would also show a
        // drawing that leaves the pixels as they were.
        const long drawn = toolkit::PictureBox::drawingOperations();
        testsupport::MessageBoxes boxes;
        // Only PSet is refused, so the rows that call Line fail by their argument and not by this
        // refusal.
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
        QCOMPARE(boxes.texts, shellcheck::errorTexts("Error in PICE()", {5, number, 6}));
        QCOMPARE(ran, QStringList(QStringLiteral("after")));
        // The error number is back at 0 after three failures, while MSG still holds the text of
        // the last box.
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
        QTest::newRow("fails in every pass")
            << true << 0.0 << 2.0 << 1.0 << L{0, 1, 2} << "0 1 2"
            << shellcheck::errorTexts("Error in PICC()", {5, 5, 5});
        QTest::newRow("fails in one pass") << true << 2.0 << 9.0 << 1.0 << L{5} << "2 3 4 5 6 7 8 9"
                                           << shellcheck::errorTexts("Error in PICC()", {5});
        QTest::newRow("counting down") << true << 2.0 << 0.0 << -1.0 << L{1} << "2 1 0"
                                       << shellcheck::errorTexts("Error in PICC()", {5});
        // The start already lies past the end for a positive step, so the body never runs and the
        // refusal at 3 is never asked for.
        QTest::newRow("no pass") << true << 3.0 << 2.0 << 1.0 << L{3} << "" << QStringList();
        // After 32760 and 32765 the step would give 32770, past 32767: the step fails with 6 and
        // the loop ends there.
        QTest::newRow("counter overflows in its step")
            << true << 32760.0 << 32767.0 << 5.0 << L{} << "32760 32765"
            << shellcheck::errorTexts("Error in PICC()", {6});
        QTest::newRow("fails at both ends")
            << false << 450.0 << 7950.0 << 500.0 << L{450, 7950}
            << "450 950 1450 1950 2450 2950 3450 3950 4450 4950 5450 5950 6450 6950 7450 7950"
            << shellcheck::errorTexts("Error in PICC()", {5, 5});
        // 0.25 and its multiples are exact in binary, so the counter meets 1 exactly and the fifth
        // pass runs.
        QTest::newRow("end included")
            << false << 0.0 << 1.0 << 0.25 << L{} << "0 0.25 0.5 0.75 1" << QStringList();
        // Storing the start value in X fails, so there is one box and no pass.
        QTest::newRow("head not a number") << false << std::nan("") << 1.0 << 0.25 << L{} << ""
                                           << shellcheck::errorTexts("Error in PICC()", {11});
        // The one pass has its drawing refused (5); the step to 2e308 then exceeds the range of a
        // double (11).
        QTest::newRow("step overflows")
            << false << 1e308 << 1.7e308 << 1e308 << L{1e308} << "1e+308"
            << shellcheck::errorTexts("Error in PICC()", {5, 11});
    }
    // Runs a two-statement body: a drawing that may be refused, then a record of the counter and
    // of the boxes shown so far. The record is made even in a pass whose drawing failed.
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
        // Asked at each PSet, so it reads the counter of the pass then running.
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
        // With refusals at 450 and 7950, the count must be 1 from the first pass through the
        // fifteenth and 2 in the sixteenth.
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
        // Index 10 is expected to hold 0, not the logarithm 1; index 1 is 0 because log10(1) is.
        const double logs[] = {0,        0,        0.301030, 0.477121, 0.602060, 0.698970,
                               0.778151, 0.845098, 0.903090, 0.954243, 0};
        for (int k = 0; k <= 10; ++k)
            QTest::addRow("%d", k) << k << logs[k];
    }
    void logTable()
    {
        QFETCH(int, index);
        QFETCH(double, value);
        // Made before start-up so that it catches any box start-up shows.
        testsupport::MessageBoxes boxes;
        testsupport::startProgram();
        QCOMPARE(boxes.texts, QStringList());
        const double stored = Module1::LOGTAB(index);
        // Half a unit of the sixth decimal place, as the expected values are rounded to six.
        QVERIFY2(std::abs(stored - value) < 5e-7, qPrintable(QString::number(stored, 'g', 17)));
        // Zeros are compared apart: log10 of 0 is minus infinity, and index 10 does not hold its
        // logarithm.
        if (value == 0)
            QCOMPARE(stored, 0.0);
        else // full double precision, not a rounded or single-precision value
            QVERIFY(std::abs(stored - std::log10(double(index))) < 1e-15);
    }
};

DRAVICON_TEST_MAIN(ErrorNumbersTest)
#include "tst_errornumbers.moc"
