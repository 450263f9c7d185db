// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/readouts.h"

#include "nomogram/reading.h"
#include "nomogram/readingtext.h"
#include "nomogram/setentry.h"
#include "shell/tovrin.h"
#include "shell/zoomcommands.h"
#include "toolkit/decimalmark.h"
#include "toolkit/entrydialog.h"
#include "toolkit/msgbox.h"
#include "toolkit/pagepicture.h"
#include "toolkit/picturefiledialog.h"
#include "toolkit/readingaids.h"
#include "toolkit/screenreader.h"

namespace Module1
{

using namespace asking;

namespace
{
TypedEntry typedEntry(const std::vector<std::string> &typed)
{
    TypedEntry entry;
    // The loop stops at the shorter of the two: boxes the dialog did not give keep their default
    // entry, and texts past the last quantity are ignored.
    for (std::size_t i = 0; i < entry.size() && i < typed.size(); ++i)
        entry[i] = typed[i];
    return entry;
}

// Hands checkEntry's result to the dialog. The braces fill the Verdict by position, so their order
// has to follow its members.
toolkit::EntryDialog::Verdict verdictOf(const CheckedEntry &c)
{
    return {{c.messages.begin(), c.messages.end()},
            {c.placeholders.begin(), c.placeholders.end()},
            c.set.has_value(),
            c.note,
            c.preview,
            c.acceptable()};
}

// "Diameter (m)": each quantity in the dialog's order, with its base unit;
// "Diameter in m" as a screen reader says it, where brackets would be named.
std::vector<toolkit::EntryDialog::Field> setFields()
{
    std::vector<toolkit::EntryDialog::Field> fields;
    // The place in this list is the Quantity's number, and typedEntry relies on the same places
    // when the texts come back.
    for (int i = 0; i < QuantityCount; ++i) {
        const std::string name = infoOf(Quantity(i)).name;
        const std::string unit = baseUnitOf(Quantity(i));
        fields.push_back(
            {name + " (" + unit + ")", name + " in " + unit, fieldDescription(Quantity(i)), name});
    }
    return fields;
}

// Typed by a person whose numbers have a decimal comma, "1,2" is 1.2.
bool writesDecimalComma()
{
    return toolkit::localeDecimalMark() == ",";
}

// Shared by the file dialog's own failures and those of savePictureTo, so that both read alike.
std::string notSaved(const std::string &path, const std::string &reason)
{
    return "The picture could not be saved as " + path + "\n\n" + reason;
}

// The preview's lines: what the Set was asked from, ten readings of an
// entry whose efficiency is not 100 %, and the empty line after the last
// one's end.
constexpr int PreviewLines = 12;
} // namespace

// Hangs the readings on the window's controls. The callbacks keep w and this, so neither may be
// replaced while the controls can still call them.
Readouts::Readouts(Tovrin &w) : m_window(w)
{
    for (toolkit::PictureBox *strip : {&w.picPICA, &w.picPICB, &w.picPICC, &w.picPICD, &w.picPICE,
                                       &w.picPICF, &w.picPICG, &w.picPICH}) {
        // The law is looked up by the strip's name; a strip without one gets no text under the
        // pointer.
        const ScaleLaw *law = lawOfStrip(strip->Name().c_str());
        if (law)
            toolkit::showTextUnderPointer(*strip, [law](double x) { return pointerText(*law, x); });
    }
    // A slider's readings are its value's, but while the last Set stands
    // they are the Set's, as every other text gives them.
    w.scrSCROLL.setReadout([this, &w](int value) {
        // Each slider passes its own value as it is told and reads the other's live; describe
        // takes the upper one first.
        return upperSliderText(describe(value, w.scrSCROLL2.Value(), m_lastSet).readings);
    });
    w.scrSCROLL2.setReadout([this, &w](int value) {
        return lowerSliderText(describe(w.scrSCROLL.Value(), value, m_lastSet).readings);
    });
    std::vector<toolkit::PageCommand> commands{
        {"Copy readings", toolkit::StandardKey::Copy, "", [this] { copyReadings(); }},
        {"Set from two quantities...", toolkit::StandardKey::None, "Ctrl+G",
         [this] { setFromTwoQuantities(); }},
        {"Save picture...", toolkit::StandardKey::Save, "", [this] { savePicture(); }},
        {"Copy picture", toolkit::StandardKey::None, "Ctrl+Shift+C", [this] { copyPicture(); }},
        {"Print...", toolkit::StandardKey::Print, "", [this] { printPicture(); }}};
    // Taken before the zoom commands are added, since the window reads the zoom's keys out
    // separately and they would otherwise be heard twice.
    m_commandKeys = toolkit::commandKeys(commands);
    for (toolkit::PageCommand &zoom : shell::zoomCommands(w.form))
        commands.push_back(std::move(zoom));
    toolkit::addPageCommands(w.picPIC, commands);
}

// Defined here, where both dialog types are complete: the header only declares them, and
// unique_ptr needs the whole type to delete it.
Readouts::~Readouts() = default;

// Reads the sliders at each call, so copied text, pictures and file names follow the current
// positions.
Described Readouts::described() const
{
    return describe(m_window.scrSCROLL.Value(), m_window.scrSCROLL2.Value(), m_lastSet);
}

std::string Readouts::copiedText() const
{
    return Module1::copiedText(described());
}

void Readouts::copyReadings()
{
    toolkit::copyToClipboard(copiedText());
    toolkit::announce(m_window.picPIC, "Readings copied.");
}

void Readouts::setFromTwoQuantities()
{
    Tovrin &w = m_window;
    if (!m_setDialog) {
        // Made once and kept. The check reads the lower slider whenever it runs, so a dialog
        // opened again works from the slider's position then.
        m_setDialog = std::make_unique<toolkit::EntryDialog>(
            w.form, "Set from two quantities", setFields(), PreviewLines,
            [&w](const std::vector<std::string> &typed) {
                return verdictOf(
                    checkEntry(typedEntry(typed), w.scrSCROLL2.Value(), writesDecimalComma()));
            });
    }
    // Without an answer the sliders and the last Set stay as they were.
    const std::optional<std::vector<std::string>> typed = m_setDialog->ask();
    if (!typed)
        return;
    // The dialog gives back only texts, so the same check runs again to turn them into slider
    // values.
    const CheckedEntry c =
        checkEntry(typedEntry(*typed), w.scrSCROLL2.Value(), writesDecimalComma());
    // Past this line c.set is dereferenced, so acceptable() has to imply that it holds a value.
    if (!c.acceptable())
        return;
    w.scrSCROLL.setValue(c.set->upper);
    if (c.set->lowerReached)
        w.scrSCROLL2.setValue(c.set->lower);
    // Stored with the values the sliders really hold after setValue. Where lowerReached is false
    // the lower slider was not moved, so its earlier position replaces the one in c.set.
    m_lastSet = c.set;
    m_lastSet->upper = w.scrSCROLL.Value();
    m_lastSet->lower = w.scrSCROLL2.Value();
    toolkit::announce(w.picPIC,
                      setAnswerSpoken(describe(m_lastSet->upper, m_lastSet->lower, m_lastSet)));
}

// Built anew for each save, copy or print, so that the readings beneath the page are those of that
// moment.
toolkit::PagePicture Readouts::picture() const
{
    return toolkit::PagePicture(m_window.picPIC, copiedText());
}

void Readouts::savePicture()
{
    Tovrin &w = m_window;
    if (!m_pictureDialog)
        m_pictureDialog = std::make_unique<toolkit::PictureFileDialog>(
            w.form, [](const std::string &path, const std::string &reason) {
                toolkit::MsgBox(notSaved(path, reason));
            });
    // The suggested file name comes from the current readings; nothing is written unless the
    // dialog returns a choice.
    if (const auto chosen = m_pictureDialog->ask(pictureName(described())))
        savePictureTo(chosen->path, chosen->pngRatio);
}

bool Readouts::savePictureTo(const std::string &path, int pngRatio)
{
    // An empty string means success here, as it does for copying and printing; any other text is
    // the reason shown to the user.
    const std::string failure = picture().save(path, pngRatio);
    if (!failure.empty())
        toolkit::MsgBox(notSaved(path, failure));
    else
        toolkit::announce(m_window.picPIC, "Picture saved.");
    return failure.empty();
}

void Readouts::copyPicture()
{
    const std::string failure = picture().copy();
    if (!failure.empty())
        toolkit::MsgBox("The picture could not be copied.\n\n" + failure);
    else
        toolkit::announce(m_window.picPIC, "Picture copied.");
}

void Readouts::printPicture()
{
    // Only a failure is reported; unlike saving and copying, printing announces nothing when it
    // ends without one.
    const std::string failure = picture().print();
    if (!failure.empty())
        toolkit::MsgBox("The picture could not be printed.\n\n" + failure);
}

bool Readouts::printPictureToPdf(const std::string &path, bool landscape)
{
    const std::string failure = picture().printToPdf(path, landscape);
    if (!failure.empty())
        toolkit::MsgBox("The picture could not be printed to " + path + "\n\n" + failure);
    return failure.empty();
}

} // namespace Module1
