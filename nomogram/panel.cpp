// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/panel.h"

namespace Module1
{

namespace
{
using toolkit::Label;
using toolkit::PictureBox;

PictureBox::Style strip()
{
    PictureBox::Style style;
    style.background = PanelGreen;
    style.border = false;
    return style;
}

Label::Style mark()
{
    Label::Style style;
    style.background = CursorPurple;
    return style;
}

Label::Style markCaption()
{
    Label::Style style;
    style.foreground = CursorPurple;
    style.background = PanelGreen;
    return style;
}

Label::Style bar()
{
    Label::Style style;
    style.background = toolkit::rgb(0, 128, 0);
    return style;
}

Label::Style dateLabel()
{
    Label::Style style;
    style.background = PanelGreen;
    style.enabled = false;
    style.autoSize = true;
    return style;
}

constexpr int SliderStep = 10;

NomogramPanel *s_panel = nullptr;
} // namespace

NomogramPanel::NomogramPanel(toolkit::Container &picPIC)
    : picPICD(picPIC, "picPICD", {550, 250, 8400, 570}, strip()),
      picPICE(picPIC, "picPICE", {2860, 820, 2700, 500}, strip()),
      picPICA(picPIC, "picPICA", {1168, 1420, 7164, 670}, strip()),
      picPICB(picPIC, "picPICB", {480, 2060, 8600, 620}, strip()),
      picPICC(picPIC, "picPICC", {844, 3000, 7800, 570}, strip()),
      picPICG(picPIC, "picPICG", {1168, 4550, 7164, 670}, strip()),
      picPICH(picPIC, "picPICH", {2285, 5190, 4764, 670}, strip()),
      picPICF(picPIC, "picPICF", {364, 6200, 8772, 670}, strip()),
      scrSCROLL(picPIC, "scrSCROLL", {1744, 3700, 6012, 200}, SliderStep, SliderStep),
      scrSCROLL2(picPIC, "scrSCROLL2", {1744, 4180, 6012, 200}, SliderStep, SliderStep),
      lblCursor2(picPIC, "lblCursor2", {3060, 2850, 20, 300}, mark()),
      lbl10(picPIC, "lbl10", {2600, 2700, 372, 250}, markCaption(), "10dB"),
      lblCursor1(picPIC, "lblCursor1", {3600, 2856, 24, 300}, mark()),
      lbl3(picPIC, "lbl3", {3620, 2700, 372, 250}, markCaption(), "3dB"),
      lblBreak(picPIC, "lblBreak", {0, 4000, 9500, 50}, bar(), "Label1"),
      lblCursor3(picPIC, "lblCursor3", {4940, 6052, 24, 300}, mark()),
      lblDate(picPIC, "lblDate", {8520, 15, 0, 0}, dateLabel())
{
    // What a screen reader says: the strips are pictures to the toolkit, so
    // each tells its quantity, its range and whether a slider moves it, in
    // words: a speech engine spells out "²" and "/".
    picPICD.setAccessibleText("Gain scale", "Gain in dBi, 0 at the left to 75 at the right. Read "
                                            "the gain straight above the efficiency. Moves with "
                                            "the upper slider.");
    picPICE.setAccessibleText("Efficiency scale",
                              "Aperture efficiency in percent, 10 to 100. Fixed.");
    picPICA.setAccessibleText("Upper diameter scale", "Antenna diameter in metres, 100 at the left "
                                                      "to 0.1 at the right. Fixed.");
    picPICB.setAccessibleText("Upper frequency scale",
                              "Frequency in GHz, 0.01 at the left to 100 at the right. Set the "
                              "frequency under the diameter. Moves with the upper slider.");
    picPICC.setAccessibleText("Beamwidth scale",
                              "Beamwidth in degrees, 100 at the left to 0.03 at the right. Read "
                              "the 3 dB and 10 dB beamwidths under their marks. Moves with the "
                              "upper slider.");
    picPICG.setAccessibleText(
        "Lower diameter scale",
        "Antenna diameter in metres, 100 at the left to 0.1 at the right. Set "
        "the diameter over the frequency. Moves with the lower slider.");
    picPICH.setAccessibleText("Lower frequency scale",
                              "Frequency in GHz, 0.01 at the left to 100 at the right. Fixed.");
    picPICF.setAccessibleText("Far field range scale",
                              "Far field range, 2 D squared over lambda, in metres, 10,000 at "
                              "the left to 1 at the right. Read the range under the range mark. "
                              "Moves with the lower slider.");
    scrSCROLL.setAccessibleText("Upper slider", "Slides the frequency, beamwidth and gain scales "
                                                "against the diameter and efficiency scales.");
    scrSCROLL2.setAccessibleText("Lower slider", "Slides the lower diameter and far field range "
                                                 "scales against the lower frequency scale.");
    lblCursor1.setAccessibleText("3 dB mark", "The 3 dB beamwidth is read under it.");
    lblCursor2.setAccessibleText("10 dB mark", "The 10 dB beamwidth is read under it.");
    lblCursor3.setAccessibleText("Range mark", "The far field range is read under it.");
    lblBreak.setAccessibleText("Separator", "Between the upper and the lower nomogram.");
    s_panel = this;
}

// A new window is built before the old one goes, so only the panel in use
// forgets itself.
NomogramPanel::~NomogramPanel()
{
    if (s_panel == this)
        s_panel = nullptr;
}

NomogramPanel &panel()
{
    return *s_panel;
}

} // namespace Module1
