// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/fonts.h"

#include "toolkit/twips.h"

#include <cmath>

namespace toolkit
{

namespace
{
struct Substitute {
    const char *asked;
    const char *installed;
    QFont::Weight weight; // the asked face's own weight at its "normal"
};

// Liberation Sans has Arial's metrics; Arial Black's heavy strokes come out as
// its bold.
constexpr Substitute substitutes[] = {
    {"MS Sans Serif", "Liberation Sans", QFont::Normal},
    {"Arial", "Liberation Sans", QFont::Normal},
    {"Arial Black", "Liberation Sans", QFont::Bold},
};
} // namespace

QFont makeFont(const FontRequest &request, double scale)
{
    QFont font;
    font.setFamily(QString::fromStdString(request.family));
    QFont::Weight weight = QFont::Normal;
    for (const Substitute &s : substitutes) {
        if (request.family == s.asked) {
            font.setFamilies(
                QStringList{QString::fromLatin1(s.installed), QStringLiteral("DejaVu Sans")});
            weight = s.weight;
        }
    }
    font.setPixelSize(int(std::lround(pointsToPixels(request.points) * scale)));
    font.setItalic(request.italic);
    font.setWeight(request.bold ? QFont::Bold : weight);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Every text the window draws is plain Latin within the installed faces:
    // without shaping and per-letter fallback it comes out the same, and each
    // size of face opened costs about a third less.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoFontMerging));
    return font;
}

QFont zoomedFont(const Control &control, const FontRequest &request)
{
    return makeFont(request, control.zoom());
}

} // namespace toolkit
