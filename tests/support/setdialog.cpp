// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/setdialog.h"

#include "support/pagecommands.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace setdialog
{

namespace
{
// As Orca 43 walks a text's attributes: a run at the start, then one from
// the end of each (a run that ends where it starts, from the next offset).
QString attributeRuns(QAccessibleInterface *field)
{
    QAccessibleTextInterface *text = field->textInterface();
    QStringList runs;
    for (int offset = 0; offset < text->characterCount();) {
        int start = -1;
        int end = -1;
        // Both ends start at -1, so if the call leaves them alone the code below still reads from
        // offset and moves on by one character.
        text->attributes(offset, &start, &end);
        runs << text->text(std::max(start, offset), end);
        // The step is at least one character, or a run that ends where it starts would loop for
        // ever. A run reported as 2 to 2 adds an empty part and goes on at 3; one from 0 to 5 goes
        // on at 5.
        offset = std::max(end, offset + 1);
    }
    return runs.join(QLatin1Char('|'));
}

// As a screen reader finds a character on the screen (to show it, or to
// click it): the character a point a quarter into its box falls on.
QString charactersAtTheirBoxes(QAccessibleInterface *field)
{
    QAccessibleTextInterface *text = field->textInterface();
    QString found;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect box = text->characterRect(offset);
        // When boxes and points agree, each offset finds its own character and the result equals
        // the field's text. A box 8 wide at left 100 is probed at x = 102.
        const int at = text->offsetAtPoint(QPoint(box.left() + box.width() / 4, box.center().y()));
        found += text->text(at, at + 1);
    }
    return found;
}

// What the dialog's labels show: each as plain text, and all of its text.
void readLabels(QWidget *dialog, Seen &seen)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        // Checked before visibility, so a hidden label that is not plain text is reported too.
        if (label->textFormat() != Qt::PlainText)
            seen.richText << label->objectName();
        if (label->isVisibleTo(dialog) && !label->text().isEmpty()) {
            // A wrapping label is asked how high its text gets at its present width; any other is
            // measured at the size its lines take unwrapped.
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->fontMetrics().size(0, label->text());
            if (needed.width() > label->contentsRect().width() ||
                needed.height() > label->contentsRect().height())
                seen.cutOff << label->text();
        }
    }
}
} // namespace

QStringList entryOf(std::initializer_list<std::pair<Field, const char *>> typed)
{
    // Every field gets an empty string first, so that the enumerator is a valid index below.
    // {Gain, "40"} puts "40" at index 2 and leaves the other six empty; a field given twice keeps
    // the later text.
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

void startProgram()
{
    testsupport::startProgram();
    QWidget *window = toolkit::qtWidget(Module1::tovrin().form);
    window->activateWindow();
    // The keys sent later go to the focused widget, so the window has to be active before a test
    // types.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void slidersAtStartUp()
{
    Module1::tovrin().scrSCROLL.setValue(StartUp);
    Module1::tovrin().scrSCROLL2.setValue(StartUp);
}

Seen enter(const QStringList &entry)
{
    Seen seen;
    const auto act = [] { testsupport::pressOnPage(QKeySequence(Qt::CTRL | Qt::Key_G)); };
    // The lambda fills seen by reference while the dialog is open: it types everything, then reads
    // everything, and only then presses Enter, since an accepted entry closes the dialog.
    testsupport::whileDialog<QDialog>(act, [&](QDialog *dialog) {
        const auto field = [dialog](int i) {
            return dialog->findChild<QLineEdit *>(QStringLiteral("field%1").arg(i));
        };
        // Focus is waited for up to two seconds and recorded, not asserted; typing goes ahead
        // either way.
        seen.firstFocused =
            QTest::qWaitFor([&] { return QApplication::focusWidget() == field(0); }, 2000);
        for (int i = 0; i < Fields; ++i) {
            // The focused widget is looked up anew on each pass, because Tab moves it. The keys
            // are not aimed at field(i), so a wrong Tab order shows up as texts in the wrong
            // fields.
            QWidget *focus = QApplication::focusWidget();
            // Selecting all and deleting clears what the field already holds, so an empty entry
            // leaves it empty.
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(focus, Qt::Key_Backspace);
            QTest::keyClicks(focus, entry.value(i));
            // No Tab after the last field: focus stays there for the Return below.
            if (i + 1 < Fields)
                QTest::keyClick(focus, Qt::Key_Tab);
        }
        // A second pass, so that messages and texts are those of the whole entry and not of a
        // half-typed one.
        for (int i = 0; i < Fields; ++i) {
            seen.typed << field(i)->text();
            seen.placeholders << field(i)->placeholderText();
            seen.messages
                << dialog->findChild<QLabel *>(QStringLiteral("message%1").arg(i))->text();
            seen.named << QAccessible::queryAccessibleInterface(field(i))->text(QAccessible::Name);
            seen.runs << attributeRuns(QAccessible::queryAccessibleInterface(field(i)));
            seen.pointed << charactersAtTheirBoxes(QAccessible::queryAccessibleInterface(field(i)));
        }
        seen.note = dialog->findChild<QLabel *>(QStringLiteral("note"))->text();
        seen.preview = dialog->findChild<QLabel *>(QStringLiteral("preview"))->text();
        seen.size = dialog->size();
        // With true, the frame must lie strictly inside the available area; touching its edge does
        // not count.
        seen.onScreen =
            dialog->screen()->availableGeometry().contains(dialog->frameGeometry(), true);
        readLabels(dialog, seen);
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->isDefault())
                seen.okEnabled = b->isEnabled();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A dialog still visible after Return has refused the entry, and Escape closes it so that
        // it does not stay open for the next step.
        seen.refused = dialog->isVisible();
        if (seen.refused)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    return seen;
}

QString copied()
{
    testsupport::pressOnPage(QKeySequence::Copy);
    return QGuiApplication::clipboard()->text();
}

double numberOf(const QString &text)
{
    bool isNumber = false;
    // Only the text before the first space is converted: "40.00 dBi" gives 40, while "beyond the
    // scale" yields "beyond" and so NaN. Test the result with std::isnan, as NaN equals nothing,
    // itself included.
    const double number = text.section(QLatin1Char(' '), 0, 0).toDouble(&isNumber);
    return isNumber ? number : std::nan("");
}

double readingOf(const QString &text, const QString &name)
{
    // The colon is part of the match, so "Gain" does not pick up the line "Gain at 60 %: 40.00
    // dBi"; the full "Gain at 60 %" does, and "40.00 dBi" goes on to numberOf. The first matching
    // line decides.
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.startsWith(name + QStringLiteral(": ")))
            return numberOf(line.section(QStringLiteral(": "), 1));
    return std::nan("");
}

} // namespace setdialog
