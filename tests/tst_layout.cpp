// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shellcheck.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QtTest>

#include <cmath>

// The window as laid out: its client area, every control at the pixels its
// place in twips comes to, the cursor marks showing only where no strip lies
// over them, the greyed date and the order in which Tab walks the controls.

namespace
{
using Module1::Tovrin;

constexpr QColor Purple(192, 0, 192);

int device(double logical, double ratio)
{
    return int(std::lround(logical * ratio));
}

QStringList names(const char *spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '));
}

void click(Tovrin &w, const QString &sequence)
{
    for (const QString &name : sequence.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QWidget *button = toolkit::qtWidget(*shellcheck::control(w, name));
        QVERIFY2(button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}
} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::startProgram(); }

    void window()
    {
        Tovrin &w = Module1::tovrin();
        QWidget *form = toolkit::qtWidget(w.form);
        // Client area 9900 x 7620 twips, its corner at 1080, 450 on the screen.
        QCOMPARE(form->geometry(), QRect(72, 30, 660, 508));
        QCOMPARE(form->windowTitle(), QStringLiteral("Dravicon     v2.3"));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void controlsAtTheirPlaces_data()
    {
        // Pixels inside the control's container: the window's client area, or
        // the panel's drawing area for what the panel holds. The sliding
        // strips stand where the sliders put them at start-up.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("panel") << "picPIC" << QRect(16, 13, 633, 467);
        QTest::newRow("instructions") << "picPICK" << QRect(116, 133, 433, 280);
        QTest::newRow("company") << "picPICJ" << QRect(99, 20, 467, 453);
        QTest::newRow("instructions button") << "cmdInstr" << QRect(144, 485, 87, 20);
        QTest::newRow("company button") << "cmdInfo" << QRect(416, 485, 87, 20);
        QTest::newRow("nomogram button") << "cmdNomogram" << QRect(416, 485, 87, 20);
        QTest::newRow("tagline") << "lblAd1" << QRect(16, 487, 100, 16);
        QTest::newRow("maker") << "lblTORV" << QRect(232, 484, 174, 17);
        QTest::newRow("web address") << "lblAd2" << QRect(533, 488, 100, 17);
        QTest::newRow("upper slider") << "scrSCROLL" << QRect(116, 247, 401, 13);
        QTest::newRow("lower slider") << "scrSCROLL2" << QRect(116, 279, 401, 13);
        QTest::newRow("10 dB mark") << "lblCursor2" << QRect(204, 190, 1, 20);
        QTest::newRow("10 dB caption") << "lbl10" << QRect(173, 180, 25, 17);
        QTest::newRow("3 dB mark") << "lblCursor1" << QRect(240, 190, 2, 20);
        QTest::newRow("3 dB caption") << "lbl3" << QRect(241, 180, 25, 17);
        QTest::newRow("bar") << "lblBreak" << QRect(0, 267, 633, 3);
        QTest::newRow("range mark") << "lblCursor3" << QRect(329, 403, 2, 20);
        QTest::newRow("gain strip") << "picPICD" << QRect(36, 17, 560, 38);
        QTest::newRow("efficiency strip") << "picPICE" << QRect(191, 55, 180, 33);
        QTest::newRow("upper diameter strip") << "picPICA" << QRect(78, 95, 477, 45);
        QTest::newRow("upper frequency strip") << "picPICB" << QRect(30, 137, 573, 41);
        QTest::newRow("beamwidth strip") << "picPICC" << QRect(56, 200, 520, 38);
        QTest::newRow("lower diameter strip") << "picPICG" << QRect(77, 303, 477, 45);
        QTest::newRow("lower frequency strip") << "picPICH" << QRect(152, 346, 318, 45);
        QTest::newRow("range strip") << "picPICF" << QRect(24, 413, 585, 45);
    }
    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        Tovrin &w = Module1::tovrin();
        toolkit::Control *c = shellcheck::control(w, name);
        QVERIFY(c);
        toolkit::PictureBox *box = shellcheck::pictureBox(w, name);
        const bool strip = box && toolkit::qtWidget(*box) == toolkit::qtClientArea(*box);
        if (!strip) {
            QCOMPARE(toolkit::qtWidget(*c)->geometry(), expected);
            return;
        }
        // A strip's image stands at the nearest device pixel of its place and
        // is as large as its size in twips, rounded.
        const QRect shown = shellcheck::shownImageRect(*box);
        QVERIFY2(!shown.isNull(), "strip image not found where the strip is shown");
        const double ratio = toolkit::qtClientArea(*box)->devicePixelRatioF();
        QVERIFY2(std::abs(shown.x() / ratio - expected.x()) <= 0.5,
                 qPrintable(QString::number(shown.x())));
        QVERIFY2(std::abs(shown.y() / ratio - expected.y()) <= 0.5,
                 qPrintable(QString::number(shown.y())));
        QVERIFY2(std::abs(shown.width() / ratio - expected.width()) <= 1.0,
                 qPrintable(QString::number(shown.width())));
        QVERIFY2(std::abs(shown.height() / ratio - expected.height()) <= 1.0,
                 qPrintable(QString::number(shown.height())));
    }

