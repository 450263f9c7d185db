#include "support/testsupport.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <cmath>

// The sliders move the sliding strips and nothing else: each strip's Left is
// a function of its slider's value, handed on in single precision, and the
// strip's image stands on screen at the nearest device pixel of that Left.

namespace
{
using Module1::Tovrin;

struct Law {
    const char *strip;
    bool upper;
    double divisor;
    double offset;
};

// Left = value / divisor - offset
const Law laws[] = {
    {"picPICB", true, 3.2, 4668}, {"picPICC", true, 3.2, 4274}, {"picPICD", true, 3.2, 4574},
    {"picPICF", false, 4, 3731},  {"picPICG", false, 8, 900},
};

toolkit::PictureBox &strip(Tovrin &w, const char *name)
{
    toolkit::PictureBox *boxes[] = {&w.picPICB, &w.picPICC, &w.picPICD, &w.picPICF, &w.picPICG};
    for (toolkit::PictureBox *box : boxes)
        if (box->Name() == name)
            return *box;
    qFatal("no strip %s", name);
}

// Where the strip's image really stands in the panel, in device pixels.
int deviceLeftOnScreen(const toolkit::PictureBox &box)
{
    QWidget *view = box.widget();
    const double ratio = view->devicePixelRatioF();
    const QImage shown = view->grab().toImage();
    const QImage &drawn = testsupport::stripImage(box);
    // The image is copied pixel for pixel: find where it starts.
    for (int dy = 0; dy <= shown.height() - drawn.height(); ++dy) {
        for (int dx = 0; dx <= shown.width() - drawn.width(); ++dx) {
            bool same = true;
            for (int y = 0; y < drawn.height() && same; y += 3)
                for (int x = 0; x < drawn.width() && same; x += 7)
                    same = shown.pixel(dx + x, dy + y) == drawn.pixel(x, y);
            if (same)
                return int(std::lround(view->x() * ratio)) + dx;
        }
    }
    return INT_MIN;
}

QPoint thumbCentre(QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
        .center();
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

class SlidersTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::startProgram(); }

    void stripsFollowTheirLaw_data()
    {
        QTest::addColumn<int>("value");
        for (int value : {0, 1, 10, 6400, 16379, 16380, 16381, 22780, 32766, 32767})
            QTest::addRow("%d", value) << value;
    }
    void stripsFollowTheirLaw()
    {
        QFETCH(int, value);
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(value);
        w.scrSCROLL2.setValue(value);
        for (const Law &law : laws) {
            const toolkit::PictureBox &box = strip(w, law.strip);
            const float expected = float(double(value) / law.divisor - law.offset);
            QCOMPARE(box.Left(), expected);
            const double ratio = box.widget()->devicePixelRatioF();
            QCOMPARE(deviceLeftOnScreen(box), int(std::lround(expected / 15.0 * ratio)));
        }
    }

    void startUpPlaces()
    {
        // The layout's own places are never seen: MAIN's slider writes replace them.
        Tovrin &w = Module1::tovrin();
        QCOMPARE(w.picPICB.Left(), 450.75f);
        QCOMPARE(w.picPICC.Left(), 844.75f);
        QCOMPARE(w.picPICD.Left(), 544.75f);
        QCOMPARE(w.picPICF.Left(), 364.0f);
        QCOMPARE(w.picPICG.Left(), 1147.5f);
        w.scrSCROLL.setValue(0);
        QCOMPARE(w.picPICB.Left(), -4668.0f);
        w.scrSCROLL.setValue(32767);
        QCOMPARE(w.picPICC.Left(), 5965.6875f);
    }

