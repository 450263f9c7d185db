// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Control is what every placed thing of the window shares: a name, a place in
// twips inside its container, and the Visible switch. Container is anything
// that holds controls: the window itself, or a picture box.
//
// The Qt widget behind a control is created by the control and owned by Qt's
// parent chain; the window deletes them all when it goes.

#include <string>

class QWidget;

namespace toolkit
{

struct TwipRect {
    double left;
    double top;
    double width;
    double height;
};

class Container
{
public:
    virtual QWidget *clientArea() const = 0;

protected:
    ~Container() = default;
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

    // For screen readers: what the control is and what it does.
    void setAccessibleText(const std::string &name, const std::string &description);

    QWidget *widget() const { return m_widget; }
    // The control behind a widget, or null: how a picture of a page finds
    // what stands on it.
    static const Control *of(const QWidget *widget);

    const TwipRect &place() const { return m_place; }

    // Places the widget again, and sizes what it draws, at the window's zoom
    // now.
    virtual void followZoom() { placeWidget(); }

protected:
    explicit Control(std::string name) : m_name(std::move(name)) {}
    void attach(QWidget *widget, const TwipRect &place);
    // Maps the place in twips to the widget's geometry in pixels.
    virtual void placeWidget();

private:
    std::string m_name;
    QWidget *m_widget = nullptr;
    TwipRect m_place{};
    float m_left = 0.0f;
};

} // namespace toolkit
