// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/entrydialog.h"

#include "toolkit/qt/announcing.h"
#include "toolkit/qt/entryfield.h"
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/qt/widget.h"
#include "toolkit/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace toolkit
{

namespace
{
// Wide enough for a message and its quote of what was typed on two lines.
constexpr int MessageCharacters = 56;

// Keeps room in the label for so many lines of text: the height the label
// itself asks for them.
void keepLines(QLabel *label, int lines)
{
    QStringList sample;
    for (int i = 0; i < lines; ++i)
        sample << QStringLiteral("X");
    label->setText(sample.join(QLatin1Char('\n')));
    // A label's size hint is never less than its minimum: the room kept at
    // a larger zoom is let go first.
    label->setMinimumHeight(0);
    label->setMinimumHeight(label->sizeHint().height());
    label->clear();
}

QLabel *plainLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *messageLabel(QWidget *parent, const QString &objectName)
{
    QLabel *label = plainLabel(parent, objectName);
    // By the palette, not a style sheet: a label with a style sheet keeps its
    // font when the dialog's changes with the zoom.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xa0, 0x00, 0x00));
    label->setPalette(palette);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Qt 6.4's bridge tells of the caret in a field before it tells that the
// field has the focus, and Orca 43 then says nothing of the field: there the
// field is named by an announcement. A later bridge is left to speak for
// itself, so that Orca does not say the field twice.
bool fieldsAnnounced()
{
    return QLibraryInfo::version() < QVersionNumber(6, 5);
}

// A field as a screen reader names it when it takes the focus: its label,
// what is typed in it and what it takes, or why it cannot be taken.
std::string spokenField(const QLineEdit *field)
{
    QString text = field->accessibleName();
    if (!field->text().isEmpty())
        text += QStringLiteral(", ") + field->text();
    return (text + QStringLiteral(". ") + field->accessibleDescription()).toStdString();
}
} // namespace

struct EntryDialog::Widgets {
    QPointer<QDialog> dialog;
    std::vector<QLineEdit *> fields;
    std::vector<QLabel *> messages;
    std::vector<std::string> descriptions;
    QLabel *note = nullptr;
    QLabel *preview = nullptr;
    QPushButton *ok = nullptr;
    int previewLines = 0;
    Check check;

    // The room kept for messages and the preview, in the dialog's font now:
    // it follows the window's zoom.
    void fitToFont()
    {
        for (QLabel *message : messages) {
            message->setFixedWidth(MessageCharacters * message->fontMetrics().averageCharWidth());
            keepLines(message, 2);
        }
        keepLines(note, 2);
        keepLines(preview, previewLines);
    }

    std::vector<std::string> typed() const
    {
        std::vector<std::string> texts;
        for (const QLineEdit *field : fields)
            texts.push_back(field->text().toStdString());
        return texts;
    }

    // After every keystroke: each message, placeholder, the note, the
    // preview and OK as the typed text now asks.
    void update()
    {
        Verdict verdict;
        runHandler([&] { verdict = check(typed()); });
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const std::string message =
                i < verdict.fieldMessages.size() ? verdict.fieldMessages[i] : std::string();
            const std::string placeholder =
                i < verdict.placeholders.size() ? verdict.placeholders[i] : std::string();
            messages[i]->setText(QString::fromStdString(message));
            messages[i]->setAccessibleName(speakable(message));
            fields[i]->setPlaceholderText(QString::fromStdString(placeholder));
            // What the field takes, and what is wrong with it now, or what
            // it reads left empty.
            std::string description = descriptions[i];
            if (!message.empty())
                description += " " + message;
            else if (verdict.placeholdersRead && !placeholder.empty() &&
                     fields[i]->text().isEmpty())
                description += " Left empty, it reads " + placeholder + ".";
            fields[i]->setAccessibleDescription(speakable(description));
        }
        note->setText(QString::fromStdString(verdict.note));
        // Read by a screen reader as the dialog opens.
        note->setAccessibleName(speakable(verdict.note));
        preview->setText(QString::fromStdString(verdict.preview));
        preview->setAccessibleName(speakable(verdict.preview));
        ok->setEnabled(verdict.acceptable);
    }

    // What a screen reader has not yet been told of the messages now shown:
    // each message that appeared or changed, and each field whose message
    // went since one was said. Then all of it counts as told.
    std::string untold()
    {
        std::string news;
        const auto add = [&news](const std::string &text) {
            news += (news.empty() ? "" : " ") + text;
        };
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const std::string message = messages[i]->text().toStdString();
            if (message != told[i])
                add(message.empty() ? spokenNames[i] + " accepted." : message);
            told[i] = message;
        }
        const std::string noteNow = note->text().toStdString();
        if (!noteNow.empty() && noteNow != toldNote)
            add(noteNow);
        toldNote = noteNow;
        return news;
    }

    // Said through the window the dialog belongs to: a notification inside
    // the dialog has Orca read the dialog's title and labels first.
    void say(const std::string &text) { announce(dialog->parentWidget(), text); }

    // The person has stopped typing: what changed is said.
    void settled()
    {
        settling.stop();
        say(untold());
    }

    std::vector<std::string> spokenNames;
    // The messages as a screen reader was last told them.
    std::vector<std::string> told;
    std::string toldNote;
    QTimer settling;
};

