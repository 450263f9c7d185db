// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Printing and SVG, which need Qt's print support and SVG libraries. Linked
// into the program, those two cost every start about 3 million instructions
// (a twentieth of the whole start-up) while most sessions never print; so
// they live in a module of their own, libdravicon-paper.so, which the
// program loads the first time it prints or makes an SVG. It is loaded from
// one absolute path found from the program's own place (paper.cpp says in
// which order), never from a search of the library path, and refused when it
// was built for another version of the program: the interface below is the
// program's own, unchecked by the loader.
//
// The module knows nothing of pages: it is handed the drawing's size in
// logical pixels (1/96 inch) and a function that paints it. It writes no
// file itself: a PDF is handed back whole, for the program to write.

#include <QSizeF>
#include <QString>

#include <functional>

class QByteArray;
class QIODevice;
class QPainter;
class QWidget;

namespace toolkit
{

using PaintDrawing = std::function<void(QPainter &)>;

class Paper
{
public:
    virtual ~Paper() = default;

    // An SVG document of the drawing at its true size; false when the device
    // took it not whole.
    virtual bool writeSvg(QIODevice &device, QSizeF size, const QString &title,
                          const PaintDrawing &paint) = 0;
    // Asks with the print dialog, then prints at 100 %, centred on the page
    // in the orientation chosen. False when cancelled; error says why when
    // printing failed. When the dialog chose printing to a PDF file, the
    // document is made in pdf, and pdfPath says where it is to be written.
    virtual bool print(QWidget *parent, QSizeF size, const PaintDrawing &paint, QString &pdfPath,
                       QByteArray &pdf, QString &error) = 0;
    // What print makes once the dialog chose printing to a PDF file, on the
    // printer's default paper.
    virtual bool printToPdf(bool landscape, QSizeF size, const PaintDrawing &paint, QByteArray &pdf,
                            QString &error) = 0;
};

// The module, loaded when first asked for; null, with the reason in error,
// when it cannot be.
Paper *paper(QString &error);

} // namespace toolkit

// What the module exports for the program to find: the version of the
// program it was built with, and its Paper.
extern "C" const char dravicon_paper_version[];
extern "C" toolkit::Paper *dravicon_paper();
