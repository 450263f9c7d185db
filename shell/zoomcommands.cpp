// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/zoomcommands.h"

#include "toolkit/form.h"
#include "toolkit/screenreader.h"
#include "toolkit/zoom.h"

#include <string>

namespace shell
{

namespace
{
// What a screen reader is to say of the new zoom.
std::string zoomText(int percent)
{
    // to_string on an int adds no decimals, so 125 is said as "Zoom 125 %".
    return "Zoom " + std::to_string(percent) + " %";
}

bool canZoomIn(const toolkit::Form &form)
{
    // A next step of 0 means there is none. It is tested first, so fitsAt is never asked about a
    // zoom of 0.
    const int next = toolkit::zoomStepIn(form.zoomPercent());
    return next != 0 && form.fitsAt(next);
}
} // namespace

void zoomTo(toolkit::Form &form, int percent)
{
    // Without this, Ctrl+0 at actual size would announce a change that did not happen.
    if (percent == form.zoomPercent())
        return;
    form.setZoom(percent);
    toolkit::announce(form, zoomText(percent));
}

std::vector<toolkit::PageCommand> zoomCommands(toolkit::Form &form)
{
    // The returned commands keep this pointer, so the form must outlive every copy of them.
    toolkit::Form *f = &form;
    return {{"Zoom In", toolkit::StandardKey::ZoomIn, "Ctrl+=",
             [f] {
                 // The screen may have changed since the command was offered.
                 if (canZoomIn(*f))
                     zoomTo(*f, toolkit::zoomStepIn(f->zoomPercent()));
             },
             1, [f] { return canZoomIn(*f); }},
            {"Zoom Out", toolkit::StandardKey::ZoomOut, "",
             [f] {
                 // A step of 0 is false here, so Zoom Out run at the smallest step does nothing.
                 if (const int next = toolkit::zoomStepOut(f->zoomPercent()))
                     zoomTo(*f, next);
             },
             -1, [f] { return toolkit::zoomStepOut(f->zoomPercent()) != 0; }},
            {"Actual Size", toolkit::StandardKey::None, "Ctrl+0",
             [f] { zoomTo(*f, toolkit::ActualSize); }}};
}

std::string zoomKeys(toolkit::Form &form)
{
    // Taken from the command list itself, so the keys read out follow any change to it.
    return toolkit::commandKeys(zoomCommands(form));
}

} // namespace shell
