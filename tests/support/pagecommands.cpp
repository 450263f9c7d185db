// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/pagecommands.h"

#include "shell/tovrin.h"
#include "support/testsupport.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"

#include <QScrollBar>
#include <QtTest>

namespace testsupport
{

long drawn()
{
    return toolkit::PictureBox::drawingOperations() + toolkit::RetainedView::rasterisations();
}

void pressOnPage(const QKeySequence &key, QWidget *focus)
{
    QWidget *window = toolkit::qtWidget(Module1::tovrin().form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // On Wayland the window becomes active when the compositor gives it the
    // seat's keyboard, a moment after it shows; a compositor with no seat
    // never does, and there the test makes it active itself.
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000))
        makeActive(window);
    if (!focus)
        focus = toolkit::qtScrollBar(Module1::tovrin().scrSCROLL);
    focus->setFocus();
    QTest::keySequence(focus, key);
}

} // namespace testsupport
