// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A horizontal slider with arrows, a track and a thumb, 0 to 32767.
// Change follows every change of the value (an arrow, a track click, a key,
// the end of a thumb drag, a write of Value); Scroll follows every position
// of the thumb while it is dragged.

#include "toolkit/control.h"

#include <functional>
#include <string>

namespace toolkit
{

class HScrollBar : public Control
{
public:
    HScrollBar(Container &parent, std::string name, const TwipRect &place, int smallChange,
               int largeChange);

    int Value() const;
    // Writing a different value runs Change before it returns; a failure in
    // Change then fails this write.
    void setValue(int value);

    void onChange(std::function<void()> handler) { m_change = std::move(handler); }
    void onScroll(std::function<void()> handler) { m_scroll = std::move(handler); }

    // What the slider's value means, for people: shown by the thumb while the
    // user moves it, gone when a drag ends, and for a screen reader in front
    // of the slider's description, which changes with the value. Given the
    // value, it answers one line of text.
    void setReadout(std::function<std::string(int value)> readout);

private:
    void raiseEvent(const std::function<void()> &handler);

    std::function<void()> m_change;
    std::function<void()> m_scroll;
    int m_valueAtPress = 0;
    bool m_writing = false;
    int m_pendingError = 0;
};

} // namespace toolkit
