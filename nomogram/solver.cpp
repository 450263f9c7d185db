// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/solver.h"

#include "nomogram/readingtext.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace asking
{

using namespace Module1;

namespace
{
bool setsUpper(Quantity q)
{
    return q == Quantity::Gain || q == Quantity::Beamwidth3dB || q == Quantity::Beamwidth10dB;
}

// What a dish must pass to be shown, each failed toward its low or its high
// end. Every one of them moves one way only as a known moves along its
// scale, which is what lets the reach be found by halving.
enum class Check { UpperTravel, LowerTravel, DiameterScale, FrequencyScale, FirstRead, SecondRead };
using Failures = unsigned;
Failures failure(Check check, bool high)
{
    return 1u << (2 * unsigned(check) + (high ? 1 : 0));
}

struct Trial {
    std::optional<Solution> solution;
    Failures failures = 0;
};

// Where along the known's scale a value stands: logarithmic scales in
// decades, the gain's in dB.
double along(Quantity q, double value)
{
    return infoOf(q).law.logarithmic ? std::log10(value) : value;
}
double valueAlong(Quantity q, double t)
{
    return infoOf(q).law.logarithmic ? std::pow(10.0, t) : t;
}

// The slider value nearest the place, held within the slider's travel so
// that what follows from it still moves one way; a place beyond is a failure.
int withinTravel(double place, Check check, Failures &failures)
{
    const double rounded = std::round(place);
    if (!(rounded >= SliderMin)) {
        failures |= failure(check, false);
        return SliderMin;
    }
    if (rounded > SliderMax) {
        failures |= failure(check, true);
        return SliderMax;
    }
    return int(rounded);
}

void onScale(const ScaleLaw &law, double value, Check check, Failures &failures)
{
    // A hair of slack, as a value read at a Left in single precision has.
    if (!(value >= law.low * (1 - 1e-9)))
        failures |= failure(check, false);
    else if (value > law.high * (1 + 1e-9))
        failures |= failure(check, true);
}

// The known as the window shows it with the sliders set. A known that reads
// as no number lies within a slider's step of one end of its scale: the
// nearer end is the way it fails.
void readsBack(Quantity q, double value, const Readings &r, double efficiency, Check check,
               Failures &failures)
{
    std::optional<double> read = value;
    if (q == Quantity::Gain)
        read = r.gainAt(efficiency);
    else if (q == Quantity::Beamwidth3dB)
        read = r.beamwidth3dB;
    else if (q == Quantity::Beamwidth10dB)
        read = r.beamwidth10dB;
    else if (q == Quantity::Range)
        read = r.farFieldRange;
    if (read)
        return;
    const ScaleLaw &law = infoOf(q).law;
    const double t = along(q, value);
    failures |= failure(check, t - along(q, law.low) > along(q, law.high) - t);
}

// The diameter whose frequency stands under it on the upper nomogram and
// over it on the lower one. Both frequencies go as a power of the diameter
// (their scales are logarithmic), so two readings of each fix where they meet.
double alignedDiameter(double upper, double lower)
{
    const double u0 = std::log10(upperFrequencyUnder(1, upper));
    const double u1 = std::log10(upperFrequencyUnder(10, upper));
    const double l0 = std::log10(lowerFrequencyUnder(1, lower));
    const double l1 = std::log10(lowerFrequencyUnder(10, lower));
    return std::pow(10.0, (l0 - u0) / ((u1 - u0) - (l1 - l0)));
}

double upperPlace(Quantity q, double value, double efficiency)
{
    if (q == Quantity::Gain)
        return upperPlaceForGain(value, efficiency);
    return upperPlaceForBeamwidth(value, q == Quantity::Beamwidth3dB ? Mark::Beamwidth3dB
                                                                     : Mark::Beamwidth10dB);
}

// Where the sliders stand for two knowns, and the diameter and the
// frequency the window then shows: those given, and the others read
// against the slider a known sets. On the sliders' values, a place a known
// defines is rounded to the nearest value within the slider's travel and a
// place beyond is a failure, and the lower slider is empty where it cannot
// reach the dish; otherwise every place is the exact one.
struct Placed {
    double upper = 0;
    std::optional<double> lower;
    double d = 0;
    double f = 0;
};
Placed place(Quantity a, double va, Quantity b, double vb, double efficiency, bool onValues,
             Failures &failures)
{
    const auto onUpper = [&](double at) {
        return onValues ? withinTravel(at, Check::UpperTravel, failures) : at;
    };
    const auto onLower = [&](double at) {
        return onValues ? withinTravel(at, Check::LowerTravel, failures) : at;
    };
    const auto lowerFor = [onValues](double d, double f) -> std::optional<double> {
        if (!onValues)
            return lowerPlaceFor(d, f);
        const std::optional<int> value = lowerValueFor(d, f);
        return value ? std::optional<double>(*value) : std::nullopt;
    };
    std::optional<double> d, f, upper, lower;
    for (const auto &[q, v] : {std::pair{a, va}, std::pair{b, vb}}) {
        if (q == Quantity::Diameter)
            d = v;
        else if (q == Quantity::Frequency)
            f = v;
        else if (q == Quantity::Range)
            lower = onLower(lowerPlaceForRange(v));
        else
            upper = onUpper(upperPlace(q, v, efficiency));
    }
    if (d && f) {
        upper = onUpper(upperPlaceFor(*d, *f));
        lower = lowerFor(*d, *f);
    } else if (upper && (d || f)) {
        d = d ? d : upperDiameterOver(*f, *upper);
        f = f ? f : upperFrequencyUnder(*d, *upper);
        lower = lowerFor(*d, *f);
    } else if (lower && (d || f)) {
        d = d ? d : lowerDiameterOver(*f, *lower);
        f = f ? f : lowerFrequencyUnder(*d, *lower);
        upper = onUpper(upperPlaceFor(*d, *f));
    } else {
        d = alignedDiameter(*upper, *lower);
        f = upperFrequencyUnder(*d, *upper);
    }
    return {*upper, lower, *d, *f};
}

// The dish two knowns give, or every way it fails to be shown. Whether it
// is shown is a matter of the sliders' values, where the window stands.
Trial attempt(Quantity a, double va, Quantity b, double vb, double efficiency)
{
    Trial trial;
    Failures &failures = trial.failures;
    const Placed shown = place(a, va, b, vb, efficiency, true, failures);
    onScale(UpperDiameterLaw, shown.d, Check::DiameterScale, failures);
    onScale(UpperFrequencyLaw, shown.f, Check::FrequencyScale, failures);
    const Readings r = readingsAt(shown.upper, shown.lower.value_or(StartUpValue));
    readsBack(a, va, r, efficiency, Check::FirstRead, failures);
    readsBack(b, vb, r, efficiency, Check::SecondRead, failures);
    if (failures)
        return trial;
    Failures none = 0;
    const Placed exact = place(a, va, b, vb, efficiency, false, none);
    std::optional<int> lower;
    if (shown.lower)
        lower = int(*shown.lower);
    trial.solution =
        Solution{a, b, int(shown.upper), lower, exact.d, exact.f, exact.upper, *exact.lower};
    return trial;
}

std::string lowerName(Quantity q)
{
    return lowerFirst(infoOf(q).name);
}

// "diameter, frequency, ... and far-field range": every quantity that can be
// a known, in the dialog's order.
std::string choices()
{
    std::vector<std::string> names;
    for (int i = 0; i < QuantityCount; ++i)
        if (Quantity(i) != Quantity::Efficiency)
            names.push_back(lowerName(Quantity(i)));
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

double numberOf(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// What the second known can be with the first as given: one stretch of its
// scale, since every check fails toward one end only. Each end is found by
// halving between the scale's end and the other end of the scale, against
// the failures that scale's end shows; the ends are rounded inward, to as
// many figures as keep them in order and apart.
std::string reachFor(Quantity a, double va, Quantity b, double efficiency)
{
    const ScaleLaw &law = infoOf(b).law;
    const double from = along(b, law.low);
    const double to = along(b, law.high);
    const auto failuresAt = [&](double t) {
        return attempt(a, va, b, valueAlong(b, t), efficiency).failures;
    };
    const Failures atLow = failuresAt(from);
    const Failures atHigh = failuresAt(to);
    if (atLow & atHigh)
        return {};
    const auto edge = [&](double outside, double inside, Failures failing) {
        for (int i = 0; i < 64; ++i) {
            const double middle = (inside + outside) / 2;
            (failuresAt(middle) & failing ? outside : inside) = middle;
        }
        return inside;
    };
    const double lowInside = atLow ? edge(from, to, atLow) : from;
    const double highInside = atHigh ? edge(to, from, atHigh) : to;
    if (lowInside > highInside || failuresAt(lowInside) || failuresAt(highInside))
        return {};
    const double low = atLow ? valueAlong(b, lowInside) : law.low;
    const double high = atHigh ? valueAlong(b, highInside) : law.high;
    std::string lowText, highText;
    for (int figures = 3; figures <= 17; ++figures) {
        lowText = significantToward(low, figures, Rounding::Up);
        highText = significantToward(high, figures, Rounding::Down);
        // In order, and a stretch still named as one.
        if (numberOf(lowText) < numberOf(highText) ||
            (numberOf(lowText) == numberOf(highText) && low == high))
            break;
    }
    return shortest(numberOf(lowText)) + " to " + echoOf(b, numberOf(highText));
}
} // namespace

Solved solve(const Asked &asked)
{
    std::vector<Quantity> given;
    for (std::size_t i = 0; i < asked.knowns.size(); ++i)
        if (asked.knowns[i] && Quantity(i) != Quantity::Efficiency)
            given.push_back(Quantity(i));
    Solved s;
    if (given.empty()) {
        s.refusal = "Give two of " + choices() + ".";
        return s;
    }
    if (given.size() == 1) {
        s.refusal = "Give one more of the " + choices() + ": the " + lowerName(given[0]) +
                    " alone does not fix a dish.";
        return s;
    }
    if (given.size() > 2) {
        s.refusal = "Give only two of the " + choices() + ": " + std::to_string(given.size()) +
                    " are given.";
        return s;
    }
    const Quantity a = given[0], b = given[1];
    if (setsUpper(a) && setsUpper(b)) {
        s.refusal = "The " + lowerName(a) + " and the " + lowerName(b) +
                    " both fix D\u00b7f, the upper slider: give one of them with the "
                    "diameter, the frequency or the far-field range.";
        s.refused = b;
        return s;
    }
    const double va = *asked.knowns[std::size_t(a)];
    const double vb = *asked.knowns[std::size_t(b)];
    s.solution = attempt(a, va, b, vb, asked.efficiency).solution;
    if (s.solution)
        return s;
    s.refused = b;
    const std::string given0 = "with a " + lowerName(a) + " of " + echoOf(a, va);
    const std::string reach = reachFor(a, va, b, asked.efficiency);
    s.refusal = reach.empty() ? "No " + lowerName(b) + " can be set " + given0 + " on these scales."
                              : "The window cannot show this " + lowerName(b) + " " + given0 +
                                    ": it shows " + reach + ".";
    return s;
}

} // namespace asking
