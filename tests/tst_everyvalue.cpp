// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/proof.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"
#include "toolkit/twips.h"

#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <vector>

// Every value of each slider, 0 to 32767: the slider's strips stand at their
// law in single precision, and on screen their image starts at the nearest
// device pixel of that Left; the strips of the other slider and the fixed
// strips do not move.

namespace
{
using Module1::Tovrin;
using toolkit::PictureBox;

// Column columnB of b, whole, shown in column columnA of a from row rowA on.
bool sameColumn(const QImage &a, int columnA, int rowA, const QImage &b, int columnB)
{
    if (rowA < 0 || rowA + b.height() > a.height())
        return false;
    for (int y = 0; y < b.height(); ++y)
        if (a.pixel(columnA, rowA + y) != b.pixel(columnB, y))
            return false;
    return true;
}

// A strip's first column that differs from its left edge: where it meets the
// background before it, the strip's place on screen is exact to one device
// pixel either way.
int firstMarkedColumn(const QImage &image)
{
    for (int x = 1; x < image.width(); ++x)
        if (!sameColumn(image, x, 0, image, 0))
            return x;
    return -1;
}

struct Watched {
    const proof::Law *law;
    PictureBox *box;
    int edge; // image column of the first mark
};

// Whether the strip's image starts on screen at these device pixels of the
// panel, judged from the pixels the widget paints there; empty when it does.
QString misplacement(const Watched &s, QPoint device)
{
    QWidget *view = toolkit::qtWidget(*s.box);
    const double r = view->devicePixelRatioF();
    const QImage &drawn = testsupport::stripImage(*s.box);
    const int local = device.x() + s.edge - int(std::lround(view->x() * r));
    const int row = device.y() - int(std::lround(view->y() * r));
    if (local < 1 || local >= int(std::lround(view->width() * r)))
        return QStringLiteral("image column %1 outside the widget (device %2)")
            .arg(s.edge)
            .arg(local);
    // Paint only the logical pixels around that column.
    const int logical = int(std::floor(local / r));
    const QImage shot = view->grab(QRect(logical - 1, 0, 3, view->height())).toImage();
    const int inShot = local - int(std::lround((logical - 1) * r));
    if (!sameColumn(shot, inShot, row, drawn, s.edge) ||
        !sameColumn(shot, inShot - 1, row, drawn, s.edge - 1))
        return QStringLiteral("first mark not at device column %1, row %2 of the widget")
            .arg(local)
            .arg(row);
    return {};
}
} // namespace

class EveryValueTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { proof::quietenOffscreenNotes(); }

    void everyValue_data()
    {
        QTest::addColumn<bool>("upper"); // scrSCROLL, else scrSCROLL2
        QTest::addRow("scrSCROLL") << true;
        QTest::addRow("scrSCROLL2") << false;
    }
    void everyValue()
    {
        QFETCH(bool, upper);
        Tovrin &w = testsupport::startProgram();
        toolkit::HScrollBar &slider = upper ? w.scrSCROLL : w.scrSCROLL2;
        const double r = toolkit::qtWidget(w.form)->devicePixelRatioF();

        std::vector<Watched> moving;
        for (const proof::Law &law : proof::laws) {
            if (law.upper != upper)
                continue;
            PictureBox &box = law.box(w);
            const QImage &drawn = testsupport::stripImage(box);
            const int edge = firstMarkedColumn(drawn);
            QVERIFY2(edge > 0, law.strip);
            moving.push_back({&law, &box, edge});
        }
        QVERIFY(!moving.empty());

        // Everything else in the panel must stay where start-up put it.
        std::vector<std::pair<QWidget *, QRect>> still;
        PictureBox *all[] = {&w.picPICA, &w.picPICB, &w.picPICC, &w.picPICD,
                             &w.picPICE, &w.picPICF, &w.picPICG, &w.picPICH};
        for (PictureBox *box : all)
            if (std::none_of(moving.begin(), moving.end(),
                             [box](const Watched &s) { return s.box == box; }))
                still.emplace_back(toolkit::qtWidget(*box), toolkit::qtWidget(*box)->geometry());

        for (int value = 0; value <= 32767; ++value) {
            slider.setValue(value);
            QCOMPARE(toolkit::qtScrollBar(slider)->value(), value);
            for (Watched &s : moving) {
                const float left = s.law->left(value);
                if (s.box->Left() != left)
                    QFAIL(qPrintable(QStringLiteral("%1 at value %2: Left %3, law gives %4")
                                         .arg(QLatin1String(s.law->strip))
                                         .arg(value)
                                         .arg(double(s.box->Left()), 0, 'f', 6)
                                         .arg(double(left), 0, 'f', 6)));
                // The nearest device pixel; the widget holds it in its first
                // logical pixel.
                const QPoint device(toolkit::toDevicePixels(left, r),
                                    toolkit::toDevicePixels(s.box->Top(), r));
                const QRect g = toolkit::qtWidget(*s.box)->geometry();
                const bool holds = g.x() * r <= device.x() && device.x() < (g.x() + 1) * r &&
                                   g.y() * r <= device.y() && device.y() < (g.y() + 1) * r;
                const QString fault = holds
                                          ? misplacement(s, device)
                                          : QStringLiteral("widget at %1,%2").arg(g.x()).arg(g.y());
                if (!fault.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("%1 at value %2 (Left %3, device pixel %4): %5")
                                         .arg(QLatin1String(s.law->strip))
                                         .arg(value)
                                         .arg(double(left), 0, 'f', 4)
                                         .arg(device.x())
                                         .arg(fault)));
            }
            if (value % 1024 == 0)
                for (const auto &[widget, place] : still)
                    QCOMPARE(widget->geometry(), place);
        }
        for (const auto &[widget, place] : still)
            QCOMPARE(widget->geometry(), place);
    }
};

DRAVICON_TEST_MAIN(EveryValueTest)
#include "tst_everyvalue.moc"
