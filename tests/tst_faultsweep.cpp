// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/proof.h"
#include "support/testsupport.h"

#include "toolkit/faults.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/access.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <map>
#include <vector>

// Every toolkit operation of a start-up, refused alone, in a run of its own:
// the procedure that asked for it reports it in one message box under its own
// head and goes on, so everything else is still drawn and the window still
// shows. The operations are counted in a clean start-up first, so the sweep
// follows the scale procedures as they grow.
//
// The full sweep is N start-ups. By default every operation that is not a
// plain stroke (PSet, Line) is swept, and of the strokes one in StrokeStride;
// DRAVICON_FULL_SWEEP=1 refuses every single one.

namespace
{
using Module1::Tovrin;
using toolkit::PictureBox;
using toolkit::faults::Operation;

constexpr long StrokeStride = 7;

struct Performed {
    QString name;
    QString control;
};

QString describe(long ordinal, const Performed &op)
{
    return QStringLiteral("#%1 %2(%3)").arg(ordinal).arg(op.name, op.control);
}

// Which procedure asks for an operation during start-up. The scale
// procedures are the only ones that draw, each only on its own strip; MAIN
// fills the date label, hides the pages, writes the sliders' values (whose
// Change handlers, running inside those writes, read Value and set the
// strips' Left) and shows the window; head reads and formats the date.
QString headOf(const Performed &op)
{
    static const QStringList drawing = {QStringLiteral("FontSize"), QStringLiteral("Height"),
                                        QStringLiteral("CurrentX"), QStringLiteral("CurrentY"),
                                        QStringLiteral("PSet"),     QStringLiteral("Line"),
                                        QStringLiteral("Print")};
    static const QStringList main = {QStringLiteral("Caption"), QStringLiteral("Visible"),
                                     QStringLiteral("Value"), QStringLiteral("Left"),
                                     QStringLiteral("Show")};
    if (op.name == QLatin1String("Date") || op.name == QLatin1String("Format"))
        return QStringLiteral("Error in head()");
    if (main.contains(op.name))
        return QStringLiteral("Error in MAIN()");
    if (drawing.contains(op.name) && op.control.size() == 7 &&
        op.control.startsWith(QLatin1String("picPIC")) && op.control[6] >= QLatin1Char('A') &&
        op.control[6] <= QLatin1Char('H'))
        return QStringLiteral("Error in PIC%1()").arg(op.control[6]);
    return {};
}

bool isStroke(const Performed &op)
{
    return op.name == QLatin1String("PSet") || op.name == QLatin1String("Line");
}

struct Outcome {
    std::vector<Performed> operations;
    long drawn = 0;
    QStringList texts;
    QStringList titles;
    bool shown = false;
    std::map<QString, QImage> images;
    std::map<QString, float> lefts;
    QString date;
};

// One start-up as a fresh process would run it, refusing the operation with
// this ordinal (none when 0) and recording every operation asked for.
Outcome startUp(long refused)
{
    Outcome outcome;
    proof::freshModule1();
    testsupport::MessageBoxes boxes;
    const long drawnBefore = PictureBox::drawingOperations();
    toolkit::faults::setRefusal([&outcome, refused](const Operation &op) {
        outcome.operations.push_back(
            {QString::fromUtf8(op.name.data(), int(op.name.size())),
             QString::fromUtf8(op.control.data(), int(op.control.size()))});
        return op.ordinal == refused;
    });
    toolkit::faults::resetCount();
    Tovrin &w = testsupport::startProgram();
    toolkit::faults::clearRefusal();
    outcome.drawn = PictureBox::drawingOperations() - drawnBefore;
    outcome.texts = boxes.texts;
    outcome.titles = boxes.titles;
    outcome.shown = toolkit::qtWidget(w.form)->isVisible();
    for (PictureBox *box : testsupport::strips(w))
        outcome.images[QString::fromStdString(box->Name())] = testsupport::stripImage(*box);
    for (const proof::Law &law : proof::laws)
        outcome.lefts[QString::fromLatin1(law.strip)] = law.box(w).Left();
    outcome.date = QString::fromStdString(w.lblDate.Caption());
    return outcome;
}

// What is wrong with the start-up in which operation `ordinal` alone was
// refused, compared with the clean one; empty when nothing is.
QString faultsOf(long ordinal, const Outcome &clean, const Outcome &run)
{
    const Performed &op = clean.operations[size_t(ordinal - 1)];
    const QString head = headOf(op);
    QStringList faults;
    if (run.operations.size() < size_t(ordinal) ||
        run.operations[size_t(ordinal - 1)].name != op.name ||
        run.operations[size_t(ordinal - 1)].control != op.control)
        faults << QStringLiteral("start-up took another path before the refusal");
    const QString expected = head + QStringLiteral("  Error number is  5");
    if (run.texts != QStringList{expected})
        faults << QStringLiteral("boxes [%1], expected [%2]")
                      .arg(run.texts.join(QStringLiteral(" | ")), expected);
    if (!run.titles.isEmpty() && run.titles != QStringList{QStringLiteral("Tovrin 2.2")})
        faults << QStringLiteral("box titles [%1]").arg(run.titles.join(QStringLiteral(" | ")));
    if (run.drawn < clean.drawn - 1 || run.drawn > clean.drawn)
        faults << QStringLiteral("%1 drawing operations, clean start-up %2")
                      .arg(run.drawn)
                      .arg(clean.drawn);
    const bool isShow = op.name == QLatin1String("Show");
    if (run.shown == isShow)
        faults << QString::fromLatin1(isShow ? "window shown though Show was refused"
                                             : "window not shown");
    // A refusal on one strip leaves every other strip exactly as drawn cleanly.
    for (const auto &[name, image] : clean.images)
        if (name != op.control && run.images.at(name) != image)
            faults << QStringLiteral("strip %1 drawn differently").arg(name);
    // Only a refusal inside a slider write may leave a strip out of place.
    const bool sliderWork = op.name == QLatin1String("Value") || op.name == QLatin1String("Left");
    if (!sliderWork && run.lefts != clean.lefts)
        faults << QStringLiteral("sliding strips out of place");
    const bool dateWork =
        head == QLatin1String("Error in head()") ||
        (op.name == QLatin1String("Caption") && op.control == QLatin1String("lblDate"));
    if (!dateWork && run.date != clean.date)
        faults << QStringLiteral("date label shows \"%1\"").arg(run.date);
    return faults.join(QStringLiteral("; "));
}
} // namespace

class FaultSweepTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        proof::quietenOffscreenNotes();
        m_clean = startUp(0);
        QVERIFY(!m_clean.operations.empty());
        QCOMPARE(m_clean.texts, QStringList());
        QVERIFY(m_clean.shown);
        qInfo("clean start-up: %d operations, %ld of them drawing", int(m_clean.operations.size()),
              m_clean.drawn);
    }

    // The clean run is the sweep's map, so it is checked against the
    // program's design first: every operation has a known procedure; MAIN
    // has head build the date, fills the label and hides the pages, has LG
    // fill the log table (no operations), then has PICA to PICH draw, each
    // on its own strip and each drawing something, then writes the sliders
    // and shows the window, last.
    void cleanStartUpIsMapped()
    {
        QStringList headsInOrder;
        for (size_t i = 0; i < m_clean.operations.size(); ++i) {
            const Performed &op = m_clean.operations[i];
            const QString head = headOf(op);
            QVERIFY2(!head.isEmpty(), qPrintable(QStringLiteral("no procedure known for ") +
                                                 describe(long(i + 1), op)));
            if (headsInOrder.isEmpty() || head != headsInOrder.last())
                headsInOrder << head;
        }
        QStringList expected = {QStringLiteral("Error in head()"),
                                QStringLiteral("Error in MAIN()")};
        for (char c = 'A'; c <= 'H'; ++c)
            expected << QStringLiteral("Error in PIC%1()").arg(QLatin1Char(c));
        expected << QStringLiteral("Error in MAIN()");
        QCOMPARE(headsInOrder, expected);
        QCOMPARE(m_clean.operations.back().name, QStringLiteral("Show"));
        QCOMPARE(
            std::count_if(m_clean.operations.begin(), m_clean.operations.end(),
                          [](const Performed &op) { return op.name == QLatin1String("Show"); }),
            1);
        for (const auto &[name, image] : m_clean.images)
            QVERIFY2(!testsupport::blank(image), qPrintable(name + QStringLiteral(" is blank")));
    }

    void everyOperationRefusedAlone()
    {
        const bool full = qEnvironmentVariableIntValue("DRAVICON_FULL_SWEEP") != 0;
        const long n = long(m_clean.operations.size());
        QElapsedTimer timer;
        timer.start();
        long tried = 0, survived = 0;
        QStringList failures;
        long strokes = 0;
        for (long k = 1; k <= n; ++k) {
            const Performed &op = m_clean.operations[size_t(k - 1)];
            if (isStroke(op) && !full && strokes++ % StrokeStride != 0)
                continue;
            ++tried;
            const QString faults = faultsOf(k, m_clean, startUp(k));
            if (faults.isEmpty())
                ++survived;
            else if (failures.size() < 20)
                failures << describe(k, op) + QStringLiteral(": ") + faults;
        }
        qInfo("%ld/%ld survived (%s sweep of %ld operations, %.1f s)", survived, tried,
              full ? "full" : "partial", n, timer.elapsed() / 1000.0);
        for (const QString &failure : failures)
            qWarning("%s", qPrintable(failure));
        QCOMPARE(survived, tried);
    }

private:
    Outcome m_clean;
};

DRAVICON_TEST_MAIN(FaultSweepTest)
#include "tst_faultsweep.moc"
