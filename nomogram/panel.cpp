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
}

} // namespace Module1
