// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Module1: the program's one code module. Its procedures take no arguments
// and talk through the shared variables below, which live for the whole run.
// The procedures that draw the nomogram are declared here; MAIN and head,
// which start the program, in shell/main.h.
//
//   LG       fills the log table (nomogram/lg.cpp)
//   PICA..H  each draws one scale into its strip (nomogram/pica.cpp ...)
//
// The types carry the arithmetic rules: Double refuses NaN and infinity,
// Int16 refuses to overflow, LOGTAB refuses indices outside 0..10. A refusal
// fails the statement, and the procedure's handler reports it (procedure/procedure.h).

#include "toolkit/checked.h"

#include <string>

namespace Module1
{

using toolkit::Double;
using toolkit::Int16;

// Common logarithms of 2..9; entries 0, 1 and 10 stay 0 and are never read.
inline toolkit::BoundedTable<0, 10> LOGTAB;
inline Double LN10;

// The scale being drawn: strip height, twips per decade (or per major step),
// and the x of its first and last major division.
inline Double HT;
inline Double DX;
inline Double XSTART;
inline Double XEND;

// Working variables of the scale procedures.
inline Double X;
inline Double Y;
inline Int16 I;
inline Int16 J;
inline std::string LBL;

// Text of the last error message, and the date shown in the window.
inline std::string MSG;
inline std::string DATESTR;

void LG();
void PICA();
void PICB();
void PICC();
void PICD();
void PICE();
void PICF();
void PICG();
void PICH();

} // namespace Module1
