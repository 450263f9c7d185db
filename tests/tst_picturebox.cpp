// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shellcheck.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include "toolkit/picturebox.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/twips.h"

#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// Retained picture boxes: what is drawn stays in the box's image and is only
// shown again, wherever and whenever the box is shown, without the program
// drawing anything a second time; text stands with its top-left corner at the
// current point and leaves the background around its glyphs alone.

namespace
{
using Module1::Tovrin;
using Action = std::function<void(Tovrin &)>;

constexpr QColor Magenta(255, 0, 255);
constexpr QColor Red(255, 0, 0);
// A QRgb rather than a QColor, because it is compared straight with QImage::pixel(). It has to
// equal the style.background that the two text tests give their boxes.
constexpr QRgb Background = qRgb(192, 255, 192);

int dev(double twips, double ratio)
{
    // At ratio 1 there are 15 twips to the pixel, so 820 twips is 54.67 and gives 55. Expected
    // positions in the tests go through here so that they round as the toolkit does.
    return toolkit::toDevicePixels(twips, ratio);
}

bool isInk(QRgb p)
{
    // All three channels must be dark, so the pale green background (192, 255, 192), pure red and
    // magenta are not ink. Glyph edges blended lighter than half are left out too.
    return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128;
}

QRect inkBox(const QImage &image)
{
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel. The result is
    // still null when the image has no ink, which callers test before they use its edges.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Draws a pattern no scale has: a magenta frame with a diagonal, and a word.
void scribble(toolkit::PictureBox &box)
{
    // PSet sets the current point and each Line runs on from where the last call ended, so the
    // order of the calls makes the shape. The last Line returns to the start as the diagonal.
    box.PSet(200, 60, toolkit::rgb(255, 0, 255));
    box.Line(2400, 60, toolkit::rgb(255, 0, 255));
    box.Line(2400, 400, toolkit::rgb(255, 0, 255));
    box.Line(200, 60, toolkit::rgb(255, 0, 255));
    // Past x 2400, the right edge of the lines, so the word stands clear of them.
    box.setCurrentX(2600);
    box.setCurrentY(80);
    box.Print("retained");
}

// Whether the panel shows the box's whole retained image, pixel for pixel,
// with its top-left corner at the nearest device pixel of the box's place;
// the part outside the panel is cut off.
QString showsImageAtItsPlace(Tovrin &w, const toolkit::PictureBox &box)
{
    const QImage panel = toolkit::qtClientArea(w.picPIC)->grab().toImage();
    const QImage &image = testsupport::stripImage(box);
    const double r = panel.devicePixelRatio();
    // The corner may be negative. At ratio 1 a Left of -3007.25 gives -200, so panel column 0 is
    // compared with image column 200.
    const QPoint corner(dev(box.Left(), r), dev(box.Top(), r));
    const QRect onPanel = QRect(corner, image.size()).intersected(panel.rect());
    // Without this a box wholly off the panel would pass, since the loops below would compare no
    // pixel.
    if (onPanel.isEmpty())
        return QStringLiteral("not on the panel");
    // Strips made later lie on top where they overlap this one.
    std::vector<QRect> above;
    // Qt keeps child widgets in stacking order, so the siblings after this one in the list are
    // those that can cover it.
    const QObjectList &siblings = toolkit::qtWidget(box)->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(toolkit::qtWidget(box)) + 1; i < siblings.size(); ++i) {
        auto *sibling = qobject_cast<QWidget *>(siblings[i]);
        if (sibling && sibling->isVisible()) {
            // Widget geometry is in logical pixels while the grabbed panel is addressed in device
            // pixels, hence the factor r.
            const QRect g = sibling->geometry();
            above.emplace_back(QPoint(int(g.x() * r), int(g.y() * r)),
                               QSize(int(g.width() * r), int(g.height() * r)));
        }
    }
    // QRect's bottom() and right() are the last row and column inside the rectangle, so both loops
    // include them.
    for (int y = onPanel.top(); y <= onPanel.bottom(); ++y) {
        for (int x = onPanel.left(); x <= onPanel.right(); ++x) {
            const bool covered = std::any_of(above.begin(), above.end(),
                                             [&](const QRect &a) { return a.contains(x, y); });
            if (!covered && panel.pixel(x, y) != image.pixel(x - corner.x(), y - corner.y()))
                return QStringLiteral("differs at %1,%2").arg(x).arg(y);
        }
    }
    // An empty string means a match. Returning text instead of a bool lets QCOMPARE print the
    // first differing pixel.
    return {};
}

// A snapshot of both counters, taken by the member initialisers at the moment of construction. A
// test keeps one as "before" and compares it with a fresh Counts() later.
struct Counts {
    long drawn = toolkit::PictureBox::drawingOperations();
    long rasterised = toolkit::RetainedView::rasterisations();
    bool operator==(const Counts &o) const
    {
        return drawn == o.drawn && rasterised == o.rasterised;
    }
};

// QCOMPARE finds this overload by its argument type and prints both snapshots when they differ. Qt
// Test frees the returned string.
char *toString(const Counts &c)
{
    return QTest::toString(
        QStringLiteral("%1 drawn, %2 rasterised").arg(c.drawn).arg(c.rasterised));
}

// A bare container for a picture box of the test's own.
class Sheet : public toolkit::Container
{
public:
    // Large enough for the boxes the tests place on it: at 15 twips to the pixel, 5000 by 2400
    // twips is about 333 by 160 pixels.
    Sheet() { m_widget.resize(400, 200); }
    toolkit::WidgetHandle *clientArea() const override
    {
        // The interface asks for a writable handle from a const method, so the constness of the
        // member is cast away here.
        return toolkit::widgetHandle(const_cast<QWidget *>(&m_widget));
    }
    double zoom() const override { return 1.0; }

private:
    QWidget m_widget;
};
} // namespace

