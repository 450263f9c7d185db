// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/popuptext.h"

#include "toolkit/twips.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace toolkit
{

namespace
{
// The classes Qt looks the fonts up by: a dialog's widgets, a message box's
// among them, take the dialog's.
constexpr const char *Kinds[] = {"QTipLabel", "QDialog", "QMenu"};

QFont scaled(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    return font;
}

bool s_changed = false;
} // namespace

void zoomPopupText(double zoom)
{
    // Until the first zoom, Qt's own choice stands untouched; the fonts at
    // 100 % are taken then, before anything here changed them.
    if ((!s_changed && zoom == ActualZoom) || !QCoreApplication::instance())
        return;
    static const QFont actual[] = {QApplication::font(Kinds[0]), QApplication::font(Kinds[1]),
                                   QApplication::font(Kinds[2])};
    s_changed = true;
    for (std::size_t i = 0; i < std::size(Kinds); ++i)
        QApplication::setFont(scaled(actual[i], zoom), Kinds[i]);
    // Qt tells a widget already made of its class's new font later, and
    // before its event loop runs not at all: the Set dialog, kept for its
    // next opening, and a tooltip on show are told at once.
    QEvent changed(QEvent::ApplicationFontChange);
    for (QWidget *widget : QApplication::allWidgets())
        for (const char *kind : Kinds)
            if (widget->inherits(kind))
                QCoreApplication::sendEvent(widget, &changed);
}

} // namespace toolkit
