// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/pagecommands.h"
#include "support/testsupport.h"
#include "toolkit/events.h"
#include "toolkit/faults.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/twips.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include <clocale>
#include <map>
#include <new>
#include <stdexcept>

// The readings as the window gives them: the tooltip over each strip at
// places on its scale and beyond it, the readout by a slider moved by the
// user and the slider's value for a screen reader, and the text Ctrl+C puts
// on the clipboard; none of it draws a scale again.

namespace
{
using Module1::Tovrin;
using testsupport::drawn;
using testsupport::pressOnPage;
using PictureBoxMember = toolkit::PictureBox Module1::NomogramPanel::*;

// Moves the pointer to a place of the strip, in twips from its left edge.
void pointAt(const toolkit::PictureBox &strip, double x)
{
    QWidget *widget = toolkit::qtWidget(strip);
    const QPointF local((x + strip.Left()) / 15.0 * strip.zoom() - widget->x(),
                        widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QString tooltipShown()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString sliderValueText(const toolkit::HScrollBar &slider)
{
    return QAccessible::queryAccessibleInterface(toolkit::qtScrollBar(slider))
        ->text(QAccessible::Value);
}

} // namespace

class ReadingAidsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Run in a locale that writes a decimal comma, the C library must
        // really be in it, or the copied readings would prove nothing.
        if (qgetenv("LC_ALL").startsWith("de_DE"))
            QCOMPARE(*std::localeconv()->decimal_point, ',');
        QAccessible::setActive(true);
        testsupport::startProgram();
        QWidget *window = toolkit::qtWidget(Module1::tovrin().form);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void init()
    {
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(16380);
        w.scrSCROLL2.setValue(16380);
        QToolTip::hideText();
    }

    void valueUnderThePointer_data()
    {
        QTest::addColumn<PictureBoxMember>("strip");
        QTest::addColumn<double>("x"); // twips in the strip
        QTest::addColumn<QString>("shown");
        using P = Module1::NomogramPanel;
        QTest::newRow("diameter 1 m") << &P::picPICA << 4600.0 << "Diameter: 1.00 m";
        QTest::newRow("diameter 100 m, the end") << &P::picPICA << 600.0 << "Diameter: 100 m";
        QTest::newRow("diameter beyond 100 m") << &P::picPICA << 590.0 << "";
        QTest::newRow("frequency 0.0316 GHz") << &P::picPICB << 1300.0 << "Frequency: 0.0316 GHz";
        QTest::newRow("beamwidth 0.1 degrees") << &P::picPICC << 6400.0 << "Beamwidth: 0.100 deg";
        QTest::newRow("beamwidth beyond 0.03") << &P::picPICC << 7460.0 << "";
        QTest::newRow("gain 30.5 dBi") << &P::picPICD << 3500.0 << "Gain: 30.5 dBi";
        QTest::newRow("gain beyond 75") << &P::picPICD << 8000.0 << "";
        QTest::newRow("efficiency 50 %") << &P::picPICE << 898.97 << "Efficiency: 50 %";
        QTest::newRow("efficiency's title") << &P::picPICE << 1800.0 << "";
        QTest::newRow("range 2000 m") << &P::picPICF << 2000.0 << "Far-field range: 2000 m";
        QTest::newRow("lower diameter 0.2 m") << &P::picPICG << 6000.0 << "Diameter: 0.200 m";
        QTest::newRow("lower frequency 3.16 GHz") << &P::picPICH << 2800.0 << "Frequency: 3.16 GHz";
    }
    // At the place, and again after the pointer moved there from elsewhere
    // on the strip; gone when it leaves the strip.
    void valueUnderThePointer()
    {
        QFETCH(PictureBoxMember, strip);
        QFETCH(double, x);
        QFETCH(QString, shown);
        const toolkit::PictureBox &box = Module1::tovrin().*strip;
        const long before = drawn();
        pointAt(box, 2500);
        pointAt(box, x);
        QTRY_COMPARE(tooltipShown(), shown);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(toolkit::qtWidget(box), &leave);
        QTRY_COMPARE(tooltipShown(), QString());
        QCOMPARE(drawn(), before);
    }

    void slidersTellTheirReadings_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("readings");
        QTest::newRow("upper at start-up")
            << true << 16380
            << "3 dB beamwidth 6.64 deg, 10 dB beamwidth 12.4 deg, gain at 100 % 30.7 dBi";
        QTest::newRow("upper a step right of start-up, as the README shows it")
            << true << 16390
            << "3 dB beamwidth 6.67 deg, 10 dB beamwidth 12.4 deg, gain at 100 % 30.6 dBi";
        QTest::newRow("upper at 1000") << true << 1000
                                       << "3 dB beamwidth beyond the scale, 10 dB beamwidth "
                                          "0.0489 deg, gain at 100 % beyond the scale";
        QTest::newRow("lower at start-up") << false << 16380 << "Far field range 103 m";
        QTest::newRow("lower at 0") << false << 0 << "Far field range beyond the scale";
    }
    // A step by the user shows the readings by the thumb, and a screen
    // reader is told the same; a drag shows them while the thumb is held.
    void slidersTellTheirReadings()
    {
        QFETCH(bool, upper);
        QFETCH(int, value);
        QFETCH(QString, readings);
        Tovrin &w = Module1::tovrin();
        toolkit::HScrollBar &slider = upper ? w.scrSCROLL : w.scrSCROLL2;
        QScrollBar *bar = toolkit::qtScrollBar(slider);
        const long before = drawn();
        slider.setValue(value + 10);
        QTRY_COMPARE(tooltipShown(), QString()); // the program's own write shows nothing
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(slider.Value(), value);
        QTRY_COMPARE(tooltipShown(), readings);
        QCOMPARE(sliderValueText(slider), readings);

        QToolTip::hideText();
        slider.setValue(value + 20);
        bar->setSliderDown(true);
        bar->setSliderPosition(value);
        QTRY_COMPARE(tooltipShown(), readings);
        bar->setSliderDown(false);
        QTRY_COMPARE(tooltipShown(), QString());
        QCOMPARE(sliderValueText(slider), readings);

        // A key shows them while it is held; they go when it is let go.
        QToolTip::hideText();
        slider.setValue(value + 10);
        QTest::keyPress(bar, Qt::Key_Left);
        QTRY_COMPARE(tooltipShown(), readings);
        QTest::keyRelease(bar, Qt::Key_Left);
        QCOMPARE(tooltipShown(), QString());
        QCOMPARE(drawn(), before);
    }

