// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/chooselabel.h"
#include "nomogram/finedivisions.h"
#include "nomogram/module1.h"
#include "nomogram/panel.h"
#include "nomogram/scalecolours.h"
#include "procedure/procedure.h"

namespace Module1
{

// The upper diameter scale, 100 m at the left to 0.1 m at the right. Its
// divisions hang from the axis towards the strip's lower edge, where the
// frequency strip slides past, so every y is taken from the strip's height.
void PICA()
{
    MSG = "";
    Procedure statement("Error in PICA()", MSG);
    toolkit::PictureBox &box = panel().picPICA;

    statement([&] { box.setFontSize(8); });
    statement([] { DX = 2000; });
    statement([] { XSTART = 600; });
    statement([] { XEND = 6600; });
    statement([&] { HT = box.Height(); });

    statement([&] { box.PSet(XSTART, HT - 120); });
    statement([&] { box.Line(XEND, HT - 120, Red); });

    statement.loop(X, XSTART, XEND, DX, [&] {
        statement([&] { box.PSet(X, HT - 170, Red); });
        statement([&] { box.Line(X, HT - 20, Red); });
    });

    // Drawn down from the axis and back up in blue, so only the blue stroke
    // shows; the fives go on up to the height of a major division.
    statement.loop(I, 0, 2, 1, [&] {
        statement.loop(J, 2, 9, 1, [&] {
            statement([] { X = XEND - DX * LOGTAB(J) - I * DX; });
            statement([] { Y = J == 5 ? HT - 170 : HT - 120; });
            statement([&] { box.PSet(X, HT - 120); });
            statement([&] { box.Line(X, HT - 20); });
            statement([&] { box.Line(X, Y, Blue); });
        });
    });

    fineDivisions(statement, 2, [&](int k) {
        statement([k] { X = XEND - DX * fineLog(k) - I * DX; });
        statement([] { Y = HT - 80; });
        statement([&] { box.PSet(X, Y, Magenta); });
        statement([&] { box.Line(X, HT - 120, Magenta); });
    });

    statement([] { Y = HT - 370; });
    statement.loop(I, 0, 3, 1, [&] {
        statement([] { X = I * DX + XSTART - 50; });
        statement([&] { box.setCurrentX(X); });
        chooseLabel(statement, {"100", "10", "1", "0.1"});
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement.loop(I, 0, 2, 1, [&] {
        statement([] { X = XEND - (I + LOGTAB(5)) * DX - 50; });
        statement([] { Y = HT - 370; });
        chooseLabel(statement, {"0.5", "5", "50"});
        statement([&] { box.setCurrentX(X); });
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement([&] { box.setCurrentX(2600); });
    statement([&] { box.setCurrentY(100); });
    statement([&] { box.Print("Antenna Diameter (metres)"); });
}

} // namespace Module1
