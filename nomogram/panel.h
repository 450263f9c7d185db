// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Nomogram page's contents: eight scale strips, the two sliders, the
// cursor marks with their captions, the bar between the two nomograms and the
// date label, each at its fixed place inside the panel picPIC.
//
// Upper nomogram, top to bottom: gain (D, slides), efficiency (E), diameter
// (A), frequency (B, slides), beamwidth (C, slides) under the 3 dB and 10 dB
// marks. Lower nomogram: diameter (G, slides), frequency (H), far-field range
// (F, slides) under its mark. The labels lie beneath the strips, so a strip
// hides the part of a mark below its top edge.

#include "toolkit/colour.h"
#include "toolkit/hscrollbar.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"

namespace Module1
{

constexpr toolkit::Colour PanelGreen = toolkit::rgb(192, 255, 192);
constexpr toolkit::Colour CursorPurple = toolkit::rgb(192, 0, 192);

// The window that holds the panel builds it; while it lives, panel() returns
// it. This is how the scale procedures and the slider handlers reach their
// strips and sliders without knowing the window.
struct NomogramPanel {
    explicit NomogramPanel(toolkit::Container &picPIC);
    ~NomogramPanel();

    toolkit::PictureBox picPICD;
    toolkit::PictureBox picPICE;
    toolkit::PictureBox picPICA;
    toolkit::PictureBox picPICB;
    toolkit::PictureBox picPICC;
    toolkit::PictureBox picPICG;
    toolkit::PictureBox picPICH;
    toolkit::PictureBox picPICF;
    toolkit::HScrollBar scrSCROLL;
    toolkit::HScrollBar scrSCROLL2;
    toolkit::Label lblCursor2;
    toolkit::Label lbl10;
    toolkit::Label lblCursor1;
    toolkit::Label lbl3;
    toolkit::Label lblBreak;
    toolkit::Label lblCursor3;
    toolkit::Label lblDate;
};

NomogramPanel &panel();

} // namespace Module1
