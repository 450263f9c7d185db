// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Control is what every placed thing of the window shares: a name, a place in
// twips inside its container, and the Visible switch. Container is anything
// that holds controls: the window itself, or a picture box.
//
// The widget behind a control is the backend's, created by the control and
// owned by the window, which deletes them all when it goes. Above the
// toolkit it is only a WidgetHandle, a type no one completes: only the
// backend's own sources see the widget in it (toolkit/qt/widget.h), and the
// tests through toolkit/qt/access.h.
//
// The zoom is the window's: a container passes on its own container's, and a
// control takes its container's, so that a control stands and letters at the
// zoom of the window it is in.

#include "toolkit/twips.h"

#include <string>
#include <vector>

namespace toolkit
{

class Control;
class WidgetHandle;

class Container
{
public:
    // What the controls inside stand in.
    virtual WidgetHandle *clientArea() const = 0;
    // The window's zoom as a factor, 1 at actual size.
    virtual double zoom() const = 0;
    // The controls made inside it, in the order made: a control joins its
    // container as it is made and leaves it as it goes, before it.
    const std::vector<Control *> &controls() const { return m_controls; }

protected:
    Container() = default;
    ~Container() = default;
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

private:
    friend class Control;
    std::vector<Control *> m_controls;
};

class Control
{
public:
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;
    virtual ~Control();

    const std::string &Name() const { return m_name; }

    float Left() const { return m_left; }
    void setLeft(float twips);
    float Top() const { return float(m_place.top); }

    bool Visible() const;
    void setVisible(bool visible);
    // Whether the keyboard's focus is on the control or on one inside it.
    bool hasFocus() const;

    // For screen readers: what the control is and what it does, marks a
    // speech engine would name said as words or pauses (toolkit::speakable).
    void setAccessibleText(const std::string &name, const std::string &description);

    WidgetHandle *widget() const { return m_widget; }

    const TwipRect &place() const { return m_place; }
    // The zoom of the window the control is in, from its container.
    double zoom() const { return m_container.zoom(); }

    // Places the widget again, and sizes what it draws, at the window's zoom
    // now (zoom()).
    virtual void followZoom() { placeWidget(); }

protected:
    Control(Container &container, std::string name);
    void attach(WidgetHandle *widget, const TwipRect &place);
    // Maps the place in twips to the widget's geometry in pixels.
    virtual void placeWidget();

private:
    Container &m_container;
    std::string m_name;
    WidgetHandle *m_widget = nullptr;
    TwipRect m_place{};
    float m_left = 0.0f;
};

} // namespace toolkit
