// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/colour.h"
#include "toolkit/control.h"

#include <functional>
#include <string>

namespace toolkit
{

// A push button with a face colour; Click runs when it is pressed.
class CommandButton : public Control
{
public:
    CommandButton(Container &parent, std::string name, const TwipRect &place,
                  const std::string &caption, Colour face);

    void onClick(std::function<void()> handler) { m_click = std::move(handler); }
    void followZoom() override;

private:
    std::function<void()> m_click;
};

} // namespace toolkit
