// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/reading.h"

#include <cmath>
#include <cstring>

namespace Module1
{

using asking::Quantity;

namespace
{
// A hair of slack at the ends of a scale, for x worked out from a Left in
// single precision.
constexpr double EndSlack = 1e-6;
} // namespace

double ScaleLaw::x(double value) const
{
    return origin + perUnit * (logarithmic ? std::log10(value) : value);
}

double ScaleLaw::extendedValueAt(double at) const
{
    const double units = (at - origin) / perUnit;
    return logarithmic ? std::pow(10.0, units) : units;
}

std::optional<double> ScaleLaw::valueAt(double at) const
{
    const double a = x(low);
    const double b = x(high);
    if (at < std::fmin(a, b) - EndSlack || at > std::fmax(a, b) + EndSlack)
        return std::nullopt;
    return std::fmin(high, std::fmax(low, extendedValueAt(at)));
}

// Diameters grow to the left, 2000 twips a decade, 1 m at x 4600.
const ScaleLaw UpperDiameterLaw{"picPICA", Quantity::Diameter, true, 4600, -2000, 0.1, 100};
const ScaleLaw UpperFrequencyLaw{"picPICB", Quantity::Frequency, true, 4300, 2000, 0.01, 100};
// One scale for both beamwidths, named as the one its left edge reads at
// the 3 dB mark; it runs on past 0.1 degrees to 0.03.
const ScaleLaw BeamwidthLaw{"picPICC", Quantity::Beamwidth3dB, true, 4400, -2000, 0.03, 100};
// Linear: 100 twips a dB, 0 dBi at x 450.
const ScaleLaw GainLaw{"picPICD", Quantity::Gain, false, 450, 100, 0, 75};
// One decade of 1000 twips, 10 % at x 200.
const ScaleLaw EfficiencyLaw{"picPICE", Quantity::Efficiency, true, -800, 1000, 10, 100};
const ScaleLaw RangeLaw{"picPICF", Quantity::Range, true, 8600, -2000, 1, 10000};
const ScaleLaw LowerDiameterLaw{"picPICG", Quantity::Diameter, true, 4600, -2000, 0.1, 100};
// Half the upper frequency scale's spacing.
const ScaleLaw LowerFrequencyLaw{"picPICH", Quantity::Frequency, true, 2300, 1000, 0.01, 100};

const ScaleLaw *lawOfStrip(const char *strip)
{
    for (const ScaleLaw *law : {&UpperDiameterLaw, &UpperFrequencyLaw, &BeamwidthLaw, &GainLaw,
                                &EfficiencyLaw, &RangeLaw, &LowerDiameterLaw, &LowerFrequencyLaw})
        if (std::strcmp(law->strip, strip) == 0)
            return law;
    return nullptr;
}

// The upper strips move together, 0.3125 twips a unit of value; the range
// strip twice as far as the lower diameter strip.
const SliderLaw PICBSlides{3.2, 4668};
const SliderLaw PICCSlides{3.2, 4274};
const SliderLaw PICDSlides{3.2, 4574};
const SliderLaw PICFSlides{4, 3731};
const SliderLaw PICGSlides{8, 900};

const FixedPlaces Fixed{1168, 2860, 2285, 3600, 3060, 4940};

std::optional<double> Readings::gainAt(double efficiency) const
{
    if (!(efficiency >= EfficiencyLaw.low && efficiency <= EfficiencyLaw.high))
        return std::nullopt;
    const double panelX = Fixed.picPICE + EfficiencyLaw.x(efficiency);
    return GainLaw.valueAt(panelX - PICDSlides.leftAt(upper));
}

Readings readingsAt(double upper, double lower)
{
    Readings r{};
    r.upper = upper;
    r.lower = lower;

    // Where 1 m stands on the fixed diameter scale, the frequency below it is
    // D·f; where 1 GHz stands on the fixed frequency scale, the diameter over
    // it squared is D²·f.
    const double oneMetre = Fixed.picPICA + UpperDiameterLaw.x(1);
    r.diameterTimesFrequency =
        UpperFrequencyLaw.extendedValueAt(oneMetre - PICBSlides.leftAt(upper));
    const double oneGHz = Fixed.picPICH + LowerFrequencyLaw.x(1);
    const double d = LowerDiameterLaw.extendedValueAt(oneGHz - PICGSlides.leftAt(lower));
    r.diameterSquaredTimesFrequency = d * d;

    const double beamwidthLeft = PICCSlides.leftAt(upper);
    r.beamwidth3dB = BeamwidthLaw.valueAt(Fixed.lblCursor1 - beamwidthLeft);
    r.beamwidth10dB = BeamwidthLaw.valueAt(Fixed.lblCursor2 - beamwidthLeft);
    r.gainAt100 = r.gainAt(100);
    r.farFieldRange = RangeLaw.valueAt(Fixed.lblCursor3 - PICFSlides.leftAt(lower));
    return r;
}

namespace
{
std::optional<int> nearestValue(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::round(value);
    if (rounded < SliderMin || rounded > SliderMax)
        return std::nullopt;
    return int(rounded);
}
} // namespace

double upperPlaceFor(double diameter, double frequency)
{
    // The frequency strip's Left that puts f right under D.
    const double left =
        Fixed.picPICA + UpperDiameterLaw.x(diameter) - UpperFrequencyLaw.x(frequency);
    return PICBSlides.valueFor(left);
}

double lowerPlaceFor(double diameter, double frequency)
{
    const double left =
        Fixed.picPICH + LowerFrequencyLaw.x(frequency) - LowerDiameterLaw.x(diameter);
    return PICGSlides.valueFor(left);
}

double upperPlaceForGain(double gain, double efficiency)
{
    // The gain strip's Left that puts the gain right above the efficiency.
    const double left = Fixed.picPICE + EfficiencyLaw.x(efficiency) - GainLaw.x(gain);
    return PICDSlides.valueFor(left);
}

double upperPlaceForBeamwidth(double beamwidth, Mark mark)
{
    const double cursor = mark == Mark::Beamwidth3dB ? Fixed.lblCursor1 : Fixed.lblCursor2;
    return PICCSlides.valueFor(cursor - BeamwidthLaw.x(beamwidth));
}

double lowerPlaceForRange(double range)
{
    return PICFSlides.valueFor(Fixed.lblCursor3 - RangeLaw.x(range));
}

std::optional<int> upperValueFor(double diameter, double frequency)
{
    return nearestValue(upperPlaceFor(diameter, frequency));
}

std::optional<int> lowerValueFor(double diameter, double frequency)
{
    return nearestValue(lowerPlaceFor(diameter, frequency));
}

std::optional<int> upperValueForGain(double gain, double efficiency)
{
    return nearestValue(upperPlaceForGain(gain, efficiency));
}

std::optional<int> upperValueForBeamwidth(double beamwidth, Mark mark)
{
    return nearestValue(upperPlaceForBeamwidth(beamwidth, mark));
}

std::optional<int> lowerValueForRange(double range)
{
    return nearestValue(lowerPlaceForRange(range));
}

double upperFrequencyUnder(double diameter, double upper)
{
    return UpperFrequencyLaw.extendedValueAt(Fixed.picPICA + UpperDiameterLaw.x(diameter) -
                                             PICBSlides.leftAt(upper));
}

double upperDiameterOver(double frequency, double upper)
{
    return UpperDiameterLaw.extendedValueAt(PICBSlides.leftAt(upper) +
                                            UpperFrequencyLaw.x(frequency) - Fixed.picPICA);
}

double lowerFrequencyUnder(double diameter, double lower)
{
    return LowerFrequencyLaw.extendedValueAt(PICGSlides.leftAt(lower) +
                                             LowerDiameterLaw.x(diameter) - Fixed.picPICH);
}

double lowerDiameterOver(double frequency, double lower)
{
    return LowerDiameterLaw.extendedValueAt(Fixed.picPICH + LowerFrequencyLaw.x(frequency) -
                                            PICGSlides.leftAt(lower));
}

} // namespace Module1
