// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/proof.h"
#include "support/shellcheck.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include "nomogram/module1.h"
#include "procedure/procedure.h"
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
    if (qobject_cast<QLabel *>(toolkit::qtWidget(w.lblDate))->text() ==
        QLatin1String("20 Mar 2024"))
        done << QStringLiteral("date");
    if (toolkit::qtWidget(w.picPICJ)->isHidden())
        done << QStringLiteral("company hidden");
    if (toolkit::qtWidget(w.picPICK)->isHidden())
        done << QStringLiteral("instructions hidden");
    if (toolkit::qtWidget(w.cmdNomogram)->isHidden())
        done << QStringLiteral("nomogram button hidden");
    if (std::abs(Module1::LOGTAB(5) - 0.698970) < 5e-7)
        done << QStringLiteral("log table");
    if (toolkit::qtScrollBar(w.scrSCROLL)->value() == 16380 && w.picPICB.Left() == 450.75f &&
        w.picPICC.Left() == 844.75f && w.picPICD.Left() == 544.75f)
        done << QStringLiteral("upper strips");
    if (toolkit::qtScrollBar(w.scrSCROLL2)->value() == 16380 && w.picPICF.Left() == 364.0f &&
        w.picPICG.Left() == 1147.5f)
        done << QStringLiteral("lower strips");
    if (toolkit::qtWidget(w.form)->isVisible())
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
            << refuseNth("Visible", 1, "picPICJ") << Answer::Ok
            << shellcheck::errorTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("company hidden")) << QString();
        QTest::newRow("company page hide, Cancel")
            << refuseNth("Visible", 1, "picPICJ") << Answer::Cancel
            << shellcheck::errorTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("company hidden")) << QString();
        QTest::newRow("button hide, Cancel")
            << refuseNth("Visible", 1, "cmdNomogram") << Answer::Cancel
            << shellcheck::errorTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("nomogram button hidden")) << QString();
        QTest::newRow("upper slider write")
            << refuseNth("Value", 1, "scrSCROLL") << Answer::Ok
            << shellcheck::errorTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("upper strips")) << QString();
        // Change runs inside the write, so its failure is the write's.
        QTest::newRow("strip move in Change")
            << refuseNth("Left", 1, "picPICC") << Answer::Ok
            << shellcheck::errorTexts("Error in MAIN()", {5})
            << without(allEffects, QStringLiteral("upper strips")) << QString();
        QTest::newRow("show") << refuseNth("Show", 1) << Answer::Ok
                              << shellcheck::errorTexts("Error in MAIN()", {5})
                              << without(allEffects, QStringLiteral("shown")) << QString();
        QTest::newRow("date formatting")
            << refuseNth("Format", 1) << Answer::Ok
            << shellcheck::errorTexts("Error in head()", {5})
            << without(allEffects, QStringLiteral("date")) << QString();
        QTest::newRow("reading the date, Cancel")
            << refuseNth("Date", 1) << Answer::Cancel
            << shellcheck::errorTexts("Error in head()", {5})
            << without(allEffects, QStringLiteral("date")) << QString();
        // Each scale procedure sets its font size first; refused, the size
        // stays the default, which draws the same pixels.
        for (QChar c : QStringLiteral("ABCDEFGH")) {
            const std::string control = "picPIC" + std::string(1, char(c.toLatin1()));
            const std::string head = "Error in PIC" + std::string(1, char(c.toLatin1())) + "()";
            QTest::addRow("scale %c", c.toLatin1())
                << refuseNth("FontSize", 1, control)
                << (c == QLatin1Char('C') ? Answer::Cancel : Answer::Ok)
                << shellcheck::errorTexts(head.c_str(), {5}) << allEffects << QString(c);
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
        QCOMPARE(boxes.texts, shellcheck::errorTexts("Error in MAIN()", {5}));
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
        QVERIFY(!toolkit::qtWidget(Module1::tovrin().form)->isVisible());
        QVERIFY(!toolkit::qtWidget(Module1::tovrin().cmdNomogram)->isHidden());
    }
};

DRAVICON_TEST_MAIN(ErrorsTest)
#include "tst_errors.moc"
