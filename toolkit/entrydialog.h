// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A small modal dialog of labelled text fields. Whatever is typed stays as
// typed; after every keystroke check says, for each field, why it cannot be
// taken (shown beside it) and what it would read if left empty (greyed in
// it), a note on the whole entry, a preview of what the entry gives, and
// whether it can be accepted. OK (and Enter) accepts only
// then; Escape cancels. The first field has the focus when it opens.
//
// A screen reader hears a field's message only once the person has stopped
// typing in it (SettledMs without a key) or leaves it, never one for a
// prefix the next key makes good; a field that was refused and no longer is
// is said to be accepted, once.
//
// Every text is shown as plain text, as it may quote what was typed. The
// dialog keeps one size whatever is typed: room for two lines of each
// message and for the preview's lines is kept from the start, and a message
// that needs more makes the dialog taller rather than being cut off.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace toolkit
{

class Form;

class EntryDialog
{
public:
    struct Field {
        std::string label;       // beside the field: "Diameter (m)"
        std::string spokenLabel; // its accessible name: "Diameter in m"
        std::string description; // what it takes, for a screen reader
        std::string spokenName;  // for news of it: "Diameter accepted."
    };
    struct Verdict {
        std::vector<std::string> fieldMessages; // one per field, empty when it can be taken
        std::vector<std::string> placeholders;  // greyed in an empty field
        // Whether the placeholders are what the empty fields would read, not
        // what they take: a screen reader is then told them with the field.
        bool placeholdersRead = false;
        std::string note;
        std::string preview;
        bool acceptable = false;
    };
    using Check = std::function<Verdict(const std::vector<std::string> &typed)>;

    EntryDialog(Form &owner, const std::string &title, const std::vector<Field> &fields,
                int previewLines, Check check);
    ~EntryDialog();

    static constexpr int SettledMs = 1000;

    // Shows the dialog until accepted or cancelled: the fields as typed when
    // accepted.
    std::optional<std::vector<std::string>> ask();

private:
    struct Widgets;
    std::unique_ptr<Widgets> m_widgets;
};

} // namespace toolkit
