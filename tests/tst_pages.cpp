// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shellcheck.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <cmath>

// The three pages and the buttons that switch between them, driven by mouse
// clicks on the real buttons: which page and which buttons the window shows,
// that the Nomogram page comes back as it was left, and that the window's
// size moves nothing and shows the green background around the controls.

namespace
{
using Module1::Tovrin;

// Handed to shellcheck::strayPixels as the background to expect around the controls, both after
// page changes and after the window changes size.
constexpr QColor WindowGreen(0, 192, 0);

// Clicks the named buttons in order; the names are separated by commas, and an empty sequence
// clicks nothing, as the "start-up" row needs. A failed QVERIFY2 returns from this helper only:
// the calling test is marked as failed but still runs its own next lines.
void click(Tovrin &w, const QString &sequence)
{
    for (const QString &name : sequence.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Looked up and checked just before its own click, because the clicks before it decide
        // what is on view: in "cmdInstr,cmdNomogram" the second button appears only once the first
        // has been pressed.
        QWidget *button = toolkit::qtWidget(*shellcheck::control(w, name));
        QVERIFY2(button->isVisible(), qPrintable(name + QStringLiteral(" is not on view")));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Names every page on view, so a wrong state can be read from the failure: two pages at once give
// "picPIC picPICK", none gives an empty string, and neither equals the single name a row expects.
QString pageOnView(Tovrin &w)
{
    QStringList shown;
    for (const toolkit::PictureBox *page : {&w.picPIC, &w.picPICK, &w.picPICJ})
        if (toolkit::qtWidget(*page)->isVisible())
            shown << QString::fromStdString(page->Name());
    return shown.join(QLatin1Char(' '));
}

// The buttons on view, left to right, each with its pixel x.
QString buttonsOnView(Tovrin &w)
{
    std::vector<const toolkit::CommandButton *> shown;
    for (const toolkit::CommandButton *b : {&w.cmdInstr, &w.cmdNomogram, &w.cmdInfo})
        if (toolkit::qtWidget(*b)->isVisible())
            shown.push_back(b);
    // Sorted by the x on screen, not by the order above, since cmdNomogram stands at the left on
    // one page and at the right on another.
    std::sort(shown.begin(), shown.end(), [](auto *a, auto *b) {
        return toolkit::qtWidget(*a)->x() < toolkit::qtWidget(*b)->x();
    });
    QStringList text;
    for (const toolkit::CommandButton *b : shown)
        text << QStringLiteral("%1@%2,%3")
                    .arg(QString::fromStdString(b->Name()))
                    .arg(toolkit::qtWidget(*b)->x())
                    .arg(toolkit::qtWidget(*b)->y());
    return text.join(QLatin1Char(' '));
}

// Mean difference per channel between a picture box's grab, each logical
// pixel averaged over its device pixels, and the picture placed from the
// corner inside the border, shifted by off.
double pictureDifference(const QImage &shown, const QImage &source, QPoint off)
{
    // The grab is measured in device pixels while the source and the loops below count logical
    // ones, so sizes are divided by this whole-number ratio and positions multiplied by it.
    const int r = int(std::lround(shown.devicePixelRatio()));
    const int border = 2;
    // The border is taken off both sides: a grab 104 device pixels wide at ratio 2 is 52 logical
    // pixels, 48 of them inside.
    const int width = shown.width() / r - 2 * border, height = shown.height() / r - 2 * border;
    long difference = 0, compared = 0;
    // One pixel is left out at every edge so that a shift of one pixel either way still reads
    // within the source. It also means that each shift is judged over the same pixels. A larger
    // shift would need a wider margin.
    for (int y = 1; y < height - 1 && y < source.height() - 1; ++y) {
        for (int x = 1; x < width - 1 && x < source.width() - 1; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < r; ++dy) {
                for (int dx = 0; dx < r; ++dx) {
                    const QRgb p = shown.pixel((x + border) * r + dx, (y + border) * r + dy);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
                }
            }
            const QRgb s = source.pixel(x + off.x(), y + off.y());
            // The averages are whole-number divisions, so at a higher ratio they may lose a
            // fraction: a sum of 42 over 4 device pixels counts as 10. At ratio 1 nothing is lost
            // and equal pictures give exactly 0.
            difference += std::abs(sum[0] / (r * r) - qRed(s)) +
                          std::abs(sum[1] / (r * r) - qGreen(s)) +
                          std::abs(sum[2] / (r * r) - qBlue(s));
            ++compared;
        }
    }
    // With nothing compared the result is huge, so that a box too small to check fails both the
    // comparison with 0 and the one with half the shifted difference.
    return compared ? double(difference) / (3 * compared) : 1e9;
}

// One line of text holding the left edge of eight boxes and both slider values, so that a single
// comparison covers them all and a failure shows which one differs.
QString places(Tovrin &w)
{
    QStringList text;
    for (const toolkit::PictureBox *box : {&w.picPICB, &w.picPICC, &w.picPICD, &w.picPICF,
                                           &w.picPICG, &w.picPICA, &w.picPICE, &w.picPICH})
        text << QStringLiteral("%1 %2").arg(QString::fromStdString(box->Name())).arg(box->Left());
    text << QStringLiteral("sliders %1 %2")
                .arg(toolkit::qtScrollBar(w.scrSCROLL)->value())
                .arg(toolkit::qtScrollBar(w.scrSCROLL2)->value());
    return text.join(QLatin1Char(';'));
}
} // namespace

class PagesTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, and the rows rely on starting from the Nomogram
    // page: "C I" begins with cmdInfo, which is not on view on the company page where "I C" ends.
    void init() { testsupport::startProgram(); }

