// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/module1.h"
#include "nomogram/panel.h"
#include "nomogram/scalecolours.h"
#include "procedure/procedure.h"
#include "toolkit/numbertext.h"

namespace Module1
{

// The gain scale, linear at 100 twips per dB so that 20 dB span one decade of
// the logarithmic strips it slides with. Its divisions hang down to the
// strip's lower edge, where the efficiency strip begins, so every y but the
// title's is taken from the strip's height.
void PICD()
{
    MSG = "";
    Procedure statement("Error in PICD()", MSG);
    toolkit::PictureBox &box = panel().picPICD;

    statement([&] { box.setFontSize(8); });
    statement([] { DX = 500; });
    statement([] { XSTART = 450; });
    statement([] { XEND = 7950; });
    statement([&] { HT = box.Height(); });

    statement([&] { box.PSet(XSTART, HT - 100); });
    statement([&] { box.Line(XEND, HT - 100); });

    statement.loop(X, XSTART, XEND, DX, [&] {
        statement([&] { box.PSet(X, HT - 150, Red); });
        statement([&] { box.Line(X, HT, Red); });
    });

    // Four whole dB between each pair of majors.
    statement.loop(J, 0, 14, 1, [&] {
        statement.loop(X, J * DX + XSTART + DX / 5, J * DX + XSTART + 4 * DX / 5, DX / 5, [&] {
            statement([&] { box.PSet(X, HT - 100); });
            statement([&] { box.Line(X, HT); });
        });
    });

    // The labels carry the blank a positive number's text starts with; it
    // takes up part of the 70 twips, so the digits start near the division.
    statement.loop(J, 0, 15, 1, [&] {
        statement([&] { box.setCurrentX(J * DX + XSTART - 70); });
        statement([&] { box.setCurrentY(HT - 320); });
        statement([&] { box.Print(toolkit::Str(toolkit::Int16(5) * J)); });
    });

    statement([&] { box.setCurrentX(3800); });
    statement([&] { box.setCurrentY(100); });
    statement([&] { box.Print("Gain (dBi)"); });
}

} // namespace Module1
