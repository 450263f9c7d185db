// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module libdravicon-paper.so: Paper on Qt's SVG generator and printer.

#include "toolkit/qt/paper.h"
#include "toolkit/twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cmath>
#include <memory>

namespace toolkit
{

namespace
{
class PaperModule : public Paper
{
public:
    bool writeSvg(QIODevice &device, QSizeF size, const QString &title,
                  const PaintDrawing &paint) override
    {
        QBuffer made;
        made.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&made);
        // The generator writes its width and height from a whole number of
        // dots: in twips they come out at the true size, while the drawing
        // keeps its logical pixels as the document's own unit.
        generator.setResolution(int(TwipsPerInch));
        generator.setSize(QSize(int(std::ceil(size.width() * TwipsPerInch / LogicalDpi)),
                                int(std::ceil(size.height() * TwipsPerInch / LogicalDpi))));
        generator.setViewBox(QRectF(QPointF(0, 0), size));
        generator.setTitle(title);
        generator.setDescription(QCoreApplication::applicationName());
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        paint(painter);
        if (!painter.end())
            return false;
        const QByteArray svg = withoutEmptyGroups(made.data());
        return device.write(svg) == svg.size();
    }

    bool print(QWidget *parent, QSizeF size, const PaintDrawing &paint, QString &pdfPath,
               QByteArray &pdf, QString &error) override
    {
        // One printer for the session, so that the dialog offers what was
        // chosen the time before.
        if (!m_printer)
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(m_printer.get(), parent);
        dialog.setObjectName(QStringLiteral("printDialog"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Qt's printer would write the file as it goes, and leave half a
        // document on a full disk.
        if (m_printer->outputFormat() == QPrinter::PdfFormat &&
            !m_printer->outputFileName().isEmpty()) {
            pdfPath = m_printer->outputFileName();
            return makePdf(m_printer->pageLayout(), m_printer->resolution(), size, paint, pdf,
                           error);
        }
        fullSheet(*m_printer);
        return printOn(*m_printer, m_printer->paperRect(QPrinter::DevicePixel),
                       m_printer->resolution(), size, paint, error);
    }

    bool printToPdf(bool landscape, QSizeF size, const PaintDrawing &paint, QByteArray &pdf,
                    QString &error) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        return makePdf(printer.pageLayout(), printer.resolution(), size, paint, pdf, error);
    }

private:
    static void fullSheet(QPrinter &printer)
    {
        printer.setFullPage(true);
        printer.setDocName(QCoreApplication::applicationName());
    }

    // The page the printer would print to a file, made in memory: the whole
    // sheet of its paper, in its orientation, at its resolution.
    static bool makePdf(const QPageLayout &layout, int resolution, QSizeF size,
                        const PaintDrawing &paint, QByteArray &pdf, QString &error)
    {
        QBuffer made(&pdf);
        made.open(QIODevice::WriteOnly);
        QPdfWriter writer(&made);
        writer.setResolution(resolution);
        writer.setPageLayout(QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF()));
        writer.setTitle(QCoreApplication::applicationName());
        writer.setCreator(QCoreApplication::applicationName());
        return printOn(writer, writer.pageLayout().fullRectPixels(resolution), resolution, size,
                       paint, error);
    }

    // At 100 %, centred on the whole sheet: the drawing's place does not
    // depend on the margins a printer cannot print on.
    static bool printOn(QPaintDevice &device, const QRectF &sheet, int resolution, QSizeF size,
                        const PaintDrawing &paint, QString &error)
    {
        QPainter painter;
        if (!painter.begin(&device)) {
            error = QCoreApplication::translate("Paper", "The printer could not be opened.");
            return false;
        }
        const double scale = resolution / LogicalDpi;
        painter.translate(sheet.center() - QPointF(size.width(), size.height()) * scale / 2);
        painter.scale(scale, scale);
        paint(painter);
        if (!painter.end()) {
            error = QCoreApplication::translate("Paper", "The printer did not take the page.");
            return false;
        }
        return true;
    }

    // The generator opens a group for every change of the painter's state,
    // and closes it empty when nothing was drawn in that state.
    static QByteArray withoutEmptyGroups(QByteArray svg)
    {
        static const QRegularExpression empty(QStringLiteral("<g\\b[^>]*>\\s*</g>\\s*"));
        QString text = QString::fromUtf8(svg);
        qsizetype before = -1;
        while (before != text.size()) {
            before = text.size();
            text.remove(empty);
        }
        return text.toUtf8();
    }

    std::unique_ptr<QPrinter> m_printer;
};
} // namespace

} // namespace toolkit

extern "C" Q_DECL_EXPORT const char dravicon_paper_version[] = DRAVICON_VERSION;

// Never deleted: taken down at exit, after the application, its printer
// would outlive what it needs.
extern "C" Q_DECL_EXPORT toolkit::Paper *dravicon_paper()
{
    static toolkit::PaperModule *s_module = new toolkit::PaperModule;
    return s_module;
}