    void pageStates_data()
    {
        QTest::addColumn<QString>("clicks");  // buttons clicked after start-up, in order
        QTest::addColumn<QString>("page");    // the one page on view
        QTest::addColumn<QString>("buttons"); // buttons on view, left to right, at x,y
        // The button of the page on view is missing, and cmdNomogram takes the place of whichever
        // one is gone: x 144 for cmdInstr, x 416 for cmdInfo.
        const QString nomogram = QStringLiteral("cmdInstr@144,485 cmdInfo@416,485");
        const QString instructions = QStringLiteral("cmdNomogram@144,485 cmdInfo@416,485");
        const QString company = QStringLiteral("cmdInstr@144,485 cmdNomogram@416,485");
        QTest::newRow("start-up") << ""
                                  << "picPIC" << nomogram;
        QTest::newRow("I") << "cmdInstr"
                           << "picPICK" << instructions;
        QTest::newRow("C") << "cmdInfo"
                           << "picPICJ" << company;
        QTest::newRow("I C") << "cmdInstr,cmdInfo"
                             << "picPICJ" << company;
        QTest::newRow("C I") << "cmdInfo,cmdInstr"
                             << "picPICK" << instructions;
        QTest::newRow("I N") << "cmdInstr,cmdNomogram"
                             << "picPIC" << nomogram;
        QTest::newRow("C N") << "cmdInfo,cmdNomogram"
                             << "picPIC" << nomogram;
        QTest::newRow("I C N") << "cmdInstr,cmdInfo,cmdNomogram"
                               << "picPIC" << nomogram;
        QTest::newRow("C I N") << "cmdInfo,cmdInstr,cmdNomogram"
                               << "picPIC" << nomogram;
        QTest::newRow("I N C") << "cmdInstr,cmdNomogram,cmdInfo"
                               << "picPICJ" << company;
        QTest::newRow("C N I") << "cmdInfo,cmdNomogram,cmdInstr"
                               << "picPICK" << instructions;
        QTest::newRow("I C I C") << "cmdInstr,cmdInfo,cmdInstr,cmdInfo"
                                 << "picPICJ" << company;
        QTest::newRow("C I C I N C") << "cmdInfo,cmdInstr,cmdInfo,cmdInstr,cmdNomogram,cmdInfo"
                                     << "picPICJ" << company;
    }
    void pageStates()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, page);
        QFETCH(QString, buttons);
        Tovrin &w = Module1::tovrin();
        click(w, clicks);
        // Compared without waiting, so the page must have changed by the time the last click
        // returns.
        QCOMPARE(pageOnView(w), page);
        QCOMPARE(buttonsOnView(w), buttons);
        // Around the controls on view the window's own background shows,
        // including where a hidden page would lie.
        const QImage shown = testsupport::grabWindow();
        QCOMPARE(shellcheck::strayPixels(shown, toolkit::qtWidget(w.form), WindowGreen),
                 QStringList());
    }

    void pagePictures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("picture");
        QTest::newRow("instructions") << "cmdInstr"
                                      << "picPICK"
                                      << ":/assets/instructions.png";
        QTest::newRow("company") << "cmdInfo"
                                 << "picPICJ"
                                 << ":/assets/company.png";
    }
    void pagePictures()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        QFETCH(QString, picture);
        Tovrin &w = Module1::tovrin();
        click(w, button);
        const QImage source = QImage(picture).convertToFormat(QImage::Format_RGB32);
        // A picture that cannot be loaded stays null through the conversion and is stopped here,
        // before its pixels are read.
        QVERIFY(!source.isNull());
        // One picture pixel to one logical pixel, from the corner inside the
        // border, cut off at the box's edge. At a higher ratio each logical
        // pixel is averaged over its device pixels.
        const QImage shown = toolkit::qtWidget(*shellcheck::control(w, page))->grab().toImage();
        const int r = int(std::lround(shown.devicePixelRatio()));
        const QSize inside = shown.size() / r - QSize(4, 4);
        // The box may be at most one pixel larger than the picture each way; otherwise part of it
        // would have no picture to show.
        QVERIFY(inside.width() <= source.width() + 1 && inside.height() <= source.height() + 1);
        const double here = pictureDifference(shown, source, QPoint(0, 0));
        if (r == 1)
            QCOMPARE(here, 0.0);
        // Smoothed when scaled up, so compare with the picture one pixel off.
        for (const QPoint off : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            // A picture drawn one pixel too far right would match the source best at shift -1,0,
            // making this value small and failing the test. The picture must also vary from pixel
            // to pixel, as a flat one would give 0 on both sides.
            const double there = pictureDifference(shown, source, off);
            QVERIFY2(here < there / 2, qPrintable(QStringLiteral("%1 against %2 at %3,%4")
                                                      .arg(here)
                                                      .arg(there)
                                                      .arg(off.x())
                                                      .arg(off.y())));
        }
    }

    void nomogramComesBack_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::newRow("via instructions") << "cmdInstr,cmdNomogram";
        QTest::newRow("via company") << "cmdInfo,cmdNomogram";
        QTest::newRow("via both") << "cmdInstr,cmdInfo,cmdNomogram";
        QTest::newRow("via both, other way") << "cmdInfo,cmdInstr,cmdNomogram";
        QTest::newRow("twice") << "cmdInfo,cmdNomogram,cmdInstr,cmdNomogram";
    }
    void nomogramComesBack()
    {
        QFETCH(QString, clicks);
        Tovrin &w = Module1::tovrin();
        // Both sliders are set before the snapshots, so what has to survive the page changes is
        // this setting.
        w.scrSCROLL.setValue(20001);
        w.scrSCROLL2.setValue(9003);
        const QString before = places(w);
        const QImage panelBefore = testsupport::grab(w.picPIC);
        click(w, clicks);
        QCOMPARE(places(w), before);
        // Every row ends with cmdNomogram, so the panel is on view again when it is grabbed.
        QCOMPARE(testsupport::grab(w.picPIC), panelBefore);
    }

    // A page button tabbed to is pressed with Return or Enter, as with
    // Space: the page changes as a click changes it.
    void keysPressPageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("page");
        QTest::newRow("Return on Instructions") << "cmdInstr" << int(Qt::Key_Return) << "picPICK";
        QTest::newRow("Enter on Company Info") << "cmdInfo" << int(Qt::Key_Enter) << "picPICJ";
        QTest::newRow("Space on Instructions") << "cmdInstr" << int(Qt::Key_Space) << "picPICK";
    }
    void keysPressPageButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, page);
        Tovrin &w = Module1::tovrin();
        QWidget *pressed = toolkit::qtWidget(*shellcheck::control(w, button));
        // Key_Enter is the key on the numeric keypad, which Qt reports with the keypad modifier;
        // Key_Return and Space come without it.
        const Qt::KeyboardModifiers keypad =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(pressed, Qt::Key(key), keypad);
        // The page may change after keyClick has returned, so this waits. It must come before the
        // next key, because cmdNomogram is on view only once the Nomogram page has been left.
        QTRY_COMPARE(pageOnView(w), page);
        QTest::keyClick(toolkit::qtWidget(w.cmdNomogram), Qt::Key(key), keypad);
        QTRY_COMPARE(pageOnView(w), QStringLiteral("picPIC"));
    }

    void sizeMovesNothing_data()
    {
        QTest::addColumn<QSize>("size"); // empty: maximised
        QTest::newRow("larger") << QSize(900, 700);
        QTest::newRow("smaller") << QSize(300, 200);
        QTest::newRow("narrow and tall") << QSize(500, 800);
        // A default QSize is invalid, and isValid() is how the test tells this row from those with
        // a size to set.
        QTest::newRow("maximised") << QSize();
    }
    void sizeMovesNothing()
    {
        QFETCH(QSize, size);
        Tovrin &w = Module1::tovrin();
        QWidget *form = toolkit::qtWidget(w.form);
        const QStringList before = shellcheck::geometries(form);
        const QImage panelBefore = testsupport::grab(w.picPIC);
        if (size.isValid()) {
            form->resize(size);
        } else {
            form->showMaximized();
            QTRY_VERIFY(form->isMaximized());
            // The maximised state can be reported before the new size arrives, so the size is
            // waited for as well.
            QTRY_VERIFY(form->size() != QSize(660, 508));
        }
        if (size.isValid())
            QTRY_COMPARE(form->size(), size);
        // Holds in the "smaller" row too: at 200 pixels high the buttons at y 485 lie outside the
        // window, yet must keep their places.
        QCOMPARE(shellcheck::geometries(form).join(QLatin1Char('\n')),
                 before.join(QLatin1Char('\n')));
        const QImage shown = testsupport::grabWindow();
        // The grab is in device pixels: a 900 by 700 window at ratio 2 must give 1800 by 1400.
        QCOMPARE(shown.size(), form->size() * form->devicePixelRatioF());
        QCOMPARE(shellcheck::strayPixels(shown, form, WindowGreen), QStringList());
        QCOMPARE(testsupport::grab(w.picPIC), panelBefore);
    }
};

DRAVICON_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
