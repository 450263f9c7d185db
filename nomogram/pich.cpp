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

constexpr const char *DecadeLabels[] = {"0.01", "0.1", "1", "10", "100"};
constexpr const char *FiveLabels[] = {"0.05", "0.5", "5", "50"};
} // namespace

// The lower nomogram's frequency scale, 0.01 GHz at the left to 100 GHz at
// the right, at half the spacing of the diameter scale above it. Only 1.2 to
// 1.8 of each decade get fine divisions: a decade is too narrow for more.
void PICH()
{
    MSG = "";
    Procedure statement("Error in PICH()", MSG);
    toolkit::PictureBox &box = panel().picPICH;

    statement([&] { box.setFontSize(8); });
    statement([] { DX = 1000; });
    statement([] { XSTART = 300; });
    statement([] { XEND = 4300; });

    statement([&] { box.PSet(XSTART, 100); });
    statement([&] { box.Line(XEND, 100); });

    statement.loop(X, XSTART, XEND, DX, [&] {
        statement([&] { box.PSet(X, 0, Red); });
        statement([&] { box.Line(X, 150, Red); });
    });

    // Up from the axis to the top edge, then back down in blue, the fives on
    // to the length of a major division; the blue stroke covers the first.
    statement.loop(I, 0, 3, 1, [&] {
        statement.loop(J, 2, 9, 1, [&] {
            statement([] { X = XSTART + DX * (I + LOGTAB(J)); });
            statement([] { Y = 100; });
            statement([&] { box.PSet(X, Y); });
            statement([&] { box.Line(X, Y - 100); });
            statement([] {
                if (J == 5)
                    Y = 150;
            });
            statement([&] { box.Line(X, Y, Blue); });
        });
    });

    statement.loop(I, 0, 3, 1, [&] {
        statement.loop(J, 2, 8, 2, [&] {
            statement([] { X = XSTART + DX * (I + fineLog(1)); });
            statement([&] { box.PSet(X, 100); });
            statement([&] { box.Line(X, 30); });
        });
    });

    statement([] { Y = 170; });
    statement.loop(I, 0, 4, 1, [&] {
        statement([] { X = XSTART + I * DX - 20; });
        statement([&] { box.setCurrentX(X); });
        chooseLabel(statement, DecadeLabels);
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement.loop(I, 0, 3, 1, [&] {
        statement([] { X = XSTART + (I + LOGTAB(5)) * DX - 90; });
        statement([] { Y = 170; });
        chooseLabel(statement, FiveLabels);
        statement([&] { box.setCurrentX(X); });
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement([&] { box.setCurrentX(1900); });
    statement([&] { box.setCurrentY(350); });
    statement([&] { box.Print("Frequency (GHz)"); });
}

} // namespace Module1