    void copiedReadings_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("copied");
        QTest::newRow("start-up") << 16380 << 16380
                                  << "D·f: 3.226 m·GHz\n"
                                     "3 dB beamwidth: 6.643 deg\n"
                                     "10 dB beamwidth: 12.37 deg\n"
                                     "Gain at 100 %: 30.65 dBi\n"
                                     "D²·f: 14.54 m²·GHz\n"
                                     "Far-field range: 102.8 m\n";
        QTest::newRow("large product") << 6400 << 24380
                                       << "D·f: 116.9 m·GHz\n"
                                          "3 dB beamwidth: 0.1832 deg\n"
                                          "10 dB beamwidth: 0.3412 deg\n"
                                          "Gain at 100 %: 61.84 dBi\n"
                                          "D²·f: 145.4 m²·GHz\n"
                                          "Far-field range: 1028 m\n";
        QTest::newRow("near the left ends") << 1000 << 0
                                            << "D·f: 816.1 m·GHz\n"
                                               "3 dB beamwidth: beyond the scale\n"
                                               "10 dB beamwidth: 0.04889 deg\n"
                                               "Gain at 100 %: beyond the scale\n"
                                               "D²·f: 0.1303 m²·GHz\n"
                                               "Far-field range: beyond the scale\n";
        QTest::newRow("right ends") << 32767 << 32767
                                    << "D·f: 0.008875 m·GHz\n"
                                       "3 dB beamwidth: beyond the scale\n"
                                       "10 dB beamwidth: beyond the scale\n"
                                       "Gain at 100 %: beyond the scale\n"
                                       "D²·f: 1625 m²·GHz\n"
                                       "Far-field range: beyond the scale\n";
    }
    void copiedReadings()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(QString, copied);
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(upper);
        w.scrSCROLL2.setValue(lower);
        QGuiApplication::clipboard()->clear();
        const long before = drawn();
        pressOnPage(QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(drawn(), before);
    }

    void commandKeysFromAnyWidget_data()
    {
        QTest::addColumn<QString>("focus"); // the widget that has the focus
        QTest::newRow("upper slider") << "scrSCROLL";
        QTest::newRow("lower slider") << "scrSCROLL2";
        QTest::newRow("Instructions button") << "cmdInstr";
        QTest::newRow("Information button") << "cmdInfo";
    }
    // The page's keys work wherever the focus is in the window, the buttons
    // beneath the page too.
    void commandKeysFromAnyWidget()
    {
        QFETCH(QString, focus);
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(6400);
        w.scrSCROLL2.setValue(24380);
        const std::map<QString, QWidget *> widgets = {
            {QStringLiteral("scrSCROLL"), toolkit::qtScrollBar(w.scrSCROLL)},
            {QStringLiteral("scrSCROLL2"), toolkit::qtScrollBar(w.scrSCROLL2)},
            {QStringLiteral("cmdInstr"), toolkit::qtWidget(w.cmdInstr)},
            {QStringLiteral("cmdInfo"), toolkit::qtWidget(w.cmdInfo)}};
        QWidget *widget = widgets.at(focus);
        QVERIFY(widget->isVisible());
        QGuiApplication::clipboard()->clear();
        pressOnPage(QKeySequence::Copy, widget);
        QCOMPARE(QApplication::focusWidget(), widget);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(w.readouts.copiedText()));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Far-field range")));
    }

    void failingCommandEndsWithTheReport_data()
    {
        QTest::addColumn<QString>("failure"); // what the handler meets, in the child
        QTest::addColumn<QString>("report");  // the one line on standard error
        QTest::newRow("an operation refused") << "refused"
                                              << "dravicon: run-time error 5";
        QTest::newRow("memory exhausted") << "bad_alloc"
                                          << "dravicon: run-time error 7";
        QTest::newRow("a standard exception") << "exception"
                                              << "dravicon: run-time error 51";
        QTest::newRow("anything thrown") << "anything"
                                         << "dravicon: run-time error 51";
    }
    // A command of the page that fails ends the program with the one-line
    // report of an event handler's failure, as a button's handler does,
    // whatever was thrown; run in a child of this test, as the program ends.
    void failingCommandEndsWithTheReport()
    {
        QFETCH(QString, failure);
        QFETCH(QString, report);
        const QByteArray child = qgetenv("DRAVICON_FAILING_COMMAND");
        if (child == "refused") {
            toolkit::faults::setRefusal([](const toolkit::faults::Operation &op) {
                return op.name == "Value" && op.control == "scrSCROLL";
            });
            pressOnPage(QKeySequence::Copy);
            QFAIL("the failed command returned");
        } else if (child == "bad_alloc") {
            toolkit::runHandler([] { throw std::bad_alloc(); });
            QFAIL("the failed handler returned");
        } else if (child == "exception") {
            toolkit::runHandler([] { throw std::runtime_error("broken"); });
            QFAIL("the failed handler returned");
        } else if (child == "anything") {
            toolkit::runHandler([] { throw 42; });
            QFAIL("the failed handler returned");
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DRAVICON_FAILING_COMMAND"), failure);
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("failingCommandEndsWithTheReport:") +
                       QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(program.waitForFinished(60000));
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(errors.split(QLatin1Char('\n')).contains(report), qPrintable(errors));
        QVERIFY2(!errors.contains(QStringLiteral("terminate")), qPrintable(errors));
    }

    // The page's context menu lists its commands with their keys, from the
    // right button and from the keyboard.
    void contextMenu()
    {
        Tovrin &w = Module1::tovrin();
        QWidget *page = toolkit::qtClientArea(w.picPIC);
        QWidget *strip = toolkit::qtWidget(w.picPICA);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                strip->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(strip, &click);
        QMenu *menu = page->findChild<QMenu *>();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        // Each entry as the menu draws it, and as a screen reader is given
        // its name: with its key, which Orca speaks from the name alone, and
        // without the dots that show a dialog follows, which Orca would say
        // as "dot dot dot". The entry is otherwise a menu item where the
        // menu draws it.
        QAccessibleInterface *listed = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(listed);
        QStringList texts, names;
        for (int i = 0; i < listed->childCount(); ++i) {
            QAccessibleInterface *entry = listed->child(i);
            names << entry->text(QAccessible::Name);
            QCOMPARE(entry->role(), QAccessible::MenuItem);
            QCOMPARE(entry->parent()->object(), menu);
            QCOMPARE(listed->indexOfChild(entry), i);
            QAction *action = menu->actions().at(i);
            QCOMPARE(entry->rect(),
                     menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint(0, 0))));
            QCOMPARE(entry->state().disabled, !action->isEnabled());
        }
        for (QAction *action : menu->actions())
            texts << action->text();
        const QStringList shown{QStringLiteral("Copy readings\tCtrl+C"),
                                QStringLiteral("Set from two quantities...\tCtrl+G"),
                                QStringLiteral("Save picture...\tCtrl+S"),
                                QStringLiteral("Copy picture\tCtrl+Shift+C"),
                                QStringLiteral("Print...\tCtrl+P"),
                                QStringLiteral("Zoom In\tCtrl++"),
                                QStringLiteral("Zoom Out\tCtrl+-"),
                                QStringLiteral("Actual Size\tCtrl+0")};
        QCOMPARE(texts, shown);
        QStringList said = shown;
        said.replaceInStrings(QStringLiteral("...\t"), QStringLiteral("\t"));
        said.replaceInStrings(QStringLiteral("Ctrl+-"), QStringLiteral("Ctrl+minus"));
        QCOMPARE(names, said);
        menu->hide();
        QVERIFY(!menu->activeAction());
        // From the keys it opens on its first entry, which a screen reader
        // then says, as the focused entry.
        pressOnPage(QKeySequence(Qt::SHIFT | Qt::Key_F10));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction(), menu->actions().first());
        QVERIFY(listed->child(0)->state().focused);
        QVERIFY(!listed->child(1)->state().focused);
        menu->hide();
        pressOnPage(QKeySequence(Qt::Key_Menu));
        QVERIFY(menu->isVisible());
        menu->hide();
    }
};

DRAVICON_TEST_MAIN(ReadingAidsTest)
#include "tst_readingaids.moc"
