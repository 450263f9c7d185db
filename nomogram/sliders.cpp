// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/sliders.h"

#include "nomogram/panel.h"
#include "nomogram/reading.h"

namespace Module1
{

namespace
{
// Each strip's Left follows its law in nomogram/reading.h.
// Upper strips: one decade of frequency (2000 twips) is 6400 units of value.
void moveUpperStrips()
{
    NomogramPanel &w = panel();
    w.picPICB.setLeft(PICBSlides.left(w.scrSCROLL.Value()));
    w.picPICC.setLeft(PICCSlides.left(w.scrSCROLL.Value()));
    w.picPICD.setLeft(PICDSlides.left(w.scrSCROLL.Value()));
}

// Lower strips: the range strip moves twice as far as the diameter strip, so
// one decade of diameter is two decades of range.
void moveLowerStrips()
{
    NomogramPanel &w = panel();
    w.picPICF.setLeft(PICFSlides.left(w.scrSCROLL2.Value()));
    w.picPICG.setLeft(PICGSlides.left(w.scrSCROLL2.Value()));
}
} // namespace

void scrSCROLL_Change()
{
    moveUpperStrips();
}

void scrSCROLL_Scroll()
{
    moveUpperStrips();
}

void scrSCROLL2_Change()
{
    moveLowerStrips();
}

void scrSCROLL2_Scroll()
{
    moveLowerStrips();
}

} // namespace Module1