    void cursorMarks_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("upper");      // value of scrSCROLL
        QTest::addColumn<double>("top");     // the mark's top edge, twips in the panel
        QTest::addColumn<double>("bottom");  // its bottom edge
        QTest::addColumn<double>("shownTo"); // where a strip's top edge cuts it off
        QTest::newRow("10 dB at start-up") << "lblCursor2" << 16380 << 2850.0 << 3150.0 << 3000.0;
        QTest::newRow("3 dB at start-up") << "lblCursor1" << 16380 << 2856.0 << 3156.0 << 3000.0;
        QTest::newRow("range at start-up") << "lblCursor3" << 16380 << 6052.0 << 6352.0 << 6200.0;
        // The beamwidth strip slid clear of the 3 dB mark to the left, not of the 10 dB one.
        QTest::newRow("3 dB, slider left") << "lblCursor1" << 0 << 2856.0 << 3156.0 << 3156.0;
        QTest::newRow("10 dB, slider left") << "lblCursor2" << 0 << 2850.0 << 3150.0 << 3000.0;
        QTest::newRow("3 dB, slider right") << "lblCursor1" << 32767 << 2856.0 << 3156.0 << 3156.0;
        QTest::newRow("10 dB, slider right") << "lblCursor2" << 32767 << 2850.0 << 3150.0 << 3150.0;
        QTest::newRow("range, slider right") << "lblCursor3" << 32767 << 6052.0 << 6352.0 << 6200.0;
    }
    void cursorMarks()
    {
        QFETCH(QString, mark);
        QFETCH(int, upper);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, shownTo);
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(upper);
        w.scrSCROLL2.setValue(upper);
        const QImage panel = toolkit::qtClientArea(w.picPIC)->grab().toImage();
        const double r = panel.devicePixelRatio();
        const toolkit::Control *control = shellcheck::control(w, mark);
        const int column = device(toolkit::qtWidget(*control)->x(), r);
        // The mark's edges at whole logical pixels, a strip's top edge at the
        // nearest device pixel.
        const int from = device(toolkit::toPixels(top, control->zoom()), r);
        const int to = shownTo == bottom ? device(toolkit::toPixels(bottom, control->zoom()), r)
                                         : device(shownTo / toolkit::TwipsPerPixel, r);
        for (int y = from - 5 * int(r); y < to + 5 * int(r); ++y) {
            const bool purple = shellcheck::at(panel, column, y) == Purple;
            QVERIFY2(purple == (y >= from && y < to),
                     qPrintable(QStringLiteral("row %1 of %2..%3").arg(y).arg(from).arg(to)));
        }
    }

    void dateIsGreyed()
    {
        Tovrin &w = Module1::tovrin();
        auto *label = qobject_cast<QLabel *>(toolkit::qtWidget(w.lblDate));
        QVERIFY(label);
        QVERIFY(!label->text().isEmpty());
        const QImage shown = testsupport::grab(w.lblDate);
        int darkest = 255;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shellcheck::at(shown, x, y);
                darkest = std::min({darkest, c.red(), c.green(), c.blue()});
            }
        }
        // Grey letters: clearly drawn, but nowhere near the black of an enabled caption.
        QVERIFY2(darkest >= 96 && darkest <= 160, qPrintable(QString::number(darkest)));
    }

    void focusOrder_data()
    {
        QTest::addColumn<QString>("clicks");    // buttons clicked after start-up
        QTest::addColumn<QStringList>("cycle"); // focus from the first, Tab after Tab
        const QStringList nomogramPage =
            names("picPIC scrSCROLL scrSCROLL2 picPICA picPICB picPICD picPICE picPICC picPICG "
                  "picPICH picPICF cmdInstr cmdInfo");
        QTest::newRow("nomogram page") << QString() << nomogramPage;
        QTest::newRow("instructions page") << "cmdInstr" << names("cmdNomogram cmdInfo picPICK");
        QTest::newRow("company page") << "cmdInfo" << names("cmdInstr cmdNomogram picPICJ");
        QTest::newRow("back to the nomogram") << "cmdInfo,cmdNomogram" << nomogramPage;
    }
    void focusOrder()
    {
        QFETCH(QString, clicks);
        QFETCH(QStringList, cycle);
        Tovrin &w = Module1::tovrin();
        QWidget *form = toolkit::qtWidget(w.form);
        testsupport::makeActive(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        if (clicks.isEmpty())
            QCOMPARE(QApplication::focusWidget(),
                     toolkit::qtWidget(w.picPIC)); // the first to hold it
        click(w, clicks);
        toolkit::qtWidget(*shellcheck::control(w, cycle.first()))->setFocus(Qt::OtherFocusReason);
        QStringList walked;
        for (int press = 0; press <= cycle.size(); ++press) {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, cycle + QStringList(cycle.first()));
    }
};

DRAVICON_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
