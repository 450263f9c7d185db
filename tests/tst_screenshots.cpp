// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"

#include "toolkit/qt/access.h"
#include "toolkit/twips.h"

#include <QDir>
#include <QWidget>
#include <QtTest>

#include <algorithm>

// Saves what the window shows on each page into screenshots/ beside the test
// binary (scripts/screenshots.sh copies them into docs/, where the README and
// docs/window.md show them), and checks the saved nomogram page: every
// strip's drawn scale stands in it pixel for pixel where the strip's place
// puts it, as far as the panel shows it and no other strip overlaps it.

class ScreenshotsTest : public QObject
{
    Q_OBJECT
private:
    static QString folder()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    }

    QString save(const QString &name)
    {
        const QImage shot = testsupport::grabWindow();
        const QString suffix = shot.devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
        QDir().mkpath(folder());
        const QString path = folder() + QLatin1Char('/') + name + suffix + QStringLiteral(".png");
        if (!shot.save(path))
            return {};
        return path;
    }

private slots:
    void pages()
    {
        Module1::Tovrin &w = testsupport::startProgram();
        const double ratio = toolkit::qtWidget(w.form)->devicePixelRatioF();
        const QString nomogram = save(QStringLiteral("nomogram"));
        QVERIFY(!nomogram.isEmpty());

        const QImage saved = QImage(nomogram).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), toolkit::qtWidget(w.form)->size() * ratio);
        const QWidget *panel = toolkit::qtClientArea(w.picPIC);
        const QPoint panelAt = panel->mapTo(toolkit::qtWidget(w.form), QPoint(0, 0)) * ratio;
        const QRect shownPanel(panelAt, panel->size() * ratio);
        const std::vector<toolkit::PictureBox *> strips = testsupport::strips(w);
        for (const toolkit::PictureBox *strip : strips) {
            const QImage drawn =
                testsupport::stripImage(*strip).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!testsupport::blank(drawn), strip->Name().c_str());
            const QPoint at = panelAt + QPoint(toolkit::toDevicePixels(strip->Left(), ratio),
                                               toolkit::toDevicePixels(strip->Top(), ratio));
            const QRect shown = QRect(at, drawn.size()) & shownPanel;
            QVERIFY2(shown.width() > drawn.width() / 3, strip->Name().c_str());
            // Controls stacked above the strip cover it where they stand.
            QList<QRect> covered;
            const QObjectList stacking = panel->children();
            for (qsizetype i = stacking.indexOf(toolkit::qtWidget(*strip)) + 1; i < stacking.size();
                 ++i)
                if (auto *above = qobject_cast<QWidget *>(stacking.at(i));
                    above && above->isVisible())
                    covered << QRect(above->geometry().topLeft() * ratio,
                                     above->geometry().size() * ratio)
                                   .adjusted(-1, -1, 1, 1)
                                   .translated(panelAt);
            int wrong = 0;
            for (int y = shown.top(); y <= shown.bottom(); ++y)
                for (int x = shown.left(); x <= shown.right(); ++x)
                    wrong += saved.pixel(x, y) != drawn.pixel(x - at.x(), y - at.y()) &&
                             std::none_of(covered.begin(), covered.end(),
                                          [&](const QRect &r) { return r.contains(x, y); });
            QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1: %2 pixels differ")
                                                .arg(QString::fromStdString(strip->Name()))
                                                .arg(wrong)));
        }

        QTest::mouseClick(toolkit::qtWidget(w.cmdInstr), Qt::LeftButton);
        QVERIFY(!save(QStringLiteral("instructions")).isEmpty());
        QTest::mouseClick(toolkit::qtWidget(w.cmdInfo), Qt::LeftButton);
        QVERIFY(!save(QStringLiteral("company")).isEmpty());
    }
};

DRAVICON_TEST_MAIN(ScreenshotsTest)
#include "tst_screenshots.moc"
