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

// The upper frequency scale, 0.01 GHz at the left to 100 GHz at the right,
// running the other way from the diameter scale above it at the same 2000
// twips a decade, so that the slider position depends only on the product of
// diameter and frequency. Its divisions hang from the strip's top edge, where
// they meet those of the diameter scale.
void PICB()
{
    MSG = "";
    Procedure statement("Error in PICB()", MSG);
    toolkit::PictureBox &box = panel().picPICB;

    statement([&] { box.setFontSize(8); });
    statement([] { DX = 2000; });
    statement([] { XSTART = 300; });
    statement([] { XEND = 8300; });

    statement([&] { box.PSet(XSTART, 100); });
    statement([&] { box.Line(XEND, 100); });

    statement.loop(X, XSTART, XEND, DX, [&] {
        statement([&] { box.PSet(X, 0, Red); });
        statement([&] { box.Line(X, 150, Red); });
    });

    // Drawn up from the axis and back down in blue, so only the blue stroke
    // shows; the fives go on down to the length of a major division.
    statement.loop(I, 0, 3, 1, [&] {
        statement.loop(J, 2, 9, 1, [&] {
            statement([] { X = XSTART + DX * (I + LOGTAB(J)); });
            statement([] { Y = J == 5 ? 150 : 100; });
            statement([&] { box.PSet(X, 100); });
            statement([&] { box.Line(X, 0); });
            statement([&] { box.Line(X, Y, Blue); });
        });
    });

    fineDivisions(statement, 3, [&](int k) {
        statement([k] { X = XSTART + DX * (I + fineLog(k)); });
        statement([&] { box.PSet(X, 100); });
        statement([&] { box.Line(X, 30); });
    });

    statement([] { Y = 170; });
    statement.loop(I, 0, 4, 1, [&] {
        statement([] { X = XSTART + I * DX - 50; });
        statement([&] { box.setCurrentX(X); });
        chooseLabel(statement, {"0.01", "0.1", "1", "10", "100"});
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement.loop(I, 0, 3, 1, [&] {
        statement([] { X = XSTART + (I + LOGTAB(5)) * DX - 50; });
        statement([] { Y = 170; });
        chooseLabel(statement, {"0.05", "0.5", "5", "50"});
        statement([&] { box.setCurrentX(X); });
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement([&] { box.setCurrentX(3600); });
    statement([&] { box.setCurrentY(320); });
    statement([&] { box.Print("Frequency (GHz)"); });
}

} // namespace Module1
