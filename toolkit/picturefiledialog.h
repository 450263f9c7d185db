// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dialog that asks where to save a picture: Qt's file dialog, in the
// desktop's own look where the desktop offers one, with a filter for each
// form (PDF, SVG, and PNG at a pixel ratio of 1, 2 or 4). A name typed
// without a suffix takes the chosen filter's; a file that is there is
// replaced only once the user confirms it, and a read-only one is refused
// before that question, the dialog staying open for another name (Qt's own
// dialog; a desktop's dialog asks its own question, and the save refuses
// the file after it). The dialog keeps its folder and filter from one save
// to the next, and opens each time at the size, and with the columns, that
// the zoom then in force gives it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace toolkit
{

class Form;

class PictureFileDialog
{
public:
    struct Choice {
        std::string path;
        int pngRatio; // the PNG filter's, or 2 when another filter was chosen
    };

    // refused is told a file chosen that may not be replaced, and why.
    using Refused = std::function<void(const std::string &path, const std::string &reason)>;
    PictureFileDialog(Form &owner, Refused refused);
    ~PictureFileDialog();

    // Offers the name (without its suffix) in the last folder chosen.
    std::optional<Choice> ask(const std::string &suggestedName);

private:
    class SaveDialog;
    std::unique_ptr<SaveDialog> m_dialog;
};

} // namespace toolkit
