// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/proof.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"
#include "toolkit/twips.h"

#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include <climits>
#include <cmath>
#include <string_view>

// The sliders move the sliding strips and nothing else: each strip's Left is
// a function of its slider's value, handed on in single precision, and the
// strip's image stands on screen at the nearest device pixel of that Left.

namespace
{
using Module1::Tovrin;
using proof::laws;

// Finds the law by the text of its strip name, so any equal string will do. An unknown name ends
// the run through qFatal, which never returns, so callers can use the reference unchecked.
const proof::Law &law(const char *strip)
{
    for (const proof::Law &l : laws)
        if (std::string_view(l.strip) == strip)
            return l;
    qFatal("no sliding strip %s", strip);
}

// Where the strip's image really stands in the panel, in device pixels.
int deviceLeftOnScreen(const toolkit::PictureBox &box)
{
    // The widget's x is in logical pixels, so it is scaled by the ratio and rounded before the
    // image's own offset is added. With no image found the result is INT_MIN, which fails the
    // comparison with a real place.
    QWidget *view = toolkit::qtWidget(box);
    const std::optional<QPoint> at = testsupport::imageInWidget(box);
    return at ? int(std::lround(view->x() * view->devicePixelRatioF())) + at->x() : INT_MIN;
}

QPoint thumbCentre(QScrollBar *bar)
{
    return proof::subControl(bar, QStyle::SC_ScrollBarSlider).center();
}
} // namespace

