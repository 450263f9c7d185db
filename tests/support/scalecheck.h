// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a scale back from the retained image of its strip, for the tests of
// the eight scale procedures. What a scale should show is given in twips of
// the strip, as the procedures draw it; the image is drawn at the screen's
// device pixel ratio, so the checks look at device pixels: dev() turns a twip
// position into the device pixel the strip places it on (the nearest one),
// and a stroke one logical pixel wide covers thickness() columns or rows.
//
// Divisions are found as vertical strokes of one exact colour: columns whose
// longest run of that colour within a band of rows is long enough,
// neighbouring columns joined. The band keeps text and an axis of the same
// colour out of the search. Text and foreground strokes are found as dark
// ink: pixels whose every channel is below 128, which the anti-aliased black
// glyphs give on the light strip background and no coloured mark does.
//
// Every check answers with a list of what is wrong, empty when the strip
// shows what was expected, so that a failing test names every misplaced,
// missing or extra mark at once; VERIFY_NO_PROBLEMS fails the test on it.
//
// ScaleTest runs the checks every scale has (its divisions colour by colour,
// its axis, each text, no ink elsewhere) from a Scale, the description of
// what its strip should show; a scale's test derives from it with that
// description and adds the scale's own cases.

#include "toolkit/faults.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

namespace toolkit
{
class PictureBox;
}

namespace scalecheck
{

// Device pixel of a twip position in this image.
int dev(double twips, const QImage &image);
// Device pixels across a stroke one logical pixel wide.
int thickness(const QImage &image);
// Dark enough to be a label's ink rather than a coloured division.
bool isInk(QRgb pixel);

// A division as the scale should show it: a vertical stroke at x from y top
// to y bottom, both ends drawn, in twips of the strip.
struct Division {
    double x;
    double top;
    double bottom;
};
using Divisions = QList<Division>;

// Each mantissa in each decade: {1.5, 2} over {1, 10} gives 1.5, 2, 15, 20.
QList<double> overDecades(const QList<double> &mantissas, const QList<double> &decadeStarts);

// The fine divisions of a full decade, as multiples of its start: tenths from
// 1.1 to 1.9, fifths from 2.2 to 3.8 but 3, then 4.5 and 5.6; none from 6 on.
QList<double> fineSteps();

// Divisions from top to bottom at the places a scale's law gives the values.
Divisions divisionsAt(double (*xOf)(double), const QList<double> &values, double top,
                      double bottom);

// The rows searched for one colour's divisions, in twips: from top down to
// just above end (end < 0: to the strip's lower edge). A run of the colour
// counts as a stroke when at least minTwips long, and never shorter than a
// device row; with minTwips 0, when longer than a stroke is thick, which
// leaves out a horizontal axis of that colour.
struct Band {
    double top = 0;
    double end = -1;
    double minTwips = 0;
};

// One colour's divisions as the scale should show them.
struct DivisionSet {
    QColor colour;
    Divisions expected;
    int count; // how many the scale has: guards the expected list too
    Band band;
};

// Compares the strokes of the set's colour in its band with its divisions.
// Each division must be its own stroke with its left column on dev(x) (or
// either neighbour where x lies within 0.01 pixel of halfway, which single
// precision may round the other way), as wide as a stroke, its top on
// dev(top) and its bottom on the last row a stroke to dev(bottom) covers (an
// end outside the band: on the band's edge); no other stroke of that colour
// may stand in the band, and the set and the strip both hold count of them.
QStringList divisionProblems(const QImage &image, const DivisionSet &set);

// An inclusive range of rows (in a column) or of columns (in a row).
struct Run {
    int from;
    int to;
    int length() const { return to - from + 1; }
};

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

// A horizontal axis: a stroke of this colour at twip y from x from to x to,
// which divisions of the crossing colours may be drawn over.
struct Axis {
    QColor colour;
    double y;
    double from;
    double to;
    QList<QColor> crossing;
};

// On the axis's row every column a stroke between its ends covers must show
// its colour or a crossing one, and most of them its own; no column beyond
// the ends may show its colour; and the rows just above and below it must not
// be mostly its colour (it is one stroke thick).
QStringList axisProblems(const QImage &image, const Axis &axis);

// A text as the scale prints it: CurrentX and CurrentY (twips) set before the
// Print, in the strip's font at this size.
struct Printed {
    QString text;
    double x;
    double y;
    double points = 8;
};
using Texts = QList<Printed>;

// Where the ink of a text lies in the strip's image, in its device pixels,
// when printed alone at its place in the strip's font: at a ratio with a
// fraction the letters' pixels depend on the place itself, not only on the
// font, so the text is printed there as the strip prints it.
QRect textInk(const QImage &image, const Printed &printed);

// Bounding box of the ink inside area (clipped to the image); null if none.
QRect inkBox(const QImage &image, const QRect &area);

// Ink of the strip inside the box where textInk says the text stands, widened
// by three pixels each side, leaving out the ink boxes of the other texts
// (the text itself among them is passed over).
QRect inkAround(const QImage &image, const Printed &printed, const Texts &others);

// What is wrong with a printed text, one of the strip's texts. Within its ink
// box the strip must show exactly the ink of the texts printed at their
// places, this one and any neighbour whose letters reach into the box: a text
// missing, moved by a pixel or printed at another size fails (the best match
// within two pixels is named). The ink found up to three pixels beyond that
// box must be the box itself (a text too long or too short, a separator
// missing), and a text that does not start with a blank must start within
// two logical pixels right of its CurrentX (at a ratio with a fraction, from
// one device pixel left of it). Ink in the boxes of the other texts is left
// to their own checks, so that texts which crowd one another can still be
// searched around.
QStringList textProblems(const QImage &image, const Printed &printed, const Texts &others);

// Every text shows some ink where it stands, except the one whose text is
// missing, which shows none.
QStringList textsShownBut(const QImage &image, const Texts &texts, const QString &missing);

// Where dark ink may stand: each text's ink box, a stroke between two twip
// points, each division, an axis; each one pixel larger for rounding.
QList<QRect> textAreas(const QImage &image, const Texts &texts);
QRect strokeArea(const QImage &image, double x1, double y1, double x2, double y2);
QList<QRect> strokeAreas(const QImage &image, const Divisions &divisions);
QRect axisArea(const QImage &image, const Axis &axis);

// Dark ink outside every allowed area, reported as boxes of neighbouring
// stray pixels.
QStringList strayInk(const QImage &image, const QList<QRect> &allowed);

// The places along the straight line between two twip points, one per device
// pixel of its length, that have no pixel of exactly this colour within one
// pixel.
QStringList lineGaps(const QImage &image, const QColor &colour, double x1, double y1, double x2,
                     double y2);

// Runs the program's start-up afresh under the refusal and answers the
// message boxes: their texts.
QStringList startRefusing(const toolkit::faults::Refusal &refusal);

// One statement of a scale procedure refused at start-up: the
// occurrence-th request for the operation on its strip.
struct OneRefusal {
    QString operation;
    int occurrence;
    bool axisDrawn;      // whether the axis still shows
    QString missingText; // the text that no longer shows, if any
};

// What a scale's strip should show.
struct Scale {
    const toolkit::PictureBox &(*strip)();             // of the window as last started
    QList<QPair<const char *, DivisionSet>> divisions; // a named row for each colour
    Axis axis;
    Texts texts;
    Divisions foreground; // divisions in the foreground colour, dark like text
    QList<QLineF> lines;  // other foreground strokes, in twips
    // Statements refused at start-up one at a time, a named row each, and
    // what every such start-up must still draw: these divisions, and these
    // texts exactly as in a clean one.
    QList<QPair<const char *, OneRefusal>> refusals;
    DivisionSet stillDrawn;
    Texts keptExactly;
};

// The checks every scale's test runs, one slot each; a scale's test class
// derives from it and adds its own slots.
class ScaleTest : public QObject
{
    Q_OBJECT

protected:
    explicit ScaleTest(Scale scale);

