// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's window: a caption, a client area of fixed size and place in
// twips, a background colour and an icon, in a resizable frame in which
// nothing moves. It is created hidden; Show returns at once; closing it ends
// the event loop, and so the program.
//
// The zoom is the window's own: it is made at one (--zoom), changes by
// setZoom, and goes with it. Its controls take it through their containers.

#include "toolkit/colour.h"
#include "toolkit/control.h"
#include "toolkit/zoom.h"

#include <initializer_list>
#include <string>

namespace toolkit
{

class FormWidget;

class Form : public Container
{
public:
    struct Style {
        // What the program calls the window: the name a test, a fault and
        // the accessibility tree know it by, never shown.
        std::string name;
        std::string caption;
        TwipRect clientArea;
        Colour background;
        const char *icon = nullptr; // a compiled-in image
        // The zoom step it is made at, stepped down where the window would
        // not fit the screen.
        int zoom = ActualSize;
    };

    explicit Form(const Style &style);
    ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    WidgetHandle *clientArea() const override;
    WidgetHandle *widget() const;
    double zoom() const override { return m_percent / 100.0; }
    int zoomPercent() const { return m_percent; }

    void Show();

    // The whole window at percent of its size, one of the zoom steps: every
    // control placed again from its twips, its font sized anew and every
    // strip rasterised afresh, nothing drawn again. Once no step has come
    // for ZoomSettledMs, the memory the other sizes' images held is given
    // back to the system.
    void setZoom(int percent);
    static constexpr int ZoomSettledMs = 500;
    // Whether the window at percent still fits in its screen's available area.
    bool fitsAt(int percent) const;

    // The order in which Tab walks the controls; the first takes the focus.
    void setFocusOrder(std::initializer_list<const Control *> controls);

private:
    // Moves the window, frame and all, back within its screen's available
    // area where it runs off it.
    void keepOnScreen();
    // The largest step up to percent at which the window, with the frame it
    // has now, fits its screen's available area, going no lower than 100 %
    // from above it.
    int largestStepThatFits(int percent) const;

    FormWidget *m_widget;
    std::string m_name;
    TwipRect m_area;
    int m_percent;
};

} // namespace toolkit
