// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include <QFrame>
#include <QtTest>

// The sunken frames of the three pages, as the window shows them: their
// bevel pixel for pixel the style's own sunken window panel of the same
// place, at whatever device pixel ratio the window is shown, where a frame's
// outer line may fall between two device pixels; and where the room kept for
// the frame is wider than its bevel of two device pixels, the page's own
// colour, where the style lets the window show through.

namespace
{
using Module1::Tovrin;

void showPage(Tovrin &w, const QString &page)
{
    if (page == QLatin1String("picPICK"))
        w.cmdInstr_Click();
    else if (page == QLatin1String("picPICJ"))
        w.cmdInfo_Click();
    QCoreApplication::processEvents();
}

toolkit::PictureBox &box(Tovrin &w, const QString &page)
{
    if (page == QLatin1String("picPICK"))
        return w.picPICK;
    if (page == QLatin1String("picPICJ"))
        return w.picPICJ;
    return w.picPIC;
}

// The device pixels a widget's rectangle touches within the window's grab,
// grown by margin each way.
QRect inDevicePixels(const QWidget *widget, double ratio, int margin)
{
    const QRectF logical(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    const QRect touched(
        QPoint(int(std::floor(logical.left() * ratio)), int(std::floor(logical.top() * ratio))),
        QPoint(int(std::ceil((logical.left() + logical.width()) * ratio)) - 1,
               int(std::ceil((logical.top() + logical.height()) * ratio)) - 1));
    return touched.adjusted(-margin, -margin, margin, margin);
}
} // namespace

class FramesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::startProgram(); }

    void frameAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("nomogram") << QStringLiteral("picPIC");
        QTest::newRow("instructions") << QStringLiteral("picPICK");
        QTest::newRow("company") << QStringLiteral("picPICJ");
    }
    void frameAsTheStyleDrawsIt()
    {
        QFETCH(QString, page);
        Tovrin &w = Module1::tovrin();
        showPage(w, page);
        QWidget *frame = toolkit::qtWidget(box(w, page));
        QVERIFY(frame->isVisible());
        const QImage shown = testsupport::grabWindow();
        const double ratio = shown.devicePixelRatio();

        // The style's panel in the frame's place, shown instead of it.
        QFrame reference(frame->parentWidget());
        reference.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        reference.setLineWidth(2);
        reference.setGeometry(frame->geometry());
        frame->hide();
        reference.show();
        const QImage styled = testsupport::grabWindow();
        frame->show();

        // The bevel is the ring between the frame's edge, and a pixel beyond
        // it for a line that strays outside, and the page inside. Two device
        // pixels in from the frame's edge, where the style shows the window
        // behind the frame, the page's colour shows.
        const QRect outer = inDevicePixels(frame, ratio, 1) & shown.rect();
        // In device pixels from the frame's logical place, which a ratio like
        // 1.5 puts between two pixels; a pixel is in where its centre is.
        const QPointF corner = QPointF(frame->mapTo(frame->window(), QPoint(0, 0))) * ratio;
        const QRectF beyondBevel(
            corner + QPointF(2, 2),
            QSizeF(qRound(ratio * frame->width()) - 4, qRound(ratio * frame->height()) - 4));
        const QRect inner = inDevicePixels(toolkit::qtClientArea(box(w, page)), ratio, 0);
        const QRgb windowGreen = qRgb(0, 192, 0);
        const QRgb pageColour =
            page == QLatin1String("picPIC") ? qRgb(0xc0, 0xff, 0xc0) : qRgb(0xff, 0xff, 0xff);
        int compared = 0;
        for (int y = outer.top(); y <= outer.bottom(); ++y) {
            for (int x = outer.left(); x <= outer.right(); ++x) {
                if (inner.contains(x, y))
                    continue;
                ++compared;
                if (beyondBevel.contains(QPointF(x + 0.5, y + 0.5)) &&
                    styled.pixel(x, y) == windowGreen) {
                    QVERIFY2(shown.pixel(x, y) == pageColour,
                             qPrintable(QStringLiteral("%1: %2,%3 is %4, not the page's %5")
                                            .arg(page)
                                            .arg(x)
                                            .arg(y)
                                            .arg(shown.pixel(x, y), 6, 16)
                                            .arg(pageColour, 6, 16)));
                    continue;
                }
                QVERIFY2(shown.pixel(x, y) == styled.pixel(x, y),
                         qPrintable(QStringLiteral("%1 differs at %2,%3: %4, the style %5")
                                        .arg(page)
                                        .arg(x)
                                        .arg(y)
                                        .arg(shown.pixel(x, y), 6, 16)
                                        .arg(styled.pixel(x, y), 6, 16)));
            }
        }
        QVERIFY(compared > 4 * 400);
    }
};

DRAVICON_TEST_MAIN(FramesTest)
#include "tst_frames.moc"
