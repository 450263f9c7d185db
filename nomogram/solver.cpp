// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/solver.h"

#include "nomogram/readingtext.h"

#include <cmath>
#include <vector>

namespace Module1
{

namespace
{
bool setsUpper(Quantity q)
{
    return q == Quantity::Gain || q == Quantity::Beamwidth3dB || q == Quantity::Beamwidth10dB;
}

std::optional<int> upperFor(Quantity q, double value, double efficiency)
{
    if (q == Quantity::Gain)
        return upperValueForGain(value, efficiency);
    return upperValueForBeamwidth(value, q == Quantity::Beamwidth3dB ? Mark::Beamwidth3dB
                                                                     : Mark::Beamwidth10dB);
}

bool onScale(const ScaleLaw &law, double value)
{
    // A hair of slack, as a value read at a Left in single precision has.
    return value >= law.low * (1 - 1e-9) && value <= law.high * (1 + 1e-9);
}

// The diameter whose frequency stands under it on the upper nomogram and
// over it on the lower one. Both frequencies go as a power of the diameter
// (their scales are logarithmic), so two readings of each fix where they meet.
double alignedDiameter(int upper, int lower)
{
    const double u0 = std::log10(upperFrequencyUnder(1, upper));
    const double u1 = std::log10(upperFrequencyUnder(10, upper));
    const double l0 = std::log10(lowerFrequencyUnder(1, lower));
    const double l1 = std::log10(lowerFrequencyUnder(10, lower));
    return std::pow(10.0, (l0 - u0) / ((u1 - u0) - (l1 - l0)));
}

// The dish two knowns give, if the window can show it.
std::optional<Answer> attempt(Quantity a, double va, Quantity b, double vb, double efficiency)
{
    std::optional<double> d, f;
    std::optional<int> upper, lower;
    for (const auto &[q, v] : {std::pair{a, va}, std::pair{b, vb}}) {
        if (q == Quantity::Diameter)
            d = v;
        else if (q == Quantity::Frequency)
            f = v;
        else if (q == Quantity::Range) {
            if (!(lower = lowerValueForRange(v)))
                return std::nullopt;
        } else if (!(upper = upperFor(q, v, efficiency)))
            return std::nullopt;
    }
    if (d && f) {
        upper = upperValueFor(*d, *f);
        lower = lowerValueFor(*d, *f);
    } else if (upper && (d || f)) {
        d = d ? d : upperDiameterOver(*f, *upper);
        f = f ? f : upperFrequencyUnder(*d, *upper);
        lower = lowerValueFor(*d, *f);
    } else if (lower && (d || f)) {
        d = d ? d : lowerDiameterOver(*f, *lower);
        f = f ? f : lowerFrequencyUnder(*d, *lower);
        upper = upperValueFor(*d, *f);
    } else {
        d = alignedDiameter(*upper, *lower);
        f = upperFrequencyUnder(*d, *upper);
    }
    if (!upper || !onScale(UpperDiameterLaw, *d) || !onScale(UpperFrequencyLaw, *f))
        return std::nullopt;
    return Answer{a, b, *upper, lower, *d, *f};
}

std::string lowerName(Quantity q)
{
    std::string name = infoOf(q).name;
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = char(name[0] - 'A' + 'a');
    return name;
}

std::string withUnit(Quantity q, double value)
{
    return shortest(value) + " " + infoOf(q).units.front().symbol;
}

const char *const Choices =
    "diameter, frequency, gain, 3 dB beamwidth, 10 dB beamwidth and far-field range";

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

// What the second known can be with the first as given: the values of its
// scale the window can show with the first, rounded inward. They form one
// stretch of the scale, as every constraint does; its ends are found by
// halving from the nearest sample inside.
std::string reachFor(Quantity a, double va, Quantity b, double efficiency)
{
    const ScaleLaw &law = infoOf(b).law;
    const double from = along(b, law.low);
    const double to = along(b, law.high);
    const auto fits = [&](double t) { return attempt(a, va, b, valueAlong(b, t), efficiency); };
    constexpr int Samples = 2000;
    int first = -1, last = -1;
    for (int i = 0; i <= Samples; ++i)
        if (fits(from + (to - from) * i / Samples)) {
            first = first < 0 ? i : first;
            last = i;
        }
    if (first < 0)
        return {};
    const auto edge = [&](double inside, double outside) {
        for (int i = 0; i < 60; ++i) {
            const double middle = (inside + outside) / 2;
            (fits(middle) ? inside : outside) = middle;
        }
        return valueAlong(b, inside);
    };
    const double step = (to - from) / Samples;
    const double low = first == 0 ? law.low : edge(from + step * first, from + step * (first - 1));
    const double high =
        last == Samples ? law.high : edge(from + step * last, from + step * (last + 1));
    return significantToward(low, 3, Rounding::Up) + " to " +
           significantToward(high, 3, Rounding::Down) + " " + infoOf(b).units.front().symbol;
}
} // namespace

Solved solve(const Asked &asked)
{
    std::vector<Quantity> given;
    for (std::size_t i = 0; i < asked.knowns.size(); ++i)
        if (asked.knowns[i])
            given.push_back(Quantity(i));
    Solved s;
    if (given.empty()) {
        s.refusal = std::string("Give two of ") + Choices + ".";
        return s;
    }
    if (given.size() == 1) {
        s.refusal = "Give one more of the " + std::string(Choices) + ": the " +
                    lowerName(given[0]) + " alone does not fix a dish.";
        return s;
    }
    if (given.size() > 2) {
        s.refusal = "Give only two of the " + std::string(Choices) + ": " +
                    std::to_string(given.size()) + " are given.";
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
    s.answer = attempt(a, va, b, vb, asked.efficiency);
    if (s.answer)
        return s;
    s.refused = b;
    const std::string given0 = "with a " + lowerName(a) + " of " + withUnit(a, va);
    const std::string reach = reachFor(a, va, b, asked.efficiency);
    s.refusal = reach.empty() ? "No " + lowerName(b) + " can be set " + given0 + " on these scales."
                              : "The window cannot show this " + lowerName(b) + " " + given0 +
                                    ": it shows " + reach + ".";
    return s;
}

} // namespace Module1
