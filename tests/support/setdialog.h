// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ctrl+G's dialog as the user meets it, driven by keys: what the tests of
// the Set dialog type and read.

#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace setdialog
{

// The fields, in the dialog's order.
enum Field { Diameter, Frequency, Gain, Beamwidth3dB, Beamwidth10dB, Range, Efficiency };
constexpr int Fields = 7;

// Where start-up puts both sliders, and where a refused entry leaves them.
constexpr int StartUp = 16380;

struct Seen {
    bool firstFocused = false;
    QStringList typed;        // the fields' texts
    QStringList placeholders; // greyed in the fields
    QStringList messages;     // beside each field
    QString note;
    QString preview;
    bool okEnabled = false;
    bool refused = false; // still open after Enter
    QSize size;           // of the dialog, once typed
    bool onScreen = false;
    QStringList richText; // labels that would read markup
    QStringList cutOff;   // texts that do not fit their label
    QStringList named;    // the fields' accessible names
    // Each field's text as a screen reader gathers it, by runs of the same
    // attributes from the start: the runs' texts, "|" between.
    QStringList runs;
    // Each field's text as a screen reader finds it on the screen: the
    // character at a point a quarter into each character's box.
    QStringList pointed;
};

// An entry: the texts typed into some fields, the others left empty.
QStringList entryOf(std::initializer_list<std::pair<Field, const char *>> typed);
QStringList none();

// Starts the program and activates its window, for initTestCase; puts both
// sliders where start-up does, for init.
void startProgram();
void slidersAtStartUp();

// Opens the dialog with Ctrl+G, types the entry field by field with Tab
// between, presses Enter in the last field, and Escape if Enter did not
// close it.
Seen enter(const QStringList &entry);

// What Ctrl+C copies.
QString copied();

// The number of a reading's line in a copied text ("Gain at 60 %: 40.00
// dBi"), or of a placeholder ("40.00 dBi"); NaN where the line is missing
// or holds no number ("beyond the scale").
double readingOf(const QString &text, const QString &name);
double numberOf(const QString &text);

} // namespace setdialog
