// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/proof.h"
#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include "toolkit/picturebox.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/twips.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <random>

// Seeded random use of the real window: keys, arrow and track clicks, thumb
// drags and wheel notches on the sliders, the page buttons in any order,
// resizing and maximising. After every single event the strips stand at their law for the
// sliders' values, one page and the two buttons leading to the other pages
// are on view, and nothing has been drawn or rasterised again and no message
// box has come up.
//
// A failure names its seed; DRAVICON_FUZZ_SEED=<seed> replays that sequence
// alone.

namespace
{
using Module1::Tovrin;

// Seeds 1 to 20 at 5000 events apiece give 100,000 events in a full run. A replayed seed runs the
// same 5000, because drag() looks at how much of the budget is left and another length could
// change the choices near the end.
constexpr int Sequences = 20;
constexpr int EventsPerSequence = 5000;

QString side(bool upper)
{
    return QString::fromLatin1(upper ? "upper" : "lower");
}

// The order matters: check() uses the page's number as an index into its list of leading buttons
// (cmdNomogram, cmdInstr, cmdInfo), so a reordered or added page has to be matched there.
enum class Page { Nomogram, Instructions, Company };

const char *pageName(Page page)
{
    switch (page) {
    case Page::Nomogram:
        return "Nomogram";
    case Page::Instructions:
        return "Instructions";
    case Page::Company:
        return "Company information";
    }
    return "?";
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    // The filter has to sit on a widget that already exists, and Qt drops it by itself when the
    // counter is destroyed at the end of a sequence.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event travel on to the widget, so counting does not suppress the painting
        // it counts.
        return false;
    }
};

// Keeps a model of what the window ought to show (slider values, current page) beside the window
// itself. An action picks its target, brings the model up to date, sends real input and ends in
// done(), which compares the two. The first fault stops the run.
class Fuzzer
{
public:
    // Takes the window as it stands after start-up as the baseline. The two counters run on for
    // the whole process, so check() compares them with these readings and not with zero.
    Fuzzer(Tovrin &w, unsigned seed) : m_w(w), m_random(seed)
    {
        m_upper = toolkit::qtScrollBar(w.scrSCROLL)->value();
        m_lower = toolkit::qtScrollBar(w.scrSCROLL2)->value();
        m_panel = toolkit::qtWidget(w.picPIC)->geometry();
        m_drawn = toolkit::PictureBox::drawingOperations();
        m_rasterised = toolkit::RetainedView::rasterisations();
    }

    // Runs events until `count` have been sent or one breaks the rules;
    // returns what went wrong, empty if nothing.
    QString run(int count)
    {
        // Kept in a member because slidersOrWindow() and drag() need to know how many events
        // remain.
        m_count = count;
        // An action that finds nothing to click returns without counting an event, so the loop
        // simply rolls again. A fault leaves m_fault filled and ends the loop early.
        while (m_events < count && m_fault.isEmpty()) {
            if (m_page == Page::Nomogram)
                slidersOrWindow();
            else
                window();
        }
        return m_fault;
    }

    int events() const { return m_events; }
    QString last() const { return m_last; }

private:
    // Both ends are included, and from must not exceed to. Every choice draws from the one
    // generator, so adding, removing or reordering calls gives an old seed a different sequence.
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    void slidersOrWindow()
    {
        // Out of 100 rolls, 30 are keys, 20 arrows, 20 track clicks, 18 drags, 4 wheel notches and
        // 8 window events. A drag needs at least three events (press, one move, release); with
        // fewer left, rolls 70 to 87 fall through to the wheel.
        const int roll = pick(0, 99);
        if (roll < 30)
            key();
        else if (roll < 50)
            arrowClick();
        else if (roll < 70)
            trackClick();
        else if (roll < 88 && m_count - m_events >= 3)
            drag();
        else if (roll < 92)
            wheel();
        else
            window();
    }

    void window()
    {
        const int roll = pick(0, 99);
        if (roll < 70)
            pageButton();
        else if (roll < 90)
            resize();
        else
            maximiseOrRestore();
    }

    bool upperPicked() { return pick(0, 1) == 0; }
    // Returns a reference, so an action can write the expected value of the slider it picked
    // straight into the model.
    int &model(bool upper) { return upper ? m_upper : m_lower; }
    QScrollBar *bar(bool upper)
    {
        return toolkit::qtScrollBar(upper ? m_w.scrSCROLL : m_w.scrSCROLL2);
    }
    // The sliders run from 0 to 32767 and stop at the ends: from 32760 a step of 10 is expected to
    // give 32767, not 32770.
    static int clamp(int value) { return std::clamp(value, 0, 32767); }

