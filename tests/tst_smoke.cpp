// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/proof.h"
#include "support/testsupport.h"

#include "toolkit/qt/access.h"
#include "toolkit/twips.h"

#include <QtTest>

// The program as it starts: no message, the window shown, the date filled in,
// and each strip showing its drawn scale where the window places it, the
// sliding ones at the place their slider's start-up value gives.

class SmokeTest : public QObject
{
    Q_OBJECT
private slots:
    void startsAndShowsItsScales()
    {
        testsupport::MessageBoxes boxes;
        Module1::Tovrin &w = testsupport::startProgram();
        QVERIFY(toolkit::qtWidget(w.form)->isVisible());
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(!w.lblDate.Caption().empty());
        const std::vector<toolkit::PictureBox *> strips = testsupport::strips(w);
        for (const toolkit::PictureBox *strip : strips) {
            QVERIFY2(!testsupport::blank(testsupport::stripImage(*strip)), strip->Name().c_str());
            QVERIFY2(testsupport::imageInWidget(*strip).has_value(), strip->Name().c_str());
        }
        for (const proof::Law &law : proof::laws) {
            const toolkit::PictureBox &box = law.box(w);
            QCOMPARE(box.Left(), law.left(law.value(w)));
            const QWidget *view = toolkit::qtWidget(box);
            const double ratio = view->devicePixelRatioF();
            QCOMPARE(int(std::lround(view->x() * ratio)) + testsupport::imageInWidget(box)->x(),
                     toolkit::toDevicePixels(box.Left(), ratio));
        }
        qInfo() << "ratio" << toolkit::qtWidget(w.form)->devicePixelRatioF();
    }
};

DRAVICON_TEST_MAIN(SmokeTest)
#include "tst_smoke.moc"
