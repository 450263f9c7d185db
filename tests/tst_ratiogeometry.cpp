// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shellcheck.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

// The window at any scale factor: every widget has the geometry in logical
// pixels it has at scale factor 1 (compared with a run of this test program
// at 1), and every strip shows its retained image unaltered, at the nearest
// device pixel of its place, its strokes whole device pixels of their exact
// colours.

namespace
{
using Module1::Tovrin;
using testsupport::strips;
using toolkit::PictureBox;

constexpr QRgb Background = qRgb(192, 255, 192);
const char *const LayoutReport = "DRAVICON_LAYOUT_REPORT";

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString pathOf(const QWidget *widget, const QWidget *form)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != form; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty()) {
            const QWidget *parent = w->parentWidget();
            part = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') +
                   QString::number(parent ? parent->children().indexOf(w) : 0);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// Every widget's geometry in logical pixels through a round of page switches
// and slider moves. A borderless strip's widget is left out: it stands at the
// nearest device pixel of its place, which is checked on its own.
QStringList layoutReport()
{
    Tovrin &w = testsupport::startProgram();
    QWidget *form = toolkit::qtWidget(w.form);
    QSet<const QWidget *> stripWidgets;
    for (PictureBox *strip : strips(w))
        stripWidgets.insert(toolkit::qtWidget(*strip));
    QStringList lines;
    const auto snapshot = [&](const QString &state) {
        lines << state + QStringLiteral(" window ") + rectText(form->geometry());
        for (const QWidget *child : form->findChildren<QWidget *>()) {
            if (stripWidgets.contains(child))
                continue;
            lines << state + QLatin1Char(' ') + pathOf(child, form) + QLatin1Char(' ') +
                         rectText(child->geometry()) +
                         (child->isVisible() ? QStringLiteral(" shown")
                                             : QStringLiteral(" hidden"));
        }
    };
    snapshot(QStringLiteral("start-up"));
    QTest::mouseClick(toolkit::qtWidget(w.cmdInstr), Qt::LeftButton);
    snapshot(QStringLiteral("instructions"));
    QTest::mouseClick(toolkit::qtWidget(w.cmdInfo), Qt::LeftButton);
    snapshot(QStringLiteral("company"));
    QTest::mouseClick(toolkit::qtWidget(w.cmdNomogram), Qt::LeftButton);
    w.scrSCROLL.setValue(0);
    w.scrSCROLL2.setValue(32767);
    snapshot(QStringLiteral("nomogram-again"));
    return lines;
}

double ratioOf(Tovrin &w)
{
    return toolkit::qtWidget(w.form)->devicePixelRatioF();
}

// Black text on the strip's background, smoothed: each channel the same
// fraction of the background's.
bool textInk(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return std::abs(r - b) <= 1 && std::abs(g * 192 - r * 255) <= 2 * 255;
}

bool divisionColour(QRgb c)
{
    c &= 0xffffff;
    return c == (qRgb(255, 0, 0) & 0xffffff) || c == (qRgb(0, 0, 255) & 0xffffff) ||
           c == (qRgb(255, 0, 255) & 0xffffff);
}

// Where a strip's image is found in a grab of the panel's drawing area, near
// the device position its place gives: the offset at which every pixel of the
// image that the grab holds and no strip above it covers is the image's own.
struct Shown {
    bool found = false;
    QPoint at;
    int ink = 0; // pixels compared that are not the background
};

Shown findShown(const QImage &panel, const QImage &image, QPointF expected,
                const QList<QRect> &coveredBy)
{
    Shown best;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at(int(std::floor(expected.x())) + dx, int(std::floor(expected.y())) + dy);
            int ink = 0;
            bool same = true;
            for (int y = 0; y < image.height() && same; ++y) {
                const int py = at.y() + y;
                if (py < 0 || py >= panel.height())
                    continue;
                const auto *own = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                const auto *shown = reinterpret_cast<const QRgb *>(panel.constScanLine(py));
                for (int x = 0; x < image.width(); ++x) {
                    const int px = at.x() + x;
                    if (px < 0 || px >= panel.width())
                        continue;
                    bool covered = false;
                    for (const QRect &r : coveredBy)
                        covered = covered || r.contains(px, py);
                    if (covered)
                        continue;
                    if ((own[x] & 0xffffff) != (shown[px] & 0xffffff)) {
                        same = false;
                        break;
                    }
                    ink += (own[x] & 0xffffff) != (Background & 0xffffff);
                }
            }
            if (same && ink > best.ink) {
                best.found = true;
                best.at = at;
                best.ink = ink;
            }
        }
    }
    return best;
}

// The narrowest division: the shortest run of division colour along a row.
int narrowestDivision(const QImage &image)
{
    int shortest = 1 << 30;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && divisionColour(image.pixel(x, y))) {
                ++run;
            } else if (run > 0) {
                shortest = std::min(shortest, run);
                run = 0;
            }
        }
    }
    return shortest;
}
} // namespace

class RatioGeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Run by fixedLayoutAtThisScaleFactor as the reference at scale factor 1.
        const QString reportPath = qEnvironmentVariable(LayoutReport);
        if (!reportPath.isEmpty()) {
            QFile out(reportPath);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
            out.write(layoutReport().join(QLatin1Char('\n')).toUtf8());
            out.close();
            QSKIP("layout report written");
        }
    }

    void init() { testsupport::startProgram(); }

    void fixedLayoutAtThisScaleFactor()
    {
        const double ratio = ratioOf(Module1::tovrin());
        if (ratio == 1.0)
            QSKIP("scale factor 1 is the reference");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString reportPath = dir.filePath(QStringLiteral("layout.txt"));
        QProcess reference;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
        environment.insert(QString::fromLatin1(LayoutReport), reportPath);
        reference.setProcessEnvironment(environment);
        reference.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(reference.waitForFinished(120000));
        QCOMPARE(reference.exitCode(), 0);
        QFile in(reportPath);
        QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList atOne = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        const QStringList here = layoutReport();
        QVERIFY(atOne.size() > 20);
        for (int i = 0; i < std::max(atOne.size(), here.size()); ++i) {
            const QString one = atOne.value(i), now = here.value(i);
            QVERIFY2(one == now,
                     qPrintable(QStringLiteral("at %1: %2, at 1: %3").arg(ratio).arg(now, one)));
        }
    }

    void stripsShownAsDrawn_data()
    {
        QTest::addColumn<int>("upper"); // slider values; -1 leaves start-up's
        QTest::addColumn<int>("lower");
        QTest::newRow("start-up") << -1 << -1;
        QTest::newRow("both left") << 0 << 0;
        QTest::newRow("both right") << 32767 << 32767;
        QTest::newRow("odd places") << 12345 << 20001;
        QTest::newRow("one step on") << 16381 << 16379;
    }
    void stripsShownAsDrawn()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        Tovrin &w = Module1::tovrin();
        if (upper >= 0)
            w.scrSCROLL.setValue(upper);
        if (lower >= 0)
            w.scrSCROLL2.setValue(lower);
        QWidget *area = toolkit::qtClientArea(w.picPIC);
        const QImage panel = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double r = panel.devicePixelRatio();
        QCOMPARE(r, ratioOf(w));
        const QObjectList stacking = area->children();
        for (PictureBox *strip : strips(w)) {
            const QString id = QString::fromStdString(strip->Name());
            QList<QRect> coveredBy; // strips stacked above this one
            for (int i = int(stacking.indexOf(toolkit::qtWidget(*strip))) + 1; i < stacking.size();
                 ++i) {
                auto *above = qobject_cast<QWidget *>(stacking.at(i));
                if (!above || !above->isVisible())
                    continue;
                const QRect g = above->geometry();
                coveredBy << QRect(
                    QPoint(int(std::floor(g.left() * r)) - 1, int(std::floor(g.top() * r)) - 1),
                    QPoint(int(std::ceil((g.right() + 1) * r)),
                           int(std::ceil((g.bottom() + 1) * r))));
            }
            const QImage image =
                testsupport::stripImage(*strip).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(image.devicePixelRatio(), r);
            const QPointF exact(strip->Left() / toolkit::TwipsPerPixel * r,
                                strip->Top() / toolkit::TwipsPerPixel * r);
            const Shown shown = findShown(panel, image, exact, coveredBy);
            QVERIFY2(shown.found && shown.ink > 50,
                     qPrintable(id + QStringLiteral(" is not shown as drawn")));
            QVERIFY2(std::abs(shown.at.x() - exact.x()) <= 0.5 + 1e-6 &&
                         std::abs(shown.at.y() - exact.y()) <= 0.5 + 1e-6,
                     qPrintable(QStringLiteral("%1 at device %2,%3 for %4,%5")
                                    .arg(id)
                                    .arg(shown.at.x())
                                    .arg(shown.at.y())
                                    .arg(exact.x())
                                    .arg(exact.y())));
        }
    }

    void strokesAreWholeDevicePixels_data()
    {
        QTest::addColumn<QString>("strip");
        for (const char *name : {"picPICA", "picPICB", "picPICC", "picPICD", "picPICE", "picPICF",
                                 "picPICG", "picPICH"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void strokesAreWholeDevicePixels()
    {
        QFETCH(QString, strip);
        Tovrin &w = Module1::tovrin();
        auto *box = shellcheck::pictureBox(w, strip);
        const QImage image = testsupport::stripImage(*box).convertToFormat(QImage::Format_RGB32);
        const double r = image.devicePixelRatio();
        QCOMPARE(r, ratioOf(w));
        // Nothing smeared: each pixel is the background, a division's exact
        // colour, or black text smoothed on the background.
        int divisions = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                divisions += divisionColour(c);
                QVERIFY2(divisionColour(c) || textInk(c),
                         qPrintable(QStringLiteral("%1 at %2,%3: #%4")
                                        .arg(strip)
                                        .arg(x)
                                        .arg(y)
                                        .arg(c & 0xffffff, 6, 16, QLatin1Char('0'))));
            }
        }
        QVERIFY(divisions > 0);
        // One logical pixel wide, in whole device pixels: the logical pixel
        // rounded to device pixels.
        QCOMPARE(narrowestDivision(image), std::max(1, int(std::lround(r))));
    }
};

DRAVICON_TEST_MAIN(RatioGeometryTest)
#include "tst_ratiogeometry.moc"