    void key()
    {
        static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        const bool upper = upperPicked();
        const Qt::Key key = keys[pick(0, 5)];
        // The model is moved before the key is sent, so check() holds the bar to a prediction and
        // not to its own answer. Page Up raises the value like Right and Page Down lowers it like
        // Left, by the same 10.
        int &value = model(upper);
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_PageDown:
            value = clamp(value - 10);
            break;
        case Qt::Key_Right:
        case Qt::Key_PageUp:
            value = clamp(value + 10);
            break;
        case Qt::Key_Home:
            value = 0;
            break;
        default:
            value = 32767;
            break;
        }
        QTest::keyClick(bar(upper), key);
        done(QStringLiteral("key %1 on %2").arg(key, 0, 16).arg(side(upper)));
    }

    void arrowClick()
    {
        const bool upper = upperPicked();
        const bool right = pick(0, 1) == 1;
        QScrollBar *b = bar(upper);
        const QRect arrow =
            proof::subControl(b, right ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
        // At an end the clamp leaves the model unchanged, so a click on that arrow is expected to
        // do nothing, yet it still counts as an event.
        model(upper) = clamp(model(upper) + (right ? 10 : -10));
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, arrow.center());
        done(QStringLiteral("%1 arrow of %2")
                 .arg(QString::fromLatin1(right ? "right" : "left"), side(upper)));
    }

    void trackClick()
    {
        const bool upper = upperPicked();
        const bool right = pick(0, 1) == 1;
        QScrollBar *b = bar(upper);
        const QRect track =
            proof::subControl(b, right ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
        // Returning here also protects the pick below, whose upper bound would lie under its lower
        // one for an empty rectangle.
        if (track.width() < 1)
            return; // the thumb stands at that end: nothing to click
        const QPoint at(pick(track.left(), track.right()), pick(track.top(), track.bottom()));
        // A track click is a single step of 10 towards the side clicked, however far from the
        // thumb it lands; it does not bring the thumb to the pointer.
        model(upper) = clamp(model(upper) + (right ? 10 : -10));
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
        done(QStringLiteral("track of %1 at %2,%3").arg(side(upper)).arg(at.x()).arg(at.y()));
    }

    // Press on the thumb, move it about (also beyond the bar's ends), let go.
    void drag()
    {
        const bool upper = upperPicked();
        QScrollBar *b = bar(upper);
        const QRect thumb = proof::subControl(b, QStyle::SC_ScrollBarSlider);
        const QPoint start(pick(thumb.left(), thumb.right()), pick(thumb.top(), thumb.bottom()));
        proof::sendMouse(b, QEvent::MouseButtonPress, start, Qt::LeftButton);
        // The model is left alone here, so this check also proves that taking hold of the thumb
        // does not shift the value.
        if (!done(QStringLiteral("press on the thumb of %1").arg(side(upper))))
            return;
        if (!b->isSliderDown()) {
            fail(QStringLiteral("the press did not take the thumb"));
            return;
        }
        // Press and release count too: the drag ends within the budget.
        const int moves = std::max(1, std::min(pick(1, 12), m_count - m_events - 1));
        QPoint at = start;
        // With three events left when the drag was chosen, the press has used one, so the limit is
        // 2 - 1 = 1 move and the release takes the last.
        for (int m = 0; m < moves; ++m) {
            at = QPoint(pick(-40, b->width() + 40), pick(-10, b->height() + 10));
            proof::sendMouse(b, QEvent::MouseMove, at, Qt::LeftButton);
            // Which value a pointer position gives is left to the bar, so the model copies it.
            // What the check then tests is that the strips and the rest of the window follow that
            // value.
            model(upper) = b->value();
            if (!done(QStringLiteral("drag to %1,%2").arg(at.x()).arg(at.y())))
                return;
        }
        // Let go where the last move ended, without touching the model: the release must leave the
        // value as it was.
        proof::sendMouse(b, QEvent::MouseButtonRelease, at, Qt::NoButton);
        done(QStringLiteral("release at %1,%2").arg(at.x()).arg(at.y()));
        if (m_fault.isEmpty() && b->isSliderDown())
            fail(QStringLiteral("the thumb is still held"));
    }

    // A notch of the mouse wheel over a slider; how far it goes is the
    // toolkit's affair, so the expected value follows the bar.
    void wheel()
    {
        const bool upper = upperPicked();
        QScrollBar *b = bar(upper);
        const QPoint at(pick(0, b->width() - 1), pick(0, b->height() - 1));
        // 120 is one notch in Qt's wheel units, its sign giving the direction.
        const QPoint notch(0, pick(0, 1) ? 120 : -120);
        QWheelEvent event(QPointF(at), b->mapToGlobal(QPointF(at)), QPoint(), notch, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() returns after the bar has handled the notch, so its value can be read at
        // once.
        QApplication::sendEvent(b, &event);
        model(upper) = b->value();
        done(QStringLiteral("wheel %1 on %2").arg(notch.y()).arg(side(upper)));
    }

    void pageButton()
    {
        toolkit::CommandButton *buttons[] = {&m_w.cmdInstr, &m_w.cmdNomogram, &m_w.cmdInfo};
        // Only buttons on view are candidates, as a user could click no others. After a passed
        // check there are two of them.
        std::vector<toolkit::CommandButton *> shown;
        for (toolkit::CommandButton *b : buttons)
            if (b->Visible())
                shown.push_back(b);
        if (shown.empty())
            return;
        toolkit::CommandButton *b = shown[size_t(pick(0, int(shown.size()) - 1))];
        // The expected page is set from the button's identity before the click, so a click that
        // leads elsewhere, or nowhere, shows up as a fault.
        m_page = b == &m_w.cmdInstr  ? Page::Instructions
                 : b == &m_w.cmdInfo ? Page::Company
                                     : Page::Nomogram;
        QTest::mouseClick(toolkit::qtButton(*b), Qt::LeftButton);
        done(QStringLiteral("click %1").arg(QString::fromStdString(b->Name())));
    }

    void resize()
    {
        QWidget *form = toolkit::qtWidget(m_w.form);
        // Leaving the maximised state and resizing are checked together as one event.
        if (form->isMaximized())
            form->showNormal();
        // The range reaches well below and above the start-up size, and check() still expects the
        // panel at its original place and size.
        const QSize size(pick(120, 1400), pick(100, 1100));
        form->resize(size);
        done(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
    }

    void maximiseOrRestore()
    {
        QWidget *form = toolkit::qtWidget(m_w.form);
        const bool maximise = !form->isMaximized();
        if (maximise)
            form->showMaximized();
        else
            form->showNormal();
        done(QString::fromLatin1(maximise ? "maximise" : "restore"));
    }

    void fail(const QString &fault)
    {
        // Only the first fault is kept, since later ones may just follow from it. The text relies
        // on done() having already set the event's number and name.
        if (m_fault.isEmpty())
            m_fault = QStringLiteral("after event %1 (%2): %3").arg(m_events).arg(m_last, fault);
    }

    // Lets the window repaint, then checks everything; false when something
    // is wrong.
    bool done(const QString &event)
    {
        ++m_events;
        m_last = event;
        // Pending paints have to run before the check, or a strip rasterised again while
        // repainting would not be in the counter yet.
        QCoreApplication::processEvents();
        check();
        return m_fault.isEmpty();
    }

    void check()
    {
        const int upper = toolkit::qtScrollBar(m_w.scrSCROLL)->value(),
                  lower = toolkit::qtScrollBar(m_w.scrSCROLL2)->value();
        // Values come first, because the strips' expected places below are worked out from them.
        if (upper != m_upper || lower != m_lower)
            return fail(QStringLiteral("slider values %1, %2; expected %3, %4")
                            .arg(upper)
                            .arg(lower)
                            .arg(m_upper)
                            .arg(m_lower));
        const double r = toolkit::qtWidget(m_w.form)->devicePixelRatioF();
        for (const proof::Law &law : proof::laws) {
            toolkit::PictureBox &box = law.box(m_w);
            // A strip follows one of the two sliders, chosen by law.upper. The comparison is
            // exact, without tolerance.
            const float left = law.left(law.upper ? upper : lower);
            if (box.Left() != left)
                return fail(QStringLiteral("%1 at Left %2, its law gives %3")
                                .arg(QLatin1String(law.strip))
                                .arg(double(box.Left()))
                                .arg(double(left)));
            const int device = toolkit::toDevicePixels(left, r);
            const int x = toolkit::qtWidget(box)->x();
            // The widget stands at the whole logical pixel that contains the strip's device pixel.
            // At a ratio of 1.5, device pixel 100 needs x = 66, as 99 <= 100 < 100.5; at a ratio
            // of 1 the two are equal.
            if (!(x * r <= device && device < (x + 1) * r))
                return fail(QStringLiteral("%1 widget at x %2 for Left %3")
                                .arg(QLatin1String(law.strip))
                                .arg(x)
                                .arg(double(left)));
        }

        const bool pages[] = {m_w.picPIC.Visible(), m_w.picPICK.Visible(), m_w.picPICJ.Visible()};
        const bool expectedPages[] = {m_page == Page::Nomogram, m_page == Page::Instructions,
                                      m_page == Page::Company};
        if (!std::equal(std::begin(pages), std::end(pages), std::begin(expectedPages)))
            return fail(QStringLiteral("pages shown %1%2%3, expected the %4 page")
                            .arg(pages[0])
                            .arg(pages[1])
                            .arg(pages[2])
                            .arg(QLatin1String(pageName(m_page))));
        // The two buttons on view lead to the other pages, one at each place.
        const toolkit::CommandButton *leading[] = {&m_w.cmdNomogram, &m_w.cmdInstr, &m_w.cmdInfo};
        QList<int> places;
        for (int p = 0; p < 3; ++p) {
            const bool shown = leading[p]->Visible();
            // A button is hidden exactly when its own page is up: on the instructions page (1)
            // cmdInstr is hidden and the other two are shown. Past this loop, places therefore
            // holds two entries.
            if (shown != (p != int(m_page)))
                return fail(
                    QStringLiteral("%1 %2").arg(QString::fromStdString(leading[p]->Name()),
                                                QString::fromLatin1(shown ? "shown" : "hidden")));
            if (shown)
                places << toolkit::qtWidget(*leading[p])->x();
        }
        // Sorted because which button stands left or right depends on the page; only the pair of
        // places is fixed.
        std::sort(places.begin(), places.end());
        if (places != QList<int>{144, 416})
            return fail(QStringLiteral("buttons at x %1, %2").arg(places[0]).arg(places[1]));
        if (toolkit::qtWidget(m_w.picPIC)->geometry() != m_panel)
            return fail(QStringLiteral("the panel moved"));

        if (toolkit::PictureBox::drawingOperations() != m_drawn)
            return fail(QStringLiteral("something was drawn"));
        if (toolkit::RetainedView::rasterisations() != m_rasterised)
            return fail(QStringLiteral("a strip was rasterised again"));
        // Catches a box still open after the event; boxes that were recorded as texts are checked
        // by the test once the sequence ends.
        if (QApplication::activeModalWidget())
            return fail(QStringLiteral("a modal box is up"));
    }

    Tovrin &m_w;
    std::mt19937 m_random;
    Page m_page = Page::Nomogram;
    // The values the sliders are expected to have, not a cache of the bars.
    int m_upper = 0;
    int m_lower = 0;
    QRect m_panel;
    long m_drawn = 0;
    long m_rasterised = 0;
    int m_events = 0;
    int m_count = 0;
    QString m_last;
    QString m_fault;
};
} // namespace

class FuzzTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { proof::quietenOffscreenNotes(); }

    void seededSequences()
    {
        std::vector<unsigned> seeds;
        bool replay = false;
        // The flag becomes true only when the variable holds a whole number; unset or unreadable,
        // it leaves the normal run of seeds 1 to 20.
        const unsigned one = qEnvironmentVariableIntValue("DRAVICON_FUZZ_SEED", &replay);
        if (replay)
            seeds.push_back(one);
        else
            for (unsigned s = 1; s <= Sequences; ++s)
                seeds.push_back(s);
        QElapsedTimer timer;
        timer.start();
        long events = 0;
        for (unsigned seed : seeds) {
            // Set up before the program starts, so that messages from the start-up are recorded
            // too.
            testsupport::MessageBoxes boxes;
            Tovrin &w = testsupport::startProgram();
            QVERIFY(QTest::qWaitForWindowExposed(toolkit::qtWidget(w.form)));
            // Lets the start-up's own events run before the counter is attached and the baseline
            // taken, so neither includes them.
            QCoreApplication::processEvents();
            PaintCounter painted(toolkit::qtWidget(w.picPICB));
            Fuzzer fuzzer(w, seed);
            const QString fault = fuzzer.run(EventsPerSequence);
            events += fuzzer.events();
            // QFAIL leaves the test function, so the first failing seed ends the run and the seeds
            // after it are not tried.
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1 (replay with DRAVICON_FUZZ_SEED=%1): %2")
                                     .arg(seed)
                                     .arg(fault)));
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
            // The strips really were repainted as they moved, so the check
            // for rasterisation above had something to watch.
            QVERIFY(painted.paints > 0);
        }
        qInfo("%ld events in %d sequences, %.1f s", events, int(seeds.size()),
              timer.elapsed() / 1000.0);
    }
};

DRAVICON_TEST_MAIN(FuzzTest)
#include "tst_fuzz.moc"
