// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/module1.h"
#include "nomogram/reading.h"
#include "shell/main.h"
#include "procedure/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

// Everything is drawn while the window is still hidden; by the time it shows,
// the sliders have put the sliding strips in their start-up places.
void MAIN(int zoomPercent)
{
    Load(zoomPercent); // a failure here has no handler yet: it ends the program
    MSG = "";
    Procedure statement("Error in MAIN()", MSG);
    Tovrin &w = tovrin();
    statement([] { head(); });
    statement([&] { w.lblDate.setCaption(DATESTR); });
    statement([&] { w.picPICJ.setVisible(false); });
    statement([&] { w.picPICK.setVisible(false); });
    statement([&] { w.cmdNomogram.setVisible(false); });
    statement([] { LG(); });
    statement([] { PICA(); });
    statement([] { PICB(); });
    statement([] { PICC(); });
    statement([] { PICD(); });
    statement([] { PICE(); });
    statement([] { PICF(); });
    statement([] { PICG(); });
    statement([] { PICH(); });
    statement([&] { w.scrSCROLL.setValue(StartUpValue); });
    statement([&] { w.scrSCROLL2.setValue(StartUpValue); });
    statement([&] { w.form.Show(); });
}

} // namespace Module1
