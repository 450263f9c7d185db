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

constexpr const char *DecadeLabels[] = {"10,000", "1,000", "100", "10", "1"};
constexpr const char *FiveLabels[] = {"5", "50", "500", "5,000"};
} // namespace

// The far-field range scale, 10,000 m at the left to 1 m at the right. Every
// division hangs from the strip's top edge, so that it meets the cursor mark
// standing just above the strip.
void PICF()
{
    MSG = "";
    Procedure statement("Error in PICF()", MSG);
    toolkit::PictureBox &box = panel().picPICF;

    statement([&] { box.setFontSize(8); });
    statement([] { DX = 2000; });
    statement([] { XSTART = 600; });
    statement([] { XEND = 8600; });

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
            statement([] { X = XEND - DX * LOGTAB(J) - I * DX; });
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

    // Fine divisions, each a short stroke up from the axis.
    fineDivisions(statement, 3, [&](int k) {
        statement([k] { X = XEND - DX * fineLog(k) - I * DX; });
        statement([] { Y = 100; });
        statement([&] { box.PSet(X, Y); });
        statement([&] { box.Line(X, Y - 70); });
    });

    statement([] { Y = 150; });
    statement.loop(I, 0, 4, 1, [&] {
        statement([] { X = I * DX + XSTART - 50; });
        statement([&] { box.setCurrentX(X); });
        chooseLabel(statement, DecadeLabels);
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    statement.loop(I, 0, 3, 1, [&] {
        statement([] { X = XEND - (I + LOGTAB(5)) * DX - 50; });
        statement([] { Y = 150; });
        chooseLabel(statement, FiveLabels);
        statement([&] { box.setCurrentX(X); });
        statement([&] { box.setCurrentY(Y); });
        statement([&] { box.Print(LBL); });
    });

    // The title reads "Far Field Range 2D²/λ (metres)"; the formula is set in
    // after the words, its square sign and slash in the smaller size and the
    // λ drawn as two black strokes.
    statement([&] { box.setCurrentX(3300); });
    statement([&] { box.setCurrentY(350); });
    statement([&] { box.Print("Far Field Range"); });
    statement([&] { box.setCurrentX(5300); });
    statement([&] { box.setCurrentY(350); });
    statement([&] { box.Print(" (metres)"); });
    statement([&] { box.setCurrentX(4690); });
    statement([&] { box.setCurrentY(350); });
    statement([&] { box.Print("2D"); });
    statement([&] { box.setFontSize(6); });
    statement([&] { box.setCurrentX(4900); });
    statement([&] { box.setCurrentY(250); });
    statement([&] { box.Print("2"); });
    statement([&] { box.setCurrentX(4950); });
    statement([&] { box.setCurrentY(350); });
    statement([&] { box.Print("/"); });
    statement([&] { box.PSet(5105, 387, Black); });
    statement([&] { box.Line(5180, 525, Black); });
    statement([&] { box.PSet(5130, 450, Black); });
    statement([&] { box.Line(5080, 525, Black); });
}

} // namespace Module1
