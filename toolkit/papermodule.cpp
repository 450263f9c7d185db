// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module libdravicon-paper.so: Paper on Qt's SVG generator and printer.

#include "toolkit/paper.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <cmath>
#include <memory>

namespace toolkit
{

namespace
{
constexpr double LogicalDpi = 96.0;
constexpr double TwipsPerInch = 1440.0;

class PaperModule : public Paper
{
public:
    bool writeSvg(QIODevice &device, QSizeF size, const QString &title,
                  const PaintDrawing &paint) override
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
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
        return painter.end();
    }

    bool print(QWidget *parent, QSizeF size, const PaintDrawing &paint, QString &error) override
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
        return printOn(*m_printer, size, paint, error);
    }

    bool printToPdf(const QString &path, bool landscape, QSizeF size, const PaintDrawing &paint,
                    QString &error) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        return printOn(printer, size, paint, error);
    }

private:
    // At 100 %, centred on the whole sheet: the drawing's place does not
    // depend on the margins a printer cannot print on.
    static bool printOn(QPrinter &printer, QSizeF size, const PaintDrawing &paint, QString &error)
    {
        printer.setFullPage(true);
        printer.setDocName(QCoreApplication::applicationName());
        QPainter painter;
        if (!painter.begin(&printer)) {
            error = QCoreApplication::translate("Paper", "The printer could not be opened.");
            return false;
        }
        const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
        const double scale = printer.resolution() / LogicalDpi;
        painter.translate(sheet.center() - QPointF(size.width(), size.height()) * scale / 2);
        painter.scale(scale, scale);
        paint(painter);
        if (!painter.end()) {
            error = QCoreApplication::translate("Paper", "The printer did not take the page.");
            return false;
        }
        return true;
    }

    std::unique_ptr<QPrinter> m_printer;
};
} // namespace

} // namespace toolkit

// Never deleted: taken down at exit, after the application, its printer
// would outlive what it needs.
extern "C" Q_DECL_EXPORT toolkit::Paper *dravicon_paper()
{
    static toolkit::PaperModule *s_module = new toolkit::PaperModule;
    return s_module;
}
