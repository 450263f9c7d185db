// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"
#include "toolkit/retainedview.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

// Ctrl+G's dialog as the user meets it: the first field focused, what was
// typed kept as typed, a message beside a field that cannot be taken and OK
// refused, the preview of the readings, and on Enter the sliders at the
// entry's alignment (f under D, D over f) through their ordinary Value
// writes, with the entry among the copied readings until a slider is moved.

namespace
{
using Module1::Tovrin;

struct Seen {
    bool firstFocused = false;
    QStringList typed;    // the fields' texts
    QStringList messages; // beside each field, empty when none is shown
    QString note;
    QString preview;
    bool okEnabled = false;
    bool refused = false; // still open after Enter
    QSize size;           // of the dialog, once typed
    bool onScreen = false;
    QStringList richText; // labels that would read markup
    QStringList cutOff;   // texts that do not fit their label
};

// What the dialog's labels show: each as plain text, and all of its text.
void readLabels(QWidget *dialog, Seen &seen)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->textFormat() != Qt::PlainText)
            seen.richText << label->objectName();
        if (label->isVisibleTo(dialog) && !label->text().isEmpty()) {
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->fontMetrics().size(0, label->text());
            if (needed.width() > label->contentsRect().width() ||
                needed.height() > label->contentsRect().height())
                seen.cutOff << label->text();
        }
    }
}

QStringList entryOf(std::initializer_list<const char *> fields)
{
    QStringList list;
    for (const char *f : fields)
        list << QString::fromUtf8(f);
    return list;
}

void pressOnPage(const QKeySequence &key)
{
    // The window takes back the activation the dialog had.
    QWidget *window = Module1::tovrin().form.widget();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *focus = Module1::tovrin().scrSCROLL.bar();
    focus->setFocus();
    QTest::keySequence(focus, key);
}

// Opens the dialog with Ctrl+G, types the entry, presses Enter, and Escape
// if Enter did not close it.
Seen enter(const QStringList &entry)
{
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        const auto field = [dialog](int i) {
            return dialog->findChild<QLineEdit *>(QStringLiteral("field%1").arg(i));
        };
        seen.firstFocused =
            QTest::qWaitFor([&] { return QApplication::focusWidget() == field(0); }, 2000);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(field(i), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field(i), Qt::Key_Backspace);
            QTest::keyClicks(field(i), entry.value(i));
        }
        for (int i = 0; i < 3; ++i) {
            seen.typed << field(i)->text();
            auto *message = dialog->findChild<QLabel *>(QStringLiteral("message%1").arg(i));
            seen.messages << (message->isVisibleTo(dialog) ? message->text() : QString());
        }
        auto *note = dialog->findChild<QLabel *>(QStringLiteral("note"));
        seen.note = note->isVisibleTo(dialog) ? note->text() : QString();
        seen.preview = dialog->findChild<QLabel *>(QStringLiteral("preview"))->text();
        seen.size = dialog->size();
        seen.onScreen =
            dialog->screen()->availableGeometry().contains(dialog->frameGeometry(), true);
        readLabels(dialog, seen);
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->isDefault())
                seen.okEnabled = b->isEnabled();
        QTest::keyClick(field(2), Qt::Key_Return);
        seen.refused = dialog->isVisible();
        if (seen.refused)
            QTest::keyClick(field(2), Qt::Key_Escape);
    });
    poll.start(10);
    pressOnPage(QKeySequence(Qt::CTRL | Qt::Key_G));
    return seen;
}

QString copied()
{
    pressOnPage(QKeySequence::Copy);
    return QGuiApplication::clipboard()->text();
}

long drawn()
{
    return toolkit::PictureBox::drawingOperations() + toolkit::RetainedView::rasterisations();
}
} // namespace

class SetDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::startProgram();
        QWidget *window = Module1::tovrin().form.widget();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void init()
    {
        Module1::tovrin().scrSCROLL.setValue(16380);
        Module1::tovrin().scrSCROLL2.setValue(16380);
    }

    void goodEntries_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<bool>("lowerMoves");
        QTest::addColumn<QString>("copiedStart");
        QTest::addColumn<QString>("gainLine");
        QTest::newRow("1 m, 10 GHz, 55 % when empty")
            << entryOf({"1", "10", ""}) << true << "Diameter: 1.000 m\nFrequency: 10.00 GHz\n"
            << "Gain at 55 %: ";
        QTest::newRow("0.3 m, 12 GHz, 70 %")
            << entryOf({"0.3", "12", "70"}) << true << "Diameter: 0.3000 m\nFrequency: 12.00 GHz\n"
            << "Gain at 70 %: ";
        QTest::newRow("spaces around, exponent") << entryOf({" 2.4 ", "1.6e0", "100"}) << true
                                                 << "Diameter: 2.400 m\nFrequency: 1.600 GHz\n"
                                                 << "Gain at 100 %: ";
        QTest::newRow("30 m, 10 GHz: the lower slider cannot reach it")
            << entryOf({"30", "10", "60"}) << false << "Diameter: 30.00 m\nFrequency: 10.00 GHz\n"
            << "Gain at 60 %: ";
    }
    void goodEntries()
    {
        QFETCH(QStringList, entry);
        QFETCH(bool, lowerMoves);
        QFETCH(QString, copiedStart);
        QFETCH(QString, gainLine);
        Tovrin &w = Module1::tovrin();
        testsupport::MessageBoxes boxes;
        const long before = drawn();
        const Seen seen = enter(entry);
        QVERIFY(seen.firstFocused);
        QCOMPARE(seen.messages, (QStringList{QString(), QString(), QString()}));
        QCOMPARE(seen.note, QString());
        QVERIFY(seen.okEnabled);
        QVERIFY(!seen.refused);
        QVERIFY2(seen.preview.contains(QStringLiteral("3 dB beamwidth: ")),
                 qPrintable(seen.preview));
        QCOMPARE(seen.preview.contains(QStringLiteral("beyond the lower slider")), !lowerMoves);

        // f under D: 2000·log10(D·f) = 6136 − V/3.2; D over f:
        // V2/8 = 885 + 1000·log10(D²·f).
        const double d = entry[0].trimmed().toDouble();
        const double f = entry[1].toDouble();
        QCOMPARE(w.scrSCROLL.Value(), int(std::lround(3.2 * (6136 - 2000 * std::log10(d * f)))));
        QCOMPARE(w.scrSCROLL2.Value(),
                 lowerMoves ? int(std::lround(8 * (885 + 1000 * std::log10(d * d * f)))) : 16380);
        QCOMPARE(drawn(), before);

        const QString text = copied();
        QVERIFY2(text.startsWith(copiedStart), qPrintable(text));
        QVERIFY2(text.contains(QLatin1Char('\n') + gainLine), qPrintable(text));
        QCOMPARE(seen.preview, text);

        // Moved by the user, the sliders no longer show the entry.
        w.scrSCROLL.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QVERIFY(!copied().contains(QStringLiteral("Diameter")));
        QVERIFY(boxes.texts.isEmpty());
    }

    void badEntries_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<int>("field"); // -1: the note on the whole entry
        QTest::addColumn<QString>("message");
        const QString diameter = QStringLiteral("Diameter: a number from 0.1 to 100 m is needed");
        const QString frequency =
            QStringLiteral("Frequency: a number from 0.01 to 100 GHz is needed");
        const QString efficiency =
            QStringLiteral("Efficiency: a number from 10 to 100 % is needed");
        QTest::newRow("empty") << entryOf({"", "10", ""}) << 0 << diameter;
        QTest::newRow("letters") << entryOf({"abc", "10", ""}) << 0
                                 << diameter + QString::fromUtf8("; \"abc\" is not a number");
        QTest::newRow("a comma") << entryOf({"1,5", "10", ""}) << 0
                                 << diameter + QString::fromUtf8("; \"1,5\" is not a number");
        QTest::newRow("1e999") << entryOf({"1e999", "10", ""}) << 0
                               << diameter + QString::fromUtf8("; 1e999 is outside it");
        QTest::newRow("nan") << entryOf({"nan", "10", ""}) << 0
                             << diameter + QString::fromUtf8("; \"nan\" is not a finite number");
        QTest::newRow("inf") << entryOf({"1", "inf", ""}) << 1
                             << frequency + QString::fromUtf8("; \"inf\" is not a finite number");
        QTest::newRow("negative") << entryOf({"-1", "10", ""}) << 0
                                  << diameter + QString::fromUtf8("; -1 is outside it");
        QTest::newRow("zero") << entryOf({"1", "0", ""}) << 1
                              << frequency + QString::fromUtf8("; 0 is outside it");
        QTest::newRow("diameter above 100") << entryOf({"150", "10", ""}) << 0
                                            << diameter + QString::fromUtf8("; 150 is outside it");
        QTest::newRow("frequency below 0.01")
            << entryOf({"1", "0.001", ""}) << 1
            << frequency + QString::fromUtf8("; 0.001 is outside it");
        QTest::newRow("efficiency below 10") << entryOf({"1", "10", "5"}) << 2
                                             << efficiency + QString::fromUtf8("; 5 is outside it");
        QTest::newRow("efficiency letters")
            << entryOf({"1", "10", "x"}) << 2
            << efficiency + QString::fromUtf8("; \"x\" is not a number");
        QTest::newRow("D·f beyond the upper slider")
            << entryOf({"100", "100", ""}) << -1
            << "D·f = 10000 m·GHz: the upper slider reaches 0.008875 to 1169 m·GHz only";
        QTest::newRow("D·f below the upper slider")
            << entryOf({"0.1", "0.01", ""}) << -1
            << "D·f = 0.001000 m·GHz: the upper slider reaches 0.008875 to 1169 m·GHz only";
    }
    // Shown beside its field, the entry kept as typed, OK and Enter refused,
    // nothing moved, no message box.
    void badEntries()
    {
        QFETCH(QStringList, entry);
        QFETCH(int, field);
        QFETCH(QString, message);
        Tovrin &w = Module1::tovrin();
        testsupport::MessageBoxes boxes;
        const Seen seen = enter(entry);
        QCOMPARE(seen.typed, entry);
        QStringList messages{QString(), QString(), QString()};
        if (field >= 0)
            messages[field] = message;
        QCOMPARE(seen.messages, messages);
        QCOMPARE(seen.note, field < 0 ? message : QString());
        QVERIFY(!seen.okEnabled);
        QVERIFY(seen.refused);
        QCOMPARE(w.scrSCROLL.Value(), 16380);
        QCOMPARE(w.scrSCROLL2.Value(), 16380);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!copied().contains(QStringLiteral("Diameter")));
    }

    void whateverIsTyped_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::newRow("nothing") << entryOf({"", "", ""});
        QTest::newRow("a good entry") << entryOf({"1", "10", "70"});
        QTest::newRow("markup") << entryOf({"<b>BIG</b>", "<i>10</i>", "<u>7</u>"});
        QTest::newRow("a picture from a file")
            << entryOf({"<img src=\"/etc/hostname\">", "10", ""});
        QTest::newRow("long words")
            << QStringList{QString(30, QLatin1Char('W')), QString(120, QLatin1Char('9')),
                           QString(64, QLatin1Char('%'))};
        QTest::newRow("long but fine")
            << QStringList{QStringLiteral("1.000000000000000000000000000000"),
                           QString::fromUtf8("\u00a010\u00a0"), QStringLiteral("55")};
        QTest::newRow("every field wrong, and the note") << entryOf({"0.05 m", "ten", "200"});
    }
    // The dialog keeps its size on the screen, shows every text in full and
    // reads no markup, whatever is typed; what was typed stays as typed.
    void whateverIsTyped()
    {
        QFETCH(QStringList, entry);
        const Seen empty = enter(entryOf({"", "", ""}));
        const Seen seen = enter(entry);
        QCOMPARE(seen.typed, entry);
        QCOMPARE(seen.size, empty.size);
        QVERIFY(seen.onScreen);
        QCOMPARE(seen.richText, QStringList());
        QCOMPARE(seen.cutOff, QStringList());
        for (const QString &message : seen.messages)
            QVERIFY2(!message.contains(QString(17, QLatin1Char('W'))), qPrintable(message));
    }
};

DRAVICON_TEST_MAIN(SetDialogTest)
#include "tst_setdialog.moc"
