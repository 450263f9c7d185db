// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The readings as texts: the value under the pointer on a strip, the readings
// a slider sets, and the readings to copy. Numbers are written in C notation
// (a decimal point, no thousands separator) whatever the user's locale.

#include "nomogram/described.h"
#include "nomogram/reading.h"

#include <string>
#include <vector>

namespace Module1
{

// The number to so many significant figures (1 to 17), trailing zeros kept,
// rounded once from the double to the nearest, as printf's %e does.
std::string significant(double value, int figures);

// The shortest text that reads back as the same double: how a value asked
// for is written back.
std::string shortest(double value);

// The same, rounded toward plus or minus infinity instead: for the end of a
// range named so that the text stays inside it.
enum class Rounding { Up, Down };
std::string significantToward(double value, int figures, Rounding rounding);

// The value at x in the strip as its scale shows it, with its unit: three
// significant figures, gain to a tenth of a dBi, efficiency to the whole per
// cent; empty where x lies beyond the scale's drawn part.
std::string pointerText(const ScaleLaw &law, double x);

// What a slider sets: the upper one the beamwidths and the gain at 100 %, the
// lower one the far-field range. One line, for a tooltip and a screen reader,
// so worded to be spoken: commas between readings and no hyphen, which a
// screen reader spells out.
std::string upperSliderText(const Readings &r);
std::string lowerSliderText(const Readings &r);

// One reading of a text: "Name: number unit" a line in the copied text,
// "key": number in its JSON, the key naming the unit. A reading beyond its
// scale has no number.
struct ReadingLine {
    std::string name;
    std::string key;
    std::optional<asking::Quantity> quantity; // what it reads, where one can be asked from it
    std::optional<std::string> number;        // four significant figures, C notation
    std::string unit;
    std::string remark; // after the number and unit, in the text only
    bool inText = true; // false: in the JSON only, where every answer has the same keys
};

// The readings a text gives: after a Set what it was set from, then the
// diameter and the frequency it gave and the gain at its efficiency (at
// 100 % in the JSON only, the text naming that gain once).
std::vector<ReadingLine> readingLines(const Described &d);

// One reading a line, "Name: number unit"; a reading beyond its scale says
// so. After a Set, a first line names the two quantities it was set from.
std::string copiedText(const Described &d);

// The same readings as one JSON object: numbers as JSON numbers, a reading
// beyond its scale as null; after a Set, "set_from" holds what was asked.
std::string readingsJson(const Described &d);

// The values of an answer's JSON after its "set_from", key by key in its
// order: the efficiency, whether the lower slider reached the dish, then each
// reading; a value as the JSON writes it, empty where the JSON has null.
// Every answer has the same keys, which answerKeys lists.
struct AnswerField {
    std::string key;
    std::optional<std::string> value;
};
std::vector<AnswerField> answerFields(const Described &d); // d after a Set
std::vector<std::string> answerKeys();

// What a screen reader says once a Set has moved the sliders: what was
// found, not what was typed. The quantities the Set solved for (of the
// diameter and the frequency, those not typed), then the readings it
// changed and was not given (the beamwidths, the gain at its efficiency,
// the far field range where the lower slider followed), each to the
// figures the copied text gives, worded
// as a slider's readout is; where the lower slider could not follow, that.
// d describes the window after the Set.
std::string setAnswerSpoken(const Described &d);

// The name a picture of the page is offered under, without its suffix: with
// the diameter and frequency of the dish a Set entered while the text
// describes it ("nomogram-2.4m-12.5GHz"), else "nomogram".
std::string pictureName(const Described &d);

} // namespace Module1
