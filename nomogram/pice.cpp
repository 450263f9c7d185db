// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/module1.h"
#include "nomogram/panel.h"
#include "nomogram/scalecolours.h"
#include "procedure/procedure.h"

namespace Module1
{

// The efficiency scale, one decade from 10 % to 100 % under the gain strip;
// its divisions stand on the strip's top edge, where the gain divisions end.
void PICE()
{
    MSG = "";
    Procedure statement("Error in PICE()", MSG);
    toolkit::PictureBox &box = panel().picPICE;

    statement([&] { box.setFontSize(8); });
    statement([] { DX = 1000; });
    statement([] { XSTART = 200; });
    statement([] { XEND = 1200; });

    statement([&] { box.PSet(XSTART, 100); });
    statement([&] { box.Line(XEND, 100); });

    statement.loop(X, XSTART, XEND, DX, [&] {
        statement([&] { box.PSet(X, 0, Red); });
        statement([&] { box.Line(X, 150, Red); });
    });

    // A minor division is drawn up from the axis and then back down in blue,
    // the fives on to the length of a major division; the blue stroke covers
    // the first one whole.
    statement.loop(J, 2, 9, 1, [&] {
        statement([] { X = XSTART + DX * LOGTAB(J); });
        statement([] { Y = 100; });
        statement([&] { box.PSet(X, Y); });
        statement([&] { box.Line(X, Y - 100); });
        statement([] {
            if (J == 5)
                Y = 150;
        });
        statement([&] { box.Line(X, Y, Blue); });
    });

    statement([&] { box.setCurrentX(XSTART - 50); });
    statement([&] { box.setCurrentY(200); });
    statement([&] { box.Print("10"); });
    // Not 50 twips left of the 50 % division like the others: a fixed place.
    statement([&] { box.setCurrentX(XSTART + 600); });
    statement([&] { box.setCurrentY(200); });
    statement([&] { box.Print("50"); });
    statement([&] { box.setCurrentX(XEND - 50); });
    statement([&] { box.setCurrentY(200); });
    statement([&] { box.Print("100"); });

    statement([&] { box.setCurrentX(1500); });
    statement([&] { box.setCurrentY(150); });
    statement([&] { box.Print("Efficiency (%)"); });
}

} // namespace Module1
