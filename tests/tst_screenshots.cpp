#include "support/testsupport.h"

#include <QDir>
#include <QtTest>

// Saves what the window shows on each page into screenshots/ beside the test
// binary (scripts/screenshots.sh copies them into docs/ for the README), and
// checks that the saved nomogram page carries every scale's red divisions.

class ScreenshotsTest : public QObject
{
    Q_OBJECT
private:
    QString save(const QString &name)
    {
        const QImage shot = testsupport::grabWindow();
        const QString suffix = shot.devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
        QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        const QString path = QCoreApplication::applicationDirPath() +
                             QStringLiteral("/screenshots/") + name + suffix +
                             QStringLiteral(".png");
        if (!shot.save(path))
            return {};
        return path;
    }

private slots:
    void pages()
    {
        Module1::Tovrin &w = testsupport::startProgram();
        const QString nomogram = save(QStringLiteral("nomogram"));
        QVERIFY(!nomogram.isEmpty());
        QTest::mouseClick(w.cmdInstr.widget(), Qt::LeftButton);
        QVERIFY(!save(QStringLiteral("instructions")).isEmpty());
        QTest::mouseClick(w.cmdInfo.widget(), Qt::LeftButton);
        QVERIFY(!save(QStringLiteral("company")).isEmpty());

        // Every strip's band of the saved picture holds red major divisions.
        const QImage saved(nomogram);
        const double ratio = saved.width() / 660.0;
        const toolkit::PictureBox *strips[] = {&w.picPICA, &w.picPICB, &w.picPICC, &w.picPICD,
                                               &w.picPICE, &w.picPICF, &w.picPICG, &w.picPICH};
        for (const toolkit::PictureBox *strip : strips) {
            const QRect band = strip->widget()->geometry().translated(
                w.picPIC.widget()->mapTo(w.form.widget(), QPoint(2, 2)));
            int red = 0;
            for (int y = int(band.top() * ratio); y < int(band.bottom() * ratio); ++y)
                for (int x = 0; x < saved.width(); ++x)
                    red += saved.pixel(x, y) == qRgb(255, 0, 0);
            QVERIFY2(red > 10, strip->Name().c_str());
        }
    }
};

DRAVICON_TEST_MAIN(ScreenshotsTest)
#include "tst_screenshots.moc"
