// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tovrin.h"

#include "nomogram/sliders.h"
#include "shell/pagespeech.h"
#include "shell/version.h"
#include "shell/zoomcommands.h"
#include "toolkit/readingaids.h"
#include "toolkit/screenreader.h"

#include <memory>

namespace Module1
{

namespace
{
using toolkit::Label;
using toolkit::PictureBox;

// Used for the form, the footer labels and the buttons alike, so that they blend into the window;
// change it for all of them together.
constexpr toolkit::Colour WindowGreen = toolkit::rgb(0, 192, 0);
constexpr toolkit::Colour DarkRed = toolkit::rgb(192, 0, 0);

// The one window, owned here: null until Load and again after Unload.
std::unique_ptr<Tovrin> s_window;

PictureBox::Style page(const char *picture)
{
    PictureBox::Style style;
    style.picture = picture;
    return style;
}

Label::Style footer(toolkit::Colour foreground)
{
    Label::Style style;
    style.foreground = foreground;
    style.background = WindowGreen;
    style.alignment = Label::Alignment::Centre;
    return style;
}

// Starts from the footer style and replaces only the font, so a change of background or alignment
// there reaches this label too.
Label::Style makersName()
{
    Label::Style style = footer(toolkit::rgb(0, 0, 0));
    style.font = toolkit::FontRequest{"Arial Black", 10.5, true, false};
    return style;
}

PictureBox::Style nomogramPage()
{
    PictureBox::Style style;
    style.background = PanelGreen;
    return style;
}
} // namespace

// Holds the form and the nomogram page in a base of their own, because NomogramPanel is given
// picPIC and needs it already made.
TovrinFrame::TovrinFrame(int zoomPercent)
    : form({"Tovrin",
            WindowCaption,
            {1080, 450, 9900, 7620},
            WindowGreen,
            ":/assets/icon.png",
            zoomPercent}),
      picPIC(form, "picPIC", {240, 200, 9500, 7000}, nomogramPage())
{
}

// cmdNomogram and cmdInfo start at the same place, 6240. That works because one of them is hidden
// whenever the other stands there; MAIN hides cmdNomogram before the window shows.
Tovrin::Tovrin(int zoomPercent)
    : TovrinFrame(zoomPercent), NomogramPanel(picPIC),
      picPICK(form, "picPICK", {1740, 2000, 6500, 4200}, page(":/assets/instructions.png")),
      picPICJ(form, "picPICJ", {1490, 300, 7000, 6800}, page(":/assets/company.png")),
      cmdInstr(form, "cmdInstr", {2160, 7280, 1300, 300}, "Instructions", WindowGreen),
      cmdNomogram(form, "cmdNomogram", {6240, 7280, 1300, 300}, "Nomogram", WindowGreen),
      cmdInfo(form, "cmdInfo", {6240, 7280, 1300, 300}, "Company Info", WindowGreen),
      lblAd1(form, "lblAd1", {240, 7300, 1500, 252}, footer(DarkRed), "Dish antennas"),
      lblTORV(form, "lblTORV", {3480, 7260, 2604, 252}, makersName(), "TOVRIN"),
      lblAd2(form, "lblAd2", {8000, 7320, 1500, 252}, footer(DarkRed), "tovrin.example")
{
    cmdInstr.onClick([this] { cmdInstr_Click(); });
    cmdInfo.onClick([this] { cmdInfo_Click(); });
    cmdNomogram.onClick([this] { cmdNomogram_Click(); });
    // Connected before MAIN gives the sliders their start-up values, so that those first changes
    // already reach the handlers.
    scrSCROLL.onChange(scrSCROLL_Change);
    scrSCROLL.onScroll(scrSCROLL_Scroll);
    scrSCROLL2.onChange(scrSCROLL2_Change);
    scrSCROLL2.onScroll(scrSCROLL2_Scroll);
    m_nomogramWords = {"Nomogram page",
                       "Two slide rule nomograms. The upper one gives beamwidth and gain from "
                       "diameter, frequency and efficiency, the lower one the far field range "
                       "from diameter and frequency."};
    // The keys are listed where the instructions are read, so that one who
    // cannot see the menus learns them.
    m_instructionsWords = {"Instructions page",
                           pagespeech::instructions() + " Keys of the Nomogram page. " +
                               readouts.commandKeys() + " Keys of every page. " +
                               shell::zoomKeys(form)};
    m_companyWords = {"Company information page", pagespeech::company()};
    // Has to follow the three assignments above, since wordsOf hands out the members they fill.
    for (PictureBox *page : {&picPIC, &picPICK, &picPICJ})
        page->setAccessibleText(wordsOf(*page).name, wordsOf(*page).text);
    cmdInstr.setAccessibleText("Instructions", "Shows the instructions page.");
    cmdInfo.setAccessibleText("Company Info", "Shows the company information page.");
    cmdNomogram.setAccessibleText("Nomogram", "Shows the nomogram page.");
    // The zoom is the window's: its keys and Ctrl with the wheel work on
    // every page, and the page shown next keeps it.
    toolkit::addPageCommands(picPICK, shell::zoomCommands(form));
    toolkit::addPageCommands(picPICJ, shell::zoomCommands(form));
    // One list for the controls of all three pages: the buttons change what is visible, not this
    // order. The strips follow the order given here, not that of their letters.
    form.setFocusOrder({&picPIC, &scrSCROLL, &scrSCROLL2, &picPICA, &picPICB, &picPICD, &picPICE,
                        &picPICC, &picPICG, &picPICH, &picPICF, &cmdInstr, &cmdNomogram, &cmdInfo,
                        &picPICJ, &picPICK});
}

// Compares addresses, not names, so it must be given one of this window's own pages; whatever is
// neither picPIC nor picPICK gets the company page's words.
const Tovrin::PageWords &Tovrin::wordsOf(const PictureBox &page) const
{
    return &page == &picPIC    ? m_nomogramWords
           : &page == &picPICK ? m_instructionsWords
                               : m_companyWords;
}

// Called last in each click handler, when the page is visible and the focus has had its chance to
// move.
void Tovrin::announceShown(const PictureBox &page) const
{
    // Where the focus went on to the page, a screen reader reads it anyway.
    if (!page.hasFocus())
        toolkit::announce(page, wordsOf(page).name + ". " + wordsOf(page).text);
}

// Each of the three click handlers leaves one page visible and hides that page's own button, so
// the other two buttons lead away from it.
void Tovrin::cmdInstr_Click()
{
    picPIC.setVisible(false);
    picPICJ.setVisible(false);
    picPICK.setVisible(true);
    cmdInstr.setVisible(false);
    // Takes the place of the hidden cmdInstr, because cmdInfo is visible at 6240 on this page.
    cmdNomogram.setLeft(2160);
    cmdNomogram.setVisible(true);
    cmdInfo.setVisible(true);
    announceShown(picPICK);
}

void Tovrin::cmdInfo_Click()
{
    picPIC.setVisible(false);
    picPICK.setVisible(false);
    picPICJ.setVisible(true);
    cmdInfo.setVisible(false);
    // Back to 6240, the place cmdInfo has just left; cmdInstr needs 2160 again.
    cmdNomogram.setLeft(6240);
    cmdNomogram.setVisible(true);
    cmdInstr.setVisible(true);
    announceShown(picPICJ);
}

void Tovrin::cmdNomogram_Click()
{
    picPIC.setVisible(true);
    picPICJ.setVisible(false);
    picPICK.setVisible(false);
    // Its position needs no reset here: both other handlers set it before they show the button.
    cmdNomogram.setVisible(false);
    cmdInfo.setVisible(true);
    cmdInstr.setVisible(true);
    announceShown(picPIC);
}

void Load(int zoomPercent)
{
    // s_window is assigned only once the constructor has finished, so nothing the constructor runs
    // may call tovrin() on a first Load. If the constructor throws, s_window keeps what it held.
    s_window = std::make_unique<Tovrin>(zoomPercent);
}

// Called after the event loop ends but while main's Application still exists, so the controls go
// before the toolkit does.
void Unload()
{
    s_window.reset();
}

bool Loaded()
{
    return s_window != nullptr;
}

// Valid only between Load and Unload: it dereferences s_window without a check, so ask Loaded()
// first where that is in doubt.
Tovrin &tovrin()
{
    return *s_window;
}

} // namespace Module1
