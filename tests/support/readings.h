// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading the nomograms from the grabbed window the way a user reads them.
//
// A scale is known by its strip, the law that places a value in the strip and
// the values it divides at, by colour. The divisions the window shows are
// found as columns whose pixels in a band of the strip's rows are all one
// division colour; each is named by where it stands in the strip (the
// strip's origin in the window taken from the real widget) among the values
// of its colour. A place on the scale is then read between the two divisions
// shown around it, logarithmically on a logarithmic scale.
//
// Columns are device pixels of the window image; a division's or a mark's
// column is the first column it covers, so a column stands for the place at
// its left edge.

#include "shell/tovrin.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <vector>

namespace readings
{

struct Kind {
    QColor colour;
    std::vector<double> values;
};

struct Scale {
    toolkit::PictureBox Module1::NomogramPanel::*strip;
    double (*x)(double value); // where the value stands in the strip, twips
    bool logarithmic;
    // Rows of the strip (twips) that every division crosses and that nothing
    // else touches: clear of the axis and the labels.
    double bandTop;
    double bandBottom;
    std::vector<Kind> kinds;
};

extern const Scale UpperDiameter;  // picPICA
extern const Scale UpperFrequency; // picPICB
extern const Scale Beamwidth;      // picPICC
extern const Scale Gain;           // picPICD
extern const Scale Efficiency;     // picPICE
extern const Scale Range;          // picPICF
extern const Scale LowerDiameter;  // picPICG
extern const Scale LowerFrequency; // picPICH

// One grab of the window, and where the panel's drawing area lies in it.
struct Window {
    QImage image;
    double ratio;
    QRect panel;
};
Window grabWindow();

struct Division {
    int column;
    double value;
};

// The divisions of the scale that the window shows inside the panel, left to
// right. A stroke of a width other than one logical pixel, or a division that
// stands where the scale has no value of its colour, goes into problems.
std::vector<Division> divisionsShown(const Window &window, const Scale &scale,
                                     QStringList &problems);

// The value at a column, between the two divisions shown around it (the
// division's own value in its column); NaN, with a problem, when the window
// shows none around it. A division missing between the two is a problem.
double readAt(const std::vector<Division> &shown, const Scale &scale, double column,
              QStringList &problems);

// The column at which a value stands, between the two divisions shown around
// it; minus or plus infinity when it lies left or right of all divisions shown.
double columnOf(const std::vector<Division> &shown, const Scale &scale, double value,
                QStringList &problems);

// Moves the slider in steps of 10 until the window shows movingValue on the
// moving scale nearest the column of fixedValue on the fixed one; of the
// steps that show that same picture it takes the middle one. The moving
// strip must go right as the slider's value grows.
void setAgainst(toolkit::HScrollBar &slider, const Scale &moving, double movingValue,
                const Scale &fixed, double fixedValue, QStringList &problems);

// The columns a cursor mark covers on the row just above the strip it points
// at, as the window shows them: left is its first column, right the first
// column past it.
struct Mark {
    int left;
    int right;
};
Mark markShown(const Window &window, const toolkit::Label &mark, const Scale &below,
               QStringList &problems);

} // namespace readings
