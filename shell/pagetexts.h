// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words of the Instructions and Company-information pages: the pictures
// in assets/ are drawn from them (assets/makepictures.cpp), and a screen
// reader is given them in reading order (shell/tovrin.cpp), so that what is
// heard is what is seen.

namespace pagetexts
{

// The Instructions page: a title, then two paragraphs, a line each entry.
inline constexpr const char *InstructionsTitle = "DRAVICON";
inline constexpr const char *InstructionsUpper[] = {
    "The upper nomogram relates the diameter and the frequency",
    "of a dish antenna to its gain and beamwidth, for a range of",
    "aperture efficiencies. Set two quantities against each other,",
    "for example the diameter against the frequency, with the upper",
    "slider, and read the matching gain and beamwidth.",
};
inline constexpr const char *InstructionsLower[] = {
    "The lower nomogram relates the diameter and the frequency",
    "to the far-field distance: the range from the antenna at",
    "which its beam is properly formed. Set the diameter against",
    "the frequency with the lower slider, and read the matching",
    "far-field distance.",
};

// The Company-information page, top to bottom. The bands are drawn past
// the edge the page shows, and so are not read.
inline constexpr const char *CompanyName = "TOVRIN";
inline constexpr const char *CompanyTrade = "Dish antennas";
inline constexpr const char *ProductsHeading = "Products";
inline constexpr const char *Products[] = {
    "Prime-focus and offset dishes, 0.6 m to 16 m",
    "Cassegrain and Gregorian reflector systems",
    "Feed horns, polarisers and orthomode transducers",
    "Elevation-over-azimuth mounts and radomes",
    "Antenna range measurement and alignment",
};
inline constexpr const char *ContactHeading = "Contact";
struct ContactLine {
    const char *label; // empty on a line that goes on from the one above
    const char *value;
};
inline constexpr ContactLine Contact[] = {
    {"Works", "Tovrin Antenna Works"}, {"", "27 Reflector Lane, Northbridge"},
    {"Telephone", "555-0142"},         {"E-mail", "sales@tovrin.example"},
    {"Web", "www.tovrin.example"},
};
inline constexpr const char *BandsHeading = "Bands";
inline constexpr const char *Bands[] = {
    "L   1 - 2 GHz",   "S   2 - 4 GHz",   "C   4 - 8 GHz",   "X   8 - 12 GHz",
    "Ku  12 - 18 GHz", "K   18 - 27 GHz", "Ka  27 - 40 GHz",
};
inline constexpr const char *CompanyFooter =
    "Makers of Dravicon, slide-rule nomograms for dish antennas";

} // namespace pagetexts
