// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window Tovrin: the Nomogram page (the panel picPIC and its contents),
// the Instructions page picPICK and the Company-information page picPICJ,
// which take turns over the same area, and a footer of branding labels and
// the buttons that switch pages. The buttons on view always lead to the two
// pages not on view; cmdNomogram shares its place with whichever of the other
// two is hidden.

#include "nomogram/panel.h"
#include "shell/readouts.h"
#include "toolkit/commandbutton.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"

#include <string>

namespace Module1
{

// The frame comes first so that the panel's contents can be placed in it.
struct TovrinFrame {
    explicit TovrinFrame(int zoomPercent);
    toolkit::Form form;
    toolkit::PictureBox picPIC;
};

class Tovrin : public TovrinFrame, public NomogramPanel
{
public:
    explicit Tovrin(int zoomPercent = toolkit::ActualSize);

    toolkit::PictureBox picPICK;
    toolkit::PictureBox picPICJ;
    toolkit::CommandButton cmdInstr;
    toolkit::CommandButton cmdNomogram;
    toolkit::CommandButton cmdInfo;
    toolkit::Label lblAd1;
    toolkit::Label lblTORV;
    toolkit::Label lblAd2;

    void cmdInstr_Click();
    void cmdInfo_Click();
    void cmdNomogram_Click();

    // Last, as it reads the controls above.
    Readouts readouts{*this};

private:
    // What a screen reader is told of a page: its name, and its words.
    struct PageWords {
        std::string name;
        std::string text;
    };
    const PageWords &wordsOf(const toolkit::PictureBox &page) const;
    // Says the page's name and words as it comes on view, unless the focus
    // went on to it: staying among the buttons, it says nothing of them.
    void announceShown(const toolkit::PictureBox &page) const;

    PageWords m_nomogramWords, m_instructionsWords, m_companyWords;
};

// Creates the window and all its controls, hidden, at a zoom step.
void Load(int zoomPercent = toolkit::ActualSize);
// Destroys the window; the next Load starts afresh.
void Unload();
bool Loaded();
Tovrin &tovrin();

} // namespace Module1