    const Scale &description() const { return m_scale; }
    // The strip's retained image as the program last started drew it.
    const QImage &image() const;

    // What is wrong after a start-up with one statement of the scale refused
    // (see startRefusing): the message boxes shown other than the one
    // message, the axis shown or not otherwise than the refusal says, the
    // divisions that must still be drawn not as expected, a text other than
    // the missing one not shown or that one shown.
    QStringList refusalProblems(const char *control, const QString &message,
                                const OneRefusal &refused, const DivisionSet &stillDrawn) const;

private slots:
    // The program starts without a message.
    void initTestCase();
    void divisions_data();
    void divisions();
    // Broken only where divisions of its crossing colours are drawn over it.
    void axis();
    void texts_data();
    // Each text with its top-left corner at its CurrentX and CurrentY, at its
    // size: not centred on a division, nothing added or left out.
    void texts();
    // Dark ink only where a text, the axis or a foreground stroke stands.
    void nothingElse();
    void refusedStatement_data();
    // Reported once under the scale procedure's own head and skipped; the
    // loop it stood in and the rest of the scale go on.
    void refusedStatement();

private:
    Scale m_scale;
};

} // namespace scalecheck

// Fails the test with every problem of the list, when there are any.
#define VERIFY_NO_PROBLEMS(problemList)                                                            \
    do {                                                                                           \
        const QStringList problems_ = (problemList);                                               \
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1String("; "))));            \
    } while (false)

Q_DECLARE_METATYPE(scalecheck::Divisions)
Q_DECLARE_METATYPE(scalecheck::DivisionSet)
Q_DECLARE_METATYPE(scalecheck::Printed)
Q_DECLARE_METATYPE(scalecheck::OneRefusal)
