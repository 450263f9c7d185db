// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pagespeech.h"

#include "shell/pagetexts.h"

#include <cctype>

namespace pagespeech
{

namespace
{
// Lines of one paragraph, as one text.
template <std::size_t N> std::string joined(const char *const (&lines)[N], const char *between)
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i)
        text += (i ? between : "") + std::string(lines[i]);
    return text;
}
} // namespace

std::string instructions()
{
    using namespace pagetexts;
    return joined(InstructionsUpper, " ") + " " + joined(InstructionsLower, " ");
}

std::string company()
{
    using namespace pagetexts;
    // The name is drawn in capitals, which a speech engine may spell out.
    std::string name = CompanyName;
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = char(std::tolower(static_cast<unsigned char>(name[i])));
    std::string text = name + ", " + CompanyTrade + ". " + ProductsHeading + ": " +
                       joined(Products, "; ") + ". " + ContactHeading + ": ";
    for (const ContactLine &line : Contact)
        text += *line.label ? std::string(line.label) + ": " + line.value + ". "
                            : std::string(line.value) + ". ";
    return text + CompanyFooter + ".";
}

} // namespace pagespeech
