// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture box: a retained drawing surface in twips, optionally framed by a
// sunken border, optionally showing a picture, and a container for further
// controls. What the program draws on it is kept; the box repaints from its
// own image when shown, moved or uncovered.
//
// Drawing follows the program's idiom: PSet sets a point and makes it the
// current point, Line draws from the current point, Print puts text with its
// top-left corner at the current point.

#include "toolkit/colour.h"
#include "toolkit/control.h"

#include <memory>
#include <string>

namespace toolkit
{

class RetainedView;

class PictureBox : public Control, public Container
{
public:
    struct Style {
        Colour background = rgb(255, 255, 255);
        bool border = true;            // the default sunken frame
        const char *picture = nullptr; // a compiled-in image, shown at its natural size
    };

    PictureBox(Container &parent, std::string name, const TwipRect &place, const Style &style);
    ~PictureBox() override;

    WidgetHandle *clientArea() const override;
    // The window's, passed on to the controls inside.
    double zoom() const override;

    void setFontSize(double points);
    double FontSize() const { return m_fontSize; }
    // Height of the drawing area.
    double Height() const;

    void setCurrentX(double twips);
    void setCurrentY(double twips);
    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }

    void PSet(double x, double y);
    void PSet(double x, double y, Colour colour);
    void Line(double x, double y);
    void Line(double x, double y, Colour colour);
    void Print(const std::string &text);

    // How many PSet, Line and Print calls all boxes have taken.
    static long drawingOperations();
    void followZoom() override;

protected:
    void placeWidget() override;

private:
    void stroke(double x, double y, Colour colour);
    void point(double x, double y, Colour colour);

    RetainedView *m_view = nullptr;
    bool m_border;
    Colour m_foreground = rgb(0, 0, 0);
    double m_fontSize = 8.25;
    float m_currentX = 0.0f;
    float m_currentY = 0.0f;
    // The font Print letters in, kept while the size stays.
    struct PrintFont;
    std::unique_ptr<PrintFont> m_printFont;
    double m_printFontSize = 0.0;
    double m_printLineTwips = 0.0;
};

} // namespace toolkit