EntryDialog::EntryDialog(Form &owner, const std::string &title, const std::vector<Field> &fields,
                         int previewLines, Check check)
    : m_widgets(std::make_unique<Widgets>())
{
    Widgets &w = *m_widgets;
    w.check = std::move(check);
    w.dialog = new QDialog(asWidget(owner.widget()));
    w.dialog->setObjectName(QStringLiteral("entryDialog"));
    w.dialog->setWindowTitle(QString::fromStdString(title));
    auto *layout = new QVBoxLayout(w.dialog);
    // The dialog takes the size its contents ask for, and no other.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QLabel *label = plainLabel(w.dialog, QStringLiteral("label%1").arg(i));
        label->setText(QString::fromStdString(fields[i].label));
        // A screen reader names the field by its label.
        label->setAccessibleName(speakable(fields[i].spokenLabel));
        auto *field = new EntryField(w.dialog);
        field->setAccessibleName(speakable(fields[i].spokenLabel));
        w.descriptions.push_back(fields[i].description);
        w.spokenNames.push_back(fields[i].spokenName);
        QLabel *message = messageLabel(w.dialog, QStringLiteral("message%1").arg(i));
        field->setObjectName(QStringLiteral("field%1").arg(i));
        label->setBuddy(field);
        grid->addWidget(label, int(i), 0, Qt::AlignTop);
        grid->addWidget(field, int(i), 1, Qt::AlignTop);
        grid->addWidget(message, int(i), 2);
        w.fields.push_back(field);
        w.messages.push_back(message);
        QObject::connect(field, &QLineEdit::textEdited, w.dialog, [&w] {
            w.update();
            w.settling.start();
        });
    }
    w.note = messageLabel(w.dialog, QStringLiteral("note"));
    grid->addWidget(w.note, int(fields.size()), 0, 1, 3);
    w.preview = plainLabel(w.dialog, QStringLiteral("preview"));
    w.preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.previewLines = previewLines;
    layout->addWidget(w.preview);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, w.dialog);
    w.ok = buttons->button(QDialogButtonBox::Ok);
    w.ok->setDefault(true);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, w.dialog, [&w] {
        // Enter comes here too, OK enabled or not.
        if (w.ok->isEnabled())
            w.dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, w.dialog, &QDialog::reject);
    w.told.resize(fields.size());
    w.settling.setSingleShot(true);
    w.settling.setInterval(SettledMs);
    QObject::connect(&w.settling, &QTimer::timeout, w.dialog, [&w] { w.settled(); });
    QObject::connect(qApp, &QApplication::focusChanged, w.dialog, [&w](QWidget *old, QWidget *now) {
        // As the dialog opens Orca names the first field itself.
        if (!screenReaderListens() || !old || old->window() != w.dialog)
            return;
        // Closed: what was typed is taken or dropped, and nothing is left to say.
        if (!now || now->window() != w.dialog) {
            w.settling.stop();
            return;
        }
        // Leaving a field says what it was not yet told, before the field
        // now in focus, in one announcement that neither cuts off.
        w.settling.stop();
        std::string text = w.untold();
        if (fieldsAnnounced()) {
            for (QLineEdit *field : w.fields) {
                if (field != now)
                    continue;
                text += (text.empty() ? "" : " ") + spokenField(field);
                // The bridge tells of the caret only where focusing moved
                // it: into an empty field visited before, it does not, and
                // Orca then names the field as well. Told of the caret
                // every time, before the focus, Orca leaves the field to
                // this announcement every time.
                QAccessibleTextCursorEvent caret(field, field->cursorPosition());
                QAccessible::updateAccessibility(&caret);
            }
        }
        w.say(text);
    });
}

EntryDialog::~EntryDialog()
{
    delete m_widgets->dialog;
}

std::optional<std::vector<std::string>> EntryDialog::ask()
{
    Widgets &w = *m_widgets;
    // Made in a window at a zoom, the dialog and its labels take their
    // fonts as they are polished: measured before, the room kept was a
    // pixel a line short, and the dialog grew as the first messages came.
    w.dialog->ensurePolished();
    for (QWidget *child : w.dialog->findChildren<QWidget *>())
        child->ensurePolished();
    w.fitToFont();
    w.update();
    // What shows as it opens is in the fields' descriptions, which a screen
    // reader reads with each field.
    w.untold();
    w.fields.front()->setFocus();
    w.fields.front()->selectAll();
    if (w.dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return w.typed();
}

} // namespace toolkit
