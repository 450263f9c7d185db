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

namespace
{

constexpr const char *DecadeLabels[] = {"100", "10", "1", "0.1"};
constexpr const char *FiveLabels[] = {"0.5", "5", "50"};
} // namespace

// The lower nomogram's diameter scale, 100 m at the left to 0.1 m at the
// right: the upper diameter scale again, with its axis and fine divisions in
// the foreground colour. The divisions hang from the axis towards the bottom
// edge, where the frequency strip lies, so they are placed up from the height.
void PICG()
{
    MSG = "";
    Procedure statement("Error in PICG()", MSG);
    toolkit::PictureBox &box = panel().picPICG;

    statement([&] { box.setFontSize(8); });
    statement([] { DX = 2000; });
    statement([] { XSTART = 600; });
    statement([] { XEND = 6600; });
    statement([&] { HT = box.Height(); });

    statement([&] { box.PSet(XSTART, HT - 120); });
    statement([&] { box.Line(XEND, HT - 120); });

    statement.loop(X, XSTART, XEND, DX, [&] {
        statement([&] { box.PSet(X, HT - 170, Red); });
        statement([&] { box.Line(X, HT - 20, Red); });
    });

    // Down from the axis to the far end and back up in blue, which covers the
    // first stroke whole; the fives go on above the axis as far as a major
    // division reaches.
    statement.loop(I, 0, 2, 1, [&] {
        statement.loop(J, 2, 9, 1, [&] {
            statement([] { X = XEND - DX * LOGTAB(J) - I * DX; });
            statement([] { Y = HT - 120; });
            statement([] {
                if (J == 5)
                    Y = HT - 170;
            });
            statement([&] { box.PSet(X, HT - 120); });
            statement([&] { box.Line(X, HT - 20); });
            statement([&] { box.Line(X, Y, Blue); });
        });
    });

    // Fine divisions, each a short stroke down from the axis.
    fineDivisions(statement, 2, [&](int k) {
        statement([k] { X = XEND - DX * fineLog(k) - I * DX; });
        statement([] { Y = HT - 80; });
        statement([&] { box.PSet(X, Y); });
        statement([&] { box.Line(X, HT - 120); });
    });

    statement([] { Y = HT - 370; });
    statement.loop(I, 0, 3, 1, [&] {
        statement([] { X = I * DX + XSTART - 50; });
        statement([&] { box.setCurrentX(X); });
        chooseLabel(statement, DecadeLabels);
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement.loop(I, 0, 2, 1, [&] {
        statement([] { X = XEND - (I + LOGTAB(5)) * DX - 50; });
        statement([] { Y = HT - 370; });
        chooseLabel(statement, FiveLabels);
        statement([&] { box.setCurrentX(X); });
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement([&] { box.setCurrentX(2600); });
    statement([&] { box.setCurrentY(100); });
    statement([&] { box.Print("Antenna Diameter (metres)"); });
}

} // namespace Module1
