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

// The beamwidth scale, 100 degrees at the left down to 0.03 degrees, read
// under the fixed 3 dB and 10 dB marks that stand just above the strip; so
// every division hangs from the strip's top edge. Beyond the three full
// decades the scale goes on to 0.03 degrees, part of a fourth.
void PICC()
{
    MSG = "";
    Procedure statement("Error in PICC()", MSG);
    toolkit::PictureBox &box = panel().picPICC;

    statement([&] { box.setFontSize(8); });
    statement([] { DX = 2000; });
    statement([] { XSTART = 400; });
    statement([] { XEND = 6400; });

    statement([&] { box.PSet(XSTART, 100); });
    statement([&] { box.Line(XEND + DX * (1 - LOGTAB(3)), 100); });

    statement.loop(X, XSTART, XEND, DX, [&] {
        statement([&] { box.PSet(X, 0, Red); });
        statement([&] { box.Line(X, 150, Red); });
    });

    // Drawn up from the axis and back down in blue, so only the blue stroke
    // shows; the fives go on down to the length of a major division.
    const auto minor = [&] {
        statement([] { Y = 100; });
        statement([&] { box.PSet(X, Y); });
        statement([&] { box.Line(X, Y - 100); });
        statement([] {
            if (J == 5)
                Y = 150;
        });
        statement([&] { box.Line(X, Y, Blue); });
    };
    statement.loop(I, 0, 2, 1, [&] {
        statement.loop(J, 2, 9, 1, [&] {
            statement([] { X = XEND - DX * LOGTAB(J) - I * DX; });
            minor();
        });
    });
    // The part decade below 0.1 degrees starts at 0.03.
    statement.loop(J, 3, 9, 1, [&] {
        statement([] { X = XEND + DX - DX * LOGTAB(J); });
        minor();
    });

    // Only the groups from 3.2 on reach into the part decade.
    fineDivisions(
        statement, 2,
        [&](int k) {
            statement([k] { X = XEND - DX * fineLog(k) - I * DX; });
            statement([] { Y = 100; });
            statement([&] { box.PSet(X, Y); });
            statement([&] { box.Line(X, Y - 70); });
        },
        3);

    statement([] { Y = 150; });
    statement.loop(I, 0, 3, 1, [&] {
        statement([] { X = I * DX + XSTART - 50; });
        statement([&] { box.setCurrentX(X); });
        chooseLabel(statement, {"100", "10", "1", "0.1"});
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement.loop(I, 0, 3, 1, [&] {
        statement([] { X = XEND - (I + LOGTAB(5)) * DX - 50 + DX; });
        statement([] { Y = 150; });
        chooseLabel(statement, {"0.05", "0.5", "5", "50"});
        statement([&] { box.setCurrentX(X); });
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement([&] { box.setCurrentX(3100); });
    statement([&] { box.setCurrentY(320); });
    statement([&] { box.Print("Beamwidth (degrees)"); });
}

} // namespace Module1
