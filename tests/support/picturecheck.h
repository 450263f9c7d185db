// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a picture of the Nomogram page back as its users' tools read it:
// the words of a PDF with their boxes (pdftotext -bbox), its page size
// (pdfinfo), a rendering at 192 dpi (pdftoppm, without anti-aliasing, so
// that every division keeps its exact colour), and the lines and texts of
// an SVG. What the page should show is taken from the strips' retained
// marks where the window stands now: each text's place in points, each
// division's device column at ratio 2. Every check answers what is wrong,
// one line each, so that a failing test names all of it.

#include "shell/tovrin.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace picturecheck
{

// The frame around the page's contents, in twips.
constexpr double Inset = 30;
constexpr double PointsPerTwip = 1.0 / 20;

// The device pixel ratio of the window, which the tests run at 1, 2 and 4.
int windowRatio();

// Saves the page's picture as Save picture does once the dialog is done.
bool savePicture(const QString &path, int pngRatio = 2);

// Whether the process has loaded a library whose file name holds name.
bool loaded(const char *name);

// What the program prints on standard output; empty if it failed.
QString run(const QString &program, const QStringList &arguments);

struct Word {
    QString text;
    QRectF box; // points
};

// Every word pdftotext finds on the first page, with its box.
QList<Word> wordsOf(const QString &pdf);

// The page's size in points, as pdfinfo gives it.
QSizeF pageSizeOf(const QString &pdf);

// A text a strip retains, as a reader of the picture should find it: its
// first word, and where that word starts on the page in points.
struct Placed {
    QString strip;
    QString word;
    QPointF at;
};

// Each text of each strip that the page shows whole, where it stands on the
// page now; offset is where the page's corner stands, in points.
QList<Placed> stripTexts(Module1::Tovrin &w, QPointF offset);

// What of the expected texts pdftotext does not find within half a point
// of its place.
QStringList missingTexts(const QList<Placed> &expected, const QList<Word> &words);

// Lines of the copied readings not found in order below the page, each
// starting at the drawing's left edge.
QStringList missingReadings(const QString &copied, const QList<Word> &words, QPointF offset);

// The PDF's first page rendered at 192 dpi into into.png.
QImage render192(const QString &pdf, const QString &into);

// Where each vertical division shows in a rendering, against where a PNG of
// the picture at ratio 2 shows it: what is off by more than one device pixel
// or missing; compared says how many were compared. offset is where the
// page's corner stands in the rendering, in its pixels.
QStringList misplacedDivisions(Module1::Tovrin &w, const QImage &rendered, QPointF offset,
                               const QImage &png, int *compared);

// The texts of an SVG's text elements; lines counts its two-point lines.
QStringList svgTexts(const QByteArray &svg, int *lines);

// The words pdftotext finds on the page of the panel, at the page's corner
// offset, that lie not wholly within the part the window shows (the frame's
// inside); the readings beneath the page are not looked at.
QStringList wordsOutsideThePanel(Module1::Tovrin &w, const QList<Word> &words, QPointF offset);

// An SVG file drawn by rsvg-convert at 192 dpi into into.png, on white.
QImage renderSvg192(const QString &svg, const QString &into);

// What an SVG draws outside its own page, as an editor shows it: the file
// drawn by rsvg-convert with room around the page as wide and high as the
// page itself, 1 px a unit; the pixels that are not white beyond a pixel's
// band around the page. into is where the wider file and its drawing go.
int pixelsOutsideThePage(const QByteArray &svg, const QString &into);

// How many groups an SVG holds that hold nothing.
int emptyGroups(const QByteArray &svg);

// The resolution a PNG file says, in dots per inch, as ImageMagick's
// identify reads it.
double pngDpi(const QString &png);

} // namespace picturecheck
