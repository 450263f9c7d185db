// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/readouts.h"

#include "nomogram/reading.h"
#include "nomogram/readingtext.h"
#include "shell/tovrin.h"
#include "toolkit/entrydialog.h"
#include "toolkit/readingaids.h"

#include <memory>
#include <optional>

namespace Module1
{

namespace
{
// What the last Set asked for, as long as the sliders stand where it put
// them; the user moving a slider forgets it.
std::optional<SetEntry> s_entry;
int s_setUpper = 0;
int s_setLower = 0;
std::unique_ptr<toolkit::EntryDialog> s_setDialog;

void copyReadings(Tovrin &w)
{
    const int upper = w.scrSCROLL.Value();
    const int lower = w.scrSCROLL2.Value();
    if (upper != s_setUpper || lower != s_setLower)
        s_entry.reset();
    toolkit::copyToClipboard(copiedText(readingsAt(upper, lower), s_entry));
}

TypedEntry typedEntry(const std::vector<std::string> &typed)
{
    return {typed.at(0), typed.at(1), typed.at(2)};
}

void setDiameterAndFrequency(Tovrin &w)
{
    if (!s_setDialog) {
        s_setDialog = std::make_unique<toolkit::EntryDialog>(
            w.form, "Set diameter and frequency",
            std::vector<std::string>{"Diameter (m)", "Frequency (GHz)", "Efficiency (%)"},
            [&w](const std::vector<std::string> &typed) {
                const CheckedEntry c = checkEntry(typedEntry(typed), w.scrSCROLL2.Value());
                return toolkit::EntryDialog::Verdict{
                    {c.diameterMessage, c.frequencyMessage, c.efficiencyMessage},
                    c.reachMessage,
                    c.preview,
                    c.acceptable()};
            });
    }
    const std::optional<std::vector<std::string>> typed = s_setDialog->ask();
    if (!typed)
        return;
    const CheckedEntry c = checkEntry(typedEntry(*typed), w.scrSCROLL2.Value());
    if (!c.acceptable())
        return;
    w.scrSCROLL.setValue(*c.upper);
    if (c.lower)
        w.scrSCROLL2.setValue(*c.lower);
    s_entry = c.entry;
    s_setUpper = w.scrSCROLL.Value();
    s_setLower = w.scrSCROLL2.Value();
}
} // namespace

void addReadouts(Tovrin &w)
{
    s_entry.reset();
    s_setDialog.reset();
    for (toolkit::PictureBox *strip : {&w.picPICA, &w.picPICB, &w.picPICC, &w.picPICD, &w.picPICE,
                                       &w.picPICF, &w.picPICG, &w.picPICH}) {
        const ScaleLaw *law = lawOfStrip(strip->Name().c_str());
        if (law)
            toolkit::showTextUnderPointer(*strip, [law](double x) { return pointerText(*law, x); });
    }
    w.scrSCROLL.setReadout([](int value) { return upperSliderText(readingsAt(value, SliderMin)); });
    w.scrSCROLL2.setReadout(
        [](int value) { return lowerSliderText(readingsAt(SliderMin, value)); });
    toolkit::addPageCommands(
        w.picPIC, {{"Copy readings", toolkit::PageCommand::Key::Copy, [&w] { copyReadings(w); }},
                   {"Set diameter and frequency...", toolkit::PageCommand::Key::Go,
                    [&w] { setDiameterAndFrequency(w); }}});
}

} // namespace Module1
