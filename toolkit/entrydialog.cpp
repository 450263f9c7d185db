// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/entrydialog.h"

#include "toolkit/form.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace toolkit
{

// Entry i of fields and of messages belong to the same row, and the same index is used for the
// labels and the verdict's messages. The pointers don't own their widgets: these are children of
// the dialog, which deletes them.
struct EntryDialog::Widgets {
    QDialog *dialog = nullptr;
    std::vector<QLineEdit *> fields;
    std::vector<QLabel *> messages;
    QLabel *note = nullptr;
    QLabel *preview = nullptr;
    QPushButton *ok = nullptr;
    Check check;

    std::vector<std::string> typed() const
    {
        std::vector<std::string> texts;
        for (const QLineEdit *field : fields)
            texts.push_back(field->text().toStdString());
        return texts;
    }

    void update()
    {
        // The whole entry is checked again on each call, so a change in one field can alter the
        // message beside another.
        const Verdict verdict = check(typed());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // A verdict may hold fewer messages than there are rows; the remaining rows then count
            // as having none, which also clears what they showed before.
            const std::string message =
                i < verdict.fieldMessages.size() ? verdict.fieldMessages[i] : std::string();
            messages[i]->setText(QString::fromStdString(message));
            messages[i]->setVisible(!message.empty());
            fields[i]->setAccessibleDescription(QString::fromStdString(message));
        }
        note->setText(QString::fromStdString(verdict.note));
        note->setVisible(!verdict.note.empty());
        preview->setText(QString::fromStdString(verdict.preview));
        // This state is also what the accepted handler tests, so it decides for Enter as well as
        // for the button.
        ok->setEnabled(verdict.acceptable);
    }
};

EntryDialog::EntryDialog(Form &owner, const std::string &title,
                         const std::vector<std::string> &labels, Check check)
    : m_widgets(std::make_unique<Widgets>())
{
    Widgets &w = *m_widgets;
    w.check = std::move(check);
    // The owner's widget as parent makes this a dialog of that window and has Qt delete it with
    // the window at the latest.
    w.dialog = new QDialog(owner.widget());
    w.dialog->setObjectName(QStringLiteral("entryDialog"));
    w.dialog->setWindowTitle(QString::fromStdString(title));
    auto *layout = new QVBoxLayout(w.dialog);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto *label = new QLabel(QString::fromStdString(labels[i]), w.dialog);
        auto *field = new QLineEdit(w.dialog);
        auto *message = new QLabel(w.dialog);
        field->setObjectName(QStringLiteral("field%1").arg(i));
        message->setObjectName(QStringLiteral("message%1").arg(i));
        message->setStyleSheet(QStringLiteral("color: #a00000"));
        message->setWordWrap(true);
        // A mnemonic in the label, such as an ampersand before a letter, moves the focus to this
        // field.
        label->setBuddy(field);
        grid->addWidget(label, int(i), 0);
        grid->addWidget(field, int(i), 1);
        grid->addWidget(message, int(i), 2);
        w.fields.push_back(field);
        w.messages.push_back(message);
        // textEdited fires for the person's typing but not for setText. The captured reference
        // stays good if the EntryDialog is moved about in memory, as it refers to the separately
        // allocated Widgets.
        QObject::connect(field, &QLineEdit::textEdited, w.dialog, [&w] { w.update(); });
    }
    // Messages are hidden while empty, so the column needs a width of its own to keep the fields
    // from shifting when one appears.
    grid->setColumnMinimumWidth(2, 260);
    w.note = new QLabel(w.dialog);
    w.note->setObjectName(QStringLiteral("note"));
    w.note->setWordWrap(true);
    w.note->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(w.note);
    w.preview = new QLabel(w.dialog);
    w.preview->setObjectName(QStringLiteral("preview"));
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
}

// Defined here because unique_ptr needs the complete Widgets type to delete it, and the header
// only declares it.
EntryDialog::~EntryDialog() = default;

QDialog *EntryDialog::dialog() const
{
    return m_widgets->dialog;
}

// There must be at least one field, since the first is used without a test. Cancelling gives
// nullopt, which differs from accepting fields that are all empty.
std::optional<std::vector<std::string>> EntryDialog::ask()
{
    Widgets &w = *m_widgets;
    // No keystroke has happened yet, so the messages, the preview and the OK button have to be set
    // once before the dialog shows.
    w.update();
    w.fields.front()->setFocus();
    // With the text selected, the first key typed replaces it.
    w.fields.front()->selectAll();
    if (w.dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return w.typed();
}

} // namespace toolkit
