// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shellcheck.h"

#include "support/testsupport.h"

#include "shell/tovrin.h"
#include "toolkit/datetext.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"

#include <QWidget>

#include <cmath>
#include <memory>

namespace shellcheck
{

// Lets tests of the window make chosen operations fail, log them, fix the date and locale, and
// measure from grabs what is shown. Refusing and OperationLog both install a callback with
// setRefusal and end with clearRefusal, so use one at a time. Today likewise undoes its settings
// when destroyed. The pixel helpers work in device pixels and scale Qt's logical geometry by the
// grab's device pixel ratio, while the lookups by name share one visitor over a fixed list of
// controls.
Refusing::Refusing(toolkit::faults::Refusal refusal)
{
    toolkit::faults::setRefusal(std::move(refusal));
}

Refusing::~Refusing()
{
    toolkit::faults::clearRefusal();
}

Today::Today(int year, int month, int day, const QLocale &locale)
{
    toolkit::setTodayForTesting(year, month, day);
    QLocale::setDefault(locale);
}

Today::~Today()
{
    toolkit::setTodayForTesting(0, 0, 0);
    // The default goes back to the C locale, not to whatever was set before construction.
    QLocale::setDefault(QLocale::c());
}

toolkit::faults::Refusal refuseNth(std::string name, int nth, std::string control)
{
    // The count is shared by all copies of the returned callable, so copying it does not restart
    // the count.
    auto seen = std::make_shared<int>(0);
    return [=](const toolkit::faults::Operation &op) {
        // Operations that do not match are let through uncounted.
        if (op.name != name || (!control.empty() && op.control != control))
            return false;
        // Only the nth match is refused: with nth = 2 the first passes, the second fails, and the
        // third passes again.
        return ++*seen == nth;
    };
}

QStringList errorTexts(const char *head, std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::fromLatin1(head) + QStringLiteral("  Error number is  ") +
                     QString::number(n);
    return texts;
}

OperationLog::OperationLog()
{
    // The callback holds this, so the destructor has to clear it before the log is gone. It
    // returns false, so logging refuses nothing.
    toolkit::faults::setRefusal([this](const toolkit::faults::Operation &op) {
        operations << QString::fromUtf8(op.name.data(), int(op.name.size())) + QLatin1Char(' ') +
                          QString::fromUtf8(op.control.data(), int(op.control.size()));
        return false;
    });
}

OperationLog::~OperationLog()
{
    toolkit::faults::clearRefusal();
}

QColor at(const QImage &image, int deviceX, int deviceY)
{
    // Built from a plain QRgb, the colour is opaque: any alpha in the image is dropped.
    return QColor(image.pixel(deviceX, deviceY));
}

QRect rectIn(const QWidget *widget, const QWidget *ancestor)
{
    // Qt's mapTo needs ancestor to be a real parent, direct or not, of widget.
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

QRect shownImageRect(const toolkit::PictureBox &box)
{
    const QWidget *view = toolkit::qtClientArea(box);
    const QImage &drawn = testsupport::stripImage(box);
    const QImage shown = const_cast<QWidget *>(view)->grab().toImage();
    const double ratio = shown.devicePixelRatio();
    // Every pixel is compared, but only at small offsets: a ratio of 1.25 gives a reach of 3, so
    // offsets 0 to 3 each way are tried.
    const std::optional<QPoint> at = testsupport::findImage(
        shown, drawn, testsupport::Compare::Every, int(std::ceil(ratio)) + 1);
    if (!at)
        return {};
    // The match is relative to the view, so the view's own place in its parent is scaled and
    // added. An origin of 2 at ratio 1.5 adds 3 device pixels.
    const QPoint origin = view->mapToParent(QPoint(0, 0));
    return QRect(int(std::lround(origin.x() * ratio)) + at->x(),
                 int(std::lround(origin.y() * ratio)) + at->y(), drawn.width(), drawn.height());
}

QStringList strayPixels(const QImage &formGrab, const QWidget *form, const QColor &colour)
{
    const double ratio = formGrab.devicePixelRatio();
    std::vector<QRect> controls;
    // Direct children only, as their geometry is already in the form's coordinates.
    for (const QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            // QRect's right() is the last pixel inside, so the edge beyond it is scaled and one
            // taken off again. Left 10 and width 5 at ratio 1.5 cover 15 to 22, and a neighbour
            // starting at 15 begins at 23: no gap and no overlap.
            const QRect r = child->geometry();
            controls.emplace_back(
                QPoint(int(std::lround(r.left() * ratio)), int(std::lround(r.top() * ratio))),
                QPoint(int(std::lround((r.right() + 1) * ratio)) - 1,
                       int(std::lround((r.bottom() + 1) * ratio)) - 1));
        }
    }
    QStringList stray;
    // Both loops stop at five stray pixels, which keeps a failure message short.
    for (int y = 0; y < formGrab.height() && stray.size() < 5; ++y) {
        for (int x = 0; x < formGrab.width() && stray.size() < 5; ++x) {
            bool inside = false;
            for (const QRect &r : controls)
                inside = inside || r.contains(x, y);
            if (!inside && QColor(formGrab.pixel(x, y)) != colour)
                stray << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    return stray;
}

namespace
{
// Calls visit with each listed control, and with the same object as a picture box or null for the
// other kinds. A control missing from these two lists cannot be found by name.
template <class Visit> void visitControls(Module1::Tovrin &w, Visit visit)
{
    toolkit::PictureBox *boxes[] = {&w.picPIC,  &w.picPICA, &w.picPICB, &w.picPICC,
                                    &w.picPICD, &w.picPICE, &w.picPICF, &w.picPICG,
                                    &w.picPICH, &w.picPICJ, &w.picPICK};
    for (toolkit::PictureBox *box : boxes)
        visit(box, box);
    toolkit::Control *others[] = {&w.scrSCROLL,  &w.scrSCROLL2, &w.lblCursor1,  &w.lblCursor2,
                                  &w.lblCursor3, &w.lbl3,       &w.lbl10,       &w.lblBreak,
                                  &w.lblDate,    &w.cmdInstr,   &w.cmdNomogram, &w.cmdInfo,
                                  &w.lblAd1,     &w.lblTORV,    &w.lblAd2};
    for (toolkit::Control *other : others)
        visit(other, static_cast<toolkit::PictureBox *>(nullptr));
}
} // namespace

toolkit::Control *control(Module1::Tovrin &w, const QString &name)
{
    toolkit::Control *found = nullptr;
    visitControls(w, [&](toolkit::Control *c, toolkit::PictureBox *) {
        if (QString::fromStdString(c->Name()) == name)
            found = c;
    });
    return found;
}

toolkit::PictureBox *pictureBox(Module1::Tovrin &w, const QString &name)
{
    toolkit::PictureBox *found = nullptr;
    visitControls(w, [&](toolkit::Control *c, toolkit::PictureBox *box) {
        // The null test makes the name of a label or button give null here, though control() finds
        // it.
        if (box && QString::fromStdString(c->Name()) == name)
            found = box;
    });
    return found;
}

QStringList geometries(const QWidget *form)
{
    QStringList list;
    // This search goes through all levels, and each geometry is relative to the widget's own
    // parent, so moving a container changes its line but not those of its children. A widget
    // without an object name is listed by its class.
    for (const QWidget *child : form->findChildren<QWidget *>()) {
        const QRect r = child->geometry();
        list << QStringLiteral("%1 %2,%3 %4x%5")
                    .arg(child->objectName().isEmpty()
                             ? QString::fromLatin1(child->metaObject()->className())
                             : child->objectName())
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height());
    }
    return list;
}

} // namespace shellcheck
