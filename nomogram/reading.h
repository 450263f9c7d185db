// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the nomograms show, as numbers: each scale's position law as data, the
// sliders' laws that place the sliding strips, and the readings the window
// shows at a pair of slider values. A reading is taken from where the strips
// stand, through the inverse of the scale's law, exactly as a perfect eye
// would read it off the window; nothing here is a physics formula.

#include "nomogram/quantity.h"

#include <optional>

namespace Module1
{

// Where a scale's values stand in its strip, in twips from the strip's left
// edge: x = origin + perUnit · log10 v on a logarithmic scale, origin +
// perUnit · v on a linear one. A negative perUnit runs right to left. The
// scale is drawn for values from low to high only.
struct ScaleLaw {
    const char *strip;         // the strip the scale is drawn in
    asking::Quantity measures; // what a reading on it names, and its unit
    bool logarithmic;
    double origin;  // x of 1 (logarithmic) or of 0 (linear)
    double perUnit; // twips per decade or per unit
    double low;
    double high;

    double x(double value) const;
    // The value at x, or nothing where x lies beyond the drawn part.
    std::optional<double> valueAt(double x) const;
    // The value the law gives at x, drawn or not.
    double extendedValueAt(double x) const;
};

extern const ScaleLaw UpperDiameterLaw;  // picPICA
extern const ScaleLaw UpperFrequencyLaw; // picPICB
extern const ScaleLaw BeamwidthLaw;      // picPICC
extern const ScaleLaw GainLaw;           // picPICD
extern const ScaleLaw EfficiencyLaw;     // picPICE
extern const ScaleLaw RangeLaw;          // picPICF
extern const ScaleLaw LowerDiameterLaw;  // picPICG
extern const ScaleLaw LowerFrequencyLaw; // picPICH

// The law of a strip by the strip's name; null for a strip without a scale.
const ScaleLaw *lawOfStrip(const char *strip);

// A sliding strip's Left in twips of the panel: value / divisor − offset,
// worked in double precision and handed over in single precision.
struct SliderLaw {
    double divisor;
    double offset;

    float left(int value) const { return float(leftAt(value)); }
    // The Left at a place of the slider, a value or a place between two
    // values, in double precision. At a value it is the very Left the
    // strip is handed: every value's Left is a sixteenth of a twip, which
    // single precision holds.
    double leftAt(double place) const { return place / divisor - offset; }
    // The slider value that would put the strip at this Left, not rounded.
    double valueFor(double left) const { return (left + offset) * divisor; }
};

extern const SliderLaw PICBSlides; // with scrSCROLL
extern const SliderLaw PICCSlides; // with scrSCROLL
extern const SliderLaw PICDSlides; // with scrSCROLL
extern const SliderLaw PICFSlides; // with scrSCROLL2
extern const SliderLaw PICGSlides; // with scrSCROLL2

// The fixed places the readings are taken at, in twips of the panel: the
// Left of the fixed strips and the left edges of the cursor marks.
struct FixedPlaces {
    double picPICA;
    double picPICE;
    double picPICH;
    double lblCursor1; // 3 dB
    double lblCursor2; // 10 dB
    double lblCursor3; // far-field range
};
extern const FixedPlaces Fixed;

constexpr int SliderMin = 0;
constexpr int SliderMax = 32767;
// Where both sliders stand when the window opens.
constexpr int StartUpValue = 16380;

// What the window shows at these slider places. A reading whose place lies
// beyond its scale's drawn part is empty.
struct Readings {
    double upper;                         // the places read at: slider values, or after a Set the
    double lower;                         // places between them that the quantities asked define
    double diameterTimesFrequency;        // m·GHz, f under D on the upper nomogram
    std::optional<double> beamwidth3dB;   // degrees, under lblCursor1's left edge
    std::optional<double> beamwidth10dB;  // degrees, under lblCursor2's left edge
    std::optional<double> gainAt100;      // dBi, above the 100 % division
    double diameterSquaredTimesFrequency; // m²·GHz, D over f on the lower nomogram
    std::optional<double> farFieldRange;  // m, under lblCursor3's left edge

    // The gain above an efficiency of the scale; empty for an efficiency the
    // scale does not show or a place beyond the gain scale.
    std::optional<double> gainAt(double efficiency) const;
};

// At the sliders' values, as the window shows them; or, after a Set, at the
// exact places its quantities define, which the window shows rounded to the
// nearest values.
Readings readingsAt(double upper, double lower);

// The slider value, rounded to the nearest whole one, that brings frequency
// under diameter on the upper nomogram, or diameter over frequency on the
// lower; empty when the slider cannot reach it.
std::optional<int> upperValueFor(double diameter, double frequency);
std::optional<int> lowerValueFor(double diameter, double frequency);

// The same for a reading: the upper slider's value that shows the gain
// above the efficiency, or the beamwidth under the 3 dB or the 10 dB mark;
// the lower slider's value that shows the range under its mark.
enum class Mark { Beamwidth3dB, Beamwidth10dB };
std::optional<int> upperValueForGain(double gain, double efficiency);
std::optional<int> upperValueForBeamwidth(double beamwidth, Mark mark);
std::optional<int> lowerValueForRange(double range);

// The same slider values unrounded and beyond the slider's travel too:
// where a slider would have to stand, so that one can tell which way a
// value it cannot reach lies.
double upperPlaceFor(double diameter, double frequency);
double lowerPlaceFor(double diameter, double frequency);
double upperPlaceForGain(double gain, double efficiency);
double upperPlaceForBeamwidth(double beamwidth, Mark mark);
double lowerPlaceForRange(double range);

// What stands against what with the sliders at these places, read through
// the laws beyond the drawn parts too: the frequency under a diameter and the
// diameter over a frequency, on the upper and on the lower nomogram.
double upperFrequencyUnder(double diameter, double upper);
double upperDiameterOver(double frequency, double upper);
double lowerFrequencyUnder(double diameter, double lower);
double lowerDiameterOver(double frequency, double lower);

} // namespace Module1
