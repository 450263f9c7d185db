#pragma once

// Reading a scale back from the retained image of its strip. A strip image is
// drawn at the screen's device pixel ratio, so every position here is in
// device pixels of that image; dev() turns a twip position into one the way
// the strip places it (nearest device pixel), and a stroke one logical pixel
// wide covers thickness() columns or rows.
//
// Divisions are found as vertical strokes of one exact colour: columns whose
// longest run of that colour is at least a given number of rows, neighbouring
// columns joined. Restricting the rows keeps text and the axis out of the
// search. Text is found as dark ink: pixels whose every channel is below 128,
// which the anti-aliased black glyphs give on the light strip background and
// no coloured mark does.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace scalecheck
{

// Device pixel of a twip position in this image.
int dev(double twips, const QImage &image);
// Device pixels across a stroke one logical pixel wide.
int thickness(const QImage &image);

bool isColour(QRgb pixel, const QColor &colour);
bool isInk(QRgb pixel);

// An inclusive range of rows (in a column) or of columns (in a row).
struct Run {
    int from;
    int to;
    int length() const { return to - from + 1; }
};

// Runs of exactly this colour down column x, top to bottom.
std::vector<Run> columnRuns(const QImage &image, int x, const QColor &colour);
// Runs of exactly this colour along row y, left to right.
std::vector<Run> rowRuns(const QImage &image, int y, const QColor &colour);

struct Stroke {
    int left;
    int right;
    int top;
    int bottom;
};

// Vertical strokes of exactly this colour, left to right: columns whose
// longest run within rows firstRow..lastRow (lastRow < 0: to the bottom) is at
// least minRows long, adjacent such columns joined into one stroke spanning
// the union of their runs.
std::vector<Stroke> verticalStrokes(const QImage &image, const QColor &colour, int minRows,
                                    int firstRow = 0, int lastRow = -1);

// The stroke whose left column is nearest x, if within tolerance; else null.
const Stroke *strokeNear(const std::vector<Stroke> &strokes, int x, int tolerance);

// Bounding box of the ink inside area (clipped to the image); null if none.
QRect inkBox(const QImage &image, const QRect &area);

// Where the ink of a text lies relative to the point it is printed at, in
// device pixels at this ratio, when printed on a strip in the strip's font at
// this size: what a Print at (CurrentX, CurrentY) should leave.
QRect textInk(const QString &text, double points, double ratio);

// Ink of the strip inside the box where textInk says the text would stand if
// printed at (currentX, currentY) twips, widened by margin pixels each side;
// compare it with textInk(...).translated(dev(currentX), dev(currentY)).
QRect inkAround(const QImage &image, const QString &text, double points, double currentX,
                double currentY, int margin);

// A division as the scale should show it: a vertical stroke at x from y top
// to y bottom, in twips of the strip.
struct Division {
    double x;
    double top;
    double bottom;
};

// Compares the vertical strokes of one colour within rows firstRow..lastRow
// (see verticalStrokes; minRows defaults to one more than a stroke is thick,
// which leaves out a horizontal axis) with the expected divisions. Each must
// be found with its left column at dev(x) (either neighbour where x lies so
// near a pixel's halfway point that single precision may round it the other
// way), as wide as a stroke, with its top at dev(top) and its bottom at the
// last row a stroke to dev(bottom) covers (or the image's last row); and no
// other stroke of that colour may be there. Returns a description of every
// difference, empty when the strip shows exactly the expected divisions.
QString compareStrokes(const QImage &image, const QColor &colour,
                       const std::vector<Division> &expected, int firstRow = 0, int lastRow = -1,
                       int minRows = 0);

// How the ink of a strip matches a text printed at (currentX, currentY) twips
// in the strip's font at this size: the shift of the strip against where the
// text should stand (device pixels, up to reach each way) at which the two
// agree best, and how many pixels of the text's ink box still differ there.
struct TextMatch {
    int dx;
    int dy;
    int differing;
};
TextMatch matchText(const QImage &image, const QString &text, double points, double currentX,
                    double currentY, int reach = 2);

// A text as the scale should print it, with the CurrentX and CurrentY (twips)
// set before the Print.
struct Printed {
    QString text;
    double x;
    double y;
};

// The first ink within rows firstRow..lastRow (lastRow < 0: to the bottom)
// that none of these texts accounts for (each text's ink box where textInk
// puts it, grown by a pixel); empty when there is none.
QString strayInk(const QImage &image, const std::vector<Printed> &texts, double points,
                 int firstRow = 0, int lastRow = -1);

// Compares a horizontal axis with a stroke of this colour from twip x fromX
// to toX at twip y: on its row every column such a stroke covers shows the
// axis colour or the colour of a division drawn across it (most of them the
// axis colour), no column outside it shows the axis colour, and the rows just
// above and below are not mostly the axis colour (the axis is one stroke
// thick). Returns a description of the differences, empty when there are none.
QString compareAxis(const QImage &image, const QColor &colour, double y, double fromX, double toX,
                    const std::vector<QColor> &crossing);

} // namespace scalecheck
