#include "support/testsupport.h"

#include <QtTest>

class SmokeTest : public QObject
{
    Q_OBJECT
private slots:
    void startsAndShowsWindow()
    {
        testsupport::MessageBoxes boxes;
        Module1::Tovrin &w = testsupport::startProgram();
        QVERIFY(w.form.widget()->isVisible());
        QCOMPARE(boxes.texts, QStringList());
        qInfo() << "ratio" << w.form.widget()->devicePixelRatioF();
    }
};

DRAVICON_TEST_MAIN(SmokeTest)
#include "tst_smoke.moc"
