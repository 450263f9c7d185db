// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The readings as numbers on the Nomogram page: the value under the pointer
// over each strip, a slider's readings by its thumb and to a screen reader,
// and the page's commands Copy readings (Ctrl+C) and Set from two
// quantities... (Ctrl+G). The window owns the readouts, and with them the Set
// dialog and the last Set; all of it goes with the window.

#include "nomogram/described.h"

#include <memory>
#include <optional>

namespace toolkit
{
class EntryDialog;
}

namespace Module1
{

class Tovrin;

class Readouts
{
public:
    explicit Readouts(Tovrin &w);
    ~Readouts();
    Readouts(const Readouts &) = delete;
    Readouts &operator=(const Readouts &) = delete;

    // What Copy readings puts on the clipboard now.
    std::string copiedText() const;

private:
    void copyReadings();
    void setFromTwoQuantities();

    Tovrin &m_window;
    std::optional<TakenSet> m_lastSet;
    std::unique_ptr<toolkit::EntryDialog> m_setDialog; // made when first asked for
};

} // namespace Module1