// Lets an Action be the type of a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Action)

class PictureBoxTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row as well as before each test function.
    void init() { testsupport::startProgram(); }

    void keepsItsDrawing_data()
    {
        QTest::addColumn<QString>("strip");
        QTest::addColumn<Action>("action");
        QTest::newRow("hidden and shown") << "picPICE" << Action([](Tovrin &w) {
            w.picPICE.setVisible(false);
            w.picPICE.setVisible(true);
        });
        QTest::newRow("moved right")
            << "picPICB" << Action([](Tovrin &w) { w.picPICB.setLeft(1500); });
        // 7.5 twips is half a pixel at ratio 1. The image must still land on whole device pixels,
        // because a resampled one would fail the exact comparison.
        QTest::newRow("moved by half a pixel")
            << "picPICB" << Action([](Tovrin &w) { w.picPICB.setLeft(w.picPICB.Left() + 7.5f); });
        QTest::newRow("moved partly out on the left")
            << "picPICB" << Action([](Tovrin &w) { w.picPICB.setLeft(-3007.25f); });
        QTest::newRow("moved partly out on the right")
            << "picPICF" << Action([](Tovrin &w) { w.picPICF.setLeft(5000); });
        // The new place is set while nothing is visible, so showing the strip again has to use it:
        // 2000.5 twips is pixel 133 at ratio 1.
        QTest::newRow("moved while hidden") << "picPICC" << Action([](Tovrin &w) {
            w.picPICC.setVisible(false);
            w.picPICC.setLeft(2000.5f);
            w.picPICC.setVisible(true);
        });
        QTest::newRow("window hidden and shown") << "picPICA" << Action([](Tovrin &w) {
            toolkit::qtWidget(w.form)->hide();
            toolkit::qtWidget(w.form)->show();
        });
        // Ends on cmdNomogram, which brings the strips' page back before the panel is checked.
        QTest::newRow("under the other pages") << "picPICG" << Action([](Tovrin &w) {
            QTest::mouseClick(toolkit::qtWidget(w.cmdInstr), Qt::LeftButton);
            QTest::mouseClick(toolkit::qtWidget(w.cmdInfo), Qt::LeftButton);
            QTest::mouseClick(toolkit::qtWidget(w.cmdNomogram), Qt::LeftButton);
        });
    }
    void keepsItsDrawing()
    {
        QFETCH(QString, strip);
        QFETCH(Action, action);
        Tovrin &w = Module1::tovrin();
        toolkit::PictureBox &box = *shellcheck::pictureBox(w, strip);
        scribble(box);
        // Held by value, so it keeps the pixels as they were before the action even if the box's
        // image changes.
        const QImage drawn = testsupport::stripImage(box);
        QCOMPARE(showsImageAtItsPlace(w, box), QString());
        // Taken after the scribble and the first look at the panel, so that neither is counted
        // against the action.
        const Counts before;
        action(w);
        QCOMPARE(Counts(), before);
        QCOMPARE(testsupport::stripImage(box), drawn);
        QCOMPARE(showsImageAtItsPlace(w, box), QString());
        // Counted once more because grabbing the panel paints the strip, and that painting must
        // not draw or rasterise either.
        QCOMPARE(Counts(), before);
    }

    void drawnWhileHidden_data()
    {
        QTest::addColumn<Action>("hide");
        QTest::addColumn<Action>("show");
        QTest::newRow("strip hidden") << Action([](Tovrin &w) { w.picPICE.setVisible(false); })
                                      << Action([](Tovrin &w) { w.picPICE.setVisible(true); });
        QTest::newRow("page hidden") << Action([](Tovrin &w) {
            QTest::mouseClick(toolkit::qtWidget(w.cmdInfo), Qt::LeftButton);
        }) << Action([](Tovrin &w) {
            QTest::mouseClick(toolkit::qtWidget(w.cmdNomogram), Qt::LeftButton);
        });
        QTest::newRow("window hidden")
            << Action([](Tovrin &w) { toolkit::qtWidget(w.form)->hide(); })
            << Action([](Tovrin &w) { toolkit::qtWidget(w.form)->show(); });
    }
    void drawnWhileHidden()
    {
        QFETCH(Action, hide);
        QFETCH(Action, show);
        Tovrin &w = Module1::tovrin();
        hide(w);
        // Makes sure the row really hid the strip. Otherwise the drawing below would be the
        // ordinary visible case.
        QVERIFY(!toolkit::qtWidget(w.picPICE)->isVisible());
        w.picPICE.PSet(300, 200, toolkit::rgb(255, 0, 255));
        w.picPICE.Line(1500, 200, toolkit::rgb(255, 0, 255));
        show(w);
        QVERIFY(toolkit::qtWidget(w.picPICE)->isVisible());
        // One logical pixel wide, both ends at their nearest device pixel and
        // both drawn; the strip itself at the nearest device pixel of 2860, 820.
        const QImage panel = toolkit::qtClientArea(w.picPIC)->grab().toImage();
        const double r = panel.devicePixelRatio();
        const int thick = std::max(1, int(std::lround(r)));
        // The strip and the line within it are rounded separately, then added. At ratio 1, y is 55
        // + 13 = 68, from is 191 + 20 = 211 and to is 191 + 100 = 291.
        const int y = dev(820, r) + dev(200, r);
        const int from = dev(2860, r) + dev(300, r), to = dev(2860, r) + dev(1500, r) + thick - 1;
        // The scan goes two rows and three columns beyond the line, so a line that is too thick,
        // too long or shifted fails as surely as a missing one.
        for (int row = y - 2; row < y + thick + 2; ++row) {
            for (int x = from - 3; x <= to + 3; ++x) {
                const bool inside = row >= y && row < y + thick && x >= from && x <= to;
                QVERIFY2((shellcheck::at(panel, x, row) == Magenta) == inside,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(row)));
            }
        }
    }

    void print_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("x"); // current point, twips
        QTest::addColumn<double>("y");
        QTest::newRow("8 pt") << "H" << 8.0 << 600.0 << 300.0;
        QTest::newRow("8 pt at the corner") << "HH" << 8.0 << 0.0 << 0.0;
        // At ratio 1 this is pixel 40.5, 20.5, so the test depends on the current point being
        // rounded as dev() rounds it.
        QTest::newRow("8 pt between pixels") << "H" << 8.0 << 607.5 << 307.5;
        QTest::newRow("6 pt") << "H" << 6.0 << 1200.0 << 450.0;
        // A size of 0 leaves the box's own font size in place.
        QTest::newRow("default size") << "H" << 0.0 << 2000.0 << 100.0;
    }
    void print()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(double, x);
        QFETCH(double, y);
        // Declared before the box, so that the box is destroyed first, while the widget it stands
        // in still exists.
        Sheet sheet;
        toolkit::PictureBox::Style style;
        style.background = toolkit::rgb(192, 255, 192);
        // The box's corner is then the corner of its drawing area, and no dark edge can be taken
        // for ink.
        style.border = false;
        toolkit::PictureBox box(sheet, "picSHEET", {0, 0, 5000, 2400}, style);
        toolkit::qtClientArea(sheet)->show();
        if (points > 0)
            box.setFontSize(points);
        // Read back from the box because the default row sets no size, and the limits below scale
        // with it.
        const double size = box.FontSize();
        box.setCurrentX(x);
        box.setCurrentY(y);
        box.Print(text.toStdString());
        QCOMPARE(box.CurrentX(), 0.0);
        // Read before the second Print, which moves the current point on again.
        const double nextY = box.CurrentY();
        box.Print(text.toStdString());

        const QImage image = toolkit::qtClientArea(sheet)->grab().toImage();
        const double r = image.devicePixelRatio();
        // A point is 1/72 inch and a logical pixel 1/96, so 8 points is 10.67 pixels at ratio 1.
        const double pixels = size * 96.0 / 72.0 * r; // the font's size in device pixels
        // Cut off about one font size below the current point to keep the second line's ink out.
        // For 8 points at y 300 and ratio 1 that is 20 + 10 + 1 = 31 rows.
        const QRect first =
            inkBox(image.copy(QRect(0, 0, image.width(), dev(y, r) + int(pixels) + 1)));
        QVERIFY(!first.isNull());
        // Top-left corner at the current point: the capital's ink starts just
        // right of x and a little below y, under the font's ascent.
        QVERIFY2(first.left() - dev(x, r) >= 0 && first.left() - dev(x, r) <= 2 * r,
                 qPrintable(QString::number(first.left())));
        QVERIFY2(first.top() - dev(y, r) >= 0 && first.top() - dev(y, r) <= 0.4 * pixels,
                 qPrintable(QString::number(first.top())));
        // The height of a capital as a share of the font size: 6 to 9 pixels for 8 points at ratio
        // 1. This catches text drawn at the wrong scale, which the position checks could miss.
        QVERIFY2(first.height() >= 0.55 * pixels && first.height() <= 0.85 * pixels,
                 qPrintable(QString::number(first.height())));
        // Then the start of the next line is current: the second text stands
        // at x 0, one line lower.
        const QRect second = inkBox(image.copy(QRect(0, first.bottom() + 1, image.width(),
                                                     image.height() - first.bottom() - 1)))
                                 .translated(0, first.bottom() + 1);
        // Translating a null rectangle leaves it null, so this still detects a missing second
        // line.
        QVERIFY(!second.isNull());
        // Had the second text kept the first one's x, 600 twips would put it some 40 pixels in at
        // ratio 1.
        QVERIFY2(second.left() <= 2 * r, qPrintable(QString::number(second.left())));
        // Both lines hold the same text, so the gap between current point and ink cancels out and
        // the distance between the tops is the line height.
        const int line = second.top() - first.top();
        QVERIFY2(line >= pixels && line <= 1.5 * pixels, qPrintable(QString::number(line)));
        // The reported advance, converted from twips to device pixels, must agree with the
        // distance seen on screen. One device pixel is allowed for rounding.
        QVERIFY2(std::abs((nextY - y) / toolkit::TwipsPerPixel * r - line) <= r,
                 qPrintable(QString::number(nextY)));
    }

    void printLeavesTheBackground()
    {
        Sheet sheet;
        toolkit::PictureBox::Style style;
        style.background = toolkit::rgb(192, 255, 192);
        style.border = false;
        toolkit::PictureBox box(sheet, "picSHEET", {0, 0, 3000, 600}, style);
        toolkit::qtClientArea(sheet)->show();
        // A red line across the box, at pixel row 6 for ratio 1, drawn before the text so that the
        // letters are printed over it.
        box.PSet(0, 90, toolkit::rgb(255, 0, 0));
        box.Line(2999, 90, toolkit::rgb(255, 0, 0));
        // Line leaves the current point at its end, so the text's place has to be set anew.
        box.setCurrentX(300);
        box.setCurrentY(0);
        // Narrow letters with wide gaps, so that most columns between the first and the last
        // letter should hold no ink.
        box.Print("I  I  I");
        const QImage image = toolkit::qtClientArea(sheet)->grab().toImage();
        const double r = image.devicePixelRatio();
        const QRect ink = inkBox(image);
        // The line must pass through the height of the letters, or the red count below would say
        // nothing about the text's box. Red is not ink, so the line does not stretch the
        // rectangle.
        QVERIFY(ink.top() < dev(90, r) && ink.bottom() > dev(90, r));
        // Between the letters the red line still shows, and around them the
        // strip's own background: the text's box is not filled.
        int red = 0, background = 0;
        // Each column is sampled in two rows, on the red line and just under the top of the
        // letters. A filled text box would hide the red in the first or the background in the
        // second.
        for (int x = ink.left(); x <= ink.right(); ++x) {
            red += shellcheck::at(image, x, dev(90, r)) == Red;
            background += image.pixel(x, ink.top() + 1) == Background;
        }
        QVERIFY2(red > ink.width() / 2, qPrintable(QString::number(red)));
        QVERIFY2(background > ink.width() / 2, qPrintable(QString::number(background)));
    }

    // Moving strips and switching pages only show the retained images again.
    void nothingIsDrawnAgain_data()
    {
        QTest::addColumn<Action>("action");
        QTest::newRow("slider values written") << Action([](Tovrin &w) {
            // The second slider gets the complement, so the two run in opposite directions: 12345
            // goes with 20422. The list takes in both ends of 0 to 32767.
            for (int value : {0, 32767, 12345, 16380, 1}) {
                w.scrSCROLL.setValue(value);
                w.scrSCROLL2.setValue(32767 - value);
            }
        });
        QTest::newRow("slider keys") << Action([](Tovrin &w) {
            // Home comes after End, so the last two keys are pressed with the slider already at
            // its lower end.
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,
                                Qt::Key_Left, Qt::Key_PageUp}) {
                QTest::keyClick(toolkit::qtWidget(w.scrSCROLL), key);
                QTest::keyClick(toolkit::qtWidget(w.scrSCROLL2), key);
            }
        });
        QTest::newRow("slider arrows clicked") << Action([](Tovrin &w) {
            for (QScrollBar *bar :
                 {toolkit::qtScrollBar(w.scrSCROLL), toolkit::qtScrollBar(w.scrSCROLL2)}) {
                for (int click = 0; click < 5; ++click) {
                    // Near the right end, near the left end, then a quarter of the way along. A
                    // step right and a step left undo each other, so the third click is what can
                    // leave a strip elsewhere, as the test requires.
                    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, 5));
                    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 5));
                    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 4, 5));
                }
            }
        });
        QTest::newRow("pages switched") << Action([](Tovrin &w) {
            for (toolkit::CommandButton *b :
                 {&w.cmdInstr, &w.cmdInfo, &w.cmdNomogram, &w.cmdInfo, &w.cmdInstr, &w.cmdNomogram})
                QTest::mouseClick(toolkit::qtWidget(*b), Qt::LeftButton);
            // Switching pages moves no strip, but the test demands that one has moved, so a slider
            // is set as well.
            w.scrSCROLL.setValue(100);
        });
    }
    void nothingIsDrawnAgain()
    {
        QFETCH(Action, action);
        Tovrin &w = Module1::tovrin();
        const float upper = w.picPICB.Left(), lower = w.picPICF.Left();
        const Counts before;
        action(w);
        // repaint() paints before it returns, so whatever the action left to be painted is done
        // when the counters are compared.
        toolkit::qtWidget(w.form)->repaint();
        QCOMPARE(Counts(), before);
        // The strips did move, and show their images at their new places.
        QVERIFY(w.picPICB.Left() != upper || w.picPICF.Left() != lower);
        for (const toolkit::PictureBox *box :
             {&w.picPICB, &w.picPICC, &w.picPICD, &w.picPICF, &w.picPICG})
            QVERIFY2(showsImageAtItsPlace(w, *box).isEmpty(), box->Name().c_str());
        // The comparisons above grabbed the panel once for each strip, and those paintings must
        // not have drawn anything either.
        QCOMPARE(Counts(), before);
    }
};

DRAVICON_TEST_MAIN(PictureBoxTest)
#include "tst_picturebox.moc"