// Qt Test runs the private slots as tests, feeding each the rows of the slot with its name and
// _data. The class stands in a .cpp file, so the .moc include at the end is needed.
class SlidersTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row, so sliders moved by one do not carry
    // over to the next.
    void init() { testsupport::startProgram(); }

    void stripsFollowTheirLaw_data()
    {
        QTest::addColumn<int>("value");
        // Both ends of the range, their neighbours, and the start-up value 16380 with the values
        // either side of it.
        for (int value : {0, 1, 10, 6400, 16379, 16380, 16381, 22780, 32766, 32767})
            QTest::addRow("%d", value) << value;
    }
    void stripsFollowTheirLaw()
    {
        QFETCH(int, value);
        Tovrin &w = Module1::tovrin();
        // Both sliders take the same value, so the loop need not know which of them a law follows.
        w.scrSCROLL.setValue(value);
        w.scrSCROLL2.setValue(value);
        for (const proof::Law &l : laws) {
            const toolkit::PictureBox &box = l.box(w);
            const float expected = l.left(value);
            QCOMPARE(box.Left(), expected);
            const double ratio = toolkit::qtWidget(box)->devicePixelRatioF();
            QCOMPARE(deviceLeftOnScreen(box), toolkit::toDevicePixels(expected, ratio));
        }
    }

    void startUpPlaces()
    {
        // The layout's own places are never seen: MAIN's slider writes replace them.
        Tovrin &w = Module1::tovrin();
        // The upper slider moves its strips 0.3125 twips a unit. picPICB stands at 450.75 for
        // 16380, so at 0 it stands at 450.75 - 5118.75 = -4668.
        QCOMPARE(w.picPICB.Left(), 450.75f);
        QCOMPARE(w.picPICC.Left(), 844.75f);
        QCOMPARE(w.picPICD.Left(), 544.75f);
        QCOMPARE(w.picPICF.Left(), 364.0f);
        QCOMPARE(w.picPICG.Left(), 1147.5f);
        w.scrSCROLL.setValue(0);
        QCOMPARE(w.picPICB.Left(), -4668.0f);
        w.scrSCROLL.setValue(32767);
        QCOMPARE(w.picPICC.Left(), 5965.6875f);
    }

    void tenArrowClicks()
    {
        Tovrin &w = Module1::tovrin();
        const float b = w.picPICB.Left(), c = w.picPICC.Left(), d = w.picPICD.Left();
        const float f = w.picPICF.Left(), g = w.picPICG.Left();
        QScrollBar *upper = toolkit::qtScrollBar(w.scrSCROLL);
        QScrollBar *lower = toolkit::qtScrollBar(w.scrSCROLL2);
        // Four pixels in from the right end, halfway down, falls on the arrow that raises the
        // value.
        const QPoint upperArrow(upper->width() - 4, upper->height() / 2);
        const QPoint lowerArrow(lower->width() - 4, lower->height() / 2);
        for (int click = 0; click < 10; ++click) {
            QTest::mouseClick(upper, Qt::LeftButton, Qt::NoModifier, upperArrow);
            QTest::mouseClick(lower, Qt::LeftButton, Qt::NoModifier, lowerArrow);
        }
        // Ten clicks of 10 units take 16380 to 16480. Those 100 units give 31.25 twips at 0.3125 a
        // unit, 25 at 0.25 and 12.5 at 0.125.
        QCOMPARE(toolkit::qtScrollBar(w.scrSCROLL)->value(), 16480);
        QCOMPARE(w.picPICB.Left() - b, 31.25f);
        QCOMPARE(w.picPICC.Left() - c, 31.25f);
        QCOMPARE(w.picPICD.Left() - d, 31.25f);
        QCOMPARE(w.picPICF.Left() - f, 25.0f);
        QCOMPARE(w.picPICG.Left() - g, 12.5f);
    }

    void thumbDragMovesStripsAtEveryPosition()
    {
        Tovrin &w = Module1::tovrin();
        QScrollBar *bar = toolkit::qtScrollBar(w.scrSCROLL);
        // Taken before the press, because the thumb moves away during the drag and each later
        // position is an offset from this point.
        const QPoint start = thumbCentre(bar);
        proof::sendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
        QVERIFY(bar->isSliderDown());
        float previous = w.picPICB.Left();
        for (int step = 1; step <= 12; ++step) {
            proof::sendMouse(bar, QEvent::MouseMove, start + QPoint(7 * step, 0), Qt::LeftButton);
            // Scroll has moved the strips to the thumb's value already, mid-drag.
            QVERIFY2(w.picPICB.Left() > previous, qPrintable(QString::number(step)));
            previous = w.picPICB.Left();
            QCOMPARE(w.picPICB.Left(), law("picPICB").left(bar->value()));
            QCOMPARE(w.picPICD.Left(), law("picPICD").left(bar->value()));
        }
        // Released where the twelfth move ended, 12 * 7 = 84 pixels along, so letting go must not
        // shift the strips again.
        proof::sendMouse(bar, QEvent::MouseButtonRelease, start + QPoint(84, 0), Qt::NoButton);
        QVERIFY(!bar->isSliderDown());
        QCOMPARE(w.picPICB.Left(), previous);
        QCOMPARE(w.picPICC.Left(), law("picPICC").left(bar->value()));
    }

    void returningRestoresStartUpPlaces()
    {
        Tovrin &w = Module1::tovrin();
        const QImage before = testsupport::grabWindow();
        // 16380 has to come last: it is the start-up value, and the places and the picture
        // compared below belong to it.
        for (int value : {0, 32767, 12345, 16380}) {
            w.scrSCROLL.setValue(value);
            w.scrSCROLL2.setValue(value);
        }
        QCOMPARE(w.picPICB.Left(), 450.75f);
        QCOMPARE(w.picPICG.Left(), 1147.5f);
        QCOMPARE(testsupport::grabWindow(), before);
    }

    void keyboard()
    {
        Tovrin &w = Module1::tovrin();
        testsupport::makeActive(toolkit::qtWidget(w.form));
        // Qt reports no focus widget until the window is active, so the Tab checks must wait for
        // this.
        QVERIFY(QTest::qWaitForWindowActive(toolkit::qtWidget(w.form)));
        QWidget *panel = toolkit::qtWidget(w.picPIC);
        panel->setFocus();
        QCOMPARE(QApplication::focusWidget(), panel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), toolkit::qtWidget(w.scrSCROLL));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), toolkit::qtWidget(w.scrSCROLL2));
        QWidget *lower = toolkit::qtWidget(w.scrSCROLL2);
        // Each press starts from the value the one before it left, so the order matters. Page Up
        // raises the value and Page Down lowers it, by the same 10 as an arrow key.
        const struct {
            Qt::Key key;
            int value;
        } presses[] = {{Qt::Key_Right, 16390},    {Qt::Key_Left, 16380}, {Qt::Key_PageUp, 16390},
                       {Qt::Key_PageDown, 16380}, {Qt::Key_Home, 0},     {Qt::Key_End, 32767}};
        for (const auto &press : presses) {
            QTest::keyClick(lower, press.key);
            QCOMPARE(toolkit::qtScrollBar(w.scrSCROLL2)->value(), press.value);
            QCOMPARE(w.picPICG.Left(), law("picPICG").left(press.value));
        }
        // Keys sent to the lower slider must leave the upper one at its start-up value.
        QCOMPARE(toolkit::qtScrollBar(w.scrSCROLL)->value(), 16380);
    }
};

DRAVICON_TEST_MAIN(SlidersTest)
#include "tst_sliders.moc"
