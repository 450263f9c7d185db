// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"
#include "toolkit/retainedview.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

// Ctrl+G's dialog as the user meets it, driven by keys: the first field
// focused, Tab from field to field, what was typed kept as typed, a message
// beside a field that cannot be taken and a note on an entry that cannot be
// taken, OK refused then and nothing moved; while typing, each empty field
// greyed with what the entry gives, and the preview of the readings; on
// Enter the sliders where the entry puts them, through their ordinary Value
// writes, with the entry among the copied readings until a slider is moved.
// Whatever is typed, the dialog keeps its size and shows every text in full
// and as plain text.

namespace
{
using Module1::Tovrin;

// The fields, in the dialog's order.
enum Field { Diameter, Frequency, Gain, Beamwidth3dB, Beamwidth10dB, Range, Efficiency };
constexpr int Fields = 7;

struct Seen {
    bool firstFocused = false;
    QStringList typed;        // the fields' texts
    QStringList placeholders; // greyed in the fields
    QStringList messages;     // beside each field
    QString note;
    QString preview;
    bool okEnabled = false;
    bool refused = false; // still open after Enter
    QSize size;           // of the dialog, once typed
    bool onScreen = false;
    QStringList richText; // labels that would read markup
    QStringList cutOff;   // texts that do not fit their label
    QStringList named;    // the fields' accessible names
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

// An entry: the texts typed into some fields, the others left empty.
QStringList entryOf(std::initializer_list<std::pair<Field, const char *>> typed)
{
    QStringList list;
    for (int i = 0; i < Fields; ++i)
        list << QString();
    for (const auto &[field, text] : typed)
        list[field] = QString::fromUtf8(text);
    return list;
}

QStringList none()
{
    return entryOf({});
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

// Opens the dialog with Ctrl+G, types the entry field by field with Tab
// between, presses Enter in the last field, and Escape if Enter did not
// close it.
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
        for (int i = 0; i < Fields; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(focus, Qt::Key_Backspace);
            QTest::keyClicks(focus, entry.value(i));
            if (i + 1 < Fields)
                QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (int i = 0; i < Fields; ++i) {
            seen.typed << field(i)->text();
            seen.placeholders << field(i)->placeholderText();
            seen.messages
                << dialog->findChild<QLabel *>(QStringLiteral("message%1").arg(i))->text();
            seen.named << QAccessible::queryAccessibleInterface(field(i))->text(QAccessible::Name);
        }
        seen.note = dialog->findChild<QLabel *>(QStringLiteral("note"))->text();
        seen.preview = dialog->findChild<QLabel *>(QStringLiteral("preview"))->text();
        seen.size = dialog->size();
        seen.onScreen =
            dialog->screen()->availableGeometry().contains(dialog->frameGeometry(), true);
        readLabels(dialog, seen);
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->isDefault())
                seen.okEnabled = b->isEnabled();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        seen.refused = dialog->isVisible();
        if (seen.refused)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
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

// The number of a reading's line in a copied text: "Gain at 60 %: 40.00 dBi".
double readingOf(const QString &text, const QString &name)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.startsWith(name + QStringLiteral(": ")))
            return line.section(QStringLiteral(": "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
    return std::nan("");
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
        QTest::addColumn<QString>("setFrom");   // the copied text's first line
        QTest::addColumn<QString>("knownLine"); // a reading the window shows as asked
        QTest::addColumn<double>("known");
        QTest::addColumn<bool>("lowerMoves");
        QTest::newRow("1 m, 10 GHz, 55 % when empty")
            << entryOf({{Diameter, "1"}, {Frequency, "10"}})
            << "Set from: diameter 1 m and frequency 10 GHz"
            << "Diameter" << 1.0 << true;
        QTest::newRow("90 cm, 12 GHz, blanks around")
            << entryOf({{Diameter, " 90 cm"}, {Frequency, "12GHz\u00a0"}, {Efficiency, "70"}})
            << "Set from: diameter 0.9 m and frequency 12 GHz"
            << "Frequency" << 12.0 << true;
        QTest::newRow("40 dBi at 12 GHz, 60 %")
            << entryOf({{Gain, "40"}, {Frequency, "12"}, {Efficiency, "60 %"}})
            << "Set from: frequency 12 GHz and gain at 60 % 40 dBi"
            << "Gain at 60 %" << 40.0 << true;
        QTest::newRow("a 1.5° beam from a 90 cm dish")
            << entryOf({{Beamwidth3dB, "1.5 °"}, {Diameter, "0.9"}})
            << "Set from: diameter 0.9 m and 3 dB beamwidth 1.5 deg"
            << "3 dB beamwidth" << 1.5 << true;
        QTest::newRow("a 50 m range at 24 GHz")
            << entryOf({{Range, "50"}, {Frequency, "24 ghz"}})
            << "Set from: frequency 24 GHz and far-field range 50 m"
            << "Far-field range" << 50.0 << true;
        QTest::newRow("30 m, 10 GHz: the lower slider cannot reach it")
            << entryOf({{Diameter, "30"}, {Frequency, "10"}, {Efficiency, "60"}})
            << "Set from: diameter 30 m and frequency 10 GHz"
            << "Gain at 100 %" << std::nan("") << false;
    }
    void goodEntries()
    {
        QFETCH(QStringList, entry);
        QFETCH(QString, setFrom);
        QFETCH(QString, knownLine);
        QFETCH(double, known);
        QFETCH(bool, lowerMoves);
        Tovrin &w = Module1::tovrin();
        testsupport::MessageBoxes boxes;
        const long before = drawn();
        const Seen seen = enter(entry);
        QVERIFY(seen.firstFocused);
        QCOMPARE(seen.messages, none());
        QCOMPARE(seen.note, QString());
        QVERIFY(seen.okEnabled);
        QVERIFY(!seen.refused);
        QVERIFY2(seen.preview.startsWith(setFrom + QLatin1Char('\n')), qPrintable(seen.preview));
        QCOMPARE(seen.preview.contains(QStringLiteral("beyond the lower slider")), !lowerMoves);
        QCOMPARE(w.scrSCROLL2.Value() != 16380, lowerMoves);
        QCOMPARE(drawn(), before);

        // The copied text is the preview, and it gives the known as asked.
        const QString text = copied();
        QCOMPARE(text, seen.preview);
        if (!std::isnan(known))
            QVERIFY2(std::abs(readingOf(text, knownLine) / known - 1) < 2e-3, qPrintable(text));

        // Each empty field was greyed with what the entry gives.
        const QStringList names{QStringLiteral("Diameter"),
                                QStringLiteral("Frequency"),
                                QString(),
                                QStringLiteral("3 dB beamwidth"),
                                QStringLiteral("10 dB beamwidth"),
                                QStringLiteral("Far-field range"),
                                QString()};
        for (int i = 0; i < Fields; ++i) {
            if (!entry[i].isEmpty() || names[i].isEmpty())
                continue;
            const QString placeholder = seen.placeholders[i];
            const double shown = readingOf(text, names[i]);
            if (std::isnan(shown))
                QVERIFY2(placeholder.startsWith(QStringLiteral("beyond")), qPrintable(placeholder));
            else
                QCOMPARE(placeholder.section(QLatin1Char(' '), 0, 0).toDouble(), shown);
        }

        // Moved by the user, the sliders no longer show the entry.
        w.scrSCROLL.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QVERIFY(!copied().contains(QStringLiteral("Set from")));
        QVERIFY(boxes.texts.isEmpty());
    }

    void badEntries_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<int>("field"); // -1: the note on the whole entry
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << entryOf({{Diameter, "abc"}, {Frequency, "10"}}) << 0
                                 << "Diameter: \"abc\" is not a number";
        QTest::newRow("a comma") << entryOf({{Diameter, "1,5"}, {Frequency, "10"}}) << 0
                                 << "Diameter: \"1,5\" is not a number";
        QTest::newRow("a length for a frequency")
            << entryOf({{Diameter, "1"}, {Frequency, "12 m"}}) << 1
            << "Frequency: \"12 m\" is not in GHz, MHz, kHz or Hz";
        QTest::newRow("an unknown unit") << entryOf({{Diameter, "3 yd"}, {Frequency, "10"}}) << 0
                                         << "Diameter: \"3 yd\" is not in m, cm, mm, ft or in";
        QTest::newRow("1e999") << entryOf({{Diameter, "1e999"}, {Frequency, "10"}}) << 0
                               << "Diameter: 1e999 is outside 0.1 to 100 m";
        QTest::newRow("inf") << entryOf({{Diameter, "1"}, {Frequency, "inf"}}) << 1
                             << "Frequency: \"inf\" is not a finite number";
        QTest::newRow("negative") << entryOf({{Diameter, "-1"}, {Frequency, "10"}}) << 0
                                  << "Diameter: -1 is outside 0.1 to 100 m";
        QTest::newRow("converted, outside")
            << entryOf({{Diameter, "400 ft"}, {Frequency, "10"}}) << 0
            << "Diameter: \"400 ft\" is 121.92 m, outside 0.1 to 100 m";
        QTest::newRow("efficiency below 10")
            << entryOf({{Diameter, "1"}, {Frequency, "10"}, {Efficiency, "5"}}) << int(Efficiency)
            << "Efficiency: 5 is outside 10 to 100 %";
        QTest::newRow("nothing") << none() << -1
                                 << "Give two of diameter, frequency, gain, 3 dB beamwidth, 10 dB "
                                    "beamwidth and far-field range.";
        QTest::newRow("three")
            << entryOf({{Diameter, "1"}, {Frequency, "10"}, {Gain, "40"}}) << -1
            << "Give only two of the diameter, frequency, gain, 3 dB beamwidth, 10 dB beamwidth "
               "and far-field range: 3 are given.";
        QTest::newRow("the same thing twice")
            << entryOf({{Gain, "40"}, {Beamwidth10dB, "2"}}) << -1
            << "The gain and the 10 dB beamwidth both fix D·f, the upper slider: give one of "
               "them with the diameter, the frequency or the far-field range.";
        QTest::newRow("past the upper slider")
            << entryOf({{Diameter, "100"}, {Frequency, "100"}}) << -1
            << "The window cannot show this frequency with a diameter of 100 m: it shows 0.0100 "
               "to 11.6 GHz.";
    }
    // Shown beside its field or below them all, the entry kept as typed, OK
    // and Enter refused, nothing moved, no message box.
    void badEntries()
    {
        QFETCH(QStringList, entry);
        QFETCH(int, field);
        QFETCH(QString, message);
        Tovrin &w = Module1::tovrin();
        testsupport::MessageBoxes boxes;
        const Seen seen = enter(entry);
        QCOMPARE(seen.typed, entry);
        QStringList messages = none();
        if (field >= 0)
            messages[field] = message;
        QCOMPARE(seen.messages, messages);
        QCOMPARE(seen.note, field < 0 ? message : QString());
        QVERIFY(!seen.okEnabled);
        QVERIFY(seen.refused);
        QCOMPARE(w.scrSCROLL.Value(), 16380);
        QCOMPARE(w.scrSCROLL2.Value(), 16380);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!copied().contains(QStringLiteral("Set from")));
    }

