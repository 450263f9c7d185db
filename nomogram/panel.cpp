// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/panel.h"

#include "nomogram/quantities.h"
#include "nomogram/readingtext.h"

#include <cstring>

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

// A value at a scale's end as a description says it: "10,000".
std::string spokenNumber(double value)
{
    std::string text = shortest(value);
    const std::size_t point = std::min(text.find('.'), text.size());
    for (std::size_t at = point; point >= 4 && at > 3; at -= 3)
        text.insert(at - 3, ",");
    return text;
}

// What a strip tells a screen reader, its scale's facts from the quantity
// it measures and from its law: the quantity's full name (or, on a scale
// two quantities share, the scale's own), the unit in words, the values at
// its ends; then how it is read and what moves it. The words are given as
// written; the toolkit makes them speakable.
struct StripWords {
    const char *nomogram;  // "Upper ", "Lower ", or "" for a quantity with one scale
    const char *what;      // after the quantity's name: ", 2 D squared over lambda,"
    bool endsAtSides;      // "100 at the left to 0.1 at the right", else "10 to 100"
    const char *howToRead; // "Read the gain straight above the efficiency. "
    const char *moves;     // "Moves with the upper slider." or "Fixed."
};

void describeStrip(PictureBox &strip, const StripWords &words)
{
    const ScaleLaw &law = *lawOfStrip(strip.Name().c_str());
    const asking::QuantityInfo &info = asking::infoOf(law.measures);
    const bool shared = std::strcmp(info.onScale, info.name) != 0;
    const std::string quantity = shared ? info.onScale : asking::upperFirst(info.helpName);
    const std::string name =
        *words.nomogram ? words.nomogram + asking::lowerFirst(info.onScale) : info.onScale;
    const bool rising = law.perUnit > 0;
    const std::string left = spokenNumber(rising ? law.low : law.high);
    const std::string right = spokenNumber(rising ? law.high : law.low);
    const std::string ends = words.endsAtSides ? left + " at the left to " + right + " at the right"
                                               : left + " to " + right;
    strip.setAccessibleText(name + " scale", quantity + words.what + " in " + info.unitInWords +
                                                 ", " + ends + ". " + words.howToRead +
                                                 words.moves);
}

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
    const char *const upper = "Moves with the upper slider.";
    const char *const lower = "Moves with the lower slider.";
    describeStrip(picPICD, {"", "", true, "Read the gain straight above the efficiency. ", upper});
    describeStrip(picPICE, {"", "", false, "", "Fixed."});
    describeStrip(picPICA, {"Upper ", "", true, "", "Fixed."});
    describeStrip(picPICB, {"Upper ", "", true, "Set the frequency under the diameter. ", upper});
    describeStrip(picPICC,
                  {"", "", true, "Read the 3 dB and 10 dB beamwidths under their marks. ", upper});
    describeStrip(picPICG, {"Lower ", "", true, "Set the diameter over the frequency. ", lower});
    describeStrip(picPICH, {"Lower ", "", true, "", "Fixed."});
    describeStrip(picPICF, {"", ", 2 D squared over lambda,", true,
                            "Read the range under the range mark. ", lower});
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
