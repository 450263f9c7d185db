// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label: a caption painted on its container's own surface, beneath every
// picture box and slider in it. A label with no caption and a solid
// background serves as a mark or a bar.

#include "toolkit/colour.h"
#include "toolkit/control.h"
#include "toolkit/fontrequest.h"

#include <string>

namespace toolkit
{

class Label : public Control
{
public:
    enum class Alignment { Left, Centre, Right };
    struct Style {
        Colour foreground = rgb(0, 0, 0);
        Colour background = rgb(255, 255, 255);
        Alignment alignment = Alignment::Left;
        FontRequest font;
        bool enabled = true;   // a disabled label shows its caption greyed
        bool autoSize = false; // the label takes the size of its caption, and
                               // zoomed, no more than that at 100 % times the zoom
    };

    Label(Container &parent, std::string name, const TwipRect &place, const Style &style,
          const std::string &caption = {});

    std::string Caption() const;
    void setCaption(const std::string &caption);

    // The font at 100 %, whatever the zoom: a picture of the page is drawn
    // at its true size.
    const FontRequest &font() const { return m_font; }
    bool autoSize() const { return m_autoSize; }
    void followZoom() override;

protected:
    void placeWidget() override;

private:
    void fitCaption();

    FontRequest m_font;
    bool m_autoSize;
};

} // namespace toolkit
