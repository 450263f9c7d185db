// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/picturefiledialog.h"

#include "toolkit/form.h"
#include "toolkit/qt/widget.h"
#include "toolkit/qt/wholefile.h"
#include "toolkit/qt/windowevents.h"
#include "toolkit/qt/windowzoom.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStringList>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <vector>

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

// Qt's dialog asks before replacing a file when it is accepted: a file that
// may not be replaced is refused first, and the dialog stays.
//
// Qt sizes its dialog, the columns of its list and the buttons beside the
// folder from the font it is made with, and keeps those sizes: made at 200 %
// it would open as large at 100 %, and made at 100 % its names would be cut
// short at 400 %. It is made at actual size, whatever the zoom, and each
// time it opens takes again what Qt gave it then, grown or shrunk by the
// zoom now in force.
class PictureFileDialog::SaveDialog : public QFileDialog
{
public:
    SaveDialog(QWidget *parent, PictureFileDialog::Refused refused)
        : QFileDialog(parent, QStringLiteral("Save picture")), m_refused(std::move(refused)),
          m_madeSize(size())
    {
        if (const QHeaderView *header = columns())
            for (int i = 0; i < header->count(); ++i)
                m_madeColumns.push_back(header->sectionSize(i));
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

    // Before it opens: its sizes at the zoom now in force. Qt's own dialog
    // only; a desktop's dialog sizes itself.
    void fitZoom()
    {
        const double zoom = windowZoom(this);
        const auto scaled = [zoom](int length) { return int(std::lround(length * zoom)); };
        // Square, as tall as the name's field, as Qt makes them: their icons
        // grow with the zoom.
        if (const auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            const int side = name->sizeHint().height();
            for (QToolButton *button : findChildren<QToolButton *>())
                if (button->minimumSize() == button->maximumSize())
                    button->setFixedSize(side, side);
        }
        if (QHeaderView *header = columns())
            for (int i = 0; i < header->count() && i < int(m_madeColumns.size()); ++i)
                header->resizeSection(i, scaled(m_madeColumns[std::size_t(i)]));
        if (layout())
            layout()->activate();
        QSize fitting(scaled(m_madeSize.width()), scaled(m_madeSize.height()));
        fitting = fitting.expandedTo(minimumSizeHint());
        if (const QScreen *room = screen()) {
            // The window manager's frame, as the window's own has it.
            const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
            fitting = fitting.boundedTo(room->availableGeometry().size() - frameExtent(owner));
        }
        resize(fitting);
        // The places beside the list, as wide as Qt made them the first
        // time the dialog showed, and no narrower than their names (small
        // letters are not as much smaller); the list takes the rest.
        if (QSplitter *split = splitter(); split && m_shownAt > 0) {
            const int side = std::max(int(std::lround(m_shownSide * zoom / m_shownAt)),
                                      split->widget(0)->sizeHint().width());
            split->setSizes({side, std::max(0, split->width() - side)});
        }
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        QSplitter *split = splitter();
        if (m_shownAt > 0 || !split || split->count() < 2)
            return;
        m_shownAt = windowZoom(this);
        m_shownSide = split->sizes().constFirst();
    }

private:
    // The detailed list's header and the splitter between the places and
    // the list, as Qt's dialog names them; none in a desktop's dialog.
    QHeaderView *columns() const
    {
        const auto *view = findChild<QTreeView *>(QStringLiteral("treeView"));
        return view ? view->header() : nullptr;
    }
    QSplitter *splitter() const { return findChild<QSplitter *>(QStringLiteral("splitter")); }

    PictureFileDialog::Refused m_refused;
    QSize m_madeSize;
    std::vector<int> m_madeColumns;
    double m_shownAt = 0; // none yet
    int m_shownSide = 0;
};

PictureFileDialog::PictureFileDialog(Form &owner, Refused refused)
{
    {
        const MadeAtActualSize actual;
        m_dialog = std::make_unique<SaveDialog>(asWidget(owner.widget()), std::move(refused));
    }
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
    m_dialog->fitZoom();
    if (m_dialog->exec() != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return std::nullopt;
    // Copied: GCC 14 warns of a reference returned for a temporary argument.
    const Filter filter = filterOf(m_dialog->selectedNameFilter());
    return Choice{m_dialog->selectedFiles().constFirst().toStdString(),
                  filter.pngRatio > 0 ? filter.pngRatio : 2};
}

} // namespace toolkit
