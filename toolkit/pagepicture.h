// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture of a page for paper and reports: the page as it stands, with
// every strip at its present place and every label, the sliders left out,
// and lines of text beneath it. The same picture in every form: a PDF or
// SVG file at its true size (a twip is 1/20 point), with every division a
// line and every text real text; a PNG file at a device pixel ratio, the
// strips in it pixel for pixel the images the window shows at that ratio;
// the clipboard; the printer, at 100 %.
//
// Nothing of it is drawn again: the strips' retained marks are replayed.
// Each call that can fail answers an empty text when it did what it was
// asked, else the reason, for a message that names what was asked.

#include <string>

namespace toolkit
{

class PictureBox;

class PagePicture
{
public:
    PagePicture(const PictureBox &page, std::string textBeneath);

    // Writes the picture to path in the form its suffix names, .pdf, .svg or
    // .png (at pngRatio), whole or not at all: a file that was there stays
    // as it was if this fails.
    std::string save(const std::string &path, int pngRatio) const;

    // Puts the picture on the clipboard, as an image at the window's ratio
    // and as SVG.
    std::string copy() const;

    // Asks with the print dialog, then prints; empty too when cancelled.
    std::string print() const;
    // Prints to a PDF file at path, as printing does when the dialog chose
    // that.
    std::string printToPdf(const std::string &path, bool landscape) const;

private:
    const PictureBox &m_page;
    std::string m_text;
};

} // namespace toolkit
