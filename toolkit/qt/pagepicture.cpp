// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pagepicture.h"

#include "toolkit/qt/pagedrawing.h"
#include "toolkit/twips.h"
#include "toolkit/qt/paper.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/widget.h"
#include "toolkit/qt/wholefile.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <memory>

namespace toolkit
{

namespace
{
// Turns a page and the text beneath it into a PDF, SVG or PNG file, clipboard data or a printed
// sheet. Each public operation builds its own PageDrawing and has it painted through a PDF writer,
// a raster image or the separately loaded Paper module. Documents meant for a file are made in
// memory, checked with refusalToReplace and handed to writeWhole. Results come back as strings:
// empty when there is nothing to report, otherwise the reason for the user.
constexpr double PointsPerPixel = PointsPerInch / LogicalDpi;

QString title()
{
    return QCoreApplication::translate("PagePicture", "Dravicon nomogram");
}

bool writePdf(QIODevice &device, const PageDrawing &drawing)
{
    QPdfWriter writer(&device);
    // One dot of the writer is the drawing's logical pixel, 0.75 point: the
    // true size.
    writer.setResolution(int(LogicalDpi));
    // ExactMatch keeps Qt from snapping to a standard paper of nearly the same size. Portrait
    // holds for wide drawings too, since Landscape would swap the sides: 960 by 480 pixels gives a
    // page of 720 by 360 points.
    writer.setPageLayout(QPageLayout(QPageSize(drawing.size() * PointsPerPixel, QPageSize::Point,
                                               QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(title());
    writer.setCreator(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    drawing.paint(painter);
    // The document is completed only when painting ends, so that result decides.
    return painter.end();
}

bool writeSvg(QIODevice &device, const PageDrawing &drawing, QString &error)
{
    Paper *svg = paper(error);
    return svg && svg->writeSvg(device, drawing.size(), title(),
                                [&drawing](QPainter &painter) { drawing.paint(painter); });
}

// Whatever is neither pdf nor svg becomes a PNG, so the caller must have vetted the suffix, in
// lower case. Only the PNG uses pngRatio.
bool write(QIODevice &device, const QString &suffix, const PageDrawing &drawing, int pngRatio,
           QString &error)
{
    if (suffix == QLatin1String("pdf"))
        return writePdf(device, drawing);
    if (suffix == QLatin1String("svg"))
        return writeSvg(device, drawing, error);
    return drawing.raster(pngRatio).save(&device, "PNG");
}

// The error text is filled only when the Paper module cannot be had; for other failures the
// device's own message is used.
std::string failure(const QString &error, const QString &otherwise)
{
    return (error.isEmpty() ? otherwise : error).toStdString();
}

// For print this is the first check of the path, which only the dialog supplies; printToPdf has
// checked once already, before making the document.
QString writePrinted(const QString &path, const QByteArray &pdf)
{
    const QString refused = refusalToReplace(path);
    return refused.isEmpty() ? writeWhole(path, pdf) : refused;
}
} // namespace

PagePicture::PagePicture(const PictureBox &page, std::string textBeneath)
    : m_page(page), m_text(std::move(textBeneath))
{
}

std::string PagePicture::save(const std::string &path, int pngRatio) const
{
    const QString name = QString::fromStdString(path);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("svg") &&
        suffix != QLatin1String("png"))
        return "A picture is saved as a .pdf, .svg or .png file.";
    // Checked for every format, so PDF and SVG callers must pass a valid ratio too; the file
    // dialog gives 2 for them.
    if (pngRatio < 1 || pngRatio > 4)
        return "A PNG picture is saved at a pixel ratio of 1 to 4.";
    if (const QString refused = refusalToReplace(name); !refused.isEmpty())
        return refused.toStdString();
    // Made whole before the file is touched, and written in one piece, so
    // that a failure of the file is the file's own.
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    QString error;
    if (!write(made, suffix, PageDrawing(m_page, QString::fromStdString(m_text)), pngRatio, error))
        return failure(error, made.errorString());
    return writeWhole(name, made.data()).toStdString();
}

std::string PagePicture::copy() const
{
    const PageDrawing drawing(m_page, QString::fromStdString(m_text));
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QString error;
    // A failure here returns before the clipboard is touched, leaving its contents as they were.
    if (!writeSvg(svg, drawing, error))
        return failure(error, svg.errorString());
    auto data = std::make_unique<QMimeData>();
    data->setImageData(drawing.raster(asWidget(m_page.widget())->devicePixelRatioF()));
    data->setData(QStringLiteral("image/svg+xml"), svg.data());
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return {};
}

std::string PagePicture::print() const
{
    QString error;
    Paper *printer = paper(error);
    if (!printer)
        return error.toStdString();
    const PageDrawing drawing(m_page, QString::fromStdString(m_text));
    QString path;
    QByteArray pdf;
    // False covers both cancelling and failing. After a cancel the error is still empty, so the
    // caller gets the same empty string as after success.
    if (!printer->print(
            asWidget(m_page.widget())->window(), drawing.size(),
            [&drawing](QPainter &painter) { drawing.paint(painter); }, path, pdf, error))
        return error.toStdString();
    // No path means the sheet went to a printer and there is no file to write.
    if (path.isEmpty())
        return {};
    // The message of printing knows no file: the one the dialog chose is
    // named here.
    const QString reason = writePrinted(path, pdf);
    return reason.isEmpty() ? std::string() : (path + QStringLiteral(": ") + reason).toStdString();
}

std::string PagePicture::printToPdf(const std::string &path, bool landscape) const
{
    const QString name = QString::fromStdString(path);
    if (const QString refused = refusalToReplace(name); !refused.isEmpty())
        return refused.toStdString();
    QString error;
    Paper *printer = paper(error);
    if (!printer)
        return error.toStdString();
    const PageDrawing drawing(m_page, QString::fromStdString(m_text));
    QByteArray pdf;
    if (!printer->printToPdf(
            landscape, drawing.size(), [&drawing](QPainter &painter) { drawing.paint(painter); },
            pdf, error))
        return error.toStdString();
    // The caller already knows this path, so unlike in print the reason goes back without it.
    return writePrinted(name, pdf).toStdString();
}

} // namespace toolkit