    // Before an answer the empty fields show the units they take; each field
    // is named for a screen reader as beside it.
    void fieldsSayWhatTheyTake()
    {
        const Seen seen = enter(none());
        QCOMPARE(seen.placeholders,
                 (QStringList{QStringLiteral("m, cm, mm, ft or in"),
                              QStringLiteral("GHz, MHz, kHz or Hz"), QStringLiteral("dBi"),
                              QString::fromUtf8("deg or °"), QString::fromUtf8("deg or °"),
                              QStringLiteral("m, km or ft"), QStringLiteral("55 %")}));
        QCOMPARE(
            seen.named,
            (QStringList{QStringLiteral("Diameter (m)"), QStringLiteral("Frequency (GHz)"),
                         QStringLiteral("Gain (dBi)"), QStringLiteral("3 dB beamwidth (deg)"),
                         QStringLiteral("10 dB beamwidth (deg)"),
                         QStringLiteral("Far-field range (m)"), QStringLiteral("Efficiency (%)")}));
    }

    void whateverIsTyped_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::newRow("nothing") << none();
        QTest::newRow("a good entry")
            << entryOf({{Diameter, "1"}, {Frequency, "10"}, {Efficiency, "70"}});
        QTest::newRow("markup") << entryOf(
            {{Diameter, "<b>BIG</b>"}, {Frequency, "<i>10</i>"}, {Efficiency, "<u>7</u>"}});
        QTest::newRow("a picture from a file")
            << entryOf({{Diameter, "<img src=\"/etc/hostname\">"}, {Frequency, "10"}});
        QStringList longWords;
        for (int i = 0; i < Fields; ++i)
            longWords << QString(i % 2 ? 120 : 30, QLatin1Char(i % 3 ? 'W' : '9'));
        QTest::newRow("long words") << longWords;
        QTest::newRow("long but fine") << entryOf({{Diameter, "1.000000000000000000000000000000"},
                                                   {Frequency, "\u00a010\u00a0"},
                                                   {Efficiency, "55"}});
        QTest::newRow("every field wrong") << entryOf({{Diameter, "0.05 m"},
                                                       {Frequency, "ten"},
                                                       {Gain, "99 dB"},
                                                       {Beamwidth3dB, "200°"},
                                                       {Beamwidth10dB, "-1"},
                                                       {Range, "3 mi"},
                                                       {Efficiency, "200"}});
    }
    // The dialog keeps its size on the screen, shows every text in full and
    // reads no markup, whatever is typed; what was typed stays as typed.
    void whateverIsTyped()
    {
        QFETCH(QStringList, entry);
        const Seen empty = enter(none());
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
