// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/picturefiledialog.h"

#include "toolkit/form.h"
#include "toolkit/qtwidget.h"
#include "toolkit/wholefile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace toolkit
{

namespace
{
struct Filter {
    const char *text;
    const char *suffix;
    int pngRatio;
};

constexpr Filter filters[] = {
    {"PDF document, true size (*.pdf)", "pdf", 0},  {"SVG drawing, true size (*.svg)", "svg", 0},
    {"PNG image, pixel ratio 1 (*.png)", "png", 1}, {"PNG image, pixel ratio 2 (*.png)", "png", 2},
    {"PNG image, pixel ratio 4 (*.png)", "png", 4},
};

const Filter &filterOf(const QString &text)
{
    for (const Filter &f : filters)
        if (text == QLatin1String(f.text))
            return f;
    return filters[0];
}
} // namespace

namespace
{
// Qt's file dialog reads the folders a user visited, and writes them when it
// goes, in its own settings file in the user's configuration
// (QtProject.conf), a record the program promises not to keep. The user's
// settings of every QSettings of the process are sent to a place under
// /dev/null, which can be neither read nor made; the program keeps no
// settings of its own. Before the dialog is made, which reads them.
struct QtSettingsKeptAway {
    QtSettingsKeptAway()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("/dev/null/kept-nowhere"));
    }
};
} // namespace

// Qt's dialog asks before replacing a file when it is accepted: a file that
// may not be replaced is refused first, and the dialog stays.
class PictureFileDialog::SaveDialog : private QtSettingsKeptAway, public QFileDialog
{
public:
    SaveDialog(QWidget *parent, PictureFileDialog::Refused refused)
        : QtSettingsKeptAway(), QFileDialog(parent, QStringLiteral("Save picture")),
          m_refused(std::move(refused))
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QString reason = refusalToReplace(files.constFirst());
            if (!reason.isEmpty()) {
                m_refused(files.constFirst().toStdString(), reason.toStdString());
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    PictureFileDialog::Refused m_refused;
};

PictureFileDialog::PictureFileDialog(Form &owner, Refused refused)
    : m_dialog(std::make_unique<SaveDialog>(asWidget(owner.widget()), std::move(refused)))
{
    m_dialog->setObjectName(QStringLiteral("pictureFileDialog"));
    m_dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_dialog->setFileMode(QFileDialog::AnyFile);
    QStringList texts;
    for (const Filter &f : filters)
        texts << QLatin1String(f.text);
    m_dialog->setNameFilters(texts);
    m_dialog->setDefaultSuffix(QLatin1String(filters[0].suffix));
    QObject::connect(m_dialog.get(), &QFileDialog::filterSelected, m_dialog.get(),
                     [dialog = m_dialog.get()](const QString &text) {
                         dialog->setDefaultSuffix(QLatin1String(filterOf(text).suffix));
                     });
}

PictureFileDialog::~PictureFileDialog() = default;

std::optional<PictureFileDialog::Choice> PictureFileDialog::ask(const std::string &suggestedName)
{
    m_dialog->selectFile(QString::fromStdString(suggestedName) + QLatin1Char('.') +
                         m_dialog->defaultSuffix());
    if (m_dialog->exec() != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return std::nullopt;
    const Filter &filter = filterOf(m_dialog->selectedNameFilter());
    return Choice{m_dialog->selectedFiles().constFirst().toStdString(),
                  filter.pngRatio > 0 ? filter.pngRatio : 2};
}

} // namespace toolkit