    void tenArrowClicks()
    {
        Tovrin &w = Module1::tovrin();
        const float b = w.picPICB.Left(), c = w.picPICC.Left(), d = w.picPICD.Left();
        const float f = w.picPICF.Left(), g = w.picPICG.Left();
        QScrollBar *upper = w.scrSCROLL.bar();
        QScrollBar *lower = w.scrSCROLL2.bar();
        const QPoint upperArrow(upper->width() - 4, upper->height() / 2);
        const QPoint lowerArrow(lower->width() - 4, lower->height() / 2);
        for (int click = 0; click < 10; ++click) {
            QTest::mouseClick(upper, Qt::LeftButton, Qt::NoModifier, upperArrow);
            QTest::mouseClick(lower, Qt::LeftButton, Qt::NoModifier, lowerArrow);
        }
        QCOMPARE(w.scrSCROLL.bar()->value(), 16480);
        QCOMPARE(w.picPICB.Left() - b, 31.25f);
        QCOMPARE(w.picPICC.Left() - c, 31.25f);
        QCOMPARE(w.picPICD.Left() - d, 31.25f);
        QCOMPARE(w.picPICF.Left() - f, 25.0f);
        QCOMPARE(w.picPICG.Left() - g, 12.5f);
    }

    void thumbDragMovesStripsAtEveryPosition()
    {
        Tovrin &w = Module1::tovrin();
        QScrollBar *bar = w.scrSCROLL.bar();
        const QPoint start = thumbCentre(bar);
        sendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
        QVERIFY(bar->isSliderDown());
        float previous = w.picPICB.Left();
        for (int step = 1; step <= 12; ++step) {
            sendMouse(bar, QEvent::MouseMove, start + QPoint(7 * step, 0), Qt::LeftButton);
            // Scroll has moved the strips to the thumb's value already, mid-drag.
            QVERIFY2(w.picPICB.Left() > previous, qPrintable(QString::number(step)));
            previous = w.picPICB.Left();
            QCOMPARE(w.picPICB.Left(), float(bar->value() / 3.2 - 4668));
            QCOMPARE(w.picPICD.Left(), float(bar->value() / 3.2 - 4574));
        }
        sendMouse(bar, QEvent::MouseButtonRelease, start + QPoint(84, 0), Qt::NoButton);
        QVERIFY(!bar->isSliderDown());
        QCOMPARE(w.picPICB.Left(), previous);
        QCOMPARE(w.picPICC.Left(), float(bar->value() / 3.2 - 4274));
    }

    void returningRestoresStartUpPlaces()
    {
        Tovrin &w = Module1::tovrin();
        const QImage before = testsupport::grabWindow();
        for (int value : {0, 32767, 12345, 16380}) {
            w.scrSCROLL.setValue(value);
            w.scrSCROLL2.setValue(value);
        }
        QCOMPARE(w.picPICB.Left(), 450.75f);
        QCOMPARE(w.picPICG.Left(), 1147.5f);
        QCOMPARE(testsupport::grabWindow(), before);
    }

    void keyboard()
    {
        Tovrin &w = Module1::tovrin();
        QApplication::setActiveWindow(w.form.widget());
        QVERIFY(QTest::qWaitForWindowActive(w.form.widget()));
        QWidget *panel = w.picPIC.widget();
        panel->setFocus();
        QCOMPARE(QApplication::focusWidget(), panel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.scrSCROLL.widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.scrSCROLL2.widget());
        QWidget *lower = w.scrSCROLL2.widget();
        const struct {
            Qt::Key key;
            int value;
        } presses[] = {{Qt::Key_Right, 16390},    {Qt::Key_Left, 16380}, {Qt::Key_PageUp, 16390},
                       {Qt::Key_PageDown, 16380}, {Qt::Key_Home, 0},     {Qt::Key_End, 32767}};
        for (const auto &press : presses) {
            QTest::keyClick(lower, press.key);
            QCOMPARE(w.scrSCROLL2.bar()->value(), press.value);
            QCOMPARE(w.picPICG.Left(), float(press.value / 8.0 - 900));
        }
        QCOMPARE(w.scrSCROLL.bar()->value(), 16380);
    }
};

DRAVICON_TEST_MAIN(SlidersTest)
#include "tst_sliders.moc"
