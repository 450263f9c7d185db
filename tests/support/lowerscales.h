#pragma once

// Reading the efficiency, far-field range, lower diameter and lower frequency
// scales back from their strips, on top of scalecheck: the divisions of one
// colour compared with where the scale's law puts them, and ink that stands
// where no text or foreground mark should be.
//
// Positions given here are twips in the strip; the answers are lists of
// what is wrong, empty when the strip shows what was expected, so that a
// failing test names every misplaced, missing or extra mark at once.

#include <QColor>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>

namespace lowerscales
{

// A vertical division: its x and the rows of its two ends, in twips.
struct Division {
    double x;
    double top;
    double bottom;
};
using Divisions = QList<Division>;

// Each mantissa in each decade: {1.5, 2} over {1, 10} gives 1.5, 2, 15, 20.
QList<double> overDecades(const QList<double> &mantissas, const QList<double> &decadeStarts);

// Compares the vertical strokes of exactly this colour in rows
// firstRow..lastRow (device pixels) with the expected divisions: each
// expected division must be one stroke one logical pixel wide, its left
// column within one device pixel of the exact position, its ends on the
// nearest device rows of the expected ones (both ends drawn); and no other stroke of that colour at
// least minRows tall may stand in those rows.
QStringList divisionProblems(const QImage &image, const QColor &colour, const Divisions &expected,
                             int firstRow, int lastRow, int minRows);

// The device pixels a stroke between two twip points covers, one pixel more
// on every side for rounding.
QRect strokeArea(const QImage &image, double x1, double y1, double x2, double y2);

// Where a text printed at (currentX, currentY) in the strip's font at this
// size should leave ink, one pixel more on every side.
QRect textArea(const QImage &image, const QString &text, double points, double currentX,
               double currentY);

// Pixels that a text printed at (currentX, currentY) at this size makes dark
// but that are not dark in the strip: a text missing, moved by a pixel or
// printed at another size leaves some of its own ink uncovered. Other marks
// drawn over it can only darken it.
QStringList missingInk(const QImage &image, const QString &text, double points, double currentX,
                       double currentY);

// What is wrong with a text printed at (currentX, currentY) at this size:
// its own ink missing anywhere (see missingInk); and unless margin is 0, its
// ink box, searched margin pixels beyond on every side, not exactly that of
// the text alone (too long, too short, a separator missing), or not starting
// at CurrentX within two logical pixels of glyph bearing.
QStringList textProblems(const QImage &image, const QString &text, double points, double currentX,
                         double currentY, int margin);

// What is wrong with a horizontal foreground axis at row y from x1 to x2
// (twips): a column between its ends that shows neither it nor a coloured
// division drawn over it, or foreground on its row beyond its ends.
QStringList axisProblems(const QImage &image, double y, double x1, double x2,
                         const QList<QColor> &divisionColours);

// Runs the program's start-up afresh, the toolkit refusing the occurrence-th
// request for the operation on that control, and answers the message boxes:
// their texts.
QStringList startRefusing(const char *control, const QString &operation, int occurrence);

// Dark ink outside every allowed area, reported as boxes of neighbouring
// stray pixels.
QStringList strayInk(const QImage &image, const QList<QRect> &allowed);

// Pixels of exactly this colour along the straight line between two twip
// points, sampled at every device pixel of its length: the positions missed.
QStringList lineGaps(const QImage &image, const QColor &colour, double x1, double y1, double x2,
                     double y2);

} // namespace lowerscales

Q_DECLARE_METATYPE(lowerscales::Divisions)
