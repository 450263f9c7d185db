// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The readings as numbers on the Nomogram page: the value under the pointer
// over each strip, a slider's readings by its thumb and to a screen reader,
// and the page's commands Copy readings (Ctrl+C), Set from two
// quantities... (Ctrl+G), and the page as a picture with the copied readings
// beneath it: Save picture... (Ctrl+S), Copy picture (Ctrl+Shift+C) and
// Print... (Ctrl+P). The window owns the readouts, and with them the Set
// dialog, the picture's file dialog and the last Set; all of it goes with
// the window.

#include "nomogram/described.h"

#include <memory>
#include <optional>

namespace toolkit
{
class EntryDialog;
class PagePicture;
class PictureFileDialog;
} // namespace toolkit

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

    // The page's commands with their keys, to be read out (the zoom's
    // apart, which every page has).
    const std::string &commandKeys() const { return m_commandKeys; }

    // What Copy readings puts on the clipboard now.
    std::string copiedText() const;

    // What Save picture... does once the dialog chose path (and the PNG's
    // ratio), and Print... once it chose printing to a PDF file: a failure
    // is shown in a message naming the file. Whether it was written.
    bool savePictureTo(const std::string &path, int pngRatio);
    bool printPictureToPdf(const std::string &path, bool landscape);

private:
    // What a text of readings describes now.
    Described described() const;
    void copyReadings();
    void setFromTwoQuantities();
    void savePicture();
    void copyPicture();
    void printPicture();
    toolkit::PagePicture picture() const;

    Tovrin &m_window;
    std::string m_commandKeys;
    std::optional<TakenSet> m_lastSet;
    // Made when first asked for.
    std::unique_ptr<toolkit::EntryDialog> m_setDialog;
    std::unique_ptr<toolkit::PictureFileDialog> m_pictureDialog;
};

} // namespace Module1
